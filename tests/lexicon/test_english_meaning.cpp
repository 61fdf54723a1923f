// The English meaning a question shows for one tense and person, from the
// record's English forms: the tense's auxiliary, "be" by person, the words
// after the first kept, the reflexive and the clarifier after the phrase.
#include <gtest/gtest.h>

#include <string>

#include "conjugation/Vocabulary.h"
#include "lexicon/EnglishMeaning.h"
#include "support/engine_test_text.h"

namespace {

// The vos person comes straight after the ordinary subjects, so valid persons run from 0 to
// SUBJECT_COUNT inclusive. Code that indexes by person needs SUBJECT_COUNT + 1 places, and VOS + 1
// is the first value past the end, which the range test at the bottom uses.
constexpr std::int8_t VOS = SUBJECT_COUNT;

// Builds a record from its five forms, in the order infinitive, present, past, past participle,
// present participle. All five are strings, so two swapped arguments compile and show up only as
// wrong meanings. The defaults give a verb that is not reflexive and has no clarifier.
tEnglishContainer english(const std::string& infinitive, const std::string& present,
                          const std::string& past, const std::string& pastParticiple,
                          const std::string& presentParticiple, bool reflexive = false,
                          const std::string& clarifier = "") {
    tEnglishContainer record;
    record.infinitive = infinitive;
    record.presentTense = present;
    record.pastTense = past;
    record.pastParticiple = pastParticiple;
    record.presentParticiple = presentParticiple;
    record.reflexive = reflexive;
    record.clarifier = clarifier;
    return record;
}

// The present form "has" serves the third person singular; the others expect "have", which is the
// infinitive's word. Past and past participle are both "had" here, so rows on this record cannot
// tell those two forms apart; getUp and speakBare can.
const tEnglishContainer have = english("have", "has", "had", "had", "having");
const tEnglishContainer beHappy =
    english("be happy", "is happy", "were happy", "been happy", "being happy");
// Past "got up" and participle "gotten up" differ, so a tense that takes the wrong one of the two
// fails its row. The particle must stay behind the verb in each tense.
const tEnglishContainer getUp = english("get up", "gets up", "got up", "gotten up", "getting up");
// The forms contain no pronoun; the flag alone makes the meaning add "myself", "yourself" and so
// on after the phrase.
const tEnglishContainer washSelf = english("wash", "washes", "washed", "washed", "washing", true);
// A clarifier without the reflexive flag, shown in brackets at the very end, even after a
// command's exclamation mark: "be! (a trait)".
const tEnglishContainer beTrait = english("be", "is", "were", "been", "being", false, "a trait");
// Reflexive and clarifier together, which fixes their order: pronoun first, then the brackets, as
// in "he washes himself (hands)".
const tEnglishContainer washHands =
    english("wash", "washes", "washed", "washed", "washing", true, "hands");
// The dictionary's generic "one's" and "oneself", typed into the forms.
const tEnglishContainer combHair =
    english("comb one's hair", "combs one's hair", "combed one's hair", "combed one's hair",
            "combing one's hair");
const tEnglishContainer enjoyOneself = english("enjoy oneself", "enjoys oneself", "enjoyed oneself",
                                               "enjoyed oneself", "enjoying oneself", true);
// The byte 0x92 is the curly apostrophe in Windows-1252, the one a word processor types. It must
// be recognised like the plain one, and the hex escape ends where it should because the "s" after
// it is no hex digit.
const tEnglishContainer typographicApostrophe =
    english("brush one\x92s teeth", "brushes one\x92s teeth", "brushed one\x92s teeth",
            "brushed one\x92s teeth", "brushing one\x92s teeth");
// "someone's" ends in the letters "one's". A replacement that ignored word boundaries would turn
// "someone's car" into "somemy car" for yo, so this record must come through unchanged.
const tEnglishContainer someoneElse =
    english("borrow someone's car", "borrows someone's car", "borrowed someone's car",
            "borrowed someone's car", "borrowing someone's car");
// Forms left empty come from the English inflection.
const tEnglishContainer speakBare = english("speak", "", "", "", "");

// One row of the table. The record is held by pointer to a constant of this file, which lives as
// long as the tests do, so copying a row copies no strings. The names caseLabel gives must be
// unique within the suite and made of letters, digits and underscores, as GoogleTest requires.
struct tMeaningCase {
    const char* label;
    const tEnglishContainer* record;
    std::int8_t tense;
    std::int8_t person;
    const char* expected;
};

class EnglishMeaningTable : public testing::TestWithParam<tMeaningCase> {};

// The whole text is compared, so pronoun, spacing and punctuation count too: "have!" carries an
// exclamation mark while "let's have" has none.
TEST_P(EnglishMeaningTable, Reads) {
    const tMeaningCase& row = GetParam();
    EXPECT_EQ(englishMeaning(*row.record, row.tense, row.person), row.expected);
}

// In the command rows the person is the one addressed, so SUBJECT_EL and SUBJECT_ELLOS mean a
// polite "you": "don't wash yourself!" and "wash yourselves!", not "himself" or "themselves".
// Nosotros switches to "let's", with "not" placed after it in the negative. Compound tenses join
// an auxiliary to the participle: pluperfect nosotros is "we" + "had" + "had". The infinitive and
// present participle rows pass SUBJECT_YO because some person must be given, but the expected text
// shows none.
const tMeaningCase meaningCases[] = {
    {"PresentYo", &have, TENSE_PRESENT, SUBJECT_YO, "I have"},
    {"PresentTu", &have, TENSE_PRESENT, SUBJECT_TU, "you have"},
    {"PresentEl", &have, TENSE_PRESENT, SUBJECT_EL, "he has"},
    {"PresentNosotros", &have, TENSE_PRESENT, SUBJECT_NOSOTROS, "we have"},
    {"PresentVosotros", &have, TENSE_PRESENT, SUBJECT_VOSOTROS, "you all have"},
    {"PresentEllos", &have, TENSE_PRESENT, SUBJECT_ELLOS, "they have"},
    {"PresentVos", &have, TENSE_PRESENT, VOS, "you have"},
    {"Imperfect", &have, TENSE_IMPERFECT, SUBJECT_NOSOTROS, "we used to have"},
    {"Preterite", &have, TENSE_PRETERITE, SUBJECT_TU, "you had"},
    {"Future", &have, TENSE_FUTURE, SUBJECT_YO, "I will have"},
    {"Conditional", &have, TENSE_CONDITIONAL, SUBJECT_ELLOS, "they would have"},
    {"PresentSubjunctive", &have, TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_ELLOS, "they may have"},
    {"ImperfectSubjunctive", &have, TENSE_IMPERFECT_SUBJUNCTIVE, SUBJECT_YO, "I might have"},
    {"PresentPerfectYo", &have, TENSE_PRESENT_PERFECT, SUBJECT_YO, "I have had"},
    {"PresentPerfectEl", &have, TENSE_PRESENT_PERFECT, SUBJECT_EL, "he has had"},
    {"Pluperfect", &have, TENSE_PLUPERFECT, SUBJECT_NOSOTROS, "we had had"},
    {"FuturePerfect", &have, TENSE_FUTURE_PERFECT, SUBJECT_TU, "you will have had"},
    {"ConditionalPerfect", &have, TENSE_CONDITIONAL_PERFECT, SUBJECT_EL, "he would have had"},
    {"PerfectSubjunctive", &have, TENSE_PERFECT_SUBJUNCTIVE, SUBJECT_ELLOS, "they may have had"},
    {"PluperfectSubjunctive", &have, TENSE_PLUPERFECT_SUBJUNCTIVE, SUBJECT_YO, "I might have had"},
    {"ProgressiveYo", &have, TENSE_GERUND, SUBJECT_YO, "I am having"},
    {"ProgressiveTu", &have, TENSE_GERUND, SUBJECT_TU, "you are having"},
    {"ProgressiveEl", &have, TENSE_GERUND, SUBJECT_EL, "he is having"},
    {"CommandTu", &have, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, "have!"},
    {"CommandUd", &have, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL, "have!"},
    {"CommandVos", &have, TENSE_AFFIRMATIVE_COMMAND, VOS, "have!"},
    {"CommandNosotros", &have, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_NOSOTROS, "let's have"},
    {"NegativeTu", &have, TENSE_NEGATIVE_COMMAND, SUBJECT_TU, "don't have!"},
    {"NegativeUds", &have, TENSE_NEGATIVE_COMMAND, SUBJECT_ELLOS, "don't have!"},
    {"NegativeNosotros", &have, TENSE_NEGATIVE_COMMAND, SUBJECT_NOSOTROS, "let's not have"},

    {"BePresentYo", &beHappy, TENSE_PRESENT, SUBJECT_YO, "I am happy"},
    {"BePresentEl", &beHappy, TENSE_PRESENT, SUBJECT_EL, "he is happy"},
    {"BePresentEllos", &beHappy, TENSE_PRESENT, SUBJECT_ELLOS, "they are happy"},
    {"BePreteriteYo", &beHappy, TENSE_PRETERITE, SUBJECT_YO, "I was happy"},
    {"BePreteriteEl", &beHappy, TENSE_PRETERITE, SUBJECT_EL, "he was happy"},
    {"BePreteriteNosotros", &beHappy, TENSE_PRETERITE, SUBJECT_NOSOTROS, "we were happy"},
    {"BePreteriteVos", &beHappy, TENSE_PRETERITE, VOS, "you were happy"},
    {"BeImperfect", &beHappy, TENSE_IMPERFECT, SUBJECT_YO, "I used to be happy"},
    {"BePresentPerfect", &beHappy, TENSE_PRESENT_PERFECT, SUBJECT_YO, "I have been happy"},
    {"BeProgressive", &beHappy, TENSE_GERUND, SUBJECT_YO, "I am being happy"},
    {"BeCommand", &beHappy, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, "be happy!"},
    {"BeNegative", &beHappy, TENSE_NEGATIVE_COMMAND, SUBJECT_VOSOTROS, "don't be happy!"},

    {"PhrasalPresent", &getUp, TENSE_PRESENT, SUBJECT_EL, "he gets up"},
    {"PhrasalPreterite", &getUp, TENSE_PRETERITE, SUBJECT_YO, "I got up"},
    {"PhrasalPerfect", &getUp, TENSE_PRESENT_PERFECT, SUBJECT_ELLOS, "they have gotten up"},
    {"PhrasalProgressive", &getUp, TENSE_GERUND, SUBJECT_NOSOTROS, "we are getting up"},
    {"PhrasalCommand", &getUp, TENSE_NEGATIVE_COMMAND, SUBJECT_NOSOTROS, "let's not get up"},

    {"ReflexiveYo", &washSelf, TENSE_PRESENT, SUBJECT_YO, "I wash myself"},
    {"ReflexiveTu", &washSelf, TENSE_PRETERITE, SUBJECT_TU, "you washed yourself"},
    {"ReflexiveEl", &washSelf, TENSE_PRESENT, SUBJECT_EL, "he washes himself"},
    {"ReflexiveNosotros", &washSelf, TENSE_FUTURE, SUBJECT_NOSOTROS, "we will wash ourselves"},
    {"ReflexiveVosotros", &washSelf, TENSE_PRESENT, SUBJECT_VOSOTROS, "you all wash yourselves"},
    {"ReflexiveEllos", &washSelf, TENSE_PRESENT, SUBJECT_ELLOS, "they wash themselves"},
    {"ReflexiveVos", &washSelf, TENSE_PRESENT, VOS, "you wash yourself"},
    {"ReflexiveCommandTu", &washSelf, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, "wash yourself!"},
    {"ReflexiveCommandUd", &washSelf, TENSE_NEGATIVE_COMMAND, SUBJECT_EL, "don't wash yourself!"},
    {"ReflexiveCommandUds", &washSelf, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_ELLOS,
     "wash yourselves!"},
    {"ReflexiveCommandNosotros", &washSelf, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_NOSOTROS,
     "let's wash ourselves"},

    {"PossessiveYo", &combHair, TENSE_PRESENT, SUBJECT_YO, "I comb my hair"},
    {"PossessiveTu", &combHair, TENSE_PRESENT, SUBJECT_TU, "you comb your hair"},
    {"PossessiveEl", &combHair, TENSE_PRESENT, SUBJECT_EL, "he combs his hair"},
    {"PossessiveNosotros", &combHair, TENSE_PRESENT, SUBJECT_NOSOTROS, "we comb our hair"},
    {"PossessiveVosotros", &combHair, TENSE_PRESENT, SUBJECT_VOSOTROS, "you all comb your hair"},
    {"PossessiveEllos", &combHair, TENSE_PRESENT, SUBJECT_ELLOS, "they comb their hair"},
    {"PossessiveVos", &combHair, TENSE_PRESENT, VOS, "you comb your hair"},
    {"PossessivePerfect", &combHair, TENSE_PRESENT_PERFECT, SUBJECT_EL, "he has combed his hair"},
    {"PossessiveProgressive", &combHair, TENSE_GERUND, SUBJECT_ELLOS,
     "they are combing their hair"},
    {"PossessiveCommandUd", &combHair, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL, "comb your hair!"},
    {"PossessiveCommandNosotros", &combHair, TENSE_NEGATIVE_COMMAND, SUBJECT_NOSOTROS,
     "let's not comb our hair"},
    // without a person the generic word is right English
    {"PossessiveInfinitive", &combHair, TENSE_INFINITIVE, SUBJECT_YO, "to comb one's hair"},
    {"PossessiveGerund", &combHair, TENSE_PRESENT_PARTICIPLE, SUBJECT_YO, "combing one's hair"},
    {"PossessiveTypographic", &typographicApostrophe, TENSE_PRETERITE, SUBJECT_NOSOTROS,
     "we brushed our teeth"},
    {"PossessiveOfSomeone", &someoneElse, TENSE_PRESENT, SUBJECT_YO, "I borrow someone's car"},
    // "oneself" typed with the reflexive flag set is said once
    {"OneselfYo", &enjoyOneself, TENSE_PRESENT, SUBJECT_YO, "I enjoy myself"},
    {"OneselfEl", &enjoyOneself, TENSE_PRETERITE, SUBJECT_EL, "he enjoyed himself"},
    {"OneselfEllos", &enjoyOneself, TENSE_FUTURE, SUBJECT_ELLOS, "they will enjoy themselves"},
    {"OneselfCommandUds", &enjoyOneself, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_ELLOS,
     "enjoy yourselves!"},
    {"OneselfInfinitive", &enjoyOneself, TENSE_INFINITIVE, SUBJECT_YO, "to enjoy oneself"},

    {"Clarifier", &beTrait, TENSE_PRESENT, SUBJECT_NOSOTROS, "we are (a trait)"},
    {"ClarifierCommand", &beTrait, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, "be! (a trait)"},
    {"ClarifierReflexive", &washHands, TENSE_PRESENT, SUBJECT_EL, "he washes himself (hands)"},
    {"FilledFromInflection", &speakBare, TENSE_PRETERITE, SUBJECT_YO, "I spoke"},
    {"FilledParticiple", &speakBare, TENSE_PLUPERFECT, SUBJECT_YO, "I had spoken"},
};

// ValuesIn copies the rows when the suite is registered, so a row added to the table becomes a
// test of its own with no other change.
INSTANTIATE_TEST_SUITE_P(Tenses, EnglishMeaningTable, testing::ValuesIn(meaningCases),
                         caseLabel<tMeaningCase>);

// speakBare shows that the other forms can be filled in from the infinitive. The infinitive itself
// has no such source, so a record without it gives an empty text rather than a lone pronoun.
TEST(EnglishMeaning, NothingWithoutAnEnglishInfinitive) {
    EXPECT_EQ(englishMeaning(tEnglishContainer{}, TENSE_PRESENT, SUBJECT_YO), "");
}

// Tries the nearest value on each side of the valid range, 0 to VOS. VOS itself is valid, as the
// rows for it show, so a check written against SUBJECT_COUNT as an exclusive bound would fail
// those rows rather than this test.
TEST(EnglishMeaning, NothingForAPersonOutOfRange) {
    EXPECT_EQ(englishMeaning(have, TENSE_PRESENT, -1), "");
    EXPECT_EQ(englishMeaning(have, TENSE_PRESENT, VOS + 1), "");
}

} // namespace
