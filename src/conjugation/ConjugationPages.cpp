#include "conjugation/ConjugationPages.h"

#include "conjugation/ComplexVerb.h"
#include "conjugation/DefectiveVerbs.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"

namespace {
constexpr const auto& pages = conjugationPages;
} // namespace

// The captions stand in the table of texts; all of them are ASCII, so they
// read the same as Windows-1252.
const tTenseGroupSpec tenseGroups[TENSE_GROUP_COUNT] = {
    {pages[0], "Present", tTextId::Present, TENSE_PRESENT, 0},
    {pages[0], "Imperfect", tTextId::Imperfect, TENSE_IMPERFECT, 0},
    {pages[0], "Preterite", tTextId::Preterite, TENSE_PRETERITE, 0},
    {pages[0], "Future", tTextId::Future, TENSE_FUTURE, 0},
    {pages[0], "Conditional", tTextId::Conditional, TENSE_CONDITIONAL, 0},
    {pages[1], "PresentPerfect", tTextId::PresentPerfect, TENSE_PRESENT_PERFECT, 0},
    {pages[1], "Pluperfect", tTextId::Pluperfect, TENSE_PLUPERFECT, 0},
    {pages[1], "FuturePerfect", tTextId::FuturePerfect, TENSE_FUTURE_PERFECT, 0},
    {pages[1], "ConditionalPerfect", tTextId::ConditionalPerfect, TENSE_CONDITIONAL_PERFECT, 0},
    {pages[2], "PresentSubj", tTextId::PresentSubjunctive, TENSE_PRESENT_SUBJUNCTIVE, 0},
    {pages[2], "ImperfectSubj1", tTextId::ImperfectSubjunctive1, TENSE_IMPERFECT_SUBJUNCTIVE, 0},
    {pages[2], "ImperfectSubj2", tTextId::ImperfectSubjunctive2, TENSE_IMPERFECT_SUBJUNCTIVE, 1},
    {pages[2], "PerfectSubj", tTextId::PerfectSubjunctive, TENSE_PERFECT_SUBJUNCTIVE, 0},
    {pages[2], "PluperfectSubj", tTextId::PluperfectSubjunctive, TENSE_PLUPERFECT_SUBJUNCTIVE, 0},
    {pages[3], "Command", tTextId::AffirmativeCommand, TENSE_AFFIRMATIVE_COMMAND, 0},
    {pages[3], "NegCommand", tTextId::NegativeCommand, TENSE_NEGATIVE_COMMAND, 0},
    {pages[4], "Progressive", tTextId::Progressive, TENSE_GERUND, 0},
};

int conjugationPageIndex(const tTenseGroupSpec& group) {
    for (int page = 0; page < CONJUGATION_PAGE_COUNT; ++page)
        if (group.page == conjugationPages[page])
            return page;
    return -1;
}

namespace {

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

// verb.fullForm written by the rules, appended to text. The 1999 rules leave
// the form as the engine makes it, so the form goes straight into text.
void appendSpelledFullForm(const tComplexSpanishVerb& verb, std::int8_t tense, std::int8_t subject,
                           std::int32_t subjunctiveVariant, tSpellingRules spelling,
                           std::string& text) {
    if (spelling == tSpellingRules::Rae1999)
        verb.appendFullForm(tense, subject, subjunctiveVariant, text);
    else
        text += spelledFullForm(verb, tense, subject, subjunctiveVariant, spelling);
}

// The text of one line, written over text: "yo hablo", or "¡habla!" for a
// command, whose variant is the first. Commands have no yo line: the caller
// skips it. A second present adds its form after a slash, as the practice
// joins -ra and -se: "yo irgo / yergo", "¡irgue! / ¡yergue!".
void writeLineText(const tComplexSpanishVerb& verb, const tTenseGroupSpec& group,
                   std::int8_t subject, tSpellingRules spelling, std::string& text) {
    text.clear();
    const bool second =
        verb.hasSecondPresentIn(group.tense) && verb.hasVariant(group.tense, subject, 1);
    if (isCommand(group.tense)) {
        text += '\xA1';
        appendSpelledFullForm(verb, group.tense, subject, 0, spelling, text);
        text += '!';
        if (second) {
            text += " / \xA1";
            appendSpelledFullForm(verb, group.tense, subject, 1, spelling, text);
            text += '!';
        }
        return;
    }
    text += subjectNames[subject];
    text += ' ';
    appendSpelledFullForm(verb, group.tense, subject, group.subjunctiveVariant, spelling, text);
    if (second) {
        text += " / ";
        appendSpelledFullForm(verb, group.tense, subject, 1, spelling, text);
    }
}

// The same for vos.
std::string vosLineText(const tComplexSpanishVerb& verb, const tTenseGroupSpec& group,
                        tSpellingRules spelling) {
    const std::int32_t variant = isCommand(group.tense) ? 0 : group.subjunctiveVariant;
    const std::string text =
        spelledTextBeforeSuffix(vosFullForm(verb, group.tense, variant), verb.suffix(), spelling);
    if (isCommand(group.tense))
        return "\xA1" + text + "!";
    return std::string(vosSubjectName) + " " + text;
}

// Every line unshown and empty, the text buffers kept for the next group.
void clearLines(tGroupLines& lines) {
    for (tConjugationLine& line : lines) {
        line.shown = false;
        line.bold = false;
        line.used = true;
        line.text.clear();
    }
}

tComplexSpanishVerb regularReference(const tVerbContainer& record) {
    // The reference is the regular conjugation of the same infinitive: no
    // stem change, no spelling or model routine, no irregular participle.
    return tComplexSpanishVerb(record.spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                               std::string());
}

} // namespace

void conjugationLines(const tComplexSpanishVerb& verb, const tComplexSpanishVerb& reference,
                      const tTenseGroupSpec& group, tGroupLines& lines) {
    conjugationLines(verb, reference, group, lines, tConjugationOptions());
}

void conjugationLines(const tComplexSpanishVerb& verb, const tComplexSpanishVerb& reference,
                      const tTenseGroupSpec& group, tGroupLines& lines,
                      const tConjugationOptions& options) {
    clearLines(lines);
    const std::int8_t firstSubject = isCommand(group.tense) ? SUBJECT_TU : SUBJECT_YO;
    const tDefectiveVerb* const defective = defectiveVerb(verb.infinitive());
    std::string referenceText;
    for (std::int8_t subject = firstSubject; subject < SUBJECT_COUNT; ++subject) {
        tConjugationLine& line = lines[subjectSlot(subject)];
        line.shown = true;
        line.used = formInUse(defective, group.tense, subject);
        writeLineText(verb, group, subject, options.spelling, line.text);
        writeLineText(reference, group, subject, options.spelling, referenceText);
        line.bold = line.text != referenceText;
    }
}

bool conjugationLines(const tVerbContainer& record, const tTenseGroupSpec& group,
                      tGroupLines& lines) {
    return conjugationLines(record, group, lines, tConjugationOptions());
}

bool conjugationLines(const tVerbContainer& record, const tTenseGroupSpec& group,
                      tGroupLines& lines, const tConjugationOptions& options) {
    clearLines(lines);
    if (!isValidInfinitive(record.spanish.infinitive))
        return false;
    const tComplexSpanishVerb verb(record);
    conjugationLines(verb, regularReference(record), group, lines, options);
    return true;
}

void vosConjugationLine(const tComplexSpanishVerb& verb, const tComplexSpanishVerb& reference,
                        const tTenseGroupSpec& group, const tConjugationOptions& options,
                        tConjugationLine& line) {
    line.shown = false;
    line.bold = false;
    line.used = true;
    line.text.clear();
    const std::int32_t variant = isCommand(group.tense) ? 0 : group.subjunctiveVariant;
    if (!options.voseo || !hasOwnVosForm(verb, group.tense, variant))
        return;
    line.shown = true;
    line.used = formInUse(verb.infinitive(), group.tense, SUBJECT_COUNT);
    line.text = vosLineText(verb, group, options.spelling);
    line.bold = line.text != vosLineText(reference, group, options.spelling);
}

bool vosConjugationLine(const tVerbContainer& record, const tTenseGroupSpec& group,
                        const tConjugationOptions& options, tConjugationLine& line) {
    line = tConjugationLine{};
    if (!isValidInfinitive(record.spanish.infinitive))
        return false;
    const tComplexSpanishVerb verb(record);
    vosConjugationLine(verb, regularReference(record), group, options, line);
    return true;
}
