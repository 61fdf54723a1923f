// Reading the data file: any bytes in, every record that can be used out,
// with a note for the user about anything left out.
#include "VerbFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Codepage.h"
#include "InfinitiveText.h"
#include "VerbFileFormat.h"

using verbfile::recordLineCount;
using verbfile::recordLines;

namespace {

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
// Reading a file

std::string quoted(const std::string& fileName) {
    return "'" + fileName + "'";
}

// Plain words for a path that names something other than a regular file.
std::string notAFileText(const std::string& fileName, mode_t type) {
    const char* what = S_ISDIR(type)                     ? "a folder"
                       : S_ISFIFO(type)                  ? "a named pipe"
                       : S_ISSOCK(type)                  ? "a socket"
                       : S_ISCHR(type) || S_ISBLK(type) ? "a device"
                                                         : "not a regular file";
    return quoted(fileName) + " is " + what + ", not a verb data file.";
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
bool readWholeFile(const std::string& fileName, std::string& bytes, tReadReport& report) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        report.openError = openErrorText(fileName, errno);
        return false;
    }
    struct stat status {};
    bool read = false;
    if (::fstat(fd, &status) != 0)
        report.openError = openErrorText(fileName, errno);
    else if (!S_ISREG(status.st_mode))
        report.openError = notAFileText(fileName, status.st_mode);
    else if (status.st_size > maximumVerbFileSize)
        report.openError = tooLargeText(fileName);
    else {
        report.identity = identityOf(status);
        bytes.reserve(static_cast<std::size_t>(status.st_size));
        read = readOpenFile(fd, fileName, bytes, report.openError);
    }
    ::close(fd);
    return read;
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
    if (!readWholeFile(fileName, bytes, report))
        return false;
    parseVerbFile(bytes, verbs, &report);
    return true;
}

bool readVerbFile(const std::string& fileName, std::vector<tVerbContainer>& verbs) {
    tReadReport ignored;
    return readVerbFile(fileName, verbs, ignored);
}


tFileIdentity identifyFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return identityOf(status);
}
