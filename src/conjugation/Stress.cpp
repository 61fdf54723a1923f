#include "conjugation/Stress.h"

#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"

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

// Calls visit with each nucleus of the word, left to right. The nuclei are
// walked rather than gathered: attaching a pronoun needs only a count and
// the last two, and must not allocate.
template <typename Visit> void forEachNucleus(std::string_view word, Visit visit) {
    bool open = false;
    tNucleus nucleus{0, 0};
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (!isVowel(word[i]))
            continue;
        if (i > 0 && isVowel(word[i - 1]) && !splitsSyllables(word[i - 1], word[i])) {
            nucleus.last = i;
            continue;
        }
        if (open)
            visit(nucleus);
        nucleus = {i, i};
        open = true;
    }
    if (open)
        visit(nucleus);
}

// The vowel of a syllable that takes its accent: the strong one, or of two
// weak vowels the second (cuídate, enviúdate).
std::size_t accentSeat(std::string_view word, const tNucleus& nucleus) {
    for (std::size_t i = nucleus.first; i <= nucleus.last; ++i)
        if (isAccentedVowel(word[i]) || isStrongVowel(word[i]))
            return i;
    return nucleus.last;
}

bool endsInVowelNOrS(std::string_view word) {
    if (word.empty())
        return false;
    const char last = foldAsciiLetter(word.back());
    return isVowel(last) || last == 'n' || last == 's';
}

std::size_t writtenAccent(std::string_view word) {
    for (std::size_t i = word.size(); i-- > 0;)
        if (isAccentedVowel(word[i]))
            return i;
    return std::string::npos;
}

// syllablesAfter counts the syllables after the stressed one: 0 for an
// aguda, 1 for a llana, more for an esdrújula or a sobresdrújula.
bool generalRuleWritesAccent(std::string_view word, std::size_t syllables,
                             std::size_t syllablesAfter) {
    if (syllablesAfter >= 2)
        return true;
    if (syllables < 2)
        return false; // a monosyllable: its diacritic accent goes with the pronoun (dese)
    return syllablesAfter == 1 ? !endsInVowelNOrS(word) : endsInVowelNOrS(word);
}

// An accented í or ú beside a strong vowel marks a hiatus that no general
// rule would show: ríe, reír, oírlo.
bool breaksDiphthong(std::string_view word, std::size_t vowel) {
    if (!isAccentedWeakVowel(word[vowel]))
        return false;
    const bool strongBefore = vowel > 0 && isStrongVowel(word[vowel - 1]);
    const bool strongAfter = vowel + 1 < word.size() && isStrongVowel(word[vowel + 1]);
    return strongBefore || strongAfter;
}

} // namespace

std::size_t stressedVowel(std::string_view word) {
    const std::size_t accented = writtenAccent(word);
    if (accented != std::string::npos)
        return accented;
    std::size_t syllables = 0;
    tNucleus last{0, 0};
    tNucleus nextToLast{0, 0};
    forEachNucleus(word, [&](const tNucleus& nucleus) {
        ++syllables;
        nextToLast = last;
        last = nucleus;
    });
    if (syllables == 0)
        return std::string::npos;
    const bool onNextToLast = endsInVowelNOrS(word) && syllables >= 2;
    return accentSeat(word, onNextToLast ? nextToLast : last);
}

char letterWithStressOn(std::string_view word, std::size_t vowel) {
    if (!isVowel(word[vowel]))
        return word[vowel];
    std::size_t syllables = 0;
    std::size_t syllablesAfter = 0;
    forEachNucleus(word, [&](const tNucleus& nucleus) {
        ++syllables;
        if (nucleus.first > vowel)
            ++syllablesAfter;
    });
    const bool accent =
        generalRuleWritesAccent(word, syllables, syllablesAfter) || breaksDiphthong(word, vowel);
    const char plain = removeAccent(word[vowel]);
    return accent ? accentVowel(plain) : plain;
}
