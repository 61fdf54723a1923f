// The FSRS-6 scheduler: published reference values first, then the
// properties every schedule must keep whatever the ratings and gaps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "practice/Fsrs.h"

namespace {

// Times and waits are in seconds throughout, so these two turn minutes and days into the
// scheduler's unit.
constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t DAY = SECONDS_PER_DAY;
// 2022-11-29 12:30 UTC, the start time of the reference sequences below.
constexpr std::int64_t START = 1669725000;

// A card past its learning steps, with the memory values a test wants. Due is simply set to
// lastReview; the tests measure waits from the time they pass to review, so it plays no part in
// them.
tCardState reviewCard(double stability, double difficulty, std::int64_t lastReview) {
    tCardState card;
    card.phase = tCardPhase::Review;
    card.stability = stability;
    card.difficulty = difficulty;
    card.lastReview = lastReview;
    card.due = lastReview;
    card.reviews = 3;
    return card;
}

// The wait in seconds that a rating would give. The card passed in is left unchanged, so one card
// can be tried with all four ratings.
std::int64_t waitAfter(const tScheduler& scheduler, const tCardState& card, tRating rating,
                       std::int64_t now) {
    return scheduler.review(card, rating, now).due - now;
}

TEST(Scheduler, InitialMemoryFollowsTheDefaultWeights) {
    // Initial stability is w0..w3 itself; initial difficulty
    // w4 - exp(w5 * (G - 1)) + 1, clamped to 1 .. 10. The figures and the
    // 8 days after a first Easy are "first repeat" of ts-fsrs's FSRS-6 tests.
    struct tRow {
        tRating rating;
        double stability;
        double difficulty;
    };
    // For Again, G is 1 and exp(0) is 1, so the difficulty is w4 itself, 6.4133. For Easy the
    // formula falls below the range and the clamp gives 1.0.
    const tRow rows[] = {
        {tRating::Again, 0.212, 6.4133},
        {tRating::Hard, 1.2931, 5.11217071},
        {tRating::Good, 2.3065, 2.11810397},
        {tRating::Easy, 8.2956, 1.0},
    };
    const tScheduler scheduler;
    for (const tRow& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.rating));
        EXPECT_DOUBLE_EQ(scheduler.initialStability(row.rating), row.stability);
        EXPECT_NEAR(scheduler.initialDifficulty(row.rating), row.difficulty, 1e-6);
        // The same figures must come out of a full review of a new card, not just from the two
        // functions that compute them.
        const tCardState card = scheduler.review(tCardState{}, row.rating, START);
        EXPECT_DOUBLE_EQ(card.stability, row.stability);
        EXPECT_NEAR(card.difficulty, row.difficulty, 1e-6);
    }
    // A first Easy skips the learning steps. Its stability of 8.2956 days is rounded to 8, a
    // little short of the time recall takes to fall to 90%, so recall at the due time is slightly
    // above 0.9.
    const tCardState easy = scheduler.review(tCardState{}, tRating::Easy, START);
    EXPECT_EQ(easy.due - START, 8 * DAY);
    // ts-fsrs, "get retrievability": a first Easy at its due time.
    EXPECT_NEAR(scheduler.retrievability(easy, easy.due), 0.9024733, 1e-7);
}

// The intervals in days of "ivl_history" in __tests__/FSRS-6.test.ts of ts-fsrs
// (github.com/open-spaced-repetition/ts-fsrs): default weights, steps of 1 and
// 10 minutes, a relearning step of 10, no fuzz, each review when due.
TEST(Scheduler, ReferenceSequenceOfIntervals) {
    const std::vector<tRating> ratings = {
        tRating::Good, tRating::Good,  tRating::Good,  tRating::Good, tRating::Good,
        tRating::Good, tRating::Again, tRating::Again, tRating::Good, tRating::Good,
        tRating::Good, tRating::Good,  tRating::Good,
    };
    // The first 0 is the ten-minute learning step. After 498 days come two Agains, each a
    // ten-minute relearning step, and the Good after them starts over from 2 days.
    const std::vector<std::int64_t> expectedDays = {0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12, 21};
    const tScheduler scheduler;
    tCardState card;
    std::int64_t now = START;
    std::vector<std::int64_t> days;
    for (tRating rating : ratings) {
        card = scheduler.review(card, rating, now);
        // Integer division turns waits of minutes into 0 days, which is how the steps appear in
        // the expected list.
        days.push_back((card.due - card.lastReview) / DAY);
        now = card.due;
    }
    EXPECT_EQ(days, expectedDays);
    EXPECT_EQ(card.reviews, 13);
    // Two Agains but one lapse: the second came while the card was already relearning, and only
    // forgetting a review card counts.
    EXPECT_EQ(card.lapses, 1);
    EXPECT_EQ(card.phase, tCardPhase::Review);
}

// "memory state[short-term]" of the same ts-fsrs file, taken there from the
// memory-state test of fsrs-rs (src/inference.rs): Again, Good the same day,
// then Good after 1, 3, 8 and 21 days.
TEST(Scheduler, ReferenceMemoryState) {
    const tRating ratings[] = {tRating::Again, tRating::Good, tRating::Good,
                               tRating::Good,  tRating::Good, tRating::Good};
    // Gaps before each review, not times from the start. Added up, the reviews fall on days 0, 0,
    // 1, 4, 12 and 33, and the first two share one moment to exercise the same-day formula.
    const std::int64_t gapDays[] = {0, 0, 1, 3, 8, 21};
    const tScheduler scheduler;
    tCardState card;
    std::int64_t now = START;
    for (int i = 0; i < 6; ++i) {
        now += gapDays[i] * DAY;
        card = scheduler.review(card, ratings[i], now);
    }
    // Compared within a tolerance, as the reference figures are rounded.
    EXPECT_NEAR(card.stability, 53.62691, 5e-5);
    EXPECT_NEAR(card.difficulty, 6.3574867, 5e-5);
}

// py-fsrs (github.com/open-spaced-repetition/py-fsrs), tests/test_basic.py,
// test_repeated_correct_reviews: Easy over and over reaches the
// lowest difficulty and stays there.
TEST(Scheduler, RepeatedEasyReachesTheLowestDifficulty) {
    // The reviews are a second apart, so all after the first are same-day reviews. A first Easy
    // already gives difficulty 1.0, so what the loop tests is that nine more neither push it below
    // the limit nor let it drift up.
    const tScheduler scheduler;
    tCardState card;
    for (int i = 0; i < 10; ++i)
        card = scheduler.review(card, tRating::Easy, START + i);
    EXPECT_DOUBLE_EQ(card.difficulty, MIN_DIFFICULTY);
}

TEST(Scheduler, LearningAndRelearningSteps) {
    struct tRow {
        const char* what;
        tCardPhase phase;
        int step;
        tRating rating;
        std::int64_t wait;
        tCardPhase nextPhase;
    };
    // Two waits are derived from the steps. Hard on the first of two steps waits their mean, (60 +
    // 600) / 2 = 330 seconds; Hard on a single step waits one and a half times as long, 10 * 1.5 =
    // 15 minutes.
    const tRow rows[] = {
        {"new, Again: first step", tCardPhase::New, 0, tRating::Again, 1 * MINUTE,
         tCardPhase::Learning},
        {"new, Hard: between the two steps", tCardPhase::New, 0, tRating::Hard, 330,
         tCardPhase::Learning},
        {"new, Good: second step", tCardPhase::New, 0, tRating::Good, 10 * MINUTE,
         tCardPhase::Learning},
        {"last learning step, Again: back to the first", tCardPhase::Learning, 1, tRating::Again,
         1 * MINUTE, tCardPhase::Learning},
        {"last learning step, Hard: the same step", tCardPhase::Learning, 1, tRating::Hard,
         10 * MINUTE, tCardPhase::Learning},
        {"relearning, Hard: one step and a half", tCardPhase::Relearning, 0, tRating::Hard,
         15 * MINUTE, tCardPhase::Relearning},
        {"relearning, Again: the step again", tCardPhase::Relearning, 0, tRating::Again,
         10 * MINUTE, tCardPhase::Relearning},
        {"review, Again: a lapse", tCardPhase::Review, 0, tRating::Again, 10 * MINUTE,
         tCardPhase::Relearning},
    };
    const tScheduler scheduler;
    for (const tRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Starts as a review card to get valid memory values, then takes the phase and step of the
        // row.
        tCardState card = reviewCard(5.0, 5.0, START);
        card.phase = row.phase;
        card.step = row.step;
        const tCardState next = scheduler.review(card, row.rating, START + 5 * MINUTE);
        EXPECT_EQ(next.due - next.lastReview, row.wait);
        EXPECT_EQ(next.phase, row.nextPhase);
        // A lapse is counted on leaving Review through Again. Failing within learning or
        // relearning adds none.
        EXPECT_EQ(next.lapses, row.phase == tCardPhase::Review ? 1 : 0);
    }
}

TEST(Scheduler, LeavingTheStepsGivesWholeDays) {
    struct tRow {
        const char* what;
        tCardPhase phase;
        int step;
        tRating rating;
    };
    // The last row is a card saved at step 5 when the settings now have only two learning steps.
    // It must move on to Review, even on Hard, instead of reading past the end of the list.
    const tRow rows[] = {
        {"new, Easy", tCardPhase::New, 0, tRating::Easy},
        {"last learning step, Good", tCardPhase::Learning, 1, tRating::Good},
        {"relearning, Good", tCardPhase::Relearning, 0, tRating::Good},
        {"relearning, Easy", tCardPhase::Relearning, 0, tRating::Easy},
        {"a step past fewer steps than before", tCardPhase::Learning, 5, tRating::Hard},
    };
    const tScheduler scheduler;
    for (const tRow& row : rows) {
        SCOPED_TRACE(row.what);
        tCardState card = reviewCard(5.0, 5.0, START);
        card.phase = row.phase;
        card.step = row.step;
        const tCardState next = scheduler.review(card, row.rating, START + 5 * MINUTE);
        EXPECT_EQ(next.phase, tCardPhase::Review);
        EXPECT_GE(next.due - next.lastReview, DAY);
        // The remainder shows that the interval is in whole days, not a step of minutes added to a
        // day.
        EXPECT_EQ((next.due - next.lastReview) % DAY, 0);
    }
}

// With both lists empty there is no step to wait in, so even Again leads straight to Review with
// an interval in days.
TEST(Scheduler, WithoutStepsEveryReviewIsInDays) {
    tSchedulerSettings settings;
    settings.learningSteps.clear();
    settings.relearningSteps.clear();
    const tScheduler scheduler(settings);
    const tCardState learnt = scheduler.review(tCardState{}, tRating::Again, START);
    EXPECT_EQ(learnt.phase, tCardPhase::Review);
    // The stability after a first Again is 0.212 days, which would round to zero; the interval is
    // held at one day at least.
    EXPECT_EQ(learnt.due - START, DAY);
    const tCardState lapsed =
        scheduler.review(reviewCard(20, 5, START), tRating::Again, START + 20 * DAY);
    EXPECT_EQ(lapsed.phase, tCardPhase::Review);
    // The lapse is counted even though the card never enters relearning.
    EXPECT_EQ(lapsed.lapses, 1);
    EXPECT_GE(lapsed.due - lapsed.lastReview, DAY);
}

// Review cards in several conditions: early, on time, overdue, hard, easy.
struct tMemoryCase {
    const char* what;
    double stability;
    double difficulty;
    // Compared with the stability, this says whether the review is early or late: 1 day against
    // 4.0 is early, 600 against 200.0 is three times the stability.
    std::int64_t elapsedDays;
};
const tMemoryCase memoryCases[] = {
    {"young and easy, on time", 3.0, 2.0, 3},      {"young and hard, early", 4.0, 9.5, 1},
    {"middle-aged, on time", 30.0, 5.0, 30},       {"old, much overdue", 200.0, 7.0, 600},
    {"hardest possible, overdue", 10.0, 10.0, 40},
};

// All four ratings are given to the same card at the same moment, so any difference in the waits
// comes from the rating alone.
TEST(Scheduler, RatingsOrderTheIntervals) {
    const tScheduler scheduler;
    for (const tMemoryCase& row : memoryCases) {
        SCOPED_TRACE(row.what);
        const tCardState card = reviewCard(row.stability, row.difficulty, START);
        const std::int64_t now = START + row.elapsedDays * DAY;
        const std::int64_t again = waitAfter(scheduler, card, tRating::Again, now);
        const std::int64_t hard = waitAfter(scheduler, card, tRating::Hard, now);
        const std::int64_t good = waitAfter(scheduler, card, tRating::Good, now);
        const std::int64_t easy = waitAfter(scheduler, card, tRating::Easy, now);
        EXPECT_LT(again, hard);
        // Hard and Good may tie, because both are rounded to whole days and can meet on a short
        // interval. Again stays strictly below, being a step of minutes.
        EXPECT_LE(hard, good);
        EXPECT_LT(good, easy);
        const tCardState lapsed = scheduler.review(card, tRating::Again, now);
        EXPECT_LT(lapsed.stability, row.stability);
        // Forgetting must raise the difficulty, but a card already at 10.0 has no room above it,
        // so there the check asks only that it stay over 9.9.
        EXPECT_GT(lapsed.difficulty, std::min(row.difficulty, 9.9));
        EXPECT_GT(scheduler.review(card, tRating::Good, now).stability, row.stability);
    }
}

TEST(Scheduler, RetrievabilityAtTheDueTimeIsTheDesiredRetention) {
    for (double retention : {0.8, 0.9, 0.95}) {
        tSchedulerSettings settings;
        settings.desiredRetention = retention;
        const tScheduler scheduler(settings);
        // Each case gets one Good, and recall is then read at the new due time. The interval must
        // follow the retention asked for, not a fixed 0.9.
        for (const tMemoryCase& row : memoryCases) {
            SCOPED_TRACE(testing::Message() << retention << ' ' << row.what);
            const tCardState card = reviewCard(row.stability, row.difficulty, START);
            const tCardState next =
                scheduler.review(card, tRating::Good, START + row.elapsedDays * DAY);
            // The interval is rounded to whole days, which moves recall a little.
            const double halfDay = 0.5 / next.stability;
            // Rounding moves the due time by up to half a day, so the tolerance shrinks as
            // stability grows: 0.05 at 10 days, 0.005 at 100.
            EXPECT_NEAR(scheduler.retrievability(next, next.due), retention, halfDay);
            EXPECT_DOUBLE_EQ(scheduler.retrievability(next, next.lastReview), 1.0);
        }
    }
}

TEST(Scheduler, RetrievabilityOfSpecialCards) {
    const tScheduler scheduler;
    // A card never reviewed has no memory to recall from, so the answer is 0 rather than a
    // division by its missing stability.
    EXPECT_EQ(scheduler.retrievability(tCardState{}, START), 0.0);
    const tCardState card = reviewCard(10.0, 5.0, START);
    // The stability is by definition the time recall takes to fall to 90%.
    EXPECT_NEAR(scheduler.retrievability(card, START + 10 * DAY), 0.9, 1e-12);
    // A clock set back counts as no time passed.
    EXPECT_DOUBLE_EQ(scheduler.retrievability(card, START - DAY), 1.0);
    // Ten years on a stability of ten days: recall is low but must not reach zero, since the
    // forgetting curve is a power function with a long tail.
    EXPECT_GT(scheduler.retrievability(card, START + 3650 * DAY), 0.0);
    EXPECT_LT(scheduler.retrievability(card, START + 3650 * DAY), 0.5);
}

TEST(Scheduler, LongGapsStayWithinTheMaximumInterval) {
    tSchedulerSettings settings;
    settings.maximumIntervalDays = 365;
    const tScheduler scheduler(settings);
    // The stability is already above the limit of 365 days, so the limit decides every interval
    // from here on.
    tCardState card = reviewCard(400.0, 3.0, START);
    // Ten years away, then remembered: a huge gain, but at most a year.
    const std::int64_t back = START + 3650 * DAY;
    card = scheduler.review(card, tRating::Easy, back);
    EXPECT_TRUE(std::isfinite(card.stability));
    EXPECT_EQ(card.due - back, 365 * DAY);
    // Thirty more reviews, each when due, check that the limit holds as stability goes on growing.
    for (int i = 0; i < 30; ++i)
        card = scheduler.review(card, tRating::Good, card.due);
    EXPECT_EQ(card.due - card.lastReview, 365 * DAY);
    // The extremes of the conversion to days. A huge stability must be limited to 36500 before it
    // becomes an integer, which it would overflow, and the smallest must still give one day.
    EXPECT_EQ(tScheduler().intervalDays(1e300), 36500);
    EXPECT_EQ(tScheduler().intervalDays(MIN_STABILITY), 1);
}

TEST(Scheduler, MemoryStaysInRangeOverRandomHistories) {
    const tScheduler scheduler;
    // A fixed seed makes a failure repeatable with the same standard library; the distributions
    // may map the engine's numbers differently in another.
    std::mt19937 random(20221129);
    std::uniform_int_distribution<int> ratingOf(1, 4);
    std::uniform_int_distribution<int> lateness(-2 * 60, 2 * 60); // minutes around the due time
    std::uniform_int_distribution<int> absence(0, 20);            // now and then, days late
    for (int history = 0; history < 200; ++history) {
        tCardState card;
        std::int64_t now = START;
        for (int review = 0; review < 40; ++review) {
            const auto rating = static_cast<tRating>(ratingOf(random));
            card = scheduler.review(card, rating, now);
            ASSERT_TRUE(std::isfinite(card.stability));
            ASSERT_GE(card.stability, MIN_STABILITY);
            ASSERT_GE(card.difficulty, MIN_DIFFICULTY);
            ASSERT_LE(card.difficulty, MAX_DIFFICULTY);
            // Strictly later, or a card would be due again the moment it was answered.
            ASSERT_GT(card.due, card.lastReview);
            ASSERT_LE(card.due - card.lastReview, 36500 * DAY);
            const double recall = scheduler.retrievability(card, card.due);
            ASSERT_GT(recall, 0.0);
            ASSERT_LE(recall, 1.0);
            const int late = absence(random);
            // The max keeps the clock from running back before the last review when an early
            // review meets a short step. An absence is added only for draws of 18, 19 or 20, which
            // give 540, 570 or 600 days, about one review in seven.
            now = std::max(card.lastReview, card.due + lateness(random) * MINUTE) +
                  (late > 17 ? late * 30 * DAY : 0);
        }
        ASSERT_EQ(card.reviews, 40);
    }
}

TEST(Scheduler, RejectsImpossibleSettings) {
    // Starts from the default settings and changes one thing, so each entry below is refused for
    // that value alone. The parameter is auto because every lambda has a type of its own.
    auto with = [](auto change) {
        tSchedulerSettings settings;
        change(settings);
        return settings;
    };
    // Both ends of the retention range are excluded. NaN has its own entry because it compares
    // false with everything, so a test for values outside the range would let it pass.
    const tSchedulerSettings bad[] = {
        with([](tSchedulerSettings& s) { s.desiredRetention = 0.0; }),
        with([](tSchedulerSettings& s) { s.desiredRetention = 1.0; }),
        with([](tSchedulerSettings& s) { s.desiredRetention = std::nan(""); }),
        with([](tSchedulerSettings& s) { s.maximumIntervalDays = 0; }),
        with([](tSchedulerSettings& s) {
            // The zero stands behind a valid step, so the constructor has to check the whole list
            // and not just its first entry.
            s.learningSteps = {60, 0};
        }),
        with([](tSchedulerSettings& s) { s.relearningSteps = {-600}; }),
    };
    for (const tSchedulerSettings& settings : bad)
        EXPECT_THROW(tScheduler{settings}, std::invalid_argument);
}

// This mapping links checking an answer to scheduling it. A near miss becomes Hard, which still
// counts as remembered, while Wrong becomes Again and sends a review card back to relearning.
TEST(Scheduler, DrillOutcomesMapToRatings) {
    EXPECT_EQ(ratingForOutcome(tDrillOutcome::Wrong), tRating::Again);
    EXPECT_EQ(ratingForOutcome(tDrillOutcome::NearMiss), tRating::Hard);
    EXPECT_EQ(ratingForOutcome(tDrillOutcome::Right), tRating::Good);
    EXPECT_EQ(ratingForOutcome(tDrillOutcome::RightAndFast), tRating::Easy);
}

} // namespace
