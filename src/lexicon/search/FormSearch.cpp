#include "lexicon/search/FormSearch.h"

#include <algorithm>
#include <stdexcept>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"
#include "lexicon/search/FormWords.h"

// ---------------------------------------------------------------------------
// Folding and words

namespace {

constexpr unsigned char foldedByte(unsigned char b) {
    if (b >= 'A' && b <= 'Z')
        return static_cast<unsigned char>(b - 'A' + 'a');
    if ((b >= 0xC0 && b <= 0xC5) || (b >= 0xE0 && b <= 0xE5))
        return 'a';
    if (b == 0xC7 || b == 0xE7)
        return 'c';
    if ((b >= 0xC8 && b <= 0xCB) || (b >= 0xE8 && b <= 0xEB))
        return 'e';
    if ((b >= 0xCC && b <= 0xCF) || (b >= 0xEC && b <= 0xEF))
        return 'i';
    if (b == 0xD1 || b == 0xF1)
        return 'n';
    if ((b >= 0xD2 && b <= 0xD6) || (b >= 0xF2 && b <= 0xF6))
        return 'o';
    if ((b >= 0xD9 && b <= 0xDC) || (b >= 0xF9 && b <= 0xFC))
        return 'u';
    if (b == 0xDD || b == 0xFD || b == 0xFF || b == 0x9F) // Ý ý ÿ Ÿ
        return 'y';
    if (b == 0x8A || b == 0x9A) // Š š
        return 's';
    if (b == 0x8E || b == 0x9E) // Ž ž
        return 'z';
    if (b == 0x8C) // Œ
        return 0x9C;
    if (b == 0xC6 || b == 0xD0 || b == 0xD8 || b == 0xDE) // Æ Ð Ø Þ: no accent, only case
        return static_cast<unsigned char>(b + 0x20);
    return b;
}

constexpr std::array<unsigned char, 256> makeFoldTable() {
    std::array<unsigned char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = foldedByte(static_cast<unsigned char>(b)); // b < 256
    return table;
}

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

bool isCompound(std::int8_t tense) {
    return tense >= TENSE_PRESENT_PERFECT && tense <= TENSE_PLUPERFECT_SUBJUNCTIVE;
}

// The variant a page line of the group is written with.
std::int32_t lineVariant(const tTenseGroupSpec& group) {
    return isCommand(group.tense) ? 0 : group.subjunctiveVariant;
}

} // namespace

const std::array<unsigned char, 256> searchFoldTable = makeFoldTable();

namespace {

constexpr bool isWordByte(unsigned char b) {
    if ((b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))
        return true;
    if (b >= 0xC0)
        return b != 0xD7 && b != 0xF7; // × and ÷
    // Š Œ Ž š œ ž Ÿ ƒ ª º µ
    return b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E ||
           b == 0x9F || b == 0x83 || b == 0xAA || b == 0xBA || b == 0xB5;
}

constexpr std::array<bool, 256> makeWordByteTable() {
    std::array<bool, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = isWordByte(static_cast<unsigned char>(b)); // b < 256
    return table;
}

} // namespace

const std::array<bool, 256> searchWordByteTable = makeWordByteTable();

std::string searchFolded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = searchFoldedLetter(c);
    return folded;
}

// ---------------------------------------------------------------------------
// Places

int formOrder(int group, int subject) {
    int slot = subject + 1; // él .. ellos after yo, tú and vos
    if (subject == SUBJECT_YO || subject == SUBJECT_TU)
        slot = subject;
    else if (subject == tFormPlace::SUBJECT_VOS)
        slot = 2;
    return ORDER_FIRST_FORM + group * 7 + slot;
}

tSearchMatch matchOfOrder(int order, tMatchKind kind) {
    tSearchMatch match;
    match.kind = kind;
    if (order < ORDER_FIRST_FORM) {
        match.place = order == ORDER_INFINITIVE ? tMatchPlace::Infinitive : tMatchPlace::English;
        return match;
    }
    const int group = (order - ORDER_FIRST_FORM) / 7;
    const int slot = (order - ORDER_FIRST_FORM) % 7;
    int subject = slot - 1;
    if (slot < 2)
        subject = slot;
    else if (slot == 2)
        subject = tFormPlace::SUBJECT_VOS;
    match.place = tMatchPlace::Form;
    match.form.subject = static_cast<std::int8_t>(subject);
    match.form.group = static_cast<std::int8_t>(group);
    if (isCompound(tenseGroups[group].tense))
        match.form.group = tFormPlace::PAST_PARTICIPLE;
    else if (tenseGroups[group].tense == TENSE_GERUND)
        match.form.group = tFormPlace::GERUND;
    return match;
}

// ---------------------------------------------------------------------------
// A verb's words

void tVerbWords::collect(const tVerbContainer& record, const tComplexSpanishVerb* verb) {
    text_.clear();
    words_.clear();
    seen_.assign(128, 0);
    addWords(record.spanish.infinitive, ORDER_INFINITIVE);
    const tEnglishContainer& english = record.english;
    for (const std::string* text :
         {&english.infinitive, &english.presentTense, &english.pastTense, &english.pastParticiple,
          &english.presentParticiple, &english.clarifier})
        addWords(*text, ORDER_ENGLISH);
    if (verb != nullptr)
        addForms(*verb);
}

void packWord(std::string_view word, unsigned char filler, std::uint64_t& key,
              std::uint32_t& tail) {
    key = 0;
    tail = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = (key << 8) | (i < word.size() ? static_cast<unsigned char>(word[i]) : filler);
    for (std::size_t i = 8; i < PACKED_BYTES; ++i)
        tail = (tail << 8) | (i < word.size() ? static_cast<unsigned char>(word[i]) : filler);
}

void tVerbWords::addWords(std::string_view text, int order) {
    forEachWord(text, [this, order](std::string_view word) {
        const std::size_t offset = text_.size();
        text_.append(word);
        char* const folded = &text_[offset];
        for (std::size_t i = 0; i < word.size(); ++i)
            folded[i] = searchFoldedLetter(folded[i]);
        tWord added;
        packWord(std::string_view(folded, word.size()), 0, added.key, added.tail);
        added.offset = static_cast<std::uint32_t>(offset);
        added.length = static_cast<std::uint32_t>(word.size());
        added.order = static_cast<std::uint8_t>(order);
        if (isNew(added))
            words_.push_back(added);
        else
            text_.resize(offset);
    });
}

namespace {

std::size_t hashOf(const tVerbWords::tWord& w) {
    const std::uint64_t mixed =
        (w.key ^ (std::uint64_t{w.tail} << 24) ^ w.length) * std::uint64_t{0x9E3779B97F4A7C15};
    return static_cast<std::size_t>(mixed >> 32);
}

} // namespace

bool tVerbWords::sameText(const tWord& a, const tWord& b) const {
    return a.key == b.key && a.tail == b.tail && a.length == b.length &&
           (a.length <= PACKED_BYTES || word(a) == word(b));
}

// Open addressing in a table kept at most half full.
bool tVerbWords::isNew(const tWord& w) {
    if ((words_.size() + 1) * 2 > seen_.size()) {
        seen_.assign(seen_.size() * 2, 0);
        for (std::size_t i = 0; i < words_.size(); ++i)
            seen_[freeSlot(words_[i])] = static_cast<std::uint32_t>(i + 1);
    }
    const std::size_t mask = seen_.size() - 1;
    for (std::size_t slot = hashOf(w) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = seen_[slot];
        if (held == 0) {
            seen_[slot] = static_cast<std::uint32_t>(words_.size() + 1); // w comes next
            return true;
        }
        if (sameText(words_[held - 1], w))
            return false;
    }
}

std::size_t tVerbWords::freeSlot(const tWord& w) const {
    const std::size_t mask = seen_.size() - 1;
    std::size_t slot = hashOf(w) & mask;
    while (seen_[slot] != 0)
        slot = (slot + 1) & mask;
    return slot;
}

// The verb's word of every page line, without building the lines: a line
// is its subject, a reflexive pronoun, "no " and "¡!" around form(); in the
// compound groups form() is haber's form and the past participle, in the
// progressive estar's and the present participle. So the participle stands
// for the six compound groups, and without a reflexive pronoun to attach
// the gerund is the same for every subject.
void tVerbWords::addForms(const tComplexSpanishVerb& verb) {
    bool participleAdded = false;
    for (int groupIndex = 0; groupIndex < TENSE_GROUP_COUNT; ++groupIndex) {
        const tTenseGroupSpec& group = tenseGroups[groupIndex];
        if (isCompound(group.tense)) {
            if (!participleAdded)
                addWords(verb.form(TENSE_PAST_PARTICIPLE, SUBJECT_YO, 0),
                         formOrder(groupIndex, SUBJECT_YO));
            participleAdded = true;
            continue;
        }
        if (group.tense == TENSE_GERUND) {
            const std::int8_t subjects = verb.reflexive() ? SUBJECT_COUNT : 1;
            for (std::int8_t subject = SUBJECT_YO; subject < subjects; ++subject)
                addWords(verb.form(TENSE_PRESENT_PARTICIPLE, subject, 0),
                         formOrder(groupIndex, subject));
            continue;
        }
        const std::int32_t variant = lineVariant(group);
        const bool secondPresent = verb.hasSecondPresentIn(group.tense);
        for (std::int8_t subject = isCommand(group.tense) ? SUBJECT_TU : SUBJECT_YO;
             subject < SUBJECT_COUNT; ++subject) {
            addWords(verb.form(group.tense, subject, variant), formOrder(groupIndex, subject));
            // The line shows the second present too: yergo on the line of irgo.
            if (secondPresent && verb.hasVariant(group.tense, subject, 1))
                addWords(verb.form(group.tense, subject, 1), formOrder(groupIndex, subject));
            // A vos form equal to the tú form has no line; kept as a
            // duplicate it loses to the tú line's place anyway.
            if (subject == SUBJECT_TU && vosTenseDiffers(group.tense))
                addWords(vosForm(verb, group.tense, variant),
                         formOrder(groupIndex, tFormPlace::SUBJECT_VOS));
        }
    }
}

// ---------------------------------------------------------------------------
// Irregularity and routine

namespace {

tComplexSpanishVerb regularReference(const tVerbContainer& record) {
    return tComplexSpanishVerb(record.spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                               std::string());
}

// A verb analysed like its regular reference (no routine, no stem change,
// no irregular participle) conjugates like it.
bool analysedAsRegular(const tComplexSpanishVerb& verb, const tComplexSpanishVerb& reference) {
    return verb.routineIndex() == reference.routineIndex() &&
           verb.stemChangedRoot() == reference.stemChangedRoot() &&
           verb.preteriteRoot() == reference.preteriteRoot() &&
           verb.irregularParticiple() == reference.irregularParticiple();
}

} // namespace

// The lines' texts differ exactly where form() does: the subject, pronoun,
// "no " and "¡!" around it are the same for both verbs.
bool differsFromRegular(const tComplexSpanishVerb& verb, const tVerbContainer& record) {
    const tComplexSpanishVerb reference = regularReference(record);
    // The reflexive vosotros command is the one form set apart from the
    // analysis (idos).
    if (verb.reflexive() && verb.form(TENSE_AFFIRMATIVE_COMMAND, SUBJECT_VOSOTROS, 0) !=
                                reference.form(TENSE_AFFIRMATIVE_COMMAND, SUBJECT_VOSOTROS, 0))
        return true;
    if (analysedAsRegular(verb, reference))
        return false;
    for (const tTenseGroupSpec& group : tenseGroups) {
        const std::int32_t variant = lineVariant(group);
        for (std::int8_t subject = isCommand(group.tense) ? SUBJECT_TU : SUBJECT_YO;
             subject < SUBJECT_COUNT; ++subject)
            if (verb.form(group.tense, subject, variant) !=
                reference.form(group.tense, subject, variant))
                return true;
    }
    return false;
}

bool hasIrregularForms(const tVerbContainer& record) {
    if (!isValidInfinitive(record.spanish.infinitive))
        return false;
    return differsFromRegular(tComplexSpanishVerb(record), record);
}

int conjugationRoutine(const tVerbContainer& record) {
    if (!isValidInfinitive(record.spanish.infinitive))
        return ROUTINE_NONE;
    return tComplexSpanishVerb(record).routineIndex();
}

// ---------------------------------------------------------------------------
// The query

namespace {

// Subject and reflexive pronouns, the "no" of a negative command, the "to"
// of an English infinitive.
const char* const pronounWords[] = {
    "yo",       "tu",       "el",    "ella",  "usted",   "nosotros", "nosotras",
    "vosotros", "vosotras", "ellos", "ellas", "ustedes", "vos",      "me",
    "te",       "se",       "nos",   "os",    "no",      "to",
};

bool isPronounWord(const std::string& word) {
    for (const char* pronoun : pronounWords)
        if (word == pronoun)
            return true;
    return false;
}

// haber and estar as the compound and progressive lines show them, folded;
// taken from the lines themselves so they always agree with the pages.
const std::vector<std::string>& auxiliaryWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> list;
        const tComplexSpanishVerb sample("hablar", STEM_CHANGE_NONE, RULE_REGULAR, std::string());
        for (const tTenseGroupSpec& group : tenseGroups) {
            if (!isCompound(group.tense) && group.tense != TENSE_GERUND)
                continue;
            for (std::int8_t subject = SUBJECT_YO; subject < SUBJECT_COUNT; ++subject) {
                std::vector<std::string> lineWords;
                forEachWord(
                    sample.form(group.tense, subject, group.subjunctiveVariant),
                    [&lineWords](std::string_view w) { lineWords.push_back(searchFolded(w)); });
                if (!lineWords.empty())
                    lineWords.pop_back(); // the participle
                list.insert(list.end(), lineWords.begin(), lineWords.end());
            }
        }
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }();
    return words;
}

bool isAuxiliaryWord(const std::string& word) {
    const std::vector<std::string>& words = auxiliaryWords();
    return std::binary_search(words.begin(), words.end(), word);
}

// Drops the words of a kind when a word of another kind stays.
template <typename Predicate>
void dropUnlessAlone(std::vector<std::string>& words, Predicate isOfKind) {
    if (std::all_of(words.begin(), words.end(), isOfKind))
        return;
    words.erase(std::remove_if(words.begin(), words.end(), isOfKind), words.end());
}

} // namespace

// Pronouns go first, so "yo estoy" still looks for estoy; the auxiliaries'
// forms then go when a word of the verb itself stays ("he hablado").
tSearchQuery::tSearchQuery(std::string_view typed) {
    forEachWord(typed, [this](std::string_view word) { words_.push_back(searchFolded(word)); });
    dropUnlessAlone(words_, isPronounWord);
    dropUnlessAlone(words_, isAuxiliaryWord);
}

// ---------------------------------------------------------------------------
// Matching one record

namespace {

// Where the last query word matched, best first: a word given in full
// before a word only begun, then the infinitive, the English text and the
// forms in page order ("ten" names the command of tener, not its infinitive).
constexpr int ORDER_COUNT = ORDER_FIRST_FORM + FORM_ORDER_COUNT;

int placeRank(int order, bool exact) {
    return exact ? order : order + ORDER_COUNT;
}

tSearchMatch matchOfRank(int rank, bool exact) {
    const int order = rank >= ORDER_COUNT ? rank - ORDER_COUNT : rank;
    return matchOfOrder(order, exact ? tMatchKind::Exact : tMatchKind::Prefix);
}

constexpr int noRank = 255;

bool startsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

} // namespace

namespace {

tSearchMatch matchWords(const tSearchQuery& query, const tVerbWords& words) {
    const std::vector<std::string>& queryWords = query.words();
    bool allExact = true;
    int best = noRank;
    for (std::size_t i = 0; i < queryWords.size(); ++i) {
        const bool last = i + 1 == queryWords.size();
        bool found = false;
        bool exact = false;
        for (const tVerbWords::tWord& w : words.words()) {
            const std::string_view word = words.word(w);
            if (!startsWith(word, queryWords[i]))
                continue;
            const bool whole = word.size() == queryWords[i].size();
            found = true;
            exact = exact || whole;
            if (last)
                best = std::min(best, placeRank(w.order, whole));
        }
        if (!found)
            return tSearchMatch();
        allExact = allExact && exact;
    }
    return matchOfRank(best, allExact);
}

} // namespace

tSearchMatch matchVerb(const tSearchQuery& query, const tVerbContainer& record) {
    if (query.empty())
        return tSearchMatch();
    tVerbWords words;
    if (isValidInfinitive(record.spanish.infinitive)) {
        const tComplexSpanishVerb verb(record);
        words.collect(record, &verb);
    } else {
        words.collect(record, nullptr);
    }
    return matchWords(query, words);
}

tSearchMatch matchVerbTexts(const tSearchQuery& query, const tVerbContainer& record) {
    if (query.empty())
        return tSearchMatch();
    tVerbWords words;
    words.collect(record, nullptr);
    return matchWords(query, words);
}

// ---------------------------------------------------------------------------
// Describing a match

std::string matchDescription(const tVerbContainer& record, const tSearchMatch& match) {
    if (!match || match.place != tMatchPlace::Form || !isValidInfinitive(record.spanish.infinitive))
        return std::string();
    const tComplexSpanishVerb verb(record);
    const std::int8_t group = match.form.group;
    const std::int8_t subject = match.form.subject;
    const char* const dash = " \x97 ";
    if (group == tFormPlace::PAST_PARTICIPLE)
        return verb.form(TENSE_PAST_PARTICIPLE, SUBJECT_YO, 0) + dash + "past participle";
    if (group == tFormPlace::GERUND) {
        std::int8_t gerundSubject = SUBJECT_YO;
        if (subject > SUBJECT_YO && subject < SUBJECT_COUNT)
            gerundSubject = subject;
        return verb.form(TENSE_PRESENT_PARTICIPLE, gerundSubject, 0) + dash + "gerund";
    }
    if (group < 0 || group >= TENSE_GROUP_COUNT)
        return std::string();
    const tTenseGroupSpec& tenseGroup = tenseGroups[group];
    if (isCompound(tenseGroup.tense) || tenseGroup.tense == TENSE_GERUND)
        return std::string(); // their words are the participles above
    const std::int32_t variant = lineVariant(tenseGroup);
    std::string form;
    std::string subjectName;
    if (subject == tFormPlace::SUBJECT_VOS && vosTenseDiffers(tenseGroup.tense)) {
        form = vosForm(verb, tenseGroup.tense, variant);
        subjectName = vosSubjectName;
    } else if (subject >= (isCommand(tenseGroup.tense) ? SUBJECT_TU : SUBJECT_YO) &&
               subject < SUBJECT_COUNT) {
        form = verb.form(tenseGroup.tense, subject, variant);
        if (verb.hasSecondPresentIn(tenseGroup.tense) &&
            verb.hasVariant(tenseGroup.tense, subject, 1))
            form += " / " + verb.form(tenseGroup.tense, subject, 1); // as the line shows it
        subjectName = subjectNames[subject];
    } else {
        return std::string();
    }
    return form + dash + englishText(tenseGroup.caption) + ", " + subjectName;
}

// ---------------------------------------------------------------------------
// The index

namespace {

// An entry holds a word's first twelve bytes; a longer word's whole text
// stands in the verb's share of longWords_.
constexpr std::uint32_t REF_ORDER_MASK = 0x7F;
constexpr std::uint32_t REF_LONG_WORD = 0x80;
constexpr int REF_VERB_SHIFT = 8;
constexpr std::size_t MAXIMUM_VERBS = std::size_t{1} << (32 - REF_VERB_SHIFT);
// Entries reserved per verb until the first verbs tell how many they take.
constexpr std::size_t FIRST_GUESS_WORDS = 64;
constexpr std::size_t VERBS_TO_MEASURE = 256;

struct tPacked {
    std::uint64_t key = 0;
    std::uint32_t tail = 0;
};

tPacked packed(std::string_view word, unsigned char filler) {
    tPacked p;
    packWord(word, filler, p.key, p.tail);
    return p;
}

template <typename Entry> bool entryBefore(const Entry& entry, const tPacked& packed) {
    return entry.key != packed.key ? entry.key < packed.key : entry.tail < packed.tail;
}

template <typename Entry> bool packedBefore(const tPacked& packed, const Entry& entry) {
    return packed.key != entry.key ? packed.key < entry.key : packed.tail < entry.tail;
}

// What the search keeps for one verb while it reads the entries of the
// query words in turn.
struct tVerbState {
    std::uint32_t wordsMatched = 0; // the query words found so far, in order
    bool allExact = true;           // every earlier word found in full
    bool exactNow = false;          // the current word found in full
    std::uint8_t best = noRank;     // placeRank of the last word
};

} // namespace

tFormIndex::tFormIndex(const std::vector<tVerbContainer>& verbs)
    : verbCount_(verbs.size()), irregular_(verbs.size(), false),
      routines_(verbs.size(), static_cast<std::int8_t>(ROUTINE_NONE)) {
    if (verbs.size() >= MAXIMUM_VERBS)
        throw std::length_error("tFormIndex: too many verbs");
    tVerbWords words; // its buffers serve every verb
    entries_.reserve(std::min(verbs.size(), VERBS_TO_MEASURE) * FIRST_GUESS_WORDS);
    longStart_.reserve(verbs.size() + 1);
    longStart_.push_back(0);
    for (std::size_t number = 0; number < verbs.size(); ++number) {
        if (number == VERBS_TO_MEASURE) // the rest like these, and a little more
            entries_.reserve(entries_.size() * verbs.size() / number * 17 / 16);
        const tVerbContainer& record = verbs[number];
        if (isValidInfinitive(record.spanish.infinitive)) {
            const tComplexSpanishVerb verb(record);
            irregular_[number] = differsFromRegular(verb, record);
            routines_[number] = static_cast<std::int8_t>(verb.routineIndex());
            words.collect(record, &verb);
        } else {
            words.collect(record, nullptr);
        }
        for (const tVerbWords::tWord& w : words.words()) {
            std::uint32_t ref = static_cast<std::uint32_t>(number) << REF_VERB_SHIFT | w.order;
            if (w.length > PACKED_BYTES) {
                ref |= REF_LONG_WORD;
                longWords_ += static_cast<char>(w.order);
                longWords_.append(words.word(w));
                longWords_ += '\0';
            }
            entries_.push_back({w.key, w.tail, ref});
        }
        longStart_.push_back(longWords_.size());
    }
    std::sort(entries_.begin(), entries_.end(), [](const tEntry& a, const tEntry& b) {
        return a.key != b.key ? a.key < b.key : a.tail < b.tail;
    });
    if (entries_.capacity() > entries_.size() / 8 * 9) // a guess far off, or grown by doubling
        entries_.shrink_to_fit();
}

bool tFormIndex::hasIrregularForms(std::size_t verb) const {
    return verb < verbCount_ && irregular_[verb];
}

int tFormIndex::routine(std::size_t verb) const {
    return verb < verbCount_ ? static_cast<int>(routines_[verb]) : static_cast<int>(ROUTINE_NONE);
}

bool tFormIndex::longWordStartsWith(std::uint32_t ref, std::string_view queryWord,
                                    bool& exact) const {
    const std::size_t verb = ref >> REF_VERB_SHIFT;
    const char order = static_cast<char>(ref & REF_ORDER_MASK);
    std::string_view pool = std::string_view(longWords_)
                                .substr(longStart_[verb], longStart_[verb + 1] - longStart_[verb]);
    bool found = false;
    exact = false;
    while (!pool.empty()) {
        const std::size_t end = pool.find('\0');
        const std::string_view word = pool.substr(1, end - 1);
        if (pool[0] == order && startsWith(word, queryWord)) {
            found = true;
            exact = exact || word.size() == queryWord.size();
        }
        pool.remove_prefix(end + 1);
    }
    return found;
}

void tFormIndex::search(const tSearchQuery& query, std::vector<tSearchMatch>& matches) const {
    matches.assign(verbCount_, tSearchMatch());
    if (query.empty() || verbCount_ == 0)
        return;
    std::vector<tVerbState> states(verbCount_);
    const std::vector<std::string>& queryWords = query.words();
    for (std::size_t i = 0; i < queryWords.size(); ++i) {
        const std::string& queryWord = queryWords[i];
        const bool last = i + 1 == queryWords.size();
        const auto visit = [&states, i, last](std::uint32_t ref, bool exact) {
            tVerbState& state = states[ref >> REF_VERB_SHIFT];
            const std::uint8_t rank =
                last ? static_cast<std::uint8_t>(placeRank(ref & REF_ORDER_MASK, exact)) : noRank;
            if (state.wordsMatched == i) { // the first entry of this word for the verb
                state.wordsMatched = static_cast<std::uint32_t>(i + 1);
                state.allExact = i == 0 || (state.allExact && state.exactNow);
                state.exactNow = exact;
                state.best = rank;
            } else if (state.wordsMatched == i + 1) {
                state.exactNow = state.exactNow || exact;
                state.best = std::min(state.best, rank);
            }
        };
        const tPacked low = packed(queryWord, 0);
        const tPacked high = queryWord.size() < PACKED_BYTES ? packed(queryWord, 0xFF) : low;
        const auto begin =
            std::lower_bound(entries_.begin(), entries_.end(), low, entryBefore<tEntry>);
        const auto end = std::upper_bound(begin, entries_.end(), high, packedBefore<tEntry>);
        for (auto entry = begin; entry != end; ++entry) {
            const bool longWord = (entry->ref & REF_LONG_WORD) != 0;
            if (queryWord.size() < PACKED_BYTES) {
                visit(entry->ref, entry->key == low.key && entry->tail == low.tail);
            } else if (queryWord.size() == PACKED_BYTES) {
                visit(entry->ref, !longWord);
            } else if (longWord) {
                bool exact = false;
                if (longWordStartsWith(entry->ref, queryWord, exact))
                    visit(entry->ref, exact);
            }
        }
    }
    const std::size_t wordCount = queryWords.size();
    for (std::size_t verb = 0; verb < verbCount_; ++verb) {
        const tVerbState& state = states[verb];
        if (state.wordsMatched == wordCount)
            matches[verb] = matchOfRank(state.best, state.allExact && state.exactNow);
    }
}
