/*
 * Turns what the user does in the editor's controls into changes of the selected record and
 * reports each step to the observers. An edit passes through userEdit, which copies the record's
 * state, runs the change, lets a suggested difficulty follow and hands before and after to
 * recordEdited. The flag updating_ is shared by nearly all of it: while it is set editableRecord
 * gives null, so controls written during a report cannot come back as new edits. The rule group
 * works from typedInfinitive_, the text last seen in the infinitive box, so that text must be
 * current before refreshRule runs.
 */
#include "editing/EditorController.h"

#include <algorithm>
#include <utility>

#include "conjugation/ComplexVerb.h"
#include "conjugation/DifficultySuggestion.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/ModelDetect.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "editing/EnglishForms.h"
#include "lexicon/Lexicon.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormSearch.h"

namespace {

// The text each box edits, or null for a field that is not a text.
std::string* textOf(tVerbContainer& record, tEditorField field) {
    // The pointer returned points into the record itself, so writing through it changes the
    // record; it is good for as long as the record stays where it is.
    tEnglishContainer& english = record.english;
    switch (field) {
    case tEditorField::SpanishInfinitive:
        return &record.spanish.infinitive;
    case tEditorField::EnglishInfinitive:
        return &english.infinitive;
    case tEditorField::PresentTense:
        return &english.presentTense;
    case tEditorField::PastTense:
        return &english.pastTense;
    case tEditorField::PastParticiple:
        return &english.pastParticiple;
    case tEditorField::PresentParticiple:
        return &english.presentParticiple;
    case tEditorField::Clarifier:
        return &english.clarifier;
    default:
        return nullptr;
    }
}

} // namespace

// store asks this to decide whether to report rowChanged. Rule and the four English tense forms
// are not in the row, so changing them leaves the list alone.
bool rowShowsField(tEditorField field) {
    switch (field) {
    case tEditorField::SpanishInfinitive:
    case tEditorField::Difficulty:
    case tEditorField::StemChange:
    case tEditorField::EnglishInfinitive:
    case tEditorField::Clarifier:
    case tEditorField::Reflexive:
        return true;
    default:
        return false;
    }
}

tRuleChoice ruleChoiceFor(int rule, bool specialOffered) {
    if (rule == RULE_REGULAR)
        return {tRuleOption::Regular, -1};
    if (rule == RULE_BY_ENDING)
        return {specialOffered ? tRuleOption::Special : tRuleOption::Regular, -1};
    return {tRuleOption::Irregular, modelVerbIndex(rule)};
}

// Not an exact inverse of ruleChoiceFor: RULE_BY_ENDING with no special option becomes Regular
// there and comes back here as RULE_REGULAR. refreshRule relies on this to correct a stored rule
// the group cannot show.
int ruleOfChoice(const tRuleChoice& choice) {
    switch (choice.option) {
    case tRuleOption::Regular:
        return RULE_REGULAR;
    case tRuleOption::Special:
        return RULE_BY_ENDING;
    default:
        // The range test guards the table: an irregular choice with model -1 must not index
        // modelVerbs.
        return choice.model >= 0 && choice.model < MODEL_VERB_COUNT
                   ? int(modelVerbs[choice.model].rule)
                   : int(RULE_BY_ENDING);
    }
}

void tEditorObserver::recordLoaded(const tVerbContainer&) {}
void tEditorObserver::recordChanged(tEditorField, const tVerbContainer&) {}
void tEditorObserver::rowChanged(int) {}
void tEditorObserver::modifiedChanged(bool) {}
void tEditorObserver::ruleOptionsChanged(const tRuleOptions&) {}
void tEditorObserver::ruleChanged(const tRuleChoice&) {}
void tEditorObserver::recordEdited(tVerbContainer&, tEditorField, const tRecordState&,
                                   const tRecordState&) {}

// An observer that leaves while reports are under way is only marked (a
// null observer); the list is compacted when the outermost report ends.
struct tObserverList {
    struct tEntry {
        std::size_t id;
        tEditorObserver* observer; // null: left
    };
    std::vector<tEntry> entries;
    std::size_t nextId = 1;
    // Depth of reports under way, as an observer may cause another report from inside one.
    int reporting = 0;

    void remove(std::size_t id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id != id)
                continue;
            // Erasing here would shift the later entries under notify's index, and an observer
            // would be skipped.
            if (reporting > 0)
                it->observer = nullptr;
            else
                entries.erase(it);
            return;
        }
    }
    bool holds(std::size_t id) const {
        for (const tEntry& entry : entries)
            if (entry.id == id)
                return entry.observer != nullptr;
        return false;
    }
    void compact() {
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const tEntry& entry) { return entry.observer == nullptr; }),
                      entries.end());
    }
};

tObserverHandle::tObserverHandle(std::weak_ptr<tObserverList> list, std::size_t id)
    : list_(std::move(list)), id_(id) {}

tObserverHandle::~tObserverHandle() {
    reset();
}

// The moved-from handle is emptied so that its destructor does not take the observer off the list.
// Ids start at 1, so 0 matches no entry.
tObserverHandle::tObserverHandle(tObserverHandle&& other) noexcept
    : list_(std::move(other.list_)), id_(other.id_) {
    other.list_.reset();
    other.id_ = 0;
}

tObserverHandle& tObserverHandle::operator=(tObserverHandle&& other) noexcept {
    if (this != &other) {
        // The subscription held so far is left first, or its entry would stay in the list with no
        // handle to remove it. The self test above keeps an assignment to itself from ending the
        // subscription.
        reset();
        list_ = std::move(other.list_);
        id_ = other.id_;
        other.list_.reset();
        other.id_ = 0;
    }
    return *this;
}

void tObserverHandle::reset() {
    // The lock fails once the controller has released the list; then there is nothing to leave and
    // only the handle's own fields are cleared.
    if (const std::shared_ptr<tObserverList> list = list_.lock())
        list->remove(id_);
    list_.reset();
    id_ = 0;
}

bool tObserverHandle::subscribed() const {
    const std::shared_ptr<tObserverList> list = list_.lock();
    return list && list->holds(id_);
}

tEditorController::tEditorController(tRecordSelection& selection)
    : selection_(selection), observers_(std::make_shared<tObserverList>()) {}

tEditorController::~tEditorController() = default;

tObserverHandle tEditorController::addObserver(tEditorObserver& observer) {
    const std::size_t id = observers_->nextId++;
    // The list keeps a bare pointer, so the observer must not be destroyed before its handle is
    // reset or destroyed.
    observers_->entries.push_back({id, &observer});
    return tObserverHandle(observers_, id);
}

// By index and up to the count at the start: an observer added during the
// reports is told from the next one on, one that leaves is skipped.
template <class Call> void tEditorController::notify(Call call) const {
    const std::shared_ptr<tObserverList> list = observers_; // alive to the end of the loop
    ++list->reporting;
    // Entries may be appended during the loop and the vector may move, which an index survives and
    // an iterator would not.
    const std::size_t count = list->entries.size();
    for (std::size_t i = 0; i < count; ++i)
        if (tEditorObserver* observer = list->entries[i].observer)
            call(*observer);
    // A nested report leaves the null entries alone, because the outer loop is still counting
    // through the same vector.
    if (--list->reporting == 0)
        list->compact();
}

tVerbContainer* tEditorController::editableRecord() const {
    return updating_ ? nullptr : selection_.selectedRecord();
}

void tEditorController::showModified(bool modified) {
    if (modified == modified_)
        return;
    modified_ = modified;
    notify([&](tEditorObserver& observer) { observer.modifiedChanged(modified); });
}

// The flag outlives undoing: after setModified(true), historyChanged(true) still shows modified,
// and setModified(false) is what clears it.
void tEditorController::setModified(bool modified) {
    unrecordedChange_ = modified;
    showModified(modified);
}

void tEditorController::historyChanged(bool clean) {
    showModified(!clean || unrecordedChange_);
}

bool tEditorController::difficultySuggested(const tVerbContainer& record) const {
    return suggested_.count(&record) > 0;
}

// Records are known by address alone. When the list frees its records forgetAllRecords has to
// follow, or a new record at a reused address would pass for a suggested one.
void tEditorController::setDifficultySuggested(const tVerbContainer& record, bool suggested) {
    if (suggested)
        suggested_.insert(&record);
    else
        suggested_.erase(&record);
}

void tEditorController::forgetAllRecords() {
    suggested_.clear();
}

tRecordState tEditorController::stateOf(const tVerbContainer& record) const {
    return {record, difficultySuggested(record)};
}

// Assigning into the existing record keeps its address, which is its key in suggested_. Nothing is
// reported from here.
void tEditorController::restoreState(tVerbContainer& record, const tRecordState& state) {
    record = state.record;
    setDifficultySuggested(record, state.difficultySuggested);
}

template <class Change> void tEditorController::userEdit(tEditorField field, Change change) {
    tVerbContainer* record = editableRecord();
    if (record == nullptr)
        return;
    // A full copy, taken before the change, since the change writes straight into the record.
    const tRecordState before = stateOf(*record);
    // Tells applyRule that this change will reach the undo history through recordEdited and must
    // not count as unrecorded.
    inUserEdit_ = true;
    change(*record);
    // These are the edits that alter the conjugation, on which the suggestion rests. It follows
    // before the after state is taken, so one undo takes back both.
    if (field == tEditorField::SpanishInfinitive || field == tEditorField::StemChange ||
        field == tEditorField::Rule)
        followSuggestedDifficulty(*record);
    inUserEdit_ = false;
    // Picking the difficulty already shown only ends the suggestion: there
    // is nothing to undo.
    const tRecordState after = stateOf(*record);
    if (after.record != before.record)
        notify([&](tEditorObserver& observer) {
            observer.recordEdited(*record, field, before, after);
        });
}

// An infinitive that is not a verb yet leaves the last suggestion standing.
void tEditorController::followSuggestedDifficulty(tVerbContainer& record) {
    if (!difficultySuggested(record) || !isValidInfinitive(record.spanish.infinitive))
        return;
    const std::int32_t suggestion = suggestedDifficulty(record.spanish);
    if (suggestion != record.difficulty)
        store(record, tEditorField::Difficulty, record.difficulty, suggestion);
}

bool tEditorController::loadSelected() {
    const tVerbContainer* record = editableRecord();
    if (record == nullptr)
        return false;
    // Observers fill their controls now, and the edits this sets off are ignored. The infinitive
    // box's text still reaches typedInfinitive_ through editText, which is why refreshRule comes
    // after.
    updating_ = true;
    notify([&](tEditorObserver& observer) { observer.recordLoaded(*record); });
    updating_ = false;
    refreshRule();
    return true;
}

void tEditorController::showNoRecord() {
    tVerbContainer none;
    none.difficulty = 0;
    none.spanish.stemChange = -1;
    typedInfinitive_.clear();
    updating_ = true;
    notify([&](tEditorObserver& observer) { observer.recordLoaded(none); });
    updating_ = false;
    refreshRule();
}

// Slot is a reference into the record and is written before the reports, so observers read the new
// value. Value is deduced from both slot and value, so callers must pass exactly the slot's type,
// hence their conversions. The bracket ends with updating_ false whatever it was before.
template <class Value>
void tEditorController::store(tVerbContainer& record, tEditorField field, Value& slot,
                              const Value& value) {
    updating_ = true;
    slot = value;
    if (rowShowsField(field)) {
        const int row = selection_.selectedRow();
        notify([&](tEditorObserver& observer) { observer.rowChanged(row); });
    }
    showModified(true);
    notify([&](tEditorObserver& observer) { observer.recordChanged(field, record); });
    updating_ = false;
}

void tEditorController::editText(tEditorField field, const std::string& boxText) {
    if (field == tEditorField::SpanishInfinitive)
        typedInfinitive_ = boxText;
    userEdit(field, [&](tVerbContainer& record) {
        std::string* slot = textOf(record, field);
        if (slot == nullptr)
            return;
        // Comparing the normalised text means that typing a blank after a stored "hablar" or
        // capitalising it stores nothing and makes no undo step.
        const std::string text = normaliseEditorText(boxText);
        if (text == *slot)
            return;
        store(record, field, *slot, text);
        // Comes after store, because the detection reads the new infinitive from the record and
        // store would clear the updating_ that detectRule sets.
        if (field == tEditorField::SpanishInfinitive)
            detectRule(record);
    });
}

// Every new infinitive chooses its rule afresh: a verb of the lexicon takes
// its stem change and rule from it, a prefixed one the lexicon lacks those
// of its base (desaprobar: aprobar's), any other the irregular model it
// follows, else the special rule of its ending when the group offers one,
// else regular. All of it belongs to the typing's own undo step.
void tEditorController::detectRule(tVerbContainer& record) {
    // Brings ruleOptions_ up to date with the new text before they are read below. It also clears
    // updating_, so the flag has to be set after it.
    refreshRule();
    updating_ = true;
    const bool special = !ruleOptions_.enableCaption.empty();
    const tProposedSetting proposal = proposeSetting(record.spanish.infinitive);
    std::optional<tLexiconSetting> known;
    // With origin Rules the proposal does not come from the lexicon, so known stays empty: the
    // stem change is left as it is and proposedRule picks the rule.
    if (proposal.origin != tSettingOrigin::Rules)
        known = proposal.setting;
    int rule = known ? int(known->rule) : proposedRule(record);
    // Rules below RULE_LIKE_ANDAR name no model verb. Without a special option the group can show
    // these only as regular, so that is what gets stored.
    if (rule < RULE_LIKE_ANDAR && !special)
        rule = RULE_REGULAR;
    if (known && known->stemChange != record.spanish.stemChange) {
        record.spanish.stemChange = known->stemChange;
        const int row = selection_.selectedRow();
        notify([&](tEditorObserver& observer) { observer.rowChanged(row); });
        showModified(true);
        notify([&](tEditorObserver& observer) {
            observer.recordChanged(tEditorField::StemChange, record);
        });
    }
    const tRuleChoice choice = ruleChoiceFor(rule, special);
    notify([&](tEditorObserver& observer) { observer.ruleChanged(choice); });
    if (rule != record.spanish.rule) {
        record.spanish.rule = static_cast<std::int8_t>(rule);
        showModified(true);
        notify(
            [&](tEditorObserver& observer) { observer.recordChanged(tEditorField::Rule, record); });
    }
    updating_ = false;
}

// A click on a difficulty is the user's pick, even of the one suggested.
void tEditorController::setDifficulty(int difficulty) {
    userEdit(tEditorField::Difficulty, [&](tVerbContainer& record) {
        // The before state is already copied, so undoing a changed difficulty also brings the
        // suggestion back.
        setDifficultySuggested(record, false);
        if (difficulty != record.difficulty)
            store(record, tEditorField::Difficulty, record.difficulty, std::int32_t{difficulty});
    });
}

void tEditorController::setStemChange(int stemChange) {
    userEdit(tEditorField::StemChange, [&](tVerbContainer& record) {
        if (stemChange != record.spanish.stemChange)
            store(record, tEditorField::StemChange, record.spanish.stemChange,
                  static_cast<std::int8_t>(stemChange));
    });
}

void tEditorController::setReflexive(bool reflexive) {
    userEdit(tEditorField::Reflexive, [&](tVerbContainer& record) {
        if (reflexive != record.english.reflexive)
            store(record, tEditorField::Reflexive, record.english.reflexive, reflexive);
    });
}

void tEditorController::chooseRule(int rule) {
    userEdit(tEditorField::Rule, [&](tVerbContainer& record) { applyRule(record, rule); });
}

// Outside a user's edit a new rule is the editor's own correction of a
// stored one, which the undo history does not hold.
void tEditorController::applyRule(tVerbContainer& record, int rule) {
    if (rule == record.spanish.rule)
        return;
    record.spanish.rule = static_cast<std::int8_t>(rule);
    if (!inUserEdit_)
        unrecordedChange_ = true;
    showModified(true);
    notify([&](tEditorObserver& observer) { observer.recordChanged(tEditorField::Rule, record); });
}

void tEditorController::refreshRule() {
    ruleOptions_ = ruleOptionsFor(normaliseEditorText(typedInfinitive_));
    notify([&](tEditorObserver& observer) { observer.ruleOptionsChanged(ruleOptions_); });
    const tVerbContainer* shown = selection_.selectedRecord();
    // Without a valid infinitive or a selected record no option is checked and the stored rule
    // stays untouched.
    if (!ruleOptions_.validInfinitive || shown == nullptr) {
        updating_ = false;
        return;
    }
    const tRuleChoice choice =
        ruleChoiceFor(shown->spanish.rule, !ruleOptions_.enableCaption.empty());
    updating_ = true;
    notify([&](tEditorObserver& observer) { observer.ruleChanged(choice); });
    // Must be cleared before the next line, as editableRecord gives null while it is set and the
    // correction would be lost.
    updating_ = false;
    if (tVerbContainer* record = editableRecord())
        applyRule(*record, ruleOfChoice(choice));
}
