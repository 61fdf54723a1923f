#include "conjugation/ModelDetect.h"

#include <string>

#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelVerbs.h"

namespace {

// Verbs that follow a model without sharing its name: satisfacer keeps the
// old spelling of hacer, valer follows salir; and the compounds of the
// models matched whole, which their ending cannot tell from mandar or
// atrever.
struct tExtraModelName {
    const char* text;
    int rule;
    tModelMatch match;
};
const tExtraModelName extraModelNames[] = {
    {"desandar", RULE_LIKE_ANDAR, tModelMatch::WholeWord},
    {"desasir", RULE_LIKE_ASIR, tModelMatch::WholeWord},
    {"malquerer", RULE_LIKE_QUERER, tModelMatch::WholeWord},
    {"bienquerer", RULE_LIKE_QUERER, tModelMatch::WholeWord},
    {"desquerer", RULE_LIKE_QUERER, tModelMatch::WholeWord},
    {"resaber", RULE_LIKE_SABER, tModelMatch::WholeWord},
    {"prever", RULE_LIKE_VER, tModelMatch::WholeWord},
    {"entrever", RULE_LIKE_VER, tModelMatch::WholeWord},
    {"rever", RULE_LIKE_VER, tModelMatch::WholeWord},
    {"antever", RULE_LIKE_VER, tModelMatch::WholeWord},
    {"trasver", RULE_LIKE_VER, tModelMatch::WholeWord},
    {"facer", RULE_LIKE_HACER, tModelMatch::Ending},
    {"valer", RULE_LIKE_SALIR, tModelMatch::Ending},
};

bool matches(const std::string& infinitive, const char* text, tModelMatch match) {
    return match == tModelMatch::WholeWord ? infinitive == text : endsWith(infinitive, text);
}

// Every whole-word name is tried before any ending (no name of one kind
// ends another of the same kind, so the order within a kind is free).
int modelRuleOf(const std::string& infinitive, tModelMatch match) {
    for (const tModelVerb& model : modelVerbs)
        if (model.match == match && matches(infinitive, model.name, match))
            return model.rule;
    for (const tExtraModelName& extra : extraModelNames)
        if (extra.match == match && matches(infinitive, extra.text, match))
            return extra.rule;
    return RULE_BY_ENDING;
}

} // namespace

int detectModelRule(const tVerbContainer& record) {
    if (!isValidInfinitive(record.spanish.infinitive))
        return RULE_REGULAR;
    const std::string infinitive = withoutReflexiveSe(record.spanish.infinitive);
    const int wholeWord = modelRuleOf(infinitive, tModelMatch::WholeWord);
    return wholeWord != RULE_BY_ENDING ? wholeWord : modelRuleOf(infinitive, tModelMatch::Ending);
}

int proposedRule(const tVerbContainer& record) {
    const int rule = detectModelRule(record);
    if (rule != RULE_BY_ENDING)
        return rule;
    const std::string infinitive = withoutReflexiveSe(record.spanish.infinitive);
    return endsWith(infinitive, "iar") && !endsWith(infinitive, "fiar") ? int(RULE_REGULAR) : rule;
}
