// The analysis of an infinitive: ending type, the three roots, and the
// routine chosen by the rule or, failing that, by the ending.

#include <gtest/gtest.h>

#include <string>

#include "conjugation/SpanishVerb.h"
#include "support/engine_test_text.h"

namespace {

// Table rows each build one verb and compare what its constructor worked out. Rows of this type
// cover the roots: the infinitive, in lower case, loses its two-letter ending to give the default
// root, and the stem vowel in that root is then changed to give the other two. The routine rows
// further down hold the stem change at none and vary the rule instead, so a failure points at one
// half of the analysis. The closing tests take the free function for endings, lower-casing beyond
// ASCII and the two-letter minimum.
struct tRootsRow {
    // Accents and capitals are allowed here: oír must lose its accented ending and HABLAR must
    // come out as habl.
    const char* infinitive;
    // Kept as an int so that a row can hold values that are no stem change, such as 8 or -128. It
    // has to stay within -128 to 127, because the test narrows it to eight bits and then expects
    // the same number back.
    int stemChange;
    // The infinitive without its last two letters: dormir gives dorm, and the bare ending ar gives
    // an empty root.
    const char* defaultRoot;
    // The default root with its stem vowel replaced, as dorm becomes duerm. It equals the default
    // root when there is no stem change or no vowel that can take it.
    const char* stemChangedRoot;
    // The root with the vowel weakened, o to u and e to i: dorm gives durm, sent gives sint. It is
    // worked out for -ar and -er verbs as well, so pensar expects pins although no form of it uses
    // that root. The accent kinds leave it equal to the default root.
    const char* preteriteRoot;
    // Taken from the vowel of the ending. The accented í of oír counts as i, so that verb is
    // TYPE_IR.
    int type;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the raw bytes of the struct. The stem change is included because dormir occurs with several
// values, as in "dormir stem 8".
std::ostream& operator<<(std::ostream& out, const tRootsRow& row) {
    return out << row.infinitive << " stem " << row.stemChange;
}

// Empty on purpose: it only ties the row type to the test. The instantiations that name Roots
// below supply the rows, each under its own prefix in the test name.
class Roots : public testing::TestWithParam<tRootsRow> {};

// The rule is RULE_REGULAR throughout, so no routine is involved and only the roots are judged.
// The checks are EXPECT rather than ASSERT, so one run reports every root that is wrong. For
// avergonzar the scan starts at the n of avergonz, steps back to the o, and gives avergüenz and
// avergunz.
TEST_P(Roots, AreCutFromTheInfinitive) {
    const tRootsRow& row = GetParam();
    // The constructor takes eight-bit values, as they are stored. The cast keeps -128, -1 and 127
    // intact, which is what lets the last check of this test compare with the row's int.
    const tSpanishVerb verb(cp(row.infinitive), static_cast<std::int8_t>(row.stemChange),
                            RULE_REGULAR);
    EXPECT_EQ(utf8(verb.defaultRoot()), row.defaultRoot);
    EXPECT_EQ(utf8(verb.stemChangedRoot()), row.stemChangedRoot);
    // Differs from the stem-changed root for most kinds, but for STEM_CHANGE_E_I the two coincide:
    // pedir gives pid twice.
    EXPECT_EQ(utf8(verb.preteriteRoot()), row.preteriteRoot);
    // Checked for the unusable rows too: a stem change that cannot be applied must not disturb the
    // ending type.
    EXPECT_EQ(verb.type(), row.type);
    EXPECT_EQ(verb.stemChange(), row.stemChange); // kept as given, even when unusable
}

// One verb for each named kind, with STEM_CHANGE_NONE last as the control where all three roots
// are com. Two rows show that a kind may add letters before the vowel: errar gives yerr and oler
// gives huel, while their preterite roots irr and ul only swap the vowel. In prohibir and reunir
// just the accent is added, and the preterite root stays plain.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Roots,
    testing::Values(tRootsRow{"dormir", STEM_CHANGE_O_UE, "dorm", "duerm", "durm", TYPE_IR},
                    tRootsRow{"sentir", STEM_CHANGE_E_IE, "sent", "sient", "sint", TYPE_IR},
                    tRootsRow{"pedir", STEM_CHANGE_E_I, "ped", "pid", "pid", TYPE_IR},
                    tRootsRow{"errar", STEM_CHANGE_E_YE, "err", "yerr", "irr", TYPE_AR},
                    tRootsRow{"oler", STEM_CHANGE_O_HUE, "ol", "huel", "ul", TYPE_ER},
                    tRootsRow{"prohibir", STEM_CHANGE_I_ACCENT, "prohib", "prohíb", "prohib",
                              TYPE_IR},
                    tRootsRow{"reunir", STEM_CHANGE_U_ACCENT, "reun", "reún", "reun", TYPE_IR},
                    tRootsRow{"pensar", STEM_CHANGE_E_IE, "pens", "piens", "pins", TYPE_AR},
                    tRootsRow{"comer", STEM_CHANGE_NONE, "com", "com", "com", TYPE_ER}));

// The scan starts at the second-to-last letter of the root and takes the
// first vowel it meets, whatever vowel that is.
INSTANTIATE_TEST_SUITE_P(
    StemVowelScan, Roots,
    testing::Values(tRootsRow{"jugar", STEM_CHANGE_O_UE, "jug", "jueg", "jug", TYPE_AR},
                    tRootsRow{"erguir", STEM_CHANGE_E_YE, "ergu", "yergu", "irgu", TYPE_IR},
                    tRootsRow{"querer", STEM_CHANGE_E_IE, "quer", "quier", "quir", TYPE_ER},
                    tRootsRow{"poder", STEM_CHANGE_O_UE, "pod", "pued", "pud", TYPE_ER},
                    tRootsRow{"empezar", STEM_CHANGE_E_IE, "empez", "empiez", "empiz", TYPE_AR}));

// "üe" after a g; discernir and hendir keep their root in the -ir forms.
INSTANTIATE_TEST_SUITE_P(
    SpecialCases, Roots,
    testing::Values(
        tRootsRow{"avergonzar", STEM_CHANGE_O_UE, "avergonz", "avergüenz", "avergunz", TYPE_AR},
        tRootsRow{"agorar", STEM_CHANGE_O_UE, "agor", "agüer", "agur", TYPE_AR},
        tRootsRow{"discernir", STEM_CHANGE_E_IE, "discern", "disciern", "discern", TYPE_IR},
        tRootsRow{"cernir", STEM_CHANGE_E_IE, "cern", "ciern", "cern", TYPE_IR},
        tRootsRow{"hendir", STEM_CHANGE_E_IE, "hend", "hiend", "hend", TYPE_IR},
        tRootsRow{"HABLAR", STEM_CHANGE_NONE, "habl", "habl", "habl", TYPE_AR},
        tRootsRow{"oír", STEM_CHANGE_NONE, "o", "o", "o", TYPE_IR},
        tRootsRow{"ar", STEM_CHANGE_NONE, "", "", "", TYPE_AR}));

// Stored data that cannot give a stem change leaves the verb without one.
INSTANTIATE_TEST_SUITE_P(
    UnusableStemChange, Roots,
    testing::Values(tRootsRow{"dormir", 8, "dorm", "dorm", "dorm", TYPE_IR},
                    tRootsRow{"dormir", 9, "dorm", "dorm", "dorm", TYPE_IR},
                    tRootsRow{"dormir", -1, "dorm", "dorm", "dorm", TYPE_IR},
                    tRootsRow{"dormir", 127, "dorm", "dorm", "dorm", TYPE_IR},
                    tRootsRow{"dormir", -128, "dorm", "dorm", "dorm", TYPE_IR},
                    tRootsRow{"ar", STEM_CHANGE_O_UE, "", "", "", TYPE_AR},
                    tRootsRow{"ser", STEM_CHANGE_E_IE, "s", "s", "s", TYPE_ER},
                    tRootsRow{"oír", STEM_CHANGE_E_I, "o", "o", "o", TYPE_IR},
                    tRootsRow{"xyzar", STEM_CHANGE_E_IE, "xyz", "xyz", "xyz", TYPE_AR},
                    tRootsRow{"ear", STEM_CHANGE_E_IE, "e", "e", "e", TYPE_AR},
                    // the root's last letter is never the stem vowel
                    tRootsRow{"bler", STEM_CHANGE_O_UE, "bl", "bl", "bl", TYPE_ER},
                    tRootsRow{"blaer", STEM_CHANGE_O_UE, "bla", "bla", "bla", TYPE_ER}));

// ---------------------------------------------------------------------------
// Routine selection

struct tRoutineRow {
    // Its length matters as much as its ending, since a model rule needs a minimum number of
    // letters. Letters are counted, not UTF-8 bytes: ír has two.
    const char* infinitive;
    // An int for the same reason as the stem change above: rows such as 24, 99 and -128 are no
    // rule at all, yet must fit in eight bits.
    int rule;
    // The routine expected after both steps, rule and then ending; ROUTINE_NONE means that neither
    // supplied one.
    int routine;
};

// The rule is printed beside the infinitive because buscar appears with several of them; "buscar
// rule -1" names the row that failed.
std::ostream& operator<<(std::ostream& out, const tRoutineRow& row) {
    return out << row.infinitive << " rule " << row.rule;
}

// A fixture of its own, because a parameterized fixture is bound to one row type and these rows
// carry a rule and a routine instead of roots.
class RoutineChoice : public testing::TestWithParam<tRoutineRow> {};

// A regular rule ends the choice with no routine. A model rule wins if the infinitive is long
// enough, whatever its ending: conducir with RULE_LIKE_DECIR gives ROUTINE_DECIR, but by its
// ending ROUTINE_DUCIR. If the model does not fit, the ending is tried: car with RULE_LIKE_DECIR
// is one letter short of four and gets ROUTINE_CAR. The model is not matched against the verb's
// letters, so cabar may follow caber.
TEST_P(RoutineChoice, FollowsTheRuleThenTheEnding) {
    const tRoutineRow& row = GetParam();
    // No stem change is given, so the outcome depends on the infinitive and the rule alone.
    const tSpanishVerb verb(cp(row.infinitive), STEM_CHANGE_NONE,
                            static_cast<std::int8_t>(row.rule));
    EXPECT_EQ(verb.routineIndex(), row.routine);
    // The rule is reported as given, even where the choice read it differently: buscar with 24
    // gets ROUTINE_CAR, as by its ending, but rule() still answers 24. A model rule that was too
    // long for the verb is kept in the same way.
    EXPECT_EQ(verb.rule(), row.rule);
}

// Every model rule installs its own routine when the infinitive is long enough.
INSTANTIATE_TEST_SUITE_P(
    ModelRules, RoutineChoice,
    testing::Values(tRoutineRow{"desandar", RULE_LIKE_ANDAR, ROUTINE_ANDAR},
                    tRoutineRow{"asir", RULE_LIKE_ASIR, ROUTINE_ASIR},
                    tRoutineRow{"caber", RULE_LIKE_CABER, ROUTINE_CABER},
                    tRoutineRow{"decaer", RULE_LIKE_CAER, ROUTINE_CAER},
                    tRoutineRow{"dar", RULE_LIKE_DAR, ROUTINE_DAR},
                    tRoutineRow{"predecir", RULE_LIKE_DECIR, ROUTINE_DECIR},
                    tRoutineRow{"estar", RULE_LIKE_ESTAR, ROUTINE_ESTAR},
                    tRoutineRow{"haber", RULE_LIKE_HABER, ROUTINE_HABER},
                    tRoutineRow{"deshacer", RULE_LIKE_HACER, ROUTINE_HACER},
                    tRoutineRow{"ir", RULE_LIKE_IR, ROUTINE_IR},
                    tRoutineRow{"desoír", RULE_LIKE_OIR, ROUTINE_OIR},
                    tRoutineRow{"poder", RULE_LIKE_PODER, ROUTINE_PODER},
                    tRoutineRow{"componer", RULE_LIKE_PONER, ROUTINE_PONER},
                    tRoutineRow{"querer", RULE_LIKE_QUERER, ROUTINE_QUERER},
                    tRoutineRow{"sonreír", RULE_LIKE_REIR, ROUTINE_REIR},
                    tRoutineRow{"saber", RULE_LIKE_SABER, ROUTINE_SABER},
                    tRoutineRow{"valer", RULE_LIKE_SALIR, ROUTINE_SALIR},
                    tRoutineRow{"ser", RULE_LIKE_SER, ROUTINE_SER},
                    tRoutineRow{"contener", RULE_LIKE_TENER, ROUTINE_TENER},
                    tRoutineRow{"atraer", RULE_LIKE_TRAER, ROUTINE_TRAER},
                    tRoutineRow{"prevenir", RULE_LIKE_VENIR, ROUTINE_VENIR},
                    tRoutineRow{"prever", RULE_LIKE_VER, ROUTINE_VER},
                    // a model rule outranks the ending: -ducir, -cer and -car verbs
                    tRoutineRow{"conducir", RULE_LIKE_DECIR, ROUTINE_DECIR},
                    tRoutineRow{"satisfacer", RULE_LIKE_HACER, ROUTINE_HACER}));

// At the minimum length the model applies; one letter short, the ending decides.
INSTANTIATE_TEST_SUITE_P(MinimumLength, RoutineChoice,
                         testing::Values(tRoutineRow{"cabar", RULE_LIKE_CABER, ROUTINE_CABER},
                                         tRoutineRow{"ocer", RULE_LIKE_CABER, ROUTINE_CER_ZCO},
                                         tRoutineRow{"ir", RULE_LIKE_CABER, ROUTINE_NONE},
                                         tRoutineRow{"dcir", RULE_LIKE_DECIR, ROUTINE_DECIR},
                                         tRoutineRow{"car", RULE_LIKE_DECIR, ROUTINE_CAR},
                                         tRoutineRow{"har", RULE_LIKE_HABER, ROUTINE_NONE},
                                         tRoutineRow{"car", RULE_LIKE_HACER, ROUTINE_CAR},
                                         tRoutineRow{"gar", RULE_LIKE_PODER, ROUTINE_GAR},
                                         tRoutineRow{"zar", RULE_LIKE_PONER, ROUTINE_ZAR},
                                         tRoutineRow{"ger", RULE_LIKE_QUERER, ROUTINE_GER},
                                         tRoutineRow{"rer", RULE_LIKE_REIR, ROUTINE_REIR},
                                         tRoutineRow{"ír", RULE_LIKE_REIR, ROUTINE_NONE},
                                         tRoutineRow{"iar", RULE_LIKE_SABER, ROUTINE_IAR},
                                         tRoutineRow{"ser", RULE_LIKE_SER, ROUTINE_SER},
                                         tRoutineRow{"er", RULE_LIKE_SER, ROUTINE_NONE},
                                         tRoutineRow{"uar", RULE_LIKE_TENER, ROUTINE_UAR},
                                         tRoutineRow{"uir", RULE_LIKE_VENIR, ROUTINE_UIR},
                                         tRoutineRow{"ar", RULE_LIKE_ANDAR, ROUTINE_ANDAR},
                                         tRoutineRow{"ar", RULE_LIKE_VER, ROUTINE_VER}));

// RULE_REGULAR never has a routine; a value that is no rule at all is read
// as RULE_BY_ENDING.
INSTANTIATE_TEST_SUITE_P(RegularAndStoredValues, RoutineChoice,
                         testing::Values(tRoutineRow{"buscar", RULE_REGULAR, ROUTINE_NONE},
                                         tRoutineRow{"tener", RULE_REGULAR, ROUTINE_NONE},
                                         tRoutineRow{"buscar", RULE_BY_ENDING, ROUTINE_CAR},
                                         tRoutineRow{"buscar", 24, ROUTINE_CAR},
                                         tRoutineRow{"buscar", 127, ROUTINE_CAR},
                                         tRoutineRow{"buscar", -1, ROUTINE_CAR},
                                         tRoutineRow{"buscar", -128, ROUTINE_CAR},
                                         tRoutineRow{"hablar", 99, ROUTINE_NONE}));

// The spelling families, and the order that settles the overlapping endings.
INSTANTIATE_TEST_SUITE_P(Endings, RoutineChoice,
                         testing::Values(tRoutineRow{"conducir", RULE_BY_ENDING, ROUTINE_DUCIR},
                                         tRoutineRow{"averiguar", RULE_BY_ENDING, ROUTINE_GUAR},
                                         tRoutineRow{"seguir", RULE_BY_ENDING, ROUTINE_GUIR},
                                         tRoutineRow{"delinquir", RULE_BY_ENDING, ROUTINE_QUIR},
                                         tRoutineRow{"bullir", RULE_BY_ENDING, ROUTINE_LLIR},
                                         tRoutineRow{"tullir", RULE_BY_ENDING, ROUTINE_LLIR},
                                         tRoutineRow{"engullir", RULE_BY_ENDING, ROUTINE_LLIR},
                                         tRoutineRow{"vencer", RULE_BY_ENDING, ROUTINE_CER_ZO},
                                         tRoutineRow{"esparcir", RULE_BY_ENDING, ROUTINE_CER_ZO},
                                         tRoutineRow{"conocer", RULE_BY_ENDING, ROUTINE_CER_ZCO},
                                         tRoutineRow{"lucir", RULE_BY_ENDING, ROUTINE_CER_ZCO},
                                         tRoutineRow{"embaír", RULE_BY_ENDING, ROUTINE_AIR},
                                         tRoutineRow{"buscar", RULE_BY_ENDING, ROUTINE_CAR},
                                         tRoutineRow{"pagar", RULE_BY_ENDING, ROUTINE_GAR},
                                         tRoutineRow{"empezar", RULE_BY_ENDING, ROUTINE_ZAR},
                                         tRoutineRow{"coger", RULE_BY_ENDING, ROUTINE_GER},
                                         tRoutineRow{"elegir", RULE_BY_ENDING, ROUTINE_GER},
                                         tRoutineRow{"leer", RULE_BY_ENDING, ROUTINE_EER},
                                         tRoutineRow{"roer", RULE_BY_ENDING, ROUTINE_EER},
                                         tRoutineRow{"enviar", RULE_BY_ENDING, ROUTINE_IAR},
                                         tRoutineRow{"estudiar", RULE_BY_ENDING, ROUTINE_IAR},
                                         tRoutineRow{"continuar", RULE_BY_ENDING, ROUTINE_UAR},
                                         tRoutineRow{"tañer", RULE_BY_ENDING, ROUTINE_NIR},
                                         tRoutineRow{"reñir", RULE_BY_ENDING, ROUTINE_NIR},
                                         tRoutineRow{"construir", RULE_BY_ENDING, ROUTINE_UIR},
                                         tRoutineRow{"argüir", RULE_BY_ENDING, ROUTINE_UIR},
                                         tRoutineRow{"hablar", RULE_BY_ENDING, ROUTINE_NONE},
                                         tRoutineRow{"vivir", RULE_BY_ENDING, ROUTINE_NONE}));

// -cer/-cir: the letter before the ending (none after an s), then mecer and
// remecer, short words and -cocer.
INSTANTIATE_TEST_SUITE_P(CerFamily, RoutineChoice,
                         testing::Values(tRoutineRow{"cocer", RULE_BY_ENDING, ROUTINE_CER_ZO},
                                         tRoutineRow{"recocer", RULE_BY_ENDING, ROUTINE_CER_ZO},
                                         tRoutineRow{"escocer", RULE_BY_ENDING, ROUTINE_CER_ZO},
                                         tRoutineRow{"mecer", RULE_BY_ENDING, ROUTINE_CER_ZO},
                                         tRoutineRow{"remecer", RULE_BY_ENDING, ROUTINE_CER_ZO},
                                         tRoutineRow{"adormecer", RULE_BY_ENDING, ROUTINE_CER_ZCO},
                                         tRoutineRow{"evanescer", RULE_BY_ENDING, ROUTINE_NONE},
                                         tRoutineRow{"fosforescer", RULE_BY_ENDING, ROUTINE_NONE},
                                         tRoutineRow{"scir", RULE_BY_ENDING, ROUTINE_NONE},
                                         tRoutineRow{"acer", RULE_BY_ENDING, ROUTINE_CER_ZCO},
                                         tRoutineRow{"ucir", RULE_BY_ENDING, ROUTINE_CER_ZCO},
                                         tRoutineRow{"rcer", RULE_BY_ENDING, ROUTINE_CER_ZO},
                                         tRoutineRow{"cer", RULE_BY_ENDING, ROUTINE_NONE},
                                         tRoutineRow{"cir", RULE_BY_ENDING, ROUTINE_NONE}));

// Each stage applies only from its own length on.
INSTANTIATE_TEST_SUITE_P(ShortestInfinitives, RoutineChoice,
                         testing::Values(tRoutineRow{"ducir", RULE_BY_ENDING, ROUTINE_DUCIR},
                                         tRoutineRow{"guar", RULE_BY_ENDING, ROUTINE_GUAR},
                                         tRoutineRow{"guir", RULE_BY_ENDING, ROUTINE_GUIR},
                                         tRoutineRow{"quir", RULE_BY_ENDING, ROUTINE_QUIR},
                                         tRoutineRow{"llir", RULE_BY_ENDING, ROUTINE_LLIR},
                                         tRoutineRow{"ller", RULE_BY_ENDING, ROUTINE_LLIR},
                                         tRoutineRow{"aír", RULE_BY_ENDING, ROUTINE_AIR},
                                         tRoutineRow{"car", RULE_BY_ENDING, ROUTINE_CAR},
                                         tRoutineRow{"uar", RULE_BY_ENDING, ROUTINE_UAR},
                                         tRoutineRow{"ñer", RULE_BY_ENDING, ROUTINE_NIR},
                                         tRoutineRow{"üir", RULE_BY_ENDING, ROUTINE_UIR},
                                         tRoutineRow{"ar", RULE_BY_ENDING, ROUTINE_NONE},
                                         tRoutineRow{"ír", RULE_BY_ENDING, ROUTINE_NONE}));

// The editor's rule group asks the same question of the same tests.
TEST(RoutineIndexForEnding, AnswersLikeTheConstructor) {
    // This verb ends in -uir as well, so the test for -guir has to come before the one for -uir,
    // which is left for verbs such as construir.
    EXPECT_EQ(routineIndexForEnding("seguir"), ROUTINE_GUIR);
    // Here -ducir must be tried before the -cir family; otherwise the u before the ending would
    // give ROUTINE_CER_ZCO, as it does for lucir.
    EXPECT_EQ(routineIndexForEnding("conducir"), ROUTINE_DUCIR);
    // A verb that is not in the tables above, to show that the last letters decide and not a list
    // of known verbs.
    EXPECT_EQ(routineIndexForEnding(cp("proveer")), ROUTINE_EER);
    // No spelling family matches -lar, so the answer is ROUTINE_NONE and not an error.
    EXPECT_EQ(routineIndexForEnding("hablar"), ROUTINE_NONE);
    // An empty text is a valid question here, unlike in the constructor, which insists on two
    // letters. The length has to be checked before any letter is read from the end.
    EXPECT_EQ(routineIndexForEnding(""), ROUTINE_NONE);
}

// Ñ lies outside ASCII, so lower-casing that handles only A to Z would leave it a capital and fail
// here. HABLAR in the roots table would not notice.
TEST(Analysis, LowerCasesTheInfinitive) {
    const tSpanishVerb verb(cp("ÑOÑAR"), STEM_CHANGE_NONE, RULE_BY_ENDING);
    EXPECT_EQ(utf8(verb.infinitive()), "ñoñar");
    // The root must be cut from the lower-cased text, or it would keep capitals that then show up
    // in every form.
    EXPECT_EQ(utf8(verb.defaultRoot()), "ñoñ");
}

// Two letters are the least that can be cut off as an ending; ar, with an empty root, is accepted
// in the tables above, so one letter is the first length refused.
TEST(AnalysisDeath, InfinitiveOfFewerThanTwoLettersIsAProgrammingError) {
    // GoogleTest runs the statement in a child process and matches what it writes to stderr, so
    // the abort does not end the test program. The pattern is a regular expression, hence the
    // escaped parentheses, and it need only match part of the output: whatever follows Spanlib in
    // the file name is left open.
    EXPECT_DEATH(tSpanishVerb("r", STEM_CHANGE_NONE, RULE_REGULAR),
                 "Assertion failed: STRLEN\\(infinitive\\)>=2, file Spanlib");
}

} // namespace
