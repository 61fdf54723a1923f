// Saving the data file: a complete new file beside the old one, synced, then
// renamed over it in one step, so the old or the new contents are always there.
#include "VerbFile.h"

#include <cerrno>
#include <cstring>

#include "FileSystem.h"

namespace {

const char tempFileName[] = "temp.dat";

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

bool writeReplacing(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                    std::string& errorText, tFileSystem& fileSystem);

} // namespace

tSaveOutcome saveVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                          const tSaveOptions& /*options*/, tFileSystem& fileSystem) {
    tSaveOutcome outcome;
    if (writeReplacing(fileName, verbs, outcome.errorText, fileSystem)) {
        outcome.result = tSaveResult::Saved;
        outcome.identity = identifyFile(fileName);
    }
    return outcome;
}

tSaveOutcome saveVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                          const tSaveOptions& options) {
    return saveVerbFile(fileName, verbs, options, defaultFileSystem());
}

bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                   std::string& errorText, tFileSystem& fileSystem) {
    const tSaveOutcome outcome = saveVerbFile(fileName, verbs, {}, fileSystem);
    errorText = outcome.errorText;
    return outcome.result == tSaveResult::Saved;
}

namespace {
bool writeReplacing(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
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
} // namespace

bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                   std::string& errorText) {
    return writeVerbFile(fileName, verbs, errorText, defaultFileSystem());
}

bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs) {
    std::string ignored;
    return writeVerbFile(fileName, verbs, ignored);
}

