// The lines of the conjugation pages: which lines a group shows, their
// text, and which of them differ from the regular reference.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <ostream>
#include <string>

#include "support/page_test_support.h"

namespace {

// Test texts are written in UTF-8; the engine speaks Windows-1252.
std::string cp1252(const std::string& utf8) {
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one. A bad text is reported and the case goes on with
    // whatever out holds.
    std::string out;
    EXPECT_TRUE(utf8ToCp1252(utf8, out)) << utf8;
    return out;
}

// Calls without options, so the lines follow the defaults. A failed call is recorded as a test
// failure, but the lines are still returned and the caller's checks still run.
tGroupLines linesOf(const tVerbContainer& record, const std::string& groupName) {
    tGroupLines lines;
    EXPECT_TRUE(conjugationLines(record, groupNamed(groupName), lines));
    return lines;
}

// One group of one verb: the six expected lines (UTF-8, "" for no line)
// and which of them are bold.
struct GroupCase {
    const char* label;
    const char* infinitive;
    std::int8_t stem;
    std::int8_t rule;
    const char* group;
    // Indexed by subject, in the order yo, tú, él, nosotros, vosotros, ellos. The test loop runs
    // to SUBJECT_COUNT, so both arrays must have an entry for each subject.
    std::array<const char*, 6> texts;
    std::array<bool, 6> bold;
};

std::ostream& operator<<(std::ostream& os, const GroupCase& c) {
    return os << c.label;
}

class GroupLinesTest : public testing::TestWithParam<GroupCase> {};

// Checks all lines of the group, so a row also proves which lines stay plain. The expected text is
// converted to Windows-1252 and compared with the engine's own bytes.
TEST_P(GroupLinesTest, TextsAndBoldLines) {
    const GroupCase& c = GetParam();
    const tGroupLines lines = linesOf(makeRecord(c.infinitive, c.stem, c.rule), c.group);
    for (int subject = 0; subject < SUBJECT_COUNT; ++subject) {
        SCOPED_TRACE(subject);
        // An empty expected text stands for a line that is not shown. The comparison below then
        // also requires the hidden line to have no text.
        const bool expectShown = std::strlen(c.texts[subject]) > 0;
        EXPECT_EQ(lines[subject].shown, expectShown);
        EXPECT_EQ(lines[subject].text, cp1252(c.texts[subject]));
        EXPECT_EQ(lines[subject].bold, c.bold[subject]);
    }
}

constexpr bool B = true;  // bold
constexpr bool P = false; // plain

// Bold marks a line that differs from the same verb conjugated as regular. For volar with o to ue,
// vuelo differs from volo and is bold, while volamos is the regular form and is plain. For buscar
// only busqué is bold, since c turns to qu before é. The rule decides the participle: escribir
// gives escrito by ending but escribido under RULE_REGULAR, which is then plain. For sentarse,
// siéntate shows the stem change and is bold; sentémonos and sentaos do not and are plain.
const GroupCase groupCases[] = {
    {"RegularPresent",
     "hablar",
     STEM_CHANGE_NONE,
     RULE_REGULAR,
     "Present",
     {"yo hablo", "tú hablas", "él habla", "nosotros hablamos", "vosotros habláis", "ellos hablan"},
     {P, P, P, P, P, P}},
    {"StemChangeOUePresent",
     "volar",
     STEM_CHANGE_O_UE,
     RULE_REGULAR,
     "Present",
     {"yo vuelo", "tú vuelas", "él vuela", "nosotros volamos", "vosotros voláis", "ellos vuelan"},
     {B, B, B, P, P, B}},
    {"CarPreteriteYo",
     "buscar",
     STEM_CHANGE_NONE,
     RULE_BY_ENDING,
     "Preterite",
     {"yo busqué", "tú buscaste", "él buscó", "nosotros buscamos", "vosotros buscasteis",
      "ellos buscaron"},
     {B, P, P, P, P, P}},
    {"IrregularParticiplePresentPerfect",
     "escribir",
     STEM_CHANGE_NONE,
     RULE_BY_ENDING,
     "PresentPerfect",
     {"yo he escrito", "tú has escrito", "él ha escrito", "nosotros hemos escrito",
      "vosotros habéis escrito", "ellos han escrito"},
     {B, B, B, B, B, B}},
    {"IrregularParticiplePluperfectSubjunctive",
     "escribir",
     STEM_CHANGE_NONE,
     RULE_BY_ENDING,
     "PluperfectSubj",
     {"yo hubiera escrito", "tú hubieras escrito", "él hubiera escrito",
      "nosotros hubiéramos escrito", "vosotros hubierais escrito", "ellos hubieran escrito"},
     {B, B, B, B, B, B}},
    {"RegularRuleKeepsRegularParticiple",
     "escribir",
     STEM_CHANGE_NONE,
     RULE_REGULAR,
     "PresentPerfect",
     {"yo he escribido", "tú has escribido", "él ha escribido", "nosotros hemos escribido",
      "vosotros habéis escribido", "ellos han escribido"},
     {P, P, P, P, P, P}},
    {"AffirmativeCommandHasNoYoLine",
     "hablar",
     STEM_CHANGE_NONE,
     RULE_REGULAR,
     "Command",
     {"", "¡habla!", "¡hable!", "¡hablemos!", "¡hablad!", "¡hablen!"},
     {P, P, P, P, P, P}},
    {"NegativeCommandHasNoYoLine",
     "hablar",
     STEM_CHANGE_NONE,
     RULE_REGULAR,
     "NegCommand",
     {"", "¡no hables!", "¡no hable!", "¡no hablemos!", "¡no habléis!", "¡no hablen!"},
     {P, P, P, P, P, P}},
    {"ReflexiveStemChangeCommand",
     "sentarse",
     STEM_CHANGE_E_IE,
     RULE_BY_ENDING,
     "Command",
     {"", "¡siéntate!", "¡siéntese!", "¡sentémonos!", "¡sentaos!", "¡siéntense!"},
     {P, B, B, P, P, B}},
    {"ImperfectSubjunctiveInRa",
     "hablar",
     STEM_CHANGE_NONE,
     RULE_REGULAR,
     "ImperfectSubj1",
     {"yo hablara", "tú hablaras", "él hablara", "nosotros habláramos", "vosotros hablarais",
      "ellos hablaran"},
     {P, P, P, P, P, P}},
    {"ImperfectSubjunctiveInSe",
     "hablar",
     STEM_CHANGE_NONE,
     RULE_REGULAR,
     "ImperfectSubj2",
     {"yo hablase", "tú hablases", "él hablase", "nosotros hablásemos", "vosotros hablaseis",
      "ellos hablasen"},
     {P, P, P, P, P, P}},
    {"IrregularModelImperfectSubjunctiveInSe",
     "tener",
     STEM_CHANGE_NONE,
     RULE_LIKE_TENER,
     "ImperfectSubj2",
     {"yo tuviese", "tú tuvieses", "él tuviese", "nosotros tuviésemos", "vosotros tuvieseis",
      "ellos tuviesen"},
     {B, B, B, B, B, B}},
    {"ReflexiveProgressiveAttachesPronoun",
     "sentarse",
     STEM_CHANGE_E_IE,
     RULE_BY_ENDING,
     "Progressive",
     {"yo estoy sentándome", "tú estás sentándote", "él está sentándose",
      "nosotros estamos sentándonos", "vosotros estáis sentándoos", "ellos están sentándose"},
     {P, P, P, P, P, P}},
};

INSTANTIATE_TEST_SUITE_P(ConjugationLines, GroupLinesTest, testing::ValuesIn(groupCases),
                         caseLabel<GroupCase>);

// A verb with no stem change and no rule is its own reference: nothing is
// bold anywhere, and every group but the commands shows all six subjects.
TEST(ConjugationLines, RegularVerbIsPlainOnEveryGroup) {
    // One verb for each infinitive ending, and a reflexive one, so that pronouns are also seen to
    // leave the lines plain.
    for (const char* infinitive : {"hablar", "comer", "vivir", "lavarse"}) {
        const tVerbContainer record = makeRecord(infinitive, STEM_CHANGE_NONE, RULE_REGULAR);
        for (const tTenseGroupSpec& group : tenseGroups) {
            SCOPED_TRACE(std::string(infinitive) + " " + group.name);
            tGroupLines lines;
            ASSERT_TRUE(conjugationLines(record, group, lines));
            for (int subject = 0; subject < SUBJECT_COUNT; ++subject) {
                // Both command tenses lack a yo form. This is the only gap allowed; a missing line
                // for any other subject or tense fails the test.
                const bool command = group.tense == TENSE_AFFIRMATIVE_COMMAND ||
                                     group.tense == TENSE_NEGATIVE_COMMAND;
                const bool expectShown = !(command && subject == SUBJECT_YO);
                EXPECT_EQ(lines[subject].shown, expectShown) << subject;
                // Text and shown must agree: a shown line has text and a hidden one is empty, so
                // neither can be left over from the other state.
                EXPECT_EQ(lines[subject].text.empty(), !expectShown) << subject;
                EXPECT_FALSE(lines[subject].bold) << subject;
            }
        }
    }
}

// The subject name is part of the line, and only the lines that differ are bold.
TEST(ConjugationLines, BoldLineKeepsItsSubjectName) {
    // contener follows the model of tener with its prefix kept: tengo gives contengo, which
    // differs from the regular conteno and is bold. contenemos equals the regular form and stays
    // plain. Both expected texts are ASCII, which has the same bytes in Windows-1252, so no
    // conversion is needed.
    const tGroupLines lines =
        linesOf(makeRecord("contener", STEM_CHANGE_NONE, RULE_LIKE_TENER), "Present");
    EXPECT_EQ(lines[SUBJECT_YO].text, "yo contengo");
    EXPECT_TRUE(lines[SUBJECT_YO].bold);
    EXPECT_EQ(lines[SUBJECT_NOSOTROS].text, "nosotros contenemos");
    EXPECT_FALSE(lines[SUBJECT_NOSOTROS].bold);
}

class InvalidInfinitiveTest : public testing::TestWithParam<const char*> {};

TEST_P(InvalidInfinitiveTest, GivesNoLines) {
    // The stem change and the rule are valid for some verb, which shows that they do not make up
    // for a bad infinitive.
    const tVerbContainer record = makeRecord(GetParam(), STEM_CHANGE_O_UE, RULE_LIKE_TENER);
    for (const tTenseGroupSpec& group : tenseGroups) {
        tGroupLines lines;
        // One line is filled beforehand. The call must return false and still clear it, so a
        // caller that reuses its lines does not show the previous verb.
        lines[SUBJECT_EL].shown = true;
        lines[SUBJECT_EL].text = "left over";
        EXPECT_FALSE(conjugationLines(record, group, lines)) << group.name;
        for (const tConjugationLine& line : lines) {
            EXPECT_FALSE(line.shown);
            EXPECT_FALSE(line.bold);
            EXPECT_TRUE(line.text.empty());
        }
    }
}

// The values cover an empty text, a word without an infinitive ending, the pronoun alone, a single
// letter, an accented form and a trailing space. No name generator is given because several of
// them could not be test names; GoogleTest numbers the cases instead.
INSTANTIATE_TEST_SUITE_P(ConjugationLines, InvalidInfinitiveTest,
                         testing::Values("", "hola", "se", "a", "hablá", "hablar "));

// Every tense of the pages appears once, the imperfect subjunctive twice (in
// -ra and -se), and the pages come in their order without interleaving.
TEST(TenseGroups, CoverThePagesInOrder) {
    std::map<int, int> groupsPerTense;
    for (const tTenseGroupSpec& group : tenseGroups)
        ++groupsPerTense[group.tense];
    // Reading the map with [] adds an absent tense with count 0, so a tense without a group fails
    // here as 0 against 1.
    for (int tense = TENSE_PRESENT; tense <= TENSE_NEGATIVE_COMMAND; ++tense)
        EXPECT_EQ(groupsPerTense[tense], tense == TENSE_IMPERFECT_SUBJUNCTIVE ? 2 : 1) << tense;
    // After the loop the map holds every tense of the range, plus any tense a group uses outside
    // it. The size therefore also catches a group with a tense beyond the range.
    EXPECT_EQ(groupsPerTense.size(), 16u);

    const char* const pages[] = {"Indicative", "Perfect", "Subjunctive", "Command", "Progressive"};
    // Walks the groups and moves at most one page forward for each. From Indicative, a Perfect
    // group moves page from 0 to 1 and matches. If an Indicative group came after that, page would
    // move on to 2 and the name would not match, so a page cannot be resumed later.
    int page = 0;
    for (const tTenseGroupSpec& group : tenseGroups) {
        if (std::string(englishText(group.page)) != pages[page])
            ++page;
        // Fatal, because the next line would read past the end of pages once page reaches 5.
        ASSERT_LT(page, 5);
        EXPECT_STREQ(englishText(group.page), pages[page]) << group.name;
    }
    // Index 4 is the last page, so the walk must have got as far as Progressive.
    EXPECT_EQ(page, 4);
}

} // namespace
