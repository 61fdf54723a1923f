#pragma once
// Where the stress of a word falls, and the written accent the general
// rules of Spanish spelling give it there. Texts are Windows-1252, lower
// case (a capital vowel counts as a vowel but never takes an accent).

#include <cstddef>
#include <string>
#include <string_view>

// The vowel that carries the stress: the one with a written accent, else
// the next-to-last syllable of a word ending in a vowel, n or s and the
// last syllable of any other. npos when the word has no vowel.
std::size_t stressedVowel(std::string_view word);

// The letter at position vowel of word when the word is stressed there,
// with the written accent placed by the general rules: always on an
// esdrújula, on a llana that does not end in a vowel, n or s, on an aguda of
// more than one syllable that does; and kept on an í or ú that stands apart
// from a strong vowel (ríete, reírse). The letter itself where it is no vowel.
char letterWithStressOn(std::string_view word, std::size_t vowel);
