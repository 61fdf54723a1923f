/*
 * Rates a verb from 1 to 4 by counting the conjugation lines that differ from the regular ones and
 * checking whether its rule names an irregular model. suggestedDifficulty takes the count from
 * irregularFormCount, which compares both verbs group by group.
 */
#include "DifficultySuggestion.h"

#include "ComplexVerb.h"
#include "ConjugationPages.h"
#include "InfinitiveText.h"
#include "Vocabulary.h"

int irregularFormCount(const tSpanishContainer& spanish) {
    if (!isValidInfinitive(spanish.infinitive))
        return 0;
    // The same pair the conjugation pages compare, built once for all groups.
    const tComplexSpanishVerb verb(spanish.infinitive, spanish.stemChange, spanish.rule,
                                   std::string());
    const tComplexSpanishVerb reference(spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                                        std::string());
    int count = 0;
    // One buffer serves every group, since conjugationLines resets all lines before filling them.
    tGroupLines lines;
    for (const tTenseGroupSpec& group : tenseGroups) {
        conjugationLines(verb, reference, group, lines);
        for (const tConjugationLine& line : lines)
            if (line.shown && line.bold)
                ++count;
    }
    return count;
}

int suggestedDifficulty(const tSpanishContainer& spanish) {
    const int count = irregularFormCount(spanish);
    // Relies on the model rules being the last block before RULE_COUNT.
    const bool model = spanish.rule >= RULE_LIKE_ANDAR && spanish.rule < RULE_COUNT;
    if (count == 0 && !model)
        return 1;
    if (count < MANY_IRREGULAR_FORMS)
        return model ? 3 : 2;
    // leer with 59 lines gets 3; ser with 45 gets 4 through its model rule.
    return model ? 4 : 3;
}
