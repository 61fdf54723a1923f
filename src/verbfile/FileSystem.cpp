/*
 * Carries out the tFileSystem operations with POSIX calls and turns each result into 0 or an errno
 * value. The object keeps no state: an opened descriptor goes out through a reference parameter
 * and belongs to the caller, whose close also ends the lock that lockFolder took. Two free
 * functions judge the mode bits that fileMode delivers.
 */
#include "verbfile/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Answers 0 when a POSIX call succeeded, otherwise its errno.
int outcome(bool succeeded) {
    // errno describes the latest failed call, so nothing that could change it may run between that
    // call and this line.
    return succeeded ? 0 : errno;
}

class tPosixFileSystem final : public tFileSystem {
  public:
    int createExclusive(const std::string& path, unsigned mode, int& fd) override {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    static_cast<mode_t>(mode));
        return outcome(fd >= 0);
    }

    // A short write still answers 0, so the caller must go on from data + written until all bytes
    // are out. Only an interrupted call is repeated here.
    int write(int fd, const char* data, std::size_t size, std::size_t& written) override {
        ssize_t count;
        do {
            count = ::write(fd, data, size);
        } while (count < 0 && errno == EINTR);
        written = count > 0 ? static_cast<std::size_t>(count) : 0;
        return outcome(count >= 0);
    }

    int sync(int fd) override { return outcome(::fsync(fd) == 0); }

    // close is not retried on EINTR: on Linux the descriptor is gone either way.
    int close(int fd) override { return outcome(::close(fd) == 0); }

    int rename(const std::string& from, const std::string& to) override {
        return outcome(::rename(from.c_str(), to.c_str()) == 0);
    }

    int unlink(const std::string& path) override { return outcome(::unlink(path.c_str()) == 0); }

    int fileMode(const std::string& path, unsigned& mode) override {
        struct stat status {};
        const bool found = ::stat(path.c_str(), &status) == 0;
        // On failure the mode is 0, which readOnlyByMode would take for read-only; check the
        // answer before using the mode.
        mode = found ? static_cast<unsigned>(status.st_mode) : 0;
        return outcome(found);
    }

    int setMode(int fd, unsigned mode) override {
        return outcome(::fchmod(fd, static_cast<mode_t>(mode)) == 0);
    }

    int openDirectory(const std::string& path, int& fd) override {
        fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return outcome(fd >= 0);
    }

    int lockFolder(const std::string& path, int& fd) override {
        fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        int result;
        do {
            result = ::flock(fd, LOCK_EX);
        } while (result != 0 && errno == EINTR);
        if (result == 0)
            return 0;
        // Saved before close, which may set errno itself and hide why the lock failed.
        const int error = errno;
        ::close(fd);
        fd = -1;
        return error;
    }

    int writeAccess(const std::string& path) override {
        return outcome(::access(path.c_str(), W_OK) == 0);
    }

    int link(const std::string& from, const std::string& to) override {
        return outcome(::link(from.c_str(), to.c_str()) == 0);
    }
};

} // namespace

tFileSystem& defaultFileSystem() {
    // Built on the first call and kept until the program ends, so the reference may be stored.
    static tPosixFileSystem posixFileSystem;
    return posixFileSystem;
}

const char* specialFileKind(unsigned mode) {
    const auto type = static_cast<mode_t>(mode);
    return S_ISREG(type)                    ? nullptr
           : S_ISDIR(type)                  ? "a folder"
           : S_ISFIFO(type)                 ? "a named pipe"
           : S_ISSOCK(type)                 ? "a socket"
           : S_ISCHR(type) || S_ISBLK(type) ? "a device"
                                            : "not a regular file";
}

bool readOnlyByMode(unsigned mode) {
    // 0222 holds the write bits of owner, group and others: 0444 gives 0 and is read-only, 0644
    // leaves 0200 and is not.
    return (mode & 0222) == 0;
}
