/*
 * Keeps the texts of the stem changes and finds a row by using the kind's value directly as index.
 */
#include "conjugation/StemChanges.h"

#include "conjugation/AccentedLetters.h"

// The last two texts can differ: o-ue writes ue under stress but u in the preterite root.
const tStemChangeKind stemChangeKinds[STEM_CHANGE_KIND_COUNT] = {
    {STEM_CHANGE_NONE, tTextId::StemChangeNone, "", "none", "", ""},
    {STEM_CHANGE_O_UE, tTextId::StemChangeOUe, "UE", "o-ue", "ue", "u"},
    {STEM_CHANGE_E_IE, tTextId::StemChangeEIe, "IE", "e-ie", "ie", "i"},
    {STEM_CHANGE_E_I, tTextId::StemChangeEI, "I", "e-i", "i", "i"},
    {STEM_CHANGE_E_YE, tTextId::StemChangeEYe, "YE", "e-ye", "ye", "i"},
    {STEM_CHANGE_O_HUE, tTextId::StemChangeOHue, "HUE", "o-hue", "hue", "u"},
    {STEM_CHANGE_I_ACCENT, tTextId::StemChangeIAccent, CAPITAL_I_ACUTE, "i-accent", I_ACUTE, "i"},
    {STEM_CHANGE_U_ACCENT, tTextId::StemChangeUAccent, CAPITAL_U_ACUTE, "u-accent", U_ACUTE, "u"},
};

const tStemChangeKind* stemChangeKind(int value) {
    // Both bounds are tested before indexing, so -1 and STEM_CHANGE_KIND_COUNT give nullptr.
    return value >= 0 && value < STEM_CHANGE_KIND_COUNT ? &stemChangeKinds[value] : nullptr;
}
