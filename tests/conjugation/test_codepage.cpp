// Conversion between the engine's Windows-1252 text and UTF-8.

#include <gtest/gtest.h>

#include <string>

#include "conjugation/Codepage.h"

namespace {

TEST(Codepage, EveryByteSurvivesTheTripThroughUtf8) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string original(1, static_cast<char>(byte));
        std::string back;
        ASSERT_TRUE(utf8ToCp1252(cp1252ToUtf8(original), back));
        EXPECT_EQ(back, original);
    }
}

struct tEncodingRow {
    std::string cp1252;
    std::string utf8;
};

const tEncodingRow encodingRows[] = {
    {"o\xEDr", "o\xC3\xADr"}, // oír
    {"\xF1"
     "and\xFA",
     "\xC3\xB1"
     "and\xC3\xBA"},          // ñandú
    {"\x80", "\xE2\x82\xAC"}, // €
    {"\x9F", "\xC5\xB8"},     // Ÿ
    {"\x81", "\xC2\x81"},     // undefined: its C1 control
    {"\x9D", "\xC2\x9D"},
    {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
    {std::string("a\0b", 3), std::string("a\0b", 3)}, // NUL passes through
    {"", ""},
};

TEST(Codepage, ConvertsBothWays) {
    for (const tEncodingRow& row : encodingRows) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(cp1252ToUtf8(row.cp1252), row.utf8);
        std::string back;
        EXPECT_TRUE(utf8ToCp1252(row.utf8, back));
        EXPECT_EQ(back, row.cp1252);
    }
}

struct tRejectRow {
    std::string utf8;
    const char* reason;
};

const tRejectRow rejectRows[] = {
    {"\xE4\xB8\xAD", "U+4E2D"},            // 中: not in the code page
    {"ab\xF0\x9F\x98\x80", "U+1F600"},     // an emoji, four bytes
    {"\xC4\x80", "U+0100"},                // Ā, just past Latin-1
    {"\xC2\x80", "U+0080"},                // a C1 control the code page maps elsewhere
    {"\xED", "invalid UTF-8"},             // a Windows-1252 í alone
    {"\xC3", "invalid UTF-8"},             // cut short
    {"\xC3\x28", "invalid UTF-8"},         // bad continuation
    {"\xC0\xAF", "invalid UTF-8"},         // overlong
    {"\xE0\x80\xAF", "invalid UTF-8"},     // overlong, three bytes
    {"\xED\xA0\x80", "invalid UTF-8"},     // a surrogate
    {"\xF4\x90\x80\x80", "invalid UTF-8"}, // beyond U+10FFFF
    {"\xBF", "invalid UTF-8"},             // a stray continuation byte
};

TEST(Codepage, RejectsWhatTheCodePageCannotHoldAndSaysWhat) {
    for (const tRejectRow& row : rejectRows) {
        SCOPED_TRACE(row.reason);
        std::string out, bad;
        EXPECT_FALSE(utf8ToCp1252(row.utf8, out, &bad));
        EXPECT_EQ(bad, row.reason);
    }
}

TEST(Codepage, ByteOfCodePoint) {
    EXPECT_EQ(cp1252ByteOf(U'a'), 'a');
    EXPECT_EQ(cp1252ByteOf(U'\u00F1'), 0xF1);
    EXPECT_EQ(cp1252ByteOf(U'\u20AC'), 0x80);
    EXPECT_EQ(cp1252ByteOf(U'\u0152'), 0x8C);
    EXPECT_EQ(cp1252ByteOf(U'\u0081'), 0x81);
    EXPECT_EQ(cp1252ByteOf(U'\u0080'), -1);
    EXPECT_EQ(cp1252ByteOf(U'\u0100'), -1);
    EXPECT_EQ(cp1252ByteOf(U'\u4E2D'), -1);
}

struct tUtf8GuessRow {
    std::string bytes;
    bool utf8;
};

const tUtf8GuessRow utf8GuessRows[] = {
    {"o\xC3\xADr\r\n", true},   // oír in UTF-8
    {"o\xEDr\r\n", false},      // oír in Windows-1252
    {"hablar\r\n0\r\n", false}, // plain ASCII: nothing to decide
    {"", false},
    {"\xEF\xBB\xBFhablar", true}, // a byte order mark is a character beyond ASCII
    {"\xC3\xB1\xF1", false},      // one stray Windows-1252 byte spoils it
};

TEST(Codepage, LooksLikeUtf8OnlyWithValidCharactersBeyondAscii) {
    for (const tUtf8GuessRow& row : utf8GuessRows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(looksLikeUtf8(row.bytes), row.utf8);
    }
}

} // namespace
