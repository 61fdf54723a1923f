// Finding verbs by what a reader meets: folding, the words of a query, the
// match of a record (kind, place, description), the index giving exactly
// what matchVerb gives, the irregularity and routine of a record, and the
// verbs behind one typed form.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/EnglishInflection.h"
#include "lexicon/Lexicon.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/NearestVerbs.h"
#include "support/engine_test_text.h"
#include "support/page_test_support.h"
#include "verbfile/FileSystem.h"

namespace {

// ---------------------------------------------------------------------------
// The fixture: regular, stem-changing, irregular and reflexive verbs, an
// irregular participle, long words, and a record whose infinitive is none.

enum FixtureVerb { TENER, HABLAR, SENTARSE, COMER, IR, SER, ESCRIBIR, DESARROLLAR, BROKEN };

// Builds a record through makeRecord and then fills its English side. The inflected English forms
// come from inflectEnglish, so a fixture row needs to give just the English infinitive. The
// clarifier is stored as given and is searched too: "understanding" finds desarrollar through it
// alone.
tVerbContainer fixtureRecord(const char* infinitive, std::int8_t stem, std::int8_t rule,
                             const char* english, const char* clarifier) {
    tVerbContainer record = makeRecord(infinitive, stem, rule);
    record.english.infinitive = english;
    const tEnglishForms forms = inflectEnglish(english);
    record.english.presentTense = forms.presentTense;
    record.english.pastTense = forms.pastTense;
    record.english.pastParticiple = forms.pastParticiple;
    record.english.presentParticiple = forms.presentParticiple;
    record.english.clarifier = clarifier;
    return record;
}

// The order here must follow FixtureVerb, because the tests use an enumerator as an index:
// fixture()[TENER] is the first record and BROKEN, with value 8, the ninth. The list is built
// once, on the first call, and handed out by reference. A new verb affects existing cases as well,
// since MatchTest expects each verb without a row to match nothing and findCases lists the
// complete result over all these verbs.
const std::vector<tVerbContainer>& fixture() {
    static const std::vector<tVerbContainer> verbs = {
        fixtureRecord("tener", STEM_CHANGE_E_IE, RULE_LIKE_TENER, "have", ""),
        fixtureRecord("hablar", STEM_CHANGE_NONE, RULE_BY_ENDING, "speak", ""),
        fixtureRecord("sentarse", STEM_CHANGE_E_IE, RULE_BY_ENDING, "sit down", ""),
        fixtureRecord("comer", STEM_CHANGE_NONE, RULE_BY_ENDING, "eat", ""),
        fixtureRecord("ir", STEM_CHANGE_NONE, RULE_LIKE_IR, "go", ""),
        fixtureRecord("ser", STEM_CHANGE_NONE, RULE_LIKE_SER, "be", ""),
        fixtureRecord("escribir", STEM_CHANGE_NONE, RULE_BY_ENDING, "write", "a letter"),
        fixtureRecord("desarrollar", STEM_CHANGE_NONE, RULE_BY_ENDING, "develop", "understanding"),
        fixtureRecord("xyz", STEM_CHANGE_NONE, RULE_BY_ENDING, "broken", ""),
    };
    return verbs;
}

// ---------------------------------------------------------------------------
// Folding and the words of a query

TEST(SearchFolded, LowersAndDropsAccentsOnly) {
    // The text goes through cp before folding and through utf8 after it, so the literals can stay
    // readable. Folding goes beyond the accents of vowels: ñ becomes n, ü becomes u and ç becomes
    // c, and upper and lower case end up the same.
    EXPECT_EQ(utf8(searchFolded(cp("ÁÉÍÓÚ áéíóú ÀÈÌÒÙ Ññ Üü Çç ÂÊ AbC"))),
              "aeiou aeiou aeiou nn uu cc ae abc");
    // Punctuation, digits and signs must pass through unchanged. In Latin-1 × and ÷ lie among the
    // accented letters, 32 apart like an upper and lower case pair, so lowering by a plain offset
    // would turn × into ÷.
    EXPECT_EQ(utf8(searchFolded(cp("¡Siéntate! ¿Qué? 1999 × ÷ ß"))), "¡sientate! ¿que? 1999 × ÷ ß");
    EXPECT_EQ(searchFolded(""), "");
}

struct QueryWordsCase {
    const char* label;
    const char* typed; // UTF-8
    // The expected words, already folded and in the order typed. An empty list also demands that
    // the query reports itself empty.
    std::vector<std::string> words;
};
// GoogleTest prints a parameter with this operator, so a failing case shows its label instead of a
// dump of the bytes of the struct.
std::ostream& operator<<(std::ostream& os, const QueryWordsCase& c) {
    return os << c.label;
}

class QueryWordsTest : public testing::TestWithParam<QueryWordsCase> {};

// Compares the words after turning them back into UTF-8, and checks that empty() agrees with the
// list, so that a query of nothing but punctuation counts as empty just as "" does.
TEST_P(QueryWordsTest, FoldedWithoutFunctionWords) {
    const tSearchQuery query(cp(GetParam().typed));
    std::vector<std::string> words;
    for (const std::string& word : query.words())
        words.push_back(utf8(word));
    EXPECT_EQ(words, GetParam().words);
    EXPECT_EQ(query.empty(), GetParam().words.empty());
}

// Function words go only while something is left to look for. In "yo había hablado" both the
// pronoun and the auxiliary go and "hablado" stays. In "yo estoy" the pronoun goes, but the
// auxiliary is then all there is and stays. "se" alone, "yo tú" and "he has" consist of nothing
// but such words, so they are kept whole, folded to "se", "yo", "tu" and "he", "has". Punctuation
// separates words even without a space, as in "hablar;comer.".
const QueryWordsCase queryWordsCases[] = {
    {"OneWordFolded", "  Tuvieron ", {"tuvieron"}},
    {"PunctuationSplits", "¡Siéntate!,hablar;comer.", {"sientate", "hablar", "comer"}},
    {"AuxiliaryBeforeAParticiple", "he hablado", {"hablado"}},
    {"SubjectAndAuxiliary", "yo había hablado", {"hablado"}},
    {"ProgressiveAuxiliary", "ellos están comiendo", {"comiendo"}},
    {"NegativeCommand", "¡no te sientes!", {"sientes"}},
    {"EnglishTo", "to eat", {"eat"}},
    {"PronounBeforeAnAuxiliaryAlone", "yo estoy", {"estoy"}},
    {"FunctionWordAlone", "se", {"se"}},
    {"OnlyPronouns", "yo tú", {"yo", "tu"}},
    {"OnlyAuxiliaries", "he has", {"he", "has"}},
    {"Empty", "", {}},
    {"OnlyPunctuation", "¡¿ ?! -", {}},
};

// The third argument makes the test names from the cases. GoogleTest wants such names unique
// within the suite and free of spaces and punctuation, which is why the labels are single words.
INSTANTIATE_TEST_SUITE_P(Search, QueryWordsTest, testing::ValuesIn(queryWordsCases),
                         caseLabel<QueryWordsCase>);

// ---------------------------------------------------------------------------
// Matches over the fixture

struct ExpectedMatch {
    // A FixtureVerb value, compared with the position of the record in fixture().
    int verb;
    tMatchKind kind;
    tMatchPlace place;
    // A tense group or one of the participle places of tFormPlace. Group and subject are checked
    // only when the place is Form, so rows for an infinitive or an English match leave them out.
    int group = 0;
    int subject = 0;
    // Checked for every place, unlike group and subject. The default therefore states that a match
    // on the infinitive or on the English text has an empty description.
    const char* description = ""; // UTF-8
};

struct MatchCase {
    const char* label;
    const char* typed;                  // UTF-8
    std::vector<ExpectedMatch> matches; // every other verb matches nothing
};
std::ostream& operator<<(std::ostream& os, const MatchCase& c) {
    return os << c.label;
}

constexpr tMatchKind EXACT = tMatchKind::Exact;
constexpr tMatchKind PREFIX = tMatchKind::Prefix;
constexpr tMatchPlace INFINITIVE = tMatchPlace::Infinitive;
constexpr tMatchPlace ENGLISH = tMatchPlace::English;
constexpr tMatchPlace FORM = tMatchPlace::Form;
// Positions of the tense groups in page order. When several forms match equally well, the earlier
// group is reported, so these numbers also explain the expected rows.
constexpr int PRESENT = 0, IMPERFECT = 1, PRETERITE = 2, PRESENT_SUBJ = 9, COMMAND = 14;
// The participles share the group field with the tenses but are places of their own, described
// without a subject: "hablado — past participle".
constexpr int PARTICIPLE = tFormPlace::PAST_PARTICIPLE, GERUND = tFormPlace::GERUND;
constexpr int VOS = tFormPlace::SUBJECT_VOS;

// An exact match beats a prefix, whatever its place: "ten" is the command of tener before it is
// the start of "tener". Between equals the infinitive goes first, so "habl" gives hablar and none
// of its forms. Among forms page order decides: "tuvi" does not fit "tuve", so the first hit is
// "tuviste", ahead of "tuviera" in a later group. "no hables" loses its "no" and is then found in
// the present subjunctive, which stands before the negative command. All words must fit the same
// verb, so "tuvieron comer" finds nothing.
const MatchCase matchCases[] = {
    {"WholeForm",
     "Tuvieron",
     {{TENER, EXACT, FORM, PRETERITE, SUBJECT_ELLOS, "tuvieron — Preterite, ellos"}}},
    {"FormPrefixFirstInPageOrder",
     "tuvi",
     {{TENER, PREFIX, FORM, PRETERITE, SUBJECT_TU, "tuviste — Preterite, tú"}}},
    {"AccentBlind",
     "comio",
     {{COMER, EXACT, FORM, PRETERITE, SUBJECT_EL, "comió — Preterite, él"}}},
    {"InfinitivePrefix", "habl", {{HABLAR, PREFIX, INFINITIVE}}},
    {"ExactCommandBeforeAnInfinitivePrefix",
     "ten",
     {{TENER, EXACT, FORM, COMMAND, SUBJECT_TU, "ten — Affirmative command, tú"}}},
    {"WholeInfinitive", "tener", {{TENER, EXACT, INFINITIVE}}},
    {"ReflexiveInfinitiveByItsBase", "sentar", {{SENTARSE, PREFIX, INFINITIVE}}},
    {"EnglishWord", "have", {{TENER, EXACT, ENGLISH}}},
    {"EnglishWithTo", "to eat", {{COMER, EXACT, ENGLISH}}},
    {"EnglishTwoWords", "sit down", {{SENTARSE, EXACT, ENGLISH}}},
    {"EnglishLastWordPrefix", "sit dow", {{SENTARSE, PREFIX, ENGLISH}}},
    {"CompoundTenseLooksForTheParticiple",
     "he hablado",
     {{HABLAR, EXACT, FORM, PARTICIPLE, 0, "hablado — past participle"}}},
    {"IrregularParticiple",
     "escrito",
     {{ESCRIBIR, EXACT, FORM, PARTICIPLE, 0, "escrito — past participle"}}},
    {"Gerund", "comiendo", {{COMER, EXACT, FORM, GERUND, 0, "comiendo — gerund"}}},
    {"ReflexiveGerundPerSubject",
     "sentándote",
     {{SENTARSE, EXACT, FORM, GERUND, SUBJECT_TU, "sentándote — gerund"}}},
    {"CommandWithAttachedPronoun",
     "¡Siéntate!",
     {{SENTARSE, EXACT, FORM, COMMAND, SUBJECT_TU, "siéntate — Affirmative command, tú"}}},
    {"NegativeCommandFirstStandsInThePresentSubjunctive",
     "no hables",
     {{HABLAR, EXACT, FORM, PRESENT_SUBJ, SUBJECT_TU, "hables — Present Subjunctive, tú"}}},
    {"VosPresent", "tenés", {{TENER, EXACT, FORM, PRESENT, VOS, "tenés — Present, vos"}}},
    {"SubjectPronounLeftOut",
     "yo como",
     {{COMER, EXACT, FORM, PRESENT, SUBJECT_YO, "como — Present, yo"}}},
    {"TwoVerbsShareAForm",
     "fui",
     {{IR, EXACT, FORM, PRETERITE, SUBJECT_YO, "fui — Preterite, yo"},
      {SER, EXACT, FORM, PRETERITE, SUBJECT_YO, "fui — Preterite, yo"}}},
    {"ExactFormBeforeAPrefix",
     "es",
     {{SER, EXACT, FORM, PRESENT, SUBJECT_EL, "es — Present, él"}, {ESCRIBIR, PREFIX, INFINITIVE}}},
    {"ExactFormBeforeAnInfinitivePrefix",
     "se",
     {{SENTARSE, PREFIX, INFINITIVE},
      {SER, EXACT, FORM, COMMAND, SUBJECT_TU, "sé — Affirmative command, tú"}}},
    {"TwoFormsOfOneVerb",
     "tuviera tuvieron",
     {{TENER, EXACT, FORM, PRETERITE, SUBJECT_ELLOS, "tuvieron — Preterite, ellos"}}},
    {"TwoWordsOfTwoVerbs", "tuvieron comer", {}},
    {"TwelveLetters",
     "desarrollaba",
     {{DESARROLLAR, EXACT, FORM, IMPERFECT, SUBJECT_YO, "desarrollaba — Imperfect, yo"}}},
    {"LongerThanAnEntryHolds",
     "desarrollábamos",
     {{DESARROLLAR, EXACT, FORM, IMPERFECT, SUBJECT_NOSOTROS,
       "desarrollábamos — Imperfect, nosotros"}}},
    {"LongPrefix",
     "desarrollaríam",
     {{DESARROLLAR, PREFIX, FORM, 4, SUBJECT_NOSOTROS,
       "desarrollaríamos — Conditional, nosotros"}}},
    {"LongEnglishWord", "understanding", {{DESARROLLAR, EXACT, ENGLISH}}},
    {"LongEnglishPrefix", "understandi", {{DESARROLLAR, PREFIX, ENGLISH}}},
    {"LongerThanTheLongWord", "understandings", {}},
    {"NoInfinitiveButEnglish", "broken", {{BROKEN, EXACT, ENGLISH}}},
    {"NoInfinitiveButItsText", "XYZ", {{BROKEN, EXACT, INFINITIVE}}},
    {"NothingFound", "zzz", {}},
    {"EmptyQuery", "", {}},
};

class MatchTest : public testing::TestWithParam<MatchCase> {};

// Runs one query against each fixture verb, not just the expected ones, so a query that suddenly
// matches too much fails as surely as one that misses its verb.
TEST_P(MatchTest, KindPlaceAndDescription) {
    const tSearchQuery query(cp(GetParam().typed));
    const std::vector<tVerbContainer>& verbs = fixture();
    for (std::size_t verb = 0; verb < verbs.size(); ++verb) {
        // Names the verb in the message of a failure inside the loop, which the case label alone
        // would not tell.
        SCOPED_TRACE(utf8(verbs[verb].spanish.infinitive));
        const tSearchMatch match = matchVerb(query, verbs[verb]);
        const ExpectedMatch* expected = nullptr;
        for (const ExpectedMatch& row : GetParam().matches)
            if (row.verb == static_cast<int>(verb))
                expected = &row;
        // No row for this verb means it must not match, and the description of such a match must
        // be empty rather than name the form at a default place.
        if (expected == nullptr) {
            EXPECT_EQ(match.kind, tMatchKind::None);
            EXPECT_EQ(matchDescription(verbs[verb], match), "");
            continue;
        }
        EXPECT_EQ(match.kind, expected->kind);
        EXPECT_EQ(match.place, expected->place);
        if (expected->place == FORM) {
            EXPECT_EQ(match.form.group, expected->group);
            EXPECT_EQ(match.form.subject, expected->subject);
        }
        EXPECT_EQ(utf8(matchDescription(verbs[verb], match)), expected->description);
    }
}

INSTANTIATE_TEST_SUITE_P(Search, MatchTest, testing::ValuesIn(matchCases), caseLabel<MatchCase>);

// Sets up matches by hand to reach places that a search need not return, and checks that a place
// without a form gives an empty text instead of reading past a table.
TEST(MatchDescription, VosCommandAndPlacesOutOfRange) {
    const tVerbContainer& tener = fixture()[TENER];
    tSearchMatch match;
    match.kind = tMatchKind::Exact;
    match.place = tMatchPlace::Form;
    match.form = {COMMAND, static_cast<std::int8_t>(VOS)};
    EXPECT_EQ(utf8(matchDescription(tener, match)), "tené — Affirmative command, vos");
    match.form = {COMMAND, SUBJECT_YO}; // the commands have no yo line
    EXPECT_EQ(matchDescription(tener, match), "");
    // One past the last tense group, the first value out of range.
    match.form = {TENSE_GROUP_COUNT, SUBJECT_YO};
    EXPECT_EQ(matchDescription(tener, match), "");
    // The vos subject is the highest one used here, so adding one gives a subject that has no
    // line.
    match.form = {PRESENT, static_cast<std::int8_t>(VOS + 1)};
    EXPECT_EQ(matchDescription(tener, match), "");
    EXPECT_EQ(matchDescription(fixture()[BROKEN], match), "");
}

// ---------------------------------------------------------------------------
// The index answers exactly as matchVerb

// The fixture and a slice of the lexicon with its reflexive use, a verb
// twice, upper case, and an English text of many words.
std::vector<tVerbContainer> equivalenceVerbs() {
    // A copy, since records are added to it and the shared fixture must keep its nine verbs.
    std::vector<tVerbContainer> verbs = fixture();
    const std::vector<tLexiconEntry>& entries = tLexicon::bundled().entries();
    // The step of 97 takes a thin slice of the lexicon and keeps the run short. Being odd, it
    // makes i alternate between even and odd, so every second verb becomes reflexive: 0 gets "se",
    // 97 does not, 194 does. As 97 leaves 1 when divided by 3, every third verb gets the short
    // English text.
    for (std::size_t i = 0; i < entries.size(); i += 97) {
        tVerbContainer record;
        record.spanish.infinitive = entries[i].infinitive + (i % 2 == 0 ? "se" : "");
        record.spanish.stemChange = entries[i].setting.stemChange;
        record.spanish.rule = entries[i].setting.rule;
        record.english.infinitive = i % 3 == 0 ? "understand" : "understanding everything";
        verbs.push_back(record);
    }
    // The same verb a second time. Results are held by position, so both records must get their
    // own match.
    verbs.push_back(fixture()[TENER]);
    // An upper case infinitive shows whether index and matchVerb fold the record alike, not just
    // the query. The clarifier adds many words with brackets and a comma between them.
    tVerbContainer upper = makeRecord("SENTIR", STEM_CHANGE_E_IE, RULE_BY_ENDING);
    upper.english.clarifier = "to feel sorry (about something), to regret it deeply";
    verbs.push_back(upper);
    // An empty infinitive has no forms, yet the record must keep its position in the index.
    verbs.push_back(makeRecord("", STEM_CHANGE_NONE, RULE_BY_ENDING));
    return verbs;
}

// Every prefix of some long and short words, and whole queries.
std::vector<std::string> equivalenceQueries() {
    // These literals are UTF-8 and are converted at the end of the function, together with the
    // prefixes added below.
    std::vector<std::string> queries = {
        "",
        "he hablado",
        "yo estoy",
        "no te sientes",
        "tuviera tuvieron",
        "¡Siéntate!",
        "COMIÓ",
        "to regret",
        "sorry about",
        "understand everything",
        "fui",
        "se",
        "a",
        "tenés",
        "SINTIERAIS",
        "des",
        "zzz",
        "haber ido",
        "él",
        "estar estando",
    };
    // The word is converted before it is cut. In UTF-8 á takes two bytes, and cutting by bytes
    // could leave half a letter at the end of a prefix. The prefixes run from one letter up to the
    // whole word, so they cross any length at which the index might treat words differently.
    for (const char* word : {"desarrollábamos", "understandings", "sintiéramos", "abstengámonos"}) {
        const std::string text = cp(word);
        for (std::size_t length = 1; length <= text.size(); ++length)
            queries.push_back(text.substr(0, length));
    }
    // The list now holds both encodings: the prefixes are in the code page already, while the
    // literals with accents are not. The test keeps converted text from being converted a second
    // time.
    for (std::string& query : queries)
        if (looksLikeUtf8(query))
            query = cp(query);
    return queries;
}

// Takes matchVerb as the reference and asks the index the same for every pair of query and verb. A
// change to the matching rules must reach both, or this test fails.
TEST(FormIndex, SearchGivesWhatMatchVerbGives) {
    const std::vector<tVerbContainer> verbs = equivalenceVerbs();
    const tFormIndex index(verbs);
    ASSERT_EQ(index.verbCount(), verbs.size());
    // One vector serves all queries, so search must replace what the query before left behind. A
    // stale match would show up as a difference from matchVerb.
    std::vector<tSearchMatch> matches;
    for (const std::string& typed : equivalenceQueries()) {
        const tSearchQuery query(typed);
        index.search(query, matches);
        // Must stop the test on failure, because the loop below indexes matches by verb.
        ASSERT_EQ(matches.size(), verbs.size());
        for (std::size_t verb = 0; verb < verbs.size(); ++verb) {
            const tSearchMatch direct = matchVerb(query, verbs[verb]);
            ASSERT_EQ(matches[verb].kind, direct.kind)
                << utf8(typed) << " / " << utf8(verbs[verb].spanish.infinitive);
            // Without a match the place and form mean nothing, so only the kind has to agree.
            if (!direct)
                continue;
            EXPECT_EQ(matches[verb].place, direct.place) << utf8(typed);
            EXPECT_EQ(matches[verb].form.group, direct.form.group) << utf8(typed);
            EXPECT_EQ(matches[verb].form.subject, direct.form.subject) << utf8(typed);
        }
    }
}

TEST(FormIndex, EmptyIndexAndEmptyQuery) {
    // Starts with three entries to show that search shrinks the vector to the number of verbs,
    // here zero.
    std::vector<tSearchMatch> matches(3);
    tFormIndex().search(tSearchQuery("hablar"), matches);
    EXPECT_TRUE(matches.empty());
    const tFormIndex index(fixture());
    // The typed text has no word in it, so the query is empty. The result still has one entry for
    // each verb, each without a match, so callers can index it by verb either way.
    index.search(tSearchQuery(" ! "), matches);
    ASSERT_EQ(matches.size(), fixture().size());
    for (const tSearchMatch& match : matches)
        EXPECT_FALSE(match);
}

// The index must give the same answers as the functions that work on a record, for odd records
// too, such as the empty infinitive and the one in upper case.
TEST(FormIndex, IrregularityAndRoutineAsForTheRecord) {
    const std::vector<tVerbContainer> verbs = equivalenceVerbs();
    const tFormIndex index(verbs);
    for (std::size_t verb = 0; verb < verbs.size(); ++verb) {
        EXPECT_EQ(index.hasIrregularForms(verb), hasIrregularForms(verbs[verb]));
        EXPECT_EQ(index.routine(verb), conjugationRoutine(verbs[verb]));
    }
    // The position just past the last verb is answered as a regular verb without a routine, not
    // read out of range.
    EXPECT_FALSE(index.hasIrregularForms(verbs.size()));
    EXPECT_EQ(index.routine(verbs.size()), ROUTINE_NONE);
}

// ---------------------------------------------------------------------------
// Irregularity and routine of one record

struct IrregularCase {
    const char* label;
    const char* infinitive; // UTF-8
    std::int8_t stem;
    std::int8_t rule;
    // Whether the verb has any irregular form. This is separate from the routine: pensar is
    // irregular through its stem change and still has ROUTINE_NONE.
    bool irregular;
    int routine;
};
std::ostream& operator<<(std::ostream& os, const IrregularCase& c) {
    return os << c.label;
}

class IrregularTest : public testing::TestWithParam<IrregularCase> {};

TEST_P(IrregularTest, BoldLinesAndRoutine) {
    const IrregularCase& c = GetParam();
    const tVerbContainer record = makeRecord(c.infinitive, c.stem, c.rule);
    EXPECT_EQ(hasIrregularForms(record), c.irregular);
    EXPECT_EQ(conjugationRoutine(record), c.routine);
}

// Each row isolates one source of irregularity. "ar" asks for e to ie but has no stem vowel to
// change, so it stays regular. buscar is irregular by its ending, as in "busqué", until
// RULE_REGULAR switches that off together with the routine. escribir differs only in "escrito".
// irse, ruled by its ending, differs only in the vosotros command "idos", which keeps the d that
// "lavaos" drops. "hola" is no infinitive, so its stem change and rule have no effect.
const IrregularCase irregularCases[] = {
    {"Regular", "hablar", STEM_CHANGE_NONE, RULE_BY_ENDING, false, ROUTINE_NONE},
    {"RegularReflexive", "lavarse", STEM_CHANGE_NONE, RULE_BY_ENDING, false, ROUTINE_NONE},
    {"StemChange", "pensar", STEM_CHANGE_E_IE, RULE_BY_ENDING, true, ROUTINE_NONE},
    {"StemChangeWithoutAStemVowel", "ar", STEM_CHANGE_E_IE, RULE_BY_ENDING, false, ROUTINE_NONE},
    {"SpellingFamily", "buscar", STEM_CHANGE_NONE, RULE_BY_ENDING, true, ROUTINE_CAR},
    {"SpellingFamilyRuledRegular", "buscar", STEM_CHANGE_NONE, RULE_REGULAR, false, ROUTINE_NONE},
    {"ModelVerb", "contener", STEM_CHANGE_NONE, RULE_LIKE_TENER, true, ROUTINE_TENER},
    {"IrregularParticipleOnly", "escribir", STEM_CHANGE_NONE, RULE_BY_ENDING, true, ROUTINE_NONE},
    {"ReflexiveVosotrosCommandOnly", "irse", STEM_CHANGE_NONE, RULE_BY_ENDING, true, ROUTINE_NONE},
    {"NotAnInfinitive", "hola", STEM_CHANGE_E_IE, RULE_LIKE_SER, false, ROUTINE_NONE},
};

INSTANTIATE_TEST_SUITE_P(Search, IrregularTest, testing::ValuesIn(irregularCases),
                         caseLabel<IrregularCase>);

// ---------------------------------------------------------------------------
// The verbs behind one form

// "form infinitive tense subject variant", then " accent-blind" when so.
std::vector<std::string> rowTexts(const std::vector<tFoundForm>& rows) {
    // Turning rows into text lets a whole result be compared in one step and makes a failure
    // readable.
    std::vector<std::string> texts;
    for (const tFoundForm& row : rows)
        texts.push_back(utf8(row.form) + " " + utf8(row.infinitive) + " " +
                        std::to_string(row.tense) + " " + std::to_string(row.subject) + " " +
                        std::to_string(row.variant) + (row.accentBlind ? " accent-blind" : ""));
    return texts;
}

struct FindCase {
    const char* label;
    const char* typed; // UTF-8
    // The complete result in the format of rowTexts. An extra row or a different order fails the
    // case.
    std::vector<std::string> rows;
};
std::ostream& operator<<(std::ostream& os, const FindCase& c) {
    return os << c.label;
}

class FindFormTest : public testing::TestWithParam<FindCase> {};

// Compares the lists in order: verbs as they stand in the fixture, then tense, subject and
// variant. That is why ir comes before ser for "fui".
TEST_P(FindFormTest, RowsInVerbTenseSubjectVariantOrder) {
    EXPECT_EQ(rowTexts(findForm(cp(GetParam().typed), fixture())), GetParam().rows);
}

// In "fui ir 2 0 0" the numbers are the preterite, yo and the first variant. Variant 1 marks the
// second of two ways to say the same, as "tuviese" in tense 6, or "sentando" with its pronoun
// placed before the auxiliary. Tenses 16, 17 and 18 are the infinitive, the present and the past
// participle. "sentarse" gives two rows because its "se" belongs to both él and ellos, subjects 2
// and 5. A row is accent-blind only if the accents differ: "Comió" is not, "comio" is.
const FindCase findCases[] = {
    {"TwoVerbs", "fui", {"fui ir 2 0 0", "fui ser 2 0 0"}},
    {"AccentBlind", "comio", {"comió comer 2 2 0 accent-blind"}},
    {"CaseIsNoAccent", "Comió", {"comió comer 2 2 0"}},
    {"AttachedPronoun", "siéntate", {"siéntate sentarse 14 1 0"}},
    {"PastParticiple", "hablado", {"hablado hablar 18 0 0"}},
    {"PresentParticiple", "teniendo", {"teniendo tener 17 0 0"}},
    {"SubjunctiveAndNegativeCommand", "hables", {"hables hablar 5 1 0", "hables hablar 15 1 0"}},
    {"SameFormForTwoSubjects", "tenía", {"tenía tener 1 0 0", "tenía tener 1 2 0"}},
    {"ImperfectSubjunctiveInSe", "tuviese", {"tuviese tener 6 0 1", "tuviese tener 6 2 1"}},
    {"Vos", "tené", {"tené tener 14 6 0"}},
    {"ReflexiveInfinitive", "sentarse", {"sentarse sentarse 16 2 0", "sentarse sentarse 16 5 0"}},
    {"ReflexiveParticipleWithThePronounBefore", "sentando", {"sentando sentarse 17 0 1"}},
    // Two words: an auxiliary and a participle or gerund, named by the
    // compound tense or the progressive (13) and the auxiliary's persons.
    {"CompoundForm", "he hablado", {"he hablado hablar 7 0 0"}},
    {"CompoundFormOfTwoSubjects",
     "hubiera tenido",
     {"hubiera tenido tener 12 0 0", "hubiera tenido tener 12 2 0"}},
    {"CompoundFormInSe", "hubiésemos escrito", {"hubiésemos escrito escribir 12 3 1"}},
    {"CompoundFormAccentBlind",
     " habia   comido ",
     {"había comido comer 8 0 0 accent-blind", "había comido comer 8 2 0 accent-blind"}},
    {"Progressive", "están hablando", {"están hablando hablar 13 5 0"}},
    {"ProgressiveWithThePronounAttached", "estás sentándote", {"estás sentándote sentarse 13 1 0"}},
    {"AuxiliaryTheyDoNotPair", "he hablando", {}},
    {"ProgressiveOnlyInThePresent", "estaba hablando", {}},
    {"ThreeWords", "yo he hablado", {}},
    {"UnknownWord", "hablx", {}},
    {"Empty", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Search, FindFormTest, testing::ValuesIn(findCases), caseLabel<FindCase>);

// Searches the whole bundled lexicon, so the expected rows also state that no other verb in it has
// these forms.
TEST(FindFormInLexicon, EveryVerbWithTheForm) {
    const tLexicon& lexicon = tLexicon::bundled();
    EXPECT_EQ(rowTexts(findFormInLexicon("fui", lexicon)),
              (std::vector<std::string>{"fui ir 2 0 0", "fui ser 2 0 0"}));
    const std::vector<tFoundForm> comio = findFormInLexicon("comio", lexicon);
    // Guards the access to the first row below, which an empty result would not have.
    ASSERT_EQ(comio.size(), 1u);
    EXPECT_EQ(utf8(comio[0].form), "comió");
    EXPECT_TRUE(comio[0].accentBlind);
    EXPECT_TRUE(findFormInLexicon("hablx", lexicon).empty());
}

// A lexicon verb is without "se"; its reflexive use gives the forms with
// the pronoun attached, under the reflexive infinitive.
TEST(FindFormInLexicon, ReflexiveUseWithTheLexiconsSetting) {
    // The typed word has an accent and must be converted; the plain ASCII words in the test above
    // can be passed as they are.
    const std::vector<tFoundForm> rows = findFormInLexicon(cp("siéntate"), tLexicon::bundled());
    ASSERT_EQ(rowTexts(rows), (std::vector<std::string>{"siéntate sentarse 14 1 0"}));
    // The row carries the stem change and rule the lexicon holds for the verb, since the
    // infinitive "sentarse" alone would not tell that sent- becomes sient-.
    EXPECT_EQ(rows[0].stemChange, STEM_CHANGE_E_IE);
    EXPECT_EQ(rows[0].rule, RULE_BY_ENDING);
}

} // namespace
