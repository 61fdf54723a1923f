#include "conjugation/StemChanges.h"

#include "conjugation/AccentedLetters.h"

const tStemChangeKind stemChangeKinds[STEM_CHANGE_KIND_COUNT] = {
    {STEM_CHANGE_NONE, "None", "", "none", "", ""},
    {STEM_CHANGE_O_UE, "O -> UE", "UE", "o-ue", "ue", "u"},
    {STEM_CHANGE_E_IE, "E -> IE", "IE", "e-ie", "ie", "i"},
    {STEM_CHANGE_E_I, "E -> I", "I", "e-i", "i", "i"},
    {STEM_CHANGE_E_YE, "E -> YE", "YE", "e-ye", "ye", "i"},
    {STEM_CHANGE_O_HUE, "O -> HUE", "HUE", "o-hue", "hue", "u"},
    {STEM_CHANGE_I_ACCENT, "I -> " CAPITAL_I_ACUTE, CAPITAL_I_ACUTE, "i-accent", I_ACUTE, "i"},
    {STEM_CHANGE_U_ACCENT, "U -> " CAPITAL_U_ACUTE, CAPITAL_U_ACUTE, "u-accent", U_ACUTE, "u"},
};

const tStemChangeKind* stemChangeKind(int value) {
    return value >= 0 && value < STEM_CHANGE_KIND_COUNT ? &stemChangeKinds[value] : nullptr;
}
