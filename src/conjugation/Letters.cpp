#include "conjugation/Letters.h"

#include <array>
#include <string_view>

#include "conjugation/AccentedLetters.h"

namespace {

// The letter sets; a NUL byte is never a member.
constexpr std::string_view vowels = "aeiou" A_ACUTE E_ACUTE I_ACUTE O_ACUTE U_ACUTE U_DIAERESIS;
constexpr std::string_view strongVowels = "aeo" A_ACUTE E_ACUTE O_ACUTE;
constexpr std::string_view weakVowels = "iu" I_ACUTE U_ACUTE U_DIAERESIS;
constexpr std::string_view accentedVowels = A_ACUTE E_ACUTE I_ACUTE O_ACUTE U_ACUTE;

// Plain and accented vowels side by side: accentVowel reads the pairs one
// way, removeAccent the other.
constexpr std::string_view plainVowels = "aeiou";

constexpr unsigned char byteAt(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]);
}

// A member of a set counts in both cases of A-Z.
constexpr std::array<unsigned char, 256> classTable() {
    std::array<unsigned char, 256> table{};
    const std::string_view sets[] = {vowels, strongVowels, weakVowels, accentedVowels};
    const unsigned char bits[] = {letterTables::VOWEL, letterTables::STRONG, letterTables::WEAK,
                                  letterTables::ACCENTED};
    for (int set = 0; set < 4; ++set)
        for (std::size_t i = 0; i < sets[set].size(); ++i) {
            const unsigned char letter = byteAt(sets[set], i);
            table[letter] |= bits[set];
            if (letter >= 'a' && letter <= 'z')
                table[letter - 'a' + 'A'] |= bits[set];
        }
    return table;
}

// Every byte to itself but those of from, which go to the letter beside them in to.
constexpr std::array<char, 256> mappingTable(std::string_view from, std::string_view to) {
    std::array<char, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[static_cast<std::size_t>(byte)] = static_cast<char>(byte);
    for (std::size_t i = 0; i < from.size(); ++i)
        table[byteAt(from, i)] = to[i];
    return table;
}

} // namespace

// Constant tables: filled before any code runs, whatever the order of
// static initialisation.
constexpr std::array<unsigned char, 256> letterTables::classes = classTable();
constexpr std::array<char, 256> letterTables::accented = mappingTable(plainVowels, accentedVowels);
constexpr std::array<char, 256> letterTables::plain = mappingTable(accentedVowels, plainVowels);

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
