#pragma once
// Conversion between the engine's Windows-1252 text and UTF-8, for the
// terminal tool and for data files saved as UTF-8 by a text editor.

#include <string>

// The Unicode code points of the bytes 0x80..0x9F; every other byte is its
// own Latin-1 code point. The five undefined bytes map to the C1 controls.
extern const char16_t cp1252HighCodePoints[32];

// The Windows-1252 byte of a code point, or -1 when the code page cannot hold it.
int cp1252ByteOf(char32_t codePoint);

// Every Windows-1252 byte becomes its UTF-8 character; the five bytes the
// code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to U+0081.. as Latin-1 does.
std::string cp1252ToUtf8(const std::string& text);

// Converts UTF-8 text to Windows-1252. Returns false when the input is not
// valid UTF-8 or holds a character Windows-1252 cannot hold; badCharacter
// then describes the first such character (for example "U+20AC" or "invalid UTF-8").
bool utf8ToCp1252(const std::string& text, std::string& out, std::string* badCharacter = nullptr);

// True when text is valid UTF-8 and holds at least one character beyond ASCII.
bool looksLikeUtf8(const std::string& text);
