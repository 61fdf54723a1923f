// The conjugation pages under the spelling and voseo options: the tú lines
// by the chosen rules, and the vos line a group shows beside them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/page_test_support.h"

namespace {

// Sets both fields, so a case using it depends on no default of tConjugationOptions. The test
// about the defaults builds a plain tConjugationOptions() for itself.
tConjugationOptions optionsOf(tSpellingRules spelling, bool voseo) {
    tConjugationOptions options;
    options.spelling = spelling;
    options.voseo = voseo;
    return options;
}

constexpr std::int8_t NONE = STEM_CHANGE_NONE;
constexpr std::int8_t BY_ENDING = RULE_BY_ENDING;
constexpr tSpellingRules R1999 = tSpellingRules::Rae1999;
constexpr tSpellingRules R2010 = tSpellingRules::Rae2010;
constexpr bool B = true;  // bold
constexpr bool P = false; // plain

// One line of a group under the 2010 rules.
struct SpelledLineCase {
    const char* label;
    const char* infinitive;
    std::int8_t stem;
    std::int8_t rule;
    const char* group;
    // Index into the group's lines. Only this line is checked; the other subjects of the group are
    // not looked at.
    std::int8_t subject;
    const char* text;
    bool bold;
};
// GoogleTest prints a parameter through this operator when a case fails. It stays in the namespace
// of the type so that argument-dependent lookup finds it; without it the report would show raw
// bytes.
std::ostream& operator<<(std::ostream& os, const SpelledLineCase& c) {
    return os << c.label;
}

class SpelledLineTest : public testing::TestWithParam<SpelledLineCase> {};

TEST_P(SpelledLineTest, TextAndBold) {
    const SpelledLineCase& c = GetParam();
    tGroupLines lines;
    // Voseo is off here, so these rows concern the 2010 spelling alone. The assertion ends the
    // case when the call fails, since the lines read below would then prove nothing.
    ASSERT_TRUE(conjugationLines(makeRecord(c.infinitive, c.stem, c.rule), groupNamed(c.group),
                                 lines, optionsOf(R2010, false)));
    EXPECT_TRUE(lines[c.subject].shown);
    EXPECT_EQ(utf8(lines[c.subject].text), c.text);
    EXPECT_EQ(lines[c.subject].bold, c.bold);
}

// The rows set words that lose the accent beside words that keep it. Under the 2010 rules guie
// counts as one syllable and takes no accent; oí has two syllables and keeps its own, and dé keeps
// it to differ from the preposition de. The last two rows check words that follow an auxiliary:
// reído and riéndose stay accented.
const SpelledLineCase spelledLineCases[] = {
    {"IrregularMonosyllable", "reír", NONE, RULE_LIKE_REIR, "Preterite", SUBJECT_EL, "él rio", B},
    // The reference is spelled the same way, so a regular form stays plain.
    {"RegularMonosyllable", "guiar", NONE, BY_ENDING, "Preterite", SUBJECT_YO, "yo guie", P},
    {"SubjunctiveTriphthong", "guiar", NONE, BY_ENDING, "PresentSubj", SUBJECT_VOSOTROS,
     "vosotros guieis", P},
    {"NegativeCommand", "fiar", NONE, BY_ENDING, "NegCommand", SUBJECT_VOSOTROS, "¡no fieis!", P},
    {"HiatusKept", "oír", NONE, RULE_LIKE_OIR, "Preterite", SUBJECT_YO, "yo oí", P},
    {"DiacriticKept", "dar", NONE, RULE_LIKE_DAR, "PresentSubj", SUBJECT_EL, "él dé", B},
    {"CompoundForm", "reír", NONE, RULE_LIKE_REIR, "PresentPerfect", SUBJECT_TU, "tú has reído", B},
    {"ProgressiveWithPronoun", "reírse", NONE, RULE_LIKE_REIR, "Progressive", SUBJECT_EL,
     "él está riéndose", B},
};

// The last argument generates the test names. GoogleTest wants them unique and made of letters,
// digits and underscores, so a new row needs a label of that kind.
INSTANTIATE_TEST_SUITE_P(ConjugationOptions, SpelledLineTest, testing::ValuesIn(spelledLineCases),
                         caseLabel<SpelledLineCase>);

// The default options, and voseo alone, leave every tú line as it was.
TEST(ConjugationOptions, DefaultAndVoseoKeepTheLines) {
    // guiar, reírse and huir have forms whose accent depends on the spelling rules, such as guio,
    // rio and hui; ser and ir have vos forms of their own. A change leaking out of either option
    // would show in these verbs.
    for (const char* infinitive : {"hablar", "guiar", "reírse", "ser", "ir", "huir"}) {
        const tVerbContainer record = makeRecord(infinitive, NONE, BY_ENDING);
        for (const tTenseGroupSpec& group : tenseGroups) {
            SCOPED_TRACE(std::string(infinitive) + " " + group.name);
            tGroupLines plain;
            ASSERT_TRUE(conjugationLines(record, group, plain));
            // The first set must give the same lines as the call without options. The second asks
            // for voseo, whose form comes from vosConjugationLine and must not replace any of the
            // lines compared here.
            for (const tConjugationOptions& options :
                 {tConjugationOptions(), optionsOf(R1999, true)}) {
                // Declared inside the loop so that each option set starts with new lines and
                // cannot match through values left by the pass before.
                tGroupLines lines;
                ASSERT_TRUE(conjugationLines(record, group, lines, options));
                for (int subject = 0; subject < SUBJECT_COUNT; ++subject) {
                    EXPECT_EQ(lines[subject].shown, plain[subject].shown);
                    EXPECT_EQ(lines[subject].text, plain[subject].text);
                    EXPECT_EQ(lines[subject].bold, plain[subject].bold);
                }
            }
        }
    }
}

// The vos line of one group.
struct VosLineCase {
    const char* label;
    const char* infinitive;
    std::int8_t stem;
    std::int8_t rule;
    const char* group;
    tSpellingRules spelling;
    bool voseo;
    const char* text; // "" for no line
    bool bold;
};
std::ostream& operator<<(std::ostream& os, const VosLineCase& c) {
    return os << c.label;
}

class VosLineTest : public testing::TestWithParam<VosLineCase> {};

TEST_P(VosLineTest, TextAndBold) {
    const VosLineCase& c = GetParam();
    tConjugationLine line;
    line.shown = true; // every field is set, whatever it held
    line.bold = true;
    line.text = "left over";
    // The call must succeed on every row, also on those that expect no vos line. The return value
    // tells whether the record could be conjugated, and line.shown tells whether there is a line
    // to show.
    ASSERT_TRUE(vosConjugationLine(makeRecord(c.infinitive, c.stem, c.rule), groupNamed(c.group),
                                   optionsOf(c.spelling, c.voseo), line));
    // The std::string makes this a comparison of text; two C strings compared with != would
    // compare addresses.
    EXPECT_EQ(line.shown, std::string(c.text) != "");
    EXPECT_EQ(utf8(line.text), c.text);
    EXPECT_EQ(line.bold, c.bold);
}

// An empty text has one of three causes: the vos form is the tú form (command of ser, present of
// ir), the group has no separate vos line (preterite, negative command), or voseo is off. Bold is
// judged against the regular vos form: e to ie gives tú piensas, but vos pensás keeps its stem and
// stays plain. In the reflexive command sentá plus te becomes sentate, which needs no written
// accent.
const VosLineCase vosLineCases[] = {
    {"RegularPresent", "hablar", NONE, BY_ENDING, "Present", R1999, true, "vos hablás", P},
    {"RegularCommand", "hablar", NONE, BY_ENDING, "Command", R1999, true, "¡hablá!", P},
    {"StemChangeIsIrregularButVosIsNot", "pensar", STEM_CHANGE_E_IE, BY_ENDING, "Present", R1999,
     true, "vos pensás", P},
    {"TenerCommand", "tener", STEM_CHANGE_E_IE, RULE_LIKE_TENER, "Command", R1999, true, "¡tené!",
     P},
    {"SerPresent", "ser", NONE, RULE_LIKE_SER, "Present", R1999, true, "vos sos", B},
    {"SerCommandAsTu", "ser", NONE, RULE_LIKE_SER, "Command", R1999, true, "", P},
    {"IrPresentAsTu", "ir", NONE, RULE_LIKE_IR, "Present", R1999, true, "", P},
    {"IrCommand", "ir", NONE, RULE_LIKE_IR, "Command", R1999, true, "¡andá!", B},
    {"ReflexivePresent", "lavarse", NONE, BY_ENDING, "Present", R1999, true, "vos te lavás", P},
    {"ReflexiveCommand", "sentarse", STEM_CHANGE_E_IE, BY_ENDING, "Command", R1999, true,
     "¡sentate!", P},
    {"Spelling2010", "fiar", NONE, BY_ENDING, "Present", R2010, true, "vos fias", P},
    {"OtherTenseAsTu", "hablar", NONE, BY_ENDING, "Preterite", R1999, true, "", P},
    {"NegativeCommandAsTu", "hablar", NONE, BY_ENDING, "NegCommand", R1999, true, "", P},
    {"VoseoNotAsked", "hablar", NONE, BY_ENDING, "Present", R1999, false, "", P},
};

INSTANTIATE_TEST_SUITE_P(ConjugationOptions, VosLineTest, testing::ValuesIn(vosLineCases),
                         caseLabel<VosLineCase>);

// Voseo is on and the group is one that has a vos line for a valid verb, so the failure can only
// come from hablo not being an infinitive. The line is shown beforehand to prove that a failing
// call hides it.
TEST(ConjugationOptions, InvalidInfinitiveHasNoVosLine) {
    tConjugationLine line;
    line.shown = true;
    EXPECT_FALSE(vosConjugationLine(makeRecord("hablo", NONE, BY_ENDING), groupNamed("Present"),
                                    optionsOf(R1999, true), line));
    EXPECT_FALSE(line.shown);
}

} // namespace
