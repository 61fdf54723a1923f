/*
 * Converts verb records to and from the lines of the data file, and orders them by their text. The
 * recordLines table pairs a read and a write function for each line, so the reader and
 * formatVerbFile share one layout. Number lines pass through parseNumber into a tParsedNumber,
 * which each field then narrows in its own way: wrapped to 8 bits, tested for zero or held at the
 * 32-bit ends. A line without a number leaves its field untouched, and the reader relies on that
 * to keep the value of the record before.
 */
#include "verbfile/VerbFileFormat.h"

#include <algorithm>
#include <cstdint>

#include "conjugation/InfinitiveText.h"
#include "verbfile/VerbFile.h"

namespace verbfile {

namespace {

// ---------------------------------------------------------------------------
// Numbers

// A decimal number as the C library's integer parsing reads it, kept in a
// form that answers every field's question without overflow.
struct tParsedNumber {
    bool negative = false;
    bool nonZero = false;
    // Unsigned arithmetic wraps, so the low bits stay exact however many digits the line has.
    std::uint64_t lowBits = 0;   // the magnitude modulo 2^64
    std::uint64_t magnitude = 0; // the magnitude, capped just above the 32-bit range
};

// Larger than either 32-bit limit, yet small enough that ten times the cap plus a digit cannot
// overflow 64 bits.
constexpr std::uint64_t magnitudeCap = std::uint64_t{1} << 32;

bool isLeadingBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Compares directly because std::isdigit is undefined for negative char values, which accented
// Windows-1252 bytes are where char is signed.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading blanks, an optional sign and at least one digit; the rest of the
// line is ignored. False when the line does not begin with a number.
bool parseNumber(std::string_view line, tParsedNumber& number) {
    std::size_t i = 0;
    while (i < line.size() && isLeadingBlank(line[i]))
        ++i;
    // One sign at most: "+-5" and a lone "-" fail the digit test below. The negative flag may be
    // set by then, so number means nothing after a false answer.
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        number.negative = line[i++] == '-';
    if (i >= line.size() || !isDigit(line[i]))
        return false;
    for (; i < line.size() && isDigit(line[i]); ++i) {
        const unsigned digit = static_cast<unsigned>(line[i] - '0');
        // Tracked apart from lowBits, which can wrap to 0 for a number that is not zero, such as
        // 18446744073709551616 (2^64).
        number.nonZero = number.nonZero || digit != 0;
        number.lowBits = number.lowBits * 10 + digit;
        // Once at the cap it stays there, whatever digits follow: 5000000000 ends as 4294967296,
        // which saturatedInt32 turns into 2147483647.
        number.magnitude = std::min(number.magnitude * 10 + digit, magnitudeCap);
    }
    return true;
}

// The low 8 bits of the number, read as a signed 8-bit value (258 -> 2, -1 -> -1).
std::int8_t lowEightBits(const tParsedNumber& number) {
    // Subtracting from 0 in unsigned arithmetic gives the two's complement: -200 has the low byte
    // 56 and reads as 56, while 200 reads as -56.
    const std::uint64_t bits = number.negative ? 0 - number.lowBits : number.lowBits;
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(bits & 0xFF));
}

// The number as a 32-bit signed value; beyond the range it stops at the nearest end.
std::int32_t saturatedInt32(const tParsedNumber& number) {
    // The negative side reaches one further, to -2147483648; 64-bit arithmetic lets that magnitude
    // exist before the sign is applied.
    const std::int64_t limit =
        number.negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    const std::int64_t magnitude = std::min(static_cast<std::int64_t>(number.magnitude), limit);
    return static_cast<std::int32_t>(number.negative ? -magnitude : magnitude);
}

void readEightBits(const std::string& line, std::int8_t& field) {
    tParsedNumber number;
    if (parseNumber(line, number))
        field = lowEightBits(number);
}

// Any number but zero sets the flag, so "2" and "-1" are true. "-0" is false, and so is "0.5",
// since parsing stops at the point.
void readFlag(const std::string& line, bool& field) {
    tParsedNumber number;
    if (parseNumber(line, number))
        field = number.nonZero;
}

void readInt32(const std::string& line, std::int32_t& field) {
    tParsedNumber number;
    if (parseNumber(line, number))
        field = saturatedInt32(number);
}

} // namespace

// Uses the same parser as the fields, so a line accepted here is one whose value the table's read
// functions will store.
bool beginsWithNumber(std::string_view line) {
    tParsedNumber ignored;
    return parseNumber(line, ignored);
}

// Line k of every record: how the reader stores it and how the writer makes it.
const tRecordLine recordLines[recordLineCount] = {
    {[](const std::string& line, tVerbContainer& verb) { verb.spanish.infinitive = line; },
     [](const tVerbContainer& verb) { return verb.spanish.infinitive; }},
    {[](const std::string& line, tVerbContainer& verb) {
         // This entry has index 1, one of the positions listed in numberLines. Moving a number
         // entry means changing that list too, because the reader finds record starts by it.
         readEightBits(line, verb.spanish.stemChange);
     },
     [](const tVerbContainer& verb) { return std::to_string(verb.spanish.stemChange); }},
    {[](const std::string& line, tVerbContainer& verb) { readEightBits(line, verb.spanish.rule); },
     [](const tVerbContainer& verb) { return std::to_string(verb.spanish.rule); }},
    {[](const std::string& line, tVerbContainer& verb) { verb.english.infinitive = line; },
     [](const tVerbContainer& verb) { return verb.english.infinitive; }},
    {[](const std::string& line, tVerbContainer& verb) { verb.english.presentTense = line; },
     [](const tVerbContainer& verb) { return verb.english.presentTense; }},
    {[](const std::string& line, tVerbContainer& verb) { verb.english.pastTense = line; },
     [](const tVerbContainer& verb) { return verb.english.pastTense; }},
    {[](const std::string& line, tVerbContainer& verb) { verb.english.pastParticiple = line; },
     [](const tVerbContainer& verb) { return verb.english.pastParticiple; }},
    {[](const std::string& line, tVerbContainer& verb) { verb.english.presentParticiple = line; },
     [](const tVerbContainer& verb) { return verb.english.presentParticiple; }},
    {[](const std::string& line, tVerbContainer& verb) { verb.english.clarifier = line; },
     [](const tVerbContainer& verb) { return verb.english.clarifier; }},
    {[](const std::string& line, tVerbContainer& verb) { readFlag(line, verb.english.reflexive); },
     [](const tVerbContainer& verb) { return std::string(verb.english.reflexive ? "1" : "0"); }},
    {[](const std::string& line, tVerbContainer& verb) { readInt32(line, verb.difficulty); },
     [](const tVerbContainer& verb) { return std::to_string(verb.difficulty); }},
};

} // namespace verbfile

using verbfile::recordLines;
using verbfile::tRecordLine;

namespace {
const char lineEnd[] = "\r\n";
}

std::string formatVerbFile(const std::vector<tVerbContainer>& verbs) {
    std::string text;
    for (const tVerbContainer& verb : verbs) {
        // Skipped whole, so the lines of the other records keep their places; the reader would not
        // accept such a record either.
        if (!isValidInfinitive(verb.spanish.infinitive))
            continue;
        for (const tRecordLine& recordLine : recordLines) {
            text += recordLine.write(verb);
            // Follows the last line of the last record as well, so the text of another record can
            // be appended directly.
            text += lineEnd;
        }
    }
    return text;
}

// Answers -1, 0 or 1. 0 does not mean identical bytes: "Ser" and "ser" compare equal here, though
// duplicateGroups keeps them apart.
int compareFileText(const std::string& a, const std::string& b) {
    const auto fileOrderKey = [](char c) {
        // Without the unsigned step, bytes from 0x80 up could turn negative and sort before the
        // letters instead of after them.
        const unsigned char byte = static_cast<unsigned char>(c);
        // Only ASCII letters are folded: 'a' (97) becomes 65, while 0xE9 and 0xC9, an accented
        // letter in both cases, stay different.
        return (byte >= 'a' && byte <= 'z') ? byte - 'a' + 'A' : static_cast<int>(byte);
    };
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int difference = fileOrderKey(a[i]) - fileOrderKey(b[i]);
        if (difference != 0)
            return difference < 0 ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // Reached when one text begins the other: "hablar" comes before "hablarse".
    return a.size() < b.size() ? -1 : 1;
}

// Looks at nothing but the infinitive, so verbs that differ only in their English text tie; a sort
// must be stable to keep their order.
int compareInfinitives(const tVerbContainer& a, const tVerbContainer& b) {
    return compareFileText(a.spanish.infinitive, b.spanish.infinitive);
}
