/*
 * Builds the groups of verb filters, each tying its captions and values to the tVerbFilters member
 * they belong to. Three of the choice lists are read from the conjugation tables for stem changes,
 * model verbs and spelling families, so they follow changes made there. Groups keep their title in
 * English and filterGroupTitle translates it on each call, whereas the captions of the choices are
 * translated while the table is built.
 */
#include "gui/common/FilterChoices.h"

#include <QCoreApplication>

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

// english: a text marked with QT_TRANSLATE_NOOP in this file's context.
QString text(const char* english) {
    return QCoreApplication::translate("FilterChoices", english);
}

using tChoices = std::vector<std::pair<QString, int>>;

tChoices difficultyChoices() {
    tChoices choices;
    // Caption and value are the same number: the third choice shows "3" and carries 3.
    for (int difficulty = 1; difficulty <= 4; ++difficulty)
        choices.emplace_back(QString::number(difficulty), difficulty);
    return choices;
}

tChoices stemChangeChoices() {
    tChoices choices;
    for (const tStemChangeKind& kind : stemChangeKinds)
        choices.emplace_back(uiText(kind.caption), kind.kind);
    return choices;
}

// The model verbs, then the spelling families, as the rule group names them.
tChoices routineChoices() {
    tChoices choices{
        {text(QT_TRANSLATE_NOOP("FilterChoices", "Regular (no model or spelling rule)")),
         ROUTINE_NONE}};
    for (const tModelVerb& model : modelVerbs)
        choices.emplace_back(
            text(QT_TRANSLATE_NOOP("FilterChoices", "Like %1")).arg(fromCp1252(model.name)),
            model.routine);
    // Choices are told apart by their value alone, so a second caption with the same routine would
    // select the same verbs.
    for (const tSpellingFamily& family : spellingFamilies)
        if (family.routine != ROUTINE_NIR) // the same routine as -llir
            choices.emplace_back(uiText(family.caption), family.routine);
    return choices;
}

} // namespace

const std::vector<tFilterGroup>& filterGroups() {
    // Built at the first call and kept until the program ends. The captions hold the language in
    // force at that call, so a translator has to be installed before it; one installed later
    // changes the titles but not the choices.
    static const std::vector<tFilterGroup> groups = {
        {QT_TRANSLATE_NOOP("FilterChoices", "Difficulty"), "Difficulty", difficultyChoices(),
         &tVerbFilters::difficulty},
        {QT_TRANSLATE_NOOP("FilterChoices", "Stem Change"), "Stem", stemChangeChoices(),
         &tVerbFilters::stemChange},
        {QT_TRANSLATE_NOOP("FilterChoices", "Model Verb or Spelling Rule"), "Rule",
         routineChoices(), &tVerbFilters::routine},
        {QT_TRANSLATE_NOOP("FilterChoices", "Reflexive"),
         "Reflexive",
         {{text(QT_TRANSLATE_NOOP("FilterChoices", "Reflexive verbs")), 1},
          {text(QT_TRANSLATE_NOOP("FilterChoices", "Verbs that are not reflexive")), 0}},
         &tVerbFilters::reflexive},
        {QT_TRANSLATE_NOOP("FilterChoices", "Irregular Forms"),
         "Irregular",
         {{text(QT_TRANSLATE_NOOP("FilterChoices", "Verbs with irregular forms")), 1},
          {text(QT_TRANSLATE_NOOP("FilterChoices", "Verbs without irregular forms")), 0}},
         &tVerbFilters::irregular},
    };
    return groups;
}

QString filterGroupTitle(const tFilterGroup& group) {
    return text(group.title);
}
