#include "VerbFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Codepage.h"
#include "FileSystem.h"
#include "InfinitiveText.h"

namespace {

constexpr int recordLineCount = 11;
const char lineEnd[] = "\r\n";
const char tempFileName[] = "temp.dat";
const char byteOrderMark[] = "\xEF\xBB\xBF";

// ---------------------------------------------------------------------------
// Lines

// Walks the lines of a file. LF ends a line and a CR directly before it is
// part of that line end; any other CR, NUL or byte is an ordinary character.
// A last line without a line end keeps all its bytes.
class tLineCursor {
  public:
    tLineCursor(const std::string& bytes, std::size_t start) : bytes_(bytes), position_(start) {}

    bool next(std::string& line) {
        if (position_ >= bytes_.size())
            return false;
        const std::size_t feed = bytes_.find('\n', position_);
        const std::size_t stop = feed == std::string::npos ? bytes_.size() : feed;
        const bool crlf = feed != std::string::npos && stop > position_ && bytes_[stop - 1] == '\r';
        line.assign(bytes_, position_, stop - position_ - (crlf ? 1 : 0));
        position_ = feed == std::string::npos ? bytes_.size() : feed + 1;
        ++lineNumber_;
        return true;
    }

    int lineNumber() const { return lineNumber_; }

  private:
    const std::string& bytes_;
    std::size_t position_;
    int lineNumber_ = 0;
};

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
std::string lineFromUtf8(const std::string& line, int lineNumber, tReadReport* report) {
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
    if (report)
        report->warnings.push_back(replacementWarning(lineNumber, replaced));
    return converted;
}

// ---------------------------------------------------------------------------
// Numbers

// A decimal number as the C library's integer parsing reads it, kept in a
// form that answers every field's question without overflow.
struct tParsedNumber {
    bool negative = false;
    bool nonZero = false;
    std::uint64_t lowBits = 0;   // the magnitude modulo 2^64
    std::uint64_t magnitude = 0; // the magnitude, capped just above the 32-bit range
};

constexpr std::uint64_t magnitudeCap = std::uint64_t{1} << 32;

bool isLeadingBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leading blanks, an optional sign and at least one digit; the rest of the
// line is ignored. False when the line does not begin with a number.
bool parseNumber(const std::string& line, tParsedNumber& number) {
    std::size_t i = 0;
    while (i < line.size() && isLeadingBlank(line[i]))
        ++i;
    if (i < line.size() && (line[i] == '+' || line[i] == '-'))
        number.negative = line[i++] == '-';
    if (i >= line.size() || !isDigit(line[i]))
        return false;
    for (; i < line.size() && isDigit(line[i]); ++i) {
        const unsigned digit = static_cast<unsigned>(line[i] - '0');
        number.nonZero = number.nonZero || digit != 0;
        number.lowBits = number.lowBits * 10 + digit;
        number.magnitude = std::min(number.magnitude * 10 + digit, magnitudeCap);
    }
    return true;
}

// The low 8 bits of the number, read as a signed 8-bit value (258 -> 2, -1 -> -1).
std::int8_t lowEightBits(const tParsedNumber& number) {
    const std::uint64_t bits = number.negative ? 0 - number.lowBits : number.lowBits;
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(bits & 0xFF));
}

// The number as a 32-bit signed value; beyond the range it stops at the nearest end.
std::int32_t saturatedInt32(const tParsedNumber& number) {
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

// ---------------------------------------------------------------------------
// The record's eleven lines

struct tRecordLine {
    void (*read)(const std::string& line, tVerbContainer& verb);
    std::string (*write)(const tVerbContainer& verb);
};

// Line k of every record: how the reader stores it and how the writer makes it.
const tRecordLine recordLines[recordLineCount] = {
    {[](const std::string& line, tVerbContainer& verb) { verb.spanish.infinitive = line; },
     [](const tVerbContainer& verb) { return verb.spanish.infinitive; }},
    {[](const std::string& line, tVerbContainer& verb) {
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

// ---------------------------------------------------------------------------
// Reading a file

// The whole file, or false when it cannot be opened (or is a folder). A read
// error ends the file early, as the end of the file would.
bool readWholeFile(const std::string& fileName, std::string& bytes) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return true;
}

// ---------------------------------------------------------------------------
// Writing a file

// Where the data file and its temporary twin lie: temp.dat always sits in
// the same folder as the data file, so the rename never crosses file systems.
struct tSaveTarget {
    std::string path;     // the data file as given
    std::string folder;   // its folder, "." for a bare name
    std::string tempPath; // temp.dat in that folder
    std::string name;     // the data file's own name, for messages
};

tSaveTarget saveTargetOf(const std::string& fileName) {
    const std::size_t slash = fileName.rfind('/');
    if (slash == std::string::npos)
        return {fileName, ".", tempFileName, fileName};
    const std::string prefix = fileName.substr(0, slash + 1);
    return {fileName, slash == 0 ? "/" : fileName.substr(0, slash), prefix + tempFileName,
            fileName.substr(slash + 1)};
}

// Plain words for the reason a step of saving failed.
std::string plainError(int error, const tSaveTarget& target) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "The disk is full.";
    case EROFS:
        return "The disk is read-only.";
    case EACCES:
    case EPERM:
        return "The folder of " + target.name + " cannot be written to.";
    case EIO:
        return "The disk reported an error while saving " + target.name + ".";
    default:
        return target.name + " could not be saved: " + std::strerror(error) + ".";
    }
}

// A missing file has no mode to keep; a file whose write permission bits
// are all off is read-only and is not replaced (judged by the bits, since
// root could write it anyway).
bool inspectTarget(tFileSystem& fileSystem, const tSaveTarget& target, bool& exists, unsigned& mode,
                   std::string& errorText) {
    const int error = fileSystem.fileMode(target.path, mode);
    exists = error == 0;
    if (error != 0 && error != ENOENT) {
        errorText = plainError(error, target);
        return false;
    }
    if (exists && (mode & 0222) == 0) {
        errorText = target.name + " is read-only.";
        return false;
    }
    return true;
}

// Whatever bears the name temp.dat - a file, a link to anything, a left-over
// of an interrupted save - is unlinked, never followed.
bool removeStaleTemp(tFileSystem& fileSystem, const tSaveTarget& target, std::string& errorText) {
    const int error = fileSystem.unlink(target.tempPath);
    if (error == 0 || error == ENOENT)
        return true;
    errorText = error == EISDIR
                    ? "A folder named temp.dat is in the way of saving " + target.name + "."
                    : plainError(error, target);
    return false;
}

int writeAll(tFileSystem& fileSystem, int fd, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        std::size_t written = 0;
        const int error =
            fileSystem.write(fd, contents.data() + done, contents.size() - done, written);
        if (error != 0)
            return error;
        if (written == 0)
            return EIO; // a regular file that takes nothing will never take the rest
        done += written;
    }
    return 0;
}

// Fills the open temp.dat and closes it; answers the first error. The mode is
// set before any data is written, so a private file never stands open to others.
int fillTempFile(tFileSystem& fileSystem, int fd, const std::string& contents, bool keepMode,
                 unsigned mode) {
    int error = keepMode ? fileSystem.setMode(fd, mode & 0777) : 0;
    if (error == 0)
        error = writeAll(fileSystem, fd, contents);
    if (error == 0)
        error = fileSystem.sync(fd);
    const int closeError = fileSystem.close(fd);
    return error != 0 ? error : closeError;
}

// Makes the rename itself durable. The data file already holds the new
// contents, so a folder that cannot be synced does not undo the save.
void syncFolder(tFileSystem& fileSystem, const std::string& folder) {
    int fd = -1;
    if (fileSystem.openDirectory(folder, fd) != 0)
        return;
    fileSystem.sync(fd);
    fileSystem.close(fd);
}

bool fail(std::string& errorText, const std::string& text) {
    errorText = text;
    return false;
}

// A record left out is not saved again, so the user hears of every one that
// held some text; blank records (trailing empty lines) are not worth a word.
bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// The infinitive as the user can read it in a message: control characters
// spelled out, long texts shortened.
std::string printableInfinitive(const std::string& infinitive) {
    constexpr std::size_t shownLength = 40;
    static const char digits[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t i = 0; i < infinitive.size() && i < shownLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(infinitive[i]);
        if (c < ' ')
            shown += std::string("\\x") + digits[c >> 4] + digits[c & 0xF];
        else
            shown += static_cast<char>(c);
    }
    if (infinitive.size() > shownLength)
        shown += "...";
    return cp1252ToUtf8(shown);
}

std::string skippedRecordWarning(int lineNumber, const std::string& infinitive) {
    return "Line " + std::to_string(lineNumber) + ": the verb \"" +
           printableInfinitive(infinitive) +
           "\" was left out: its Spanish infinitive does not end in -ar, -er or -ir (with or "
           "without \"se\").";
}

} // namespace

// ---------------------------------------------------------------------------

void parseVerbFile(const std::string& bytes, std::vector<tVerbContainer>& verbs,
                   tReadReport* report) {
    const bool fromUtf8 = looksLikeUtf8(bytes);
    const bool hasMark = fromUtf8 && bytes.compare(0, 3, byteOrderMark) == 0;
    if (fromUtf8 && report)
        report->warnings.push_back("The file was read as UTF-8 and will be saved as Windows-1252.");
    tLineCursor cursor(bytes, hasMark ? 3 : 0);
    const auto nextLine = [&](std::string& line) {
        if (!cursor.next(line))
            return false;
        if (fromUtf8)
            line = lineFromUtf8(line, cursor.lineNumber(), report);
        return true;
    };
    // One working record serves the whole file: a record cut short by the
    // end of the file keeps the fields of the record before it.
    tVerbContainer working;
    std::string line;
    while (nextLine(line)) {
        const int firstLine = cursor.lineNumber();
        recordLines[0].read(line, working);
        for (int k = 1; k < recordLineCount && nextLine(line); ++k)
            recordLines[k].read(line, working);
        if (isValidInfinitive(working.spanish.infinitive))
            verbs.push_back(working);
        else if (report && !isBlank(working.spanish.infinitive)) {
            report->warnings.push_back(skippedRecordWarning(firstLine, working.spanish.infinitive));
            ++report->recordsLeftOut;
        }
    }
}

bool readVerbFile(const std::string& fileName, std::vector<tVerbContainer>& verbs,
                  tReadReport& report) {
    std::string bytes;
    if (!readWholeFile(fileName, bytes))
        return false;
    parseVerbFile(bytes, verbs, &report);
    return true;
}

bool readVerbFile(const std::string& fileName, std::vector<tVerbContainer>& verbs) {
    tReadReport ignored;
    return readVerbFile(fileName, verbs, ignored);
}

std::string formatVerbFile(const std::vector<tVerbContainer>& verbs) {
    std::string text;
    for (const tVerbContainer& verb : verbs) {
        if (!isValidInfinitive(verb.spanish.infinitive))
            continue;
        for (const tRecordLine& recordLine : recordLines) {
            text += recordLine.write(verb);
            text += lineEnd;
        }
    }
    return text;
}

bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                   std::string& errorText, tFileSystem& fileSystem) {
    errorText.clear();
    const tSaveTarget target = saveTargetOf(fileName);
    if (target.name.empty() || target.name == tempFileName)
        return fail(errorText,
                    "The data file cannot be saved under the name \"" + target.name + "\".");
    bool exists = false;
    unsigned mode = 0;
    if (!inspectTarget(fileSystem, target, exists, mode, errorText) ||
        !removeStaleTemp(fileSystem, target, errorText))
        return false;

    int fd = -1;
    const int createError =
        fileSystem.createExclusive(target.tempPath, exists ? (mode & 0777) : 0644, fd);
    if (createError != 0)
        return fail(errorText, plainError(createError, target));
    int error = fillTempFile(fileSystem, fd, formatVerbFile(verbs), exists, mode);
    if (error == 0)
        error = fileSystem.rename(target.tempPath, target.path);
    if (error != 0) {
        fileSystem.unlink(target.tempPath);
        return fail(errorText, plainError(error, target));
    }
    syncFolder(fileSystem, target.folder);
    return true;
}

bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                   std::string& errorText) {
    return writeVerbFile(fileName, verbs, errorText, defaultFileSystem());
}

bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs) {
    std::string ignored;
    return writeVerbFile(fileName, verbs, ignored);
}

int compareFileText(const std::string& a, const std::string& b) {
    const auto fileOrderKey = [](char c) {
        const unsigned char byte = static_cast<unsigned char>(c);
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
    return a.size() < b.size() ? -1 : 1;
}

int compareInfinitives(const tVerbContainer& a, const tVerbContainer& b) {
    return compareFileText(a.spanish.infinitive, b.spanish.infinitive);
}
