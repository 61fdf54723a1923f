/*
 * Prepares English text for the verb editor: it normalises what was typed, derives the four forms
 * that can be filled in from an infinitive, and builds the example sentences for a meaning. The
 * functions share no state.
 */
#include "EnglishForms.h"

#include "Spanlib.h"

namespace {

constexpr unsigned char noBreakSpace = 0xA0;

bool isTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// Windows-1252 capitals: A-Z, and the accented ones from 0xC0 (À) to 0xDE
// (Þ) except 0xD7 (×), each 0x20 above its small letter. The no-break space
// becomes a plain blank.
char lowerLetter(char c) {
    // Both ranges are compared on the unsigned byte, since a plain char may be negative above
    // 0x7F.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    return byte == noBreakSpace ? ' ' : c;
}

} // namespace

std::string normaliseEditorText(const std::string& text) {
    std::string lowered;
    lowered.reserve(text.size());
    for (const char c : text)
        lowered += lowerLetter(c);
    // Trimming follows the lowering, because only then is a no-break space at either end a blank
    // that isTrimmed accepts.
    std::size_t first = 0;
    std::size_t end = lowered.size();
    while (first < end && isTrimmed(lowered[first]))
        ++first;
    while (end > first && isTrimmed(lowered[end - 1]))
        --end;
    return lowered.substr(first, end - first);
}

tAutoFillForms autoFillForms(const std::string& englishInfinitive) {
    const tEnglishForms forms = inflectEnglish(englishInfinitive);
    // The braces fill the result by position, so this order must match its fields.
    return {forms.presentTense, forms.pastTense, forms.pastParticiple, forms.presentParticiple};
}

tExampleTexts exampleTexts(const tEnglishContainer& english) {
    tExampleTexts texts;
    texts.youEnter = "He " + english.presentTense;
    if (english.reflexive)
        texts.youEnter += " himself";
    texts.youSee = texts.youEnter;
    if (!english.clarifier.empty())
        texts.youSee += " (" + english.clarifier + ")";
    return texts;
}
