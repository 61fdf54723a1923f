// The infinitive text tests: validity, Spanish lower-casing and the suffix test.
// Texts are Windows-1252 bytes, written here as \x escapes.

#include <gtest/gtest.h>

#include <string>

#include "conjugation/InfinitiveText.h"

namespace {

struct tValidityRow {
    const char* text;
    bool valid;
};

const tValidityRow validityRows[] = {
    {"hablar", true},
    {"comer", true},
    {"vivir", true},
    {"o\xEDr", true}, // oír
    {"HABLAR", true}, // lower-cased before the test
    {"Lavarse", true},
    {"re\xEDrse", true}, // reírse
    {"LAVARSE", true},
    {"O\xCDR", true}, // OÍR: the capital Í is lowered to í
    {"ar", true},     // only the ending is examined
    {"arse", true},
    {"\xEDr", true},
    {"se", false},
    {"a", false},
    {"", false},
    {"habl\xE1", false}, // hablá
    {"h\xE1"
     "blar x",
     false},
    {"habl\xE1r", false}, // an accented ár is no ending
    {"com\xE9r", false},
    {"hablarse ", false}, // a trailing blank is not trimmed here
    {"hablando", false},
    {"lavase", false},
    {"hablars", false},
    {"\xEDrse", true},
};

TEST(InfinitiveText, ValidityFollowsTheEndingOnly) {
    for (const tValidityRow& row : validityRows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(isValidInfinitive(row.text), row.valid);
    }
}

struct tLowerRow {
    std::string text;
    std::string lowered;
};

const tLowerRow lowerRows[] = {
    {"\xD1"
     "AND\xDA",
     "\xF1"
     "and\xFA"},                                                      // ÑANDÚ -> ñandú
    {"\xC1\xC9\xCD\xD3\xDA\xDC\xD1", "\xE1\xE9\xED\xF3\xFA\xFC\xF1"}, // ÁÉÍÓÚÜÑ
    {"\xC0\xDE", "\xE0\xFE"},                                         // both ends of the range
    {"\xD7", "\xD7"},                                                 // multiplication sign stays
    {"\xDF", "\xDF"},                                                 // ß stays
    {"\xE1\xFF\xF7", "\xE1\xFF\xF7"},                                 // already lower, ÷ too
    {"\x8A\x8C\x9F", "\x8A\x8C\x9F"},         // Š Œ Ÿ are not in the range
    {"0 9.,;-!\xBF\xA1", "0 9.,;-!\xBF\xA1"}, // digits, blanks, punctuation
    {"AZaz@[`{", "azaz@[`{"},                 // only A-Z among the ASCII
    {"", ""},
    {std::string("A\0B", 3), std::string("a\0b", 3)}, // a NUL is just a byte
};

TEST(InfinitiveText, LowerCaseSpanishLowersAsciiAndLatinCapitals) {
    for (const tLowerRow& row : lowerRows) {
        SCOPED_TRACE(row.text);
        const std::string original = row.text;
        EXPECT_EQ(lowerCaseSpanish(row.text), row.lowered);
        EXPECT_EQ(row.text, original);
    }
}

TEST(InfinitiveText, LowerCaseSpanishChangesExactlyTheCapitalsOfItsRange) {
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const bool ascii = byte >= 'A' && byte <= 'Z';
        const bool latin = byte >= 0xC0 && byte <= 0xDE && byte != 0xD7;
        const int expected = ascii || latin ? byte + 0x20 : byte;
        const std::string lowered = lowerCaseSpanish(std::string(1, static_cast<char>(byte)));
        ASSERT_EQ(lowered.size(), 1u);
        EXPECT_EQ(static_cast<unsigned char>(lowered[0]), expected);
    }
}

struct tSuffixRow {
    std::string suffix;
    std::string text;
    bool endsWith;
};

const tSuffixRow suffixRows[] = {
    {"morir", "Desmorir", true},
    {"morir", "DESMORIR", true},
    {"MORIR", "desmorir", true},
    {"morir", "mor", false},         // shorter than the suffix
    {"morir", "morir", true},        // the whole text
    {"fre\xEDr", "FRE\xCDR", false}, // freír vs FREÍR: Í is not folded
    {"fre\xEDr", "sofre\xEDr", true},
    {"fre\xEDr", "FRE\xEDR", true},
    {"", "", true}, // an empty suffix ends every text
    {"", "hablar", true},
    {"r", "", false},
    {"morir", "morirse", false},
    {"@", "`", false}, // the bytes beside A-Z are not letters
};

TEST(InfinitiveText, EndsWithNoCaseFoldsOnlyAsciiLetters) {
    for (const tSuffixRow& row : suffixRows) {
        SCOPED_TRACE("suffix '" + row.suffix + "', text '" + row.text + "'");
        EXPECT_EQ(endsWithNoCase(row.suffix, row.text), row.endsWith);
    }
}

// endsWith compares bytes as they are: case and accents count.
const tSuffixRow exactSuffixRows[] = {
    {"ir", "vivir", true},     // the bytes themselves
    {"ir", "vivIR", false},    // case counts
    {"\xEDr", "o\xEDr", true}, // oír
    {"\xEDr", "oir", false},   // and so does the accent
    {"ducir", "ducir", true},  // the whole text
    {"ducir", "ucir", false},  // shorter than the ending
    {"", "hablar", true},      // an empty ending ends every text
    {"r", "", false},          // an empty text ends in nothing else
};

TEST(InfinitiveText, EndsWithComparesEveryByte) {
    for (const tSuffixRow& row : exactSuffixRows) {
        SCOPED_TRACE("ending '" + row.suffix + "', text '" + row.text + "'");
        EXPECT_EQ(endsWith(row.text, row.suffix), row.endsWith);
    }
}

} // namespace
