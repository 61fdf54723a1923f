// The suggested difficulty: the irregular forms of a verb, measured on
// well-known verbs with the stem change and rule they have in the bundled
// database, and the level each count and rule gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "conjugation/DifficultySuggestion.h"
#include "conjugation/Vocabulary.h"

namespace {

struct tDifficultyRow {
    const char* infinitive;
    std::int8_t stemChange;
    std::int8_t rule;
    int irregularForms;
    int level;
};

const tDifficultyRow difficultyRows[] = {
    // regular
    {"hablar", STEM_CHANGE_NONE, RULE_REGULAR, 0, 1},
    {"lavarse", STEM_CHANGE_NONE, RULE_REGULAR, 0, 1},
    {"comer", STEM_CHANGE_NONE, RULE_BY_ENDING, 0, 1},
    // an irregular participle is one form, however many compound lines show it,
    // and so is an optional one or an accent on it
    {"escribir", STEM_CHANGE_NONE, RULE_BY_ENDING, 1, 2},
    {"romper", STEM_CHANGE_NONE, RULE_BY_ENDING, 1, 2},
    {"imprimir", STEM_CHANGE_NONE, RULE_BY_ENDING, 1, 2},
    // spelling, accents, -zco, the stem change of -ar and -er verbs
    {"buscar", STEM_CHANGE_NONE, RULE_BY_ENDING, 15, 2},
    {"enviar", STEM_CHANGE_NONE, RULE_BY_ENDING, 14, 2},
    {"conocer", STEM_CHANGE_NONE, RULE_BY_ENDING, 15, 2},
    {"jugar", STEM_CHANGE_O_UE, RULE_BY_ENDING, 20, 2},
    {"pensar", STEM_CHANGE_E_IE, RULE_REGULAR, 14, 2},
    {"acostarse", STEM_CHANGE_O_UE, RULE_REGULAR, 14, 2},
    {"soler", STEM_CHANGE_O_UE, RULE_REGULAR, 14, 2},
    // an accent on the stem or a rare stem change is as light as a spelling change
    {"reunir", STEM_CHANGE_U_ACCENT, RULE_REGULAR, 14, 2},
    {"errar", STEM_CHANGE_E_YE, RULE_REGULAR, 14, 2},
    {"oler", STEM_CHANGE_O_HUE, RULE_REGULAR, 14, 2},
    // a stem change and its participle; the -eer y of the preterite, its
    // subjunctive, gerund and the accent of the participle; the -ñir gerund
    {"volver", STEM_CHANGE_O_UE, RULE_BY_ENDING, 15, 2},
    {"gru\xF1ir", STEM_CHANGE_NONE, RULE_BY_ENDING, 15, 2},
    {"leer", STEM_CHANGE_NONE, RULE_BY_ENDING, 19, 2},
    {"creer", STEM_CHANGE_NONE, RULE_BY_ENDING, 19, 2},
    {"proveer", STEM_CHANGE_NONE, RULE_BY_ENDING, 19, 2},
    // a stem change with a spelling change: the most an easy verb has
    {"empezar", STEM_CHANGE_E_IE, RULE_BY_ENDING, 20, 2},
    // the -ir stem changes reach the preterite, the subjunctive and the gerund
    {"dormir", STEM_CHANGE_O_UE, RULE_REGULAR, 34, 3},
    {"sentir", STEM_CHANGE_E_IE, RULE_REGULAR, 34, 3},
    {"pedir", STEM_CHANGE_E_I, RULE_REGULAR, 34, 3},
    {"seguir", STEM_CHANGE_E_I, RULE_BY_ENDING, 34, 3},
    {"morir", STEM_CHANGE_O_UE, RULE_BY_ENDING, 35, 3},
    // the fewest forms of a medium verb: the -ducir preterite; the -uir y
    {"conducir", STEM_CHANGE_NONE, RULE_BY_ENDING, 33, 3},
    {"construir", STEM_CHANGE_NONE, RULE_BY_ENDING, 34, 3},
    // model verbs: one irregular stem still makes a medium verb
    {"asir", STEM_CHANGE_NONE, RULE_LIKE_ASIR, 15, 3},
    {"andar", STEM_CHANGE_NONE, RULE_LIKE_ANDAR, 18, 3},
    // an irregular present and more: hard, the fewest first
    {"ver", STEM_CHANGE_NONE, RULE_LIKE_VER, 25, 4},
    {"dar", STEM_CHANGE_NONE, RULE_LIKE_DAR, 26, 4},
    {"valer", STEM_CHANGE_NONE, RULE_LIKE_SALIR, 27, 4},
    {"salir", STEM_CHANGE_NONE, RULE_LIKE_SALIR, 28, 4},
    {"estar", STEM_CHANGE_NONE, RULE_LIKE_ESTAR, 32, 4},
    {"ser", STEM_CHANGE_NONE, RULE_LIKE_SER, 45, 4},
    {"ir", STEM_CHANGE_NONE, RULE_LIKE_IR, 46, 4},
    {"hacer", STEM_CHANGE_NONE, RULE_LIKE_HACER, 47, 4},
    {"poner", STEM_CHANGE_NONE, RULE_LIKE_PONER, 47, 4},
    {"tener", STEM_CHANGE_NONE, RULE_LIKE_TENER, 49, 4},
    {"decir", STEM_CHANGE_NONE, RULE_LIKE_DECIR, 51, 4},
    // the same infinitive without its rule conjugates regularly
    {"tener", STEM_CHANGE_NONE, RULE_REGULAR, 0, 1},
    // not an infinitive: nothing is shown, nothing differs
    {"hablando", STEM_CHANGE_NONE, RULE_REGULAR, 0, 1},
    {"", STEM_CHANGE_NONE, RULE_BY_ENDING, 0, 1},
};

TEST(DifficultySuggestion, CountsAndLevelsOfKnownVerbs) {
    for (const tDifficultyRow& row : difficultyRows) {
        SCOPED_TRACE(std::string(row.infinitive) + " rule " + std::to_string(row.rule));
        const tSpanishContainer spanish{row.infinitive, row.stemChange, row.rule};
        EXPECT_EQ(irregularFormCount(spanish), row.irregularForms);
        EXPECT_EQ(suggestedDifficulty(spanish), row.level);
    }
}

// The rule of the ending adds the irregular participle to a stem-changing
// verb: one form more, not one for each of the 36 compound lines.
TEST(DifficultySuggestion, TheParticipleCountsOnce) {
    const tSpanishContainer withParticiple{"volver", STEM_CHANGE_O_UE, RULE_BY_ENDING};
    const tSpanishContainer without{"volver", STEM_CHANGE_O_UE, RULE_REGULAR};
    EXPECT_EQ(irregularFormCount(withParticiple), irregularFormCount(without) + 1);
}

// The levels of the verbs most taught first rise from regular to the
// irregular models.
TEST(DifficultySuggestion, CommonVerbsRiseInOrder) {
    const tSpanishContainer ordered[] = {
        {"hablar", STEM_CHANGE_NONE, RULE_REGULAR},
        {"buscar", STEM_CHANGE_NONE, RULE_BY_ENDING},
        {"dormir", STEM_CHANGE_O_UE, RULE_REGULAR},
        {"ser", STEM_CHANGE_NONE, RULE_LIKE_SER},
    };
    for (std::size_t i = 1; i < std::size(ordered); ++i) {
        SCOPED_TRACE(ordered[i].infinitive);
        EXPECT_LT(irregularFormCount(ordered[i - 1]), irregularFormCount(ordered[i]));
        EXPECT_LT(suggestedDifficulty(ordered[i - 1]), suggestedDifficulty(ordered[i]));
    }
}

} // namespace
