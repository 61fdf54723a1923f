#pragma once
// When to ask a card again: FSRS-6, the Free Spaced Repetition Scheduler.
//
// A card is one verb x tense x person. Its memory is two numbers: stability
// (days until the chance of recall falls to 90%) and difficulty (1 .. 10, how
// slowly stability grows). Each review updates both and sets the next due
// time so that the predicted recall then equals the desired retention.
//
// Formulas: FSRS-6 as described in "The Algorithm" page of the fsrs4anki wiki
// (github.com/open-spaced-repetition/fsrs4anki/wiki/The-Algorithm) and in
// py-fsrs 6 (github.com/open-spaced-repetition/py-fsrs, ALGORITHM.md); default
// weights w0 .. w20 are the published FSRS-6 defaults of py-fsrs 6 / fsrs-rs.
// The learning steps (1 and 10 minutes), the relearning step (10 minutes) and
// the maximum interval (36500 days) are py-fsrs's defaults as well. There is
// no fuzz: the same reviews always give the same due times. Elapsed time is
// counted to the second, not in whole days as the reference code does; both
// agree whenever reviews fall whole days apart, and a review less than a day
// after the last one takes the same-day stability update either way.
//
// Everything in a card state is a plain value so it can be stored in a
// database row as it is; times are seconds since the epoch and the caller
// passes "now", so the scheduler never reads a clock.

#include <array>
#include <cstdint>
#include <vector>

enum class tRating : std::uint8_t { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// New: never reviewed. Learning / Relearning: in short steps of minutes,
// before the first day-long interval or after a lapse. Review: due in days.
enum class tCardPhase : std::uint8_t { New, Learning, Review, Relearning };

struct tCardState {
    double stability = 0.0;  // days; 0 while New
    double difficulty = 0.0; // 1 .. 10; 0 while New
    std::int64_t lastReview = 0;
    std::int64_t due = 0;
    int reviews = 0;
    int lapses = 0; // Again on a card in Review
    tCardPhase phase = tCardPhase::New;
    int step = 0; // index into the learning or relearning steps
};

using tFsrsWeights = std::array<double, 21>;
extern const tFsrsWeights FSRS6_DEFAULT_WEIGHTS;

struct tSchedulerSettings {
    tFsrsWeights weights = FSRS6_DEFAULT_WEIGHTS;
    double desiredRetention = 0.9; // 0 < r < 1
    int maximumIntervalDays = 36500;
    std::vector<std::int64_t> learningSteps{60, 600}; // seconds
    std::vector<std::int64_t> relearningSteps{600};   // seconds
};

constexpr std::int64_t SECONDS_PER_DAY = 86400;
constexpr double MIN_STABILITY = 0.001;
constexpr double MIN_DIFFICULTY = 1.0;
constexpr double MAX_DIFFICULTY = 10.0;

class tScheduler {
  public:
    // Throws std::invalid_argument for a retention outside (0, 1), a maximum
    // interval under one day or a step that is not positive.
    explicit tScheduler(tSchedulerSettings settings = {});

    // The state after a review at `now`, with its next due time.
    tCardState review(const tCardState& card, tRating rating, std::int64_t now) const;

    // The predicted chance of recall at `now`: 0 for a New card, 1 at the
    // moment of a review, desiredRetention about when a Review card is due.
    double retrievability(const tCardState& card, std::int64_t now) const;

    // Whole days until recall falls to the desired retention, 1 .. maximum.
    int intervalDays(double stability) const;

    double initialStability(tRating rating) const;
    double initialDifficulty(tRating rating) const; // clamped to 1 .. 10

    const tSchedulerSettings& settings() const { return settings_; }

  private:
    double forgettingCurve(double elapsedDays, double stability) const;
    double rawInitialDifficulty(tRating rating) const;
    double nextDifficulty(double difficulty, tRating rating) const;
    double shortTermStability(double stability, tRating rating) const;
    double recallStability(double difficulty, double stability, double recall,
                           tRating rating) const;
    double forgetStability(double difficulty, double stability, double recall) const;
    void updateMemory(tCardState& card, tRating rating, std::int64_t now) const;
    std::int64_t scheduleInSteps(tCardState& card, tRating rating,
                                 const std::vector<std::int64_t>& steps) const;
    std::int64_t scheduleReview(tCardState& card, tRating rating) const;
    std::int64_t graduate(tCardState& card) const;

    tSchedulerSettings settings_;
    double decay_;  // -w20
    double factor_; // 0.9^(1/decay) - 1, so that R(S, S) = 0.9
};

// What the drill saw, mapped to a rating by ratingForOutcome:
// Wrong -> Again, NearMiss (right but for an accent, under lenient checking)
// -> Hard, Right -> Good, RightAndFast -> Easy. Whether an answer was fast is
// the caller's call; a caller without a timing policy never passes it.
enum class tDrillOutcome : std::uint8_t { Wrong, NearMiss, Right, RightAndFast };

tRating ratingForOutcome(tDrillOutcome outcome);
