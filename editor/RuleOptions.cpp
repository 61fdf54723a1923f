#include "RuleOptions.h"

#include "Spanlib.h"

namespace {

const char* const omitFinalI = "Omit final 'i' in third person preterite and present participle";

// The caption of each spelling routine that an ending selects. The endings
// are the engine's own tests, so the options always describe the rule the
// verb is conjugated with.
struct tRoutineCaption {
    int routine;
    const char* caption;
};
const tRoutineCaption routineCaptions[] = {
    {ROUTINE_DUCIR, "Change 'duc' to 'duj' and use irregular endings in preterite"},
    {ROUTINE_GUAR, "Place dieresis over final 'u' when followed by a weak vowel"},
    {ROUTINE_GUIR, "Omit final 'u' when followed by a strong vowel"},
    {ROUTINE_QUIR, "Change 'qu' to 'c' when followed by a strong vowel"},
    {ROUTINE_LLIR, omitFinalI},
    {ROUTINE_CER_ZO, "Change -co to -zo in (yo) present tense"},
    {ROUTINE_CER_ZCO, "Change -co to -zco in (yo) present tense"},
    {ROUTINE_AIR, "Conjugate like the irregular verb 'emba\xEDr'"},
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

std::string withoutReflexive(const std::string& infinitive) {
    const bool reflexive =
        infinitive.size() >= 2 && infinitive.compare(infinitive.size() - 2, 2, "se") == 0;
    return reflexive ? infinitive.substr(0, infinitive.size() - 2) : infinitive;
}

std::string lastTwoLettersWithoutAccents(const std::string& infinitive) {
    std::string ending = infinitive.substr(infinitive.size() - 2);
    removeAccents(ending);
    return ending;
}

} // namespace

std::string specialRuleCaption(const std::string& infinitive) {
    const int routine = routineIndexForEnding(infinitive);
    for (const tRoutineCaption& entry : routineCaptions)
        if (entry.routine == routine)
            return entry.caption;
    return std::string();
}

tRuleOptions ruleOptionsFor(const std::string& boxText) {
    tRuleOptions options;
    if (!isValidInfinitive(boxText))
        return options;
    options.validInfinitive = true;
    const std::string infinitive = withoutReflexive(boxText);
    options.enableCaption = specialRuleCaption(infinitive);
    const std::string participle = irregularPastParticiple(infinitive);
    if (!participle.empty())
        options.enableCaption = options.enableCaption.empty()
                                    ? "Irregular past participle: " + participle
                                    : options.enableCaption + "; Past participle: " + participle;
    options.disableCaption =
        "Conjugate like a regular --" + lastTwoLettersWithoutAccents(infinitive) + " verb";
    return options;
}
