#pragma once
// Single-letter tests and accent mappings on Windows-1252 bytes.
// The tests fold A-Z before comparing; accented capitals never count.
// Each reads one table by byte: the stress of every reflexive form asks
// them for every letter, so they are inline.

#include <array>
#include <string>
#include <string_view>

namespace letterTables {
enum : unsigned char { VOWEL = 1, STRONG = 2, WEAK = 4, ACCENTED = 8 };
extern const std::array<unsigned char, 256> classes; // the bits above, by byte
extern const std::array<char, 256> accented;         // a->á ... u->ú, every other byte itself
extern const std::array<char, 256> plain;            // á->a ... ú->u, every other byte itself

inline unsigned char byteOf(char letter) {
    return static_cast<unsigned char>(letter);
}
inline bool isIn(char letter, unsigned char set) {
    return (classes[byteOf(letter)] & set) != 0;
}
} // namespace letterTables

inline bool isVowel(char letter) { // a e i o u á é í ó ú ü
    return letterTables::isIn(letter, letterTables::VOWEL);
}
inline bool isStrongVowel(char letter) { // a e o á é ó
    return letterTables::isIn(letter, letterTables::STRONG);
}
inline bool isWeakVowel(char letter) { // i u í ú ü
    return letterTables::isIn(letter, letterTables::WEAK);
}
inline bool isAccentedVowel(char letter) { // á é í ó ú
    return letterTables::isIn(letter, letterTables::ACCENTED);
}

inline char accentVowel(char letter) { // a->á e->é i->í o->ó u->ú, else unchanged
    return letterTables::accented[letterTables::byteOf(letter)];
}
inline char removeAccent(char letter) { // á->a é->e í->i ó->o ú->u, else unchanged
    return letterTables::plain[letterTables::byteOf(letter)];
}

// Whether a stressed i or u written right after text stands in hiatus with
// a strong vowel across a silent h, and so takes the accent: re-h-íce,
// pro-h-íbo, re-h-úyo. The h keeps no vowels apart in writing. Lower case.
inline bool endsInStrongVowelAndH(std::string_view text) {
    const std::size_t size = text.size();
    return size >= 2 && text[size - 1] == 'h' && isStrongVowel(text[size - 2]);
}

bool hasAccentedVowel(const std::string& text);
void removeAccents(std::string& text); // in place; the length never changes
