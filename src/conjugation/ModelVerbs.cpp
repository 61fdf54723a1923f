/*
 * Holds the fixed table of irregular models and finds a rule's row by subtraction, not by search.
 * The index function does the range check, and the pointer lookup goes through it, so both agree
 * on which rules name a model.
 */
#include "conjugation/ModelVerbs.h"

#include "conjugation/AccentedLetters.h"
#include "conjugation/SpanishVerb.h"

namespace {
constexpr tModelMatch whole = tModelMatch::WholeWord;
constexpr tModelMatch ending = tModelMatch::Ending;
} // namespace

// A row out of rule order would hand its rule another model's routine. As endings, "ir", "dar" and
// "ser" would also claim vivir, ayudar and coser, hence whole. An infinitive shorter than the
// row's minimum gets the routine of its ending instead.
const tModelVerb modelVerbs[MODEL_VERB_COUNT] = {
    {RULE_LIKE_ANDAR, "andar", ROUTINE_ANDAR, 2, whole},
    {RULE_LIKE_ASIR, "asir", ROUTINE_ASIR, 2, whole},
    {RULE_LIKE_CABER, "caber", ROUTINE_CABER, 5, whole},
    {RULE_LIKE_CAER, "caer", ROUTINE_CAER, 2, ending},
    {RULE_LIKE_DAR, "dar", ROUTINE_DAR, 2, whole},
    {RULE_LIKE_DECIR, "decir", ROUTINE_DECIR, 4, ending},
    {RULE_LIKE_ESTAR, "estar", ROUTINE_ESTAR, 2, whole},
    {RULE_LIKE_HABER, "haber", ROUTINE_HABER, 4, whole},
    {RULE_LIKE_HACER, "hacer", ROUTINE_HACER, 4, ending},
    {RULE_LIKE_IR, "ir", ROUTINE_IR, 2, whole},
    {RULE_LIKE_OIR, "o" I_ACUTE "r", ROUTINE_OIR, 2, ending},
    {RULE_LIKE_PODER, "poder", ROUTINE_PODER, 4, whole},
    {RULE_LIKE_PONER, "poner", ROUTINE_PONER, 4, ending},
    {RULE_LIKE_QUERER, "querer", ROUTINE_QUERER, 4, whole},
    {RULE_LIKE_REIR, "re" I_ACUTE "r", ROUTINE_REIR, 3, ending},
    {RULE_LIKE_SABER, "saber", ROUTINE_SABER, 4, whole},
    {RULE_LIKE_SALIR, "salir", ROUTINE_SALIR, 2, ending},
    {RULE_LIKE_SER, "ser", ROUTINE_SER, 3, whole},
    {RULE_LIKE_TENER, "tener", ROUTINE_TENER, 4, ending},
    {RULE_LIKE_TRAER, "traer", ROUTINE_TRAER, 2, ending},
    {RULE_LIKE_VENIR, "venir", ROUTINE_VENIR, 4, ending},
    {RULE_LIKE_VER, "ver", ROUTINE_VER, 2, whole},
};

int modelVerbIndex(int rule) {
    const int position = rule - RULE_LIKE_ANDAR;
    // RULE_LIKE_ANDAR gives 0; the rule just below it gives -1 and is refused by the first test.
    return position >= 0 && position < MODEL_VERB_COUNT ? position : -1;
}

const tModelVerb* modelVerbOfRule(int rule) {
    const int position = modelVerbIndex(rule);
    return position >= 0 ? &modelVerbs[position] : nullptr;
}
