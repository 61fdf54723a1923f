// Checking a typed answer: what normalisation forgives, what it never does
// (pronouns, "no", attached pronouns), accents in strict and lenient mode,
// the choice among several right answers and the letters marked.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"
#include "lexicon/search/FormSearch.h"
#include "practice/AnswerCheck.h"
#include "support/engine_test_text.h"
#include "support/page_test_support.h"

namespace {

// Aliases that keep the table rows short enough to read as columns.
constexpr auto STRICT = tAccentMode::Strict;
constexpr auto LENIENT = tAccentMode::Lenient;
constexpr auto RIGHT = tVerdict::Right;
constexpr auto ACCENT = tVerdict::AccentMiss;
constexpr auto WRONG = tVerdict::Wrong;

// One typed answer and what checkAnswer must say of it. Rows are written in UTF-8 so that the
// accents stay legible; the test converts typed and accepted with cp before the call, and marked
// is compared after converting back.
struct tAnswerRow {
    const char* label;
    const char* typed; // UTF-8, as the rest of the row
    std::vector<std::string> accepted;
    tAccentMode mode;
    tVerdict verdict;
    // Kept apart from verdict because a missed accent is AccentMiss in both modes and counts as
    // right only in the lenient one.
    bool countsAsRight;
    // The answer compared with, its marked letters in brackets.
    const char* marked;
};

// GoogleTest prints the parameter of a failing test through this operator; without it the row
// would appear as a dump of its bytes.
std::ostream& operator<<(std::ostream& out, const tAnswerRow& row) {
    return out << row.label;
}

// accepted[check.answer] in UTF-8 with each run of marked bytes in brackets.
std::string bracketed(const std::vector<std::string>& accepted, const tAnswerCheck& check) {
    // An index outside the list, such as the one for having no answer, must not reach the
    // subscript below.
    if (check.answer >= accepted.size())
        return "<none>";
    const std::string& text = accepted[check.answer];
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A bracket opens where a marked byte follows an unmarked one or the start, and closes
        // where the next byte is unmarked or the text ends. With the last two letters of argüí
        // marked, ü opens and í closes, giving "arg[üí]" and not "arg[ü][í]".
        const bool starts = check.marked[i] && (i == 0 || !check.marked[i - 1]);
        const bool ends = check.marked[i] && (i + 1 == text.size() || !check.marked[i + 1]);
        // Converting one byte at a time works because the engine's text holds an accented letter
        // in a single byte. In UTF-8 this would cut ó in half.
        out += std::string(starts ? "[" : "") + utf8(text.substr(i, 1)) + (ends ? "]" : "");
    }
    return out;
}

class AnswerCheck : public testing::TestWithParam<tAnswerRow> {};

// Runs for the rows of all four tables below. The strings pass through cp first, since marks are
// counted per byte of the converted answer.
TEST_P(AnswerCheck, VerdictAndMarks) {
    const tAnswerRow& row = GetParam();
    std::vector<std::string> accepted;
    for (const std::string& text : row.accepted)
        accepted.push_back(cp(text));
    const tAnswerCheck check = checkAnswer(cp(row.typed), accepted, row.mode);
    EXPECT_EQ(check.verdict, row.verdict);
    EXPECT_EQ(check.countsAsRight, row.countsAsRight);
    // These two checks have to stop the test: bracketed indexes marked by positions in the chosen
    // answer, so a shorter vector would be read past its end.
    ASSERT_LT(check.answer, accepted.size());
    ASSERT_EQ(check.marked.size(), accepted[check.answer].size());
    EXPECT_EQ(bracketed(accepted, check), row.marked);
}

// Differences that cost nothing even in strict mode: no brackets appear in the expected text, and
// the subject or the signs ¡ and ! may be on either side alone. In EitherVariantSe the second
// answer is the one reported, so the learner is compared with the variant actually typed.
INSTANTIATE_TEST_SUITE_P(
    Forgiven, AnswerCheck,
    testing::Values(
        tAnswerRow{"Exact", "hablo", {"hablo"}, STRICT, RIGHT, true, "hablo"},
        tAnswerRow{"BlanksAndCapitals", "  HABLO  ", {"hablo"}, STRICT, RIGHT, true, "hablo"},
        tAnswerRow{"AccentedCapitals", "SIÉNTATE", {"siéntate"}, STRICT, RIGHT, true, "siéntate"},
        tAnswerRow{
            "InnerBlanks", "he    hablado", {"he hablado"}, STRICT, RIGHT, true, "he hablado"},
        tAnswerRow{"MarksLeftOut", "habla", {"¡habla!"}, STRICT, RIGHT, true, "¡habla!"},
        tAnswerRow{"MarksTyped", "¡habla!", {"habla"}, STRICT, RIGHT, true, "habla"},
        tAnswerRow{"MarksAndNo", "¡ No hables !", {"no hables"}, STRICT, RIGHT, true, "no hables"},
        tAnswerRow{"SubjectTyped", "yo hablo", {"hablo"}, STRICT, RIGHT, true, "hablo"},
        tAnswerRow{"SubjectWithoutAccent", "Tu hablas", {"hablas"}, STRICT, RIGHT, true, "hablas"},
        tAnswerRow{"SubjectBeforeReflexive",
                   "ellos se sientan",
                   {"se sientan"},
                   STRICT,
                   RIGHT,
                   true,
                   "se sientan"},
        tAnswerRow{"SubjectInTheLine", "hablo", {"yo hablo"}, STRICT, RIGHT, true, "yo hablo"},
        tAnswerRow{
            "EitherVariantRa", "hablara", {"hablara", "hablase"}, STRICT, RIGHT, true, "hablara"},
        tAnswerRow{
            "EitherVariantSe", "hablase", {"hablara", "hablase"}, STRICT, RIGHT, true, "hablase"}),
    caseLabel<tAnswerRow>);

// The verdict is the same in both modes and only countsAsRight changes. An accent too many is
// marked on the plain letter of the answer, "habl[o]". For ñ leniency does not apply: tano against
// tañó is Wrong, and then ó is marked along with ñ.
INSTANTIATE_TEST_SUITE_P(
    Accents, AnswerCheck,
    testing::Values(
        tAnswerRow{"MissingStrict", "hablo", {"habló"}, STRICT, ACCENT, false, "habl[ó]"},
        tAnswerRow{"MissingLenient", "hablo", {"habló"}, LENIENT, ACCENT, true, "habl[ó]"},
        tAnswerRow{"OneTooMany", "habló", {"hablo"}, STRICT, ACCENT, false, "habl[o]"},
        tAnswerRow{"PidioLenient", "PIDIO", {"pidió"}, LENIENT, ACCENT, true, "pidi[ó]"},
        tAnswerRow{"Diaeresis", "arguimos", {"argüimos"}, STRICT, ACCENT, false, "arg[ü]imos"},
        tAnswerRow{"DiaeresisLenient", "argui", {"argüí"}, LENIENT, ACCENT, true, "arg[üí]"},
        tAnswerRow{
            "AttachedLenient", "sientate", {"siéntate"}, LENIENT, ACCENT, true, "si[é]ntate"},
        tAnswerRow{
            "SeVariant", "fuesemos", {"fuéramos", "fuésemos"}, LENIENT, ACCENT, true, "fu[é]semos"},
        tAnswerRow{"EnneIsALetter", "tano", {"tañó"}, LENIENT, WRONG, false, "ta[ñó]"}),
    caseLabel<tAnswerRow>);

// All rows are lenient, to show that leniency covers accents and not missing words. A word left
// out is marked together with its blank, "[me ]siento", while a wrong pronoun is marked only where
// its letters differ: te against me marks just the m.
INSTANTIATE_TEST_SUITE_P(
    Required, AnswerCheck,
    testing::Values(
        tAnswerRow{"Reflexive", "siento", {"me siento"}, LENIENT, WRONG, false, "[me ]siento"},
        tAnswerRow{
            "WrongReflexive", "te siento", {"me siento"}, LENIENT, WRONG, false, "[m]e siento"},
        tAnswerRow{
            "NoCommand", "¡hables!", {"¡no hables!"}, LENIENT, WRONG, false, "¡[no ]hables!"},
        tAnswerRow{"Attached", "te sienta", {"siéntate"}, LENIENT, WRONG, false, "[s]i[é]nta[te]"},
        tAnswerRow{"Auxiliary", "hablado", {"he hablado"}, LENIENT, WRONG, false, "[he ]hablado"},
        tAnswerRow{"PronounAlone", "tú", {"hablan"}, LENIENT, WRONG, false, "[hablan]"},
        // a plain alignment: the l of "ellos" lines up with the l of "hablan"
        tAnswerRow{
            "SubjectOnly", "ellos", {"ellos hablan"}, LENIENT, WRONG, false, "ellos [hab]l[an]"}),
    caseLabel<tAnswerRow>);

// Marks lie on the answer, so a surplus typed letter has no place of its own there: for hablasen
// the extra n is shown on the final e of hablase. Closest lists the nearer answer second, which
// proves that the choice goes by likeness and not by order. With nothing typed the letters are all
// marked, but the signs around a command are not.
INSTANTIATE_TEST_SUITE_P(
    WrongForms, AnswerCheck,
    testing::Values(
        tAnswerRow{"LetterReplaced", "hablé", {"hablo"}, LENIENT, WRONG, false, "habl[o]"},
        tAnswerRow{"LetterLeftOut", "sento", {"siento"}, LENIENT, WRONG, false, "s[i]ento"},
        tAnswerRow{
            "TooMany", "hablasen", {"hablara", "hablase"}, LENIENT, WRONG, false, "hablas[e]"},
        tAnswerRow{
            "Closest", "hablaran", {"hablase", "hablara"}, LENIENT, WRONG, false, "hablar[a]"},
        tAnswerRow{"RegularForIrregular", "tenió", {"tuvo"}, LENIENT, WRONG, false, "t[uvo]"},
        tAnswerRow{"Empty", "", {"hablo"}, LENIENT, WRONG, false, "[hablo]"},
        tAnswerRow{"BlanksOnly", " \t ", {"¡habla!"}, LENIENT, WRONG, false, "¡[habla]!"}),
    caseLabel<tAnswerRow>);

// A caller has to compare answer with NO_ANSWER before using it as an index, because an empty list
// still yields a verdict.
TEST(AnswerCheckWithoutAnswers, IsWrongWithNothingMarked) {
    const tAnswerCheck check = checkAnswer("hablo", {}, tAccentMode::Lenient);
    EXPECT_EQ(check.verdict, tVerdict::Wrong);
    EXPECT_FALSE(check.countsAsRight);
    EXPECT_EQ(check.answer, tAnswerCheck::NO_ANSWER);
    EXPECT_TRUE(check.marked.empty());
}

// The pages' lines, subject and command marks included, answer the forms
// fullForm gives for every group and subject of a reflexive verb.
TEST(AnswerCheckOnEngineForms, PageLinesAnswerFullForms) {
    // One record feeds both the page lines and the verb, so a mismatch can only come from how the
    // two build their text or from the check itself.
    const tVerbContainer record = makeRecord("sentarse", STEM_CHANGE_E_IE, RULE_BY_ENDING);
    const tComplexSpanishVerb verb(record);
    for (const tTenseGroupSpec& group : tenseGroups) {
        tGroupLines lines;
        ASSERT_TRUE(conjugationLines(record, group, lines));
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject) {
            // Some groups have no line for a subject, as the commands have none for yo.
            if (!lines[subject].shown)
                continue;
            // Passing the group's own variant ties an imperfect subjunctive line to its matching
            // ending; accepting both would hide a page that shows the wrong one.
            const std::vector<std::string> accepted = {
                verb.fullForm(group.tense, subject, group.subjunctiveVariant)};
            // The line is already in the engine's encoding, so cp is not applied. Strict mode
            // makes a lost accent on either side fail.
            const tAnswerCheck check =
                checkAnswer(lines[subject].text, accepted, tAccentMode::Strict);
            // Many groups and subjects share this single test, so the message has to name the
            // caption and the line that failed.
            EXPECT_EQ(check.verdict, tVerdict::Right)
                << englishText(group.caption) << ": " << utf8(lines[subject].text);
        }
    }
}

} // namespace
