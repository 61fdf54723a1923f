// quelvora-conjugate --batch over many lines in each --format and in the
// grids, as a whole process with its output to /dev/null: the real time and
// the peak memory (maximum resident set) of each run. Given an older build
// of the tool too, both run case by case, side by side, so the machine's
// load weighs on both alike. Measured, never asserted; not part of the tests.
//
//   bench_batch_formats [--lines N] [--repeat R] [--before OLD_TOOL] [TOOL]
//
// TOOL is the tool built with this program unless given. Of R runs the
// shortest time and the largest peak are shown.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BatchMix.h"

namespace {

// Each format, then the grid (one tense group) of the three that have one.
const std::vector<std::vector<std::string>> cases = {
    {"--format", "text"},
    {"--format", "tsv"},
    {"--format", "csv"},
    {"--format", "markdown"},
    {"--format", "html"},
    {"--format", "text", "--grid", "--tense", "present"},
    {"--format", "markdown", "--grid", "--tense", "present"},
    {"--format", "html", "--grid", "--tense", "present"},
};

struct tRun {
    bool ran = false;
    int status = -1;
    double seconds = 0;
    long maxRssKiB = 0;
};

// Writes the input to a temporary file; returns its path, or "" on failure.
std::string writeInput(long lineCount) {
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                       "/quelvora_bench_batch_XXXXXX";
    const int fd = mkstemp(&path[0]);
    if (fd < 0)
        return std::string();
    const std::string input = batchInput(lineCount);
    bool written = true;
    for (std::size_t done = 0; written && done < input.size();) {
        const ssize_t count = write(fd, input.data() + done, input.size() - done);
        written = count > 0;
        done += written ? static_cast<std::size_t>(count) : 0;
    }
    close(fd);
    if (!written) {
        std::remove(path.c_str());
        return std::string();
    }
    return path;
}

// One run of the tool on the input; its own rusage, from wait4, gives its peak.
tRun runOnce(const std::string& tool, const std::vector<std::string>& options,
             const std::string& inputPath) {
    std::vector<std::string> arguments{tool, "--batch"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    tRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ran = true;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.maxRssKiB = usage.ru_maxrss;
    return run;
}

tRun bestOf(const std::string& tool, const std::vector<std::string>& options,
            const std::string& inputPath, int repeat) {
    tRun best;
    for (int i = 0; i < repeat; ++i) {
        const tRun run = runOnce(tool, options, inputPath);
        if (!run.ran)
            return run;
        best.ran = true;
        best.status = std::max(best.status, run.status);
        best.seconds = i == 0 ? run.seconds : std::min(best.seconds, run.seconds);
        best.maxRssKiB = std::max(best.maxRssKiB, run.maxRssKiB);
    }
    return best;
}

std::string cell(const tRun& run) {
    if (!run.ran)
        return "cannot run";
    char text[64];
    std::snprintf(text, sizeof text, "%8.2f s %9.1f MiB%s", run.seconds,
                  static_cast<double>(run.maxRssKiB) / 1024.0,
                  run.status != 0 ? (" exit " + std::to_string(run.status)).c_str() : "");
    return text;
}

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--lines N] [--repeat R] [--before OLD_TOOL] [TOOL]\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long lineCount = 100000;
    int repeat = 1;
    std::string before;
    std::string after = QUELVORA_CONJUGATE_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--lines" || argument == "--repeat" || argument == "--before") &&
            i + 1 < argc) {
            const char* value = argv[++i];
            if (argument == "--lines")
                lineCount = std::atol(value);
            else if (argument == "--repeat")
                repeat = std::atoi(value);
            else
                before = value;
        } else if (!argument.empty() && argument[0] != '-') {
            after = argument;
        } else {
            return usage(argv[0]);
        }
    }
    if (lineCount <= 0 || repeat <= 0)
        return usage(argv[0]);
    const std::string inputPath = writeInput(lineCount);
    if (inputPath.empty()) {
        std::fprintf(stderr, "cannot write the input file\n");
        return 1;
    }
    std::printf("--batch OPTIONS, %ld lines, best time and largest peak of %d run(s)\n", lineCount,
                repeat);
    if (!before.empty())
        std::printf("before: %s\n", before.c_str());
    std::printf("after:  %s\n\n", after.c_str());
    std::printf("%-42s %-28s %-28s\n", "options", before.empty() ? "" : "before", "after");
    for (const std::vector<std::string>& options : cases) {
        std::string label;
        for (const std::string& option : options)
            label += (label.empty() ? "" : " ") + option;
        const tRun old = before.empty() ? tRun() : bestOf(before, options, inputPath, repeat);
        const tRun now = bestOf(after, options, inputPath, repeat);
        std::printf("%-42s %-28s %-28s\n", label.c_str(), before.empty() ? "" : cell(old).c_str(),
                    cell(now).c_str());
        std::fflush(stdout);
    }
    std::remove(inputPath.c_str());
    return 0;
}
