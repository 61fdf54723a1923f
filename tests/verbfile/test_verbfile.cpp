// The data file: its reader, its writer and the file order.
// Texts are Windows-1252 bytes, written here as \x escapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/verbfile_test_support.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbFile.h"

namespace {

namespace fs = std::filesystem;
using tVerbs = std::vector<tVerbContainer>;

// Checks the data file from bytes to disk: parsing into records, formatting back to bytes, the
// order of infinitives, and saving through a temporary file that is renamed over the old one. Two
// sample verbs are held both as records and as their eleven lines, and small helpers vary one
// field or line, so most expectations are a sample with one change. The disk tests share a fixture
// that gives each its own folder. A file system that passes calls on to the real one records their
// order and makes a chosen call fail, to show what is left after a save breaks off at any listed
// step.
const std::vector<std::string> hablarLines = {"hablar", "0",        "1", "speak", "speaks", "spoke",
                                              "spoken", "speaking", "",  "0",     "1"};
// The same record as hablarLines, field by field: infinitive, stem change, rule, five English
// forms, clarifier, reflexive flag and difficulty. Change both together, since the reading and
// writing tests expect one to give the other.
const tVerbContainer hablar{
    {"hablar", 0, 1}, {"speak", "speaks", "spoke", "spoken", "speaking", "", false}, 1};
// Differs from hablar in the rule, the clarifier, the reflexive flag and the difficulty, so that a
// field carried over from the wrong record shows up.
const tVerbContainer caminar{
    {"caminar", 0, 0}, {"walk", "walks", "walked", "walked", "walking", "on foot", true}, 2};
const std::vector<std::string> caminarLines = {
    "caminar", "0", "0", "walk", "walks", "walked", "walked", "walking", "on foot", "1", "2"};

// Parses into an empty list, so the result holds nothing but records from these bytes. The report
// is handed out only when a caller asks for it.
tVerbs parse(const std::string& bytes, tReadReport* report = nullptr) {
    tVerbs verbs;
    const tReadReport found = parseVerbFile(bytes, verbs);
    if (report)
        *report = found;
    return verbs;
}

tVerbContainer withInfinitive(tVerbContainer verb, const std::string& infinitive) {
    verb.spanish.infinitive = infinitive;
    return verb;
}

// ---------------------------------------------------------------------------
// Reading

struct tParseRow {
    const char* name;
    std::string bytes;
    tVerbs expected;
};

// Takes a plain function pointer, so the lambdas passed in cannot capture. They can still name
// longField, which has static storage.
tVerbContainer hablarWith(void (*change)(tVerbContainer&)) {
    tVerbContainer verb = hablar;
    change(verb);
    return verb;
}

// index counts from zero and must lie within lines, as nothing checks it. Index 0 is the
// infinitive, 3 the first English form and 8 the clarifier.
std::vector<std::string> replaced(std::vector<std::string> lines, std::size_t index,
                                  const std::string& text) {
    lines[index] = text;
    return lines;
}

// count must not exceed the number of lines. It is used to cut a record in the middle, or just
// before its last line.
std::vector<std::string> firstLines(const std::vector<std::string>& lines, std::size_t count) {
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Must stay above parseRows: objects at this level are built in the order they are written, and
// the table copies this text while it is being built.
const std::string longField(1000, 'x');

// A record that ends early takes its remaining fields from the record before it, even when that
// one was dropped, and the first record takes defaults. So hablar, 3, 1, speak after caminar keeps
// "walks" to "walking", "on foot", the reflexive flag and difficulty 2 from caminar.
const std::vector<tParseRow> parseRows = {
    {"the documented example, CR LF", joinLines(hablarLines), {hablar}},
    {"LF alone", joinLines(hablarLines, "\n"), {hablar}},
    {"CR LF and LF mixed",
     joinLines(firstLines(hablarLines, 5), "\n") + joinLines({"spoke", "spoken"}) +
         joinLines({"speaking", "", "0", "1"}, "\n") + joinLines(caminarLines),
     {hablar, caminar}},
    {"an empty file", "", {}},
    {"only blank lines", joinLines(std::vector<std::string>(30, "")) + "\n\n", {}},
    {"a record with an empty infinitive is dropped",
     joinLines(caminarLines) + joinLines(replaced(caminarLines, 0, "")),
     {caminar}},
    {"an invalid infinitive is dropped", joinLines(replaced(hablarLines, 0, "hablando")), {}},
    {"capitals pass the test and are kept",
     joinLines(replaced(hablarLines, 0, "HABLAR")),
     {withInfinitive(hablar, "HABLAR")}},
    {"a truncated last record inherits from the record before",
     joinLines(caminarLines) + joinLines({"hablar", "3", "1", "speak"}),
     {caminar, tVerbContainer{{"hablar", 3, 1},
                              {"speak", "walks", "walked", "walked", "walking", "on foot", true},
                              2}}},
    {"a truncated first record takes the defaults",
     joinLines({"hablar", "0", "1", "speak"}),
     {tVerbContainer{{"hablar", 0, 1}, {"speak", "", "", "", "", "", false}, 4}}},
    {"a dropped record still hands its fields on",
     joinLines(replaced(caminarLines, 0, "walk")) + joinLines({"hablar"}),
     {withInfinitive(caminar, "hablar")}},
    {"the last line without a line end keeps all its characters",
     joinLines(caminarLines) + joinLines({"hablar", "0", "1"}) + "speak",
     {caminar, tVerbContainer{{"hablar", 0, 1},
                              {"speak", "walks", "walked", "walked", "walking", "on foot", true},
                              2}}},
    {"a complete last record without a line end",
     joinLines(firstLines(hablarLines, 10)) + "1",
     {hablar}},
    {"a 1,000-character line is read whole and later fields stay in step",
     joinLines(replaced(hablarLines, 8, longField)) + joinLines(caminarLines),
     {hablarWith([](tVerbContainer& verb) { verb.english.clarifier = longField; }), caminar}},
    {"a lone CR is a byte of the line; only CR before LF ends it",
     joinLines(replaced(replaced(hablarLines, 0, "ha\rblar"), 8, "note\r")),
     {hablarWith([](tVerbContainer& verb) {
         verb.spanish.infinitive = "ha\rblar";
         // The file holds "note", CR, CR, LF here. The last CR belongs to the line end and the
         // first stays in the field.
         verb.english.clarifier = "note\r";
     })}},
    {"NUL bytes never cut a line",
     joinLines(replaced(replaced(hablarLines, 0, std::string("ha\0blar", 7)), 3,
                        std::string("spe\0ak", 6))),
     {hablarWith([](tVerbContainer& verb) {
         // The length is given because a string built from the bare literal would stop at the NUL
         // and hold just "ha".
         verb.spanish.infinitive = std::string("ha\0blar", 7);
         verb.english.infinitive = std::string("spe\0ak", 6);
     })}},
    {"the bytes the code page leaves undefined are kept",
     joinLines(replaced(hablarLines, 8, "\x81\x8D\x8F\x90\x9D")),
     {hablarWith([](tVerbContainer& verb) { verb.english.clarifier = "\x81\x8D\x8F\x90\x9D"; })}},
    {"Windows-1252 letters are read as they are",
     joinLines(replaced(replaced(hablarLines, 0, "o\xEDr"), 8,
                        "\xF1"
                        "and\xFA \x80")),
     {hablarWith([](tVerbContainer& verb) {
         verb.spanish.infinitive = "o\xEDr";
         // The literal is split because a hex escape takes in every hex digit after it, and the
         // "a" of "and" is one.
         verb.english.clarifier = "\xF1"
                                  "and\xFA \x80";
     })}},
};

TEST(VerbFileReader, ParsesRecords) {
    for (const tParseRow& row : parseRows) {
        SCOPED_TRACE(row.name);
        tReadReport report;
        EXPECT_EQ(parse(row.bytes, &report), row.expected);
        // A Windows-1252 file raises no encoding warning; only records left out, or
        // completed from the values before them, are named.
        for (const std::string& warning : report.warnings)
            EXPECT_TRUE(warning.find("was left out") != std::string::npos ||
                        warning.find("was completed") != std::string::npos)
                << warning;
    }
}

// One numeric line of the hablar record replaced; the record before it holds
// stem change 5, rule 9, reflexive 1 and difficulty 3, which a line that is
// no number leaves in place.
struct tNumberRow {
    // 1 is the stem change, 2 the rule, 9 the reflexive flag and 10 the difficulty. numericField
    // reads the same numbers.
    std::size_t line; // index among the eleven lines
    const char* text;
    // Wide enough for every field compared, so that the signed 8-bit fields and the 32-bit
    // difficulty can share one column.
    std::int64_t expected;
};

// Stem change and rule keep the low 8 bits as a signed value: 300 - 256 = 44, and -129 has the low
// bits 0x7F, which is 127. Difficulty is clamped to the ends of 32 bits instead of wrapping. The
// reflexive flag asks whether the number as written is zero, so 256 and 2^64 are true although
// their low 8 bits are 0.
const tNumberRow numberRows[] = {
    {1, "258", 2}, // the low 8 bits, as a signed 8-bit value
    {1, "7", 7},
    {1, "-1", -1},
    {1, "255", -1},
    {1, "-129", 127},
    {1, "-256", 0},
    {1, "99999999999999999999999", -1}, // 10^23 - 1: its low 8 bits are all ones
    {1, "18446744073709551616", 0},     // 2^64: low bits 0
    {1, "18446744073709551618", 2},
    {2, "300", 44},
    {2, "  +5xyz", 5}, // leading blanks, a sign, anything after the digits ignored
    {2, "\t\v\f\r-3", -3},
    {2, "007", 7},
    {1, "x5", 5}, // not a number: the field keeps the value of the record before
    {2, "- 5", 9},
    {2, "", 9},
    {2, "+", 9},
    {9, "yes", 1},
    {9, "7", 1}, // reflexive: any number but 0 is true
    {9, "-3", 1},
    {9, "0", 0},
    {9, "-000", 0},
    {9, "256", 1},
    {9, "18446744073709551616", 1}, // non-zero however it wraps
    {10, "2", 2},
    {10, " -4 is hard", -4},
    {10, "2147483647", 2147483647},
    {10, "-2147483648", -2147483647 - 1},
    {10, "2147483648", 2147483647}, // beyond 32 bits the value stops at the nearest end
    {10, "-99999999999999999999999", -2147483647 - 1},
    {10, "4294967297", 2147483647},
    {10, "one", 3},
};

std::int64_t numericField(const tVerbContainer& verb, std::size_t line) {
    switch (line) {
    case 1:
        return verb.spanish.stemChange;
    case 2:
        return verb.spanish.rule;
    case 9:
        return verb.english.reflexive;
    default:
        return verb.difficulty;
    }
}

TEST(VerbFileReader, ParsesNumbersLikeTheCLibraryWithoutOverflow) {
    for (const tNumberRow& row : numberRows) {
        SCOPED_TRACE(std::string("line ") + std::to_string(row.line + 1) + ": '" + row.text + "'");
        // Its infinitive has to be valid, or this record would be dropped and the tested one would
        // no longer stand at position 1.
        const std::vector<std::string> before = {"vivir", "5", "9", "",  "", "",
                                                 "",      "",  "",  "1", "3"};
        const tVerbs verbs =
            parse(joinLines(before) + joinLines(replaced(hablarLines, row.line, row.text)));
        ASSERT_EQ(verbs.size(), 2u);
        EXPECT_EQ(numericField(verbs[1], row.line), row.expected);
    }
}

// ---------------------------------------------------------------------------
// Files saved as UTF-8

const char readAsUtf8[] = "The file was read as UTF-8 and will be saved as Windows-1252.";

TEST(VerbFileReader, Utf8FileIsConvertedAndItsIrVerbsKept) {
    // In UTF-8 the í is C3 AD and the euro sign E2 82 AC; in Windows-1252 they are the single
    // bytes ED and 80. The infinitives must be converted before they are tested, since the
    // undecoded bytes do not end in the -ír that is accepted here.
    const std::string bytes = joinLines(replaced(hablarLines, 0, "o\xC3\xADr")) +
                              joinLines(replaced(replaced(caminarLines, 0, "sonre\xC3\xADr"), 8,
                                                 "a\xC3\xB1o \xE2\x82\xAC"));
    tReadReport report;
    const tVerbs verbs = parse(bytes, &report);
    tVerbContainer sonreir = withInfinitive(caminar, "sonre\xEDr");
    sonreir.english.clarifier = "a\xF1o \x80";
    EXPECT_EQ(verbs, (tVerbs{withInfinitive(hablar, "o\xEDr"), sonreir}));
    EXPECT_EQ(report.warnings, std::vector<std::string>{readAsUtf8});
}

TEST(VerbFileReader, Utf8CharacterTheCodePageCannotHoldIsReplacedAndReported) {
    // The ñ of "año" marks the file as UTF-8 (see test_verbfile_read.cpp).
    const std::string bytes =
        joinLines(replaced(hablarLines, 8, "a\xC3\xB1o")) +
        joinLines(replaced(caminarLines, 8, "see \xE4\xB8\xAD")) +
        joinLines(replaced(hablarLines, 3, "\xF0\x9F\x98\x80-\xC4\x80-\xE4\xB8\xAD"));
    tReadReport report;
    const tVerbs verbs = parse(bytes, &report);
    ASSERT_EQ(verbs.size(), 3u);
    // A character becomes one question mark however many bytes it took: three here, and four, two
    // and three in the line checked next.
    EXPECT_EQ(verbs[1].english.clarifier, "see ?");
    EXPECT_EQ(verbs[2].english.infinitive, "?-?-?");
    EXPECT_EQ(
        report.warnings,
        (std::vector<std::string>{
            readAsUtf8, "Line 20: the character U+4E2D cannot be stored and was replaced by '?'.",
            "Line 26: the characters U+1F600, U+0100 and U+4E2D cannot be stored and were "
            "replaced by '?'."}));
}

TEST(VerbFileReader, Utf8ByteOrderMarkIsNotPartOfTheFirstInfinitive) {
    tReadReport report;
    // The rest of the file is plain ASCII and reads the same in both encodings, so the mark alone
    // brings about the UTF-8 warning.
    const tVerbs verbs = parse("\xEF\xBB\xBF" + joinLines(hablarLines), &report);
    EXPECT_EQ(verbs, tVerbs{hablar});
    EXPECT_EQ(report.warnings, std::vector<std::string>{readAsUtf8});
}

TEST(VerbFileReader, OneStrayWindows1252ByteMakesTheWholeFileWindows1252) {
    // ñ in UTF-8 on one line, í in Windows-1252 on another: not valid UTF-8.
    const std::string bytes =
        joinLines(replaced(replaced(hablarLines, 0, "o\xEDr"), 8, "\xC3\xB1"));
    tReadReport report;
    const tVerbs verbs = parse(bytes, &report);
    ASSERT_EQ(verbs.size(), 1u);
    EXPECT_EQ(verbs[0].spanish.infinitive, "o\xEDr");
    EXPECT_EQ(verbs[0].english.clarifier, "\xC3\xB1");
    EXPECT_TRUE(report.warnings.empty());
}

// Records the reader leaves out

TEST(VerbFileReader, RecordWithTextThatIsNoInfinitiveIsReportedNotLostSilently) {
    // One record whose lines end CR CR LF in a file that otherwise ends them
    // in CR LF keeps a CR on every field, so its infinitive does not pass; a
    // record with English text but a blank infinitive is named too.
    const std::string bytes = joinLines(hablarLines, "\r\r\n") +
                              joinLines(replaced(caminarLines, 0, "hola")) +
                              joinLines(replaced(caminarLines, 0, " \t"));
    tReadReport report;
    EXPECT_TRUE(parse(bytes, &report).empty());
    // Each warning names the line of the infinitive, which is the first of the record: 1, 12 and
    // 23. The stray CR is written as \x0D so that it can be seen in the message.
    EXPECT_EQ(report.warnings,
              (std::vector<std::string>{
                  "Line 1: the verb \"hablar\\x0D\" was left out: its Spanish infinitive does "
                  "not end in -ar, -er or -ir (with or without \"se\").",
                  "Line 12: the verb \"hola\" was left out: its Spanish infinitive does not end "
                  "in -ar, -er or -ir (with or without \"se\").",
                  "Line 23: a verb with no Spanish infinitive was left out (English \"walk\")."}));
    EXPECT_EQ(report.recordsLeftOut, 3);
}

// ---------------------------------------------------------------------------
// Writing bytes and the file order

TEST(VerbFileFormat, WritesTheElevenLinesWithCrLf) {
    EXPECT_EQ(formatVerbFile({hablar}), joinLines(hablarLines));
    EXPECT_EQ(formatVerbFile({}), "");
}

TEST(VerbFileFormat, SkipsInvalidRecords) {
    // Hablo has text but no infinitive ending, so it is left out like the empty one, without
    // leaving blank lines behind.
    EXPECT_EQ(
        formatVerbFile({withInfinitive(hablar, ""), caminar, withInfinitive(hablar, "hablo")}),
        joinLines(caminarLines));
}

TEST(VerbFileFormat, NumbersAreSignedDecimalAndReflexiveSevenIsWrittenAsOne) {
    // Goes through the reader first, so 258 is already 2 and the flag 7 already true when the
    // record is written.
    const std::string read =
        joinLines({"hablar", "258", "-1", "speak", "", "", "", "", "", "7", "-2147483648"});
    EXPECT_EQ(formatVerbFile(parse(read)),
              joinLines({"hablar", "2", "-1", "speak", "", "", "", "", "", "1", "-2147483648"}));
}

struct tOrderRow {
    const char* a;
    const char* b;
    // The expected sign of comparing a with b: -1 when a comes first, 0 when they count as equal,
    // 1 when b comes first.
    int sign;
};

// Letters count as their capitals, so "_" (95) comes after "b", which counts as B (66), though it
// lies before the small b (98). The last row fails if bytes are compared as signed, since 0x80
// would then be -128 and come before 0x7F.
const tOrderRow orderRows[] = {
    {"Ir", "ir", 0},
    {"abrir", "ABRIR", 0},
    {"abrir", "hablar", -1},
    {"Abrir", "hablar", -1},
    {"hablar",
     "\xF1o\xF1"
     "ar",
     -1}, // ñ (241) after every ASCII letter
    {"zurcir", "\xE1nimo", -1},
    {"\xC1rbol", "\xE1rbol", -1}, // Á and á are not folded
    {"ir", "irse", -1},           // the string that ends first is less
    {"", "a", -1},
    {"a", "[", -1}, // a counts as A (65), before [ (91)
    {"_", "b", 1},  // _ (95) after B (66)
    {"\x80", "\x7F", 1},
};

// Reduces a comparison to -1, 0 or 1, because the tests rely on the sign of the result and not on
// its size.
int signOf(int value) {
    return (value > 0) - (value < 0);
}

TEST(VerbFileOrder, CompareFileTextFoldsOnlyAsciiLettersAndComparesUnsignedBytes) {
    for (const tOrderRow& row : orderRows) {
        SCOPED_TRACE(std::string(row.a) + " vs " + row.b);
        EXPECT_EQ(signOf(compareFileText(row.a, row.b)), row.sign);
        // The reversed comparison must give the opposite sign. A sort that uses an order without
        // this property has undefined behaviour.
        EXPECT_EQ(signOf(compareFileText(row.b, row.a)), -row.sign);
        // The two records differ in their English fields, rule and difficulty as well, so the rows
        // expecting 0 show that those fields do not break a tie.
        EXPECT_EQ(signOf(compareInfinitives(withInfinitive(hablar, row.a),
                                            withInfinitive(caminar, row.b))),
                  row.sign);
    }
}

TEST(VerbFileOrder, SortedRecordsStandInTheFileAsAbrirHablarNonar) {
    tVerbs verbs = {hablar, withInfinitive(hablar, "Abrir"),
                    withInfinitive(hablar, "\xF1o\xF1"
                                           "ar")};
    std::sort(verbs.begin(), verbs.end(), [](const tVerbContainer& a, const tVerbContainer& b) {
        return compareInfinitives(a, b) < 0;
    });
    // Writing and reading back shows that both keep the sorted order: Abrir (A, 65), hablar (H,
    // 72), then the verb starting with ñ (241).
    const tVerbs reread = parse(formatVerbFile(verbs));
    ASSERT_EQ(reread.size(), 3u);
    EXPECT_EQ(reread[0].spanish.infinitive, "Abrir");
    EXPECT_EQ(reread[1].spanish.infinitive, "hablar");
    EXPECT_EQ(reread[2].spanish.infinitive, "\xF1o\xF1"
                                            "ar");
}

// ---------------------------------------------------------------------------
// Files on disk

std::string readBytes(const std::string& path) {
    // Binary mode leaves CR LF as it is. A file that cannot be opened gives an empty string, so an
    // expectation of "" does not prove that the file exists.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncating a file that exists keeps its permission bits, so the tests set the mode after this
// call. The file must be writable at that moment.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Looks at the path itself, not at what a link points to. When nothing is there it returns a value
// beyond the 07777 mask, which cannot equal any expected mode.
unsigned permissionsOf(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0xFFFFFFFF;
}

// Each save writes its own temporary file, named by this prefix.
const std::string tempPrefix = ".quelvora-save.";

// A fresh folder for one test, removed with everything in it afterwards.
class VerbFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        // temp.dat is a name that saves clear away, and the tests plant files, links and a folder
        // under it. The temporary file a save writes for itself starts with tempPrefix instead.
        dataFile = folder + "/lexidata.dat";
        tempFile = folder + "/temp.dat";
    }

    bool exists(const std::string& path) const {
        std::error_code ignored;
        // The status of the link itself is asked for, so a link that points nowhere still counts
        // as existing.
        return fs::exists(fs::symlink_status(path, ignored));
    }

    // The temporary files of saves, this version's or earlier ones', left in
    // a folder.
    static std::vector<std::string> tempFilesIn(const std::string& where) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(where)) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // test for the prefix. Anything with such a name is listed, be it a file, a link or a
            // folder.
            if (name == "temp.dat" || name.rfind(tempPrefix, 0) == 0)
                names.push_back(name);
        }
        return names;
    }
    std::vector<std::string> tempFiles() const { return tempFilesIn(folder); }

    // Must be declared before folder, which is initialised from it, because members are built in
    // the order of their declaration.
    tScratchFolder scratch{"quelvora-verbfile"};
    const std::string folder = scratch.path();
    std::string dataFile, tempFile;
    // The caminar record, while nearly all saves in these tests write hablar first, so old and new
    // contents cannot be mistaken for each other.
    const std::string oldContents = joinLines(caminarLines);
};

TEST_F(VerbFileOnDisk, MissingFileCannotBeRead) {
    tVerbs verbs;
    EXPECT_FALSE(readVerbFile(dataFile, verbs).succeeded());
    EXPECT_FALSE(readVerbFile(folder, verbs).succeeded()); // a folder is no data file
}

TEST_F(VerbFileOnDisk, EmptyFileGivesNoRecords) {
    writeBytes(dataFile, "");
    tVerbs verbs;
    const tReadOutcome read = readVerbFile(dataFile, verbs);
    EXPECT_TRUE(read.succeeded());
    EXPECT_TRUE(verbs.empty());
    EXPECT_TRUE(read.result.warnings.empty());
}

TEST_F(VerbFileOnDisk, ReaderAppendsToTheArray) {
    writeBytes(dataFile, joinLines(hablarLines));
    // Starts with a record in the list: reading must keep it in front, so a caller who wants only
    // the file's records has to pass an empty list.
    tVerbs verbs = {caminar};
    EXPECT_TRUE(readVerbFile(dataFile, verbs).succeeded());
    EXPECT_EQ(verbs, (tVerbs{caminar, hablar}));
}

TEST_F(VerbFileOnDisk, LongFieldsSurviveSaveAndReload) {
    for (const std::size_t length : {254u, 255u, 1000u, 10000u}) {
        SCOPED_TRACE(length);
        tVerbContainer verb = caminar;
        // The ending brings the infinitive to exactly the length under test and keeps it valid;
        // otherwise the writer would leave the record out.
        verb.spanish.infinitive = std::string(length - 2, 'p') + "ar";
        verb.english.infinitive = std::string(length, 'e');
        verb.english.clarifier = std::string(length, '\xF1');
        const tVerbs written = {verb, hablar};
        ASSERT_EQ(saveVerbFile(dataFile, written).kind, tSaveKind::Saved);
        tVerbs reread;
        ASSERT_TRUE(readVerbFile(dataFile, reread).succeeded());
        EXPECT_EQ(reread, written);
    }
}

TEST_F(VerbFileOnDisk, WritingAnEmptyArrayLeavesAnEmptyFile) {
    writeBytes(dataFile, oldContents);
    const tSaveOutcome outcome = saveVerbFile(dataFile, {});
    EXPECT_EQ(outcome.kind, tSaveKind::Saved);
    EXPECT_EQ(outcome.message, "");
    // The old record must be gone. An empty list is a valid save, not a reason to keep the
    // previous contents.
    EXPECT_EQ(readBytes(dataFile), "");
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(VerbFileOnDisk, Utf8FileIsSavedAsWindows1252) {
    writeBytes(dataFile, joinLines(replaced(hablarLines, 0, "o\xC3\xADr")));
    tVerbs verbs;
    ASSERT_TRUE(readVerbFile(dataFile, verbs).succeeded());
    ASSERT_EQ(saveVerbFile(dataFile, verbs).kind, tSaveKind::Saved);
    // The two bytes of í in the old file come back as the single byte ED, so reading and saving
    // once changes the encoding on disk.
    EXPECT_EQ(readBytes(dataFile), joinLines(replaced(hablarLines, 0, "o\xEDr")));
}

TEST_F(VerbFileOnDisk, NewFileKeepsTheOldPermissionBits) {
    // 0664 has a bit that a common umask of 022 would take away, so the mode has to be set
    // explicitly after the new file is created. 0200 lets an ordinary user write but not read, so
    // the save must manage without the old contents.
    for (const unsigned mode : {0600u, 0640u, 0664u, 0200u}) {
        SCOPED_TRACE(mode);
        writeBytes(dataFile, oldContents);
        ASSERT_EQ(::chmod(dataFile.c_str(), mode), 0);
        EXPECT_EQ(saveVerbFile(dataFile, {hablar}).kind, tSaveKind::Saved);
        EXPECT_EQ(permissionsOf(dataFile), mode);
    }
}

TEST_F(VerbFileOnDisk, MissingFileIsCreatedWithTheUsualMode) {
    // The umask can be read only by setting it, so it is put to 0 and restored at once. With the
    // usual 022 the expected mode is 0644, and with 077 it is 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(saveVerbFile(dataFile, {hablar}).kind, tSaveKind::Saved);
    EXPECT_EQ(permissionsOf(dataFile), 0644u & ~mask);
    EXPECT_EQ(readBytes(dataFile), joinLines(hablarLines));
}

TEST_F(VerbFileOnDisk, ReadOnlyFileIsNotReplaced) {
    // None of these modes has the owner's write bit. A rename needs permission for the folder and
    // not for the file, so the save has to check the file itself to refuse.
    for (const unsigned mode : {0444u, 0400u, 0555u, 0000u}) {
        SCOPED_TRACE(mode);
        writeBytes(dataFile, oldContents);
        ASSERT_EQ(::chmod(dataFile.c_str(), mode), 0);
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar});
        EXPECT_EQ(outcome.kind, tSaveKind::Failed);
        EXPECT_EQ(outcome.message, "lexidata.dat is read-only.");
        EXPECT_EQ(permissionsOf(dataFile), mode);
        // Comes after the mode has been checked. It makes the file readable for the comparison
        // below and writable for the next round.
        ASSERT_EQ(::chmod(dataFile.c_str(), 0644), 0);
        EXPECT_EQ(readBytes(dataFile), oldContents);
        EXPECT_TRUE(tempFiles().empty());
    }
}

TEST_F(VerbFileOnDisk, StaleTempFileIsReplaced) {
    writeBytes(dataFile, oldContents);
    writeBytes(tempFile, "left over from a crash");
    EXPECT_EQ(saveVerbFile(dataFile, {hablar}).kind, tSaveKind::Saved);
    EXPECT_EQ(readBytes(dataFile), joinLines(hablarLines));
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(VerbFileOnDisk, TempLinkToDevFullIsRemovedNotFollowed) {
    writeBytes(dataFile, oldContents);
    // Writing to /dev/full fails as if the disk were full, so a save that followed this link would
    // not succeed.
    ASSERT_EQ(::symlink("/dev/full", tempFile.c_str()), 0);
    const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar});
    EXPECT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
    EXPECT_EQ(readBytes(dataFile), joinLines(hablarLines));
    // The status is taken without following links, so this fails if the planted link itself had
    // been renamed onto the data file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataFile)));
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(VerbFileOnDisk, TempLinkToAnotherFileLeavesThatFileUntouched) {
    const std::string victim = folder + "/precious.txt";
    writeBytes(victim, "do not touch");
    // A mode that differs from the usual 0644, so that the check below also notices a change of
    // permissions made through the link.
    ASSERT_EQ(::chmod(victim.c_str(), 0600), 0);
    writeBytes(dataFile, oldContents);
    ASSERT_EQ(::symlink(victim.c_str(), tempFile.c_str()), 0);
    EXPECT_EQ(saveVerbFile(dataFile, {hablar}).kind, tSaveKind::Saved);
    EXPECT_EQ(readBytes(victim), "do not touch");
    EXPECT_EQ(permissionsOf(victim), 0600u);
    EXPECT_EQ(readBytes(dataFile), joinLines(hablarLines));
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(VerbFileOnDisk, DanglingTempLinkIsRemoved) {
    ASSERT_EQ(::symlink((folder + "/nowhere").c_str(), tempFile.c_str()), 0);
    EXPECT_EQ(saveVerbFile(dataFile, {hablar}).kind, tSaveKind::Saved);
    // Opening the link for writing could have created its target, so the missing target shows that
    // it was not followed.
    EXPECT_FALSE(exists(folder + "/nowhere"));
    EXPECT_EQ(readBytes(dataFile), joinLines(hablarLines));
}

TEST_F(VerbFileOnDisk, FolderNamedTempIsLeftAloneAndNotInTheWay) {
    writeBytes(dataFile, oldContents);
    ASSERT_TRUE(fs::create_directory(tempFile));
    // A folder with something in it cannot be removed by a plain unlink or rmdir. The save must go
    // on regardless, as its own temporary file has another name.
    writeBytes(tempFile + "/inside", "kept");
    const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar});
    EXPECT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
    EXPECT_EQ(readBytes(dataFile), joinLines(hablarLines));
    EXPECT_EQ(readBytes(tempFile + "/inside"), "kept");
}

TEST_F(VerbFileOnDisk, DataFileNamedTempIsRefused) {
    const tSaveOutcome outcome = saveVerbFile(tempFile, {hablar});
    EXPECT_EQ(outcome.kind, tSaveKind::Failed);
    EXPECT_NE(outcome.message, "");
    // The target itself would be listed here, so an empty list means that neither the data file
    // nor a temporary one was created.
    EXPECT_TRUE(tempFiles().empty());
}

// ---------------------------------------------------------------------------
// The seam: a file system that records every call, passes it on to the real
// one, and can fail one chosen call or cut writes short.

enum class tOperation {
    create,
    write,
    sync,
    close,
    rename,
    unlink,
    fileMode,
    setMode,
    openDirectory
};

// Indexed by the value of tOperation, so both lists must keep the same order: rename is 4 in each.
// The log entries and the tests that search them use these words.
const char* const operationNames[] = {"create", "write",    "sync",    "close",        "rename",
                                      "unlink", "fileMode", "setMode", "openDirectory"};

// Each scripted method goes through step, which logs the call and then either returns the chosen
// error or calls the real file system. Except for close, a call that is made to fail does not
// reach the disk.
class tScriptedFileSystem : public tFileSystem {
  public:
    // Fails the n-th call (counting from 1) of one operation with the given errno.
    void failOn(tOperation operation, int error, int call = 1) {
        // The count of calls is not set back here, so use a new object for each scripted failure,
        // as the tests do.
        failing_ = operation, error_ = error, failingCall_ = call;
    }
    void limitWritesTo(std::size_t bytes) { writeLimit_ = bytes; }
    // Every write then asks the real file system for zero bytes, so it can report success without
    // making progress.
    void makeWritesTakeNothing() { writeLimit_ = 0; }

    // Holds failed calls too, in the order they were made. The tests check the order of steps by
    // position in this list.
    std::vector<std::string> log; // "operation path-or-fd"
    // Lets a test make sure that its chosen call was really reached. Without this check a save
    // that no longer makes the call would go unnoticed.
    bool failed = false;

    int createExclusive(const std::string& path, unsigned mode, int& fd) override {
        return step(tOperation::create, path,
                    [&] { return real_.createExclusive(path, mode, fd); });
    }
    int write(int fd, const char* data, std::size_t size, std::size_t& written) override {
        // Set first so that a scripted failure, which skips the real call, still reports that no
        // bytes were taken.
        written = 0;
        return step(tOperation::write, std::to_string(fd),
                    [&] { return real_.write(fd, data, std::min(size, writeLimit_), written); });
    }
    int sync(int fd) override {
        return step(tOperation::sync, std::to_string(fd), [&] { return real_.sync(fd); });
    }
    int close(int fd) override {
        // The descriptor is gone even when close reports an error.
        const int error = real_.close(fd);
        // The real close has already run, so even a scripted failure leaves no descriptor open.
        // The real error is passed on when no failure is due.
        return step(tOperation::close, std::to_string(fd), [&] { return error; });
    }
    int rename(const std::string& from, const std::string& to) override {
        return step(tOperation::rename, from + " -> " + to, [&] { return real_.rename(from, to); });
    }
    int unlink(const std::string& path) override {
        return step(tOperation::unlink, path, [&] { return real_.unlink(path); });
    }
    int fileMode(const std::string& path, unsigned& mode) override {
        return step(tOperation::fileMode, path, [&] { return real_.fileMode(path, mode); });
    }
    int setMode(int fd, unsigned mode) override {
        return step(tOperation::setMode, std::to_string(fd),
                    [&] { return real_.setMode(fd, mode); });
    }
    int openDirectory(const std::string& path, int& fd) override {
        return step(tOperation::openDirectory, path, [&] { return real_.openDirectory(path, fd); });
    }
    // Neither scripted nor logged: the real lock, access check and link.
    int lockFolder(const std::string& path, int& fd) override { return real_.lockFolder(path, fd); }
    int writeAccess(const std::string& path) override { return real_.writeAccess(path); }
    int link(const std::string& from, const std::string& to) override {
        return real_.link(from, to);
    }

  private:
    // Gives back 0 for success or an errno value, like the methods it serves. The entry is logged
    // before the failure is decided, so the log shows the failing call as well.
    template <typename tCall> int step(tOperation operation, const std::string& what, tCall call) {
        log.push_back(std::string(operationNames[static_cast<int>(operation)]) + " " + what);
        // The counter moves only for the chosen operation, because the right side is not evaluated
        // for others. With call 3 of write, the first two writes go through and the third returns
        // the error.
        if (operation == failing_ && ++calls_ == failingCall_) {
            failed = true;
            return error_;
        }
        return call();
    }

    tFileSystem& real_ = defaultFileSystem();
    tOperation failing_ = tOperation::create;
    int error_ = 0;
    // Counting starts at 1, so 0 matches no call. This is why an object without failOn fails
    // nothing, although failing_ names create.
    int failingCall_ = 0;
    int calls_ = 0;
    std::size_t writeLimit_ = std::numeric_limits<std::size_t>::max();
};

// The path of the first file created whose path starts so ("" if none).
std::string createdTempFile(const std::vector<std::string>& log, const std::string& start) {
    // Temporary names differ from save to save, so tests learn the name from the log. The word
    // "create " is part of the match, which keeps renames and unlinks of the same path out, and is
    // cut off the result.
    for (const std::string& entry : log)
        if (entry.rfind("create " + start, 0) == 0)
            return entry.substr(std::string("create ").size());
    return "";
}

struct tFailureRow {
    tOperation operation;
    int error;
    // Which call of the operation fails, counting from 1. Values above 1 let a save break off
    // after some of the bytes are written.
    int call;
    const char* errorText;
};

// Several errors share one message: EACCES and EPERM speak of the folder, ENOSPC and EDQUOT of a
// full disk. An error without wording of its own gets the system's text for it, so the EXDEV and
// ELOOP rows depend on the C library's messages.
const tFailureRow failureRows[] = {
    {tOperation::create, EACCES, 1, "The folder of lexidata.dat cannot be written to."},
    {tOperation::create, EROFS, 1, "The disk is read-only."},
    {tOperation::create, ENOSPC, 1, "The disk is full."},
    {tOperation::setMode, EPERM, 1, "The folder of lexidata.dat cannot be written to."},
    {tOperation::write, ENOSPC, 1, "The disk is full."},
    {tOperation::write, EDQUOT, 3, "The disk is full."}, // after two short writes
    {tOperation::write, EIO, 2, "The disk reported an error while saving lexidata.dat."},
    {tOperation::sync, EIO, 1, "The disk reported an error while saving lexidata.dat."},
    {tOperation::close, ENOSPC, 1, "The disk is full."},
    {tOperation::rename, EXDEV, 1, "lexidata.dat could not be saved: Invalid cross-device link."},
    {tOperation::rename, EACCES, 1, "The folder of lexidata.dat cannot be written to."},
    {tOperation::fileMode, ELOOP, 1,
     "lexidata.dat could not be saved: Too many levels of symbolic links."},
};

TEST_F(VerbFileOnDisk, AnyFailingStepLeavesTheOldFileAndNoTempFile) {
    // These records make 62 + 68 + 61 = 191 bytes. At 30 bytes a call that takes at least seven
    // writes, so the rows that fail the second or third write do reach it.
    const tVerbs verbs = {hablar, caminar, withInfinitive(hablar, "abrir")};
    for (const tFailureRow& row : failureRows) {
        SCOPED_TRACE(std::string(operationNames[static_cast<int>(row.operation)]) + " call " +
                     std::to_string(row.call) + ": " + row.errorText);
        writeBytes(dataFile, oldContents);
        // Differs from the usual 0644, so a file that was replaced by a new one would be noticed
        // by its mode as well.
        ASSERT_EQ(::chmod(dataFile.c_str(), 0640), 0);
        tScriptedFileSystem fileSystem;
        fileSystem.failOn(row.operation, row.error, row.call);
        fileSystem.limitWritesTo(30);
        const tSaveOutcome outcome = saveVerbFile(dataFile, verbs, {}, fileSystem);
        EXPECT_EQ(outcome.kind, tSaveKind::Failed);
        EXPECT_TRUE(fileSystem.failed);
        EXPECT_EQ(outcome.message, row.errorText);
        EXPECT_EQ(readBytes(dataFile), oldContents);
        EXPECT_EQ(permissionsOf(dataFile), 0640u);
        EXPECT_TRUE(tempFiles().empty());
    }
}

TEST_F(VerbFileOnDisk, LeftoverThatCannotBeRemovedDoesNotStopTheSave) {
    writeBytes(dataFile, oldContents);
    tScriptedFileSystem fileSystem;
    // No leftover is planted, and the check of failed below shows that the save tries to remove
    // one anyway. The refusal must count for nothing, as the new file can still be written and
    // renamed.
    fileSystem.failOn(tOperation::unlink, EACCES);
    const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {}, fileSystem);
    EXPECT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
    EXPECT_TRUE(fileSystem.failed);
    EXPECT_EQ(readBytes(dataFile), joinLines(hablarLines));
}

TEST_F(VerbFileOnDisk, WriteThatTakesNothingIsAnError) {
    writeBytes(dataFile, oldContents);
    tScriptedFileSystem fileSystem;
    // A loop that simply tried again after zero bytes would not end. The save has to treat a write
    // without progress as a disk error.
    fileSystem.makeWritesTakeNothing();
    const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {}, fileSystem);
    EXPECT_EQ(outcome.kind, tSaveKind::Failed);
    EXPECT_EQ(outcome.message, "The disk reported an error while saving lexidata.dat.");
    EXPECT_EQ(readBytes(dataFile), oldContents);
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(VerbFileOnDisk, ShortWritesAreContinued) {
    tScriptedFileSystem fileSystem;
    // The two records make 130 bytes, so at least 19 writes are needed, each going on where the
    // last one stopped. A repeated or lost piece would show in the comparison.
    fileSystem.limitWritesTo(7);
    const tVerbs verbs = {hablar, caminar};
    const tSaveOutcome outcome = saveVerbFile(dataFile, verbs, {}, fileSystem);
    EXPECT_EQ(outcome.kind, tSaveKind::Saved);
    EXPECT_EQ(readBytes(dataFile), formatVerbFile(verbs));
}

TEST_F(VerbFileOnDisk, TempFileIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
    tScriptedFileSystem fileSystem;
    const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {}, fileSystem);
    ASSERT_EQ(outcome.kind, tSaveKind::Saved);
    const std::string tempPath = createdTempFile(fileSystem.log, folder + "/" + tempPrefix);
    // Gives the index of the first equal entry, or the size of the log when there is none. The
    // assertions below therefore check that the entry was found before its neighbours are read.
    const auto position = [&](const std::string& entry) {
        return std::find(fileSystem.log.begin(), fileSystem.log.end(), entry) -
               fileSystem.log.begin();
    };
    const auto renamePosition = position("rename " + tempPath + " -> " + dataFile);
    const auto folderPosition = position("openDirectory " + folder);
    ASSERT_LT(renamePosition, static_cast<std::ptrdiff_t>(fileSystem.log.size()));
    ASSERT_LT(folderPosition, static_cast<std::ptrdiff_t>(fileSystem.log.size()));
    // The contents must reach the disk before the new name points to them, or a crash could leave
    // an empty or partial file under the data file's name. The folder is synced afterwards so that
    // the rename itself lasts.
    EXPECT_EQ(fileSystem.log[renamePosition - 2].rfind("sync ", 0), 0u);
    EXPECT_EQ(fileSystem.log[renamePosition - 1].rfind("close ", 0), 0u);
    EXPECT_GT(folderPosition, renamePosition);
    ASSERT_LT(folderPosition + 1, static_cast<std::ptrdiff_t>(fileSystem.log.size()));
    EXPECT_EQ(fileSystem.log[folderPosition + 1].rfind("sync ", 0), 0u);
}

TEST_F(VerbFileOnDisk, FolderThatCannotBeSyncedDoesNotUndoTheSave) {
    for (const tOperation operation : {tOperation::openDirectory, tOperation::sync}) {
        SCOPED_TRACE(operationNames[static_cast<int>(operation)]);
        tScriptedFileSystem fileSystem;
        // The first sync is that of the temporary file, whose failure makes the save fail. The
        // second is that of the folder, after the rename, when the new contents are already in
        // place and cannot be taken back.
        fileSystem.failOn(operation, EINVAL, operation == tOperation::sync ? 2 : 1);
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {}, fileSystem);
        EXPECT_EQ(outcome.kind, tSaveKind::Saved);
        EXPECT_TRUE(fileSystem.failed);
        EXPECT_EQ(readBytes(dataFile), joinLines(hablarLines));
    }
}

struct tPlaceRow {
    std::string fileName; // relative to the working folder
    std::string tempStart;
    // The folder as the save opens it for syncing, written as it stands in fileName. A bare file
    // name gives ".".
    std::string folder;
};

TEST_F(VerbFileOnDisk, TempFileLiesBesideTheDataFile) {
    ASSERT_TRUE(fs::create_directory(folder + "/sub"));
    const fs::path previous = fs::current_path();
    // The relative names in the rows need this folder as the working folder. Since that is shared
    // by the whole process, the loop uses checks that do not leave the test early, so that the old
    // one is restored below.
    fs::current_path(folder);
    const tPlaceRow rows[] = {
        {"lexidata.dat", tempPrefix, "."},
        {"sub/lexidata.dat", "sub/" + tempPrefix, "sub"},
        {folder + "/sub/other.dat", folder + "/sub/" + tempPrefix, folder + "/sub"},
    };
    for (const tPlaceRow& row : rows) {
        SCOPED_TRACE(row.fileName);
        tScriptedFileSystem fileSystem;
        const tSaveOutcome outcome = saveVerbFile(row.fileName, {hablar}, {}, fileSystem);
        EXPECT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
        EXPECT_EQ(readBytes(row.fileName), joinLines(hablarLines));
        const auto& log = fileSystem.log;
        const std::string tempPath = createdTempFile(log, row.tempStart);
        // The name adds exactly eight characters to the prefix. The size also catches an empty
        // path, which means that no temporary file was created at the expected place.
        EXPECT_EQ(tempPath.size(), row.tempStart.size() + 8) << tempPath;
        // Both paths must be in the same folder and written in the same way as the name that was
        // passed in. A rename cannot move a file from one file system to another.
        EXPECT_NE(std::find(log.begin(), log.end(), "rename " + tempPath + " -> " + row.fileName),
                  log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), "openDirectory " + row.folder), log.end());
    }
    fs::current_path(previous);
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_TRUE(tempFilesIn(folder + "/sub").empty());
}

} // namespace
