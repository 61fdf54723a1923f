// The grammar vocabulary: the texts of the enumerations and the table of
// regular endings, line by line as a grammar book gives them.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "conjugation/ConjugationPages.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingFamilies.h"
#include "conjugation/StemChanges.h"
#include "conjugation/Vocabulary.h"
#include "support/engine_test_text.h"

namespace {

// ---------------------------------------------------------------------------
// Endings that change with the subject: one row per tense and ending type,
// the six endings yo .. ellos separated by blanks.

struct tEndingLine {
    // Also indexes tenseNames when the case is printed, so it must be a valid tense.
    std::int8_t tense;
    // The ending type, TYPE_AR, TYPE_ER or TYPE_IR, not the rule of a verb.
    std::int8_t type;
    // Matters for the imperfect subjunctive, where 0 asks for -ra; the lines of the other tenses
    // pass 0.
    std::int32_t variant;
    // UTF-8, with exactly one blank between endings and none at either end, because the test
    // compares the joined text as a whole.
    const char* endings;
};

// The type is cast to int because a signed byte would be streamed as a character, not as a number.
std::ostream& operator<<(std::ostream& out, const tEndingLine& line) {
    return out << tenseNames[line.tense] << " type " << int(line.type) << " variant "
               << line.variant;
}

// One test per line of the grammar table, so a failure names the tense, type and variant.
class EndingLine : public testing::TestWithParam<tEndingLine> {};

// Asks for the endings in subject order and joins them into one text, so a failure shows the whole
// line beside the expected one. For the present of -ar that is "o as a amos áis an".
TEST_P(EndingLine, GivesTheSixEndingsOfTheLine) {
    const tEndingLine& line = GetParam();
    std::string joined;
    // The subject constants run from yo to ellos in the order in which the endings are written.
    for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject) {
        // The blank goes before each ending but the first. An ending that came back empty would
        // leave two blanks in a row or one at an edge, and the comparison would fail.
        if (subject > 0)
            joined += ' ';
        // regularEnding answers in the engine's encoding, so each ending is converted before it
        // joins the UTF-8 text.
        joined += utf8(regularEnding(line.type, line.tense, subject, line.variant));
    }
    EXPECT_EQ(joined, line.endings);
}

// In the present, -er and -ir part only at nosotros and vosotros: "emos éis" against "imos ís".
// The imperfect and the preterite give both types the same line. The present subjunctive swaps the
// vowels, so -ar takes e while -er and -ir take a.
INSTANTIATE_TEST_SUITE_P(
    PresentImperfectPreteriteSubjunctive, EndingLine,
    testing::Values(tEndingLine{TENSE_PRESENT, TYPE_AR, 0, "o as a amos áis an"},
                    tEndingLine{TENSE_PRESENT, TYPE_ER, 0, "o es e emos éis en"},
                    tEndingLine{TENSE_PRESENT, TYPE_IR, 0, "o es e imos ís en"},
                    tEndingLine{TENSE_IMPERFECT, TYPE_AR, 0, "aba abas aba ábamos abais aban"},
                    tEndingLine{TENSE_IMPERFECT, TYPE_ER, 0, "ía ías ía íamos íais ían"},
                    tEndingLine{TENSE_IMPERFECT, TYPE_IR, 0, "ía ías ía íamos íais ían"},
                    tEndingLine{TENSE_PRETERITE, TYPE_AR, 0, "é aste ó amos asteis aron"},
                    tEndingLine{TENSE_PRETERITE, TYPE_ER, 0, "í iste ió imos isteis ieron"},
                    tEndingLine{TENSE_PRETERITE, TYPE_IR, 0, "í iste ió imos isteis ieron"},
                    tEndingLine{TENSE_PRESENT_SUBJUNCTIVE, TYPE_AR, 0, "e es e emos éis en"},
                    tEndingLine{TENSE_PRESENT_SUBJUNCTIVE, TYPE_ER, 0, "a as a amos áis an"},
                    tEndingLine{TENSE_PRESENT_SUBJUNCTIVE, TYPE_IR, 0, "a as a amos áis an"}));

// The future and the conditional do not depend on the ending type.
INSTANTIATE_TEST_SUITE_P(
    FutureAndConditional, EndingLine,
    testing::Values(tEndingLine{TENSE_FUTURE, TYPE_AR, 0, "é ás á emos éis án"},
                    tEndingLine{TENSE_FUTURE, TYPE_ER, 0, "é ás á emos éis án"},
                    tEndingLine{TENSE_FUTURE, TYPE_IR, 0, "é ás á emos éis án"},
                    tEndingLine{TENSE_CONDITIONAL, TYPE_AR, 0, "ía ías ía íamos íais ían"},
                    tEndingLine{TENSE_CONDITIONAL, TYPE_IR, 0, "ía ías ía íamos íais ían"}));

// Variant 0 is -ra; every other value is -se.
INSTANTIATE_TEST_SUITE_P(
    ImperfectSubjunctive, EndingLine,
    testing::Values(
        tEndingLine{TENSE_IMPERFECT_SUBJUNCTIVE, TYPE_AR, 0, "ara aras ara áramos arais aran"},
        tEndingLine{TENSE_IMPERFECT_SUBJUNCTIVE, TYPE_ER, 0, "era eras era éramos erais eran"},
        tEndingLine{TENSE_IMPERFECT_SUBJUNCTIVE, TYPE_IR, 0, "era eras era éramos erais eran"},
        tEndingLine{TENSE_IMPERFECT_SUBJUNCTIVE, TYPE_AR, 1, "ase ases ase ásemos aseis asen"},
        tEndingLine{TENSE_IMPERFECT_SUBJUNCTIVE, TYPE_ER, 1, "ese eses ese ésemos eseis esen"},
        tEndingLine{TENSE_IMPERFECT_SUBJUNCTIVE, TYPE_IR, 1, "ese eses ese ésemos eseis esen"},
        tEndingLine{TENSE_IMPERFECT_SUBJUNCTIVE, TYPE_AR, 7, "ase ases ase ásemos aseis asen"},
        tEndingLine{TENSE_IMPERFECT_SUBJUNCTIVE, TYPE_ER, -1, "ese eses ese ésemos eseis esen"}));

// One ending for every subject.
INSTANTIATE_TEST_SUITE_P(
    InfinitiveAndParticiples, EndingLine,
    testing::Values(
        tEndingLine{TENSE_INFINITIVE, TYPE_AR, 0, "ar ar ar ar ar ar"},
        tEndingLine{TENSE_INFINITIVE, TYPE_ER, 0, "er er er er er er"},
        tEndingLine{TENSE_INFINITIVE, TYPE_IR, 0, "ir ir ir ir ir ir"},
        tEndingLine{TENSE_PRESENT_PARTICIPLE, TYPE_AR, 0, "ando ando ando ando ando ando"},
        tEndingLine{TENSE_PRESENT_PARTICIPLE, TYPE_ER, 0, "iendo iendo iendo iendo iendo iendo"},
        tEndingLine{TENSE_PRESENT_PARTICIPLE, TYPE_IR, 0, "iendo iendo iendo iendo iendo iendo"},
        tEndingLine{TENSE_PAST_PARTICIPLE, TYPE_AR, 0, "ado ado ado ado ado ado"},
        tEndingLine{TENSE_PAST_PARTICIPLE, TYPE_IR, 0, "ido ido ido ido ido ido"}));

// The compound tenses, the progressive and the commands are built from
// other forms and have no ending of their own.
class NoEnding : public testing::TestWithParam<int> {};

// An empty ending is a valid answer here, not an error: the call must return and must not trip the
// precondition checks. Each tense is asked for 3 types, 6 subjects and 2 variants, 36 calls in
// all.
TEST_P(NoEnding, IsEmptyForEveryTypeSubjectAndVariant) {
    // The parameter is an int, as testing::Range counts in ints here; the engine takes the tense
    // as a signed byte.
    const auto tense = static_cast<std::int8_t>(GetParam());
    for (std::int8_t type = 0; type < TYPE_COUNT; ++type)
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
            for (std::int32_t variant = 0; variant < 2; ++variant)
                EXPECT_EQ(regularEnding(type, tense, subject, variant), "")
                    << int(type) << " " << int(subject) << " " << variant;
}

// Range leaves out its end value, so the + 1 is what brings the negative command in. The tenses
// from the present perfect to the negative command must stay next to each other in the
// enumeration; one with endings of its own placed among them would fail this suite.
INSTANTIATE_TEST_SUITE_P(CompoundProgressiveAndCommands, NoEnding,
                         testing::Range(int(TENSE_PRESENT_PERFECT),
                                        int(TENSE_NEGATIVE_COMMAND) + 1));

// ---------------------------------------------------------------------------
// The precondition checks stop the program with the condition as message.

struct tBadEndingCall {
    // The three arguments are plain ints so that they print as numbers; the test casts them to
    // signed bytes for the call.
    int type;
    int tense;
    int subject;
    // Searched for as a pattern in what the dying process writes to its error output, so a part of
    // the message is enough. Some rows give the beginning and the file name as well, to pin the
    // full wording.
    const char* message;
};

// Prints the arguments without the message, which GoogleTest shows itself when the match fails.
std::ostream& operator<<(std::ostream& out, const tBadEndingCall& call) {
    return out << "type " << call.type << " tense " << call.tense << " subject " << call.subject;
}

// Each bad call needs its own death check, as the first failed condition ends the process that
// makes the call.
class RegularEndingPrecondition : public testing::TestWithParam<tBadEndingCall> {};

// EXPECT_DEATH runs the call in a child process, so the stop does not end the test run. Rows with
// several bad arguments show the order of the checks: with type -1, tense 99 and subject 9 the
// message must be the one about the type.
TEST_P(RegularEndingPrecondition, StopsWithTheConditionText) {
    const tBadEndingCall& call = GetParam();
    EXPECT_DEATH(regularEnding(static_cast<std::int8_t>(call.type),
                               static_cast<std::int8_t>(call.tense),
                               static_cast<std::int8_t>(call.subject), 0),
                 call.message);
}

// The type is checked before the tense, the tense before the subject.
INSTANTIATE_TEST_SUITE_P(
    InOrder, RegularEndingPrecondition,
    testing::Values(
        tBadEndingCall{3, 0, 0, "Assertion failed: type>=0 && type<TYPE_COUNT, file Spanlib"},
        tBadEndingCall{-1, 99, 9, "type>=0 && type<TYPE_COUNT"},
        tBadEndingCall{0, 19, 0, "Assertion failed: tense>=0 && tense<TENSE_COUNT, file Spanlib"},
        tBadEndingCall{0, -1, 6, "tense>=0 && tense<TENSE_COUNT"},
        tBadEndingCall{0, 0, 6,
                       "Assertion failed: subject>=0 && subject<SUBJECT_COUNT, file Spanlib"},
        tBadEndingCall{2, 18, -1, "subject>=0 && subject<SUBJECT_COUNT"}));

// ---------------------------------------------------------------------------
// The texts of the enumerations.

TEST(VocabularyTexts, SubjectNames) {
    // Sized by SUBJECT_COUNT, so one name too many would not compile.
    const char* const expected[SUBJECT_COUNT] = {"yo", "tú", "él", "nosotros", "vosotros", "ellos"};
    for (int subject = 0; subject < SUBJECT_COUNT; ++subject)
        EXPECT_EQ(utf8(subjectNames[subject]), expected[subject]);
}

// The captions come from the table of texts, which is UTF-8 already, so "I -> Í" is compared
// without the conversion that subjectNames needs.
TEST(VocabularyTexts, StemChangeNamesInEditorOrder) {
    const char* const expected[STEM_CHANGE_KIND_COUNT] = {
        "None", "O -> UE", "E -> IE", "E -> I", "E -> YE", "O -> HUE", "I -> Í", "U -> Ú"};
    // The position in the table is the kind, so reordering the rows would change which caption a
    // given stem value shows.
    for (int kind = 0; kind < STEM_CHANGE_KIND_COUNT; ++kind)
        EXPECT_STREQ(englishText(stemChangeKinds[kind].caption), expected[kind]);
}

// Looks names up by constant, so a name inserted or dropped in tenseNames without the same change
// in the enumeration shows up as a shift. The past participle, far down the list, catches a shift
// anywhere before it.
TEST(VocabularyTexts, TenseNamesNameTheirTense) {
    EXPECT_STREQ(tenseNames[TENSE_PRESENT], "present");
    EXPECT_STREQ(tenseNames[TENSE_IMPERFECT_SUBJUNCTIVE], "imperfect subjunctive");
    EXPECT_STREQ(tenseNames[TENSE_GERUND], "gerund");
    EXPECT_STREQ(tenseNames[TENSE_PAST_PARTICIPLE], "past participle");
}

// The model list of the editor: the rule is the position plus 2.
TEST(VocabularyTexts, ModelVerbNamesFollowTheRules) {
    // Joined into one text so that a missing, added or moved verb is seen in its place in the
    // whole list.
    std::ostringstream joined;
    for (int i = 0; i < MODEL_VERB_COUNT; ++i)
        joined << (i ? " " : "") << utf8(modelVerbs[i].name);
    // The two literals are one string to the compiler; the blank after "poder" separates it from
    // "poner".
    EXPECT_EQ(joined.str(), "andar asir caber caer dar decir estar haber hacer ir oír poder "
                            "poner querer reír saber salir ser tener traer venir ver");
    // Counted from 0, tener stands at position 18 and so has rule 20; ver, the last, stands at 21
    // and has rule 23.
    EXPECT_STREQ(modelVerbs[RULE_LIKE_TENER - 2].name, "tener");
    EXPECT_STREQ(modelVerbs[RULE_LIKE_VER - 2].name, "ver");
}

// Each row of the stem-change table: list abbreviation, terminal-tool name
// and the vowels the engine writes, in kind order.
TEST(VocabularyTexts, StemChangeRowsInKindOrder) {
    // Four columns separated by bars. In "UE|o-ue|ue|u" the list shows UE, the tool says o-ue, the
    // stressed stem takes ue and the preterite stem takes u. The row for none has only its tool
    // name, which leaves the other columns empty: "|none||".
    const char* const expected[STEM_CHANGE_KIND_COUNT] = {
        "|none||",      "UE|o-ue|ue|u",    "IE|e-ie|ie|i",   "I|e-i|i|i",
        "YE|e-ye|ye|i", "HUE|o-hue|hue|u", "Í|i-accent|í|i", "Ú|u-accent|ú|u",
    };
    for (int kind = 0; kind < STEM_CHANGE_KIND_COUNT; ++kind) {
        const tStemChangeKind& row = stemChangeKinds[kind];
        // The row states its own kind, and it must agree with its position.
        EXPECT_EQ(row.kind, kind);
        // The abbreviation becomes a std::string first because two char pointers cannot be added.
        EXPECT_EQ(utf8(std::string(row.abbreviation) + "|" + row.toolName + "|" +
                       row.stressedVowels + "|" + row.preteriteVowels),
                  expected[kind]);
        // Compares addresses: the lookup must return the row of the table itself, not an equal
        // one.
        EXPECT_EQ(stemChangeKind(kind), &row);
    }
    // The values just outside the table at both ends give null, so a caller with a stem value from
    // elsewhere has to test the result before using it.
    EXPECT_EQ(stemChangeKind(-1), nullptr);
    EXPECT_EQ(stemChangeKind(STEM_CHANGE_KIND_COUNT), nullptr);
}

// Checks that the rule in a row, the lookup by rule and the index by rule all agree. The rules of
// the model verbs must run on without a gap from RULE_LIKE_ANDAR, as the test computes each one
// from its position.
TEST(VocabularyTexts, ModelVerbRowsFollowTheRules) {
    for (int i = 0; i < MODEL_VERB_COUNT; ++i) {
        EXPECT_EQ(modelVerbs[i].rule, RULE_LIKE_ANDAR + i);
        // Again an address: the pointer leads into modelVerbs.
        EXPECT_EQ(modelVerbOfRule(RULE_LIKE_ANDAR + i), &modelVerbs[i]);
        EXPECT_EQ(modelVerbIndex(RULE_LIKE_ANDAR + i), i);
    }
    // The 2 is the value of the first model rule, as the test of the names above has it.
    EXPECT_EQ(modelVerbs[RULE_LIKE_TENER - 2].routine, ROUTINE_TENER);
    EXPECT_EQ(modelVerbs[RULE_LIKE_CABER - 2].minimumLetters, 5u);
    // Rules without a model verb: one below the range, the two for regular conjugation, and the
    // first value past the end. The casts give the list a single type, which the loop needs. The
    // two lookups report the miss differently, one with null and the other with -1.
    for (int rule : {-1, int(RULE_BY_ENDING), int(RULE_REGULAR), int(RULE_COUNT)}) {
        EXPECT_EQ(modelVerbOfRule(rule), nullptr) << rule;
        EXPECT_EQ(modelVerbIndex(rule), -1) << rule;
    }
}

// A family explains a spelling change that many verbs share, so a routine of a single model verb,
// such as ROUTINE_TENER, has none and gives null, as ROUTINE_NONE does.
TEST(VocabularyTexts, SpellingFamilyCaptions) {
    EXPECT_STREQ(englishText(spellingFamilyOf(ROUTINE_CAR)->caption),
                 "Change 'c' to 'qu' when followed by a weak vowel");
    // The table of texts is UTF-8, as the translations are.
    EXPECT_STREQ(englishText(spellingFamilyOf(ROUTINE_AIR)->caption),
                 "Conjugate like the irregular verb 'embaír'");
    // Two families may share one caption, and the ids are compared, not the texts. The table of
    // texts allows no second row with the same English, so sharing has to go through the id.
    EXPECT_EQ(spellingFamilyOf(ROUTINE_NIR)->caption, spellingFamilyOf(ROUTINE_LLIR)->caption);
    EXPECT_EQ(spellingFamilyOf(ROUTINE_NONE), nullptr);
    EXPECT_EQ(spellingFamilyOf(ROUTINE_TENER), nullptr);
    // From ROUTINE_DUCIR to the end each routine must have a family; one added there without a row
    // in spellingFamilies fails here under its number.
    for (int routine = ROUTINE_DUCIR; routine < ROUTINE_COUNT; ++routine)
        EXPECT_NE(spellingFamilyOf(routine), nullptr) << routine;
}

// Goes through the lookup from a group to the index of its page, the link that decides where a
// group is shown.
TEST(VocabularyTexts, EveryTenseGroupStandsOnOneOfTheFivePages) {
    // Groups 0 to 4 stand on page 0, 5 to 8 on page 1, 9 to 13 on page 2, 14 and 15 on page 3, and
    // 16 alone on page 4. If TENSE_GROUP_COUNT grows, the entries not written here count as 0, so
    // a new group needs its page added to the list.
    const int expected[TENSE_GROUP_COUNT] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4};
    for (int group = 0; group < TENSE_GROUP_COUNT; ++group)
        EXPECT_EQ(conjugationPageIndex(tenseGroups[group]), expected[group])
            << tenseGroups[group].name;
}

} // namespace
