// The suggested difficulty: the lines of the conjugation pages that differ
// from the regular conjugation, measured on well-known verbs with the stem
// change and rule they have in the bundled database, and the level each
// count and rule gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>

#include "DifficultySuggestion.h"
#include "Vocabulary.h"

namespace {

struct tDifficultyRow {
    const char* infinitive;
    std::int8_t stemChange;
    std::int8_t rule;
    int differingLines;
    int level;
};

const tDifficultyRow difficultyRows[] = {
    // regular
    {"hablar", STEM_CHANGE_NONE, RULE_REGULAR, 0, 1},
    {"lavarse", STEM_CHANGE_NONE, RULE_REGULAR, 0, 1},
    {"comer", STEM_CHANGE_NONE, RULE_BY_ENDING, 0, 1},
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
    // a stem change with a spelling change, the -ñir and -llir gerund: the
    // most an easy verb has, below the gap of 21 .. 32 lines
    {"empezar", STEM_CHANGE_E_IE, RULE_BY_ENDING, 20, 2},
    {"gru\xF1ir", STEM_CHANGE_NONE, RULE_BY_ENDING, 20, 2},
    // the -ir stem changes reach the preterite, the subjunctive and the gerund;
    // an irregular participle alone marks the perfect and compound lines
    {"dormir", STEM_CHANGE_O_UE, RULE_REGULAR, 39, 3},
    {"sentir", STEM_CHANGE_E_IE, RULE_REGULAR, 39, 3},
    {"pedir", STEM_CHANGE_E_I, RULE_REGULAR, 39, 3},
    {"seguir", STEM_CHANGE_E_I, RULE_BY_ENDING, 39, 3},
    // the fewest lines of a medium verb: the -ducir preterite; the -uir y
    {"conducir", STEM_CHANGE_NONE, RULE_BY_ENDING, 33, 3},
    {"construir", STEM_CHANGE_NONE, RULE_BY_ENDING, 39, 3},
    {"escribir", STEM_CHANGE_NONE, RULE_BY_ENDING, 36, 3},
    {"volver", STEM_CHANGE_O_UE, RULE_BY_ENDING, 50, 3},
    {"leer", STEM_CHANGE_NONE, RULE_BY_ENDING, 59, 3},
    {"morir", STEM_CHANGE_O_UE, RULE_BY_ENDING, 75, 3},
    // model verbs: few differing lines still make a medium verb
    {"andar", STEM_CHANGE_NONE, RULE_LIKE_ANDAR, 18, 3},
    {"dar", STEM_CHANGE_NONE, RULE_LIKE_DAR, 26, 3},
    {"asir", STEM_CHANGE_NONE, RULE_LIKE_ASIR, 15, 3},
    {"salir", STEM_CHANGE_NONE, RULE_LIKE_SALIR, 28, 3},
    {"estar", STEM_CHANGE_NONE, RULE_LIKE_ESTAR, 32, 4},
    {"ser", STEM_CHANGE_NONE, RULE_LIKE_SER, 45, 4},
    {"tener", STEM_CHANGE_NONE, RULE_LIKE_TENER, 49, 4},
    {"ir", STEM_CHANGE_NONE, RULE_LIKE_IR, 51, 4},
    {"hacer", STEM_CHANGE_NONE, RULE_LIKE_HACER, 82, 4},
    {"poner", STEM_CHANGE_NONE, RULE_LIKE_PONER, 82, 4},
    {"decir", STEM_CHANGE_NONE, RULE_LIKE_DECIR, 91, 4},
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
        EXPECT_EQ(irregularFormCount(spanish), row.differingLines);
        EXPECT_EQ(suggestedDifficulty(spanish), row.level);
    }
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
