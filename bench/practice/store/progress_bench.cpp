// Times the progress file at a long learner's size: a million reviews of
// 100,000 cards over a year. Measured here, never asserted in a test.
//   progress_bench [progress file]   (default: a temporary folder)
// The file is filled once when it holds no reviews yet, so a second run
// over the same file times only the reading and the answers.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "practice/store/ProgressStore.h"

namespace {

// Fills a progress file when it has no answers, then times opening it, its statistics, reading the
// stored cards and saving single answers. main() does the filling with a store of its own that is
// closed before the timed opening. fill() plays the reviews in time order over the cards that
// keyOf() names, keeping running totals for each card. A failed opening, filling or save ends the
// program with status 1.
constexpr int VERBS = 10000;
constexpr int CARDS_PER_VERB = 10;
constexpr int CARDS = VERBS * CARDS_PER_VERB;
constexpr int REVIEWS = 1000000;
constexpr int DAYS = 365;
constexpr std::int64_t FIRST_DAY = 19700;
constexpr int CHUNK = 50000;

// The number keeps the names distinct: verb 20 is "reír20" and verb 21 "hablar21". The escape \xED
// ends before the r because r is no hexadecimal digit.
std::string infinitiveOf(int verb) {
    // Every tenth with an accent, as Windows-1252.
    return (verb % 10 == 0 ? std::string("re\xEDr") : std::string("hablar")) + std::to_string(verb);
}

// Card 1234 is slot 4 of verb 123. The slot also indexes practiceTenses, which must therefore have
// at least CARDS_PER_VERB entries. Slots 8 and 9 are the Recognise cards.
tCardKey keyOf(int card) {
    const int verb = card / CARDS_PER_VERB;
    const int slot = card % CARDS_PER_VERB;
    return {infinitiveOf(verb), practiceTenses[std::size_t(slot)].tense,
            std::int8_t(slot % SUBJECT_COUNT),
            slot < 8 ? tPracticeDirection::Produce : tPracticeDirection::Recognise};
}

double seconds(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e9;
}

bool fill(TProgressStore& store) {
    std::vector<tStoredCard> cards(CARDS);
    for (int i = 0; i < CARDS; ++i)
        cards[std::size_t(i)].key = keyOf(i);
    std::vector<TProgressStore::tAnswerRecord> chunk;
    chunk.reserve(CHUNK);
    // 7919 shares no factor with CARDS, so each stretch of 100,000 reviews meets every card once.
    // The product passes 32 bits near the end, hence the 64-bit type.
    for (int r = 0; r < REVIEWS; ++r) {
        // Every card ten times, in a scattered order; the days in order.
        const int index = int((std::uint64_t(r) * 7919u) % CARDS);
        tStoredCard& card = cards[std::size_t(index)];
        // The division rounds down, so the days run from FIRST_DAY to FIRST_DAY + 364.
        const std::int64_t day = FIRST_DAY + std::int64_t(r) * DAYS / REVIEWS;
        // Four reviews in five come out right: r = 3 has index 23,757 and gives 6, right; r = 4
        // has index 31,676 and gives 8, wrong.
        const bool right = (r * 13 + index) % 10 < 7;
        card.answered += 1;
        card.right += right ? 1 : 0;
        card.state.reviews += 1;
        card.state.lapses += right ? 0 : 1;
        card.state.phase = tCardPhase::Review;
        // The 0.1 keeps the stability above zero for a card with no right answer yet.
        card.state.stability = 1.5 * card.right + 0.1;
        card.state.difficulty = 5.0;
        card.state.lastReview = day * SECONDS_PER_DAY;
        card.state.due = card.state.lastReview + SECONDS_PER_DAY * (1 + card.right);
        tReviewRecord review;
        review.at = card.state.lastReview;
        review.day = day;
        review.rating = right ? tRating::Good : tRating::Again;
        review.verdict = right ? tVerdict::Right : tVerdict::Wrong;
        review.answer = "hablamos";
        chunk.push_back({card, review});
        if (int(chunk.size()) == CHUNK) {
            if (!store.saveReviews(chunk).succeeded())
                return false;
            chunk.clear();
        }
    }
    // One million reviews make exactly 20 chunks and leave nothing over; other sizes need this
    // last save.
    return chunk.empty() || store.saveReviews(chunk).succeeded();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared before the stores, so it is destroyed after them and the folder outlives their use
    // of the file.
    QTemporaryDir dir;
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : dir.filePath(QStringLiteral("progress.sqlite"));

    QElapsedTimer timer;
    {
        TProgressStore store;
        if (store.open(path).kind != TProgressStore::tState::Saving) {
            std::fprintf(stderr, "can't open %s for writing\n", path.toLocal8Bit().constData());
            return 1;
        }
        // Any stored answer makes the file count as filled, whatever its size.
        if (store.statistics(0).total.answered == 0) {
            timer.start();
            if (!fill(store)) {
                std::fprintf(stderr, "filling failed\n");
                return 1;
            }
            std::printf("fill: %d reviews of %d cards over %d days in %.1f s\n", REVIEWS, CARDS,
                        DAYS, seconds(timer));
        }
    }

    TProgressStore store;
    timer.start();
    const TProgressStore::tOpening opening = store.open(path);
    std::printf("open (with quick_check): %.3f s\n", seconds(timer));
    if (opening.kind != TProgressStore::tState::Saving)
        return 1;

    const std::int64_t now = (FIRST_DAY + DAYS / 2) * SECONDS_PER_DAY;
    std::vector<double> times;
    tPracticeStatistics stats;
    // Seven runs, an odd number, so the middle one after sorting is the true median.
    for (int run = 0; run < 7; ++run) {
        timer.start();
        stats = store.statistics(now);
        times.push_back(seconds(timer));
    }
    std::sort(times.begin(), times.end());
    std::printf("statistics: median %.3f s, best %.3f s, worst %.3f s (answered %d, %zu verbs, "
                "%zu days)\n",
                times[times.size() / 2], times.front(), times.back(), stats.total.answered,
                stats.byVerb.size(), stats.days.size());

    timer.start();
    const std::vector<tStoredCard> cards = store.storedCards(tPracticeDirection::Produce);
    std::printf("storedCards(Produce): %zu cards in %.3f s\n", cards.size(), seconds(timer));

    // Answers one at a time, each its own transaction, as a session saves.
    constexpr int ANSWERS = 2000;
    times.clear();
    for (int i = 0; i < ANSWERS; ++i) {
        // The step of 37 spreads the answers: over the 80,000 Produce cards of a filled file, the
        // last index is 1999 * 37 = 73,963, so no card comes twice.
        tStoredCard card = cards[std::size_t(i) * 37 % cards.size()];
        card.answered += 1;
        card.right += 1;
        tReviewRecord review;
        review.at = now + i;
        review.day = FIRST_DAY + DAYS;
        review.answer = "hablamos";
        // Started only now, so preparing the record isn't counted.
        timer.start();
        if (!store.saveReview(card, review).succeeded()) {
            std::fprintf(stderr, "answer %d not saved\n", i);
            return 1;
        }
        times.push_back(seconds(timer));
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    // Of 2000 sorted times the 99th percentile is at index 1980, with 19 slower ones after it.
    std::printf("saveReview: mean %.1f us, median %.1f us, 99th percentile %.1f us (%d answers)\n",
                sum / ANSWERS * 1e6, times[times.size() / 2] * 1e6,
                times[times.size() * 99 / 100] * 1e6, ANSWERS);
    return 0;
}
