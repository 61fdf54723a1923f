/*
 * Normalises the text of the editor boxes and builds the English tab's guessed forms and example
 * sentences. The functions keep no state and return new strings, leaving their arguments
 * unchanged.
 */
#include "editing/EnglishForms.h"

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "lexicon/EnglishInflection.h"
#include "lexicon/search/FormSearch.h"

namespace {

constexpr unsigned char noBreakSpace = 0xA0;

// The cast matters where char is signed: ñ (0xF1) would be -15 there and be trimmed as if it were
// a blank.
bool isTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

std::string normaliseEditorText(const std::string& text) {
    // Capitals as the infinitive test lowers them (A-Z and the accented
    // ones); a no-break space is a plain blank.
    std::string lowered = lowerCaseSpanish(text);
    // Done before the trimming, so that a no-break space at either end is trimmed too.
    for (char& c : lowered)
        if (static_cast<unsigned char>(c) == noBreakSpace)
            c = ' ';
    std::size_t first = 0;
    std::size_t end = lowered.size();
    while (first < end && isTrimmed(lowered[first]))
        ++first;
    while (end > first && isTrimmed(lowered[end - 1]))
        --end;
    // For text made up of blanks first has reached end, and the result is empty.
    return lowered.substr(first, end - first);
}

tAutoFillForms autoFillForms(const std::string& englishInfinitive) {
    const tEnglishForms forms = inflectEnglish(englishInfinitive);
    return {forms.presentTense, forms.pastTense, forms.pastParticiple, forms.presentParticiple};
}

tExampleTexts exampleTexts(const tEnglishContainer& english) {
    tExampleTexts texts;
    texts.youEnter = "He " + english.presentTense;
    if (english.reflexive)
        texts.youEnter += " himself";
    // Copied after "himself" is added, so the clarifier comes last: "He washes himself
    // (clarifier)".
    texts.youSee = texts.youEnter;
    if (!english.clarifier.empty())
        texts.youSee += " (" + english.clarifier + ")";
    return texts;
}
