// A card made into a question: the text the drill shows, the answers it
// accepts by the options, the pages' lines for the correction, and the
// readings of a form to recognise.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AccentedLetters.h"
#include "PracticeCards.h"
#include "Spanlib.h"

namespace {

// The English fields go into the container as infinitive, present, past, participle and gerund,
// then an empty clarifier and the reflexive flag, so the arguments have to keep this order. The
// stem change is fixed at none; a test that needs another sets it on the returned record, as the
// erguir test does.
tVerbContainer record(const std::string& infinitive, std::int8_t rule, const std::string& english,
                      const std::string& present, const std::string& past,
                      const std::string& participle, const std::string& gerund,
                      bool reflexive = false) {
    tVerbContainer verb;
    verb.spanish = {infinitive, STEM_CHANGE_NONE, rule};
    verb.english = {english, present, past, participle, gerund, "", reflexive};
    return verb;
}

const tVerbContainer tener =
    record("tener", RULE_LIKE_TENER, "have", "has", "had", "had", "having");
const tVerbContainer hablar =
    record("hablar", RULE_REGULAR, "speak", "speaks", "spoke", "spoken", "speaking");
const tVerbContainer lavarse =
    record("lavarse", RULE_REGULAR, "wash", "washes", "washed", "washed", "washing", true);
const tVerbContainer guiar =
    record("guiar", RULE_BY_ENDING, "guide", "guides", "guided", "guided", "guiding");

tConjugationOptions withVoseo() {
    tConjugationOptions options;
    options.voseo = true;
    return options;
}

// Default options give the accented spelling: guiar in the yo preterite is guié with {} and guie
// with these options. The last two table rows differ in nothing else.
tConjugationOptions spelled2010() {
    tConjugationOptions options;
    options.spelling = tSpellingRules::Rae2010;
    return options;
}

// The accepted answers are compared as a whole vector, so a row has to list each one in the order
// makeQuestion gives them. The verb is a pointer to one of the constants above, which are defined
// before the table and live as long as it does.
struct tQuestionCase {
    const char* label;
    const tVerbContainer* verb;
    std::int8_t tense;
    std::int8_t person;
    tConjugationOptions options;
    const char* text;
    std::vector<std::string> accepted;
};

// GoogleTest puts this label into the test name, as in
// Cards/QuestionTable.TextAndAnswers/Reflexive, so labels must be unique and made of letters and
// digits, without spaces.
std::string questionLabel(const testing::TestParamInfo<tQuestionCase>& row) {
    return row.param.label;
}

class QuestionTable : public testing::TestWithParam<tQuestionCase> {};

TEST_P(QuestionTable, TextAndAnswers) {
    const tQuestionCase& row = GetParam();
    tPracticeQuestion question;
    // A failed build ends the row here, since the checks below would otherwise read a question
    // that was not filled in.
    ASSERT_TRUE(makeQuestion(*row.verb, row.tense, row.person, tPracticeDirection::Produce,
                             row.options, question));
    EXPECT_EQ(question.text, row.text);
    EXPECT_EQ(question.accepted, row.accepted);
    EXPECT_EQ(question.key.infinitive, row.verb->spanish.infinitive);
    EXPECT_EQ(question.key.tense, row.tense);
    EXPECT_EQ(question.key.person, row.person);
    // The text must equal its parts joined. The blank between mood prompt and subject, and the one
    // before the hint, belong to the parts themselves, so an empty part leaves no double space:
    // "nosotros", " ______ (", "hablar", ")", " (ayer)", then the dash and "we spoke". \x97 is the
    // dash in Windows-1252.
    EXPECT_EQ(question.text, question.moodPrompt + question.subject + " ______ (" +
                                 question.infinitive + ")" + question.hint + " \x97 " +
                                 question.english);
}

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

TEST(PracticeQuestion, NoQuestionWithoutAForm) {
    tPracticeQuestion question;
    // The commands have no yo; vos needs the voseo option and a tense of its own.
    EXPECT_FALSE(makeQuestion(hablar, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_YO,
                              tPracticeDirection::Produce, {}, question));
    EXPECT_FALSE(
        makeQuestion(hablar, TENSE_PRESENT, PERSON_VOS, tPracticeDirection::Produce, {}, question));
    // The option is on here, so it is the tense that refuses: the same call with the present
    // succeeds in the VosPresent row.
    EXPECT_FALSE(makeQuestion(hablar, TENSE_PRETERITE, PERSON_VOS, tPracticeDirection::Produce,
                              withVoseo(), question));
    // Not a practised tense.
    EXPECT_FALSE(makeQuestion(hablar, TENSE_PAST_PARTICIPLE, SUBJECT_YO,
                              tPracticeDirection::Produce, {}, question));
}

TEST(PracticeQuestion, NoQuestionForAnInvalidInfinitive) {
    for (const char* infinitive : {"", "x", "hablo", "casa"}) {
        // A copy of a verb that does make a question, so the infinitive alone can cause the
        // refusal. The list covers empty, too short, a conjugated form and a noun.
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
    ASSERT_EQ(question.tenseLines.size(), 6u);
    EXPECT_EQ(question.tenseLines[0], "yo tuviera / tuviese");
    EXPECT_EQ(question.answerLine, 2);
    EXPECT_EQ(question.tenseLines[2], E_ACUTE "l tuviera / tuviese");
}

// erguir has two presents: both are right answers where there are two, and
// the lines show both as they show -ra and -se.
TEST(PracticeQuestion, SecondPresentIsAcceptedAndShown) {
    tVerbContainer erguir =
        record("erguir", RULE_BY_ENDING, "raise", "raises", "raised", "raised", "raising");
    // Set after record(), which leaves no stem change. The second present depends on both this and
    // the rule by ending.
    erguir.spanish.stemChange = STEM_CHANGE_E_I;
    tPracticeQuestion question;
    ASSERT_TRUE(
        makeQuestion(erguir, TENSE_PRESENT, SUBJECT_TU, tPracticeDirection::Produce, {}, question));
    EXPECT_EQ(question.accepted, (std::vector<std::string>{"irgues", "yergues"}));
    ASSERT_EQ(question.tenseLines.size(), 6u);
    EXPECT_EQ(question.tenseLines[1], "t" U_ACUTE " irgues / yergues");
    // A person with a single present gets a line without a slash, even though other persons of the
    // same tense have two forms.
    EXPECT_EQ(question.tenseLines[3], "nosotros erguimos");
    // The question object is used again on purpose of the check below: accepted must be replaced,
    // not added to, or irgues and yergues would still stand beside irgamos.
    ASSERT_TRUE(makeQuestion(erguir, TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_NOSOTROS,
                             tPracticeDirection::Produce, {}, question));
    EXPECT_EQ(question.accepted, std::vector<std::string>{"irgamos"});
}

TEST(PracticeQuestion, CommandLinesLeaveOutYo) {
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(tener, TENSE_AFFIRMATIVE_COMMAND, SUBJECT_NOSOTROS,
                             tPracticeDirection::Produce, {}, question));
    const std::vector<std::string> lines = {"\xA1ten!", "\xA1tenga!", "\xA1tengamos!", "\xA1tened!",
                                            "\xA1tengan!"};
    EXPECT_EQ(question.tenseLines, lines);
    EXPECT_EQ(question.answerLine, 2);
}

TEST(PracticeQuestion, VosLineFollowsTu) {
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(hablar, TENSE_PRESENT, PERSON_VOS, tPracticeDirection::Produce,
                             withVoseo(), question));
    // The vos line is an extra one between tú and él, which makes seven and moves every later
    // person down by one.
    ASSERT_EQ(question.tenseLines.size(), 7u);
    EXPECT_EQ(question.tenseLines[1], "t" U_ACUTE " hablas");
    EXPECT_EQ(question.tenseLines[2], "vos habl" A_ACUTE "s");
    EXPECT_EQ(question.answerLine, 2);

    // Without a vos form of its own (vas), vos answers on the tú line.
    const tVerbContainer ir = record("ir", RULE_LIKE_IR, "go", "goes", "went", "gone", "going");
    // The same question held seven lines before; the six expected below show that the lines are
    // rebuilt for each call.
    ASSERT_TRUE(makeQuestion(ir, TENSE_PRESENT, PERSON_VOS, tPracticeDirection::Produce,
                             withVoseo(), question));
    EXPECT_EQ(question.accepted, std::vector<std::string>{"vas"});
    EXPECT_EQ(question.tenseLines.size(), 6u);
    EXPECT_EQ(question.answerLine, 1);
}

TEST(PracticeQuestion, RecogniseReadsEveryPersonOfTheForm) {
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(hablar, TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_YO,
                             tPracticeDirection::Recognise, {}, question));
    EXPECT_EQ(question.shownForm, "hable");
    // The order counts, as the vectors are compared element by element. The yo and él forms of the
    // present subjunctive are both hable, and so is the command of él; a negative command carries
    // its "no" and is a different text.
    const std::vector<std::pair<std::int8_t, std::int8_t>> readings = {
        {TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_YO},
        {TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_EL},
        {TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL},
    };
    EXPECT_EQ(question.readings, readings);
}

TEST(PracticeQuestion, RecogniseReadsVosWhereItSharesTheForm) {
    const tVerbContainer ir = record("ir", RULE_LIKE_IR, "go", "goes", "went", "gone", "going");
    tPracticeQuestion question;
    ASSERT_TRUE(makeQuestion(ir, TENSE_PRESENT, SUBJECT_TU, tPracticeDirection::Recognise,
                             withVoseo(), question));
    // With voseo on, vas is read for tú and again for vos, although the correction shows the two
    // on one line.
    const std::vector<std::pair<std::int8_t, std::int8_t>> readings = {
        {TENSE_PRESENT, SUBJECT_TU},
        {TENSE_PRESENT, PERSON_VOS},
    };
    EXPECT_EQ(question.readings, readings);
}

} // namespace
