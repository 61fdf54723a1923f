// Saving the data file when more than the program itself is at work: other
// copies saving at the same moment, other programs changing the file,
// symbolic and hard links, other users' files, and the backup kept for a
// file whose records were not all read.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <linux/fs.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/verbfile_test_support.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbFile.h"

namespace {

namespace fs = std::filesystem;
using tVerbs = std::vector<tVerbContainer>;

// The record the tests save as the new contents. It differs from caminar, the usual old contents,
// so reading the file back tells which of the two is there.
const tVerbContainer hablar{
    {"hablar", 0, 1}, {"speak", "speaks", "spoke", "spoken", "speaking", "", false}, 1};
const tVerbContainer caminar{
    {"caminar", 0, 0}, {"walk", "walks", "walked", "walked", "walking", "on foot", true}, 2};

// Compared with the whole message of a refused save, so any change to that message, even in
// punctuation, has to be made here as well.
const char changedText[] = "lexidata.dat was changed by another program after it was opened.";

// count distinct verbs (aar, bar, ..., abar, ...) that all share one meaning,
// so two such lists differ in every record and in size.
tVerbs manyVerbs(std::size_t count, const std::string& meaning) {
    tVerbs verbs;
    // The lists run to 100000 records, so the space is taken once instead of being regrown.
    verbs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::string stem;
        // Writes i in letters, lowest place first. The "- 1" makes "aa" follow "z": i = 26 gives
        // 'a', then n = 26 / 26 - 1 = 0 gives another 'a', so the verb is "aaar"; i = 27 gives
        // "baar" and i = 52 gives "abar". No two values of i share a stem.
        for (std::size_t n = i;; n = n / 26 - 1) {
            stem += static_cast<char>('a' + n % 26);
            if (n < 26)
                break;
        }
        verbs.push_back({{stem + "ar", 0, 0}, {meaning, "", "", "", "", "", false}, 1});
    }
    return verbs;
}

// Follows links and gives an empty string when the file cannot be opened, so a missing file and an
// empty one look alike here; tests that care also check the folder's entries. Binary mode keeps
// the bytes as they are on disk.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Rewrites an existing file in place: the inode and the mode stay, and a link is followed to its
// target. That makes it fit to play another program that edits the file without replacing it.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct stat lstatOf(const std::string& path) {
    // Zeroed first, because a failed lstat leaves it unfilled. A missing path then has mode 0,
    // which is neither a link nor a regular file, and the checks built on it come out false.
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

bool isLink(const std::string& path) {
    return S_ISLNK(lstatOf(path).st_mode);
}

std::string linkText(const std::string& path) {
    // With an error code read_symlink does not throw; for a path that is no link the result is an
    // empty string.
    std::error_code error;
    return fs::read_symlink(path, error).string();
}

// Looks at the name itself, not at what it leads to. A dangling link therefore counts as present,
// where a plain fs::exists on the path would call it absent.
bool present(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// The names in a folder, sorted.
std::vector<std::string> entries(const std::string& folder) {
    // Names that start with a dot are included, so a temporary file left behind by a save shows up
    // in every comparison of folder contents.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare the list with a literal or with
    // an earlier list.
    std::sort(names.begin(), names.end());
    return names;
}

// Sets or clears the immutable flag; false where the file system or the
// user may not.
bool setImmutable(const std::string& path, bool on) {
    // Opening read-only is enough for the flag calls and also works on a folder. O_NONBLOCK keeps
    // the open from waiting should the path be a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are read first and only the immutable bit is altered, so other flags of
    // the file survive the write back.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The real file system, with every operation logged as "operation path-or-fd"
// and first put to a hook that may fail it with an errno.
class tHookedFileSystem : public tFileSystem {
  public:
    // Called before the real operation. Zero lets it go ahead; any other value becomes the
    // operation's result and the real call is skipped. A hook may also act on the disk at that
    // moment, as the test of a change during writing does.
    std::function<int(const std::string& operation, const std::string& what)> before =
        [](const std::string&, const std::string&) { return 0; };
    // Holds an entry for each attempted operation, in order, including those the hook failed.
    std::vector<std::string> log;

    // Fails every call of one operation on one path.
    void failOn(const std::string& operation, const std::string& path, int error) {
        // Captures by copy, since the hook is used long after this function's arguments are gone.
        // It replaces whatever hook was set before, so two calls of failOn do not add up.
        before = [=](const std::string& op, const std::string& what) {
            return op == operation && what == path ? error : 0;
        };
    }

    int createExclusive(const std::string& path, unsigned mode, int& fd) override {
        return run("create", path, [&] { return real().createExclusive(path, mode, fd); });
    }
    int write(int fd, const char* data, std::size_t size, std::size_t& written) override {
        // A hook that fails the write skips the real call, so the count is set here to keep the
        // caller from reading an old value.
        written = 0;
        return run("write", std::to_string(fd),
                   [&] { return real().write(fd, data, size, written); });
    }
    // Operations on a descriptor are logged by its number, which a test cannot know in advance.
    // Hooks for them therefore go by the operation's name alone.
    int sync(int fd) override {
        return run("sync", std::to_string(fd), [&] { return real().sync(fd); });
    }
    int close(int fd) override {
        const int error = real().close(fd); // the descriptor is gone either way
        // The real close has already run, so a failing hook changes only what the caller is told,
        // and no descriptor leaks from the test.
        return run("close", std::to_string(fd), [&] { return error; });
    }
    int rename(const std::string& from, const std::string& to) override {
        // Both names go into one string, "from -> to". A hook that wants just one of them has to
        // match the start or the end of that string.
        return run("rename", from + " -> " + to, [&] { return real().rename(from, to); });
    }
    int unlink(const std::string& path) override {
        return run("unlink", path, [&] { return real().unlink(path); });
    }
    int fileMode(const std::string& path, unsigned& mode) override {
        return run("fileMode", path, [&] { return real().fileMode(path, mode); });
    }
    int setMode(int fd, unsigned mode) override {
        return run("setMode", std::to_string(fd), [&] { return real().setMode(fd, mode); });
    }
    int openDirectory(const std::string& path, int& fd) override {
        return run("openDirectory", path, [&] { return real().openDirectory(path, fd); });
    }
    int lockFolder(const std::string& path, int& fd) override {
        // When the hook fails the lock, the real call that would set fd is skipped; -1 marks that
        // there is no descriptor to close.
        fd = -1;
        return run("lockFolder", path, [&] { return real().lockFolder(path, fd); });
    }
    int writeAccess(const std::string& path) override {
        return run("writeAccess", path, [&] { return real().writeAccess(path); });
    }
    int link(const std::string& from, const std::string& to) override {
        return run("link", from + " -> " + to, [&] { return real().link(from, to); });
    }

    // The logged paths of one operation.
    std::vector<std::string> pathsOf(const std::string& operation) const {
        std::vector<std::string> paths;
        // The space after the operation is part of the match, so asking for "write" does not pick
        // up "writeAccess" entries. For "create /a/b" the part after the seven characters "create
        // " is returned, "/a/b".
        for (const std::string& entry : log)
            if (entry.rfind(operation + " ", 0) == 0)
                paths.push_back(entry.substr(operation.size() + 1));
        return paths;
    }

  private:
    template <typename tCall> int run(const char* operation, const std::string& what, tCall call) {
        // Logged before the hook is asked, so a refused operation is in the log too. An empty
        // pathsOf("create") thus proves that no creation was even tried.
        log.push_back(std::string(operation) + " " + what);
        const int error = before(operation, what);
        // The hook's error wins; otherwise the operation runs and its own error is passed on.
        return error != 0 ? error : call();
    }
    static tFileSystem& real() { return defaultFileSystem(); }
};

// A forked child that runs body and hands its answer back through a pipe.
struct tChild {
    // The defaults stand for a child that could not be started; tests check pid > 0 where they
    // need to know.
    pid_t pid = -1;
    int answerFd = -1;
};

// The body answers with a string because a failed expectation inside the child would be recorded
// in the child's memory and lost. The caller must pass the result to finishChild, which closes the
// pipe and reaps the process.
tChild startChild(const std::function<std::string()>& body) {
    int answer[2];
    if (::pipe(answer) != 0)
        return {};
    // The child gets a copy of the parent's memory as it is now, so the body can use the test's
    // variables, but what it changes there is not seen by the parent.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(answer[0]);
        const std::string text = body();
        std::size_t done = 0;
        // A pipe may take fewer bytes than offered, so the rest is offered again from where the
        // last write stopped.
        while (done < text.size()) {
            const ssize_t count = ::write(answer[1], text.data() + done, text.size() - done);
            if (count <= 0)
                break;
            done += static_cast<std::size_t>(count);
        }
        ::_exit(0); // no test teardown in the child
    }
    ::close(answer[1]);
    // The parent has just closed its write end. Without that, finishChild would wait for an end of
    // file that cannot come, and a child started later would inherit the open end as well.
    if (pid < 0) {
        ::close(answer[0]);
        return {};
    }
    return {pid, answer[0]};
}

// The child's answer once it has ended; "ended abnormally" when it crashed.
std::string finishChild(const tChild& child) {
    std::string text;
    char buffer[4096];
    ssize_t count;
    // Reads to the end of the pipe before waiting for the process. The other way round, a child
    // with an answer larger than the pipe holds would block in write while the parent blocked in
    // waitpid.
    while ((count = ::read(child.answerFd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    ::close(child.answerFd);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    // The text counts only after a normal exit with status 0; a child killed by a signal may have
    // sent half an answer.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "ended abnormally";
}

// A fresh folder for one test, removed with everything in it afterwards.
class VerbFileSave : public ::testing::Test {
  protected:
    // Only sets the paths; no data file is made, because some tests begin without one.
    void SetUp() override {
        dataFile = folder + "/lexidata.dat";
        backupFile = folder + "/lexidata.dat.bak";
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, also after a failed ASSERT. An
        // immutable file, or anything in an immutable folder, cannot be deleted, so the flags must
        // be gone before scratch removes the folder.
        for (const std::string& path : immutablePaths)
            setImmutable(path, false);
    }

    bool makeImmutable(const std::string& path) {
        if (!setImmutable(path, true))
            return false;
        // Noted only once the flag is really set, so TearDown clears just what a test has changed.
        immutablePaths.push_back(path);
        return true;
    }

    // Removes everything inside the folder.
    void emptyFolder() {
        // The names are collected before anything is removed, so no directory is changed while it
        // is being walked. Links are removed themselves and their targets left alone; the folder
        // stays, so its path remains valid for the next table row.
        for (const std::string& name : entries(folder))
            fs::remove_all(folder + "/" + name);
    }

    // Must stay above folder: members are initialised in the order they are declared, and folder
    // takes its value from scratch.
    tScratchFolder scratch{"quelvora-save"};
    const std::string folder = scratch.path();
    std::string dataFile, backupFile;
    std::vector<std::string> immutablePaths;
    // The expected bytes come from the formatter, not from a saved file, so they serve both to
    // plant a file and to judge the result of a save.
    const std::string oldContents = formatVerbFile({caminar});
    const std::string newContents = formatVerbFile({hablar});
};

// ---------------------------------------------------------------------------
// Saves at the same moment

TEST_F(VerbFileSave, TwoProgramsSavingAtOnceAlwaysLeaveOneWholeFile) {
    // Large lists make each save last long enough for the two savers and the reader to overlap.
    // The meanings differ in length, so a mix of both files would match neither.
    const tVerbs alpha = manyVerbs(100000, "alpha");
    const tVerbs beta = manyVerbs(100000, "beta");
    const std::string alphaBytes = formatVerbFile(alpha), betaBytes = formatVerbFile(beta);
    writeBytes(dataFile, oldContents);

    // Both children wait at the gate until the parent closes it, then save
    // their own contents over and over.
    int gate[2];
    // Nothing is ever written to this pipe. Its end of file is the starting signal, and that
    // reaches both children together.
    ASSERT_EQ(::pipe(gate), 0);
    const auto saver = [&](const tVerbs& verbs) {
        // The child closes its own copy of the write end first. End of file comes only when no
        // process holds that end open, so a child that kept it would wait for itself.
        return [&, verbs]() -> std::string {
            ::close(gate[1]);
            char ignored;
            // Returns 0 once the gate is closed. Only a read interrupted by a signal is repeated.
            while (::read(gate[0], &ignored, 1) < 0 && errno == EINTR) {
            }
            std::string problems;
            for (int round = 0; round < 6; ++round) {
                // No expected identity is passed, so finding the other saver's file in place is no
                // reason to refuse; each of the six saves must succeed.
                const tSaveOutcome outcome = saveVerbFile(dataFile, verbs);
                if (outcome.kind != tSaveKind::Saved)
                    problems += "save " + std::to_string(round) + ": " + outcome.message + "\n";
            }
            return problems;
        };
    };
    // Both children have to be started before the parent closes the gate, or the first would be
    // well under way when the second appears.
    const tChild first = startChild(saver(alpha));
    const tChild second = startChild(saver(beta));
    ::close(gate[0]);
    ::close(gate[1]);
    // Checked after the gate is closed, so that a child which did start is not left waiting when
    // the test stops here.
    ASSERT_GT(first.pid, 0);
    ASSERT_GT(second.pid, 0);

    // Meanwhile the file is read again and again, as a third program would.
    int reads = 0, badReads = 0;
    const auto running = [](pid_t pid) {
        siginfo_t info{};
        // WNOHANG makes waitid return at once, with si_pid 0 while the child is still running.
        // WNOWAIT leaves an ended child unreaped, so that finishChild can still collect its exit
        // status.
        return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    };
    for (bool either = true; either;) {
        // Asked before the read, so the last turn of the loop reads the file after both children
        // have ended.
        either = running(first.pid) || running(second.pid);
        const std::string seen = readBytes(dataFile);
        ++reads;
        // Only three whole contents are allowed. A half-written file fails, and so does a moment
        // with no file under the name, since that reads as an empty string.
        if (seen != oldContents && seen != alphaBytes && seen != betaBytes)
            ++badReads;
    }
    EXPECT_EQ(finishChild(first), "");
    EXPECT_EQ(finishChild(second), "");
    EXPECT_EQ(badReads, 0) << "of " << reads << " reads";
    const std::string last = readBytes(dataFile);
    // Which child saves last is left open, so either content is right.
    EXPECT_TRUE(last == alphaBytes || last == betaBytes) << last.size() << " bytes";
    // None of the twelve saves may leave its temporary file behind.
    EXPECT_EQ(entries(folder), std::vector<std::string>{"lexidata.dat"});
}

TEST_F(VerbFileSave, OfTwoSavesExpectingTheSameFileOnlyOneGoesThrough) {
    const tVerbs verbs[2] = {manyVerbs(50000, "alpha"), manyVerbs(50000, "beta")};
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        writeBytes(dataFile, oldContents);
        // Taken after the file is reset in each round and handed to both savers, so at the start
        // both expectations are true. The first save to go through makes the other's out of date.
        const tFileIdentity opened = identifyFile(dataFile);
        tSaveOutcome outcomes[2];
        std::mutex mutex;
        std::condition_variable started;
        bool go = false;
        std::vector<std::thread> savers;
        for (int k = 0; k < 2; ++k)
            savers.emplace_back([&, k] {
                {
                    // The inner block releases the mutex before the save; holding it any longer
                    // would run the two saves one after the other. The condition on go also covers
                    // a thread that arrives after the notification.
                    std::unique_lock<std::mutex> lock(mutex);
                    started.wait(lock, [&] { return go; });
                }
                // Each thread writes its own element, and the main thread reads them only after
                // join, so they need no lock.
                outcomes[k] = saveVerbFile(dataFile, verbs[k], {&opened, false});
            });
        {
            std::lock_guard<std::mutex> lock(mutex);
            go = true;
        }
        started.notify_all();
        for (std::thread& saver : savers)
            saver.join();

        // Picks the second when the first was not saved. If neither was, the ASSERT below fails;
        // if both were, the check for ChangedOnDisk on the other one fails.
        const int winner = outcomes[0].kind == tSaveKind::Saved ? 0 : 1;
        ASSERT_EQ(outcomes[winner].kind, tSaveKind::Saved) << outcomes[winner].message;
        EXPECT_EQ(outcomes[1 - winner].kind, tSaveKind::ChangedOnDisk);
        EXPECT_EQ(outcomes[1 - winner].message, changedText);
        EXPECT_EQ(readBytes(dataFile), formatVerbFile(verbs[winner]));
        // The identity handed back by the winner must describe the file now on disk, not the one
        // it replaced.
        EXPECT_EQ(identifyFile(dataFile), outcomes[winner].result);
        EXPECT_EQ(entries(folder), std::vector<std::string>{"lexidata.dat"});
    }
}

TEST_F(VerbFileSave, SaveWaitsWhileAnotherHoldsTheFolderLock) {
    writeBytes(dataFile, oldContents);
    // flock belongs to the open file, not to the process, so a lock taken through this descriptor
    // also holds up a save in a thread of the same program.
    const int lockFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(lockFd, 0);
    ASSERT_EQ(::flock(lockFd, LOCK_EX), 0);
    // Atomic because it is read while the saver runs. outcome is plain and may be read only after
    // join.
    std::atomic<bool> done{false};
    tSaveOutcome outcome;
    std::thread saver([&] {
        outcome = saveVerbFile(dataFile, {hablar});
        done = true;
    });
    // Time enough for a save of one record that ignored the lock to finish and be caught by the
    // two checks below.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done);
    EXPECT_EQ(readBytes(dataFile), oldContents);
    ::close(lockFd);
    // Closing the descriptor released the lock, which lets the waiting save go on and the thread
    // end.
    saver.join();
    EXPECT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
    EXPECT_EQ(readBytes(dataFile), newContents);
}

TEST_F(VerbFileSave, FolderThatCannotBeLockedIsStillSavedButLeftoversStay) {
    // Without the lock another save may be under way, so a file that looks
    // like a left-over may be its file and is left alone.
    writeBytes(dataFile, oldContents);
    // This name has the form that a save holding the lock removes, as the left-over table further
    // down shows.
    const std::string leftover = folder + "/.quelvora-save.Ab3dE6gH";
    writeBytes(leftover, "another save's file");
    tHookedFileSystem fileSystem;
    fileSystem.failOn("lockFolder", folder, ENOLCK);
    const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {}, fileSystem);
    EXPECT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
    EXPECT_EQ(readBytes(dataFile), newContents);
    EXPECT_EQ(readBytes(leftover), "another save's file");
}

// ---------------------------------------------------------------------------
// A file changed by another program

struct tChangeRow {
    // Each row plants a state, the test takes its identity, and then the row's change is made
    // behind the save's back.
    const char* name;
    std::function<void(const std::string& folder)> before; // the file as it was opened
    std::function<void(const std::string& folder)> change; // what the other program did
};

// The rows differ in what gives the change away. Rewriting in place turns 5 bytes into 15 under
// the same inode, while the replacement has the very same bytes and is known only as a different
// file. For a link, it is the file at its end that counts.
const tChangeRow changeRows[] = {
    {"rewritten in place", [](const std::string& f) { writeBytes(f + "/lexidata.dat", "old\r\n"); },
     [](const std::string& f) { writeBytes(f + "/lexidata.dat", "other program\r\n"); }},
    {"replaced by a new file",
     [](const std::string& f) { writeBytes(f + "/lexidata.dat", "old\r\n"); },
     [](const std::string& f) {
         // Written under another name and renamed over the data file, so the bytes are equal but
         // the file is not the one that was opened.
         writeBytes(f + "/elsewhere", "old\r\n");
         fs::rename(f + "/elsewhere", f + "/lexidata.dat");
     }},
    {"removed", [](const std::string& f) { writeBytes(f + "/lexidata.dat", "old\r\n"); },
     [](const std::string& f) { fs::remove(f + "/lexidata.dat"); }},
    {"created where there was none", [](const std::string&) {},
     [](const std::string& f) { writeBytes(f + "/lexidata.dat", "other program\r\n"); }},
    {"link turned to another file",
     [](const std::string& f) {
         writeBytes(f + "/a.dat", "old\r\n");
         // Same bytes as a.dat, so comparing contents would not reveal that the link was turned.
         writeBytes(f + "/b.dat", "old\r\n");
         fs::create_symlink("a.dat", f + "/lexidata.dat");
     },
     [](const std::string& f) {
         fs::remove(f + "/lexidata.dat");
         fs::create_symlink("b.dat", f + "/lexidata.dat");
     }},
};

TEST_F(VerbFileSave, FileChangedByAnotherProgramIsNotOverwritten) {
    for (const tChangeRow& row : changeRows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        row.before(folder);
        const tFileIdentity opened = identifyFile(dataFile);
        row.change(folder);
        // Recorded after the change: a refused save must leave the other program's work as it is,
        // not bring back the earlier state.
        const std::vector<std::string> names = entries(folder);
        std::vector<std::string> contents;
        for (const std::string& name : names)
            contents.push_back(readBytes(folder + "/" + name));

        // With a backup asked for, the refusal must still come before any backup is left in the
        // folder. The second pass works on what the first one left, which the checks have shown to
        // be unchanged.
        for (const bool keepBackup : {false, true}) {
            const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {&opened, keepBackup});
            EXPECT_EQ(outcome.kind, tSaveKind::ChangedOnDisk);
            EXPECT_EQ(outcome.message, changedText);
            EXPECT_EQ(entries(folder), names);
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_EQ(readBytes(folder + "/" + names[i]), contents[i]) << names[i];
        }
    }
}

TEST_F(VerbFileSave, ChangeMadeWhileTheNewFileIsWrittenIsNoticed) {
    writeBytes(dataFile, oldContents);
    const tFileIdentity opened = identifyFile(dataFile);
    tHookedFileSystem fileSystem;
    // Returning 0 lets the write of the new file go on after the data file has been altered. The
    // expected identity still held when the save began, so a comparison made only at the start
    // would miss this change.
    fileSystem.before = [&](const std::string& operation, const std::string&) {
        if (operation == "write")
            writeBytes(dataFile, "other program\r\n");
        return 0;
    };
    const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {&opened, false}, fileSystem);
    EXPECT_EQ(outcome.kind, tSaveKind::ChangedOnDisk);
    EXPECT_EQ(outcome.message, changedText);
    EXPECT_EQ(readBytes(dataFile), "other program\r\n");
    // The new file was already being written when the change was found, so the save must also
    // remove it.
    EXPECT_EQ(entries(folder), std::vector<std::string>{"lexidata.dat"});
}

TEST_F(VerbFileSave, IdentityOfTheSavedFileLetsTheNextSaveThrough) {
    // An identity can also say that there was no file; the save then goes through only if there is
    // still none.
    const tFileIdentity missing = identifyFile(dataFile);
    ASSERT_FALSE(missing.exists);
    const tSaveOutcome first = saveVerbFile(dataFile, {caminar}, {&missing, false});
    ASSERT_EQ(first.kind, tSaveKind::Saved) << first.message;
    EXPECT_TRUE(first.result.exists);
    EXPECT_EQ(first.result, identifyFile(dataFile));

    // A program can save repeatedly by passing on the identity from its last save, without looking
    // at the file again.
    const tSaveOutcome second = saveVerbFile(dataFile, {hablar}, {&first.result, false});
    ASSERT_EQ(second.kind, tSaveKind::Saved) << second.message;
    EXPECT_EQ(second.result, identifyFile(dataFile));
    EXPECT_EQ(readBytes(dataFile), newContents);

    // The identity the first save handed out is out of date now.
    const tSaveOutcome stale = saveVerbFile(dataFile, {caminar}, {&first.result, false});
    EXPECT_EQ(stale.kind, tSaveKind::ChangedOnDisk);
    EXPECT_EQ(readBytes(dataFile), newContents);
}

// ---------------------------------------------------------------------------
// Left-overs of saves that were killed

enum class tKind { file, linkToDevFull, linkToVictim, danglingLink, folder };

struct tLeftoverRow {
    const char* name;
    // What is planted under the name; the switch in the test creates it.
    tKind kind;
    // Whether the next save must take it away. If false, it has to be there afterwards.
    bool removed;
};

// The names removed are "temp.dat" and the prefix ".quelvora-save." followed by exactly eight
// letters or digits. The look-alikes each break one part of that: too short, something added, no
// leading dot, or a '!' as the eighth character.
const tLeftoverRow leftoverRows[] = {
    {".quelvora-save.Ab3dE6gH", tKind::file, true},
    {".quelvora-save.00000000", tKind::linkToDevFull, true},
    {".quelvora-save.zzzzzzzz", tKind::linkToVictim, true},
    {".quelvora-save.Q1w2E3r4", tKind::danglingLink, true},
    {"temp.dat", tKind::linkToVictim, true}, // the name earlier versions used
    // Not removable, and in nobody's way.
    {".quelvora-save.FOLDER00", tKind::folder, false},
    {"temp.dat", tKind::folder, false},
    // Names that only look alike belong to someone else.
    {".quelvora-save.short", tKind::file, false},
    {".quelvora-save.Ab3dE6gH.txt", tKind::file, false},
    {"quelvora-save.Ab3dE6gH", tKind::file, false},
    {".quelvora-save.Ab3dE6g!", tKind::linkToVictim, false},
    {"temp.dat.Ab3dE6gH", tKind::file, false},
};

TEST_F(VerbFileSave, LeftoversOfKilledSavesAreRemovedNeverFollowed) {
    for (const tLeftoverRow& row : leftoverRows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        const std::string victim = folder + "/precious.txt";
        writeBytes(victim, "do not touch");
        // A mode of its own for the victim, so that a save setting the mode through a link would
        // show as well as one writing through it.
        ASSERT_EQ(::chmod(victim.c_str(), 0600), 0);
        writeBytes(dataFile, oldContents);
        const std::string leftover = folder + "/" + row.name;
        switch (row.kind) {
        case tKind::file:
            writeBytes(leftover, "half a save");
            break;
        case tKind::linkToDevFull:
            // Every write to /dev/full fails with "no space left", so a save that wrote through
            // this link could not succeed.
            fs::create_symlink("/dev/full", leftover);
            break;
        case tKind::linkToVictim:
            fs::create_symlink(victim, leftover);
            break;
        case tKind::danglingLink:
            // Nothing exists under this target. A save that opened the link to create its file
            // would bring "nowhere" into being, which is checked below.
            fs::create_symlink(folder + "/nowhere", leftover);
            break;
        case tKind::folder:
            fs::create_directory(leftover);
            // Having something inside shows that the folder is not emptied either.
            writeBytes(leftover + "/inside", "kept");
            break;
        }
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar});
        EXPECT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
        EXPECT_EQ(readBytes(dataFile), newContents);
        EXPECT_EQ(present(leftover), !row.removed);
        EXPECT_EQ(readBytes(victim), "do not touch");
        EXPECT_EQ(lstatOf(victim).st_mode & 07777, 0600u);
        EXPECT_FALSE(present(folder + "/nowhere"));
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
        if (row.kind == tKind::folder) {
            EXPECT_EQ(readBytes(leftover + "/inside"), "kept");
        }
        // The victim and the data file make 2; a left-over that has to stay makes 3. Anything more
        // would be a file the save itself left.
        EXPECT_EQ(entries(folder).size(), row.removed ? 2u : 3u);
    }
}

TEST_F(VerbFileSave, DataFileNamedLikeALeftoverIsRefused) {
    // Such a name would be open to the clean-up that saves perform, so the request is refused
    // before anything is created.
    for (const std::string name : {"temp.dat", ".quelvora-save.Ab3dE6gH"}) {
        SCOPED_TRACE(name);
        const tSaveOutcome outcome = saveVerbFile(folder + "/" + name, {hablar});
        EXPECT_EQ(outcome.kind, tSaveKind::Failed);
        EXPECT_EQ(outcome.message,
                  "The data file cannot be saved under the name \"" + name + "\".");
        EXPECT_TRUE(entries(folder).empty());
    }
}

// ---------------------------------------------------------------------------
// Symbolic and hard links

struct tLinkRow {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // name in the folder -> link text
    std::string target;                                     // relative to the folder
    // Decides whether the old mode must be kept or a new file's default mode is expected.
    bool targetExists;
};

TEST_F(VerbFileSave, LinkIsSavedThroughToTheFileItLeadsTo) {
    // The mask can be read only by setting it, so it is set to 0 and put back on the next line.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // Each relative link is read from the folder it lies in. In the chain, "hop" leads to
    // "other/hop", and from there "../other/real.dat" goes up and back into "other", ending at
    // other/real.dat.
    const std::vector<tLinkRow> rows = {
        {"link beside its target", {{"lexidata.dat", "real.dat"}}, "real.dat", true},
        {"absolute link into another folder",
         {{"lexidata.dat", folder + "/other/real.dat"}},
         "other/real.dat",
         true},
        {"chain of relative links",
         {{"lexidata.dat", "hop"}, {"hop", "other/hop"}, {"other/hop", "../other/real.dat"}},
         "other/real.dat",
         true},
        {"link to a file not there yet",
         {{"lexidata.dat", "other/new.dat"}},
         "other/new.dat",
         false},
    };
    for (const tLinkRow& row : rows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        fs::create_directory(folder + "/other");
        const std::string target = folder + "/" + row.target;
        if (row.targetExists) {
            writeBytes(target, oldContents);
            // Not a mode a new file would usually get, so finding it again shows that it was
            // carried over from the old file.
            ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        }
        for (const auto& [name, text] : row.links)
            fs::create_symlink(text, folder + "/" + name);
        const std::vector<std::string> names = entries(folder);

        tHookedFileSystem fileSystem;
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {}, fileSystem);
        ASSERT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
        EXPECT_EQ(readBytes(target), newContents);
        // An existing target keeps 0640. A new one gets 0644 less the mask: with a mask of 027
        // that is 0640, with 077 it is 0600.
        EXPECT_EQ(lstatOf(target).st_mode & 07777, row.targetExists ? 0640u : 0644u & ~mask);
        EXPECT_TRUE(S_ISREG(lstatOf(target).st_mode));
        for (const auto& [name, text] : row.links) {
            EXPECT_TRUE(isLink(folder + "/" + name)) << name;
            // The link must still be there with its text unaltered, so a relative link may not
            // come back as an absolute one.
            EXPECT_EQ(linkText(folder + "/" + name), text);
        }
        EXPECT_EQ(outcome.result, identifyFile(target));

        // The new file was written beside the target, under the lock of its folder.
        const fs::path targetFolder = fs::path(target).parent_path();
        for (const std::string& created : fileSystem.pathsOf("create")) {
            // Compared as folders on disk and not as text, because a path reached through links
            // may be spelled in another way, for instance with "..".
            EXPECT_TRUE(fs::equivalent(fs::path(created).parent_path(), targetFolder)) << created;
            EXPECT_EQ(fs::path(created).filename().string().rfind(".quelvora-save.", 0), 0u);
        }
        const std::vector<std::string> locked = fileSystem.pathsOf("lockFolder");
        // Exactly one folder is locked, and it is the target's. Two programs that reach the file
        // through different links would thus meet at the same lock.
        ASSERT_EQ(locked.size(), 1u);
        EXPECT_TRUE(fs::equivalent(locked[0], targetFolder)) << locked[0];
        EXPECT_EQ(entries(folder), names);
        for (const std::string& name : entries(folder + "/other"))
            EXPECT_EQ(name.rfind(".quelvora-save.", 0), std::string::npos) << name;
    }
}

TEST_F(VerbFileSave, LinkToSomethingOtherThanAFileIsRefused) {
    fs::create_directory(folder + "/sub");
    // The last row links the name to itself, so following it has no end and the system's error for
    // too many links is reported.
    const std::pair<std::string, std::string> rows[] = {
        {"/dev/null", "lexidata.dat is not a regular file."},
        {"sub", "lexidata.dat is not a regular file."},
        {"lexidata.dat", "lexidata.dat could not be saved: Too many levels of symbolic links."},
    };
    for (const auto& [text, errorText] : rows) {
        SCOPED_TRACE(text);
        // Removes the link of the previous row and not what it points to; in the first row there
        // is nothing to remove.
        fs::remove(dataFile);
        fs::create_symlink(text, dataFile);
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar});
        EXPECT_EQ(outcome.kind, tSaveKind::Failed);
        EXPECT_EQ(outcome.message, errorText);
        EXPECT_EQ(linkText(dataFile), text);
        EXPECT_EQ(entries(folder), (std::vector<std::string>{"lexidata.dat", "sub"}));
        EXPECT_TRUE(entries(folder + "/sub").empty());
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(VerbFileSave, OtherHardLinkKeepsTheOldContents) {
    writeBytes(dataFile, oldContents);
    const std::string otherName = folder + "/other-name.dat";
    ASSERT_EQ(::link(dataFile.c_str(), otherName.c_str()), 0);
    ASSERT_EQ(saveVerbFile(dataFile, {hablar}).kind, tSaveKind::Saved);
    EXPECT_EQ(readBytes(dataFile), newContents);
    // The save puts a new file under the data file's name instead of writing into the old one, so
    // the other name still leads to the old file.
    EXPECT_EQ(readBytes(otherName), oldContents);
}

// ---------------------------------------------------------------------------
// Whether the user may write the file

struct tUserRow {
    const char* name;
    bool fileExists;
    bool fileOwnedByRoot;
    // Decides whether the other user may add and replace names in the folder, whatever the file's
    // own mode is.
    mode_t folderMode;
    const char* errorText;
};

// In the first row the open folder would let anyone put a new file over root's, so the file's own
// permission has to be checked separately. In the second the file could be written, but the folder
// does not allow a new one beside it.
const tUserRow userRows[] = {
    {"another user's file in a folder open to all", true, true, 0777,
     "You are not allowed to change lexidata.dat."},
    {"own file in another user's folder", true, false, 0755,
     "The folder of lexidata.dat cannot be written to."},
    {"no file yet, in another user's folder", false, false, 0755,
     "The folder of lexidata.dat cannot be written to."},
};

TEST_F(VerbFileSave, WriteAccessIsJudgedForTheUserWhoRunsTheProgram) {
    // Only root may give files away and take on another user's identity. As root the parent also
    // owns the files it creates, which the first row relies on.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    const uid_t nobody = 65534;
    for (const tUserRow& row : userRows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        ASSERT_EQ(::chmod(folder.c_str(), row.folderMode), 0);
        if (row.fileExists) {
            writeBytes(dataFile, oldContents);
            ASSERT_EQ(::chmod(dataFile.c_str(), 0644), 0);
            if (!row.fileOwnedByRoot) {
                ASSERT_EQ(::chown(dataFile.c_str(), nobody, nobody), 0);
            }
        }
        // The rights are given up in a child, because the test program could not get them back and
        // still needs them for the next row.
        const std::string answer = finishChild(startChild([&]() -> std::string {
            // Groups first, the user last: once the user has changed, the process may no longer
            // change its groups.
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                return "could not become nobody";
            // The scratch folder may lie below one that is closed to others. The refusal would
            // then have a different cause, so the child asks for the test to be skipped.
            if (::access(folder.c_str(), X_OK) != 0)
                return "skip";
            const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar});
            return (outcome.kind == tSaveKind::Failed ? "Failed: " : "not refused: ") +
                   outcome.message;
        }));
        if (answer == "skip") {
            GTEST_SKIP() << "the test folder cannot be reached by another user";
        }
        EXPECT_EQ(answer, std::string("Failed: ") + row.errorText);
        if (row.fileExists) {
            EXPECT_EQ(readBytes(dataFile), oldContents);
            EXPECT_EQ(lstatOf(dataFile).st_uid, row.fileOwnedByRoot ? 0u : nobody);
        }
        EXPECT_EQ(entries(folder), row.fileExists ? std::vector<std::string>{"lexidata.dat"}
                                                  : std::vector<std::string>{});
    }
}

TEST_F(VerbFileSave, ImmutableFileOrFolderIsNamedAsSuch) {
    const std::pair<bool, const char*> rows[] = {
        {false, "lexidata.dat is marked unchangeable (immutable) and cannot be replaced."},
        {true, "The folder of lexidata.dat is marked unchangeable (immutable)."},
    };
    for (const auto& [wholeFolder, errorText] : rows) {
        SCOPED_TRACE(errorText);
        writeBytes(dataFile, oldContents);
        if (!makeImmutable(wholeFolder ? folder : dataFile)) {
            GTEST_SKIP() << "the file system or the user cannot mark files immutable";
        }
        // A backup is asked for as well, to show that none is made when the save is refused.
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {nullptr, true});
        EXPECT_EQ(outcome.kind, tSaveKind::Failed);
        EXPECT_EQ(outcome.message, errorText);
        EXPECT_EQ(readBytes(dataFile), oldContents);
        EXPECT_EQ(entries(folder), std::vector<std::string>{"lexidata.dat"});
        // Cleared here so that the next row can set up its own case. The path also stays on
        // TearDown's list; clearing the flag twice does no harm.
        setImmutable(wholeFolder ? folder : dataFile, false);
    }
}

struct tAccessRow {
    // Chooses whether the check of the folder or that of the file is made to fail.
    bool onFolder;
    int error;
    const char* errorText;
};

// The same error is worded differently for the file and for the folder, except for a read-only
// disk, where both read alike. Injected errors cover these cases without root and without a
// special file system.
const tAccessRow accessRows[] = {
    {false, EACCES, "You are not allowed to change lexidata.dat."},
    {false, EPERM, "lexidata.dat is marked unchangeable (immutable) and cannot be replaced."},
    {false, EROFS, "The disk is read-only."},
    {true, EACCES, "The folder of lexidata.dat cannot be written to."},
    {true, EPERM, "The folder of lexidata.dat is marked unchangeable (immutable)."},
    {true, EROFS, "The disk is read-only."},
};

TEST_F(VerbFileSave, RefusedWriteAccessIsExplainedAndNothingIsWritten) {
    for (const tAccessRow& row : accessRows) {
        SCOPED_TRACE(row.errorText);
        writeBytes(dataFile, oldContents);
        tHookedFileSystem fileSystem;
        fileSystem.failOn("writeAccess", row.onFolder ? folder : dataFile, row.error);
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {nullptr, true}, fileSystem);
        EXPECT_EQ(outcome.kind, tSaveKind::Failed);
        EXPECT_EQ(outcome.message, row.errorText);
        EXPECT_EQ(readBytes(dataFile), oldContents);
        EXPECT_EQ(entries(folder), std::vector<std::string>{"lexidata.dat"});
        // Attempts are logged even when they fail, so an empty list shows that access was judged
        // before any file was created.
        EXPECT_TRUE(fileSystem.pathsOf("create").empty());
    }
}

// ---------------------------------------------------------------------------
// The backup kept before the first save of a file not wholly read

TEST_F(VerbFileSave, BackupIsTheOldFileItself) {
    const std::string victim = folder + "/precious.txt";
    // The second part of each row is run after the folder has been set up, since emptyFolder would
    // otherwise remove what it plants.
    const std::pair<const char*, std::function<void()>> rows[] = {
        {"no older backup", [] {}},
        {"an older backup", [&] { writeBytes(backupFile, "older backup"); }},
        {"a link named like the backup", [&] { fs::create_symlink(victim, backupFile); }},
    };
    for (const auto& [name, plant] : rows) {
        SCOPED_TRACE(name);
        emptyFolder();
        writeBytes(victim, "do not touch");
        writeBytes(dataFile, oldContents);
        ASSERT_EQ(::chmod(dataFile.c_str(), 0640), 0);
        // In the third row the link leads to the victim. The backup must replace the link itself;
        // writing through it would destroy precious.txt.
        plant();
        const tFileIdentity opened = identifyFile(dataFile);
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {&opened, true});
        ASSERT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
        EXPECT_EQ(readBytes(dataFile), newContents);
        EXPECT_EQ(readBytes(backupFile), oldContents);
        EXPECT_TRUE(S_ISREG(lstatOf(backupFile).st_mode));
        // Holds because the old file is given the backup's name while the new contents arrive in
        // another file.
        EXPECT_EQ(lstatOf(backupFile).st_ino, opened.inode); // kept, not copied
        EXPECT_EQ(lstatOf(backupFile).st_mode & 07777, 0640u);
        EXPECT_EQ(readBytes(victim), "do not touch");
        EXPECT_EQ(entries(folder),
                  (std::vector<std::string>{"lexidata.dat", "lexidata.dat.bak", "precious.txt"}));
    }
}

TEST_F(VerbFileSave, BackupIsCopiedWhereASecondNameCannotBeGiven) {
    // Errors with which link can report that a second name is not possible here. They lead to a
    // copy; another error, such as a full disk, stops the save, as the last test shows.
    for (const int error : {EPERM, EMLINK, EOPNOTSUPP}) {
        SCOPED_TRACE(error);
        emptyFolder();
        writeBytes(dataFile, oldContents);
        // An unusual mode, so a copy made with default rights would not pass for one that took
        // over the mode of the old file.
        ASSERT_EQ(::chmod(dataFile.c_str(), 0604), 0);
        tHookedFileSystem fileSystem;
        fileSystem.before = [&](const std::string& operation, const std::string&) {
            return operation == "link" ? error : 0;
        };
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {nullptr, true}, fileSystem);
        ASSERT_EQ(outcome.kind, tSaveKind::Saved) << outcome.message;
        EXPECT_EQ(readBytes(dataFile), newContents);
        EXPECT_EQ(readBytes(backupFile), oldContents);
        EXPECT_EQ(lstatOf(backupFile).st_mode & 07777, 0604u);
        // Copying needs a file of its own for a while; nothing but the finished backup may remain
        // of it.
        EXPECT_EQ(entries(folder), (std::vector<std::string>{"lexidata.dat", "lexidata.dat.bak"}));
    }
}

TEST_F(VerbFileSave, BackupOnlyWhenAskedAndOnlyOfAFileThatIsThere) {
    // A backup is asked for, but there is no file yet to keep. The save must go through all the
    // same.
    ASSERT_EQ(saveVerbFile(dataFile, {caminar}, {nullptr, true}).kind, tSaveKind::Saved);
    EXPECT_FALSE(present(backupFile));
    // Now there is a file, but no backup is asked for.
    ASSERT_EQ(saveVerbFile(dataFile, {hablar}).kind, tSaveKind::Saved);
    EXPECT_FALSE(present(backupFile));
    EXPECT_EQ(readBytes(dataFile), newContents);
}

TEST_F(VerbFileSave, BackupLiesBesideTheFileALinkLeadsTo) {
    fs::create_directory(folder + "/other");
    writeBytes(folder + "/other/real.dat", oldContents);
    fs::create_symlink("other/real.dat", dataFile);
    ASSERT_EQ(saveVerbFile(dataFile, {hablar}, {nullptr, true}).kind, tSaveKind::Saved);
    // The backup takes its name and folder from the real file, not from the link, so "real.dat"
    // gives "real.dat.bak".
    EXPECT_EQ(readBytes(folder + "/other/real.dat.bak"), oldContents);
    EXPECT_EQ(readBytes(dataFile), newContents);
    // Nothing is added beside the link, neither a backup nor a temporary file.
    EXPECT_EQ(entries(folder), (std::vector<std::string>{"lexidata.dat", "other"}));
}

struct tBackupFailureRow {
    const char* name;
    // Prepares the obstacle, either on disk or as a hook, after the data file has been written and
    // identified.
    std::function<void(tHookedFileSystem&, const std::string& folder)> arrange;
    const char* errorText;
};

TEST_F(VerbFileSave, BackupThatCannotBeKeptStopsTheSave) {
    // The shared start of the message; each row adds the system's own wording of the error.
    const std::string prefix = "lexidata.dat was not saved because its backup, lexidata.dat.bak, "
                               "could not be made: ";
    const tBackupFailureRow rows[] = {
        {"a folder has the backup's name",
         [](tHookedFileSystem&, const std::string& f) {
             // A file cannot be renamed over a folder, so the system itself raises this error
             // without any hook.
             fs::create_directory(f + "/lexidata.dat.bak");
             writeBytes(f + "/lexidata.dat.bak/inside", "kept");
         },
         "Is a directory."},
        {"the disk is full when linking",
         [](tHookedFileSystem& fileSystem, const std::string&) {
             // A full disk is not among the errors that lead to copying, so the save must stop at
             // once.
             fileSystem.before = [](const std::string& operation, const std::string&) {
                 return operation == "link" ? ENOSPC : 0;
             };
         },
         "No space left on device."},
        {"the copy cannot be written",
         [](tHookedFileSystem& fileSystem, const std::string&) {
             // The copy's sync fails; the new file's sync, earlier, does not.
             fileSystem.before = [linked = false](const std::string& operation,
                                                  const std::string&) mutable {
                 // The hook remembers that a link was tried. A sync before it gets 0, the link
                 // gets EPERM and so forces the copy, and the sync after it gets EIO. The lambda
                 // is mutable because it changes this memory between calls.
                 linked = linked || operation == "link";
                 return operation == "link" ? EPERM : operation == "sync" && linked ? EIO : 0;
             };
         },
         "Input/output error."},
        {"the folder refuses the backup's name",
         [](tHookedFileSystem& fileSystem, const std::string& f) {
             fileSystem.before = [f](const std::string& operation, const std::string& what) {
                 // The logged text is "from -> to" and the temporary name in front is not known,
                 // so only the end is compared. Checking the length first keeps the subtraction
                 // from wrapping below zero. Renaming the new file to lexidata.dat does not match
                 // and would be let through.
                 const std::string bak = " -> " + f + "/lexidata.dat.bak";
                 return operation == "rename" && what.size() > bak.size() &&
                                what.compare(what.size() - bak.size(), bak.size(), bak) == 0
                            ? EACCES
                            : 0;
             };
         },
         "Permission denied."},
    };
    for (const tBackupFailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        emptyFolder();
        writeBytes(dataFile, oldContents);
        const tFileIdentity opened = identifyFile(dataFile);
        tHookedFileSystem fileSystem;
        row.arrange(fileSystem, folder);
        // Taken after arrange, so a planted folder belongs to the expected state.
        const std::vector<std::string> names = entries(folder);
        const tSaveOutcome outcome = saveVerbFile(dataFile, {hablar}, {&opened, true}, fileSystem);
        EXPECT_EQ(outcome.kind, tSaveKind::Failed);
        EXPECT_EQ(outcome.message, prefix + row.errorText);
        // Equal bytes would not be enough: it must still be the same file, not one put back in its
        // place.
        EXPECT_EQ(identifyFile(dataFile), opened);
        EXPECT_EQ(readBytes(dataFile), oldContents);
        // Neither the new file nor a half-made backup may stay behind after the failure.
        EXPECT_EQ(entries(folder), names);
    }
}

} // namespace
