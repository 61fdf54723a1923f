#pragma once
// Which accent rules the forms are written by. The engine builds every form
// by the 1999 rules (guió, rió, crié, huí); the 2010 rules write the words
// that are monosyllables for spelling without an accent (guio, rio, crie,
// hui). The setting is applied to finished text, so every caller can use it
// on whatever the engine gave, and the default leaves that text untouched.

#include <cstdint>
#include <string>

class tComplexSpanishVerb;

enum class tSpellingRules : std::int8_t {
    Rae1999, // the default: the forms as the engine makes them
    Rae2010, // monosyllables lose their accent, diacritic ones excepted
};

// Whether a word (Windows-1252, lower case) is one syllable for spelling by
// the 2010 rules: an unstressed i or u beside a, e or o, and two different
// closed vowels (ui, iu), always count as a diphthong; a stressed í or ú
// beside a, e or o is a hiatus (oí, reí).
bool isSpellingMonosyllable(const std::string& word);

// text with every word written by the rules. With Rae1999 it is text itself;
// with Rae2010 each accented monosyllable loses its accent unless the accent
// is diacritic (dé, sé, él, tú, mí, sí, té, más, qué, quién, cuál, cuán).
std::string spelledText(const std::string& text, tSpellingRules rules);

// text written by the rules but for a final " " and suffix, which stay as
// the user typed them: the suffix text is not the engine's to respell.
std::string spelledTextBeforeSuffix(const std::string& text, const std::string& suffix,
                                    tSpellingRules rules);

// verb.fullForm written by the rules; the suffix text is left as given.
std::string spelledFullForm(const tComplexSpanishVerb& verb, std::int8_t tense, std::int8_t subject,
                            std::int32_t subjunctiveVariant, tSpellingRules rules);

// "1999" and "2010", and back; false for any other text.
const char* spellingRulesName(tSpellingRules rules);
bool parseSpellingRules(const std::string& text, tSpellingRules& rules);
