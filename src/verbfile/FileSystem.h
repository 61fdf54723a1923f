#pragma once
// The few file-system operations the verb file writer needs, behind an
// interface so that tests can make any one of them fail.
//
// Every operation answers 0 on success or the errno value that tells why it
// failed, so a fake can fail any step with any reason. Every operation is
// pure: a fake states for each one whether it fakes it or hands it to the
// real file system, so none reaches the disk unnoticed.

#include <cstddef>
#include <string>

class tFileSystem {
  public:
    virtual ~tFileSystem() = default;

    // Creates a new file for writing; fails when anything, even a dangling
    // symbolic link, already has the name. mode is filtered by the umask.
    virtual int createExclusive(const std::string& path, unsigned mode, int& fd) = 0;
    // Writes some of the bytes; written tells how many (possibly fewer than size).
    virtual int write(int fd, const char* data, std::size_t size, std::size_t& written) = 0;
    virtual int sync(int fd) = 0;
    virtual int close(int fd) = 0;
    // Replaces to by from in one atomic step.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Removes a name; a symbolic link is removed itself, never followed.
    virtual int unlink(const std::string& path) = 0;
    // The permission bits (and file type bits) of path, following links.
    virtual int fileMode(const std::string& path, unsigned& mode) = 0;
    // Sets the permission bits of an open file, ignoring the umask.
    virtual int setMode(int fd, unsigned mode) = 0;
    // Opens a folder so that sync can make a rename inside it durable.
    virtual int openDirectory(const std::string& path, int& fd) = 0;
    // Opens a folder and waits for an exclusive advisory lock (flock) on it,
    // held until fd is closed. fd is -1 on failure.
    virtual int lockFolder(const std::string& path, int& fd) = 0;
    // 0 when the user running the program may write to path (access W_OK);
    // EPERM means the file is marked immutable.
    virtual int writeAccess(const std::string& path) = 0;
    // Gives the file named from a second name, to, which must not exist yet;
    // a symbolic link named from is linked itself, never followed.
    virtual int link(const std::string& from, const std::string& to) = 0;
};

// The real file system of the process (POSIX calls), the one implementation
// that touches the disk.
tFileSystem& defaultFileSystem();

// What the program accepts as a file it reads or writes, by the mode that
// fileMode gives (st_mode), for the verb file and the progress file alike.
// Plain words for what is not a regular file ("a named pipe", "a folder"),
// nullptr for a regular file: a pipe or a device would block a read for good.
const char* specialFileKind(unsigned mode);
// A file whose write permission bits are all off is read-only, even to root,
// who may write it regardless.
bool readOnlyByMode(unsigned mode);
