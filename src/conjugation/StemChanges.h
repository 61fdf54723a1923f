#pragma once
// The stem-change kinds: one row per kind, in the order of their values,
// read by the engine (the vowels it writes), the editor (the option
// captions), the verb list (the Stem column) and the terminal tool (the
// names it accepts and prints). Texts are Windows-1252.

#include <cstdint>

#include "conjugation/Texts.h"
#include "conjugation/Vocabulary.h"

struct tStemChangeKind {
    std::int8_t kind;            // STEM_CHANGE_ value, the row's own position
    tTextId caption;             // editor option: "None", "O -> UE", .. "U -> Ú"
    const char* abbreviation;    // Stem column of the list: "", "UE", .. "Ú"
    const char* toolName;        // terminal tool: "none", "o-ue", .. "u-accent"
    const char* stressedVowels;  // written for the stem vowel in the stressed present forms
    const char* preteriteVowels; // written for it in the -ir forms that take the preterite root
};

extern const tStemChangeKind stemChangeKinds[STEM_CHANGE_KIND_COUNT];

// The row of a stored value, or nullptr for a value outside the kinds (a
// hand-edited data file can hold one).
const tStemChangeKind* stemChangeKind(int value);
