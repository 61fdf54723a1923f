// The 1999 and 2010 accent rules: the forms the engine makes are the 1999
// ones, untouched by default; the 2010 rules take the accent off the
// monosyllables and leave every other word as it was.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"
#include "lexicon/search/FormSearch.h"
#include "support/engine_test_text.h"

namespace {

// One form of one verb under both rules (UTF-8).
struct FormCase {
    // Printed by operator<< below, so a failing row is known by this text.
    const char* label;
    const char* infinitive;
    // The stem change and the rule reach the engine as two separate values. Each row of the table
    // leaves the stem change at none, so what differs in a form comes from the ending or from the
    // model verb.
    std::int8_t stem;
    std::int8_t rule;
    const char* suffix;
    std::int8_t tense;
    std::int8_t subject;
    // Chooses between parallel forms of one tense; the rows all ask for variant 0.
    std::int32_t variant;
    // What fullForm itself must give, pronouns, auxiliary and suffix included.
    const char* rules1999;
    // Equal to rules1999 in the rows where the accent has to stay.
    const char* rules2010;
};
// GoogleTest prints the parameter of a failing test through this operator; without it the struct
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const FormCase& c) {
    return os << c.label;
}

// Holds no state: each row of formCases becomes a test of its own, which builds its verb afresh.
class SpelledFormTest : public testing::TestWithParam<FormCase> {};

// Checks three things in turn: the engine's form matches the table, asking for the 1999 rules
// gives that same form back byte for byte, and the 2010 rules give the second spelling. The checks
// are EXPECTs, so a wrong engine form still shows what the two rules made of it.
TEST_P(SpelledFormTest, BothRules) {
    const FormCase& c = GetParam();
    // The table is UTF-8 and the engine is not: cp turns the infinitive and the suffix into the
    // engine's encoding, and utf8 turns results back before they are compared with the table.
    const tComplexSpanishVerb verb(cp(c.infinitive), c.stem, c.rule, cp(c.suffix));
    const std::string made = verb.fullForm(c.tense, c.subject, c.variant);
    EXPECT_EQ(utf8(made), c.rules1999) << "the engine's own form";
    // Compared with the form just made and not with the table, so this line tests only that the
    // 1999 rules change nothing.
    EXPECT_EQ(spelledFullForm(verb, c.tense, c.subject, c.variant, tSpellingRules::Rae1999), made);
    EXPECT_EQ(utf8(spelledFullForm(verb, c.tense, c.subject, c.variant, tSpellingRules::Rae2010)),
              c.rules2010);
}

// Typed as signed bytes, like the FormCase fields they fill.
constexpr std::int8_t NONE = STEM_CHANGE_NONE;
constexpr std::int8_t BY_ENDING = RULE_BY_ENDING;

// An unaccented i or u beside another vowel shares its syllable, so "guió" counts as one syllable
// and becomes "guio". An accent on the i or u itself beside a, e or o splits the vowels: "guías"
// has two syllables and keeps its accent. In "huí" both vowels are closed and differ, which makes
// one syllable again. "dé" and "sé" are monosyllables too, but their accent tells them from "de"
// and "se", so it stays.
const FormCase formCases[] = {
    // Monosyllables lose their accent.
    {"GuiarPreteriteEl", "guiar", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_EL, 0, "guió",
     "guio"},
    {"GuiarPreteriteYo", "guiar", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_YO, 0, "guié",
     "guie"},
    {"GuiarPresentVosotros", "guiar", NONE, BY_ENDING, "", TENSE_PRESENT, SUBJECT_VOSOTROS, 0,
     "guiáis", "guiais"},
    {"GuiarSubjunctiveVosotros", "guiar", NONE, BY_ENDING, "", TENSE_PRESENT_SUBJUNCTIVE,
     SUBJECT_VOSOTROS, 0, "guiéis", "guieis"},
    {"ReirPreteriteEl", "reír", NONE, RULE_LIKE_REIR, "", TENSE_PRETERITE, SUBJECT_EL, 0, "rió",
     "rio"},
    {"ReirSubjunctiveVosotros", "reír", NONE, RULE_LIKE_REIR, "", TENSE_PRESENT_SUBJUNCTIVE,
     SUBJECT_VOSOTROS, 0, "riáis", "riais"},
    {"FreirPreteriteEl", "freír", NONE, RULE_LIKE_REIR, "", TENSE_PRETERITE, SUBJECT_EL, 0, "frió",
     "frio"},
    {"CriarPreteriteYo", "criar", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_YO, 0, "crié",
     "crie"},
    {"CriarPreteriteEl", "criar", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_EL, 0, "crió",
     "crio"},
    {"FiarPreteriteYo", "fiar", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_YO, 0, "fié", "fie"},
    {"FiarPresentVosotros", "fiar", NONE, BY_ENDING, "", TENSE_PRESENT, SUBJECT_VOSOTROS, 0,
     "fiáis", "fiais"},
    {"LiarPreteriteYo", "liar", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_YO, 0, "lié", "lie"},
    {"PiarPreteriteEl", "piar", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_EL, 0, "pió", "pio"},
    {"HuirPreteriteYo", "huir", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_YO, 0, "huí", "hui"},
    {"HuirPresentVosotros", "huir", NONE, BY_ENDING, "", TENSE_PRESENT, SUBJECT_VOSOTROS, 0, "huís",
     "huis"},
    // Several words: only the monosyllable changes.
    {"ReflexivePronounBefore", "reírse", NONE, RULE_LIKE_REIR, "", TENSE_PRETERITE, SUBJECT_EL, 0,
     "se rió", "se rio"},
    {"NegativeCommand", "reírse", NONE, RULE_LIKE_REIR, "", TENSE_NEGATIVE_COMMAND,
     SUBJECT_VOSOTROS, 0, "no os riáis", "no os riais"},
    {"SuffixKeptAsTyped", "guiar", NONE, BY_ENDING, "guión", TENSE_PRETERITE, SUBJECT_EL, 0,
     "guió guión", "guio guión"},
    // Words that keep their accent.
    {"DiacriticDe", "dar", NONE, RULE_LIKE_DAR, "", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_EL, 0, "dé",
     "dé"},
    {"DiacriticSeOfSaber", "saber", NONE, RULE_LIKE_SABER, "", TENSE_PRESENT, SUBJECT_YO, 0, "sé",
     "sé"},
    {"DiacriticSeOfSer", "ser", NONE, RULE_LIKE_SER, "", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, 0,
     "sé", "sé"},
    {"HiatusOi", "oír", NONE, RULE_LIKE_OIR, "", TENSE_PRETERITE, SUBJECT_YO, 0, "oí", "oí"},
    {"HiatusRei", "reír", NONE, RULE_LIKE_REIR, "", TENSE_PRETERITE, SUBJECT_YO, 0, "reí", "reí"},
    {"HiatusCai", "caer", NONE, RULE_LIKE_CAER, "", TENSE_PRETERITE, SUBJECT_YO, 0, "caí", "caí"},
    {"HiatusGuias", "guiar", NONE, BY_ENDING, "", TENSE_PRESENT, SUBJECT_TU, 0, "guías", "guías"},
    {"TwoSyllablesHuyo", "huir", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_EL, 0, "huyó",
     "huyó"},
    {"LongerWordConstrui", "construir", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_YO, 0,
     "construí", "construí"},
    {"LongerWordRehui", "rehuir", NONE, BY_ENDING, "", TENSE_PRETERITE, SUBJECT_YO, 0, "rehuí",
     "rehuí"},
    {"CompoundForm", "reír", NONE, RULE_LIKE_REIR, "", TENSE_PRESENT_PERFECT, SUBJECT_EL, 0,
     "ha reído", "ha reído"},
    {"CompoundFormWithAccentedHaber", "guiar", NONE, BY_ENDING, "", TENSE_PRESENT_PERFECT,
     SUBJECT_VOSOTROS, 0, "habéis guiado", "habéis guiado"},
    {"ProgressiveWithPronounAttached", "reírse", NONE, RULE_LIKE_REIR, "", TENSE_GERUND, SUBJECT_EL,
     0, "está riéndose", "está riéndose"},
    {"CommandWithPronounAttached", "fiarse", NONE, BY_ENDING, "", TENSE_AFFIRMATIVE_COMMAND,
     SUBJECT_TU, 0, "fíate", "fíate"},
    {"CommandWithPronounHiatus", "reírse", NONE, RULE_LIKE_REIR, "", TENSE_AFFIRMATIVE_COMMAND,
     SUBJECT_VOSOTROS, 0, "reíos", "reíos"},
    {"UnaccentedMonosyllablesStay", "dar", NONE, RULE_LIKE_DAR, "", TENSE_PRETERITE, SUBJECT_EL, 0,
     "dio", "dio"},
};

// ValuesIn copies the rows when the tests are registered; caseLabel supplies the last part of each
// test's name.
INSTANTIATE_TEST_SUITE_P(Spelling, SpelledFormTest, testing::ValuesIn(formCases),
                         caseLabel<FormCase>);

// Text as any caller may hold it (UTF-8 here).
struct TextCase {
    const char* label;
    // Serves twice: as the input, and as the result expected under the 1999 rules.
    const char* text;
    // The whole text after the 2010 rules, with punctuation and blanks as they were.
    const char* rules2010;
};
// Keeps failure messages to the label, as for FormCase.
std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.label;
}

// Apart from SpelledFormTest because no verb is involved here: the rules see finished text only.
class SpelledTextTest : public testing::TestWithParam<TextCase> {};

// Feeds spelledText directly, so the word splitting and the exceptions are tested without the
// engine's forms in between.
TEST_P(SpelledTextTest, Rules2010AndUntouchedBy1999) {
    const TextCase& c = GetParam();
    // Both sides are in the engine's encoding, so this compares bytes with no conversion back that
    // could hide a change.
    EXPECT_EQ(spelledText(cp(c.text), tSpellingRules::Rae1999), cp(c.text));
    EXPECT_EQ(utf8(spelledText(cp(c.text), tSpellingRules::Rae2010)), c.rules2010);
}

// Each word is judged alone: "guió, rió y huí" loses three accents while the comma and "y" stay,
// and the marks around "¡fié!" do not hide the word. An h does not join vowels, so "ahí" has two
// syllables, and so has "chií", where the same closed vowel stands twice. "argüí" keeps its accent
// because of its first syllable, "ar".
const TextCase textCases[] = {
    {"PageLine", "él guió", "él guio"},
    {"CommandLine", "¡fié!", "¡fie!"},
    {"EveryWord", "guió, rió y huí", "guio, rio y hui"},
    {"TriphthongWithAccent", "liéis", "lieis"},
    {"DiacriticPronouns", "tú y él", "tú y él"},
    {"DiacriticQuestionWords", "qué quién cuál", "qué quién cuál"},
    {"HiatusWithH", "ahí", "ahí"},
    {"HiatusPais", "país", "país"},
    {"DoubleClosedVowelIsHiatus", "chií", "chií"},
    {"Diaeresis", "argüí", "argüí"},
    {"TwoSyllablesKeep", "habló", "habló"},
    {"EmptyText", "", ""},
};

// The prefix "Spelling" may be used again, since the suite it is joined to differs.
INSTANTIATE_TEST_SUITE_P(Spelling, SpelledTextTest, testing::ValuesIn(textCases),
                         caseLabel<TextCase>);

// Needs no printing operator: the loop below adds the word to the message itself.
struct SyllableCase {
    const char* word;
    bool monosyllable;
};

// Tests the syllable count apart from the decision about the accent. "quién" is a monosyllable
// here, yet spelledText leaves it accented, so the diacritic words must be an exception made
// elsewhere than in this count. "leer" has two open vowels and so two syllables, "guiáis" joins i,
// á and i in one, and the empty word is no monosyllable.
TEST(SpellingMonosyllable, DiphthongsAndHiatuses) {
    const SyllableCase cases[] = {
        {"guion", true},   {"hui", true},       {"fie", true},  {"riais", true},  {"dio", true},
        {"oí", false},     {"reí", false},      {"ríe", false}, {"leer", false},  {"país", false},
        {"chiita", false}, {"cuidar", false},   {"ahí", false}, {"rehuí", false}, {"guiáis", true},
        {"quién", true},   {"pingüino", false}, {"", false},
    };
    // All words run in a single test, so the word is streamed to say which one failed.
    for (const SyllableCase& c : cases)
        EXPECT_EQ(isSpellingMonosyllable(cp(c.word)), c.monosyllable) << c.word;
}

// Writing a name and parsing it must come back to the same value; the loop has to be extended when
// a further set of rules is added.
TEST(SpellingRulesName, ReadsBackWhatItWrites) {
    for (const tSpellingRules rules : {tSpellingRules::Rae1999, tSpellingRules::Rae2010}) {
        // Starts at the other value, so a parser that returned true without storing anything would
        // fail the comparison below.
        tSpellingRules read =
            rules == tSpellingRules::Rae1999 ? tSpellingRules::Rae2010 : tSpellingRules::Rae1999;
        EXPECT_TRUE(parseSpellingRules(spellingRulesName(rules), read));
        EXPECT_EQ(read, rules);
    }
    // A rejected name must leave the caller's value alone, so a default set beforehand survives a
    // bad setting.
    tSpellingRules untouched = tSpellingRules::Rae2010;
    // Only the exact name counts: no empty text, no other year, no trailing blank and no prefix.
    for (const char* wrong : {"", "2000", "1999 ", "rae2010"}) {
        EXPECT_FALSE(parseSpellingRules(wrong, untouched)) << wrong;
        EXPECT_EQ(untouched, tSpellingRules::Rae2010);
    }
}

} // namespace
