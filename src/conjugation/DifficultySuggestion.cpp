#include "conjugation/DifficultySuggestion.h"

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Vocabulary.h"

namespace {

// The groups whose lines all hold one form with an auxiliary: the participle
// after haber, the gerund after estar. A learner meets that form once.
bool isParticipleGroup(std::int8_t tense) {
    return tense >= TENSE_PRESENT_PERFECT && tense <= TENSE_PLUPERFECT_SUBJUNCTIVE;
}

} // namespace

int irregularFormCount(const tSpanishContainer& spanish) {
    if (!isValidInfinitive(spanish.infinitive))
        return 0;
    // The same pair the conjugation pages compare, built once for all groups.
    const tComplexSpanishVerb verb(spanish.infinitive, spanish.stemChange, spanish.rule,
                                   std::string());
    const tComplexSpanishVerb reference(spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                                        std::string());
    int count = 0;
    bool participleDiffers = false;
    bool gerundDiffers = false;
    tGroupLines lines;
    for (const tTenseGroupSpec& group : tenseGroups) {
        conjugationLines(verb, reference, group, lines);
        int bold = 0;
        for (const tConjugationLine& line : lines)
            if (line.shown && line.bold)
                ++bold;
        if (isParticipleGroup(group.tense))
            participleDiffers = participleDiffers || bold > 0;
        else if (group.tense == TENSE_GERUND)
            gerundDiffers = gerundDiffers || bold > 0;
        else
            count += bold;
    }
    return count + (participleDiffers ? 1 : 0) + (gerundDiffers ? 1 : 0);
}

int suggestedDifficulty(const tSpanishContainer& spanish) {
    const int count = irregularFormCount(spanish);
    const bool model = spanish.rule >= RULE_LIKE_ANDAR && spanish.rule < RULE_COUNT;
    if (count == 0 && !model)
        return 1;
    if (count < MANY_IRREGULAR_FORMS)
        return model ? 3 : 2;
    return model ? 4 : 3;
}
