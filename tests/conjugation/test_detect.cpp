// The irregular model proposed for a newly typed infinitive.

#include <gtest/gtest.h>

#include <string>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ModelDetect.h"
#include "support/engine_test_text.h"

namespace {

// Checks which conjugation rule is proposed from the spelling of an infinitive alone. A row pairs
// an infinitive with the rule expected for it; the parameterized tests put the text into a fresh
// record, call the engine and compare the answer. Six tables feed detectModelRule and a last one
// feeds proposedRule, which answers RULE_REGULAR for some infinitives too. In the detection tables
// RULE_BY_ENDING marks an infinitive without a model, while RULE_REGULAR marks text that is no
// infinitive. Rows share no state, so their order does not matter.
struct tDetectRow {
    // UTF-8 text as typed in the source. Accents decide the result: oír expects RULE_LIKE_OIR, but
    // oir expects RULE_BY_ENDING.
    const char* infinitive;
    int rule;
};

// GoogleTest finds this operator through the row's type and uses it to show the parameter in
// messages. Without it the raw bytes of the struct, pointer included, would be printed.
std::ostream& operator<<(std::ostream& out, const tDetectRow& row) {
    // The quotes keep the empty row and the trailing space of "tener " visible in a message.
    return out << '"' << row.infinitive << '"';
}

// The empty fixture only supplies the name that ties tables to the test: the test body runs once
// for each row of each table instantiated under this name.
class DetectModelRule : public testing::TestWithParam<tDetectRow> {};

TEST_P(DetectModelRule, ProposesTheRule) {
    tVerbContainer record;
    // The engine works on one byte per letter, so the UTF-8 literal is converted first;
    // unconverted, the í of oír would arrive as two bytes.
    record.spanish.infinitive = cp(GetParam().infinitive);
    // Set before the call so that a detection that merely echoed the stored rule would fail on the
    // rows expecting another one.
    record.spanish.rule = 5; // only the infinitive is read
    EXPECT_EQ(detectModelRule(record), GetParam().rule);
}

// The twelve verbs matched only whole, also with "se".
INSTANTIATE_TEST_SUITE_P(
    WholeWords, DetectModelRule,
    testing::Values(tDetectRow{"andar", RULE_LIKE_ANDAR}, tDetectRow{"asir", RULE_LIKE_ASIR},
                    tDetectRow{"desasir", RULE_LIKE_ASIR}, tDetectRow{"asirse", RULE_LIKE_ASIR},
                    tDetectRow{"caber", RULE_LIKE_CABER}, tDetectRow{"dar", RULE_LIKE_DAR},
                    tDetectRow{"estar", RULE_LIKE_ESTAR}, tDetectRow{"estarse", RULE_LIKE_ESTAR},
                    tDetectRow{"haber", RULE_LIKE_HABER}, tDetectRow{"ir", RULE_LIKE_IR},
                    tDetectRow{"irse", RULE_LIKE_IR}, tDetectRow{"poder", RULE_LIKE_PODER},
                    tDetectRow{"querer", RULE_LIKE_QUERER}, tDetectRow{"saber", RULE_LIKE_SABER},
                    tDetectRow{"ser", RULE_LIKE_SER}, tDetectRow{"ver", RULE_LIKE_VER}));

// Their compounds are known by name; any other verb that merely ends like
// one of them gets no model.
INSTANTIATE_TEST_SUITE_P(
    PrefixedWholeWords, DetectModelRule,
    testing::Values(tDetectRow{"desandar", RULE_LIKE_ANDAR}, tDetectRow{"prever", RULE_LIKE_VER},
                    tDetectRow{"preverse", RULE_LIKE_VER}, tDetectRow{"entrever", RULE_LIKE_VER},
                    tDetectRow{"rever", RULE_LIKE_VER}, tDetectRow{"antever", RULE_LIKE_VER},
                    tDetectRow{"trasver", RULE_LIKE_VER}, tDetectRow{"malquerer", RULE_LIKE_QUERER},
                    tDetectRow{"bienquerer", RULE_LIKE_QUERER},
                    tDetectRow{"desquerer", RULE_LIKE_QUERER},
                    tDetectRow{"resaber", RULE_LIKE_SABER}, tDetectRow{"mandar", RULE_BY_ENDING},
                    tDetectRow{"atrever", RULE_BY_ENDING}, tDetectRow{"llover", RULE_BY_ENDING},
                    tDetectRow{"rehaber", RULE_BY_ENDING},
                    tDetectRow{"deshaberse", RULE_BY_ENDING}));

// The ending models, with any prefix.
INSTANTIATE_TEST_SUITE_P(
    Endings, DetectModelRule,
    testing::Values(tDetectRow{"oír", RULE_LIKE_OIR}, tDetectRow{"desoír", RULE_LIKE_OIR},
                    tDetectRow{"caer", RULE_LIKE_CAER}, tDetectRow{"decaer", RULE_LIKE_CAER},
                    tDetectRow{"reír", RULE_LIKE_REIR}, tDetectRow{"sonreír", RULE_LIKE_REIR},
                    tDetectRow{"freír", RULE_LIKE_REIR}, tDetectRow{"reírse", RULE_LIKE_REIR},
                    tDetectRow{"decir", RULE_LIKE_DECIR}, tDetectRow{"bendecir", RULE_LIKE_DECIR},
                    tDetectRow{"hacer", RULE_LIKE_HACER}, tDetectRow{"satisfacer", RULE_LIKE_HACER},
                    tDetectRow{"poner", RULE_LIKE_PONER}, tDetectRow{"componerse", RULE_LIKE_PONER},
                    tDetectRow{"salir", RULE_LIKE_SALIR}, tDetectRow{"valer", RULE_LIKE_SALIR},
                    tDetectRow{"equivaler", RULE_LIKE_SALIR}, tDetectRow{"tener", RULE_LIKE_TENER},
                    tDetectRow{"contener", RULE_LIKE_TENER},
                    tDetectRow{"mantenerse", RULE_LIKE_TENER}, tDetectRow{"traer", RULE_LIKE_TRAER},
                    tDetectRow{"atraer", RULE_LIKE_TRAER}, tDetectRow{"venir", RULE_LIKE_VENIR},
                    tDetectRow{"prevenir", RULE_LIKE_VENIR}));

// More compounds: only the model's own letters count, not a similar ending.
INSTANTIATE_TEST_SUITE_P(Compounds, DetectModelRule,
                         testing::Values(tDetectRow{"roír", RULE_LIKE_OIR},
                                         tDetectRow{"contraer", RULE_LIKE_TRAER},
                                         tDetectRow{"recaer", RULE_LIKE_CAER},
                                         tDetectRow{"entreoír", RULE_LIKE_OIR}));

// No model: the ending's spelling routine takes over. Comparisons are exact.
INSTANTIATE_TEST_SUITE_P(
    NoModel, DetectModelRule,
    testing::Values(tDetectRow{"hablar", RULE_BY_ENDING}, tDetectRow{"buscar", RULE_BY_ENDING},
                    tDetectRow{"Tener", RULE_BY_ENDING}, tDetectRow{"TENER", RULE_BY_ENDING},
                    tDetectRow{"oir", RULE_BY_ENDING}, tDetectRow{"reir", RULE_BY_ENDING},
                    tDetectRow{"ar", RULE_BY_ENDING}, tDetectRow{"arse", RULE_BY_ENDING},
                    tDetectRow{"IRSE", RULE_BY_ENDING}));

// Not an infinitive at all.
INSTANTIATE_TEST_SUITE_P(
    NotAnInfinitive, DetectModelRule,
    testing::Values(tDetectRow{"", RULE_REGULAR}, tDetectRow{"hola", RULE_REGULAR},
                    tDetectRow{"se", RULE_REGULAR}, tDetectRow{"hablá", RULE_REGULAR},
                    tDetectRow{"tener ", RULE_REGULAR}, tDetectRow{"ser se", RULE_REGULAR}));

// For a verb the lexicon lacks: -iar is proposed regular unless it is -fiar;
// a model, another ending or no infinitive at all is what detection says.
class ProposedRule : public testing::TestWithParam<tDetectRow> {};

// A fixture of its own keeps these rows away from detectModelRule, because the two functions need
// not agree on an infinitive without a model.
TEST_P(ProposedRule, ProposesForAnUnknownVerb) {
    tVerbContainer record;
    // Stem change and rule keep the values a new record has, as the proposal is expected to follow
    // from the infinitive.
    record.spanish.infinitive = cp(GetParam().infinitive);
    EXPECT_EQ(proposedRule(record), GetParam().rule);
}

// RULE_REGULAR is reached here for two different reasons: zambiar is an infinitive in -iar, hola
// is no infinitive. The pair zambiar and zambiarse shows that "se" does not change the answer, and
// zontener that a model ending counts even behind an invented beginning.
INSTANTIATE_TEST_SUITE_P(
    Table, ProposedRule,
    testing::Values(tDetectRow{"zambiar", RULE_REGULAR}, tDetectRow{"zambiarse", RULE_REGULAR},
                    tDetectRow{"zonfiar", RULE_BY_ENDING}, tDetectRow{"zontuar", RULE_BY_ENDING},
                    tDetectRow{"zorbacar", RULE_BY_ENDING}, tDetectRow{"zontener", RULE_LIKE_TENER},
                    tDetectRow{"hola", RULE_REGULAR}));

} // namespace
