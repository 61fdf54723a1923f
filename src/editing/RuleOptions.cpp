#include "editing/RuleOptions.h"

#include "conjugation/Codepage.h"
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

std::string lastTwoLettersWithoutAccents(const std::string& infinitive) {
    std::string ending = infinitive.substr(infinitive.size() - 2);
    removeAccents(ending);
    return ending;
}

} // namespace

std::string specialRuleCaption(const std::string& infinitive) {
    const tSpellingFamily* family = spellingFamilyOf(routineIndexForEnding(infinitive));
    std::string caption;
    // The table is UTF-8, the records Windows-1252: one caption holds an accent.
    if (family != nullptr)
        utf8ToCp1252(englishText(family->caption), caption);
    return caption;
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
    tVerbContainer record;
    record.spanish.infinitive = lowerCaseSpanish(boxText);
    const tProposedSetting proposal = proposeSetting(record.spanish.infinitive);
    options.followedVerb = proposal.base;
    options.unknownVerb =
        proposal.origin == tSettingOrigin::Rules && detectModelRule(record) == RULE_BY_ENDING;
    return options;
}
