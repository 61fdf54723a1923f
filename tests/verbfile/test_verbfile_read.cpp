// The data file reader on damaged and foreign files: encodings, line ends,
// records out of step, special files, and the writer's own files read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/verbfile_test_support.h"
#include "verbfile/VerbFile.h"

namespace {

namespace fs = std::filesystem;
using tVerbs = std::vector<tVerbContainer>;
using tLines = std::vector<std::string>;

// The report pointer is optional: callers that compare only the verbs leave it out, and the
// reader's report is then dropped. Each call starts from an empty list, so nothing carries over
// from an earlier parse.
tVerbs parse(const std::string& bytes, tReadReport* report = nullptr) {
    tVerbs verbs;
    const tReadReport found = parseVerbFile(bytes, verbs);
    if (report)
        *report = found;
    return verbs;
}

std::vector<std::string> infinitivesOf(const tVerbs& verbs) {
    std::vector<std::string> names;
    for (const tVerbContainer& verb : verbs)
        names.push_back(verb.spanish.infinitive);
    return names;
}

// Looks for the text anywhere inside a warning, so the tests pin down the parts that matter, such
// as line numbers and names, and not the full wording.
bool anyWarningHas(const tReadReport& report, const std::string& text) {
    return std::any_of(report.warnings.begin(), report.warnings.end(),
                       [&](const std::string& w) { return w.find(text) != std::string::npos; });
}

// Six records whose English words would pass as infinitives if the reader
// lost step: "hear", "clear" and "bear" end in -ar.
const tVerbs sixVerbs = {
    {{"abrir", 0, 0}, {"open", "opens", "opened", "opened", "opening", "", false}, 1},
    {{"contar", 1, 0}, {"count", "counts", "counted", "counted", "counting", "", false}, 2},
    {{"decir", 3, 9}, {"say", "says", "said", "said", "saying", "", false}, 4},
    {{"o\xEDr", 0, 15}, {"hear", "hears", "heard", "heard", "hearing", "clear", false}, 3},
    {{"quitar", 0, 0}, {"remove", "removes", "removed", "removed", "removing", "bear", false}, 1},
    {{"vestirse", 3, 0}, {"dress", "dresses", "dressed", "dressed", "dressing", "", true}, 2},
};

// Cuts the writer's output into lines without their CR LF, so that tests can damage single lines
// and join them again with another line end. A line counts only once its CR LF is found; text
// after the last one would not be returned.
tLines linesOf(const tVerbs& verbs) {
    tLines lines;
    const std::string text = formatVerbFile(verbs);
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos;
         start = end + 2, end = text.find("\r\n", start))
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Takes the list by value, so the caller's list stays whole and calls can be nested. The index
// must be that of an existing record.
tVerbs without(tVerbs verbs, std::size_t index) {
    verbs.erase(verbs.begin() + static_cast<std::ptrdiff_t>(index));
    return verbs;
}

// ---------------------------------------------------------------------------
// Encodings

struct tEncodingRow {
    const char* name;
    std::string bytes;
    std::string firstInfinitive; // as Windows-1252
    const char* note;            // a warning expected, or "" for none
};

// Writes the byte-order mark and then each 16-bit unit in the chosen byte order. A character
// beyond U+FFFF is already two units in the input, so U+1F600 goes out as D83D DE00, which is 3D
// D8 00 DE in little-endian order.
std::string utf16(const std::u16string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        // The braces build a string of exactly two bytes. The zero high byte of an ASCII letter is
        // kept, because no C string is involved.
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

const std::u16string oirUtf16 = u"o\u00EDr\r\n0\r\n15\r\nhear\r\nhears\r\nheard\r\nheard\r\n"
                                u"hearing\r\nclear \U0001F600\r\n0\r\n3\r\n";

// The first row is the hard case: CD 85 is well-formed UTF-8 for U+0345, a combining mark that
// Windows-1252 lacks, and the bytes must come through unchanged. C3 B1 decodes to U+00F1, a letter
// Windows-1252 does have, so that row must become the single byte F1 and be reported as UTF-8.
TEST(VerbFileEncoding, EachFileIsReadInTheEncodingItWasWrittenIn) {
    // The ten lines that follow the infinitive: two numbers, one English word, five empty English
    // fields, the flag and the difficulty. They are plain ASCII, so in the rows that use them only
    // the infinitive can reveal the encoding.
    const std::string rest = "\r\n0\r\n0\r\nyes\r\n\r\n\r\n\r\n\r\n\r\n0\r\n1\r\n";
    const std::vector<tEncodingRow> rows = {
        // Windows-1252 bytes that happen to be valid UTF-8 (Í then the ellipsis).
        {"Windows-1252 that is valid UTF-8", "S\xCD\x85ir" + rest, "S\xCD\x85ir", ""},
        {"Windows-1252 with ordinary letters",
         "ba\xF1"
         "ar" +
             rest,
         "ba\xF1"
         "ar",
         ""},
        {"UTF-8 shown by its letters",
         "ba\xC3\xB1"
         "ar" +
             rest,
         "ba\xF1"
         "ar",
         "UTF-8"},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFsonre\xC3\xADr" + rest, "sonre\xEDr",
         "UTF-8"},
        {"a byte-order mark before Windows-1252 text is dropped",
         "\xEF\xBB\xBF"
         "ba\xF1"
         "ar" +
             rest,
         "ba\xF1"
         "ar",
         ""},
        {"UTF-16 little-endian", utf16(oirUtf16, true), "o\xEDr", "UTF-16"},
        {"UTF-16 big-endian", utf16(oirUtf16, false), "o\xEDr", "UTF-16"},
    };
    for (const tEncodingRow& row : rows) {
        SCOPED_TRACE(row.name);
        tReadReport report;
        const tVerbs verbs = parse(row.bytes, &report);
        // Has to be an ASSERT, since the next check reads the first verb and an empty list would
        // be indexed out of range.
        ASSERT_EQ(verbs.size(), 1u);
        EXPECT_EQ(verbs[0].spanish.infinitive, row.firstInfinitive);
        // An empty note means that no warning at all is allowed. The first warning is printed only
        // when that check fails, so it is not read from an empty list.
        if (*row.note)
            EXPECT_TRUE(anyWarningHas(report, row.note));
        else
            EXPECT_TRUE(report.warnings.empty()) << report.warnings[0];
        EXPECT_EQ(report.recordsLeftOut, 0);
    }
}

TEST(VerbFileEncoding, Utf16KeepsEveryFieldAndNamesWhatTheCodePageCannotHold) {
    for (bool littleEndian : {true, false}) {
        tReadReport report;
        const tVerbs verbs = parse(utf16(oirUtf16, littleEndian), &report);
        ASSERT_EQ(verbs.size(), 1u);
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments. The surrogate pair must turn into one question mark, not two.
        EXPECT_EQ(verbs[0],
                  (tVerbContainer{{"o\xEDr", 0, 15},
                                  {"hear", "hears", "heard", "heard", "hearing", "clear ?", false},
                                  3}));
        EXPECT_TRUE(anyWarningHas(report, "Line 9: the character U+1F600"));
    }
}

// ---------------------------------------------------------------------------
// Line ends written by other programs

TEST(VerbFileLineEnds, ForeignLineEndsKeepEveryVerb) {
    // The six verbs contain empty English fields, which are blank lines in the file. A reader that
    // took CR CR LF for two line ends would add further blank lines and could not return the same
    // records.
    const struct {
        const char* name;
        const char* end;
        const char* note;
    } rows[] = {
        {"CR CR LF, a line-end conversion done twice", "\r\r\n", "CR CR LF"},
        {"CR alone", "\r", "CR alone"},
        {"LF alone", "\n", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        tReadReport report;
        EXPECT_EQ(parse(joinLines(linesOf(sixVerbs), row.end), &report), sixVerbs);
        EXPECT_EQ(report.recordsLeftOut, 0);
        if (*row.note)
            EXPECT_TRUE(anyWarningHas(report, row.note));
        else
            EXPECT_TRUE(report.warnings.empty());
    }
}

// ---------------------------------------------------------------------------
// Records out of step

struct tDamageRow {
    const char* name;
    tLines lines;
    // The records that must survive, in file order, with every field compared.
    tVerbs expected;
    std::vector<std::string> named; // texts the warnings must hold
};

// Puts the extra lines before the line now at that index, counted from 0. An index equal to the
// number of lines appends them.
tLines inserted(tLines lines, std::size_t at, const tLines& extra) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
    return lines;
}

// The range must lie inside the list: the index plus the count may not pass the number of lines.
tLines erased(tLines lines, std::size_t at, std::size_t count) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at),
                lines.begin() + static_cast<std::ptrdiff_t>(at + count));
    return lines;
}

TEST(VerbFileResync, OneDamagedRecordCostsAtMostThatRecord) {
    const tLines good = linesOf(sixVerbs);
    // Record k starts at line 11 * k (counted from 0).
    const std::vector<tDamageRow> rows = {
        {"a stray line between two records",
         inserted(good, 22, {"stray"}),
         sixVerbs,
         {"Line 23 was left out"}},
        {"three blank lines between two records", inserted(good, 22, {"", "", ""}), sixVerbs, {}},
        {"blank lines before the first record", inserted(good, 0, {"", ""}), sixVerbs, {}},
        {"an extra line inside a record",
         inserted(good, 25, {"extra"}),
         without(sixVerbs, 2),
         {"Lines 23-34: the verb \"decir\""}},
        {"a missing line inside a record",
         erased(good, 26, 1),
         without(sixVerbs, 2),
         {"Lines 23-32: the verb \"decir\""}},
        {"three missing lines inside a record",
         erased(good, 25, 3),
         without(sixVerbs, 2),
         {"Lines 23-30: the verb \"decir\""}},
        {"three missing lines where English words end in -ar",
         erased(good, 34, 3),
         without(sixVerbs, 3),
         {"Lines 34-41: the verb \"o\xC3\xADr\""}},
        {"a record without its infinitive line",
         erased(good, 22, 1),
         without(sixVerbs, 2),
         {"Lines 23-32 were left out"}},
        {"an empty infinitive line with text after it",
         [&] {
             tLines lines = good;
             // Blanks the infinitive of "decir" but keeps its line, so the record still has eleven
             // lines and the ones after it stay in step. The warning can then only name the verb
             // by its English word.
             lines[22] = "";
             return lines;
         }(),
         without(sixVerbs, 2),
         {"Line 23: a verb with no Spanish infinitive", "\"say\""}},
    };
    for (const tDamageRow& row : rows) {
        SCOPED_TRACE(row.name);
        tReadReport report;
        const tVerbs verbs = parse(joinLines(row.lines), &report);
        // The names are compared first because a short list of infinitives shows at a glance which
        // record was lost or invented; the full comparison after it covers the other fields.
        EXPECT_EQ(infinitivesOf(verbs), infinitivesOf(row.expected));
        EXPECT_EQ(verbs, row.expected);
        for (const std::string& text : row.named)
            EXPECT_TRUE(anyWarningHas(report, text)) << text;
        // The stray line counts as one item left out although all six verbs are read, while blank
        // lines between records count as nothing.
        EXPECT_EQ(report.recordsLeftOut, row.named.empty() ? 0 : 1);
        // An English word after "verb" would mean the reader had started a record in the middle of
        // another. The closing quote is left off on purpose, so "hear" also catches "hears" and
        // "heard".
        for (const char* englishWord : {"hear", "clear", "bear", "said"})
            EXPECT_FALSE(anyWarningHas(report, std::string("verb \"") + englishWord));
    }
}

TEST(VerbFileResync, DamageInALargeFileLeavesTheRestInStep) {
    tVerbs many;
    // Makes 1800 records, 300 groups of six. The two letters count in base 26, from "aa" for group
    // 0 to "ln" for group 299 (299 / 26 = 11, 299 % 26 = 13), so every infinitive is different and
    // a shifted record cannot pass for its neighbour.
    for (int i = 0; i < 300; ++i)
        for (tVerbContainer verb : sixVerbs) {
            // Letters, not digits: a line that begins with a digit reads as a number.
            verb.spanish.infinitive =
                std::string{char('a' + i / 26 % 26), char('a' + i % 26)} + verb.spanish.infinitive;
            many.push_back(verb);
        }
    tLines lines = linesOf(many);
    // The edits go from the end of the file towards its start. Each one moves only the lines after
    // it, so 11 * k still finds record k for the next edit.
    lines = erased(lines, 11 * 900 + 4, 3);       // record 900 loses three lines
    lines = inserted(lines, 11 * 500, {""});      // a blank line before record 500
    lines = inserted(lines, 11 * 100 + 5, {"x"}); // record 100 gains one
    tReadReport report;
    const tVerbs verbs = parse(joinLines(lines), &report);
    // Record 900 is taken out first; removing record 100 before it would move it to index 899. The
    // blank line before record 500 costs nothing, hence two records left out and not three.
    EXPECT_EQ(verbs, without(without(many, 900), 100));
    EXPECT_EQ(report.recordsLeftOut, 2) << ::testing::PrintToString(report.warnings);
}

// A record the reader keeps although values were missing or not numbers
// takes those values from the record before it, and the report names it.
TEST(VerbFileResync, RecordCompletedFromTheOneBeforeIsNamed) {
    const tLines good = linesOf(sixVerbs);
    const auto replaced = [&](std::size_t at, const std::string& text) {
        tLines lines = good;
        lines[at] = text;
        return lines;
    };
    // Builds the expected list by handing over a record together with the one before it, the
    // source of the values filled in. The index must be at least 1, so the row for the first
    // record makes its list by itself.
    const auto changed = [](std::size_t index, auto&& change) {
        tVerbs verbs = sixVerbs;
        change(verbs[index], verbs[index - 1]);
        return verbs;
    };
    const std::vector<tDamageRow> rows = {
        {"the writer's own file", good, sixVerbs, {}},
        {"a stem change line that is not a number",
         replaced(23, "x"),
         changed(2,
                 [](tVerbContainer& verb, const tVerbContainer& before) {
                     // The 3 of "decir" gives way to the 1 of "contar", the same 1 that the
                     // warning must quote.
                     verb.spanish.stemChange = before.spanish.stemChange;
                 }),
         {"Line 23: the verb \"decir\" was completed", "line 24 (\"x\") is not a number",
          "before it, 1, was kept"}},
        {"the first record's stem change line is not a number: no record comes before it",
         replaced(1, "x"),
         [] {
             tVerbs verbs = sixVerbs;
             // The expected value comes from a newly made container, so the row follows the type's
             // own default. The first verb's stem change is 0 in the undamaged file too, so with a
             // default of 0 it is the warning that shows the damage was noticed.
             verbs[0].spanish.stemChange = tVerbContainer().spanish.stemChange;
             return verbs;
         }(),
         {"Line 1: the verb \"", "line 2 (\"x\") is not a number; the default value, 0, was used"}},
        {"a difficulty line that is not a number",
         replaced(21, "hard"),
         changed(1, [](tVerbContainer& verb,
                       const tVerbContainer& before) { verb.difficulty = before.difficulty; }),
         {"Line 12: the verb \"contar\" was completed", "line 22 (\"hard\")",
          "before it, 1, was kept"}},
        {"the file cut after the last record's English infinitive",
         erased(good, 59, 7),
         changed(5,
                 [](tVerbContainer& verb, const tVerbContainer& before) {
                     // Saved before the whole English part is overwritten. The file is cut after
                     // index 58, so "dress" was still read, while the other six English fields and
                     // the difficulty come from "quitar".
                     const std::string english = verb.english.infinitive;
                     verb.english = before.english;
                     verb.english.infinitive = english;
                     verb.difficulty = before.difficulty;
                 }),
         {"Line 56: the verb \"vestirse\" was completed",
          "the file ends after line 59, so its last 7 lines keep the values of the record before "
          "it"}},
    };
    for (const tDamageRow& row : rows) {
        SCOPED_TRACE(row.name);
        tReadReport report;
        const tVerbs verbs = parse(joinLines(row.lines), &report);
        EXPECT_EQ(verbs, row.expected);
        for (const std::string& text : row.named)
            EXPECT_TRUE(anyWarningHas(report, text)) << text << "\n"
                                                     << ::testing::PrintToString(report.warnings);
        EXPECT_EQ(report.recordsCompleted, row.named.empty() ? 0 : 1);
        EXPECT_EQ(report.recordsLeftOut, 0);
        // One damaged record gives exactly one warning, even when seven of its lines are missing.
        EXPECT_EQ(report.warnings.size(), row.named.empty() ? 0U : 1U);
    }
}

// ---------------------------------------------------------------------------
// The writer's files read back as written

// Records of random bytes, including line-end bytes, NUL and the bytes a
// UTF-8 reading would change.
tVerbs randomVerbs(std::mt19937& random, int count) {
    // The NUL is added separately because a string made from a literal stops at the first NUL. CR
    // is among the letters and LF is not, so no field holds a CR LF pair by itself.
    const std::string alphabet = std::string("abcdeioruxAR \r\t\x80\x81\xA0\xB1\xC3\xC2\xE9\xED"
                                             "\xF1\xFF\xFE\xEF\xBB\xBF") +
                                 std::string(1, '\0');
    // Both bounds are inclusive, hence the size minus one. A length of 0 is allowed, so empty
    // fields occur often.
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1), length(0, 6);
    // Drawn as int because the standard distribution is not defined for char-sized types; the
    // range is exactly what fits in an int8_t. The upper bound of the endings must follow the
    // number of suffixes below.
    std::uniform_int_distribution<int> small(-128, 127), endings(0, 5);
    const auto text = [&] {
        std::string word;
        for (std::size_t n = length(random); n > 0; --n)
            word += alphabet[letter(random)];
        return word;
    };
    const char* const suffixes[] = {"ar", "er", "ir", "arse", "ERSE", "\xEDr"};
    tVerbs verbs;
    for (int i = 0; i < count; ++i) {
        tVerbContainer verb;
        // The random part may be empty, but a suffix is always added, so each record begins with
        // something that ends like an infinitive.
        verb.spanish = {text() + suffixes[endings(random)], static_cast<std::int8_t>(small(random)),
                        static_cast<std::int8_t>(small(random))};
        verb.english = {text(), text(), text(), text(), text(), text(), small(random) % 2 != 0};
        // Spreads the difficulty from -128000384 to 127000381, which needs more than 16 bits and
        // still fits in a 32-bit int.
        verb.difficulty = small(random) * 1000003;
        verbs.push_back(verb);
    }
    return verbs;
}

// Text that UTF-8 would read differently: the format cannot tell it from a
// UTF-8 file, so it is the one case the property leaves out.
bool readsAsForeignText(const std::string& written) {
    // Any warning counts, not only one about the encoding, so the files compared in the round trip
    // are those read without a single remark.
    tReadReport report;
    parse(written, &report);
    return !report.warnings.empty();
}

TEST(VerbFileRoundTrip, EveryRecordTheWriterWritesReadsBackIdentical) {
    // The fixed seed makes the engine give the same numbers on each run, so a round number printed
    // by a failure can be reproduced with the same standard library.
    std::mt19937 random(20261216);
    int checked = 0;
    for (int round = 0; round < 400; ++round) {
        const tVerbs verbs = randomVerbs(random, 1 + round % 7);
        const std::string written = formatVerbFile(verbs);
        if (readsAsForeignText(written))
            continue;
        ++checked;
        tReadReport report;
        EXPECT_EQ(parse(written, &report), verbs) << "round " << round;
        EXPECT_EQ(report.recordsLeftOut, 0);
    }
    // At least 301 of the 400 rounds must really be compared. Without this floor, a reader that
    // began to warn about ordinary files would skip every round and the test would still pass.
    EXPECT_GT(checked, 300); // the exception stays an exception
}

// ---------------------------------------------------------------------------
// Files that are not data files

class VerbFileSpecial : public ::testing::Test {
  protected:
    // Reads the path and answers the reason given, checking it took no time.
    std::string refusal(const std::string& path) {
        tVerbs verbs;
        // The steady clock is used because a change to the system time cannot make the interval
        // jump.
        const auto started = std::chrono::steady_clock::now();
        const tReadOutcome read = readVerbFile(path, verbs);
        EXPECT_EQ(read.kind, tReadKind::NotRead);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
        EXPECT_TRUE(verbs.empty());
        return read.message;
    }

    // Must stay declared before the folder path, since members are initialised in declaration
    // order and the path is taken from this object.
    tScratchFolder scratch{"quelvora-special"};
    const std::string folder = scratch.path();
};

TEST_F(VerbFileSpecial, NamedPipeIsRefusedWithoutWaitingForAWriter) {
    const std::string pipe = folder + "/lexidata.dat";
    // Opening a named pipe for reading normally blocks until some process opens it for writing.
    // Nothing here ever does, so the reader has to recognise the pipe without such an open.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_NE(refusal(pipe).find("is a named pipe, not a verb data file"), std::string::npos);
}

TEST_F(VerbFileSpecial, DevicesAndFoldersAreRefused) {
    // The first two devices never reach an end of file and the third ends at once, so neither
    // reading to the end nor finding no data can stand in for a check of the file type.
    for (const char* device : {"/dev/zero", "/dev/urandom", "/dev/null"})
        EXPECT_NE(refusal(device).find("is a device"), std::string::npos) << device;
    EXPECT_NE(refusal(folder).find("is a folder"), std::string::npos);
    EXPECT_NE(refusal(folder + "/missing.dat").find("There is no file"), std::string::npos);
}

TEST_F(VerbFileSpecial, FileLargerThanTheLimitIsRefusedBeforeReading) {
    const std::string huge = folder + "/lexidata.dat";
    const int fd = ::open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    // A sparse file: no disk space used, but its size is past the limit.
    const bool sized = ::ftruncate(fd, maximumVerbFileSize + 1) == 0;
    ::close(fd);
    // The descriptor is closed before this point, because the skip leaves the test at once. The
    // size asked for is one byte past the limit, the smallest that must be refused.
    if (!sized)
        GTEST_SKIP() << "the file system refuses a sparse file of this size";
    EXPECT_NE(refusal(huge).find("larger than 1 GiB"), std::string::npos);
}

TEST_F(VerbFileSpecial, ReadingRecordsTheIdentityOfTheFileRead) {
    const std::string path = folder + "/lexidata.dat";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. Binary mode keeps the bytes and the size as the writer made them.
    std::ofstream(path, std::ios::binary) << formatVerbFile(sixVerbs);
    tVerbs verbs;
    const tReadOutcome read = readVerbFile(path, verbs);
    ASSERT_TRUE(read.succeeded());
    const tReadReport& report = read.result;
    EXPECT_TRUE(report.identity.exists);
    // Compares the identity noted while reading with one taken afresh from the path; they must be
    // equal because nothing touches the file in between.
    EXPECT_EQ(report.identity, identifyFile(path));
    EXPECT_EQ(report.identity.size, static_cast<std::int64_t>(formatVerbFile(sixVerbs).size()));
    EXPECT_FALSE(identifyFile(folder + "/missing.dat").exists);
}

} // namespace
