#include "conjugation/SpellingRules.h"

#include "conjugation/AccentedLetters.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"

namespace {

// Monosyllables whose accent tells them from an unaccented word; they keep it.
const char* const diacriticMonosyllables[] = {
    "d" E_ACUTE,  "s" E_ACUTE,       E_ACUTE "l",      "t" U_ACUTE,
    "m" I_ACUTE,  "s" I_ACUTE,       "t" E_ACUTE,      "m" A_ACUTE "s",
    "qu" E_ACUTE, "qui" E_ACUTE "n", "cu" A_ACUTE "l", "cu" A_ACUTE "n",
};

bool isWordLetter(char c) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7; // the Latin-1 letters
}

// A vowel's role in a nucleus: open (a e o), closed (i u ü) or stressed closed (í ú).
char vowelClass(char c) {
    if (isStrongVowel(c))
        return 'O';
    return (c == letter::iAcute || c == letter::uAcute) ? 'S' : 'W';
}

// The vowel groups one syllable can hold by the 2010 rules: a diphthong of
// an unstressed closed vowel and an open one, a triphthong, or two closed
// vowels (ui, iu, huí). A stressed closed vowel beside an open one, and two
// open vowels, are a hiatus.
bool isNucleus(const std::string& classes) {
    for (const char* allowed : {"O", "W", "S", "WO", "OW", "WOW", "WW", "WS", "SW"})
        if (classes == allowed)
            return true;
    return false;
}

// The u of gue, gui, que, qui is no vowel: it only tells how g and q sound.
bool isSilentU(const std::string& word, std::size_t i) {
    if (i == 0 || i + 1 >= word.size() || foldAsciiLetter(word[i]) != 'u')
        return false;
    const char before = foldAsciiLetter(word[i - 1]);
    const char after = removeAccent(foldAsciiLetter(word[i + 1]));
    return (before == 'g' || before == 'q') && (after == 'e' || after == 'i');
}

bool isDiacritic(const std::string& word) {
    const std::string lower = lowerCaseSpanish(word);
    for (const char* diacritic : diacriticMonosyllables)
        if (lower == diacritic)
            return true;
    return false;
}

void spellWord(std::string& word) {
    if (!hasAccentedVowel(word) || !isSpellingMonosyllable(word) || isDiacritic(word))
        return;
    removeAccents(word);
}

} // namespace

// Splits the vowels into nuclei from left to right, each as long as it can
// grow; an h between vowels does not split them (rehúso is split by its ú).
bool isSpellingMonosyllable(const std::string& word) {
    int nuclei = 0;
    std::string nucleus; // the classes of the vowels of the nucleus being read
    char lastVowel = '\0';
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (!isVowel(c) || isSilentU(word, i)) {
            if (foldAsciiLetter(c) != 'h')
                nucleus.clear();
            continue;
        }
        const char letterClass = vowelClass(c);
        const bool sameClosedVowel =
            !nucleus.empty() && letterClass != 'O' && nucleus.back() != 'O' &&
            removeAccent(foldAsciiLetter(lastVowel)) == removeAccent(foldAsciiLetter(c));
        if (nucleus.empty() || sameClosedVowel || !isNucleus(nucleus + letterClass)) {
            ++nuclei;
            nucleus.clear();
        }
        nucleus += letterClass;
        lastVowel = c;
    }
    return nuclei == 1;
}

std::string spelledText(const std::string& text, tSpellingRules rules) {
    if (rules == tSpellingRules::Rae1999)
        return text;
    std::string out;
    out.reserve(text.size());
    std::string word;
    for (const char c : text) {
        if (isWordLetter(c)) {
            word += c;
            continue;
        }
        spellWord(word);
        out += word;
        word.clear();
        out += c;
    }
    spellWord(word);
    return out + word;
}

std::string spelledTextBeforeSuffix(const std::string& text, const std::string& suffix,
                                    tSpellingRules rules) {
    const std::size_t tail = suffix.empty() ? 0 : suffix.size() + 1;
    if (rules == tSpellingRules::Rae1999 || tail > text.size() ||
        text.compare(text.size() - tail, tail, " " + suffix) != 0)
        return spelledText(text, rules);
    const std::size_t formLength = text.size() - tail;
    return spelledText(text.substr(0, formLength), rules) + text.substr(formLength);
}

std::string spelledFullForm(const tComplexSpanishVerb& verb, std::int8_t tense, std::int8_t subject,
                            std::int32_t subjunctiveVariant, tSpellingRules rules) {
    if (rules == tSpellingRules::Rae1999)
        return verb.fullForm(tense, subject, subjunctiveVariant);
    return spelledTextBeforeSuffix(verb.fullForm(tense, subject, subjunctiveVariant), verb.suffix(),
                                   rules);
}

const char* spellingRulesName(tSpellingRules rules) {
    return rules == tSpellingRules::Rae2010 ? "2010" : "1999";
}

bool parseSpellingRules(const std::string& text, tSpellingRules& rules) {
    if (text == "1999")
        rules = tSpellingRules::Rae1999;
    else if (text == "2010")
        rules = tSpellingRules::Rae2010;
    else
        return false;
    return true;
}
