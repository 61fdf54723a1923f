#include "Stress.h"

#include <vector>

#include "InfinitiveText.h"
#include "Letters.h"

namespace {

// The vowels of one syllable: first and last are byte positions.
struct tNucleus {
    std::size_t first;
    std::size_t last;
};

bool isAccentedWeakVowel(char letter) {
    return isAccentedVowel(letter) && isWeakVowel(letter);
}

// Two strong vowels, or an accented í or ú beside a strong vowel, belong to
// two syllables; any other pair of vowels is a diphthong.
bool splitsSyllables(char left, char right) {
    if (isStrongVowel(left) && isStrongVowel(right))
        return true;
    return (isAccentedWeakVowel(left) && isStrongVowel(right)) ||
           (isStrongVowel(left) && isAccentedWeakVowel(right));
}

std::vector<tNucleus> vowelNuclei(const std::string& word) {
    std::vector<tNucleus> nuclei;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (!isVowel(word[i]))
            continue;
        if (i > 0 && isVowel(word[i - 1]) && !splitsSyllables(word[i - 1], word[i]))
            nuclei.back().last = i;
        else
            nuclei.push_back({i, i});
    }
    return nuclei;
}

// The vowel of a syllable that takes its accent: the strong one, or of two
// weak vowels the second (cuídate, enviúdate).
std::size_t accentSeat(const std::string& word, const tNucleus& nucleus) {
    for (std::size_t i = nucleus.first; i <= nucleus.last; ++i)
        if (isAccentedVowel(word[i]) || isStrongVowel(word[i]))
            return i;
    return nucleus.last;
}

bool endsInVowelNOrS(const std::string& word) {
    if (word.empty())
        return false;
    const char last = foldAsciiLetter(word.back());
    return isVowel(last) || last == 'n' || last == 's';
}

std::size_t writtenAccent(const std::string& word) {
    for (std::size_t i = word.size(); i-- > 0;)
        if (isAccentedVowel(word[i]))
            return i;
    return std::string::npos;
}

// syllablesAfter counts the syllables after the stressed one: 0 for an
// aguda, 1 for a llana, more for an esdrújula or a sobresdrújula.
bool generalRuleWritesAccent(const std::string& word, std::size_t syllables,
                             std::size_t syllablesAfter) {
    if (syllablesAfter >= 2)
        return true;
    if (syllables < 2)
        return false; // a monosyllable: its diacritic accent goes with the pronoun (dese)
    return syllablesAfter == 1 ? !endsInVowelNOrS(word) : endsInVowelNOrS(word);
}

// An accented í or ú beside a strong vowel marks a hiatus that no general
// rule would show: ríe, reír, oírlo.
bool breaksDiphthong(const std::string& word, std::size_t vowel) {
    if (!isAccentedWeakVowel(word[vowel]))
        return false;
    const bool strongBefore = vowel > 0 && isStrongVowel(word[vowel - 1]);
    const bool strongAfter = vowel + 1 < word.size() && isStrongVowel(word[vowel + 1]);
    return strongBefore || strongAfter;
}

} // namespace

std::size_t stressedVowel(const std::string& word) {
    const std::size_t accented = writtenAccent(word);
    if (accented != std::string::npos)
        return accented;
    const std::vector<tNucleus> nuclei = vowelNuclei(word);
    if (nuclei.empty())
        return std::string::npos;
    const bool nextToLast = endsInVowelNOrS(word) && nuclei.size() >= 2;
    return accentSeat(word, nuclei[nuclei.size() - (nextToLast ? 2 : 1)]);
}

std::string spelledWithStressOn(const std::string& word, std::size_t vowel) {
    if (vowel >= word.size() || !isVowel(word[vowel]))
        return word;
    const std::vector<tNucleus> nuclei = vowelNuclei(word);
    std::size_t syllablesAfter = 0;
    for (const tNucleus& nucleus : nuclei)
        if (nucleus.first > vowel)
            ++syllablesAfter;
    const bool accent = generalRuleWritesAccent(word, nuclei.size(), syllablesAfter) ||
                        breaksDiphthong(word, vowel);
    std::string spelled = word;
    const char plain = removeAccent(word[vowel]);
    spelled[vowel] = accent ? accentVowel(plain) : plain;
    return spelled;
}
