// The ways of asking for many forms without a text for each: appendForm and
// appendFullForm, the auxiliaries' form tables, and tVerbForms. Each must
// give exactly what form and fullForm give.

#include <gtest/gtest.h>

#include <string>

#include "conjugation/ComplexVerb.h"
#include "conjugation/VerbForms.h"
#include "support/engine_test_text.h"

namespace {

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

struct tVerbCase {
    const char* label;
    const char* infinitive; // UTF-8
    std::int8_t stemChange;
    std::int8_t rule;
    const char* suffix;
};

// A regular verb, a model verb, reflexive verbs whose pronoun moves the
// accent, and a suffix.
const tVerbCase verbCases[] = {
    {"hablar", "hablar", STEM_CHANGE_NONE, RULE_BY_ENDING, ""},
    {"contener", "contener", STEM_CHANGE_NONE, RULE_LIKE_TENER, ""},
    {"sentarse", "sentarse", STEM_CHANGE_E_IE, RULE_BY_ENDING, ""},
    {"reirse", "reírse", STEM_CHANGE_NONE, RULE_LIKE_REIR, ""},
    {"irse_suffix", "irse", STEM_CHANGE_NONE, RULE_LIKE_IR, "de aquí"},
};

class VerbForms : public testing::TestWithParam<tVerbCase> {
  protected:
    tComplexSpanishVerb verb() const {
        const tVerbCase& row = GetParam();
        return tComplexSpanishVerb(cp(row.infinitive), row.stemChange, row.rule, cp(row.suffix));
    }
};

TEST_P(VerbForms, AppendingKeepsTheTextBeforeAndAddsTheForm) {
    const tComplexSpanishVerb built = verb();
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense)
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
            for (int variant = 0; variant < built.variantCount(tense); ++variant) {
                std::string text = "before|";
                built.appendForm(tense, subject, variant, text);
                EXPECT_EQ(text, "before|" + built.form(tense, subject, variant));
                text = "before|";
                built.appendFullForm(tense, subject, variant, text);
                EXPECT_EQ(text, "before|" + built.fullForm(tense, subject, variant));
            }
}

TEST_P(VerbForms, FillHoldsEveryFullFormInRowOrder) {
    const tComplexSpanishVerb built = verb();
    tVerbForms forms;
    forms.fill(built);
    std::size_t index = 0;
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense)
        for (std::int8_t subject = isCommand(tense) ? SUBJECT_TU : SUBJECT_YO;
             subject < SUBJECT_COUNT; ++subject)
            for (int variant = 0; variant < built.variantCount(tense); ++variant, ++index) {
                ASSERT_LT(index, forms.size());
                EXPECT_EQ(forms.key(index).tense, tense);
                EXPECT_EQ(forms.key(index).subject, subject);
                EXPECT_EQ(forms.key(index).variant, variant);
                EXPECT_EQ(forms.form(index), built.fullForm(tense, subject, variant));
            }
    EXPECT_EQ(forms.size(), index);
}

INSTANTIATE_TEST_SUITE_P(Verbs, VerbForms, testing::ValuesIn(verbCases), caseLabel<tVerbCase>);

TEST(VerbFormsFill, AFillReplacesTheFormsOfTheVerbBefore) {
    tVerbForms forms;
    forms.fill(tComplexSpanishVerb("sentarse", STEM_CHANGE_E_IE, RULE_BY_ENDING, ""));
    const tComplexSpanishVerb hablar("hablar", STEM_CHANGE_NONE, RULE_BY_ENDING, "");
    forms.fill(hablar);
    tVerbForms fresh;
    fresh.fill(hablar);
    ASSERT_EQ(forms.size(), fresh.size());
    for (std::size_t index = 0; index < forms.size(); ++index)
        EXPECT_EQ(forms.form(index), fresh.form(index));
    EXPECT_EQ(forms.form(0), "hablo");
}

// Forms beyond the text a form is first built in: a long suffix, and a long
// stored infinitive whose pronoun still moves the accent.
TEST(VerbFormsLongText, LongSuffixAndInfinitiveComeOutWhole) {
    const std::string suffix(300, 'x');
    const tComplexSpanishVerb withSuffix("sentarse", STEM_CHANGE_E_IE, RULE_BY_ENDING, suffix);
    EXPECT_EQ(withSuffix.fullForm(TENSE_PLUPERFECT_SUBJUNCTIVE, SUBJECT_NOSOTROS, 1),
              cp("nos hubiésemos sentado ") + suffix);

    const std::string stem(100, 'b');
    const tComplexSpanishVerb longVerb(stem + "arse", STEM_CHANGE_NONE, RULE_BY_ENDING, "");
    EXPECT_EQ(longVerb.fullForm(TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, 0), stem + "ate");
    EXPECT_EQ(longVerb.fullForm(TENSE_GERUND, SUBJECT_VOSOTROS, 0),
              cp("estáis ") + stem + cp("ándoos"));
}

TEST(AuxiliaryForms, TablesGiveTheAuxiliariesOwnForms) {
    for (std::int8_t tense = TENSE_PRESENT; tense <= TENSE_IMPERFECT_SUBJUNCTIVE; ++tense)
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
            for (int variant : {0, 1, 2}) { // any variant but 0 is the -se form
                EXPECT_EQ(haberAuxiliaryForm(tense, subject, variant),
                          haberAuxiliary().form(tense, subject, variant));
                EXPECT_EQ(estarAuxiliaryForm(tense, subject, variant),
                          estarAuxiliary().form(tense, subject, variant));
            }
}

// The compound tenses read haber's table by subject: a bad subject stops
// there with the engine's message, as it did when haber built the form.
TEST(AuxiliaryFormsDeath, SubjectOutOfRangeStops) {
    const tSpanishVerb verb("hablar", STEM_CHANGE_NONE, RULE_REGULAR);
    EXPECT_DEATH(verb.form(TENSE_PRESENT_PERFECT, SUBJECT_COUNT, 0),
                 "Assertion failed: subject>=0 && subject<SUBJECT_COUNT, file Spanlib");
    EXPECT_DEATH(verb.form(TENSE_GERUND, -1, 0), "subject>=0 && subject<SUBJECT_COUNT");
}

} // namespace
