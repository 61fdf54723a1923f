// Saving the data file: a complete new file beside the old one, synced, then
// renamed over it in one step, so the old or the new contents are always there.
#include "verbfile/VerbFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "verbfile/FileSystem.h"

namespace {

// Each save writes its own file, named by this prefix and random letters, so
// two saves into one folder never share a temporary file. It is created with
// O_EXCL|O_NOFOLLOW (createExclusive), so nothing planted under the name is
// ever opened. O_TMPFILE + linkat would leave no name behind after a crash,
// but not every file system offers it and linkat cannot replace the data
// file, so a rename would still be needed; a named file works everywhere, and
// one left by a killed save is removed by the next save under the lock.
const char tempPrefix[] = ".quelvora-save.";
constexpr std::size_t tempLetterCount = 8;
const char tempLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Earlier versions saved through this one fixed name; a left-over is removed.
const char oldTempName[] = "temp.dat";

constexpr int maximumLinkHops = 40; // as the kernel allows
constexpr int maximumNameAttempts = 100;

bool isTempName(const std::string& name) {
    const std::size_t prefixLength = sizeof tempPrefix - 1;
    if (name.size() != prefixLength + tempLetterCount ||
        name.compare(0, prefixLength, tempPrefix) != 0)
        return false;
    return name.find_first_not_of(tempLetters, prefixLength) == std::string::npos;
}

std::string randomTempName() {
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof tempLetters - 2);
    std::string name = tempPrefix;
    for (std::size_t i = 0; i < tempLetterCount; ++i)
        name += tempLetters[pick(device)];
    return name;
}

// ---------------------------------------------------------------------------
// Where the new contents go

// The folder of a path up to and including its last slash ("" for a bare name).
std::string folderPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The file a name leads to through any chain of symbolic links; it need not
// exist yet. A relative link is read from the link's own folder, as the
// kernel does. Answers 0 or the errno that stopped the walk.
int followLinks(const std::string& fileName, std::string& resolved) {
    resolved = fileName;
    for (int hop = 0; hop <= maximumLinkHops; ++hop) {
        struct stat status {};
        if (::lstat(resolved.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return 0; // whatever is there, or why nothing is, is judged later
        char text[PATH_MAX];
        const ssize_t length = ::readlink(resolved.c_str(), text, sizeof text);
        if (length < 0)
            return errno;
        if (static_cast<std::size_t>(length) == sizeof text)
            return ENAMETOOLONG;
        const std::string link(text, static_cast<std::size_t>(length));
        resolved = link[0] == '/' ? link : folderPart(resolved) + link;
    }
    return ELOOP;
}

struct tSaveTarget {
    std::string name;       // the data file's name as given, for messages
    std::string path;       // the file that gets replaced (links followed)
    std::string folder;     // its folder, "." for a bare name
    std::string prefix;     // its folder as a path prefix, "" for a bare name
    std::string targetName; // its own name
    std::string beside(const std::string& fileName) const { return prefix + fileName; }
};

tSaveTarget saveTargetOf(const std::string& fileName, const std::string& resolved) {
    tSaveTarget target;
    target.name = fileName.substr(fileName.rfind('/') + 1);
    target.path = resolved;
    target.prefix = folderPart(resolved);
    target.targetName = resolved.substr(target.prefix.size());
    if (target.prefix.empty())
        target.folder = ".";
    else
        target.folder =
            target.prefix.size() == 1 ? "/" : resolved.substr(0, target.prefix.size() - 1);
    return target;
}

// ---------------------------------------------------------------------------
// Messages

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

// Why the user may not write the file or its folder, as access(W_OK) told.
std::string refusalText(int error, const tSaveTarget& target, bool folder) {
    if (error == EPERM)
        return folder ? "The folder of " + target.name + " is marked unchangeable (immutable)."
                      : target.name + " is marked unchangeable (immutable) and cannot be replaced.";
    if (error == EACCES && !folder)
        return "You are not allowed to change " + target.name + ".";
    return plainError(error, target);
}

// ---------------------------------------------------------------------------
// Saving, in order

// Whether the file may be replaced, and the mode to keep. A file whose write
// permission bits are all off is read-only even to root. Otherwise the system
// judges for the user who runs the program, on the file and on the folder
// whose entry the rename replaces: a folder the user may write is not enough
// to replace another user's file.
bool inspectTarget(tFileSystem& fileSystem, const tSaveTarget& target, bool& exists, unsigned& mode,
                   std::string& errorText) {
    const int error = fileSystem.fileMode(target.path, mode);
    exists = error == 0;
    if (error != 0 && error != ENOENT) {
        errorText = plainError(error, target);
        return false;
    }
    if (exists && specialFileKind(mode) != nullptr) {
        errorText = target.name + " is not a regular file.";
        return false;
    }
    if (exists && readOnlyByMode(mode)) {
        errorText = target.name + " is read-only.";
        return false;
    }
    const int fileError = exists ? fileSystem.writeAccess(target.path) : 0;
    const int folderError = fileError == 0 ? fileSystem.writeAccess(target.folder) : 0;
    if (fileError != 0 || folderError != 0) {
        errorText = refusalText(fileError != 0 ? fileError : folderError, target, fileError == 0);
        return false;
    }
    return true;
}

// Under the folder lock no other save is under way there, so files of the
// temporary pattern are left-overs of killed saves. unlink removes a link
// itself and never what it points to. One that cannot be removed is in
// nobody's way: every save picks a fresh name.
void removeLeftovers(tFileSystem& fileSystem, const tSaveTarget& target) {
    fileSystem.unlink(target.beside(oldTempName));
    std::vector<std::string> names;
    if (DIR* folder = ::opendir(target.folder.c_str())) {
        while (const dirent* entry = ::readdir(folder))
            if (isTempName(entry->d_name))
                names.push_back(entry->d_name);
        ::closedir(folder);
    }
    for (const std::string& name : names)
        fileSystem.unlink(target.beside(name));
}

// Runs attempt on fresh temporary names beside the target until one is free.
template <typename tAttempt>
int withFreshName(const tSaveTarget& target, std::string& path, tAttempt attempt) {
    int error = EEXIST;
    for (int i = 0; i < maximumNameAttempts && error == EEXIST; ++i) {
        path = target.beside(randomTempName());
        error = attempt(path);
    }
    return error;
}

int writeAll(tFileSystem& fileSystem, int fd, const char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        std::size_t written = 0;
        const int error = fileSystem.write(fd, data + done, size - done, written);
        if (error != 0)
            return error;
        if (written == 0)
            return EIO; // a regular file that takes nothing will never take the rest
        done += written;
    }
    return 0;
}

// A new private file beside the target, filled by fill(fd), synced and
// closed; answers the first error, and on one the file is gone again. The
// mode is set before any data is written, so a private file never stands
// open to others.
template <typename tFill>
int writeNewFile(tFileSystem& fileSystem, const tSaveTarget& target, bool keepMode, unsigned mode,
                 std::string& path, tFill fill) {
    int fd = -1;
    const int createError = withFreshName(target, path, [&](const std::string& candidate) {
        return fileSystem.createExclusive(candidate, keepMode ? (mode & 0777) : 0644, fd);
    });
    if (createError != 0)
        return createError;
    int error = keepMode ? fileSystem.setMode(fd, mode & 0777) : 0;
    if (error == 0)
        error = fill(fd);
    if (error == 0)
        error = fileSystem.sync(fd);
    const int closeError = fileSystem.close(fd);
    if (error == 0)
        error = closeError;
    if (error != 0)
        fileSystem.unlink(path);
    return error;
}

int copyInto(tFileSystem& fileSystem, int toFd, const std::string& from) {
    const int fromFd = ::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fromFd < 0)
        return errno;
    int error = 0;
    char buffer[65536];
    while (error == 0) {
        const ssize_t count = ::read(fromFd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            error = count < 0 ? errno : 0;
            break;
        }
        error = writeAll(fileSystem, toFd, buffer, static_cast<std::size_t>(count));
    }
    ::close(fromFd);
    return error;
}

// The file as it is now becomes <name>.bak: the same file under a second
// name, or a copy where the file system cannot give one. Either is made under
// a temporary name first, so an older backup is replaced atomically.
int keepBackup(tFileSystem& fileSystem, const tSaveTarget& target, unsigned mode,
               std::string& backupName) {
    backupName = target.targetName + ".bak";
    std::string path;
    int error = withFreshName(target, path, [&](const std::string& candidate) {
        return fileSystem.link(target.path, candidate);
    });
    if (error == EPERM || error == EMLINK || error == EOPNOTSUPP || error == EXDEV)
        error = writeNewFile(fileSystem, target, true, mode, path,
                             [&](int fd) { return copyInto(fileSystem, fd, target.path); });
    if (error != 0)
        return error;
    error = fileSystem.rename(path, target.beside(backupName));
    if (error != 0)
        fileSystem.unlink(path);
    return error;
}

// Whether the path still names the file that was read. A missing file is
// unchanged only if it was missing.
bool unchangedSinceRead(const tSaveOptions& options, const tSaveTarget& target) {
    if (options.expected == nullptr)
        return true;
    const tFileIdentity now = identifyFile(target.path);
    return now.exists == options.expected->exists && (!now.exists || now == *options.expected);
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

// The advisory lock that makes saves into one folder take turns. It is held
// on the folder, not on the data file, whose inode every save replaces.
class tFolderLock {
  public:
    tFolderLock(tFileSystem& fileSystem, const std::string& folder) : fileSystem_(fileSystem) {
        if (fileSystem_.lockFolder(folder, fd_) != 0)
            fd_ = -1;
    }
    ~tFolderLock() {
        if (fd_ >= 0)
            fileSystem_.close(fd_);
    }
    tFolderLock(const tFolderLock&) = delete;
    tFolderLock& operator=(const tFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

  private:
    tFileSystem& fileSystem_;
    int fd_ = -1;
};

tSaveOutcome notSaved(tSaveKind kind, const std::string& message) {
    tSaveOutcome outcome;
    outcome.kind = kind;
    outcome.message = message;
    return outcome;
}

tSaveOutcome changedOnDisk(const tSaveTarget& target) {
    return notSaved(tSaveKind::ChangedOnDisk,
                    target.name + " was changed by another program after it was opened.");
}

} // namespace

tSaveOutcome saveVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                          const tSaveOptions& options, tFileSystem& fileSystem) {
    std::string resolved;
    const int linkError = followLinks(fileName, resolved);
    const tSaveTarget target = saveTargetOf(fileName, resolved);
    if (linkError != 0)
        return notSaved(tSaveKind::Failed, plainError(linkError, target));
    // The clean-up of left-overs would remove a data file with such a name.
    if (target.targetName.empty() || target.targetName == oldTempName ||
        isTempName(target.targetName))
        return notSaved(tSaveKind::Failed, "The data file cannot be saved under the name \"" +
                                               target.targetName + "\".");
    const std::string contents = formatVerbFile(verbs);

    // Where the file system offers no lock (some network file systems), the
    // save goes on without one: its own file still keeps it whole, and the
    // identity check still guards the file; only left-overs are then kept,
    // as they may belong to a save under way.
    const tFolderLock lock(fileSystem, target.folder);
    bool exists = false;
    unsigned mode = 0;
    std::string errorText;
    if (!inspectTarget(fileSystem, target, exists, mode, errorText))
        return notSaved(tSaveKind::Failed, errorText);
    if (!unchangedSinceRead(options, target))
        return changedOnDisk(target);
    if (lock.held())
        removeLeftovers(fileSystem, target);

    std::string tempPath;
    int error = writeNewFile(fileSystem, target, exists, mode, tempPath, [&](int fd) {
        return writeAll(fileSystem, fd, contents.data(), contents.size());
    });
    if (error != 0)
        return notSaved(tSaveKind::Failed, plainError(error, target));
    // Checked again at the last moment: writing a large file takes a while.
    if (!unchangedSinceRead(options, target)) {
        fileSystem.unlink(tempPath);
        return changedOnDisk(target);
    }
    if (options.keepBackup && exists) {
        std::string backupName;
        error = keepBackup(fileSystem, target, mode, backupName);
        if (error != 0) {
            fileSystem.unlink(tempPath);
            return notSaved(tSaveKind::Failed,
                            target.name + " was not saved because its backup, " + backupName +
                                ", could not be made: " + std::strerror(error) + ".");
        }
    }
    error = fileSystem.rename(tempPath, target.path);
    if (error != 0) {
        fileSystem.unlink(tempPath);
        return notSaved(tSaveKind::Failed, plainError(error, target));
    }
    syncFolder(fileSystem, target.folder);

    tSaveOutcome outcome;
    outcome.kind = tSaveKind::Saved;
    outcome.result = identifyFile(target.path);
    return outcome;
}

tSaveOutcome saveVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                          const tSaveOptions& options) {
    return saveVerbFile(fileName, verbs, options, defaultFileSystem());
}
