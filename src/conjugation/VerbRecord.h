#pragma once
// One verb of the database: a plain value with no operations of its own.
// All strings are Windows-1252 text without line breaks.

#include <cstdint>
#include <string>

struct tSpanishContainer {
    std::string infinitive;     // lower case, trimmed; a reflexive verb keeps its "se"
    std::int8_t stemChange = 0; // STEM_CHANGE_NONE .. STEM_CHANGE_U_ACCENT
    std::int8_t rule = 0;       // RULE_BY_ENDING, RULE_REGULAR or RULE_LIKE_ANDAR .. RULE_LIKE_VER
};

struct tEnglishContainer {
    std::string infinitive;   // without "to"
    std::string presentTense; // third person singular present
    std::string pastTense;    // simple past
    std::string pastParticiple;
    std::string presentParticiple;
    std::string clarifier;  // short note shown in brackets
    bool reflexive = false; // shown with " oneself" / " himself"
};

struct tVerbContainer {
    tSpanishContainer spanish;
    tEnglishContainer english;
    std::int32_t difficulty = 4; // 1 to 4
};

inline bool operator==(const tSpanishContainer& a, const tSpanishContainer& b) {
    return a.infinitive == b.infinitive && a.stemChange == b.stemChange && a.rule == b.rule;
}
inline bool operator==(const tEnglishContainer& a, const tEnglishContainer& b) {
    return a.infinitive == b.infinitive && a.presentTense == b.presentTense &&
           a.pastTense == b.pastTense && a.pastParticiple == b.pastParticiple &&
           a.presentParticiple == b.presentParticiple && a.clarifier == b.clarifier &&
           a.reflexive == b.reflexive;
}
inline bool operator==(const tVerbContainer& a, const tVerbContainer& b) {
    return a.spanish == b.spanish && a.english == b.english && a.difficulty == b.difficulty;
}
inline bool operator!=(const tVerbContainer& a, const tVerbContainer& b) {
    return !(a == b);
}
