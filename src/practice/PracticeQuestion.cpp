// A card made into the texts of a question and its right answers.

#include <algorithm>

#include "conjugation/ComplexVerb.h"
#include "conjugation/DefectiveVerbs.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/Voseo.h"
#include "lexicon/EnglishMeaning.h"
#include "practice/PracticeCards.h"

namespace {

bool isCommandTense(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

// Every right text of one person in one tense, by the spelling option,
// without repeats (the two imperfect subjunctive variants never coincide,
// but a form may).
void acceptedForms(const tComplexSpanishVerb& verb, std::int8_t tense, std::int8_t person,
                   const tConjugationOptions& options, std::vector<std::string>& forms) {
    // makeQuestion passes one vector again and again while it gathers readings, so the forms of
    // the previous person must go first.
    forms.clear();
    const int variants = verb.variantCount(tense);
    for (int variant = 0; variant < variants; ++variant) {
        // spelledFullForm applies the spelling option itself; the vos form comes without it and
        // gets it in a second step.
        std::string form = person == PERSON_VOS
                               ? spelledTextBeforeSuffix(vosFullForm(verb, tense, variant),
                                                         verb.suffix(), options.spelling)
                               : spelledFullForm(verb, tense, person, variant, options.spelling);
        // Variants keep their order, so the first entry is the form of variant 0, which
        // makeQuestion shows.
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(std::move(form));
    }
}

// The words of a line after its subject: "tuviese" of "yo tuviese".
std::string withoutSubject(const std::string& line, std::int8_t subject) {
    // The blank belongs to the lead, so "yo tuviese" loses three bytes. A line that does not open
    // with the subject comes back whole.
    const std::string lead = std::string(subjectNames[subject]) + " ";
    return line.compare(0, lead.size(), lead) == 0 ? line.substr(lead.size()) : line;
}

// The pages' lines of the tense, the vos line after the tú line where vos
// has one; the imperfect subjunctive shows both variants on one line.
void fillTenseLines(const tVerbContainer& record, const tComplexSpanishVerb& verb,
                    std::int8_t tense, std::int8_t person, const tConjugationOptions& options,
                    tPracticeQuestion& question) {
    const tComplexSpanishVerb reference(record.spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                                        std::string());
    tGroupLines first;
    tGroupLines more;
    const tTenseGroupSpec* firstGroup = nullptr;
    bool hasMore = false;
    // The first group of the tense fills first and also serves the vos line; a second one, as the
    // imperfect subjunctive has, fills more.
    for (const tTenseGroupSpec& group : tenseGroups) {
        if (group.tense != tense)
            continue;
        if (firstGroup == nullptr) {
            firstGroup = &group;
            conjugationLines(verb, reference, group, first, options);
        } else {
            conjugationLines(verb, reference, group, more, options);
            hasMore = true;
        }
    }
    // The vos line below dereferences firstGroup. Leaving here keeps tenseLines empty and
    // answerLine at -1.
    if (firstGroup == nullptr)
        return;
    tConjugationLine vosLine;
    if (options.voseo)
        vosConjugationLine(verb, reference, *firstGroup, options, vosLine);

    for (std::int8_t subject = SUBJECT_YO; subject < SUBJECT_COUNT; ++subject) {
        const std::size_t slot = subjectSlot(subject);
        if (!first[slot].shown || !first[slot].used)
            continue;
        std::string text = first[slot].text;
        // Only the first variant keeps its subject: "yo tuviera / tuviese".
        if (hasMore && more[slot].shown)
            text += " / " + withoutSubject(more[slot].text, subject);
        // Read before the push, when the size is still the index this line is about to get.
        if (person == subject)
            question.answerLine = static_cast<int>(question.tenseLines.size());
        question.tenseLines.push_back(std::move(text));
        if (subject == SUBJECT_TU) {
            // Vos without a form of its own (vas, da) answers with the tú line.
            if (person == PERSON_VOS)
                question.answerLine =
                    static_cast<int>(question.tenseLines.size()) - (vosLine.shown ? 0 : 1);
            if (vosLine.shown && vosLine.used)
                question.tenseLines.push_back(vosLine.text);
        }
    }
}

} // namespace

bool makeQuestion(const tVerbContainer& record, std::int8_t tense, std::int8_t person,
                  tPracticeDirection direction, const tConjugationOptions& options,
                  tPracticeQuestion& question) {
    // Clears what an earlier question left in the same object. Each refusal below therefore
    // returns an empty question, not a half-filled one.
    question = tPracticeQuestion{};
    if (!isValidInfinitive(record.spanish.infinitive))
        return false;
    if (practiceTenseCaption(tense)[0] == '\0' || !personHasForm(tense, person, options.voseo))
        return false;
    // Looked up once and asked again for each candidate reading below.
    const tDefectiveVerb* const defective = defectiveVerb(record.spanish.infinitive);
    if (!formInUse(defective, tense, person))
        return false;
    const tComplexSpanishVerb verb(record);

    question.key = {record.spanish.infinitive, tense, person, direction};
    question.moodPrompt = verb.moodPrompt(tense);
    question.subject = personName(person);
    if (isCommandTense(tense))
        question.subject = "(" + question.subject + ")";
    question.infinitive = record.spanish.infinitive;
    // Vos takes the hints of tú: the same person, spoken to the same way.
    question.hint = verb.hint(tense, person == PERSON_VOS ? std::int8_t(SUBJECT_TU) : person, 0);
    question.english = englishMeaning(record.english, tense, person);
    // No separator is added around the mood prompt or the hint: the prompt brings its own trailing
    // blank and the hint its own leading one, so an empty one leaves no stray space.
    question.text =
        question.moodPrompt + question.subject + " ______ (" + question.infinitive + ")";
    question.text += question.hint;
    // Byte 0x97 is the long dash in Windows-1252. Without an English meaning the dash is left out
    // too.
    if (!question.english.empty())
        question.text += " \x97 " + question.english;

    acceptedForms(verb, tense, person, options, question.accepted);
    // front() needs at least one form, so variantCount must be at least 1 for every practised
    // tense.
    question.shownForm = question.accepted.front();

    // Tries every practised tense with every person, vos included, under the same two conditions
    // the card itself had to pass. The card's own tense and person are therefore always among the
    // readings, and others join them when the text is the same: "hablaba" is both yo and él.
    if (direction == tPracticeDirection::Recognise) {
        std::vector<std::string> forms;
        for (const tPracticeTense& entry : practiceTenses) {
            for (std::int8_t reading = SUBJECT_YO; reading < PERSON_COUNT; ++reading) {
                if (!personHasForm(entry.tense, reading, options.voseo) ||
                    !formInUse(defective, entry.tense, reading))
                    continue;
                acceptedForms(verb, entry.tense, reading, options, forms);
                // A match with any variant counts, not just with the first.
                if (std::find(forms.begin(), forms.end(), question.shownForm) != forms.end())
                    question.readings.emplace_back(entry.tense, reading);
            }
        }
    }

    question.tenseCaption = practiceTenseCaption(tense);
    // Appends lines and derives answerLine from their number, so it relies on tenseLines still
    // being empty from the reset at the top.
    fillTenseLines(record, verb, tense, person, options, question);
    return true;
}
