// quelvora-conjugate --batch over many lines, in-process, output discarded;
// and --find over the lexicon as a whole process, start-up included.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "BatchMix.h"
#include "cli/Conjugate.h"

namespace {

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// range(0): the number of input lines; range(1): 1 for --tsv, 0 for the pages.
void BM_BatchTool(benchmark::State& state) {
    const int lineCount = static_cast<int>(state.range(0));
    const bool tsv = state.range(1) == 1;
    const std::string input = batchInput(lineCount);
    const std::vector<std::string> arguments =
        tsv ? std::vector<std::string>{"--batch", "--tsv"} : std::vector<std::string>{"--batch"};
    NullBuffer nullBuffer;
    std::ostream out(&nullBuffer);
    std::ostringstream err;
    for (auto _ : state) {
        std::istringstream in(input);
        const int status = runConjugateTool(arguments, tToolStreams{in, out, err, false});
        benchmark::DoNotOptimize(status);
    }
    state.SetLabel(tsv ? "--batch --tsv" : "--batch");
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_BatchTool)->Args({10000, 1})->Args({10000, 0})->Unit(benchmark::kMillisecond);

// Runs the built tool with its output to /dev/null; false when it cannot start.
bool runToolProcess(std::vector<std::string> arguments, int& status) {
    arguments.insert(arguments.begin(), QUELVORA_CONJUGATE_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    return waitpid(child, &status, 0) == child;
}

// --find of one form over the lexicon: what a user waits for, from the
// start of the process to its end (real time).
void BM_FindProcess(benchmark::State& state) {
    const char* const forms[] = {"comió", "fui", "siéntate", "hablx"};
    const char* form = forms[state.range(0)];
    state.SetLabel(std::string("--find ") + form);
    for (auto _ : state) {
        int status = 0;
        if (!runToolProcess({"--find", form}, status)) {
            state.SkipWithError("cannot run " QUELVORA_CONJUGATE_PATH);
            break;
        }
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(BM_FindProcess)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
