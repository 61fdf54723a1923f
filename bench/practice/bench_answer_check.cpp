// Checking one typed answer: right at once, a near miss, and a wrong form
// against both imperfect subjunctive variants (the alignment runs for each).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "conjugation/AccentedLetters.h"
#include "practice/AnswerCheck.h"

namespace {

void checkOne(benchmark::State& state, const std::string& typed,
              const std::vector<std::string>& accepted) {
    for (auto _ : state) {
        tAnswerCheck check = checkAnswer(typed, accepted, tAccentMode::Lenient);
        benchmark::DoNotOptimize(check);
    }
}

void BM_AnswerRight(benchmark::State& state) {
    checkOne(state, "  Yo me siento ", {"me siento"});
}
BENCHMARK(BM_AnswerRight);

void BM_AnswerNearMiss(benchmark::State& state) {
    checkOne(state, "nos sentaramos", {"nos sent" A_ACUTE "ramos", "nos sent" A_ACUTE "semos"});
}
BENCHMARK(BM_AnswerNearMiss);

void BM_AnswerWrong(benchmark::State& state) {
    checkOne(state, "nosotros nos sentieramos",
             {"nos sent" A_ACUTE "ramos", "nos sent" A_ACUTE "semos"});
}
BENCHMARK(BM_AnswerWrong);

} // namespace
