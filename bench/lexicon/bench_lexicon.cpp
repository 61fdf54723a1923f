// The lexicon's one-time load (reading the compiled-in text into the sorted
// table), a lookup, and the completions of a short prefix.

#include <benchmark/benchmark.h>

#include <string_view>

#include "lexicon/Lexicon.h"

namespace {

void BM_LexiconLoad(benchmark::State& state) {
    for (auto _ : state) {
        const tLexicon lexicon(std::string_view(bundledLexiconText, bundledLexiconSize));
        benchmark::DoNotOptimize(lexicon.entries().data());
    }
}
BENCHMARK(BM_LexiconLoad)->Unit(benchmark::kMillisecond);

void BM_LexiconFind(benchmark::State& state) {
    const tLexicon& lexicon = tLexicon::bundled();
    for (auto _ : state)
        benchmark::DoNotOptimize(lexicon.find("dormirse"));
}
BENCHMARK(BM_LexiconFind);

void BM_LexiconCompletions(benchmark::State& state) {
    const tLexicon& lexicon = tLexicon::bundled();
    for (auto _ : state)
        benchmark::DoNotOptimize(lexicon.completions("des", 50));
}
BENCHMARK(BM_LexiconCompletions);

} // namespace
