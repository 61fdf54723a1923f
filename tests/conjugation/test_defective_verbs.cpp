// Defective verbs: which forms of soler, concernir, the weather verbs and
// balbucir are not in use, and how the conjugation pages mark them.

#include <gtest/gtest.h>

#include <string>

#include "conjugation/DefectiveVerbs.h"
#include "handout/Handout.h"
#include "support/page_test_support.h"

namespace {

// The index just after the last subject stands for vos. formInUse takes it as a person, but a
// tGroupLines has no entry for it; the vos line is a separate tConjugationLine.
constexpr std::int8_t vos = SUBJECT_COUNT;

struct tUseCase {
    // Also serves as the test name, so it is kept to ASCII letters, digits and underscores: atañer
    // is labelled atanner.
    const char* label;
    const char* infinitive; // UTF-8
    std::int8_t tense;
    // Has no effect on the infinitive and the participles, which have no person; those rows pass
    // SUBJECT_YO as a filler.
    std::int8_t subject;
    bool inUse;
};

// TENSE_GERUND is the progressive with its persons, while TENSE_PRESENT_PARTICIPLE is the bare
// form; soler lacks the first and keeps the second. For balbucir the missing forms are those built
// like balbuzco: yo in the present, the whole present subjunctive, and the commands that borrow
// from it. So tú is in use in the affirmative command but not in the negative one. Near misses are
// listed too: desoler only ends like soler, and se alone has no base verb.
const tUseCase useCases[] = {
    // soler: no future, conditional, commands or progressive.
    {"soler_present", "soler", TENSE_PRESENT, SUBJECT_YO, true},
    {"soler_imperfect", "soler", TENSE_IMPERFECT, SUBJECT_ELLOS, true},
    {"soler_preterite", "soler", TENSE_PRETERITE, SUBJECT_EL, true},
    {"soler_present_subjunctive", "soler", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_TU, true},
    {"soler_imperfect_subjunctive", "soler", TENSE_IMPERFECT_SUBJUNCTIVE, SUBJECT_EL, true},
    {"soler_future", "soler", TENSE_FUTURE, SUBJECT_YO, false},
    {"soler_future_ellos", "soler", TENSE_FUTURE, SUBJECT_ELLOS, false},
    {"soler_conditional", "soler", TENSE_CONDITIONAL, SUBJECT_NOSOTROS, false},
    {"soler_command", "soler", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, false},
    {"soler_negative_command", "soler", TENSE_NEGATIVE_COMMAND, SUBJECT_ELLOS, false},
    {"soler_vos_command", "soler", TENSE_AFFIRMATIVE_COMMAND, vos, false},
    {"soler_progressive", "soler", TENSE_GERUND, SUBJECT_YO, false},
    // The compound tenses take the persons of the verb: he solido, habré solido.
    {"soler_present_perfect", "soler", TENSE_PRESENT_PERFECT, SUBJECT_YO, true},
    {"soler_future_perfect", "soler", TENSE_FUTURE_PERFECT, SUBJECT_TU, true},
    {"soler_participle", "soler", TENSE_PAST_PARTICIPLE, SUBJECT_YO, true},
    {"soler_infinitive", "soler", TENSE_INFINITIVE, SUBJECT_YO, true},
    {"soler_gerund", "soler", TENSE_PRESENT_PARTICIPLE, SUBJECT_YO, true},
    // Weather verbs: the third person singular, no commands.
    {"llover_yo", "llover", TENSE_PRESENT, SUBJECT_YO, false},
    {"llover_tu", "llover", TENSE_PRESENT, SUBJECT_TU, false},
    {"llover_vos", "llover", TENSE_PRESENT, vos, false},
    {"llover_el", "llover", TENSE_PRESENT, SUBJECT_EL, true},
    {"llover_ellos", "llover", TENSE_PRESENT, SUBJECT_ELLOS, false},
    {"llover_future_el", "llover", TENSE_FUTURE, SUBJECT_EL, true},
    {"llover_subjunctive_el", "llover", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_EL, true},
    {"llover_progressive_el", "llover", TENSE_GERUND, SUBJECT_EL, true},
    {"llover_progressive_yo", "llover", TENSE_GERUND, SUBJECT_YO, false},
    {"llover_perfect_el", "llover", TENSE_PRESENT_PERFECT, SUBJECT_EL, true},
    {"llover_perfect_yo", "llover", TENSE_PRESENT_PERFECT, SUBJECT_YO, false},
    {"llover_pluperfect_subjunctive_ellos", "llover", TENSE_PLUPERFECT_SUBJUNCTIVE, SUBJECT_ELLOS,
     false},
    {"llover_command_el", "llover", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL, false},
    {"llover_participle", "llover", TENSE_PAST_PARTICIPLE, SUBJECT_YO, true},
    {"nevar_el", "nevar", TENSE_IMPERFECT, SUBJECT_EL, true},
    {"nevar_nosotros", "nevar", TENSE_IMPERFECT, SUBJECT_NOSOTROS, false},
    {"granizar_yo", "granizar", TENSE_PRETERITE, SUBJECT_YO, false},
    {"relampaguear_el", "relampaguear", TENSE_PRESENT, SUBJECT_EL, true},
    // Third person only, singular and plural.
    {"concernir_el", "concernir", TENSE_PRESENT, SUBJECT_EL, true},
    {"concernir_ellos", "concernir", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_ELLOS, true},
    {"concernir_yo", "concernir", TENSE_PRESENT, SUBJECT_YO, false},
    {"concernir_vosotros", "concernir", TENSE_PRETERITE, SUBJECT_VOSOTROS, false},
    {"concernir_command_el", "concernir", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL, false},
    {"concernir_perfect_ellos", "concernir", TENSE_PRESENT_PERFECT, SUBJECT_ELLOS, true},
    {"concernir_perfect_tu", "concernir", TENSE_PRESENT_PERFECT, SUBJECT_TU, false},
    {"atanner_ellos", "atañer", TENSE_IMPERFECT, SUBJECT_ELLOS, true},
    {"atanner_yo", "atañer", TENSE_IMPERFECT, SUBJECT_YO, false},
    {"acaecer_el", "acaecer", TENSE_PRETERITE, SUBJECT_EL, true},
    {"acontecer_nosotros", "acontecer", TENSE_PRETERITE, SUBJECT_NOSOTROS, false},
    // balbucir: not the forms with -zc-.
    {"balbucir_yo", "balbucir", TENSE_PRESENT, SUBJECT_YO, false},
    {"balbucir_tu", "balbucir", TENSE_PRESENT, SUBJECT_TU, true},
    {"balbucir_subjunctive", "balbucir", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_NOSOTROS, false},
    {"balbucir_command_tu", "balbucir", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, true},
    {"balbucir_command_vosotros", "balbucir", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_VOSOTROS, true},
    {"balbucir_command_usted", "balbucir", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL, false},
    {"balbucir_command_nosotros", "balbucir", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_NOSOTROS, false},
    {"balbucir_negative_tu", "balbucir", TENSE_NEGATIVE_COMMAND, SUBJECT_TU, false},
    {"balbucir_perfect_subjunctive", "balbucir", TENSE_PERFECT_SUBJUNCTIVE, SUBJECT_YO, true},
    {"balbucir_imperfect_subjunctive", "balbucir", TENSE_IMPERFECT_SUBJUNCTIVE, SUBJECT_YO, true},
    // A reflexive use takes its base's entry.
    {"lloverse_yo", "lloverse", TENSE_PRESENT, SUBJECT_YO, false},
    {"solerse_future", "solerse", TENSE_FUTURE, SUBJECT_EL, false},
    // Every form of any other verb, abolir included, is in use.
    {"abolir_yo", "abolir", TENSE_PRESENT, SUBJECT_YO, true},
    {"abolir_subjunctive", "abolir", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_YO, true},
    {"hablar_future", "hablar", TENSE_FUTURE, SUBJECT_YO, true},
    {"tronar_yo", "tronar", TENSE_PRESENT, SUBJECT_YO, true},
    {"balbucear_yo", "balbucear", TENSE_PRESENT, SUBJECT_YO, true},
    {"desoler_future", "desoler", TENSE_FUTURE, SUBJECT_YO, true},
    {"se_alone", "se", TENSE_PRESENT, SUBJECT_YO, true},
    {"empty", "", TENSE_PRESENT, SUBJECT_YO, true},
};

class DefectiveUse : public testing::TestWithParam<tUseCase> {};

TEST_P(DefectiveUse, FormInUseFollowsTheTable) {
    const tUseCase& row = GetParam();
    // The lookup works on Windows-1252 text, which matters for atañer: its ñ is one byte there and
    // two in UTF-8.
    const std::string infinitive = cp(row.infinitive);
    // Both ways of asking must agree: by infinitive, and by an entry looked up beforehand. The
    // second form lets a caller look the verb up once and then ask for many forms.
    EXPECT_EQ(formInUse(infinitive, row.tense, row.subject), row.inUse);
    EXPECT_EQ(formInUse(defectiveVerb(infinitive), row.tense, row.subject), row.inUse);
}

INSTANTIATE_TEST_SUITE_P(Table, DefectiveUse, testing::ValuesIn(useCases), caseLabel<tUseCase>);

// Out of range, nothing is taken for unused.
TEST(DefectiveVerbs, ValuesOutOfRangeAreInUse) {
    // The entry must exist before anything else is checked. A null entry counts as in use, so
    // without this assertion the expectations below would pass even if soler were missing from the
    // table.
    const tDefectiveVerb* const soler = defectiveVerb("soler");
    ASSERT_NE(soler, nullptr);
    // The tense is tried just below and just above its range. The next two checks use the future,
    // which soler lacks for every valid subject, so a true result there can only come from the
    // subject being out of range.
    EXPECT_TRUE(formInUse(soler, -1, SUBJECT_YO));
    EXPECT_TRUE(formInUse(soler, TENSE_COUNT, SUBJECT_YO));
    EXPECT_TRUE(formInUse(soler, TENSE_FUTURE, -1));
    // SUBJECT_COUNT itself is the vos index and still valid, so the first subject out of range is
    // one higher.
    EXPECT_TRUE(formInUse(soler, TENSE_FUTURE, SUBJECT_COUNT + 1));
    EXPECT_TRUE(formInUse(nullptr, TENSE_FUTURE, SUBJECT_YO));
    // A null entry gives an empty text and not a null pointer, so the result can be used as a C
    // string without a check.
    EXPECT_STREQ(defectiveReason(nullptr), "");
}

// The reasons are Windows-1252 like every engine text.
TEST(DefectiveVerbs, ReasonNamesWhatIsInUse) {
    // Converted to UTF-8 before searching, because the í of solía has different bytes in
    // Windows-1252 and the second search would never match.
    const std::string reason = utf8(defectiveReason(defectiveVerb("soler")));
    EXPECT_NE(reason.find("no future, conditional, commands or progressive"), std::string::npos)
        << reason;
    EXPECT_NE(reason.find("(solía)"), std::string::npos) << reason;
}

// Every entry is a verb the engine conjugates, has a reason that names
// what it lacks, lacks some person form and keeps some.
TEST(DefectiveVerbs, EveryEntryIsAVerbWithAReasonAndSomeFormsOfEachKind) {
    // Guards the loop below, which would pass without checking anything if the table were empty.
    ASSERT_GT(defectiveVerbCount(), 0);
    // The index just past the last entry gives an empty infinitive.
    EXPECT_TRUE(defectiveVerbInfinitive(defectiveVerbCount()).empty());
    for (int index = 0; index < defectiveVerbCount(); ++index) {
        const std::string infinitive(defectiveVerbInfinitive(index));
        SCOPED_TRACE(utf8(infinitive));
        EXPECT_TRUE(isValidInfinitive(infinitive));
        // Looking an entry up by its own infinitive must succeed, so the list by index and the
        // lookup by name cover the same verbs.
        const tDefectiveVerb* const verb = defectiveVerb(infinitive);
        ASSERT_NE(verb, nullptr);
        // A length above 20 is only a rough check that the reason is a sentence and not a
        // placeholder.
        EXPECT_GT(std::string(defectiveReason(verb)).size(), 20u);
        int used = 0;
        int unused = 0;
        // The tenses below TENSE_INFINITIVE are the ones counted here, for the six subjects
        // without vos. The conditional gives a reference to one of the two counters, so each form
        // raises exactly one of them.
        for (std::int8_t tense = 0; tense < TENSE_INFINITIVE; ++tense)
            for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
                ++(formInUse(verb, tense, subject) ? used : unused);
        // An entry with no form in use, or with none missing, would be a mistake in the table: the
        // first could not be conjugated at all, the second would not be defective.
        EXPECT_GT(used, 0);
        EXPECT_GT(unused, 0);
        for (const std::int8_t nonPersonal :
             {TENSE_INFINITIVE, TENSE_PRESENT_PARTICIPLE, TENSE_PAST_PARTICIPLE})
            EXPECT_TRUE(formInUse(verb, nonPersonal, SUBJECT_YO));
        // Compares pointers: the reflexive infinitive must lead to the very same entry as its
        // base, not to a second one with equal content.
        EXPECT_EQ(defectiveVerb(infinitive + "se"), verb);
    }
}

// The pages keep every line and its text; only the marking changes.
struct tLineCase {
    const char* label;
    const char* infinitive;
    std::int8_t stem;
    const char* group;
    std::array<bool, 6> shown;
    // A line that is not shown counts as used: in the command of soler the yo entry is 1 while the
    // other five are 0.
    std::array<bool, 6> used;
    // In the command groups the yo line is hidden, so this is the text for tú, such as ¡suele!.
    const char* firstText; // the first shown line, UTF-8
};

// For llover in the present only index 2, él, is in use, yet the first line still reads yo lluevo.
// In the present perfect the same person limit applies, since the auxiliary takes the persons of
// the verb. hablar is the control: it has no missing forms, so all its lines are used.
const tLineCase lineCases[] = {
    {"soler_future",
     "soler",
     STEM_CHANGE_O_UE,
     "Future",
     {1, 1, 1, 1, 1, 1},
     {0, 0, 0, 0, 0, 0},
     "yo soleré"},
    {"soler_present",
     "soler",
     STEM_CHANGE_O_UE,
     "Present",
     {1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1},
     "yo suelo"},
    {"soler_command",
     "soler",
     STEM_CHANGE_O_UE,
     "Command",
     {0, 1, 1, 1, 1, 1},
     {1, 0, 0, 0, 0, 0},
     "¡suele!"},
    {"soler_perfect",
     "soler",
     STEM_CHANGE_O_UE,
     "PresentPerfect",
     {1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1},
     "yo he solido"},
    {"llover_present",
     "llover",
     STEM_CHANGE_O_UE,
     "Present",
     {1, 1, 1, 1, 1, 1},
     {0, 0, 1, 0, 0, 0},
     "yo lluevo"},
    {"llover_perfect",
     "llover",
     STEM_CHANGE_O_UE,
     "PresentPerfect",
     {1, 1, 1, 1, 1, 1},
     {0, 0, 1, 0, 0, 0},
     "yo he llovido"},
    {"concernir_present",
     "concernir",
     STEM_CHANGE_E_IE,
     "Present",
     {1, 1, 1, 1, 1, 1},
     {0, 0, 1, 0, 0, 1},
     "yo concierno"},
    {"hablar_future",
     "hablar",
     STEM_CHANGE_NONE,
     "Future",
     {1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1},
     "yo hablaré"},
};

class DefectiveLines : public testing::TestWithParam<tLineCase> {};

TEST_P(DefectiveLines, PagesMarkTheLinesNotInUse) {
    const tLineCase& row = GetParam();
    // Each row gives its own stem change, while the rule is by ending for all of them. Being
    // defective is not part of the record's arguments; it follows from the infinitive.
    const tVerbContainer record = makeRecord(row.infinitive, row.stem, RULE_BY_ENDING);
    tGroupLines lines;
    ASSERT_TRUE(conjugationLines(record, groupNamed(row.group), lines));
    // Stays true until a shown line is met, so the text is compared once and hidden lines before
    // it are skipped.
    bool first = true;
    for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject) {
        SCOPED_TRACE(subject);
        EXPECT_EQ(lines[subject].shown, row.shown[subject]);
        EXPECT_EQ(lines[subject].used, row.used[subject]);
        if (lines[subject].shown && first) {
            EXPECT_EQ(utf8(lines[subject].text), row.firstText);
            first = false;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DefectiveLines, testing::ValuesIn(lineCases), caseLabel<tLineCase>);

// The lines are reused from group to group: a used line after an unused
// one, and the vos line of a weather verb.
TEST(DefectiveVerbs, ReusedLinesAndTheVosLineFollowTheVerb) {
    const tVerbContainer soler = makeRecord("soler", STEM_CHANGE_O_UE, RULE_BY_ENDING);
    const tVerbContainer hablar = makeRecord("hablar", STEM_CHANGE_NONE, RULE_BY_ENDING);
    tGroupLines lines;
    // The order matters. The future of soler leaves all lines marked as not in use, and the second
    // call into the same lines must set each flag back to true. A call that only ever cleared the
    // flag would fail here.
    ASSERT_TRUE(conjugationLines(soler, groupNamed("Future"), lines));
    ASSERT_TRUE(conjugationLines(hablar, groupNamed("Future"), lines));
    for (const tConjugationLine& line : lines)
        EXPECT_TRUE(line.used);

    tConjugationOptions options;
    options.voseo = true;
    // The same object serves two verbs in turn. llover has a vos line in the present, shown but
    // not in use; hablar must then turn used on again.
    tConjugationLine vosLine;
    ASSERT_TRUE(vosConjugationLine(makeRecord("llover", STEM_CHANGE_O_UE, RULE_BY_ENDING),
                                   groupNamed("Present"), options, vosLine));
    EXPECT_TRUE(vosLine.shown);
    EXPECT_FALSE(vosLine.used);
    ASSERT_TRUE(vosConjugationLine(hablar, groupNamed("Present"), options, vosLine));
    EXPECT_TRUE(vosLine.used);
}

} // namespace
