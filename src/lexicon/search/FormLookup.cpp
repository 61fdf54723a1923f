#include "lexicon/search/FormLookup.h"

#include <algorithm>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"
#include "lexicon/Lexicon.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/FormWords.h"

namespace {

// How many leading bytes two texts share, folded.
std::size_t sharedFoldedLength(const std::string& a, const std::string& b) {
    const std::size_t length = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < length && searchFoldedLetter(a[i]) == searchFoldedLetter(b[i]))
        ++i;
    return i;
}

bool isModelRoutine(int routine) {
    return routine >= ROUTINE_ANDAR && routine < ROUTINE_DUCIR;
}

} // namespace

// The forms are a root with an ending (the infinitive, the future and the
// vos forms are the default root's), a stem-changed root's (a second
// present's too), or the irregular participle; attached pronouns move accents only, which folding
// ignores.
std::size_t sharedBeginningLength(const tComplexSpanishVerb& verb) {
    if (isModelRoutine(verb.routineIndex()))
        return 0;
    const std::string& root = verb.defaultRoot();
    std::size_t length = root.size();
    length = std::min(length, sharedFoldedLength(root, verb.stemChangedRoot()));
    length = std::min(length, sharedFoldedLength(root, verb.preteriteRoot()));
    if (!verb.secondPresentRoot().empty()) // yergo beside ergu-
        length = std::min(length, sharedFoldedLength(root, verb.secondPresentRoot()));
    if (!verb.irregularParticiple().empty())
        length = std::min(length, sharedFoldedLength(root, verb.irregularParticiple()));
    if (verb.routineIndex() != ROUTINE_NONE) {
        const std::size_t shortest =
            std::min({root.size(), verb.stemChangedRoot().size(), verb.preteriteRoot().size()});
        length = std::min(length, shortest < 2 ? 0 : shortest - 2);
    }
    return length;
}

void lookupForms(const tComplexSpanishVerb& verb, bool attachedOnly,
                 std::vector<tLookupForm>& forms) {
    forms.clear();
    const auto add = [&forms](std::int8_t tense, std::int8_t subject, std::int8_t variant,
                              std::string form) {
        forms.push_back({tense, subject, variant, std::move(form)});
    };
    if (!attachedOnly)
        // The simple tenses in row order, the subjunctives included.
        for (std::int8_t tense = TENSE_PRESENT; tense <= TENSE_IMPERFECT_SUBJUNCTIVE; ++tense) {
            const int variants = verb.variantCount(tense);
            for (std::int8_t subject = SUBJECT_YO; subject < SUBJECT_COUNT; ++subject)
                for (std::int8_t variant = 0; variant < variants; ++variant)
                    if (verb.hasVariant(tense, subject, variant))
                        add(tense, subject, variant, verb.form(tense, subject, variant));
            if (vosTenseDiffers(tense)) {
                std::string vos = vosForm(verb, tense, 0);
                if (vos != verb.form(tense, SUBJECT_TU, 0))
                    add(tense, tFormPlace::SUBJECT_VOS, 0, std::move(vos));
            }
        }
    // The commands of a second present have two variants (¡irgue!, ¡yergue!).
    const int commandVariants = verb.variantCount(TENSE_AFFIRMATIVE_COMMAND);
    for (std::int8_t subject = SUBJECT_TU; subject < SUBJECT_COUNT; ++subject)
        for (std::int8_t variant = 0; variant < commandVariants; ++variant)
            if (verb.hasVariant(TENSE_AFFIRMATIVE_COMMAND, subject, variant))
                add(TENSE_AFFIRMATIVE_COMMAND, subject, variant,
                    verb.form(TENSE_AFFIRMATIVE_COMMAND, subject, variant));
    std::string vosCommand = vosForm(verb, TENSE_AFFIRMATIVE_COMMAND, 0);
    if (vosCommand != verb.form(TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, 0))
        add(TENSE_AFFIRMATIVE_COMMAND, tFormPlace::SUBJECT_VOS, 0, std::move(vosCommand));
    if (!attachedOnly)
        for (std::int8_t subject = SUBJECT_TU; subject < SUBJECT_COUNT; ++subject)
            for (std::int8_t variant = 0; variant < commandVariants; ++variant)
                if (verb.hasVariant(TENSE_NEGATIVE_COMMAND, subject, variant))
                    add(TENSE_NEGATIVE_COMMAND, subject, variant,
                        verb.form(TENSE_NEGATIVE_COMMAND, subject, variant));

    // A reflexive verb attaches its pronoun to the infinitive and to variant
    // 0 of the present participle, so those have a form per subject.
    const std::int8_t personalSubjects = verb.reflexive() ? SUBJECT_COUNT : 1;
    for (std::int8_t subject = SUBJECT_YO; subject < personalSubjects; ++subject)
        add(TENSE_INFINITIVE, subject, 0, verb.form(TENSE_INFINITIVE, subject, 0));
    const int participleVariants = attachedOnly ? 1 : verb.variantCount(TENSE_PRESENT_PARTICIPLE);
    for (std::int8_t subject = SUBJECT_YO; subject < personalSubjects; ++subject)
        for (std::int8_t variant = 0; variant < participleVariants; ++variant)
            if (variant == 0 || subject == SUBJECT_YO) // the pronoun before: one form for all
                add(TENSE_PRESENT_PARTICIPLE, subject, variant,
                    verb.form(TENSE_PRESENT_PARTICIPLE, subject, variant));
    if (!attachedOnly)
        add(TENSE_PAST_PARTICIPLE, SUBJECT_YO, 0, verb.form(TENSE_PAST_PARTICIPLE, SUBJECT_YO, 0));
}

namespace {

// The typed word and the verbs' forms compared with it.
class tFormFinder {
  public:
    explicit tFormFinder(std::string_view typed)
        : lowered_(lowerCaseSpanish(std::string(typed))), folded_(searchFolded(typed)) {}

    void addVerb(const std::string& infinitive, std::int8_t stemChange, std::int8_t rule,
                 std::vector<tFoundForm>& rows);
    // The lexicon's verbs are without "se": their reflexive use adds the
    // forms with the pronoun attached (siéntate), as "infinitive" + "se".
    void addLexiconVerb(const tLexiconEntry& entry, std::vector<tFoundForm>& rows);

  private:
    bool mayHaveForm(const tComplexSpanishVerb& verb) const;
    bool endsInPronoun() const;
    void addRows(const tComplexSpanishVerb& verb, bool attachedOnly, const std::string& infinitive,
                 std::int8_t stemChange, std::int8_t rule, std::vector<tFoundForm>& rows);

    std::string lowered_; // lower case, accents kept
    std::string folded_;
    std::vector<tLookupForm> forms_;
};

bool tFormFinder::mayHaveForm(const tComplexSpanishVerb& verb) const {
    const std::size_t shared = sharedBeginningLength(verb);
    if (shared > folded_.size())
        return false;
    const std::string& root = verb.defaultRoot();
    for (std::size_t i = 0; i < shared; ++i)
        if (searchFoldedLetter(root[i]) != folded_[i])
            return false;
    return true;
}

bool tFormFinder::endsInPronoun() const {
    for (const char* pronoun : {"me", "te", "se", "os"})
        if (endsWith(folded_, pronoun))
            return true;
    return false;
}

void tFormFinder::addRows(const tComplexSpanishVerb& verb, bool attachedOnly,
                          const std::string& infinitive, std::int8_t stemChange, std::int8_t rule,
                          std::vector<tFoundForm>& rows) {
    lookupForms(verb, attachedOnly, forms_);
    for (tLookupForm& candidate : forms_) {
        const std::string& form = candidate.form;
        // Folding keeps the length, so most forms fail before any folding.
        if (form.size() != folded_.size())
            continue;
        if (!std::equal(form.begin(), form.end(), folded_.begin(),
                        [](char a, char b) { return searchFoldedLetter(a) == b; }))
            continue;
        tFoundForm row;
        row.form = form;
        row.infinitive = infinitive;
        row.stemChange = stemChange;
        row.rule = rule;
        row.tense = candidate.tense;
        row.subject = candidate.subject;
        row.variant = candidate.variant;
        row.accentBlind = form != lowered_;
        rows.push_back(std::move(row));
    }
}

void tFormFinder::addVerb(const std::string& infinitive, std::int8_t stemChange, std::int8_t rule,
                          std::vector<tFoundForm>& rows) {
    if (folded_.empty() || !isValidInfinitive(infinitive))
        return;
    const tComplexSpanishVerb verb(infinitive, stemChange, rule, std::string());
    if (mayHaveForm(verb))
        addRows(verb, false, infinitive, stemChange, rule, rows);
}

void tFormFinder::addLexiconVerb(const tLexiconEntry& entry, std::vector<tFoundForm>& rows) {
    const tLexiconSetting setting = entry.setting;
    if (folded_.empty() || !isValidInfinitive(entry.infinitive))
        return;
    const tComplexSpanishVerb verb(entry.infinitive, setting.stemChange, setting.rule,
                                   std::string());
    if (!mayHaveForm(verb)) // the reflexive verb has the same roots
        return;
    addRows(verb, false, entry.infinitive, setting.stemChange, setting.rule, rows);
    if (!endsInPronoun())
        return;
    const std::string reflexive = entry.infinitive + "se";
    const tComplexSpanishVerb reflexiveVerb(reflexive, setting.stemChange, setting.rule,
                                            std::string());
    addRows(reflexiveVerb, true, reflexive, setting.stemChange, setting.rule, rows);
}

// The two words of a compound form ("hubiera cabido", "estoy comiendo"),
// blanks around and between them aside; false for any other number of words.
bool compoundWords(std::string_view typed, std::string& auxiliary, std::string& nonFinite) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < typed.size()) {
        if (typed[start] == ' ' || typed[start] == '\t') {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < typed.size() && typed[end] != ' ' && typed[end] != '\t')
            ++end;
        words.push_back(typed.substr(start, end - start));
        start = end;
    }
    if (words.size() != 2)
        return false;
    auxiliary = std::string(words[0]);
    nonFinite = std::string(words[1]);
    return true;
}

// The rows of the verbs whose participle or gerund is the second word and
// whose compound tense or progressive is the whole text. The verbs are
// found by the second word alone (findSecond), then each is conjugated in
// those tenses to compare the whole text: "hubiera" is yo and él.
template <typename FindWord>
std::vector<tFoundForm> findCompoundForm(const std::string& auxiliary, const std::string& nonFinite,
                                         FindWord findSecond) {
    std::vector<tFoundForm> rows;
    const std::string whole = auxiliary + ' ' + nonFinite;
    const std::string lowered = lowerCaseSpanish(whole);
    const std::string folded = searchFolded(whole);
    std::string lastVerb;
    for (const tFoundForm& part : findSecond(nonFinite)) {
        const bool participle = part.tense == TENSE_PAST_PARTICIPLE;
        // A reflexive verb's gerund with its pronoun attached (sentándote)
        // has a subject: estás sentándote.
        const bool gerund = part.tense == TENSE_PRESENT_PARTICIPLE && part.variant == 0;
        if ((!participle && !gerund) || part.infinitive == lastVerb)
            continue;
        lastVerb = part.infinitive;
        const tComplexSpanishVerb verb(part.infinitive, part.stemChange, part.rule, std::string());
        for (std::int8_t tense = TENSE_PRESENT_PERFECT; tense <= TENSE_GERUND; ++tense) {
            if ((tense == TENSE_GERUND) != gerund)
                continue;
            // The progressive's other variant has the pronoun before it.
            const int variants = tense == TENSE_GERUND ? 1 : verb.variantCount(tense);
            for (std::int8_t subject = SUBJECT_YO; subject < SUBJECT_COUNT; ++subject)
                for (std::int8_t variant = 0; variant < variants; ++variant) {
                    std::string form = verb.form(tense, subject, variant);
                    if (searchFolded(form) != folded)
                        continue;
                    tFoundForm row = part;
                    row.tense = tense;
                    row.subject = subject;
                    row.variant = variant;
                    row.accentBlind = form != lowered;
                    row.form = std::move(form);
                    rows.push_back(std::move(row));
                }
        }
    }
    return rows;
}

std::vector<tFoundForm> findSimpleForm(std::string_view typed,
                                       const std::vector<tVerbContainer>& verbs) {
    std::vector<tFoundForm> rows;
    tFormFinder finder(typed);
    for (const tVerbContainer& record : verbs)
        finder.addVerb(record.spanish.infinitive, record.spanish.stemChange, record.spanish.rule,
                       rows);
    return rows;
}

std::vector<tFoundForm> findSimpleFormInLexicon(std::string_view typed, const tLexicon& lexicon) {
    std::vector<tFoundForm> rows;
    tFormFinder finder(typed);
    for (const tLexiconEntry& entry : lexicon.entries())
        finder.addLexiconVerb(entry, rows);
    return rows;
}

} // namespace

std::vector<tFoundForm> findForm(std::string_view typed, const std::vector<tVerbContainer>& verbs) {
    if (std::string first, second; compoundWords(typed, first, second))
        return findCompoundForm(first, second, [&verbs](const std::string& word) {
            return findSimpleForm(word, verbs);
        });
    return findSimpleForm(typed, verbs);
}

std::vector<tFoundForm> findFormInLexicon(std::string_view typed, const tLexicon& lexicon) {
    if (std::string first, second; compoundWords(typed, first, second))
        return findCompoundForm(first, second, [&lexicon](const std::string& word) {
            return findSimpleFormInLexicon(word, lexicon);
        });
    return findSimpleFormInLexicon(typed, lexicon);
}

// "desapruebo": the rest after each prefix that begins the word is looked
// up in the lexicon, and each verb found gives the prefixed verb, kept when
// the lexicon lacks it and its proposal follows that very verb; that verb
// is then conjugated to find the typed form itself (prevé: the accent of
// the prefixed form may differ from the base's).
std::vector<tFoundForm> findFormOfPrefixedVerb(std::string_view typed, const tLexicon& lexicon) {
    std::vector<tFoundForm> rows;
    const std::string folded = searchFolded(typed);
    std::vector<std::string> tried;
    for (const std::string& prefix : verbPrefixes()) {
        if (folded.size() <= prefix.size() + 1 || folded.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string_view rest = typed.substr(prefix.size());
        const bool doubledR = isVowel(prefix.back()) && searchFolded(rest.substr(0, 2)) == "rr";
        if (doubledR)
            rest.remove_prefix(1);
        for (const tFoundForm& found : findFormInLexicon(rest, lexicon)) {
            std::string infinitive = prefix + (doubledR ? "r" : "") + found.infinitive;
            if (std::find(tried.begin(), tried.end(), infinitive) != tried.end())
                continue;
            tried.push_back(infinitive);
            const tProposedSetting proposal = proposeSetting(infinitive, lexicon);
            if (proposal.origin != tSettingOrigin::Prefix ||
                proposal.base != withoutReflexiveSe(found.infinitive))
                continue;
            tVerbContainer record;
            record.spanish.infinitive = infinitive;
            record.spanish.stemChange = proposal.setting.stemChange;
            record.spanish.rule = proposal.setting.rule;
            for (tFoundForm& row : findForm(typed, {record}))
                rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::string compoundFormDescription(const tVerbContainer& record, std::string_view typed) {
    std::string auxiliary;
    std::string nonFinite;
    if (!compoundWords(typed, auxiliary, nonFinite))
        return std::string();
    const std::vector<tFoundForm> rows = findForm(typed, {record});
    if (rows.empty())
        return std::string();
    const tFoundForm& first = rows.front();
    const tTenseGroupSpec* group = nullptr;
    for (const tTenseGroupSpec& candidate : tenseGroups)
        if (candidate.tense == first.tense)
            group = &candidate;
    if (group == nullptr)
        return std::string();
    std::string text = first.form + " \x97 " + englishText(group->caption) + ", ";
    const char* separator = "";
    for (const tFoundForm& row : rows)
        if (row.tense == first.tense && row.variant == first.variant && row.subject >= 0 &&
            row.subject < SUBJECT_COUNT) {
            text += separator;
            text += subjectNames[row.subject];
            separator = " / ";
        }
    return text;
}
