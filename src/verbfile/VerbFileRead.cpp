// Reading the data file: any bytes in, every record that can be used out,
// with a note for the user about anything left out.
#include "verbfile/VerbFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "conjugation/Codepage.h"
#include "conjugation/InfinitiveText.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbFileFormat.h"

using verbfile::recordLineCount;
using verbfile::recordLines;

namespace {

const char byteOrderMark[] = "\xEF\xBB\xBF";

// ---------------------------------------------------------------------------
// UTF-8 files

// The byte length of the UTF-8 character that starts with this byte.
std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

std::string joinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            joined += i + 1 == names.size() ? " and " : ", ";
        joined += names[i];
    }
    return joined;
}

std::string replacementWarning(int lineNumber, const std::vector<std::string>& names) {
    const std::string where = "Line " + std::to_string(lineNumber) + ": ";
    if (names.size() == 1)
        return where + "the character " + names[0] + " cannot be stored and was replaced by '?'.";
    return where + "the characters " + joinedNames(names) +
           " cannot be stored and were replaced by '?'.";
}

// Converts one line of a UTF-8 file to Windows-1252. A character the code
// page cannot hold becomes '?', and the line gets one warning naming them.
std::string lineFromUtf8(const std::string& line, int lineNumber, tReadReport& report) {
    std::string converted;
    if (utf8ToCp1252(line, converted))
        return converted;
    converted.clear();
    std::vector<std::string> replaced;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t length =
            std::min(utf8Length(static_cast<unsigned char>(line[i])), line.size() - i);
        std::string single, badCharacter;
        if (utf8ToCp1252(line.substr(i, length), single, &badCharacter)) {
            converted += single;
        } else {
            converted += '?';
            replaced.push_back(badCharacter);
        }
        i += length;
    }
    report.warnings.push_back(replacementWarning(lineNumber, replaced));
    return converted;
}

// ---------------------------------------------------------------------------
// Encodings and line ends

enum class tEncoding { Windows1252, Utf8, Utf16LittleEndian, Utf16BigEndian };
enum class tLineEnd { CrLfOrLf, CrCrLf, CrAlone };

const char utf16LittleEndianMark[] = "\xFF\xFE";
const char utf16BigEndianMark[] = "\xFE\xFF";

bool startsWith(const std::string& bytes, const char* prefix) {
    return bytes.compare(0, std::strlen(prefix), prefix) == 0;
}

// Text of a UTF-16 file: every line feed byte is half of a U+000A unit. The
// writer's own files can never pass this, since each of their line feeds
// follows a CR and precedes a digit or a letter.
bool plausibleUtf16(const std::string& bytes, bool littleEndian) {
    if (bytes.size() % 2 != 0)
        return false;
    for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
        const bool lowHalf = littleEndian ? i % 2 == 0 : i % 2 == 1;
        const std::size_t other = littleEndian ? i + 1 : i - 1;
        if (!lowHalf || other >= bytes.size() || bytes[other] != '\0')
            return false;
    }
    return true;
}

// A UTF-8 file that was read as Windows-1252 shows Â or Ã followed by a
// character of 0x80..0xBF. Text without such a pair is taken as the
// program's own Windows-1252, even where its bytes happen to be valid UTF-8.
bool hasUtf8TellTale(const std::string& bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        const unsigned char next = static_cast<unsigned char>(bytes[i + 1]);
        if ((lead == 0xC2 || lead == 0xC3) && next >= 0x80 && next <= 0xBF)
            return true;
    }
    return false;
}

// Valid UTF-8, or plain ASCII (a byte-order mark before ASCII is still UTF-8).
bool validUtf8From(const std::string& bytes, std::size_t start) {
    const std::string rest = bytes.substr(start);
    return looksLikeUtf8(rest) || std::all_of(rest.begin(), rest.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x80;
           });
}

struct tFileForm {
    tEncoding encoding = tEncoding::Windows1252;
    std::size_t start = 0; // the first byte after any byte-order mark
};

tFileForm fileFormOf(const std::string& bytes) {
    if (startsWith(bytes, utf16LittleEndianMark) && plausibleUtf16(bytes, true))
        return {tEncoding::Utf16LittleEndian, 2};
    if (startsWith(bytes, utf16BigEndianMark) && plausibleUtf16(bytes, false))
        return {tEncoding::Utf16BigEndian, 2};
    if (startsWith(bytes, byteOrderMark))
        return {validUtf8From(bytes, 3) ? tEncoding::Utf8 : tEncoding::Windows1252, 3};
    if (hasUtf8TellTale(bytes) && looksLikeUtf8(bytes))
        return {tEncoding::Utf8, 0};
    return {};
}

void appendUtf8(char32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// UTF-16 text as UTF-8; an unpaired surrogate becomes U+FFFD, which the
// conversion to Windows-1252 then reports like any other foreign character.
std::string utf16ToUtf8(const std::string& bytes, std::size_t start, bool littleEndian) {
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const char32_t first = static_cast<unsigned char>(bytes[i]);
        const char32_t second = static_cast<unsigned char>(bytes[i + 1]);
        return littleEndian ? first | (second << 8) : (first << 8) | second;
    };
    std::string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
        char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit, out);
    }
    return out;
}

// A file converted twice to CR LF ends every line in CR CR LF; an old Mac
// file ends them in CR alone. The program's own files are neither: their
// number lines end in a digit followed by CR LF.
tLineEnd lineEndOf(const std::string& text, std::size_t start) {
    std::size_t feeds = 0;
    bool allDoubled = true;
    for (std::size_t i = text.find('\n', start); i != std::string::npos;
         i = text.find('\n', i + 1)) {
        ++feeds;
        allDoubled = allDoubled && i >= start + 2 && text[i - 1] == '\r' && text[i - 2] == '\r';
    }
    if (feeds == 0)
        return text.find('\r', start) == std::string::npos ? tLineEnd::CrLfOrLf : tLineEnd::CrAlone;
    return allDoubled ? tLineEnd::CrCrLf : tLineEnd::CrLfOrLf;
}

// A line of the text: where it starts and how long it is, its end excluded.
struct tLineSpan {
    std::size_t start;
    std::size_t length;
};

// Splits text into lines. With CR LF or LF, only a CR directly before the LF
// belongs to the line end; any other CR, NUL or byte is part of the line. A
// last line without a line end keeps all its bytes.
std::vector<tLineSpan> splitLines(const std::string& text, std::size_t start, tLineEnd lineEnd) {
    std::vector<tLineSpan> lines;
    const char terminator = lineEnd == tLineEnd::CrAlone ? '\r' : '\n';
    std::size_t position = start;
    while (position < text.size()) {
        const std::size_t found = text.find(terminator, position);
        const std::size_t stop = found == std::string::npos ? text.size() : found;
        std::size_t length = stop - position;
        if (found != std::string::npos && lineEnd == tLineEnd::CrLfOrLf && length > 0 &&
            text[stop - 1] == '\r')
            length -= 1;
        else if (found != std::string::npos && lineEnd == tLineEnd::CrCrLf)
            length -= 2; // the line end was checked to hold both
        lines.push_back({position, length});
        position = found == std::string::npos ? text.size() : found + 1;
    }
    return lines;
}

// The file as Windows-1252 lines, whatever its encoding and line ends.
class tTextLines {
  public:
    tTextLines(const std::string& bytes, tReadReport& report) : text_(&bytes) {
        const tFileForm form = fileFormOf(bytes);
        if (form.encoding == tEncoding::Windows1252) {
            lines_ = splitLines(bytes, form.start, noteLineEnd(bytes, form.start, report));
            return;
        }
        std::string utf8;
        if (form.encoding == tEncoding::Utf8) {
            note(report, "The file was read as UTF-8 and will be saved as Windows-1252.");
        } else {
            note(report, "The file was read as UTF-16 and will be saved as Windows-1252.");
            utf8 = utf16ToUtf8(bytes, form.start, form.encoding == tEncoding::Utf16LittleEndian);
        }
        const std::string& source = form.encoding == tEncoding::Utf8 ? bytes : utf8;
        const std::size_t start = form.encoding == tEncoding::Utf8 ? form.start : 0;
        convertFromUtf8(source, splitLines(source, start, noteLineEnd(source, start, report)),
                        report);
    }

    std::size_t size() const { return lines_.size(); }
    std::string_view operator[](std::size_t i) const {
        return std::string_view(*text_).substr(lines_[i].start, lines_[i].length);
    }

  private:
    static void note(tReadReport& report, const char* text) { report.warnings.emplace_back(text); }

    static tLineEnd noteLineEnd(const std::string& text, std::size_t start, tReadReport& report) {
        const tLineEnd lineEnd = lineEndOf(text, start);
        if (lineEnd == tLineEnd::CrCrLf)
            note(report, "The lines of the file end in CR CR LF (line ends converted twice); "
                         "they were read as single line ends and will be saved as CR LF.");
        else if (lineEnd == tLineEnd::CrAlone)
            note(report, "The lines of the file end in CR alone; they will be saved as CR LF.");
        return lineEnd;
    }

    void convertFromUtf8(const std::string& source, const std::vector<tLineSpan>& spans,
                         tReadReport& report) {
        converted_.reserve(source.size());
        lines_.reserve(spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const std::string line = lineFromUtf8(source.substr(spans[i].start, spans[i].length),
                                                  static_cast<int>(i + 1), report);
            lines_.push_back({converted_.size(), line.size()});
            converted_ += line;
        }
        text_ = &converted_;
    }

    const std::string* text_;
    std::string converted_;
    std::vector<tLineSpan> lines_;
};

// ---------------------------------------------------------------------------
// Reading a file

std::string quoted(const std::string& fileName) {
    return "'" + fileName + "'";
}

// Plain words for a path that names something other than a regular file.
std::string notAFileText(const std::string& fileName, mode_t type) {
    return quoted(fileName) + " is " + specialFileKind(type) + ", not a verb data file.";
}

std::string openErrorText(const std::string& fileName, int error) {
    switch (error) {
    case ENOENT:
        return "There is no file " + quoted(fileName) + ".";
    case EACCES:
    case EPERM:
        return "You are not allowed to read " + quoted(fileName) + ".";
    default:
        return quoted(fileName) + " cannot be read: " + std::strerror(error) + ".";
    }
}

std::string tooLargeText(const std::string& fileName) {
    return quoted(fileName) + " is larger than 1 GiB, far too large for a verb data file.";
}

tFileIdentity identityOf(const struct stat& status) {
    tFileIdentity identity;
    identity.exists = true;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    identity.size = static_cast<std::int64_t>(status.st_size);
    identity.modifiedNanoseconds =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return identity;
}

// Reads an open regular file to its end. A read error fails the whole read:
// half a file would lose every verb after the error at the next save.
bool readOpenFile(int fd, const std::string& fileName, std::string& bytes, std::string& error) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count < 0) {
            error = openErrorText(fileName, errno);
            return false;
        }
        if (count == 0)
            return true;
        if (static_cast<std::int64_t>(bytes.size()) + count > maximumVerbFileSize) {
            error = tooLargeText(fileName); // it grew while being read
            return false;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

// The whole file, or false with the reason in plain words. The file is
// opened without blocking and its type checked before anything is read, so
// a named pipe or a device never hangs the program.
bool readWholeFile(const std::string& fileName, std::string& bytes, tFileIdentity& identity,
                   std::string& why) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = openErrorText(fileName, errno);
        return false;
    }
    struct stat status {};
    bool read = false;
    if (::fstat(fd, &status) != 0)
        why = openErrorText(fileName, errno);
    else if (specialFileKind(status.st_mode) != nullptr)
        why = notAFileText(fileName, status.st_mode);
    else if (status.st_size > maximumVerbFileSize)
        why = tooLargeText(fileName);
    else {
        identity = identityOf(status);
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        read = readOpenFile(fd, fileName, bytes, why);
    }
    ::close(fd);
    return read;
}

// ---------------------------------------------------------------------------
// Records

bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// The infinitive as the user can read it in a message: control characters
// spelled out, long texts shortened.
std::string printableText(std::string_view text) {
    constexpr std::size_t shownLength = 40;
    static const char digits[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < shownLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < ' ')
            shown += std::string("\\x") + digits[c >> 4] + digits[c & 0xF];
        else
            shown += static_cast<char>(c);
    }
    if (text.size() > shownLength)
        shown += "...";
    return cp1252ToUtf8(shown);
}

std::string linesText(std::size_t first, std::size_t last) {
    return first == last ? "Line " + std::to_string(first + 1)
                         : "Lines " + std::to_string(first + 1) + "-" + std::to_string(last + 1);
}

// Finds the records among the lines. A record starts with its infinitive
// followed by two number lines; after a missing, extra or stray line the
// reader finds the next such start again, so a damaged record costs that
// record alone, and everything left out is named for the user.
class tRecordReader {
  public:
    tRecordReader(const tTextLines& lines, std::vector<tVerbContainer>& verbs, tReadReport& report)
        : lines_(lines), verbs_(verbs), report_(report), lastText_(lastNonBlank(lines)) {}

    void readAll() {
        std::size_t p = 0;
        while (p < lastText_) {
            if (isBlank(lines_[p]) && !numbersFollow(p)) {
                ++p; // a stray blank line holds nothing to lose
            } else if (isInStep(p)) {
                p = takeRecord(p);
            } else if (!mayStartRecord(p)) {
                p = leaveOutStrayLines(p);
            } else if (const std::size_t early = startWithin(p + 1, p + verbfile::recordLineCount);
                       early != npos) {
                leaveOutDamagedRecord(p, early); // a line of this record is missing
                p = early;
            } else if (const std::size_t next = p + verbfile::recordLineCount;
                       next < lastText_ && !mayStartRecord(next) && !isComplete(p)) {
                const std::size_t resumed = nextStart(next);
                leaveOutDamagedRecord(p, resumed); // an extra line in this record
                p = resumed;
            } else {
                p = takeRecord(p);
            }
        }
    }

  private:
    static constexpr std::size_t npos = std::string::npos;

    static std::size_t lastNonBlank(const tTextLines& lines) {
        std::size_t end = lines.size();
        while (end > 0 && isBlank(lines[end - 1]))
            --end;
        return end;
    }

    bool isNumber(std::size_t i) const {
        return i < lines_.size() && verbfile::beginsWithNumber(lines_[i]);
    }
    bool numbersFollow(std::size_t p) const { return isNumber(p + 1) && isNumber(p + 2); }
    bool isInfinitive(std::size_t p) const { return isValidInfinitive(std::string(lines_[p])); }
    // A line that can head a record: an infinitive, or any text followed by
    // the stem change and rule numbers.
    bool mayStartRecord(std::size_t p) const { return numbersFollow(p) || isInfinitive(p); }
    // All four number lines where they should be (lines past the end count,
    // for a last record cut short).
    bool isComplete(std::size_t p) const {
        for (std::size_t k : verbfile::numberLines)
            if (p + k < lines_.size() && !isNumber(p + k))
                return false;
        return true;
    }
    bool isStart(std::size_t p) const { return numbersFollow(p) && isComplete(p); }
    // A record whose number lines are all in place and which ends where the
    // next one begins. Every record the writer writes is in step, so the
    // search for damage below can never touch the program's own files.
    bool isInStep(std::size_t p) const {
        const std::size_t next = p + verbfile::recordLineCount;
        return isComplete(p) && (next >= lastText_ || numbersFollow(next));
    }

    // The first real record start in [from, to): an infinitive whose four
    // number lines are all in place.
    std::size_t startWithin(std::size_t from, std::size_t to) const {
        for (std::size_t q = from; q < to && q < lastText_; ++q)
            if (isStart(q) && q + verbfile::recordLineCount <= lines_.size() && isInfinitive(q))
                return q;
        return npos;
    }
    std::size_t nextStart(std::size_t from) const {
        for (std::size_t q = from; q < lastText_; ++q)
            if (isStart(q))
                return q;
        return lastText_;
    }

    std::size_t leaveOutStrayLines(std::size_t p) {
        const std::size_t resumed = nextStart(p + 1);
        leaveOut(linesText(p, resumed - 1) + (resumed - p == 1 ? " was" : " were") +
                 " left out: not part of any verb record.");
        return resumed;
    }

    void leaveOutDamagedRecord(std::size_t p, std::size_t end) {
        const std::string where = linesText(p, end - 1);
        if (isInfinitive(p))
            leaveOut(where + ": the verb \"" + printableText(lines_[p]) +
                     "\" was left out: a line of its record is missing or extra.");
        else
            leaveOut(where + " were left out: they do not form a complete verb record.");
    }

    // One working record serves the whole file: a record cut short by the
    // end of the file keeps the fields of the record before it, and a number
    // line that holds no number keeps the value before it (the defaults, for
    // the first record).
    std::size_t takeRecord(std::size_t p) {
        const std::size_t end = std::min(p + verbfile::recordLineCount, lines_.size());
        for (std::size_t i = p; i < end; ++i)
            verbfile::recordLines[i - p].read(std::string(lines_[i]), working_);
        const std::string& infinitive = working_.spanish.infinitive;
        if (isValidInfinitive(infinitive)) {
            verbs_.push_back(working_);
            noteCompleted(p, end);
        } else if (!isBlank(infinitive))
            leaveOut("Line " + std::to_string(p + 1) + ": the verb \"" + printableText(infinitive) +
                     "\" was left out: its Spanish infinitive does not end in -ar, -er or -ir "
                     "(with or without \"se\").");
        else if (!isBlankRecord(p, end))
            leaveOut("Line " + std::to_string(p + 1) +
                     ": a verb with no Spanish infinitive was left out (English \"" +
                     printableText(working_.english.infinitive) + "\").");
        recordRead_ = true;
        return end;
    }

    // A record kept although some of its values were not in the file: the
    // user must learn which values came from the record before it.
    void noteCompleted(std::size_t p, std::size_t end) {
        std::vector<std::string> kept;
        for (std::size_t k : verbfile::numberLines)
            if (p + k < end && !isNumber(p + k))
                kept.push_back(
                    "line " + std::to_string(p + k + 1) + " (\"" + printableText(lines_[p + k]) +
                    "\") is not a number; " +
                    (recordRead_ ? "the value of the record before it, " : "the default value, ") +
                    printableText(verbfile::recordLines[k].write(working_)) +
                    (recordRead_ ? ", was kept" : ", was used"));
        if (end - p < verbfile::recordLineCount)
            kept.push_back("the file ends after line " + std::to_string(end) + ", so its last " +
                           std::to_string(p + verbfile::recordLineCount - end) +
                           (recordRead_ ? " lines keep the values of the record before it"
                                        : " lines take their default values"));
        if (kept.empty())
            return;
        report_.warnings.push_back("Line " + std::to_string(p + 1) + ": the verb \"" +
                                   printableText(lines_[p]) +
                                   "\" was completed: " + joinedNames(kept) + ".");
        ++report_.recordsCompleted;
    }

    bool isBlankRecord(std::size_t p, std::size_t end) const {
        for (std::size_t i = p; i < end; ++i)
            if (!isBlank(lines_[i]) && !(verbfile::beginsWithNumber(lines_[i]) &&
                                         std::string(lines_[i]).find_first_not_of(" 0") == npos))
                return false;
        return true;
    }

    void leaveOut(std::string warning) {
        report_.warnings.push_back(std::move(warning));
        ++report_.recordsLeftOut;
    }

    const tTextLines& lines_;
    std::vector<tVerbContainer>& verbs_;
    tReadReport& report_;
    const std::size_t lastText_;
    tVerbContainer working_;
    bool recordRead_ = false; // working_ holds a record of the file, not the defaults
};
} // namespace

// ---------------------------------------------------------------------------

tReadReport parseVerbFile(const std::string& bytes, std::vector<tVerbContainer>& verbs) {
    tReadReport report;
    const tTextLines lines(bytes, report);
    tRecordReader(lines, verbs, report).readAll();
    return report;
}

tReadOutcome readVerbFile(const std::string& fileName, std::vector<tVerbContainer>& verbs) {
    tReadOutcome outcome;
    std::string bytes;
    tFileIdentity identity;
    if (!readWholeFile(fileName, bytes, identity, outcome.message)) {
        outcome.kind = tReadKind::NotRead;
        return outcome;
    }
    outcome.result = parseVerbFile(bytes, verbs);
    outcome.result.identity = identity;
    return outcome;
}

tFileIdentity identifyFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return identityOf(status);
}
