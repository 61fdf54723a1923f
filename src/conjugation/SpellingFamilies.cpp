#include "conjugation/SpellingFamilies.h"

#include "conjugation/AccentedLetters.h"
#include "conjugation/SpanishVerb.h"

namespace {
const char* const omitFinalI = "Omit final 'i' in third person preterite and present participle";
} // namespace

// In the order routineIndexForEnding tries the endings.
const tSpellingFamily spellingFamilies[SPELLING_FAMILY_COUNT] = {
    {ROUTINE_DUCIR, "Change 'duc' to 'duj' and use irregular endings in preterite"},
    {ROUTINE_GUAR, "Place dieresis over final 'u' when followed by a weak vowel"},
    {ROUTINE_GUIR, "Omit final 'u' when followed by a strong vowel"},
    {ROUTINE_QUIR, "Change 'qu' to 'c' when followed by a strong vowel"},
    {ROUTINE_LLIR, omitFinalI},
    {ROUTINE_CER_ZO, "Change -co to -zo in (yo) present tense"},
    {ROUTINE_CER_ZCO, "Change -co to -zco in (yo) present tense"},
    {ROUTINE_AIR, "Conjugate like the irregular verb 'emba" I_ACUTE "r'"},
    {ROUTINE_CAR, "Change 'c' to 'qu' when followed by a weak vowel"},
    {ROUTINE_GAR, "Change 'g' to 'gu' when followed by a weak vowel"},
    {ROUTINE_ZAR, "Change 'z' to 'c' when followed by a weak vowel"},
    {ROUTINE_GER, "Change 'g' to 'j' when followed by a strong vowel"},
    {ROUTINE_EER, "Change 'i' to 'y' and accent 'i' in some tenses"},
    {ROUTINE_IAR, "Accent 'i' in present and present subjunctive"},
    {ROUTINE_UAR, "Accent 'u' in present and present subjunctive"},
    {ROUTINE_NIR, omitFinalI},
    {ROUTINE_UIR, "Insert 'y' in present; Change 'i' to 'y' in preterite and present participle"},
};

const tSpellingFamily* spellingFamilyOf(int routine) {
    for (const tSpellingFamily& family : spellingFamilies)
        if (family.routine == routine)
            return &family;
    return nullptr;
}
