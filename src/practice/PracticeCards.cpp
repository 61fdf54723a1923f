#include "practice/PracticeCards.h"

#include <functional>
#include <tuple>

#include "conjugation/Voseo.h"

namespace {

bool isCommandTense(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

} // namespace

const std::array<tPracticeTense, PRACTICE_TENSE_COUNT> practiceTenses = {{
    {TENSE_PRESENT, "Present", 0},
    {TENSE_IMPERFECT, "Imperfect", 0},
    {TENSE_PRETERITE, "Preterite", 0},
    {TENSE_FUTURE, "Future", 0},
    {TENSE_CONDITIONAL, "Conditional", 0},
    {TENSE_PRESENT_PERFECT, "Present Perfect", 1},
    {TENSE_PLUPERFECT, "Pluperfect", 1},
    {TENSE_FUTURE_PERFECT, "Future Perfect", 1},
    {TENSE_CONDITIONAL_PERFECT, "Conditional Perfect", 1},
    {TENSE_PRESENT_SUBJUNCTIVE, "Present Subjunctive", 2},
    {TENSE_IMPERFECT_SUBJUNCTIVE, "Imperfect Subjunctive", 2},
    {TENSE_PERFECT_SUBJUNCTIVE, "Perfect Subjunctive", 2},
    {TENSE_PLUPERFECT_SUBJUNCTIVE, "Pluperfect Subjunctive", 2},
    {TENSE_AFFIRMATIVE_COMMAND, "Affirmative command", 3},
    {TENSE_NEGATIVE_COMMAND, "Negative command", 3},
    {TENSE_GERUND, "Progressive", 4},
}};

const char* personName(std::int8_t person) {
    if (person == PERSON_VOS)
        return vosSubjectName;
    if (person >= 0 && person < SUBJECT_COUNT)
        return subjectNames[person];
    return "";
}

const char* practiceTenseCaption(std::int8_t tense) {
    for (const tPracticeTense& entry : practiceTenses)
        if (entry.tense == tense)
            return entry.caption;
    return "";
}

bool personHasForm(std::int8_t tense, std::int8_t person, bool voseo) {
    if (person == PERSON_VOS)
        return voseo && vosTenseDiffers(tense);
    if (person < 0 || person >= SUBJECT_COUNT)
        return false;
    return !(isCommandTense(tense) && person == SUBJECT_YO);
}

bool operator==(const tCardKey& a, const tCardKey& b) {
    return a.tense == b.tense && a.person == b.person && a.direction == b.direction &&
           a.infinitive == b.infinitive;
}

bool operator<(const tCardKey& a, const tCardKey& b) {
    return std::tie(a.infinitive, a.tense, a.person, a.direction) <
           std::tie(b.infinitive, b.tense, b.person, b.direction);
}

std::size_t tCardKeyHash::operator()(const tCardKey& key) const {
    const std::size_t small = static_cast<std::size_t>(static_cast<std::uint8_t>(key.tense)) |
                              static_cast<std::size_t>(static_cast<std::uint8_t>(key.person)) << 8 |
                              static_cast<std::size_t>(key.direction) << 16;
    return std::hash<std::string>()(key.infinitive) ^
           (small * static_cast<std::size_t>(0x9E3779B97F4A7C15ull));
}
