#pragma once
// What the statistics page of the practice mode shows, as the progress file
// answers it. No Qt; infinitives are Windows-1252.

#include <cstdint>
#include <string>
#include <vector>

#include "practice/PracticeCards.h"

struct tAccuracy {
    int answered = 0;
    int right = 0; // near misses under lenient checking count as right
    double ratio() const { return answered == 0 ? 0.0 : double(right) / answered; }
};

struct tTenseAccuracy {
    std::int8_t tense = 0;
    tAccuracy accuracy;
};

struct tVerbAccuracy {
    std::string infinitive;
    tAccuracy accuracy;
    int cards = 0;
    int due = 0; // cards due at the time asked for
};

struct tFormAccuracy {
    tCardKey key;
    tAccuracy accuracy;
    int lapses = 0;
};

struct tDayActivity {
    std::int64_t day = 0; // local day number, as the reviews were stored
    tAccuracy accuracy;
};

struct tPracticeStatistics {
    tAccuracy total;
    std::vector<tTenseAccuracy> byTense; // in practiceTenses order, answered ones only
    std::vector<tVerbAccuracy> byVerb;   // most answered first
    std::vector<tFormAccuracy> weakest;  // the worst accuracy first (at most 20)
    std::vector<tDayActivity> days;      // oldest first, days with reviews only
};
