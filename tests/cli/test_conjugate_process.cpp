// The installed program: real argv, real standard streams, real exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/CliTestSupport.h"

namespace {

// Runs a shell command line that starts with the program; returns its
// standard output and exit status.
ToolResult runProcess(const std::string& argumentsAndRedirections) {
    const std::string command =
        std::string("'") + QUELVORA_CONJUGATE_PATH + "' " + argumentsAndRedirections;
    ToolResult result{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return result;
    }
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, count);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// How a child's standard streams are laid out: standard error is always
// captured; standard output is captured unless it goes to a path or to a
// pipe nobody reads.
struct ChildSetup {
    std::vector<std::string> arguments;
    std::string inputPath = "/dev/null";
    std::string outputPath;          // empty: captured
    bool outputToClosedPipe = false; // read end closed first, SIGPIPE ignored
    long fileSizeLimit = -1;         // RLIMIT_FSIZE in bytes, SIGXFSZ ignored; -1: none
};

struct ChildResult {
    bool ended = false; // false: killed after the time allowed
    int status = -1;
    std::string out;
    std::string err;
};

// Generous, for sanitizer builds on a busy machine; a hang or a runaway read
// is stopped here rather than hanging the test run.
constexpr auto childTimeAllowed = std::chrono::seconds(30);

// Reads whichever of the pipes has data until both are closed or the time is up.
void collectOutput(int outFd, int errFd, ChildResult& result,
                   std::chrono::steady_clock::time_point deadline) {
    struct Source {
        int fd;
        std::string* text;
    };
    std::vector<Source> open;
    if (outFd >= 0)
        open.push_back({outFd, &result.out});
    open.push_back({errFd, &result.err});
    char buffer[4096];
    while (!open.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        std::vector<pollfd> polled;
        for (const Source& source : open)
            polled.push_back({source.fd, POLLIN, 0});
        if (poll(polled.data(), polled.size(), static_cast<int>(left.count())) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        for (std::size_t i = polled.size(); i-- > 0;) {
            if (polled[i].revents == 0)
                continue;
            const ssize_t count = read(open[i].fd, buffer, sizeof buffer);
            if (count > 0)
                open[i].text->append(buffer, static_cast<std::size_t>(count));
            else if (count == 0 || errno != EINTR)
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The program's path and its arguments as execv takes them: made before
// fork, so the child only calls execv.
class tProgramArguments {
  public:
    explicit tProgramArguments(const std::vector<std::string>& arguments)
        : words_{QUELVORA_CONJUGATE_PATH} {
        words_.insert(words_.end(), arguments.begin(), arguments.end());
        for (std::string& word : words_)
            pointers_.push_back(&word[0]);
        pointers_.push_back(nullptr);
    }
    char* const* argv() { return pointers_.data(); }

  private:
    std::vector<std::string> words_;
    std::vector<char*> pointers_;
};

// Waits for the child until the deadline and kills one still running then
// (only a child this test started). Its wait status, meaningful when
// result.ended.
int awaitChild(pid_t child, std::chrono::steady_clock::time_point deadline, ChildResult& result) {
    int status = 0;
    while (!(result.ended = waitpid(child, &status, WNOHANG) == child) &&
           std::chrono::steady_clock::now() < deadline)
        usleep(10000);
    if (!result.ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    return status;
}

// Runs the program directly (no shell) with the streams the setup asks for.
ChildResult runChild(const ChildSetup& setup) {
    ChildResult result;
    tProgramArguments program(setup.arguments);
    char* const* argv = program.argv();

    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    const bool captureOut = setup.outputPath.empty();
    if ((captureOut && pipe2(outPipe, O_CLOEXEC) != 0) || pipe2(errPipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return result;
    }
    if (setup.outputToClosedPipe) {
        close(outPipe[0]);
        outPipe[0] = -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        const int input = open(setup.inputPath.c_str(), O_RDONLY);
        const int output = captureOut ? outPipe[1] : open(setup.outputPath.c_str(), O_WRONLY);
        if (input < 0 || output < 0 || dup2(input, 0) < 0 || dup2(output, 1) < 0 ||
            dup2(errPipe[1], 2) < 0)
            _exit(126);
        if (setup.outputToClosedPipe)
            signal(SIGPIPE, SIG_IGN);
        if (setup.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit),
                               static_cast<rlim_t>(setup.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(126);
            signal(SIGXFSZ, SIG_IGN);
        }
        execv(argv[0], argv);
        _exit(127);
    }
    if (outPipe[1] >= 0)
        close(outPipe[1]);
    close(errPipe[1]);
    if (child < 0) {
        ADD_FAILURE() << "cannot start the program";
    } else {
        const auto deadline = std::chrono::steady_clock::now() + childTimeAllowed;
        collectOutput(outPipe[0], errPipe[0], result, deadline);
        const int status = awaitChild(child, deadline, result);
        if (result.ended)
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (outPipe[0] >= 0)
        close(outPipe[0]);
    close(errPipe[0]);
    return result;
}

TEST(ConjugateProcess, Help) {
    const ToolResult result = runProcess("--help");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, runTool({"--help"}).out);
}

TEST(ConjugateProcess, TsvRow) {
    const ToolResult result = runProcess("--tsv hablar");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "hablar\t0\t0\t0\t0\t0\thablo");
    EXPECT_EQ(result.out, runTool({"--tsv", "hablar"}).out);
}

TEST(ConjugateProcess, BatchFromStandardInput) {
    const ToolResult result = runProcess("--batch --tsv < /dev/null");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    const ToolResult rows = runProcess("--batch --tsv <<'EOF'\nvolar\to-ue\t1\nEOF");
    EXPECT_EQ(rows.status, 0);
    EXPECT_EQ(rows.out, runTool({"--tsv", "--stem", "o-ue", "--rule", "1", "volar"}).out);
}

TEST(ConjugateProcess, SpellingAndVos) {
    const ToolResult result = runProcess("--spelling 2010 --vos --tsv fiar");
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("fiar\t0\t0\t2\t2\t0\tfio\n"), std::string::npos);
    EXPECT_NE(result.out.find("fiar\t0\t0\t0\t6\t0\tfias\n"), std::string::npos);
    EXPECT_EQ(result.out, runTool({"--spelling", "2010", "--vos", "--tsv", "fiar"}).out);
}

// Standard output is a pipe here, so differing lines carry the marker.
TEST(ConjugateProcess, PipeGetsMarkers) {
    const ToolResult result = runProcess("contener");
    EXPECT_NE(result.out.find("    * yo contengo\n"), std::string::npos);
    EXPECT_EQ(result.out.find('\x1B'), std::string::npos);
}

TEST(ConjugateProcess, FindInTheLexicon) {
    const ToolResult result = runProcess("--find comió fui");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "comió\tcomer\tnone\tby-ending\tpreterite\tél\t0\texact\n"
                          "fui\tir\tnone\tir\tpreterite\tyo\t0\texact\n"
                          "fui\tser\tnone\tser\tpreterite\tyo\t0\texact\n");
    EXPECT_EQ(runProcess("--find hablx 2>/dev/null").status, 1);
}

TEST(ConjugateProcess, ExitStatuses) {
    EXPECT_EQ(runProcess("hola 2>/dev/null").status, 1);
    EXPECT_EQ(runProcess("--bogus 2>/dev/null").status, 2);
}

// ---------------------------------------------------------------------------
// Output that cannot be written: one line, status 1

struct WriteFailureCase {
    const char* label;
    std::vector<std::string> arguments;
    std::string input; // for --batch
};
std::ostream& operator<<(std::ostream& os, const WriteFailureCase& c) {
    return os << c.label;
}

class ProcessWriteFailureTest : public testing::TestWithParam<WriteFailureCase> {
  protected:
    void SetUp() override {
        if (GetParam().input.empty())
            return;
        inputPath_ = testing::TempDir() + "quelvora_cli_write_failure_input.txt";
        std::ofstream(inputPath_, std::ios::binary) << GetParam().input;
    }
    void TearDown() override {
        if (!inputPath_.empty())
            std::remove(inputPath_.c_str());
    }

    ChildSetup setup() const {
        ChildSetup childSetup;
        childSetup.arguments = GetParam().arguments;
        if (!inputPath_.empty())
            childSetup.inputPath = inputPath_;
        return childSetup;
    }

    std::string inputPath_;
};

TEST_P(ProcessWriteFailureTest, FullDisk) {
    ChildSetup childSetup = setup();
    childSetup.outputPath = "/dev/full";
    const ChildResult result = runChild(childSetup);
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quelvora-conjugate: cannot write the output: No space left on device\n");
}

TEST_P(ProcessWriteFailureTest, PipeClosedWithSigpipeIgnored) {
    ChildSetup childSetup = setup();
    childSetup.outputToClosedPipe = true;
    const ChildResult result = runChild(childSetup);
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quelvora-conjugate: cannot write the output: Broken pipe\n");
}

std::string repeatedLines(const std::string& line, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += line + "\n";
    return lines;
}

const WriteFailureCase writeFailureCases[] = {
    {"Pages", {"hablar"}, ""},
    {"Rows", {"--tsv", "hablar", "comer"}, ""},
    {"Detect", {"--detect", "hablar"}, ""},
    {"Help", {"--help"}, ""},
    {"Version", {"--version"}, ""},
    {"BatchOfManyVerbs", {"--batch", "--tsv"}, repeatedLines("hablar", 500)},
    {"BatchWithARejectedLine", {"--batch"}, "hablar\nhola\n"},
    {"BatchCsv", {"--batch", "--format", "csv"}, repeatedLines("hablar", 100)},
    {"BatchMarkdown", {"--batch", "--format", "markdown"}, repeatedLines("hablar", 100)},
    {"BatchHtml", {"--batch", "--format", "html"}, repeatedLines("hablar", 100)},
    {"BatchHtmlWithARejectedLine", {"--batch", "--format", "html"}, "hablar\nhola\n"},
    {"BatchGrid", {"--batch", "--grid", "--tense", "0"}, repeatedLines("hablar", 100)},
};

INSTANTIATE_TEST_SUITE_P(ConjugateProcess, ProcessWriteFailureTest,
                         testing::ValuesIn(writeFailureCases),
                         [](const testing::TestParamInfo<WriteFailureCase>& row) {
                             return std::string(row.param.label);
                         });

// ---------------------------------------------------------------------------
// --file on something that is not a data file: one line, status 1, at once

class FileNotReadableTest : public testing::TestWithParam<const char*> {
  protected:
    static void SetUpTestSuite() { mkfifo(namedPipe().c_str(), 0600); }
    static void TearDownTestSuite() { std::remove(namedPipe().c_str()); }

  public:
    static std::string namedPipe() { return testing::TempDir() + "quelvora_cli_named_pipe"; }
};

TEST_P(FileNotReadableTest, SaysWhyAndEnds) {
    const std::string path = GetParam() == std::string("named pipe") ? namedPipe() : GetParam();
    ChildSetup setup;
    setup.arguments = {"--file", path};
    const ChildResult result = runChild(setup);
    ASSERT_TRUE(result.ended) << "still running after the time allowed";
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    const std::string prefix = "quelvora-conjugate: --file \"" + path + "\": ";
    EXPECT_EQ(result.err.compare(0, prefix.size(), prefix), 0) << result.err;
    EXPECT_GT(result.err.size(), prefix.size() + 1) << "no reason given";
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
}

INSTANTIATE_TEST_SUITE_P(ConjugateProcess, FileNotReadableTest,
                         testing::Values("/dev/zero", "/dev/urandom", "named pipe", "/",
                                         "/nonexistent/lexidata.dat"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             std::string name;
                             for (const char* c = row.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name.empty() ? std::string("root") : name;
                         });

// ---------------------------------------------------------------------------
// --batch input that cannot be read: one line, status 1, at once

// An endless line of NUL bytes: the line limit ends it, memory does not.
TEST(ConjugateProcess, BatchFromAnEndlessLine) {
    ChildSetup setup;
    setup.arguments = {"--batch"};
    setup.inputPath = "/dev/zero";
    const ChildResult result = runChild(setup);
    ASSERT_TRUE(result.ended) << "still running after the time allowed";
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quelvora-conjugate: standard input line 1 is longer than 1 MiB\n");
}

TEST(ConjugateProcess, BatchFromAFolder) {
    ChildSetup setup;
    setup.arguments = {"--batch"};
    setup.inputPath = "/";
    const ChildResult result = runChild(setup);
    ASSERT_TRUE(result.ended) << "still running after the time allowed";
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "quelvora-conjugate: cannot read standard input: Is a directory\n");
}

// --batch writes what it has made while the input still comes, in every
// format: a long batch is never held whole, and a pipe from a slow program
// gets the verbs as its lines are read. The lines are written into the pipe
// and the first output is read before the input is closed.
class BatchWhileReadingTest : public testing::TestWithParam<const char*> {};

TEST_P(BatchWhileReadingTest, OutputComesBeforeTheInputEnds) {
    // Far more than one piece of output (64 KiB) in every format, and little
    // enough input for the pipe to take it without a reader.
    const std::string input = repeatedLines("hablar", 300);
    const std::vector<std::string> arguments{"--batch", "--format", GetParam()};
    tProgramArguments program(arguments);
    char* const* argv = program.argv();

    int inPipe[2] = {-1, -1};
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    ASSERT_EQ(pipe2(inPipe, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(outPipe, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(errPipe, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (dup2(inPipe[0], 0) < 0 || dup2(outPipe[1], 1) < 0 || dup2(errPipe[1], 2) < 0)
            _exit(126);
        execv(argv[0], argv);
        _exit(127);
    }
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    ASSERT_GT(child, 0) << "cannot start the program";
    // A child that ended early must fail the test, not end it by SIGPIPE.
    const auto oldHandler = signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(write(inPipe[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    signal(SIGPIPE, oldHandler);

    ChildResult result;
    pollfd polled{outPipe[0], POLLIN, 0};
    const int ready = poll(&polled, 1, static_cast<int>(childTimeAllowed.count() * 1000 / 3));
    if (ready == 1) {
        char buffer[4096];
        const ssize_t count = read(outPipe[0], buffer, sizeof buffer);
        if (count > 0)
            result.out.assign(buffer, static_cast<std::size_t>(count));
    }
    EXPECT_NE(result.out, "") << "nothing written before the input ended";

    close(inPipe[1]);
    collectOutput(outPipe[0], errPipe[0], result,
                  std::chrono::steady_clock::now() + childTimeAllowed);
    const int status =
        awaitChild(child, std::chrono::steady_clock::now() + childTimeAllowed, result);
    close(outPipe[0]);
    close(errPipe[0]);
    ASSERT_TRUE(result.ended) << "still running after the time allowed";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, runTool(arguments, input).out);
}

INSTANTIATE_TEST_SUITE_P(ConjugateProcess, BatchWhileReadingTest,
                         testing::Values("text", "tsv", "csv", "markdown", "html"),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param);
                         });

// The lines of a --batch --grid wait in a temporary file; a full disk there
// (the file size limit stands in for it) ends the batch with no grid.
TEST(ConjugateProcess, BatchGridWithTheDiskFull) {
    const std::string inputPath = testing::TempDir() + "quelvora_cli_grid_input.txt";
    std::ofstream(inputPath, std::ios::binary) << repeatedLines("hablar", 2000);
    ChildSetup setup;
    setup.arguments = {"--batch", "--grid", "--tense", "present", "--format", "markdown"};
    setup.inputPath = inputPath;
    setup.fileSizeLimit = 0;
    const ChildResult result = runChild(setup);
    std::remove(inputPath.c_str());
    ASSERT_TRUE(result.ended) << "still running after the time allowed";
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "quelvora-conjugate: cannot keep the lines for the grid in a temporary file: "
              "File too large\n");
}

// A long argument through the real argv: one short line.
TEST(ConjugateProcess, LongArgumentIsCut) {
    ChildSetup setup;
    setup.arguments = {std::string(10000, 'a')};
    const ChildResult result = runChild(setup);
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(
        result.err.rfind("quelvora-conjugate: \"" + std::string(200, 'a') + "...\" is not", 0), 0u);
    EXPECT_LT(result.err.size(), 400u);
}

} // namespace
