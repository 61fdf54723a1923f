#include "practice/PracticeSession.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <random>
#include <unordered_set>
#include <utility>

#include "conjugation/DefectiveVerbs.h"
#include "conjugation/InfinitiveText.h"

namespace {

// A card of the session as one number: the verb's place in the session's
// list times the number of tense x person pairs chosen, plus the pair's place.
using tCardCode = std::uint64_t;

// Questions that pass before a missed card is asked again.
constexpr int MISSED_CARD_GAP = 3;
// Random draws of a new card before the scan that always finds one.
constexpr int RANDOM_DRAWS = 32;

struct tDueEntry {
    std::int64_t due;
    tCardCode code;
    bool operator>(const tDueEntry& other) const {
        return due != other.due ? due > other.due : code > other.code;
    }
};

struct tMissedCard {
    tCardCode code;
    int readyAt; // the number of answers given from which it may be asked
};

struct tUnsavedAnswer {
    tStoredCard card;
    tReviewRecord review;
};

} // namespace

struct tPracticeSession::tState {
    tState(tPracticeChoice chosen, tProgressBook& progress, tSchedulerSettings settings,
           std::uint64_t seed)
        : choice(std::move(chosen)), book(progress), scheduler(std::move(settings)), random(seed) {}

    tPracticeChoice choice;
    tProgressBook& book;
    tScheduler scheduler;
    std::mt19937_64 random;

    // The valid verbs, each infinitive once, and where each stands.
    std::vector<tVerbContainer> verbs;
    std::unordered_map<std::string_view, std::uint32_t> verbIndex; // views into verbs
    // The tense x person pairs chosen that have a form, in page order.
    std::vector<std::pair<std::int8_t, std::int8_t>> pairs;
    std::array<std::int16_t, TENSE_COUNT * PERSON_COUNT> pairPlace{}; // -1: not chosen

    // The stored cards of the chosen set, the new cards asked, and how many
    // cards of each verb are one or the other (a full verb is skipped whole).
    std::vector<tStoredCard> cards;
    std::unordered_map<tCardCode, std::uint32_t> stored; // into cards
    std::unordered_set<tCardCode> seen;
    // The cards of forms not in use (soleré, yo lluevo): counted as used
    // from the start, so they are never drawn, and stored ones never come due.
    std::unordered_set<tCardCode> unused;
    std::vector<std::uint16_t> usedPerVerb;
    std::uint64_t usedTotal = 0;

    // Every stored card by due time; an entry is stale once its card was
    // answered again (the due differs) or waits among the missed.
    std::vector<tDueEntry> dueHeap;
    std::deque<tMissedCard> missed;
    std::unordered_set<tCardCode> missedWaiting;
    std::unordered_set<tCardCode> everMissed;

    bool hasQuestion = false;
    bool answered = false;
    tCardCode current = 0;
    tPracticeQuestion question;
    tAnswerOutcome lastOutcome;
    tSessionSummary summary;
    // Answers the book refused, in the order given: a later answer of a card
    // builds on the earlier one, so none is offered before those ahead of it.
    std::deque<tUnsavedAnswer> unsaved;
    std::string saveProblem; // why the book last refused one, while any is unsaved

    std::uint64_t cardCount() const { return std::uint64_t(verbs.size()) * pairs.size(); }
    tCardCode code(std::size_t verb, std::size_t pair) const {
        return tCardCode(verb) * pairs.size() + pair;
    }
    bool used(tCardCode card) const {
        return stored.count(card) != 0 || seen.count(card) != 0 || unused.count(card) != 0;
    }

    void choosePairs();
    void chooseVerbs(std::vector<tVerbContainer> records);
    void loadStored();
    bool takeMissed(bool readyOnly, tCardCode& card);
    bool takeDue(std::int64_t now, tCardCode& card);
    bool drawNew(tCardCode& card);
    bool ask(tCardCode card);
    tAnswerOutcome finish(tAnswerOutcome outcome, const std::string& answerText, std::int64_t now,
                          std::int64_t day);
    void offerUnsaved();
};

void tPracticeSession::tState::choosePairs() {
    const auto chosen = [](const std::vector<std::int8_t>& list, std::int8_t value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    for (const tPracticeTense& entry : practiceTenses) {
        if (!chosen(choice.tenses, entry.tense))
            continue;
        for (std::int8_t person = SUBJECT_YO; person < PERSON_COUNT; ++person)
            if (chosen(choice.persons, person) &&
                personHasForm(entry.tense, person, choice.forms.voseo))
                pairs.emplace_back(entry.tense, person);
    }
    pairPlace.fill(-1);
    for (std::size_t place = 0; place < pairs.size(); ++place)
        pairPlace[std::size_t(pairs[place].first) * PERSON_COUNT +
                  std::size_t(pairs[place].second)] = static_cast<std::int16_t>(place);
}

// A record whose infinitive the engine can't conjugate has no card; a
// second record of the same infinitive would share the first one's cards.
void tPracticeSession::tState::chooseVerbs(std::vector<tVerbContainer> records) {
    // Reserved once, so the views the index keeps stay valid.
    verbs.reserve(records.size());
    verbIndex.reserve(records.size());
    for (tVerbContainer& record : records) {
        if (!isValidInfinitive(record.spanish.infinitive))
            continue;
        if (verbIndex.count(record.spanish.infinitive) != 0)
            continue;
        const auto place = static_cast<std::uint32_t>(verbs.size());
        verbs.push_back(std::move(record));
        verbIndex.emplace(verbs.back().spanish.infinitive, place);
    }
    usedPerVerb.assign(verbs.size(), 0);
    for (std::size_t verb = 0; verb < verbs.size(); ++verb) {
        const tDefectiveVerb* const defective = defectiveVerb(verbs[verb].spanish.infinitive);
        if (defective == nullptr)
            continue;
        for (std::size_t pair = 0; pair < pairs.size(); ++pair)
            if (!formInUse(defective, pairs[pair].first, pairs[pair].second)) {
                unused.insert(code(verb, pair));
                ++usedPerVerb[verb];
                ++usedTotal;
            }
    }
}

void tPracticeSession::tState::loadStored() {
    if (pairs.empty() || verbs.empty())
        return;
    // The book's cards are kept in place: those of the chosen set move to
    // the front.
    cards = book.storedCards(choice.direction);
    stored.reserve(cards.size());
    std::size_t kept = 0;
    for (tStoredCard& card : cards) {
        if (card.key.direction != choice.direction)
            continue;
        const auto verb = verbIndex.find(card.key.infinitive);
        if (verb == verbIndex.end())
            continue;
        if (card.key.tense < 0 || card.key.tense >= TENSE_COUNT || card.key.person < 0 ||
            card.key.person >= PERSON_COUNT)
            continue;
        const int pair =
            pairPlace[std::size_t(card.key.tense) * PERSON_COUNT + std::size_t(card.key.person)];
        if (pair < 0)
            continue;
        const tCardCode cardCode = code(verb->second, std::size_t(pair));
        if (unused.count(cardCode) != 0)
            continue;
        const std::int64_t due = card.state.due;
        if (stored.emplace(cardCode, static_cast<std::uint32_t>(kept)).second) {
            if (&cards[kept] != &card)
                cards[kept] = std::move(card);
            ++kept;
            ++usedPerVerb[verb->second];
            ++usedTotal;
            dueHeap.push_back({due, cardCode});
        }
    }
    cards.resize(kept);
    std::make_heap(dueHeap.begin(), dueHeap.end(), std::greater<>());
}

bool tPracticeSession::tState::takeMissed(bool readyOnly, tCardCode& card) {
    if (missed.empty() || (readyOnly && missed.front().readyAt > summary.asked))
        return false;
    card = missed.front().code;
    missed.pop_front();
    missedWaiting.erase(card);
    return true;
}

bool tPracticeSession::tState::takeDue(std::int64_t now, tCardCode& card) {
    while (!dueHeap.empty()) {
        const tDueEntry top = dueHeap.front();
        const auto found = stored.find(top.code);
        const bool stale = found == stored.end() || cards[found->second].state.due != top.due ||
                           missedWaiting.count(top.code) != 0;
        if (!stale && top.due > now)
            return false;
        std::pop_heap(dueHeap.begin(), dueHeap.end(), std::greater<>());
        dueHeap.pop_back();
        if (!stale) {
            card = top.code;
            return true;
        }
    }
    return false;
}

// Uniform over the cards not yet used while most are free; once random
// draws keep hitting used cards, a scan from a random verb finds a free one
// or shows there is none.
bool tPracticeSession::tState::drawNew(tCardCode& card) {
    const std::uint64_t total = cardCount();
    if (usedTotal >= total)
        return false;
    std::uniform_int_distribution<std::size_t> anyVerb(0, verbs.size() - 1);
    std::uniform_int_distribution<std::size_t> anyPair(0, pairs.size() - 1);
    bool found = false;
    for (int draw = 0; draw < RANDOM_DRAWS && !found; ++draw) {
        card = code(anyVerb(random), anyPair(random));
        found = !used(card);
    }
    if (!found) {
        const std::size_t firstVerb = anyVerb(random);
        const std::size_t firstPair = anyPair(random);
        for (std::size_t step = 0; step < verbs.size() && !found; ++step) {
            const std::size_t verb = (firstVerb + step) % verbs.size();
            if (usedPerVerb[verb] >= pairs.size())
                continue;
            for (std::size_t next = 0; next < pairs.size() && !found; ++next) {
                card = code(verb, (firstPair + next) % pairs.size());
                found = !used(card);
            }
        }
    }
    if (!found) { // the counts disagree with the sets: count this as the end
        usedTotal = total;
        return false;
    }
    seen.insert(card);
    ++usedPerVerb[card / pairs.size()];
    ++usedTotal;
    return true;
}

bool tPracticeSession::tState::ask(tCardCode card) {
    const std::pair<std::int8_t, std::int8_t>& pair = pairs[card % pairs.size()];
    const tVerbContainer& record = verbs[card / pairs.size()];
    if (!makeQuestion(record, pair.first, pair.second, choice.direction, choice.forms, question))
        return false;
    current = card;
    hasQuestion = true;
    answered = false;
    lastOutcome = tAnswerOutcome{};
    return true;
}

tAnswerOutcome tPracticeSession::tState::finish(tAnswerOutcome outcome,
                                                const std::string& answerText, std::int64_t now,
                                                std::int64_t day) {
    const tDrillOutcome drill = !outcome.countsAsRight ? tDrillOutcome::Wrong
                                : outcome.nearMiss     ? tDrillOutcome::NearMiss
                                                       : tDrillOutcome::Right;
    outcome.rating = ratingForOutcome(drill);

    const auto found = stored.find(current);
    tStoredCard card =
        found != stored.end() ? cards[found->second] : tStoredCard{question.key, {}, 0, 0};
    card.state = scheduler.review(card.state, outcome.rating, now);
    ++card.answered;
    if (outcome.countsAsRight)
        ++card.right;
    tReviewRecord review;
    review.at = now;
    review.day = day;
    review.rating = outcome.rating;
    review.verdict = outcome.check.verdict;
    review.answer = answerText;
    unsaved.push_back({card, std::move(review)});
    offerUnsaved();
    outcome.saved = unsaved.empty();
    outcome.card = card;
    if (found != stored.end()) {
        cards[found->second] = std::move(card);
    } else {
        stored.emplace(current, static_cast<std::uint32_t>(cards.size()));
        cards.push_back(std::move(card));
    }

    ++summary.asked;
    if (outcome.countsAsRight) {
        ++summary.right;
        if (outcome.nearMiss)
            ++summary.nearMisses;
        dueHeap.push_back({outcome.card.state.due, current});
        std::push_heap(dueHeap.begin(), dueHeap.end(), std::greater<>());
    } else {
        ++summary.wrong;
        missed.push_back({current, summary.asked + MISSED_CARD_GAP});
        missedWaiting.insert(current);
        if (everMissed.insert(current).second)
            summary.missed.push_back(question.key);
    }
    answered = true;
    lastOutcome = outcome;
    return outcome;
}

void tPracticeSession::tState::offerUnsaved() {
    while (!unsaved.empty()) {
        tStoreOutcome outcome = book.saveReview(unsaved.front().card, unsaved.front().review);
        if (!outcome.succeeded()) {
            saveProblem = std::move(outcome.message);
            return;
        }
        unsaved.pop_front();
        ++summary.saved;
    }
    saveProblem.clear();
}

tPracticeSession::tPracticeSession(std::vector<tVerbContainer> verbs, tPracticeChoice choice,
                                   tProgressBook& book, tSchedulerSettings scheduler,
                                   std::int64_t now, std::uint64_t seed)
    : state_(std::make_unique<tState>(std::move(choice), book, std::move(scheduler), seed)) {
    (void)now; // the due order needs no clock until next()
    state_->choosePairs();
    state_->chooseVerbs(std::move(verbs));
    state_->loadStored();
}

tPracticeSession::~tPracticeSession() = default;

bool tPracticeSession::next(std::int64_t now) {
    tState& s = *state_;
    // A question left unanswered is passed over: a new card stays asked, a
    // stored one stays due for another session.
    s.hasQuestion = false;
    s.answered = false;
    if (s.pairs.empty() || s.verbs.empty())
        return false;
    // Every card taken is valid by construction, so ask() fails only if the
    // engine and the choice disagree; such cards are dropped, a bounded number.
    for (std::uint64_t attempt = 0; attempt <= s.cardCount(); ++attempt) {
        tCardCode card = 0;
        const bool taken = s.takeMissed(true, card) || s.takeDue(now, card) || s.drawNew(card) ||
                           s.takeMissed(false, card);
        if (!taken)
            return false;
        if (s.ask(card))
            return true;
    }
    return false;
}

bool tPracticeSession::hasQuestion() const {
    return state_->hasQuestion;
}

const tPracticeQuestion& tPracticeSession::question() const {
    static const tPracticeQuestion none;
    return state_->hasQuestion ? state_->question : none;
}

tAnswerOutcome tPracticeSession::answer(std::string_view typed, std::int64_t now,
                                        std::int64_t day) {
    tState& s = *state_;
    if (!s.hasQuestion)
        return tAnswerOutcome{};
    if (s.answered)
        return s.lastOutcome;
    tAnswerOutcome outcome;
    outcome.check = checkAnswer(typed, s.question.accepted, s.choice.accents);
    outcome.countsAsRight = outcome.check.countsAsRight;
    outcome.nearMiss = outcome.countsAsRight && outcome.check.verdict == tVerdict::AccentMiss;
    return s.finish(std::move(outcome), std::string(typed), now, day);
}

// The infinitive is the record's own, "se" included: the reflexive pronoun
// stands in the form shown, so naming the verb without it is a miss.
tAnswerOutcome tPracticeSession::answerRecognise(std::string_view infinitive, std::int8_t tense,
                                                 std::int8_t person, std::int64_t now,
                                                 std::int64_t day) {
    tState& s = *state_;
    if (!s.hasQuestion)
        return tAnswerOutcome{};
    if (s.answered)
        return s.lastOutcome;
    tAnswerOutcome outcome;
    outcome.check = checkAnswer(infinitive, {s.question.key.infinitive}, s.choice.accents);
    const auto& readings = s.question.readings;
    const bool pairRight = std::find(readings.begin(), readings.end(),
                                     std::make_pair(tense, person)) != readings.end();
    if (pairRight) {
        outcome.tenseRight = true;
        outcome.personRight = true;
    } else {
        // Which half to mark: the tense when no reading has it, else the person.
        outcome.tenseRight =
            std::any_of(readings.begin(), readings.end(),
                        [&](const auto& reading) { return reading.first == tense; });
        outcome.personRight =
            !outcome.tenseRight &&
            std::any_of(readings.begin(), readings.end(),
                        [&](const auto& reading) { return reading.second == person; });
    }
    outcome.countsAsRight = outcome.check.countsAsRight && pairRight;
    if (!pairRight)
        outcome.check.verdict = tVerdict::Wrong;
    outcome.check.countsAsRight = outcome.countsAsRight;
    outcome.nearMiss = outcome.countsAsRight && outcome.check.verdict == tVerdict::AccentMiss;

    std::string answerText(infinitive);
    answerText += ", ";
    answerText += practiceTenseCaption(tense);
    answerText += ", ";
    answerText += personName(person);
    return s.finish(std::move(outcome), answerText, now, day);
}

std::size_t tPracticeSession::dueCount(std::int64_t now) const {
    std::size_t count = 0;
    for (const tStoredCard& card : state_->cards)
        if (card.state.due <= now)
            ++count;
    return count;
}

tSessionSummary tPracticeSession::summary() const {
    tSessionSummary summary = state_->summary;
    summary.unsaved = static_cast<int>(state_->unsaved.size());
    return summary;
}

std::size_t tPracticeSession::retryUnsaved() {
    state_->offerUnsaved();
    return state_->unsaved.size();
}

const std::string& tPracticeSession::saveProblem() const {
    return state_->saveProblem;
}

std::size_t tPracticeSession::unsavedCount() const {
    return state_->unsaved.size();
}

const tPracticeChoice& tPracticeSession::choice() const {
    return state_->choice;
}

std::size_t tPracticeSession::verbCount() const {
    return state_->verbs.size();
}

std::vector<tStoredCard> tMemoryProgressBook::storedCards(tPracticeDirection direction) {
    std::vector<tStoredCard> cards;
    cards.reserve(cards_.size());
    for (const tStoredCard& card : cards_)
        if (card.key.direction == direction)
            cards.push_back(card);
    return cards;
}

tStoreOutcome tMemoryProgressBook::saveReview(const tStoredCard& card,
                                              const tReviewRecord& review) {
    const auto found = index_.find(card.key);
    if (found != index_.end()) {
        cards_[found->second] = card;
    } else {
        index_.emplace(card.key, cards_.size());
        cards_.push_back(card);
    }
    reviews_.push_back(review);
    return {};
}
