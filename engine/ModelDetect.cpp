// The irregular model that a newly typed infinitive follows.

#include <cstring>
#include <string>

#include "AccentedLetters.h"
#include "ComplexVerb.h"
#include "InfinitiveText.h"

namespace {

struct tModelText {
    const char* text;
    int rule;
};

// Verbs recognised only as whole words: their prefixed forms (desandar,
// prever, rehaber) do not conjugate like them.
const tModelText wholeWordModels[] = {
    {"andar", RULE_LIKE_ANDAR},   {"asir", RULE_LIKE_ASIR},   {"desasir", RULE_LIKE_ASIR},
    {"caber", RULE_LIKE_CABER},   {"dar", RULE_LIKE_DAR},     {"estar", RULE_LIKE_ESTAR},
    {"haber", RULE_LIKE_HABER},   {"ir", RULE_LIKE_IR},       {"poder", RULE_LIKE_PODER},
    {"querer", RULE_LIKE_QUERER}, {"saber", RULE_LIKE_SABER}, {"ser", RULE_LIKE_SER},
    {"ver", RULE_LIKE_VER},
};

// Verbs recognised with any prefix (contener, sonreír, satisfacer), and the
// strays that follow a model without sharing its spelling (valer).
const tModelText endingModels[] = {
    {"o" I_ACUTE "r", RULE_LIKE_OIR},   {"caer", RULE_LIKE_CAER},
    {"re" I_ACUTE "r", RULE_LIKE_REIR}, {"decir", RULE_LIKE_DECIR},
    {"hacer", RULE_LIKE_HACER},         {"facer", RULE_LIKE_HACER},
    {"poner", RULE_LIKE_PONER},         {"salir", RULE_LIKE_SALIR},
    {"valer", RULE_LIKE_SALIR},         {"tener", RULE_LIKE_TENER},
    {"traer", RULE_LIKE_TRAER},         {"venir", RULE_LIKE_VENIR},
};

// Exact comparison: case and accents count.
bool endsWith(const std::string& text, const char* ending) {
    const std::size_t length = std::strlen(ending);
    return text.size() >= length && text.compare(text.size() - length, length, ending) == 0;
}

} // namespace

int detectModelRule(const tVerbContainer& record) {
    std::string infinitive = record.spanish.infinitive;
    if (!isValidInfinitive(infinitive))
        return RULE_REGULAR;
    if (endsWith(infinitive, "se"))
        infinitive.resize(infinitive.size() - 2);
    for (const tModelText& model : wholeWordModels)
        if (infinitive == model.text)
            return model.rule;
    for (const tModelText& model : endingModels)
        if (endsWith(infinitive, model.text))
            return model.rule;
    return RULE_BY_ENDING;
}
