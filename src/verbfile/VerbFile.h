#pragma once
// The data file: eleven lines per record, Windows-1252, CR LF written,
// CR LF or LF read. See readVerbFile and saveVerbFile.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Outcome.h"
#include "conjugation/VerbRecord.h"

class tFileSystem; // the writer's seam onto the file system (FileSystem.h)

// Which file a path named when it was read: a save compares it with what the
// path names just before replacing it, so a change made meanwhile by another
// program is never overwritten unseen.
struct tFileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const tFileIdentity& other) const {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modifiedNanoseconds == other.modifiedNanoseconds;
    }
    bool operator!=(const tFileIdentity& other) const { return !(*this == other); }
};

// The identity of the file a path names now, following symbolic links
// (exists is false when nothing is there).
tFileIdentity identifyFile(const std::string& path);

// What the reader noticed beyond the records themselves.
struct tReadReport {
    std::vector<std::string> warnings; // plain-language notes for the user (UTF-8 free text)
    int recordsLeftOut = 0;            // records with text that could not be used
    int recordsCompleted = 0;          // records kept with values of the record before them
    tFileIdentity identity;            // the file that was read
};

// How a read ended.
enum class tReadKind {
    Read,    // every valid record appended; the report says what else was noticed
    NotRead, // the file cannot be read as a data file; message says why
};
using tReadOutcome = tOutcome<tReadKind, tReadReport>;

// The largest data file the reader takes; anything larger is refused with a
// message rather than exhausting memory.
constexpr std::int64_t maximumVerbFileSize = std::int64_t{1} << 30;

// Appends every valid record of the file to verbs (the list being opened or
// merged into). NotRead when the file cannot be read as a data file
// (missing, not a regular file, too large, unreadable), with the reason in
// plain words; any regular file that opens, even an empty one, is Read.
tReadOutcome readVerbFile(const std::string& fileName, std::vector<tVerbContainer>& verbs);
// The same reading applied to bytes already in memory: always Read.
tReadReport parseVerbFile(const std::string& bytes, std::vector<tVerbContainer>& verbs);

// How a save ended.
enum class tSaveKind {
    Saved,         // the file now holds the new contents
    Failed,        // nothing changed on disk; message says why
    ChangedOnDisk, // another program changed the file since it was read; nothing written
};

struct tSaveOptions {
    // When set, the save stops with ChangedOnDisk unless the file is still
    // this one (a missing file counts as unchanged only if it was missing).
    const tFileIdentity* expected = nullptr;
    // When true, the file's current contents are kept as <name>.bak beside it
    // (replacing an older one) before the new contents replace them; a backup
    // that cannot be made fails the save. Nothing is kept of a missing file.
    bool keepBackup = false;
};

// The result of a save is the file as saved (for Saved).
using tSaveOutcome = tOutcome<tSaveKind, tFileIdentity>;

// Writes every valid record, in array order, to a private temporary file
// beside the file the name leads to (through symbolic links, which stay) and
// renames it over that file atomically, holding an advisory lock on that
// file's folder for the whole save, so saves into one folder take turns.
// A file of another user, or marked immutable, is refused even where the
// folder could be written. On anything but Saved the file is exactly as it
// was.
tSaveOutcome saveVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                          const tSaveOptions& options, tFileSystem& fileSystem);
tSaveOutcome saveVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                          const tSaveOptions& options = {});

// The exact bytes the writer produces for these records (invalid ones skipped).
std::string formatVerbFile(const std::vector<tVerbContainer>& verbs);

// File order: A-Z count as a-z's capitals, bytes compared unsigned, shorter first.
int compareFileText(const std::string& a, const std::string& b);
int compareInfinitives(const tVerbContainer& a, const tVerbContainer& b);
