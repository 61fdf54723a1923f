#pragma once
// One practice session, free of widgets and of the database: which card
// comes next, what an answer counts as, and what the progress book is told.
//
// Cards are drawn lazily, never listed up front: a session over 100,000
// verbs has millions of possible cards. The order is: a card missed in
// this session, once a few other questions have passed; then the stored
// cards that are due, the longest overdue first; then new cards, drawn at
// random from the verbs x tenses x persons chosen, skipping cards stored
// already and forms not in use (soleré, yo lluevo), which are never due either. Times are seconds
// since the epoch, passed in by the caller; "day" is the caller's local day number, kept with each
// review for the statistics per day.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Outcome.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/VerbRecord.h"
#include "practice/AnswerCheck.h"
#include "practice/Fsrs.h"
#include "practice/PracticeCards.h"

struct tPracticeChoice {
    std::vector<std::int8_t> tenses;  // from practiceTenses
    std::vector<std::int8_t> persons; // SUBJECT_YO .. SUBJECT_ELLOS, PERSON_VOS
    tPracticeDirection direction = tPracticeDirection::Produce;
    tAccentMode accents = tAccentMode::Strict;
    tConjugationOptions forms; // spelling; voseo must be on for PERSON_VOS to count
};

struct tReviewRecord {
    std::int64_t at = 0;  // seconds since the epoch
    std::int64_t day = 0; // the caller's local day number
    tRating rating = tRating::Good;
    tVerdict verdict = tVerdict::Wrong;
    std::string answer; // as typed (Recognise: "infinitive, tense, person")
};

// How storing an answer ended; the message says why one was not stored.
enum class tStoreKind { Stored, NotStored };
using tStoreOutcome = tOutcome<tStoreKind>;

// Where the session's progress lives: the progress file, or memory.
class tProgressBook {
  public:
    virtual ~tProgressBook() = default;
    // Every card stored in one direction, of any verb, tense and person.
    virtual std::vector<tStoredCard> storedCards(tPracticeDirection direction) = 0;
    // Stores one answer at once: the card as it now stands and the review.
    // When it is NotStored, the session keeps the answer and offers it again
    // later, in the order given.
    virtual tStoreOutcome saveReview(const tStoredCard& card, const tReviewRecord& review) = 0;
};

struct tAnswerOutcome {
    // Produce: the typed form against question().accepted. Recognise: the
    // typed infinitive against the card's infinitive.
    tAnswerCheck check;
    bool tenseRight = true;  // Recognise only
    bool personRight = true; // Recognise only
    bool countsAsRight = false;
    bool nearMiss = false; // right but for accents, under lenient checking
    tRating rating = tRating::Again;
    tStoredCard card;   // as it stands after the answer
    bool saved = false; // this answer is in the book (and every one before it)
};

struct tSessionSummary {
    int asked = 0; // answers given
    int right = 0; // countsAsRight, near misses included
    int nearMisses = 0;
    int wrong = 0;
    std::vector<tCardKey> missed; // each card missed at least once, in order
    int saved = 0;                // answers the book has taken
    int unsaved = 0;              // answers it has refused so far, kept to be offered again
};

class tPracticeSession {
  public:
    // verbs: the records chosen (copied: the database may change meanwhile).
    // seed makes the draw of new cards repeatable.
    tPracticeSession(std::vector<tVerbContainer> verbs, tPracticeChoice choice, tProgressBook& book,
                     tSchedulerSettings scheduler, std::int64_t now, std::uint64_t seed);
    ~tPracticeSession();
    tPracticeSession(const tPracticeSession&) = delete;
    tPracticeSession& operator=(const tPracticeSession&) = delete;

    // Moves to the next card. False when there is nothing to ask: no verb,
    // tense or person chosen, or every card was asked and none is due.
    bool next(std::int64_t now);
    bool hasQuestion() const;
    const tPracticeQuestion& question() const;

    // Checks the answer to the current question, schedules the card and
    // tells the book. Once per question; the next call is next().
    tAnswerOutcome answer(std::string_view typed, std::int64_t now, std::int64_t day);
    // Recognise: the infinitive as the record has it, "se" included (the
    // pronoun stands in the form shown); tense and person right when they are
    // one of question().readings.
    tAnswerOutcome answerRecognise(std::string_view infinitive, std::int8_t tense,
                                   std::int8_t person, std::int64_t now, std::int64_t day);

    // Offers the book the answers it refused before, oldest first, up to
    // the first it refuses again. Gives how many are still unsaved.
    std::size_t retryUnsaved();
    std::size_t unsavedCount() const;
    // Why the book refused the last answer offered, in plain words (UTF-8);
    // empty while every answer is stored.
    const std::string& saveProblem() const;

    // Stored cards of the chosen verbs, tenses and persons due at now.
    std::size_t dueCount(std::int64_t now) const;
    tSessionSummary summary() const;
    const tPracticeChoice& choice() const;
    std::size_t verbCount() const; // valid infinitives, each once

  private:
    struct tState;
    std::unique_ptr<tState> state_;
};

// A progress book in memory: for a progress file that can't be written, and
// for tests.
class tMemoryProgressBook : public tProgressBook {
  public:
    std::vector<tStoredCard> storedCards(tPracticeDirection direction) override;
    tStoreOutcome saveReview(const tStoredCard& card, const tReviewRecord& review) override;
    const std::vector<tStoredCard>& cards() const { return cards_; }
    const std::vector<tReviewRecord>& reviews() const { return reviews_; }

  private:
    std::vector<tStoredCard> cards_;
    std::vector<tReviewRecord> reviews_;
    std::unordered_map<tCardKey, std::size_t, tCardKeyHash> index_; // into cards_
};
