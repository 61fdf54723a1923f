// The search as the window uses it: building the index of a database,
// answering what is typed, matching one record directly, and the form
// lookup over the lexicon. The memory an index holds is counted by
// replacing the global allocation functions of this program.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/EnglishInflection.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/NearestVerbs.h"

namespace {

// Bytes allocated and not yet freed, kept in a header before each block.
std::atomic<std::size_t> liveBytes{0};
constexpr std::size_t blockHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
    void* block = std::malloc(size + blockHeader);
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    liveBytes += size;
    return static_cast<char*>(block) + blockHeader;
}

void release(void* pointer) {
    if (pointer == nullptr)
        return;
    void* block = static_cast<char*>(pointer) - blockHeader;
    liveBytes -= *static_cast<std::size_t*>(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* pointer) noexcept {
    release(pointer);
}
void operator delete[](void* pointer) noexcept {
    release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    release(pointer);
}

namespace {

// English verbs of one or two words; each record takes one, inflected as
// Auto Fill would, and every fourth a clarifier.
const char* const englishVerbs[] = {
    "speak",      "eat",        "live",       "have",    "go",    "be",     "sit down", "take",
    "give up",    "write",      "look after", "bring",   "think", "feel",   "ask for",  "break",
    "follow",     "build",      "choose",     "drive",   "fall",  "find",   "grow",     "hold",
    "keep",       "lead",       "leave",      "lose",    "make",  "meet",   "pay",      "put on",
    "run",        "say",        "see",        "sell",    "send",  "set up", "shine",    "show",
    "sing",       "sleep",      "spend",      "stand",   "steal", "swim",   "teach",    "tell",
    "throw away", "understand", "wake up",    "wear",    "win",   "worry",  "wash",     "carry",
    "travel",     "open",       "close",      "develop",
};
const char* const clarifiers[] = {"something", "a language", "oneself", "at home", "quickly"};

tVerbContainer recordOf(const std::string& infinitive, const tLexiconSetting& setting,
                        std::size_t number) {
    tVerbContainer record;
    record.spanish.infinitive = infinitive;
    record.spanish.stemChange = setting.stemChange;
    record.spanish.rule = setting.rule;
    const std::size_t englishCount = sizeof englishVerbs / sizeof englishVerbs[0];
    record.english.infinitive = englishVerbs[(number * 7) % englishCount];
    const tEnglishForms forms = inflectEnglish(record.english.infinitive);
    record.english.presentTense = forms.presentTense;
    record.english.pastTense = forms.pastTense;
    record.english.pastParticiple = forms.pastParticiple;
    record.english.presentParticiple = forms.presentParticiple;
    if (number % 4 == 0)
        record.english.clarifier = clarifiers[(number / 4) % 5];
    return record;
}

// The lexicon's verbs, then their reflexive use ("se"), again and again
// until there are count of them.
std::vector<tVerbContainer> lexiconDatabase(std::size_t count) {
    const std::vector<tLexiconEntry>& entries = tLexicon::bundled().entries();
    std::vector<tVerbContainer> verbs;
    verbs.reserve(count);
    for (std::size_t number = 0; number < count; ++number) {
        const tLexiconEntry& entry = entries[number % entries.size()];
        const bool reflexive = (number / entries.size()) % 2 == 1;
        verbs.push_back(
            recordOf(entry.infinitive + (reflexive ? "se" : ""), entry.setting, number));
    }
    return verbs;
}

void BM_IndexBuild(benchmark::State& state) {
    const std::vector<tVerbContainer> verbs = lexiconDatabase(state.range(0));
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = liveBytes;
        const tFormIndex index(verbs);
        bytes = static_cast<double>(liveBytes - before);
        benchmark::DoNotOptimize(index.verbCount());
    }
    state.counters["bytes_per_verb"] = bytes / static_cast<double>(verbs.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IndexBuild)->Arg(15000)->Unit(benchmark::kMillisecond);

const tFormIndex& largeIndex() {
    static const tFormIndex index(lexiconDatabase(100000));
    return index;
}

// Typed queries (UTF-8 here, Windows-1252 for the engine): one letter, two,
// whole forms short and long, and a compound form with its auxiliary.
const char* const typedQueries[] = {
    "a",         "d", "s", "co", "es", "tuvieron", "siéntate", "hablaríamos", "desarrollábamos",
    "he comido",
};

void BM_Search(benchmark::State& state) {
    const tFormIndex& index = largeIndex();
    std::string typed;
    utf8ToCp1252(typedQueries[state.range(0)], typed);
    state.SetLabel(typedQueries[state.range(0)]);
    std::vector<tSearchMatch> matches;
    std::size_t found = 0;
    for (auto _ : state) {
        const tSearchQuery query(typed);
        index.search(query, matches);
        found = 0;
        for (const tSearchMatch& match : matches)
            found += match ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["verbs_found"] = static_cast<double>(found);
}
BENCHMARK(BM_Search)
    ->DenseRange(0, sizeof typedQueries / sizeof typedQueries[0] - 1)
    ->Unit(benchmark::kMillisecond);

// One edited record matched without an index.
void BM_MatchVerb(benchmark::State& state) {
    const std::vector<tVerbContainer> verbs = lexiconDatabase(1);
    tVerbContainer record = verbs[0];
    record.spanish.infinitive = "contener";
    record.spanish.rule = RULE_LIKE_TENER;
    const tSearchQuery query("contuv");
    for (auto _ : state)
        benchmark::DoNotOptimize(matchVerb(query, record));
}
BENCHMARK(BM_MatchVerb)->Unit(benchmark::kMicrosecond);

// What --find does for one form, in-process; the lexicon is loaded first.
void BM_FindFormInLexicon(benchmark::State& state) {
    const tLexicon& lexicon = tLexicon::bundled();
    std::string typed;
    utf8ToCp1252(state.range(0) == 0 ? "comió" : "fui", typed);
    state.SetLabel(state.range(0) == 0 ? "comió" : "fui");
    for (auto _ : state)
        benchmark::DoNotOptimize(findFormInLexicon(typed, lexicon));
}
BENCHMARK(BM_FindFormInLexicon)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Typed words that are no form of any verb, or a compound form.
const char* const missedWords[] = {"tuvireon", "hablx", "desapruebo", "hubiera cabido"};

// What the window does when its list is empty: the nearest verbs of a
// database of 100,000 by their infinitives and of the lexicon by their
// forms, then the forms of prefixed verbs the lexicon lacks.
void BM_NearestVerbs(benchmark::State& state) {
    static const std::vector<tVerbContainer> verbs = lexiconDatabase(100000);
    const tLexicon& lexicon = tLexicon::bundled();
    std::string typed;
    utf8ToCp1252(missedWords[state.range(0)], typed);
    state.SetLabel(missedWords[state.range(0)]);
    for (auto _ : state) {
        tNearestVerbs nearest(typed, 3);
        for (const tVerbContainer& record : verbs)
            nearest.addInfinitive(record.spanish.infinitive);
        for (const tLexiconEntry& entry : lexicon.entries())
            nearest.addVerb(entry.infinitive, entry.setting.stemChange, entry.setting.rule);
        benchmark::DoNotOptimize(nearest.nearest());
    }
}
BENCHMARK(BM_NearestVerbs)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_FindFormOfPrefixedVerb(benchmark::State& state) {
    const tLexicon& lexicon = tLexicon::bundled();
    std::string typed;
    utf8ToCp1252(missedWords[state.range(0)], typed);
    state.SetLabel(missedWords[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(findFormOfPrefixedVerb(typed, lexicon));
}
BENCHMARK(BM_FindFormOfPrefixedVerb)->DenseRange(2, 2)->Unit(benchmark::kMillisecond);

void BM_FindCompoundForm(benchmark::State& state) {
    const tLexicon& lexicon = tLexicon::bundled();
    std::string typed;
    utf8ToCp1252(missedWords[state.range(0)], typed);
    state.SetLabel(missedWords[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(findFormInLexicon(typed, lexicon));
}
BENCHMARK(BM_FindCompoundForm)->DenseRange(3, 3)->Unit(benchmark::kMillisecond);

} // namespace
