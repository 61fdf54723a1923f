// quelvora-conjugate --batch over many lines, in-process, output discarded.

#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>

#include "Conjugate.h"

namespace {

class NullBuffer : public std::streambuf {
  protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// A mix of regular, stem-changing, spelling-change, irregular and reflexive
// verbs, some with the rule left to detection.
const char* const batchLines[] = {
    "hablar\t0\t1",   "comer\t0\t0",
    "vivir\tnone\t",  "dormir\to-ue\tby-ending",
    "pedir\te-i\t0",  "buscar",
    "contener",       "sentarse\te-ie",
    "oír\t0\toír",    "prohibir\ti-accent",
    "escribir\t0\t0", "vestirse\t3\t0",
};

std::string batchInput(int lineCount) {
    std::string input;
    for (int i = 0; i < lineCount; ++i) {
        input += batchLines[i % (sizeof batchLines / sizeof batchLines[0])];
        input += '\n';
    }
    return input;
}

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

} // namespace
