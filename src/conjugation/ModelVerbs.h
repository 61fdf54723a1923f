#pragma once
// The irregular model verbs: one row per model, in rule order, read by the
// engine (the routine a rule selects, the names model detection looks
// for), the editor (the items of the model list) and the terminal tool (the
// rule names it accepts and prints). Texts are Windows-1252.

#include <cstddef>
#include <cstdint>

#include "conjugation/Vocabulary.h"

// How model detection recognises a verb that follows the model by its name.
enum class tModelMatch {
    WholeWord, // the model alone: mandar and atrever do not follow andar and ver
    Ending     // any verb ending in the model's name: contener follows tener
};

struct tModelVerb {
    std::int8_t rule;           // RULE_LIKE_ value
    const char* name;           // "andar" .. "ver"; "oír" and "reír" with their accent
    int routine;                // ROUTINE_ value of the conjugation routine it selects
    std::size_t minimumLetters; // the shortest infinitive the routine can work on
    tModelMatch match;
};

// In rule order: row i has rule RULE_LIKE_ANDAR + i, the editor's list item i.
extern const tModelVerb modelVerbs[MODEL_VERB_COUNT];

// The row of a rule, or nullptr when the rule names no model verb.
const tModelVerb* modelVerbOfRule(int rule);
// The position of a rule's row in modelVerbs, or -1 when the rule names no model verb.
int modelVerbIndex(int rule);
