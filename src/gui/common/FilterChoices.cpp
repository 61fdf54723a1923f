#include "gui/common/FilterChoices.h"

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingFamilies.h"
#include "conjugation/StemChanges.h"
#include "gui/common/TextCodec.h"
#include "gui/common/UiText.h"
#include "lexicon/search/FormSearch.h"

namespace {

using tChoices = std::vector<std::pair<QString, int>>;

tChoices difficultyChoices() {
    tChoices choices;
    for (int difficulty = 1; difficulty <= 4; ++difficulty)
        choices.emplace_back(QString::number(difficulty), difficulty);
    return choices;
}

tChoices stemChangeChoices() {
    tChoices choices;
    for (const tStemChangeKind& kind : stemChangeKinds)
        choices.emplace_back(fromCp1252(kind.caption), kind.kind);
    return choices;
}

// The model verbs, then the spelling families, as the rule group names them.
tChoices routineChoices() {
    tChoices choices{{QStringLiteral("Regular (no model or spelling rule)"), ROUTINE_NONE}};
    for (const tModelVerb& model : modelVerbs)
        choices.emplace_back(QStringLiteral("Like %1").arg(fromCp1252(model.name)), model.routine);
    for (const tSpellingFamily& family : spellingFamilies)
        if (family.routine != ROUTINE_NIR) // the same routine as -llir
            choices.emplace_back(uiText(family.caption), family.routine);
    return choices;
}

} // namespace

const std::vector<tFilterGroup>& filterGroups() {
    static const std::vector<tFilterGroup> groups = {
        {"Difficulty", "Difficulty", difficultyChoices(), &tVerbFilters::difficulty},
        {"Stem Change", "Stem", stemChangeChoices(), &tVerbFilters::stemChange},
        {"Model Verb or Spelling Rule", "Rule", routineChoices(), &tVerbFilters::routine},
        {"Reflexive",
         "Reflexive",
         {{QStringLiteral("Reflexive verbs"), 1},
          {QStringLiteral("Verbs that are not reflexive"), 0}},
         &tVerbFilters::reflexive},
        {"Irregular Forms",
         "Irregular",
         {{QStringLiteral("Verbs with irregular forms"), 1},
          {QStringLiteral("Verbs without irregular forms"), 0}},
         &tVerbFilters::irregular},
    };
    return groups;
}
