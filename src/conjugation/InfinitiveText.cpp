/*
 * Validates infinitive endings and folds letters, changing bytes one for one, so a folded text
 * keeps its length and its positions. The validity test works on a lowered copy, which is why its
 * ending table needs lower-case entries alone.
 */
#include "conjugation/InfinitiveText.h"

#include <cstddef>

namespace {

constexpr unsigned char multiplicationSign = 0xD7;

// The endings that make a lower-cased text an infinitive: -ar, -er, -ir and
// -ír, alone or followed by the reflexive "se".
constexpr std::string_view infinitiveEndings[] = {
    "arse", "erse", "irse", "\xEDrse", // í is 0xED in Windows-1252
    "ar",   "er",   "ir",   "\xEDr",
};

// Adding 0x20 maps a capital to its small letter: É, 0xC9, gives é, 0xE9. Without the exception ×
// would turn into 0xF7, the division sign.
char lowerSpanishLetter(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    const bool latinCapital = byte >= 0xC0 && byte <= 0xDE && byte != multiplicationSign;
    return latinCapital ? static_cast<char>(byte + 0x20) : foldAsciiLetter(c);
}

} // namespace

bool isValidInfinitive(const std::string& text) {
    const std::string lowered = lowerCaseSpanish(text);
    for (const std::string_view ending : infinitiveEndings)
        if (endsWith(lowered, ending))
            return true;
    return false;
}

std::string lowerCaseSpanish(const std::string& text) {
    std::string lowered(text);
    for (char& c : lowered)
        c = lowerSpanishLetter(c);
    return lowered;
}

std::string foldAsciiLetters(std::string text) {
    for (char& c : text)
        c = foldAsciiLetter(c);
    return text;
}

bool endsWithNoCase(std::string_view suffix, std::string_view text) {
    if (text.size() < suffix.size())
        return false;
    // The size test above keeps this unsigned subtraction from wrapping.
    const std::size_t start = text.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (foldAsciiLetter(text[start + i]) != foldAsciiLetter(suffix[i]))
            return false;
    return true;
}
