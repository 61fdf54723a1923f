#include "ConjugationPages.h"

#include "ComplexVerb.h"
#include "InfinitiveText.h"
#include "Vocabulary.h"

// Captions are Windows-1252 like every engine text; none of them holds a
// letter beyond ASCII.
const tTenseGroupSpec tenseGroups[TENSE_GROUP_COUNT] = {
    {"Indicative", "Present", "Present", TENSE_PRESENT, 0},
    {"Indicative", "Imperfect", "Imperfect", TENSE_IMPERFECT, 0},
    {"Indicative", "Preterite", "Preterite", TENSE_PRETERITE, 0},
    {"Indicative", "Future", "Future", TENSE_FUTURE, 0},
    {"Indicative", "Conditional", "Conditional", TENSE_CONDITIONAL, 0},
    {"Perfect", "PresentPerfect", "Present Perfect", TENSE_PRESENT_PERFECT, 0},
    {"Perfect", "Pluperfect", "Pluperfect", TENSE_PLUPERFECT, 0},
    {"Perfect", "FuturePerfect", "Future Perfect", TENSE_FUTURE_PERFECT, 0},
    {"Perfect", "ConditionalPerfect", "Conditional Perfect", TENSE_CONDITIONAL_PERFECT, 0},
    {"Subjunctive", "PresentSubj", "Present Subjunctive", TENSE_PRESENT_SUBJUNCTIVE, 0},
    {"Subjunctive", "ImperfectSubj1", "Imperfect Subjunctive #1", TENSE_IMPERFECT_SUBJUNCTIVE, 0},
    {"Subjunctive", "ImperfectSubj2", "Imperfect Subjunctive #2", TENSE_IMPERFECT_SUBJUNCTIVE, 1},
    {"Subjunctive", "PerfectSubj", "Perfect Subjunctive", TENSE_PERFECT_SUBJUNCTIVE, 0},
    {"Subjunctive", "PluperfectSubj", "Pluperfect Subjunctive", TENSE_PLUPERFECT_SUBJUNCTIVE, 0},
    {"Command", "Command", "Affirmative command", TENSE_AFFIRMATIVE_COMMAND, 0},
    {"Command", "NegCommand", "Negative command", TENSE_NEGATIVE_COMMAND, 0},
    {"Progressive", "Progressive", "Progressive", TENSE_GERUND, 0},
};

namespace {

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

// The text of one line: "yo hablo", or "¡habla!" for a command, whose
// variant is always the first. Commands have no yo line: the caller skips it.
std::string lineText(const tComplexSpanishVerb& verb, const tTenseGroupSpec& group,
                     std::int8_t subject) {
    if (isCommand(group.tense))
        return "\xA1" + verb.fullForm(group.tense, subject, 0) + "!";
    return std::string(subjectNames[subject]) + " " +
           verb.fullForm(group.tense, subject, group.subjunctiveVariant);
}

} // namespace

void conjugationLines(const tComplexSpanishVerb& verb, const tComplexSpanishVerb& reference,
                      const tTenseGroupSpec& group, tGroupLines& lines) {
    for (tConjugationLine& line : lines) { // keeps the text buffers for the next group
        line.shown = false;
        line.bold = false;
        line.text.clear();
    }
    const std::int8_t firstSubject = isCommand(group.tense) ? SUBJECT_TU : SUBJECT_YO;
    for (std::int8_t subject = firstSubject; subject < SUBJECT_COUNT; ++subject) {
        tConjugationLine& line = lines[subject];
        line.shown = true;
        line.text = lineText(verb, group, subject);
        line.bold = line.text != lineText(reference, group, subject);
    }
}

bool conjugationLines(const tVerbContainer& record, const tTenseGroupSpec& group,
                      tGroupLines& lines) {
    lines = tGroupLines{};
    if (!isValidInfinitive(record.spanish.infinitive))
        return false;
    // The reference is the regular conjugation of the same infinitive: no
    // stem change, no spelling or model routine, no irregular participle.
    const tComplexSpanishVerb verb(record);
    const tComplexSpanishVerb reference(record.spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                                        std::string());
    conjugationLines(verb, reference, group, lines);
    return true;
}
