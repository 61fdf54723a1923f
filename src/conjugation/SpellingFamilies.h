#pragma once
// The spelling families: one row per routine that an infinitive's ending
// selects (routineIndexForEnding), with the caption the editor's rule group
// shows for it.

#include "conjugation/Texts.h"

struct tSpellingFamily {
    int routine;     // ROUTINE_ value, ROUTINE_DUCIR .. ROUTINE_UIR
    tTextId caption; // "Change 'c' to 'qu' when followed by a weak vowel"
};

constexpr int SPELLING_FAMILY_COUNT = 17;
extern const tSpellingFamily spellingFamilies[SPELLING_FAMILY_COUNT];

// The row of a routine, or nullptr when the routine is no spelling family
// (ROUTINE_NONE, a model verb's routine).
const tSpellingFamily* spellingFamilyOf(int routine);
