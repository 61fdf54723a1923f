/*
 * Holds the fixed table of practised tenses, decides which persons have a form in a tense, and
 * gives card keys their equality, order and hash. Lookups by tense go through the table, so a
 * tense absent from it yields a null entry and an empty caption, and makeQuestion refuses it on
 * that caption. Equality, order and hash cover the same four key fields and must change together,
 * or hashed and sorted containers would disagree on which cards are the same.
 */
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
    {TENSE_PRESENT, tTextId::Present, 0},
    {TENSE_IMPERFECT, tTextId::Imperfect, 0},
    {TENSE_PRETERITE, tTextId::Preterite, 0},
    {TENSE_FUTURE, tTextId::Future, 0},
    {TENSE_CONDITIONAL, tTextId::Conditional, 0},
    {TENSE_PRESENT_PERFECT, tTextId::PresentPerfect, 1},
    {TENSE_PLUPERFECT, tTextId::Pluperfect, 1},
    {TENSE_FUTURE_PERFECT, tTextId::FuturePerfect, 1},
    {TENSE_CONDITIONAL_PERFECT, tTextId::ConditionalPerfect, 1},
    {TENSE_PRESENT_SUBJUNCTIVE, tTextId::PresentSubjunctive, 2},
    {TENSE_IMPERFECT_SUBJUNCTIVE, tTextId::ImperfectSubjunctive, 2},
    {TENSE_PERFECT_SUBJUNCTIVE, tTextId::PerfectSubjunctive, 2},
    {TENSE_PLUPERFECT_SUBJUNCTIVE, tTextId::PluperfectSubjunctive, 2},
    {TENSE_AFFIRMATIVE_COMMAND, tTextId::AffirmativeCommand, 3},
    {TENSE_NEGATIVE_COMMAND, tTextId::NegativeCommand, 3},
    {TENSE_GERUND, tTextId::Progressive, 4},
}};

const char* personName(std::int8_t person) {
    if (person == PERSON_VOS)
        return vosSubjectName;
    if (person >= 0 && person < SUBJECT_COUNT)
        return subjectNames[person];
    return "";
}

const tPracticeTense* practiceTenseOf(std::int8_t tense) {
    for (const tPracticeTense& entry : practiceTenses)
        if (entry.tense == tense)
            return &entry;
    return nullptr;
}

const char* practiceTenseCaption(std::int8_t tense) {
    const tPracticeTense* const entry = practiceTenseOf(tense);
    return entry != nullptr ? englishText(entry->caption) : "";
}

bool personHasForm(std::int8_t tense, std::int8_t person, bool voseo) {
    // Vos has to be settled before the range check: PERSON_VOS equals SUBJECT_COUNT, so the check
    // below would refuse it.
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
    // One byte each for tense and person, direction above them: tense 2, person 3, direction 1
    // pack to 2 + 768 + 65536 = 66306. The casts to uint8_t keep a negative value from spreading
    // its sign bits over the other fields.
    const std::size_t small = static_cast<std::size_t>(static_cast<std::uint8_t>(key.tense)) |
                              static_cast<std::size_t>(static_cast<std::uint8_t>(key.person)) << 8 |
                              static_cast<std::size_t>(key.direction) << 16;
    // The multiplier is odd, so different packed values stay different after the product wraps.
    return std::hash<std::string>()(key.infinitive) ^
           (small * static_cast<std::size_t>(0x9E3779B97F4A7C15ull));
}
