// The practice session over a large choice: 100,000 verbs with every tense
// and person, and a progress book of 200,000 stored cards. Measured: the
// session's construction (the book read once), the next question when due
// cards wait and when only new cards are left, and checking an answer.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/EnglishInflection.h"
#include "lexicon/search/FormSearch.h"
#include "practice/PracticeSession.h"

namespace {

// Times a practice session at full size, starting from the fixed moment NOW, so what is due
// doesn't depend on the machine's clock. verbs() makes the verb list once, fillBook() stores
// random cards for it, and two static books, one about half due and one with nothing due, are kept
// for the benchmarks that read them. BM_Answer saves into its book, so it works on a copy and
// leaves the shared one as it was filled.
constexpr std::int64_t NOW = 1'800'000'000;
constexpr std::size_t VERB_COUNT = 100'000;
constexpr std::size_t STORED_COUNT = 200'000;

struct tBase {
    const char* infinitive;
    std::int8_t stemChange;
    std::int8_t rule;
    const char* english;
};

const tBase bases[] = {
    {"hablar", STEM_CHANGE_NONE, RULE_REGULAR, "speak"},
    {"comer", STEM_CHANGE_NONE, RULE_REGULAR, "eat"},
    {"vivir", STEM_CHANGE_NONE, RULE_REGULAR, "live"},
    {"tener", STEM_CHANGE_NONE, RULE_LIKE_TENER, "have"},
    {"poner", STEM_CHANGE_NONE, RULE_LIKE_PONER, "put"},
    {"decir", STEM_CHANGE_NONE, RULE_LIKE_DECIR, "say"},
    {"sentarse", STEM_CHANGE_E_IE, RULE_BY_ENDING, "sit down"},
    {"buscar", STEM_CHANGE_NONE, RULE_BY_ENDING, "look for"},
    {"dormir", STEM_CHANGE_O_UE, RULE_BY_ENDING, "sleep"},
    {"conocer", STEM_CHANGE_NONE, RULE_BY_ENDING, "know"},
};

// Distinct infinitives: a prefix of four letters counting in base 26 before
// a real verb, so each keeps its ending and its conjugation.
std::vector<tVerbContainer> makeVerbs() {
    std::vector<tVerbContainer> verbs;
    verbs.reserve(VERB_COUNT);
    for (std::size_t n = 0; n < VERB_COUNT; ++n) {
        const tBase& base = bases[n % (sizeof bases / sizeof bases[0])];
        std::string prefix;
        // The lowest digit comes first: n = 27 gives "bbaa" and base 7, so "bbaabuscar". Four
        // letters count to 26^4 = 456,976, so VERB_COUNT must stay below that for every verb to
        // have a prefix of its own.
        for (std::size_t rest = n, letter = 0; letter < 4; ++letter, rest /= 26)
            prefix += static_cast<char>('a' + rest % 26);
        tVerbContainer verb;
        // The braces fill by position, so the values must stay in the order of the record's
        // members.
        verb.spanish = {prefix + base.infinitive, base.stemChange, base.rule};
        const tEnglishForms forms = inflectEnglish(base.english);
        verb.english = {base.english,
                        forms.presentTense,
                        forms.pastTense,
                        forms.pastParticiple,
                        forms.presentParticiple,
                        "",
                        endsInReflexiveSe(base.infinitive)};
        verbs.push_back(std::move(verb));
    }
    return verbs;
}

tPracticeChoice everything(tPracticeDirection direction) {
    tPracticeChoice choice;
    for (const tPracticeTense& entry : practiceTenses)
        choice.tenses.push_back(entry.tense);
    // PERSON_COUNT itself is left out; it is the bound, not a person.
    for (std::int8_t person = SUBJECT_YO; person < PERSON_COUNT; ++person)
        choice.persons.push_back(person);
    choice.forms.voseo = true;
    choice.direction = direction;
    return choice;
}

// 200,000 cards of the verbs above; dueShare of them due before NOW.
void fillBook(tMemoryProgressBook& book, const std::vector<tVerbContainer>& verbs,
              double dueShare) {
    // The fixed seed gives the same cards on each run with the same standard library, so timings
    // can be compared.
    std::mt19937_64 random(17);
    // Both bounds of these distributions are inclusive, hence the size less one.
    std::uniform_int_distribution<std::size_t> anyVerb(0, verbs.size() - 1);
    std::uniform_int_distribution<std::size_t> anyTense(0, practiceTenses.size() - 1);
    std::uniform_int_distribution<int> anyPerson(SUBJECT_TU, SUBJECT_ELLOS);
    // The offset is at least one second, so no card falls due exactly at NOW.
    std::uniform_int_distribution<std::int64_t> anyOffset(1, 30 * SECONDS_PER_DAY);
    std::bernoulli_distribution due(dueShare);
    // The loop counts the cards in the book, not the draws, so a draw that adds no card only costs
    // another turn.
    while (book.cards().size() < STORED_COUNT) {
        tStoredCard card;
        card.key = {verbs[anyVerb(random)].spanish.infinitive,
                    practiceTenses[anyTense(random)].tense,
                    static_cast<std::int8_t>(anyPerson(random)), tPracticeDirection::Produce};
        card.state.phase = tCardPhase::Review;
        card.state.stability = 10.0;
        card.state.difficulty = 5.0;
        card.state.reviews = 2;
        card.state.lastReview = NOW - 20 * SECONDS_PER_DAY;
        // A dueShare of 0.0 never takes the first branch, which leaves every card due between one
        // second and 30 days after NOW.
        card.state.due = due(random) ? NOW - anyOffset(random) : NOW + anyOffset(random);
        card.answered = 2;
        card.right = 2;
        static_cast<void>(book.saveReview(card, tReviewRecord{})); // memory: always stored
    }
}

const std::vector<tVerbContainer>& verbs() {
    static const std::vector<tVerbContainer> made = makeVerbs();
    return made;
}

tMemoryProgressBook& bookWithDueCards() {
    // The lambda runs on the first call only. Callers get the shared book itself, so a benchmark
    // that saves answers must copy it first.
    static tMemoryProgressBook book = [] {
        tMemoryProgressBook filled;
        fillBook(filled, verbs(), 0.5);
        return filled;
    }();
    return book;
}

tMemoryProgressBook& bookWithNothingDue() {
    static tMemoryProgressBook book = [] {
        tMemoryProgressBook filled;
        fillBook(filled, verbs(), 0.0);
        return filled;
    }();
    return book;
}

void BM_SessionConstruction(benchmark::State& state) {
    // Fetching the book before the loop also makes the verb list, so neither is built while the
    // time runs.
    tMemoryProgressBook& book = bookWithDueCards();
    for (auto _ : state) {
        // The choice is built anew on each turn and the session destroyed at its end, so both are
        // part of the measured time.
        tPracticeSession session(verbs(), everything(tPracticeDirection::Produce), book, {}, NOW,
                                 1);
        benchmark::DoNotOptimize(session.verbCount());
    }
}
BENCHMARK(BM_SessionConstruction)->Unit(benchmark::kMillisecond);

// Passing over each question: the due cards come first, 100,000 of them.
void BM_NextDueCard(benchmark::State& state) {
    tMemoryProgressBook& book = bookWithDueCards();
    tPracticeSession session(verbs(), everything(tPracticeDirection::Produce), book, {}, NOW, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.next(NOW));
        benchmark::DoNotOptimize(session.question().text.size());
    }
}
// The fixed count keeps the run well inside the roughly 100,000 due cards. Left to choose its own
// count, the library could run past them and time new cards as well.
BENCHMARK(BM_NextDueCard)->Unit(benchmark::kMicrosecond)->Iterations(20'000);

// Nothing due: every question is a new card drawn past the stored ones.
void BM_NextNewCard(benchmark::State& state) {
    tMemoryProgressBook& book = bookWithNothingDue();
    tPracticeSession session(verbs(), everything(tPracticeDirection::Produce), book, {}, NOW, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.next(NOW));
        benchmark::DoNotOptimize(session.question().text.size());
    }
}
BENCHMARK(BM_NextNewCard)->Unit(benchmark::kMicrosecond);

// Recognise reads the shown form against every tense and person.
void BM_NextRecognise(benchmark::State& state) {
    // The filled books hold only Produce cards, so this session starts from an empty book of its
    // own.
    tMemoryProgressBook book;
    tPracticeSession session(verbs(), everything(tPracticeDirection::Recognise), book, {}, NOW, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.next(NOW));
        benchmark::DoNotOptimize(session.question().readings.size());
    }
}
BENCHMARK(BM_NextRecognise)->Unit(benchmark::kMicrosecond);

// The answer alone: checked, scheduled and saved into the large book.
void BM_Answer(benchmark::State& state) {
    // The copy is made before the loop and isn't timed.
    tMemoryProgressBook book = bookWithDueCards();
    tPracticeSession session(verbs(), everything(tPracticeDirection::Produce), book, {}, NOW, 1);
    std::int64_t now = NOW;
    bool wrong = false;
    for (auto _ : state) {
        // An answer needs a current question, so next() runs before each one with the clock
        // stopped.
        state.PauseTiming();
        session.next(now);
        // Right and wrong answers alternate, the first being right, so the result averages both
        // paths.
        const std::string typed = wrong ? std::string("zzz") : session.question().accepted.front();
        wrong = !wrong;
        state.ResumeTiming();
        // The last argument is the day number of now: with 86,400 seconds a day, 1,800,000,000
        // falls on day 20,833.
        benchmark::DoNotOptimize(session.answer(typed, now, now / SECONDS_PER_DAY));
        ++now;
    }
}
BENCHMARK(BM_Answer)->Unit(benchmark::kMicrosecond);

void BM_DueCount(benchmark::State& state) {
    tMemoryProgressBook& book = bookWithDueCards();
    tPracticeSession session(verbs(), everything(tPracticeDirection::Produce), book, {}, NOW, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(session.dueCount(NOW));
}
BENCHMARK(BM_DueCount)->Unit(benchmark::kMicrosecond);

} // namespace
