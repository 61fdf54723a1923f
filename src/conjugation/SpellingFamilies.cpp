/*
 * Ties each routine chosen by an infinitive's ending to its caption and finds a row by routine
 * value; the -llir and -ñir rows share one caption because they share one routine.
 */
#include "conjugation/SpellingFamilies.h"

#include "conjugation/SpanishVerb.h"

// In the order routineIndexForEnding tries the endings.
const tSpellingFamily spellingFamilies[SPELLING_FAMILY_COUNT] = {
    {ROUTINE_DUCIR, tTextId::SpellingDucir},     {ROUTINE_GUAR, tTextId::SpellingGuar},
    {ROUTINE_GUIR, tTextId::SpellingGuir},       {ROUTINE_QUIR, tTextId::SpellingQuir},
    {ROUTINE_LLIR, tTextId::SpellingOmitFinalI}, {ROUTINE_CER_ZO, tTextId::SpellingCerZo},
    {ROUTINE_CER_ZCO, tTextId::SpellingCerZco},  {ROUTINE_AIR, tTextId::SpellingAir},
    {ROUTINE_CAR, tTextId::SpellingCar},         {ROUTINE_GAR, tTextId::SpellingGar},
    {ROUTINE_ZAR, tTextId::SpellingZar},         {ROUTINE_GER, tTextId::SpellingGer},
    {ROUTINE_EER, tTextId::SpellingEer},         {ROUTINE_IAR, tTextId::SpellingIar},
    {ROUTINE_UAR, tTextId::SpellingUar},         {ROUTINE_NIR, tTextId::SpellingOmitFinalI},
    {ROUTINE_UIR, tTextId::SpellingUir},
};

const tSpellingFamily* spellingFamilyOf(int routine) {
    // The stored value is compared because it is not the row's position: ROUTINE_DUCIR is 22 but
    // stands in row 0, so a routine value cannot index this table.
    for (const tSpellingFamily& family : spellingFamilies)
        if (family.routine == routine)
            return &family;
    return nullptr;
}
