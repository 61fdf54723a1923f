// A card made into a question: the text the drill shows, the answers it
// accepts by the options, the pages' lines for the correction, and the
// readings of a form to recognise.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "conjugation/AccentedLetters.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "practice/PracticeCards.h"

namespace {

// Builds a verb without a stem change; a test that needs one sets it afterwards. The English parts
// are all strings passed by position, so two of them swapped would still compile and only show up
// as a wrong translation in the question text.
tVerbContainer record(const std::string& infinitive, std::int8_t rule, const std::string& english,
                      const std::string& present, const std::string& past,
                      const std::string& participle, const std::string& gerund,
                      bool reflexive = false) {
    tVerbContainer verb;
    verb.spanish = {infinitive, STEM_CHANGE_NONE, rule};
    verb.english = {english, present, past, participle, gerund, "", reflexive};
    return verb;
}

// The question table stores pointers to these records, so they must live as long as the program
// and stay unchanged.
const tVerbContainer tener =
    record("tener", RULE_LIKE_TENER, "have", "has", "had", "had", "having");
const tVerbContainer hablar =
    record("hablar", RULE_REGULAR, "speak", "speaks", "spoke", "spoken", "speaking");
const tVerbContainer lavarse =
    record("lavarse", RULE_REGULAR, "wash", "washes", "washed", "washed", "washing", true);
// Stored as the bundled database stores it: the possessive in the English.
const tVerbContainer peinarse =
    record("peinarse", RULE_REGULAR, "comb one's hair", "combs one's hair", "combed one's hair",
           "combed one's hair", "combing one's hair");
// The preterite of yo is guié or guie according to the spelling rules chosen, which makes this
// verb the probe for that option.
const tVerbContainer guiar =
    record("guiar", RULE_BY_ENDING, "guide", "guides", "guided", "guided", "guiding");

// Only voseo differs from the defaults, so a changed result is due to that option alone.
tConjugationOptions withVoseo() {
    tConjugationOptions options;
    options.voseo = true;
    return options;
}

// The default is the older spelling: the same card gives guié with plain options and guie with
// these.
tConjugationOptions spelled2010() {
    tConjugationOptions options;
    options.spelling = tSpellingRules::Rae2010;
    return options;
}

// One card with the options it is asked under. The strings are in the engine's one-byte encoding,
// hence the accent macros and \x97 for the dash.
struct tQuestionCase {
    const char* label;
    const tVerbContainer* verb;
    std::int8_t tense;
    std::int8_t person;
    tConjugationOptions options;
    const char* text;
    std::vector<std::string> accepted;
};

// GoogleTest builds the test name from this label, so labels must be unique in the table and
// consist of letters, digits and underscores.
std::string questionLabel(const testing::TestParamInfo<tQuestionCase>& row) {
    return row.param.label;
}

class QuestionTable : public testing::TestWithParam<tQuestionCase> {};

// Checks the finished text against the table and then against the question's own parts, so that a
// screen showing the parts separately cannot drift from the whole.
TEST_P(QuestionTable, TextAndAnswers) {
    const tQuestionCase& row = GetParam();
    tPracticeQuestion question;
    // Has to stop on failure, since the checks below would otherwise read a question that was
    // never filled.
    ASSERT_TRUE(makeQuestion(*row.verb, row.tense, row.person, tPracticeDirection::Produce,
                             row.options, question));
    EXPECT_EQ(question.text, row.text);
    // Comparing whole vectors fixes the order and the number of answers: the -ra form comes before
    // the -se form.
    EXPECT_EQ(question.accepted, row.accepted);
    // Infinitive, tense and person together must lead back to the card the question was made from.
    EXPECT_EQ(question.key.infinitive, row.verb->spanish.infinitive);
    EXPECT_EQ(question.key.tense, row.tense);
    EXPECT_EQ(question.key.person, row.person);
    // No blank is added before the hint or between mood prompt and subject, so the parts have to
    // bring their own. For "nosotros ______ (hablar) (ayer)" the hint is " (ayer)" with its
    // leading blank; where there is no hint, nothing is left over before the dash.
    EXPECT_EQ(question.text, question.moodPrompt + question.subject + " ______ (" +
                                 question.infinitive + ")" + question.hint + " \x97 " +
                                 question.english);
}

// Each row pins one rule of the wording. The hint (ayer) is needed because hablamos is both
// present and preterite. "One's" turns into his or your to suit the subject. A command shows its
// subject in brackets, and the él command adds Ud. because hable addresses that person. For vos
// the reflexive command is lavate, without the accent of the tú form lávate.
const tQuestionCase questionCases[] = {
    {"PresentSubjunctive",
     &tener,
     TENSE_PRESENT_SUBJUNCTIVE,
     SUBJECT_ELLOS,
     {},
     "(Es posible que...) ellos ______ (tener) \x97 they may have",
     {"tengan"}},
    {"ImperfectSubjunctiveBothVariants",
     &tener,
     TENSE_IMPERFECT_SUBJUNCTIVE,
     SUBJECT_NOSOTROS,
     {},
     "(Era posible que...) nosotros ______ (tener) \x97 we might have",
     {"tuvi" E_ACUTE "ramos", "tuvi" E_ACUTE "semos"}},
    {"HintAfterTheInfinitive",
     &hablar,
     TENSE_PRETERITE,
     SUBJECT_NOSOTROS,
     {},
     "nosotros ______ (hablar) (ayer) \x97 we spoke",
     {"hablamos"}},
    {"Reflexive",
     &lavarse,
     TENSE_PRESENT,
     SUBJECT_YO,
     {},
     "yo ______ (lavarse) \x97 I wash myself",
     {"me lavo"}},
    {"PossessiveOfTheSubject",
     &peinarse,
     TENSE_PRESENT,
     SUBJECT_EL,
     {},
     E_ACUTE "l ______ (peinarse) \x97 he combs his hair",
     {"se peina"}},
    {"PossessiveOfSeveral",
     &peinarse,
     TENSE_PRESENT,
     SUBJECT_VOSOTROS,
     {},
     "vosotros ______ (peinarse) \x97 you all comb your hair",
     {"os pein" A_ACUTE "is"}},
    {"NegativeCommand",
     &lavarse,
     TENSE_NEGATIVE_COMMAND,
     SUBJECT_TU,
     {},
     "(t" U_ACUTE ") ______ (lavarse) (por favor) \x97 don't wash yourself!",
     {"no te laves"}},
    {"CommandUd",
     &hablar,
     TENSE_AFFIRMATIVE_COMMAND,
     SUBJECT_EL,
     {},
     "(" E_ACUTE "l) ______ (hablar) Ud. \x97 speak!",
     {"hable"}},
    {"VosPresent",
     &hablar,
     TENSE_PRESENT,
     PERSON_VOS,
     withVoseo(),
     "vos ______ (hablar) \x97 you speak",
     {"habl" A_ACUTE "s"}},
    {"VosReflexiveCommand",
     &lavarse,
     TENSE_AFFIRMATIVE_COMMAND,
     PERSON_VOS,
     withVoseo(),
     "(vos) ______ (lavarse) (por favor) \x97 wash yourself!",
     {"lavate"}},
    {"Spelling2010",
     &guiar,
     TENSE_PRETERITE,
     SUBJECT_YO,
     spelled2010(),
     "yo ______ (guiar) \x97 I guided",
     {"guie"}},
    {"Spelling1999",
     &guiar,
     TENSE_PRETERITE,
     SUBJECT_YO,
     {},
     "yo ______ (guiar) \x97 I guided",
     {"gui" E_ACUTE}},
};

INSTANTIATE_TEST_SUITE_P(Cards, QuestionTable, testing::ValuesIn(questionCases), questionLabel);

// Refusal is reported by the return value. The two vos cases separate the conditions: the present
// is refused while the option is off, and the preterite is refused even with it on.
TEST(PracticeQuestion, NoQuestionWithoutAForm) {
    tPracticeQuestion question;
    // The commands have no yo; vos needs the voseo option and a tense of its own.
    EXPECT_FALSE(makeQuestion(hablar, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_YO,
                              tPracticeDirection::Produce, {}, question));
    EXPECT_FALSE(
        makeQuestion(hablar, TENSE_PRESENT, PERSON_VOS, tPracticeDirection::Produce, {}, question));
    EXPECT_FALSE(makeQuestion(hablar, TENSE_PRETERITE, PERSON_VOS, tPracticeDirection::Produce,
                              withVoseo(), question));
    // Not a practised tense.
    EXPECT_FALSE(makeQuestion(hablar, TENSE_PAST_PARTICIPLE, SUBJECT_YO,
                              tPracticeDirection::Produce, {}, question));
}

TEST(PracticeQuestion, NoQuestionForAnInvalidInfinitive) {
    // The empty and one-letter strings are too short to hold an ending, while hablo and casa are
    // words that do not end as infinitives do.
    for (const char* infinitive : {"", "x", "hablo", "casa"}) {
        // Copying a valid verb and changing just the infinitive leaves that as the sole reason for
        // a refusal.
        tVerbContainer verb = hablar;
        verb.spanish.infinitive = infinitive;
        tPracticeQuestion question;
        EXPECT_FALSE(makeQuestion(verb, TENSE_PRESENT, SUBJECT_YO, tPracticeDirection::Produce, {},
                                  question))
            << infinitive;
    }
}

TEST(PracticeQuestion, TenseLinesShowBothImperfectSubjunctiveVariants) {
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(tener, TENSE_IMPERFECT_SUBJUNCTIVE, SUBJECT_EL,
                             tPracticeDirection::Produce, {}, question));
    EXPECT_EQ(question.tenseCaption, "Imperfect Subjunctive");
    // Six lines, one for each person without vos. A variant does not add a line; it joins its
    // partner after a slash.
    ASSERT_EQ(question.tenseLines.size(), 6u);
    EXPECT_EQ(question.tenseLines[0], "yo tuviera / tuviese");
    // The position counts from zero in the lines as shown: yo, tú, él puts él at 2.
    EXPECT_EQ(question.answerLine, 2);
    EXPECT_EQ(question.tenseLines[2], E_ACUTE "l tuviera / tuviese");
}

// erguir has two presents: both are right answers where there are two, and
// the lines show both as they show -ra and -se.
TEST(PracticeQuestion, SecondPresentIsAcceptedAndShown) {
    tVerbContainer erguir =
        record("erguir", RULE_BY_ENDING, "raise", "raises", "raised", "raised", "raising");
    // The helper sets no stem change, and erguir needs one to form irgues.
    erguir.spanish.stemChange = STEM_CHANGE_E_I;
    tPracticeQuestion question;
    ASSERT_TRUE(
        makeQuestion(erguir, TENSE_PRESENT, SUBJECT_TU, tPracticeDirection::Produce, {}, question));
    // Both presents count as right, in the same order in which the correction line shows them.
    EXPECT_EQ(question.accepted, (std::vector<std::string>{"irgues", "yergues"}));
    ASSERT_EQ(question.tenseLines.size(), 6u);
    EXPECT_EQ(question.tenseLines[1], "t" U_ACUTE " irgues / yergues");
    // Where the two presents coincide, the line holds a single form and no slash.
    EXPECT_EQ(question.tenseLines[3], "nosotros erguimos");
    // The same question object is filled again. Expecting exactly one answer also requires that
    // irgues and yergues from the first call are gone.
    ASSERT_TRUE(makeQuestion(erguir, TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_NOSOTROS,
                             tPracticeDirection::Produce, {}, question));
    EXPECT_EQ(question.accepted, std::vector<std::string>{"irgamos"});
}

// Command lines carry no subject, so the position is the only link between a line and its person.
// With yo left out, nosotros moves from 3 to 2: ten, tenga, tengamos.
TEST(PracticeQuestion, CommandLinesLeaveOutYo) {
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(tener, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_NOSOTROS,
                             tPracticeDirection::Produce, {}, question));
    // \xA1 is the opening exclamation mark. The escape ends there because t is not a hexadecimal
    // digit.
    const std::vector<std::string> lines = {"\xA1ten!", "\xA1tenga!", "\xA1tengamos!", "\xA1tened!",
                                            "\xA1tengan!"};
    EXPECT_EQ(question.tenseLines, lines);
    EXPECT_EQ(question.answerLine, 2);
}

TEST(PracticeQuestion, VosLineFollowsTu) {
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(hablar, TENSE_PRESENT, PERSON_VOS, tPracticeDirection::Produce,
                             withVoseo(), question));
    // The vos line is inserted after tú, making seven lines and moving the later persons down by
    // one.
    ASSERT_EQ(question.tenseLines.size(), 7u);
    EXPECT_EQ(question.tenseLines[1], "t" U_ACUTE " hablas");
    EXPECT_EQ(question.tenseLines[2], "vos habl" A_ACUTE "s");
    EXPECT_EQ(question.answerLine, 2);

    // Without a vos form of its own (vas), vos answers on the tú line.
    const tVerbContainer ir = record("ir", RULE_LIKE_IR, "go", "goes", "went", "gone", "going");
    // Refilling the question with a verb whose vos form equals that of tú must bring the count
    // back to six. The answer line is then 1, the place of tú, although the card asks for vos.
    ASSERT_TRUE(makeQuestion(ir, TENSE_PRESENT, PERSON_VOS, tPracticeDirection::Produce,
                             withVoseo(), question));
    EXPECT_EQ(question.accepted, std::vector<std::string>{"vas"});
    EXPECT_EQ(question.tenseLines.size(), 6u);
    EXPECT_EQ(question.answerLine, 1);
}

// Recognising starts from the form, so the readings go beyond the card's own person and tense.
// Here hable is the subjunctive of yo and él and also the command for él. The negative command is
// no reading of it, since its form includes no.
TEST(PracticeQuestion, RecogniseReadsEveryPersonOfTheForm) {
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(hablar, TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_YO,
                             tPracticeDirection::Recognise, {}, question));
    EXPECT_EQ(question.shownForm, "hable");
    // Pairs of tense and person, compared in order.
    const std::vector<std::pair<std::int8_t, std::int8_t>> readings = {
        {TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_YO},
        {TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_EL},
        {TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL},
    };
    EXPECT_EQ(question.readings, readings);
}

// With voseo on, a form shared by tú and vos has two readings, so either person is a correct
// identification. No line of its own is needed for that: vos has none for vas.
TEST(PracticeQuestion, RecogniseReadsVosWhereItSharesTheForm) {
    const tVerbContainer ir = record("ir", RULE_LIKE_IR, "go", "goes", "went", "gone", "going");
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(ir, TENSE_PRESENT, SUBJECT_TU, tPracticeDirection::Recognise,
                             withVoseo(), question));
    const std::vector<std::pair<std::int8_t, std::int8_t>> readings = {
        {TENSE_PRESENT, SUBJECT_TU},
        {TENSE_PRESENT, PERSON_VOS},
    };
    EXPECT_EQ(question.readings, readings);
}

// Forms not in use (DefectiveVerbs.h) make no question; the others of the
// same verbs do, and their readings and correction leave the unused out.
tVerbContainer stemChanging(const std::string& infinitive, const std::string& english) {
    // The English forms are made by adding s, ed and ing, so only a regular verb fits: rain gives
    // rains, rained, raining. A verb such as speak needs the other helper, which takes its forms
    // one by one.
    tVerbContainer verb;
    verb.spanish = {infinitive, STEM_CHANGE_O_UE, RULE_BY_ENDING};
    verb.english = {english, english + "s", english + "ed", english + "ed", english + "ing",
                    "",      false};
    return verb;
}

// Whether a card may be asked at all; the wording of the question plays no part here.
struct tUseQuestionCase {
    const char* label;
    const char* infinitive;
    std::int8_t tense;
    std::int8_t person;
    bool asked;
};

class UseQuestionTable : public testing::TestWithParam<tUseQuestionCase> {};

// Both directions must agree, because a form not in use can neither be demanded nor shown. The one
// English verb serves for all rows, as the text is not examined. Voseo is on so that a refused vos
// row is due to the verb and not to the option.
TEST_P(UseQuestionTable, OnlyFormsInUseAreAsked) {
    const tUseQuestionCase& row = GetParam();
    const tVerbContainer verb = stemChanging(row.infinitive, "rain");
    for (const tPracticeDirection direction :
         {tPracticeDirection::Produce, tPracticeDirection::Recognise}) {
        tPracticeQuestion question;
        EXPECT_EQ(makeQuestion(verb, row.tense, row.person, direction, withVoseo(), question),
                  row.asked)
            << int(direction);
    }
}

// The two verbs are limited in different ways. For soler it is the tense that decides: no future,
// conditional or command, but a present and a perfect. For llover it is the person: él is asked
// and yo, vos and nosotros are not, in the perfect too, and adding se does not lift the limit. The
// contar row is the control: same stem change and rule, yet its future is asked.
const tUseQuestionCase useQuestionCases[] = {
    {"soler_future", "soler", TENSE_FUTURE, SUBJECT_YO, false},
    {"soler_conditional", "soler", TENSE_CONDITIONAL, SUBJECT_ELLOS, false},
    {"soler_command", "soler", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, false},
    {"soler_vos_command", "soler", TENSE_AFFIRMATIVE_COMMAND, PERSON_VOS, false},
    {"soler_present", "soler", TENSE_PRESENT, SUBJECT_YO, true},
    {"soler_perfect", "soler", TENSE_PRESENT_PERFECT, SUBJECT_TU, true},
    {"llover_yo", "llover", TENSE_PRESENT, SUBJECT_YO, false},
    {"llover_vos", "llover", TENSE_PRESENT, PERSON_VOS, false},
    {"llover_el", "llover", TENSE_PRESENT, SUBJECT_EL, true},
    {"llover_perfect_el", "llover", TENSE_PRESENT_PERFECT, SUBJECT_EL, true},
    {"llover_perfect_nosotros", "llover", TENSE_PRESENT_PERFECT, SUBJECT_NOSOTROS, false},
    {"lloverse_yo", "lloverse", TENSE_PRESENT, SUBJECT_YO, false},
    {"contar_future", "contar", TENSE_FUTURE, SUBJECT_YO, true},
};

INSTANTIATE_TEST_SUITE_P(Defective, UseQuestionTable, testing::ValuesIn(useQuestionCases),
                         [](const testing::TestParamInfo<tUseQuestionCase>& row) {
                             // The label becomes part of the test name, so the limits on its
                             // characters hold here as well.
                             return std::string(row.param.label);
                         });

// A person not in use has to disappear from the readings and from the correction lines alike, or
// the learner would be shown a form that the drill refuses to ask.
TEST(PracticeQuestion, CorrectionAndReadingsLeaveOutFormsNotInUse) {
    const tVerbContainer llover = stemChanging("llover", "rain");
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(llover, TENSE_IMPERFECT, SUBJECT_EL, tPracticeDirection::Recognise,
                             withVoseo(), question));
    // The literal is split because a hexadecimal escape takes in all the hexadecimal digits that
    // follow, and the a after \xED would be read as one of them.
    EXPECT_EQ(question.shownForm, "llov\xED"
                                  "a");
    // llovía is also yo's imperfect, which is not in use.
    const std::vector<std::pair<std::int8_t, std::int8_t>> readings = {
        {TENSE_IMPERFECT, SUBJECT_EL}};
    EXPECT_EQ(question.readings, readings);
    EXPECT_EQ(question.tenseLines, std::vector<std::string>{"\xE9l llov\xED"
                                                            "a"});
    // Only the él line remains, so its position is 0 and not the 2 it has for a verb with all its
    // persons.
    EXPECT_EQ(question.answerLine, 0);

    const tVerbContainer soler = stemChanging("soler", "tend");
    // The present of soler is complete, so the limit on its other tenses must not remove lines
    // here.
    ASSERT_TRUE(makeQuestion(soler, TENSE_PRESENT, SUBJECT_NOSOTROS, tPracticeDirection::Produce,
                             withVoseo(), question));
    EXPECT_EQ(question.tenseLines.size(), 7u); // the six persons and vos solés
    // Looked up through answerLine because the vos line shifts the place: yo, tú, vos, él,
    // nosotros puts it at 4.
    EXPECT_EQ(question.tenseLines[question.answerLine], "nosotros solemos");
}

} // namespace
