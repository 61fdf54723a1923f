// The letter tests and accent mappings on Windows-1252 bytes.

#include <gtest/gtest.h>

#include <string>

#include "conjugation/Letters.h"
#include "support/engine_test_text.h"

namespace {

// One letter, given in UTF-8, and what each test says about it.
struct tLetterRow {
    // The test turns this text into Windows-1252 and requires exactly one byte, so a row holds one
    // character. In the tables below vowel is true just where strong or weak is, while accented is
    // independent of that split: á is strong and accented, í is weak and accented.
    const char* letter;
    bool vowel;
    bool strong;
    bool weak;
    bool accented;
};

// GoogleTest prints a failing parameter through this operator; without it the row would appear as
// raw bytes. It is found through the namespace of its argument, so it belongs beside the row type.
std::ostream& operator<<(std::ostream& out, const tLetterRow& row) {
    return out << '"' << row.letter << '"';
}

class LetterClass : public testing::TestWithParam<tLetterRow> {};

TEST_P(LetterClass, MatchesTheSpanishLetterSets) {
    const tLetterRow& row = GetParam();
    const std::string letter = cp(row.letter);
    // Stops the test before letter[0] is read from a text that is not a single byte.
    ASSERT_EQ(letter.size(), 1u);
    EXPECT_EQ(isVowel(letter[0]), row.vowel);
    EXPECT_EQ(isStrongVowel(letter[0]), row.strong);
    EXPECT_EQ(isWeakVowel(letter[0]), row.weak);
    EXPECT_EQ(isAccentedVowel(letter[0]), row.accented);
}

INSTANTIATE_TEST_SUITE_P(PlainVowels, LetterClass,
                         testing::Values(tLetterRow{"a", true, true, false, false},
                                         tLetterRow{"e", true, true, false, false},
                                         tLetterRow{"o", true, true, false, false},
                                         tLetterRow{"i", true, false, true, false},
                                         tLetterRow{"u", true, false, true, false}));

// A to Z are folded before the test.
INSTANTIATE_TEST_SUITE_P(AsciiCapitals, LetterClass,
                         testing::Values(tLetterRow{"A", true, true, false, false},
                                         tLetterRow{"O", true, true, false, false},
                                         tLetterRow{"I", true, false, true, false},
                                         tLetterRow{"U", true, false, true, false}));

// An accented i or u is still weak; ü is weak and never accented.
INSTANTIATE_TEST_SUITE_P(AccentedVowels, LetterClass,
                         testing::Values(tLetterRow{"á", true, true, false, true},
                                         tLetterRow{"é", true, true, false, true},
                                         tLetterRow{"ó", true, true, false, true},
                                         tLetterRow{"í", true, false, true, true},
                                         tLetterRow{"ú", true, false, true, true},
                                         tLetterRow{"ü", true, false, true, false}));

// No other byte is folded, so the accented capitals count as nothing.
INSTANTIATE_TEST_SUITE_P(NotVowels, LetterClass,
                         testing::Values(tLetterRow{"y", false, false, false, false},
                                         tLetterRow{"ñ", false, false, false, false},
                                         tLetterRow{"Á", false, false, false, false},
                                         tLetterRow{"Í", false, false, false, false},
                                         tLetterRow{"Ü", false, false, false, false},
                                         tLetterRow{"b", false, false, false, false},
                                         tLetterRow{" ", false, false, false, false}));

// The parameterized runs are registered under prefixed names such as PlainVowels/LetterClass, so
// this plain suite can share the fixture's name without a clash.
TEST(LetterClass, NulAndHighBytesAreNoVowels) {
    // Where char is signed, the values from 0x80 up become negative, so the letter tests must cope
    // with negative arguments as well as NUL. In Windows-1252 0x9F is Ÿ and 0xFF is ÿ, and neither
    // counts as a vowel.
    for (int byte : {0x00, 0x7F, 0x80, 0x9F, 0xFF}) {
        const char c = static_cast<char>(byte);
        EXPECT_FALSE(isVowel(c)) << byte;
        EXPECT_FALSE(isStrongVowel(c)) << byte;
        EXPECT_FALSE(isWeakVowel(c)) << byte;
        EXPECT_FALSE(isAccentedVowel(c)) << byte;
    }
}

// ---------------------------------------------------------------------------
// The accent mappings work on lower-case letters only.

struct tMappingRow {
    // The input for both mappings; the other two fields are the separate results of accentVowel
    // and removeAccent on it. A letter outside the mapping repeats itself in all three fields.
    const char* letter;
    const char* accented;
    const char* unaccented;
};

std::ostream& operator<<(std::ostream& out, const tMappingRow& row) {
    return out << '"' << row.letter << '"';
}

class AccentMapping : public testing::TestWithParam<tMappingRow> {};

// Both mappings start from the same input, not from each other's result. For á, accentVowel has
// nothing to add and returns á, while removeAccent returns a.
TEST_P(AccentMapping, AddsAndRemovesTheAcuteAccent) {
    const tMappingRow& row = GetParam();
    const char letter = cp(row.letter)[0];
    EXPECT_EQ(utf8(std::string(1, accentVowel(letter))), row.accented);
    EXPECT_EQ(utf8(std::string(1, removeAccent(letter))), row.unaccented);
}

INSTANTIATE_TEST_SUITE_P(Vowels, AccentMapping,
                         testing::Values(tMappingRow{"a", "á", "a"}, tMappingRow{"e", "é", "e"},
                                         tMappingRow{"i", "í", "i"}, tMappingRow{"o", "ó", "o"},
                                         tMappingRow{"u", "ú", "u"}, tMappingRow{"á", "á", "a"},
                                         tMappingRow{"é", "é", "e"}, tMappingRow{"í", "í", "i"},
                                         tMappingRow{"ó", "ó", "o"}, tMappingRow{"ú", "ú", "u"}));

// Unlike the vowel tests, the mappings do not fold A to Z, so A stays A. Only the acute accent is
// handled: ü keeps its diaeresis and ñ its tilde.
INSTANTIATE_TEST_SUITE_P(Unchanged, AccentMapping,
                         testing::Values(tMappingRow{"A", "A", "A"}, tMappingRow{"ü", "ü", "ü"},
                                         tMappingRow{"Á", "Á", "Á"}, tMappingRow{"n", "n", "n"},
                                         tMappingRow{"ñ", "ñ", "ñ"}));

// ---------------------------------------------------------------------------
// The text operations.

struct tTextRow {
    const char* text;
    bool hasAccent;
    const char* withoutAccents;
};

std::ostream& operator<<(std::ostream& out, const tTextRow& row) {
    return out << '"' << row.text << '"';
}

class AccentsInText : public testing::TestWithParam<tTextRow> {};

TEST_P(AccentsInText, FindsAndRemovesAccents) {
    const tTextRow& row = GetParam();
    std::string text = cp(row.text);
    // This has to come before removeAccents, which edits the text in place and would leave no
    // accent to find.
    EXPECT_EQ(hasAccentedVowel(text), row.hasAccent);
    const std::size_t length = text.size();
    removeAccents(text);
    // An accented vowel is one byte in Windows-1252, like the plain one that replaces it, so
    // positions in the text stay valid: áéíóú is five bytes before and after.
    EXPECT_EQ(text.size(), length);
    EXPECT_EQ(utf8(text), row.withoutAccents);
}

// ÁRBOL reports no accent and stays as it is because capitals with accents are not recognised, and
// pingüino keeps its ü because that is not an acute accent.
INSTANTIATE_TEST_SUITE_P(
    Texts, AccentsInText,
    testing::Values(tTextRow{"reír", true, "reir"}, tTextRow{"oír", true, "oir"},
                    tTextRow{"", false, ""}, tTextRow{"pingüino", false, "pingüino"},
                    tTextRow{"ÁRBOL", false, "ÁRBOL"}, tTextRow{"canción", true, "cancion"},
                    tTextRow{"áéíóú", true, "aeiou"}, tTextRow{"hablar", false, "hablar"}));

} // namespace
