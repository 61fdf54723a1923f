// The engine's cost per verb: every form of one verb (asked one by one, and
// filled in at once), and the lines of the conjugation pages with their
// regular reference.

#include <benchmark/benchmark.h>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"
#include "lexicon/search/FormSearch.h"

namespace {

struct BenchVerb {
    const char* label;
    const char* infinitive; // Windows-1252
    std::int8_t stemChange;
    std::int8_t rule;
};

const BenchVerb benchVerbs[] = {
    {"regular hablar", "hablar", STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"stem-changing dormir", "dormir", STEM_CHANGE_O_UE, RULE_BY_ENDING},
    {"irregular contener", "contener", STEM_CHANGE_NONE, RULE_LIKE_TENER},
    {"reflexive sentarse", "sentarse", STEM_CHANGE_E_IE, RULE_BY_ENDING},
};

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

// Builds the verb and asks it for every tense, subject and variant, as the
// terminal tool's --tsv does.
void BM_FullFormSet(benchmark::State& state) {
    const BenchVerb& bench = benchVerbs[state.range(0)];
    state.SetLabel(bench.label);
    std::int64_t forms = 0;
    for (auto _ : state) {
        const tComplexSpanishVerb verb(bench.infinitive, bench.stemChange, bench.rule, "");
        for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense) {
            const int variants = verb.variantCount(tense);
            for (std::int8_t subject = isCommand(tense) ? 1 : 0; subject < SUBJECT_COUNT; ++subject)
                for (int variant = 0; variant < variants; ++variant) {
                    std::string form = verb.fullForm(tense, subject, variant);
                    benchmark::DoNotOptimize(form);
                    ++forms;
                }
        }
    }
    state.SetItemsProcessed(forms);
}
BENCHMARK(BM_FullFormSet)->DenseRange(0, 3);

// The same forms through tVerbForms, refilled for every verb: what a caller
// that goes through many verbs (an index, a comparison) does.
void BM_VerbFormsFill(benchmark::State& state) {
    const BenchVerb& bench = benchVerbs[state.range(0)];
    state.SetLabel(bench.label);
    tVerbForms forms;
    std::int64_t count = 0;
    for (auto _ : state) {
        const tComplexSpanishVerb verb(bench.infinitive, bench.stemChange, bench.rule, "");
        forms.fill(verb);
        benchmark::DoNotOptimize(forms);
        count += static_cast<std::int64_t>(forms.size());
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(BM_VerbFormsFill)->DenseRange(0, 3);

// All groups of the five pages for one record, two verbs built per group as
// the window does.
void BM_ConjugationLinesAllGroups(benchmark::State& state) {
    const BenchVerb& bench = benchVerbs[state.range(0)];
    state.SetLabel(bench.label);
    tVerbContainer record;
    record.spanish.infinitive = bench.infinitive;
    record.spanish.stemChange = bench.stemChange;
    record.spanish.rule = bench.rule;
    tGroupLines lines;
    for (auto _ : state)
        for (const tTenseGroupSpec& group : tenseGroups) {
            conjugationLines(record, group, lines);
            benchmark::DoNotOptimize(lines);
        }
    state.SetItemsProcessed(state.iterations() * TENSE_GROUP_COUNT);
}
BENCHMARK(BM_ConjugationLinesAllGroups)->DenseRange(0, 3);

} // namespace
