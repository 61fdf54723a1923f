#include "Letters.h"

#include <string_view>

#include "AccentedLetters.h"
#include "InfinitiveText.h"

namespace {

// The letter sets; a NUL byte is never a member.
constexpr std::string_view vowels = "aeiou" A_ACUTE E_ACUTE I_ACUTE O_ACUTE U_ACUTE U_DIAERESIS;
constexpr std::string_view strongVowels = "aeo" A_ACUTE E_ACUTE O_ACUTE;
constexpr std::string_view weakVowels = "iu" I_ACUTE U_ACUTE U_DIAERESIS;
constexpr std::string_view accentedVowels = A_ACUTE E_ACUTE I_ACUTE O_ACUTE U_ACUTE;

// Plain and accented vowels side by side: accentVowel reads the table one
// way, removeAccent the other.
constexpr std::string_view plainVowels = "aeiou";

bool isMember(char letter, std::string_view set) {
    return set.find(foldAsciiLetter(letter)) != std::string_view::npos;
}

char translate(char letter, std::string_view from, std::string_view to) {
    const std::size_t position = from.find(letter);
    return position == std::string_view::npos ? letter : to[position];
}

} // namespace

bool isVowel(char letter) {
    return isMember(letter, vowels);
}
bool isStrongVowel(char letter) {
    return isMember(letter, strongVowels);
}
bool isWeakVowel(char letter) {
    return isMember(letter, weakVowels);
}
bool isAccentedVowel(char letter) {
    return isMember(letter, accentedVowels);
}

char accentVowel(char letter) {
    return translate(letter, plainVowels, accentedVowels);
}
char removeAccent(char letter) {
    return translate(letter, accentedVowels, plainVowels);
}

bool hasAccentedVowel(const std::string& text) {
    for (char c : text)
        if (isAccentedVowel(c))
            return true;
    return false;
}

void removeAccents(std::string& text) {
    for (char& c : text)
        c = removeAccent(c);
}
