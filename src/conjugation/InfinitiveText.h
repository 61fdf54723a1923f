#pragma once
// Tests and conversions applied to infinitive texts (Windows-1252), and the
// text helpers the whole program shares: the engine, the window and the
// terminal tool test endings and fold letters with these and nothing else.

#include <cstddef>
#include <string>
#include <string_view>

// True when the text, lower-cased, ends in -ar, -er, -ir or -ír, optionally followed by "se".
bool isValidInfinitive(const std::string& text);

// A copy with A-Z and the Latin-1 capitals À..Þ (except ×) lowered.
std::string lowerCaseSpanish(const std::string& text);

// True when text ends with suffix, folding only A-Z on both sides.
bool endsWithNoCase(std::string_view suffix, std::string_view text);

// A-Z lowered; every other byte, accented capitals included, unchanged.
inline char foldAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A copy with A-Z lowered.
std::string foldAsciiLetters(std::string text);

// True when text ends with ending, byte for byte: case and accents count.
// The endings tested are a few letters long: a loop compares them without
// a call to memcmp.
inline bool endsWith(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size())
        return false;
    const char* tail = text.data() + (text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (tail[i] != ending[i])
            return false;
    return true;
}

// True when text ends in the reflexive "se" (exact, lower case).
inline bool endsInReflexiveSe(const std::string& text) {
    return endsWith(text, "se");
}

// text without a final reflexive "se"; any other text unchanged.
inline std::string withoutReflexiveSe(const std::string& text) {
    return endsInReflexiveSe(text) ? text.substr(0, text.size() - 2) : text;
}
