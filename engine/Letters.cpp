#include "Letters.h"

#include <array>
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

// The sets as one table of bits per byte, A-Z counted as a-z: every form
// asks these tests many times over.
enum : unsigned char { VOWEL = 1, STRONG = 2, WEAK = 4, ACCENTED = 8 };

constexpr unsigned char byteOf(char c) {
    return static_cast<unsigned char>(c);
}

constexpr std::array<unsigned char, 256> letterClasses() {
    std::array<unsigned char, 256> classes{};
    const std::string_view sets[] = {vowels, strongVowels, weakVowels, accentedVowels};
    const unsigned char bits[] = {VOWEL, STRONG, WEAK, ACCENTED};
    for (int set = 0; set < 4; ++set)
        for (const char letter : sets[set]) {
            classes[byteOf(letter)] |= bits[set];
            if (letter >= 'a' && letter <= 'z')
                classes[byteOf(letter) - 'a' + 'A'] |= bits[set];
        }
    return classes;
}
constexpr std::array<unsigned char, 256> classes = letterClasses();

bool isMember(char letter, unsigned char set) {
    return (classes[byteOf(letter)] & set) != 0;
}

char translate(char letter, std::string_view from, std::string_view to) {
    const std::size_t position = from.find(letter);
    return position == std::string_view::npos ? letter : to[position];
}

} // namespace

bool isVowel(char letter) {
    return isMember(letter, VOWEL);
}
bool isStrongVowel(char letter) {
    return isMember(letter, STRONG);
}
bool isWeakVowel(char letter) {
    return isMember(letter, WEAK);
}
bool isAccentedVowel(char letter) {
    return isMember(letter, ACCENTED);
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
