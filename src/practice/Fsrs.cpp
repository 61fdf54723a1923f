// FSRS-6; sources of the formulas and weights are named in Fsrs.h.
#include "practice/Fsrs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

// w0..w3 initial stabilities, w4 w5 initial difficulty, w6 w7 difficulty
// change and mean reversion, w8..w10 recall stability, w11..w14 forget
// stability, w15 w16 hard penalty and easy bonus, w17..w19 same-day reviews,
// w20 the decay of the forgetting curve.
const tFsrsWeights FSRS6_DEFAULT_WEIGHTS = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};

namespace {

int grade(tRating rating) {
    return static_cast<int>(rating);
}

double clampDifficulty(double difficulty) {
    return std::clamp(difficulty, MIN_DIFFICULTY, MAX_DIFFICULTY);
}

double clampStability(double stability) {
    return std::max(stability, MIN_STABILITY);
}

double elapsedDays(const tCardState& card, std::int64_t now) {
    // A clock set back reads as no time passed rather than negative time.
    const std::int64_t seconds = std::max<std::int64_t>(0, now - card.lastReview);
    return static_cast<double>(seconds) / SECONDS_PER_DAY;
}

void checkSettings(const tSchedulerSettings& settings) {
    if (!(settings.desiredRetention > 0.0 && settings.desiredRetention < 1.0))
        throw std::invalid_argument("tScheduler: desired retention must lie in (0, 1)");
    if (settings.maximumIntervalDays < 1)
        throw std::invalid_argument("tScheduler: maximum interval must be at least one day");
    auto notPositive = [](std::int64_t step) { return step <= 0; };
    if (std::any_of(settings.learningSteps.begin(), settings.learningSteps.end(), notPositive) ||
        std::any_of(settings.relearningSteps.begin(), settings.relearningSteps.end(), notPositive))
        throw std::invalid_argument("tScheduler: learning steps must be positive");
}

} // namespace

tScheduler::tScheduler(tSchedulerSettings settings) : settings_(std::move(settings)) {
    checkSettings(settings_);
    decay_ = -settings_.weights[20];
    factor_ = std::pow(0.9, 1.0 / decay_) - 1.0;
}

double tScheduler::forgettingCurve(double days, double stability) const {
    // A stored row with no stability must not divide by zero.
    return std::pow(1.0 + factor_ * days / clampStability(stability), decay_);
}

double tScheduler::retrievability(const tCardState& card, std::int64_t now) const {
    if (card.phase == tCardPhase::New)
        return 0.0;
    return forgettingCurve(elapsedDays(card, now), card.stability);
}

int tScheduler::intervalDays(double stability) const {
    const double days =
        stability / factor_ * (std::pow(settings_.desiredRetention, 1.0 / decay_) - 1.0);
    // Compared as doubles first: a huge stability must not overflow the int.
    const double capped =
        std::clamp(std::round(days), 1.0, static_cast<double>(settings_.maximumIntervalDays));
    return static_cast<int>(capped);
}

double tScheduler::initialStability(tRating rating) const {
    // w0 .. w3: the first stabilities of Again (1) .. Easy (4).
    return clampStability(settings_.weights[static_cast<std::size_t>(rating) - 1]);
}

double tScheduler::rawInitialDifficulty(tRating rating) const {
    const auto& w = settings_.weights;
    return w[4] - std::exp(w[5] * (grade(rating) - 1)) + 1.0;
}

double tScheduler::initialDifficulty(tRating rating) const {
    return clampDifficulty(rawInitialDifficulty(rating));
}

double tScheduler::nextDifficulty(double difficulty, tRating rating) const {
    const auto& w = settings_.weights;
    const double change = -w[6] * (grade(rating) - 3);
    // The step shrinks near 10 so difficulty approaches the top slowly.
    const double damped = difficulty + change * (10.0 - difficulty) / 9.0;
    // A little pull toward the difficulty of a card first rated Easy.
    const double reverted = w[7] * rawInitialDifficulty(tRating::Easy) + (1.0 - w[7]) * damped;
    return clampDifficulty(reverted);
}

double tScheduler::shortTermStability(double stability, tRating rating) const {
    const auto& w = settings_.weights;
    double growth = std::exp(w[17] * (grade(rating) - 3 + w[18])) * std::pow(stability, -w[19]);
    // A correct answer the same day never lowers stability.
    if (rating == tRating::Good || rating == tRating::Easy)
        growth = std::max(growth, 1.0);
    return clampStability(stability * growth);
}

double tScheduler::recallStability(double difficulty, double stability, double recall,
                                   tRating rating) const {
    const auto& w = settings_.weights;
    const double hardPenalty = rating == tRating::Hard ? w[15] : 1.0;
    const double easyBonus = rating == tRating::Easy ? w[16] : 1.0;
    const double growth = std::exp(w[8]) * (11.0 - difficulty) * std::pow(stability, -w[9]) *
                          (std::exp(w[10] * (1.0 - recall)) - 1.0) * hardPenalty * easyBonus;
    return clampStability(stability * (1.0 + growth));
}

double tScheduler::forgetStability(double difficulty, double stability, double recall) const {
    const auto& w = settings_.weights;
    const double longTerm = w[11] * std::pow(difficulty, -w[12]) *
                            (std::pow(stability + 1.0, w[13]) - 1.0) *
                            std::exp(w[14] * (1.0 - recall));
    // A lapse must not leave the card more stable than a same-day Again would.
    const double sameDayBound = stability / std::exp(w[17] * w[18]);
    return clampStability(std::min(longTerm, sameDayBound));
}

void tScheduler::updateMemory(tCardState& card, tRating rating, std::int64_t now) const {
    if (card.phase == tCardPhase::New) {
        card.stability = initialStability(rating);
        card.difficulty = initialDifficulty(rating);
        return;
    }
    const double days = elapsedDays(card, now);
    if (days < 1.0) {
        card.stability = shortTermStability(card.stability, rating);
    } else {
        const double recall = forgettingCurve(days, card.stability);
        card.stability = rating == tRating::Again
                             ? forgetStability(card.difficulty, card.stability, recall)
                             : recallStability(card.difficulty, card.stability, recall, rating);
    }
    card.difficulty = nextDifficulty(card.difficulty, rating);
}

std::int64_t tScheduler::graduate(tCardState& card) const {
    card.phase = tCardPhase::Review;
    card.step = 0;
    return static_cast<std::int64_t>(intervalDays(card.stability)) * SECONDS_PER_DAY;
}

std::int64_t tScheduler::scheduleInSteps(tCardState& card, tRating rating,
                                         const std::vector<std::int64_t>& steps) const {
    const auto count = static_cast<int>(steps.size());
    // A step past the end happens when the steps were shortened since.
    if (count == 0 || (card.step >= count && rating != tRating::Again))
        return graduate(card);
    switch (rating) {
    case tRating::Again:
        card.step = 0;
        return steps[0];
    case tRating::Hard:
        // Stays on its step; on the first one, halfway to the second.
        if (card.step == 0)
            return count == 1 ? steps[0] * 3 / 2 : (steps[0] + steps[1]) / 2;
        return steps[static_cast<std::size_t>(card.step)];
    case tRating::Good:
        if (card.step + 1 >= count)
            return graduate(card);
        ++card.step;
        return steps[static_cast<std::size_t>(card.step)];
    case tRating::Easy:
        break;
    }
    return graduate(card);
}

std::int64_t tScheduler::scheduleReview(tCardState& card, tRating rating) const {
    if (rating != tRating::Again)
        return graduate(card);
    ++card.lapses;
    if (settings_.relearningSteps.empty())
        return graduate(card);
    card.phase = tCardPhase::Relearning;
    card.step = 0;
    return settings_.relearningSteps[0];
}

tCardState tScheduler::review(const tCardState& card, tRating rating, std::int64_t now) const {
    tCardState next = card;
    updateMemory(next, rating, now);
    std::int64_t wait = 0;
    switch (card.phase) {
    case tCardPhase::New:
        next.phase = tCardPhase::Learning;
        next.step = 0;
        wait = scheduleInSteps(next, rating, settings_.learningSteps);
        break;
    case tCardPhase::Learning:
        wait = scheduleInSteps(next, rating, settings_.learningSteps);
        break;
    case tCardPhase::Relearning:
        wait = scheduleInSteps(next, rating, settings_.relearningSteps);
        break;
    case tCardPhase::Review:
        wait = scheduleReview(next, rating);
        break;
    }
    next.lastReview = now;
    next.due = now + wait;
    ++next.reviews;
    return next;
}

tRating ratingForOutcome(tDrillOutcome outcome) {
    switch (outcome) {
    case tDrillOutcome::Wrong:
        return tRating::Again;
    case tDrillOutcome::NearMiss:
        return tRating::Hard;
    case tDrillOutcome::Right:
        break;
    case tDrillOutcome::RightAndFast:
        return tRating::Easy;
    }
    return tRating::Good;
}
