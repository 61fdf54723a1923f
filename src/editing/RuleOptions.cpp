/*
 * Works out what the Conjugation Rule group can offer for a typed infinitive: the texts of its
 * special and regular options, and whether the verb is known. ruleOptionsFor tests the text first
 * and derives the rest from it; an empty enableCaption tells the editor controller that there is
 * no special option.
 */
#include "editing/RuleOptions.h"

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/ModelDetect.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingFamilies.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormSearch.h"

namespace {

// Needs at least two characters; with fewer the subtraction wraps round and substr throws. The
// accent is removed so that oír gives "ir".
std::string lastTwoLettersWithoutAccents(const std::string& infinitive) {
    std::string ending = infinitive.substr(infinitive.size() - 2);
    removeAccents(ending);
    return ending;
}

} // namespace

std::string specialRuleCaption(const std::string& infinitive) {
    const tSpellingFamily* family = spellingFamilyOf(routineIndexForEnding(infinitive));
    return family != nullptr ? englishCp1252({family->caption, {}}) : std::string();
}

tRuleOptions ruleOptionsFor(const std::string& boxText) {
    tRuleOptions options;
    // Invalid text returns the defaults, with validInfinitive left unset, which refreshRule tests.
    if (!isValidInfinitive(boxText))
        return options;
    options.validInfinitive = true;
    const std::string infinitive = withoutReflexiveSe(boxText);
    const tSpellingFamily* family = spellingFamilyOf(routineIndexForEnding(infinitive));
    const std::string participle = irregularPastParticiple(infinitive);
    // The case with both a family and an irregular participle has to come first, or the family
    // alone would win and the participle go unmentioned.
    if (family != nullptr && !participle.empty())
        options.enableText = {tTextId::RuleWithParticiple,
                              {tTextArg::ofText(family->caption), tTextArg::ofWords(participle)}};
    else if (family != nullptr)
        options.enableText = {family->caption, {}};
    else if (!participle.empty())
        options.enableText = {tTextId::RuleIrregularParticiple, {tTextArg::ofWords(participle)}};
    options.disableText = {tTextId::RuleRegular,
                           {tTextArg::ofWords(lastTwoLettersWithoutAccents(infinitive))}};
    options.enableCaption = englishCp1252(options.enableText);
    options.disableCaption = englishCp1252(options.disableText);
    tVerbContainer record;
    record.spanish.infinitive = lowerCaseSpanish(boxText);
    const tProposedSetting proposal = proposeSetting(record.spanish.infinitive);
    options.followedVerb = proposal.base;
    // Both tests must hold: the proposal comes from the rules and model detection gives no more
    // than RULE_BY_ENDING.
    options.unknownVerb =
        proposal.origin == tSettingOrigin::Rules && detectModelRule(record) == RULE_BY_ENDING;
    return options;
}
