/*
 * Works out what the editor offers for a typed infinitive: captions for its special and its
 * regular conjugation, the verb it follows and whether it is unknown. Text that is no valid
 * infinitive leaves the options at their defaults.
 */
#include "RuleOptions.h"

#include "Spanlib.h"

namespace {

std::string lastTwoLettersWithoutAccents(const std::string& infinitive) {
    // Needs at least two letters, or substr throws; reír gives "ir" once the accent is removed.
    std::string ending = infinitive.substr(infinitive.size() - 2);
    removeAccents(ending);
    return ending;
}

} // namespace

std::string specialRuleCaption(const std::string& infinitive) {
    const tSpellingFamily* family = spellingFamilyOf(routineIndexForEnding(infinitive));
    return family != nullptr ? family->caption : std::string();
}

tRuleOptions ruleOptionsFor(const std::string& boxText) {
    tRuleOptions options;
    if (!isValidInfinitive(boxText))
        return options;
    options.validInfinitive = true;
    const std::string infinitive = withoutReflexiveSe(boxText);
    options.enableCaption = specialRuleCaption(infinitive);
    const std::string participle = irregularPastParticiple(infinitive);
    if (!participle.empty())
        options.enableCaption = options.enableCaption.empty()
                                    ? "Irregular past participle: " + participle
                                    : options.enableCaption + "; Past participle: " + participle;
    options.disableCaption =
        "Conjugate like a regular --" + lastTwoLettersWithoutAccents(infinitive) + " verb";
    // Lower case matters here: detectModelRule compares exactly, so "Tener" would match no model.
    tVerbContainer record;
    record.spanish.infinitive = lowerCaseSpanish(boxText);
    const tProposedSetting proposal = proposeSetting(record.spanish.infinitive);
    options.followedVerb = proposal.base;
    // Unknown takes both: a proposal that came from the rules and no irregular model for the
    // ending.
    options.unknownVerb =
        proposal.origin == tSettingOrigin::Rules && detectModelRule(record) == RULE_BY_ENDING;
    return options;
}
