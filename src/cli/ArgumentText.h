#pragma once
// What the terminal tool accepts as a stem change, a rule and an
// infinitive, and how it names them back. Terminal text is UTF-8; the
// engine's text is Windows-1252.

#include <cstddef>
#include <cstdint>
#include <string>

// Stem change from "none", "o-ue", "e-ie", "e-i", "e-ye", "o-hue",
// "i-accent", "u-accent" (any case) or "0".."7".
bool parseStemChange(const std::string& text, std::int8_t& stemChange);

// Rule from "by-ending", "regular", a model verb "andar" .. "ver" (with or
// without the accent of "oír" and "reír", any case) or "0".."23".
bool parseRule(const std::string& text, std::int8_t& rule);

// The name parseStemChange / parseRule accept for a value, in UTF-8, or
// "unknown" for a value outside the kinds (a hand-edited data file can hold one).
std::string stemChangeName(std::int8_t stemChange);
std::string ruleName(std::int8_t rule);

// Converts UTF-8 text to the engine's Windows-1252 and checks that it holds
// no control character (which would break a line or a tab-separated row).
// On failure, why completes a sentence about the text, for example
// "is not valid UTF-8".
bool textFromUtf8(const std::string& utf8, std::string& cp1252, std::string& why);

// The same, and the text must be an infinitive the engine accepts.
bool infinitiveFromUtf8(const std::string& utf8, std::string& cp1252, std::string& why);

// The checks of infinitiveFromUtf8 for text that is already Windows-1252
// (a data file record).
bool checkInfinitive(const std::string& cp1252, std::string& why);

// A message shows at most this many characters of a text a user typed or a
// file held, so a huge argument or input line gives a readable line.
constexpr std::size_t quotedCharacterLimit = 200;
constexpr std::size_t noCharacterLimit = std::string::npos;

// Text a user typed or a file held, safe to print on one line: control
// characters and bytes that are not UTF-8 appear as \xNN. Past the limit
// (counted in characters, an escaped byte being one) the text is cut on a
// character boundary and "..." follows.
std::string printable(const std::string& text, std::size_t limit);

// The same in double quotes, the "..." inside them.
std::string quoted(const std::string& text, std::size_t limit = quotedCharacterLimit);
