// Which card a session asks next and what it tells the progress book: the
// missed card after a few others, due cards by due time before new ones,
// new cards never repeating a stored one, and the end of a small session.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "conjugation/AccentedLetters.h"
#include "conjugation/DefectiveVerbs.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/search/FormSearch.h"
#include "practice/PracticeSession.h"

namespace {

// A fixed clock keeps due times exact. Unix time 1,800,000,000 lies 20,833 whole days and 28,800
// seconds after the epoch, so the integer division below drops eight hours and gives day 20,833.
constexpr std::int64_t NOW = 1'800'000'000;
constexpr std::int64_t TODAY = NOW / SECONDS_PER_DAY;

// Builds a regular verb: no stem change and conjugation chosen from the infinitive's ending. Verbs
// that need a stem change start from this record and overwrite that field.
tVerbContainer verb(const std::string& infinitive, const std::string& english) {
    tVerbContainer record;
    record.spanish = {infinitive, STEM_CHANGE_NONE, RULE_BY_ENDING};
    record.english.infinitive = english;
    return record;
}

// One verb of each ending (-ar, -er, -ir). With one tense and six persons they give 18 cards, the
// total several tests count from.
std::vector<tVerbContainer> threeVerbs() {
    return {verb("hablar", "speak"), verb("comer", "eat"), verb("vivir", "live")};
}

// Sets just the tense and the persons, so direction and accent checking keep their defaults. The
// stored cards built by reviewCard have the direction Produce, and the due-card tests work only
// while that is the default here too.
tPracticeChoice presentChoice(std::vector<std::int8_t> persons) {
    tPracticeChoice choice;
    choice.tenses = {TENSE_PRESENT};
    choice.persons = std::move(persons);
    return choice;
}

// Vos is left out on purpose of these six, since it has cards only under voseo; the tests that
// count cards rely on exactly six persons.
const std::vector<std::int8_t> sixPersons = {SUBJECT_YO,       SUBJECT_TU,       SUBJECT_EL,
                                             SUBJECT_NOSOTROS, SUBJECT_VOSOTROS, SUBJECT_ELLOS};

// Builds a card that has left the learning steps. Only the key and the due time vary; the last
// review is put five days before due to agree with the stability of 5.0, and the three reviews
// were all answered right.
tStoredCard reviewCard(const std::string& infinitive, std::int8_t person, std::int64_t due) {
    tStoredCard card;
    card.key = {infinitive, TENSE_PRESENT, person, tPracticeDirection::Produce};
    card.state.stability = 5.0;
    card.state.difficulty = 5.0;
    card.state.lastReview = due - 5 * SECONDS_PER_DAY;
    card.state.due = due;
    card.state.reviews = 3;
    card.state.phase = tCardPhase::Review;
    card.answered = 3;
    card.right = 3;
    return card;
}

// Puts a card into the book before a session is built on it. It goes through saveReview with a
// blank review record, so tests that count book.reviews() start from an empty book instead of
// using this helper.
void store(tMemoryProgressBook& book, const tStoredCard& card) {
    EXPECT_TRUE(book.saveReview(card, tReviewRecord{}).succeeded());
}

// Asks and answers right until the session has nothing left at now.
std::vector<tCardKey> answerAllRight(tPracticeSession& session, std::int64_t now) {
    // The loop ends because now stands still: a card answered right gets a due time after now and
    // isn't offered again. It works for the Produce direction, where a typed form is the answer.
    std::vector<tCardKey> asked;
    while (session.next(now)) {
        asked.push_back(session.question().key);
        // The day passed is TODAY even when now is later. That agrees for the one later call, an
        // hour after NOW, because NOW is eight hours into its day.
        session.answer(session.question().accepted.front(), now, TODAY);
    }
    return asked;
}

// The clock stays at NOW throughout, so the missed card has to return by the number of questions
// asked since, not because its due time has come.
TEST(PracticeSession, MissedCardComesBackAfterThreeOthers) {
    tMemoryProgressBook book;
    tPracticeSession session(threeVerbs(), presentChoice(sixPersons), book, {}, NOW, 7);
    ASSERT_TRUE(session.next(NOW));
    // The key is copied, since the session's current question changes with each call of next.
    const tCardKey missed = session.question().key;
    const tAnswerOutcome outcome = session.answer("zzz", NOW, TODAY);
    EXPECT_FALSE(outcome.countsAsRight);
    EXPECT_EQ(outcome.rating, tRating::Again);

    // Three other cards are answered right in between. Of 18 cards, 14 are still unasked after
    // that, so the missed card's return as the fourth question is not for want of other cards.
    for (int other = 0; other < 3; ++other) {
        ASSERT_TRUE(session.next(NOW));
        EXPECT_FALSE(session.question().key == missed) << other;
        session.answer(session.question().accepted.front(), NOW, TODAY);
    }
    ASSERT_TRUE(session.next(NOW));
    EXPECT_TRUE(session.question().key == missed);
}

TEST(PracticeSession, MissedCardComesBackSoonerWhenNothingElseIsLeft) {
    tMemoryProgressBook book;
    // One verb, one tense and one person make a single card, so there is nothing to put between
    // the miss and the repeat.
    tPracticeSession session({verb("hablar", "speak")}, presentChoice({SUBJECT_YO}), book, {}, NOW,
                             1);
    ASSERT_TRUE(session.next(NOW));
    // A real form of the verb, but the one for tú where yo is asked, so it is a miss.
    session.answer("hablas", NOW, TODAY);
    ASSERT_TRUE(session.next(NOW));
    EXPECT_EQ(session.question().key.infinitive, "hablar");
    EXPECT_TRUE(session.answer("hablo", NOW, TODAY).countsAsRight);
    // The right answer clears the miss and moves the due time past NOW, which leaves the session
    // with nothing to ask.
    EXPECT_FALSE(session.next(NOW));
}

// Cards are stored in an order that differs from the expected one: hablar goes in first but is 100
// seconds overdue, while comer is 5000 seconds overdue and must be asked first.
TEST(PracticeSession, DueCardsComeFirstLongestOverdueFirst) {
    tMemoryProgressBook book;
    store(book, reviewCard("hablar", SUBJECT_YO, NOW - 100));
    store(book, reviewCard("comer", SUBJECT_TU, NOW - 5000));
    store(book, reviewCard("vivir", SUBJECT_EL, NOW + 3 * SECONDS_PER_DAY));
    // Another verb's card, and one of a person not chosen: neither is asked.
    store(book, reviewCard("temer", SUBJECT_YO, NOW - 9000));
    // These two are the longest overdue of all, so a filter that let either through would show at
    // once as the first question and in the due count.
    store(book, reviewCard("hablar", SUBJECT_NOSOTROS, NOW - 9000));

    tPracticeSession session(threeVerbs(), presentChoice({SUBJECT_YO, SUBJECT_TU, SUBJECT_EL}),
                             book, {}, NOW, 3);
    EXPECT_EQ(session.dueCount(NOW), 2u);
    const std::vector<tCardKey> asked = answerAllRight(session, NOW);
    // Stops the test here if too few cards were asked, because the lines below index the list.
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0].infinitive, "comer");
    EXPECT_EQ(asked[0].person, SUBJECT_TU);
    EXPECT_EQ(asked[1].infinitive, "hablar");
    EXPECT_EQ(asked[1].person, SUBJECT_YO);
    // The other seven chosen cards are new; the card not yet due is not asked.
    EXPECT_EQ(asked.size(), 2u + 6u);
    // Three verbs by three persons give nine cards: two due, six new, and this one, which is
    // stored but due in three days. Being stored it isn't new, and not being due it isn't a
    // review, so eight are asked.
    for (const tCardKey& key : asked)
        EXPECT_FALSE(key.infinitive == "vivir" && key.person == SUBJECT_EL);
}

// The three stored cards fall due a day after NOW, so they can't appear as reviews either. Any
// sight of them would mean they had been drawn as new.
TEST(PracticeSession, NewCardsNeverRepeatAStoredOrAskedCard) {
    tMemoryProgressBook book;
    for (const std::int8_t person : {SUBJECT_YO, SUBJECT_EL, SUBJECT_ELLOS})
        store(book, reviewCard("comer", person, NOW + SECONDS_PER_DAY));
    tPracticeSession session(threeVerbs(), presentChoice(sixPersons), book, {}, NOW, 11);
    const std::vector<tCardKey> asked = answerAllRight(session, NOW);
    EXPECT_EQ(asked.size(), 18u - 3u);
    const std::set<tCardKey> distinct(asked.begin(), asked.end());
    // The set drops equal keys, so equal sizes mean that none of the 15 cards was asked twice.
    EXPECT_EQ(distinct.size(), asked.size());
    for (const tCardKey& key : asked)
        EXPECT_FALSE(
            key.infinitive == "comer" &&
            (key.person == SUBJECT_YO || key.person == SUBJECT_EL || key.person == SUBJECT_ELLOS));
}

// Two cards are asked once at NOW, then both again an hour later. The session object is the same
// throughout, so it has to notice cards it has already asked falling due.
TEST(PracticeSession, SmallSessionEndsAndLearningCardsComeBackWhenDue) {
    tMemoryProgressBook book;
    tPracticeSession session({verb("hablar", "speak")}, presentChoice({SUBJECT_YO, SUBJECT_TU}),
                             book, {}, NOW, 5);
    EXPECT_EQ(answerAllRight(session, NOW).size(), 2u);
    EXPECT_FALSE(session.next(NOW));
    // A next that finds nothing also leaves no current question behind, not even the one last
    // answered.
    EXPECT_FALSE(session.hasQuestion());
    EXPECT_EQ(session.dueCount(NOW), 0u);

    // Good on a new card is a learning step of minutes: due again in the session.
    const std::int64_t later = NOW + SECONDS_PER_DAY / 24;
    // An hour, 3600 seconds, is longer than the ten minutes a first Good waits under the default
    // learning steps, so both cards are due again.
    EXPECT_EQ(session.dueCount(later), 2u);
    EXPECT_EQ(answerAllRight(session, later).size(), 2u);
    // Answered right a second time, both cards have a due time after later, so the session ends
    // once more.
    EXPECT_FALSE(session.next(later));
}

// Follows two answers, one right and one wrong, into three places that must agree: the outcome
// returned, the book's reviews and cards, and the session's summary.
TEST(PracticeSession, ReviewsAndStatesReachTheBook) {
    tMemoryProgressBook book;
    tPracticeSession session({verb("hablar", "speak")}, presentChoice({SUBJECT_YO, SUBJECT_TU}),
                             book, {}, NOW, 9);
    ASSERT_TRUE(session.next(NOW));
    const tCardKey first = session.question().key;
    const std::string right = session.question().accepted.front();
    // The blanks around the form must not make it wrong, yet the book keeps the text exactly as
    // typed, blanks included, as checked below.
    const tAnswerOutcome outcome = session.answer(" " + right + " ", NOW, TODAY);
    EXPECT_TRUE(outcome.countsAsRight);
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.rating, tRating::Good);
    // A second answer to the same question changes nothing.
    session.answer("zzz", NOW, TODAY);

    // Ten seconds later the first card isn't due yet, so the second new card is asked. The
    // different time also tells the two reviews apart in the book.
    ASSERT_TRUE(session.next(NOW + 10));
    session.answer("zzz", NOW + 10, TODAY);

    // Two reviews after three calls of answer: the repeated one wrote nothing. The assertion also
    // guards the indexing that follows.
    ASSERT_EQ(book.reviews().size(), 2u);
    EXPECT_EQ(book.reviews()[0].answer, " " + right + " ");
    EXPECT_EQ(book.reviews()[0].rating, tRating::Good);
    EXPECT_EQ(book.reviews()[0].verdict, tVerdict::Right);
    EXPECT_EQ(book.reviews()[0].day, TODAY);
    EXPECT_EQ(book.reviews()[1].rating, tRating::Again);
    EXPECT_EQ(book.reviews()[1].at, NOW + 10);

    ASSERT_EQ(book.cards().size(), 2u);
    // Refers into the book's own list, in which the card answered first stands first.
    const tStoredCard& stored = book.cards()[0];
    EXPECT_TRUE(stored.key == first);
    EXPECT_EQ(stored.answered, 1);
    EXPECT_EQ(stored.right, 1);
    EXPECT_EQ(stored.state.reviews, 1);
    EXPECT_EQ(stored.state.lastReview, NOW);
    EXPECT_EQ(book.cards()[1].right, 0);

    // The ignored answer isn't counted here either: two asked, split into one right and one wrong.
    const tSessionSummary summary = session.summary();
    EXPECT_EQ(summary.asked, 2);
    EXPECT_EQ(summary.right, 1);
    EXPECT_EQ(summary.wrong, 1);
    ASSERT_EQ(summary.missed.size(), 1u);
    EXPECT_TRUE(summary.missed[0] == book.cards()[1].key);
}

// The expected form is habláis. Typed without its accent it still counts as right under lenient
// checking, but is rated Hard rather than Good, so the slip affects the schedule.
TEST(PracticeSession, AccentMissUnderLenientCheckingIsHard) {
    tMemoryProgressBook book;
    tPracticeChoice choice = presentChoice({SUBJECT_VOSOTROS});
    choice.accents = tAccentMode::Lenient;
    tPracticeSession session({verb("hablar", "speak")}, choice, book, {}, NOW, 2);
    ASSERT_TRUE(session.next(NOW));
    const tAnswerOutcome outcome = session.answer("hablais", NOW, TODAY);
    EXPECT_TRUE(outcome.countsAsRight);
    EXPECT_TRUE(outcome.nearMiss);
    EXPECT_EQ(outcome.rating, tRating::Hard);
    EXPECT_EQ(session.summary().nearMisses, 1);
}

// An infinitive that doesn't end like a Spanish verb, an empty one and a single letter are all
// dropped when the session is built. The overdue card stored for casa must not bring that verb
// back.
TEST(PracticeSession, InvalidInfinitivesGiveNoCards) {
    tMemoryProgressBook book;
    store(book, reviewCard("casa", SUBJECT_YO, NOW - 10));
    {
        tPracticeSession session({verb("casa", "house"), verb("", ""), verb("x", "")},
                                 presentChoice(sixPersons), book, {}, NOW, 4);
        EXPECT_EQ(session.verbCount(), 0u);
        EXPECT_FALSE(session.next(NOW));
        EXPECT_EQ(session.dueCount(NOW), 0u);
        // With no question open, answer has nothing to record and reports it as not saved.
        EXPECT_FALSE(session.answer("hablo", NOW, TODAY).saved);
    }
    // The same overdue card is still in the book. A dropped verb must not take its valid neighbour
    // with it, so hablar is kept and its one card asked.
    tPracticeSession session({verb("casa", "house"), verb("hablar", "speak")},
                             presentChoice({SUBJECT_YO}), book, {}, NOW, 4);
    EXPECT_EQ(session.verbCount(), 1u);
    const std::vector<tCardKey> asked = answerAllRight(session, NOW);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].infinitive, "hablar");
}

// Three ways to an empty set of cards though three valid verbs are given: no tense, a person
// without forms under this choice, and a person the tense lacks. Each must end at the first next.
TEST(PracticeSession, NothingChosenAsksNothing) {
    tMemoryProgressBook book;
    tPracticeSession noTense(threeVerbs(), tPracticeChoice{}, book, {}, NOW, 1);
    EXPECT_FALSE(noTense.next(NOW));
    // Vos without voseo, and yo in the commands, have no cards.
    tPracticeChoice choice;
    choice.tenses = {TENSE_PRETERITE, TENSE_AFFIRMATIVE_COMMAND};
    choice.persons = {PERSON_VOS};
    tPracticeSession noVos(threeVerbs(), choice, book, {}, NOW, 1);
    EXPECT_FALSE(noVos.next(NOW));
    // The affirmative command has no yo form, so this pair of tense and person yields no card for
    // any verb.
    choice.tenses = {TENSE_AFFIRMATIVE_COMMAND};
    choice.persons = {SUBJECT_YO};
    tPracticeSession noYo(threeVerbs(), choice, book, {}, NOW, 1);
    EXPECT_FALSE(noYo.next(NOW));
}

TEST(PracticeSession, TheSameSeedDrawsTheSameCards) {
    // Each draw makes its own book. With a shared one, the second session would find all 18 cards
    // stored and draw none as new.
    const auto draw = [](std::uint64_t seed) {
        tMemoryProgressBook book;
        tPracticeSession session(threeVerbs(), presentChoice(sixPersons), book, {}, NOW, seed);
        return answerAllRight(session, NOW);
    };
    // Compares whole lists of keys, so the order must agree as well as the choice of cards.
    EXPECT_EQ(draw(42), draw(42));
}

// In this direction the form is shown and the learner names verb, tense and person. Tense and
// person are judged separately, and the answer counts as right only when the infinitive fits too.
TEST(PracticeSession, RecogniseNamesInfinitiveTenseAndPerson) {
    tPracticeChoice choice;
    choice.direction = tPracticeDirection::Recognise;
    choice.tenses = {TENSE_PRESENT_SUBJUNCTIVE};
    choice.persons = {SUBJECT_YO};
    choice.accents = tAccentMode::Lenient;

    struct tReply {
        const char* label;
        const char* infinitive;
        std::int8_t tense;
        std::int8_t person;
        bool countsAsRight, tenseRight, personRight;
        // The verdict covers the reply as a whole: an accent slip in the infinitive gives
        // AccentMiss when the rest is right, but Wrong when the tense is wrong as well.
        tVerdict verdict;
    };
    // The card is hablar, present subjunctive, yo: "hable", which is él's
    // form as well.
    const tReply replies[] = {
        {"Asked", "hablar", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_YO, true, true, true,
         tVerdict::Right},
        {"OtherReading", "hablar", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_EL, true, true, true,
         tVerdict::Right},
        {"AccentMiss", "habl" A_ACUTE "r", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_YO, true, true, true,
         tVerdict::AccentMiss},
        {"WrongPerson", "hablar", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_TU, false, true, false,
         tVerdict::Wrong},
        {"WrongTense", "hablar", TENSE_PRESENT, SUBJECT_YO, false, false, true, tVerdict::Wrong},
        {"WrongVerb", "hablarse", TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_YO, false, true, true,
         tVerdict::Wrong},
        {"AccentMissButWrongTense", "habl" A_ACUTE "r", TENSE_PRETERITE, SUBJECT_YO, false, false,
         true, tVerdict::Wrong},
    };
    // A fresh book and session for each reply, so each one answers the same first card and leaves
    // exactly one review.
    for (const tReply& reply : replies) {
        tMemoryProgressBook book;
        tPracticeSession session({verb("hablar", "speak")}, choice, book, {}, NOW, 1);
        ASSERT_TRUE(session.next(NOW)) << reply.label;
        EXPECT_EQ(session.question().shownForm, "hable");
        const tAnswerOutcome outcome =
            session.answerRecognise(reply.infinitive, reply.tense, reply.person, NOW, TODAY);
        EXPECT_EQ(outcome.countsAsRight, reply.countsAsRight) << reply.label;
        EXPECT_EQ(outcome.tenseRight, reply.tenseRight) << reply.label;
        EXPECT_EQ(outcome.personRight, reply.personRight) << reply.label;
        EXPECT_EQ(outcome.check.verdict, reply.verdict) << reply.label;
        EXPECT_EQ(outcome.card.key.direction, tPracticeDirection::Recognise) << reply.label;
        ASSERT_EQ(book.reviews().size(), 1u) << reply.label;
        // Holds for the WrongPerson row alone. An answer picked from lists has no typed text, so
        // the book stores it written out as infinitive, tense name and pronoun.
        if (reply.tense == TENSE_PRESENT_SUBJUNCTIVE && reply.person == SUBJECT_TU) {
            EXPECT_EQ(book.reviews()[0].answer, "hablar, Present Subjunctive, t" U_ACUTE);
        }
    }
}

// Forms not in use (soleré, yo lluevo) are never drawn as new cards, and a
// stored card of one is neither due nor asked.
tVerbContainer oToUe(const std::string& infinitive, const std::string& english) {
    tVerbContainer record = verb(infinitive, english);
    // Replaces the value set by verb, so that the forms come out as suele and llueve.
    record.spanish.stemChange = STEM_CHANGE_O_UE;
    return record;
}

// Runs in both directions, since a form not in use must be neither asked for nor shown.
TEST(PracticeSession, NewCardsAreOnlyFormsInUse) {
    for (const tPracticeDirection direction :
         {tPracticeDirection::Produce, tPracticeDirection::Recognise}) {
        tMemoryProgressBook book;
        tPracticeChoice choice = presentChoice(sixPersons);
        choice.tenses = {TENSE_PRESENT, TENSE_FUTURE, TENSE_AFFIRMATIVE_COMMAND};
        choice.direction = direction;
        tPracticeSession session(
            {oToUe("soler", "tend"), oToUe("llover", "rain"), verb("hablar", "speak")}, choice,
            book, {}, NOW, 11);
        std::vector<tCardKey> asked;
        // Each card is answered with its own key or form and so counts as right. A miss would
        // bring the card back and spoil the count of 25.
        while (session.next(NOW)) {
            asked.push_back(session.question().key);
            if (direction == tPracticeDirection::Produce)
                session.answer(session.question().accepted.front(), NOW, TODAY);
            else
                session.answerRecognise(session.question().key.infinitive,
                                        session.question().key.tense, session.question().key.person,
                                        NOW, TODAY);
        }
        // hablar: 6 + 6 + 5; soler: its present; llover: llueve and lloverá.
        EXPECT_EQ(asked.size(), 17u + 6u + 2u);
        for (const tCardKey& key : asked) {
            // The casts print numbers; an std::int8_t sent to a stream comes out as a character.
            // The checks by verb below don't depend on formInUse, so an error in that function
            // would show there.
            EXPECT_TRUE(formInUse(key.infinitive, key.tense, key.person))
                << key.infinitive << " " << int(key.tense) << " " << int(key.person);
            if (key.infinitive == "soler") {
                EXPECT_EQ(key.tense, TENSE_PRESENT);
            }
            if (key.infinitive == "llover") {
                EXPECT_EQ(key.person, SUBJECT_EL);
            }
        }
    }
}

// All three cards are overdue, and the two not in use by longer, so without the filter they would
// be asked first. The one left is already stored, so no new card follows it.
TEST(PracticeSession, StoredCardsOfFormsNotInUseAreNeverDue) {
    tMemoryProgressBook book;
    store(book, reviewCard("llover", SUBJECT_YO, NOW - 9000));
    store(book, reviewCard("llover", SUBJECT_EL, NOW - 100));
    store(book, reviewCard("llover", SUBJECT_ELLOS, NOW - 5000));
    tPracticeSession session({oToUe("llover", "rain")}, presentChoice(sixPersons), book, {}, NOW,
                             5);
    EXPECT_EQ(session.dueCount(NOW), 1u);
    const std::vector<tCardKey> asked = answerAllRight(session, NOW);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].person, SUBJECT_EL);
}

// Unlike an empty choice, this one names tenses and persons, but soler has no future or
// conditional in use, so filtering leaves nothing.
TEST(PracticeSession, AChoiceOfOnlyFormsNotInUseAsksNothing) {
    tMemoryProgressBook book;
    tPracticeChoice choice = presentChoice(sixPersons);
    choice.tenses = {TENSE_FUTURE, TENSE_CONDITIONAL};
    tPracticeSession session({oToUe("soler", "tend")}, choice, book, {}, NOW, 2);
    EXPECT_FALSE(session.next(NOW));
    EXPECT_EQ(session.summary().asked, 0);
}

// A book that refuses answers while told to, as a full disk or another
// program's lock does.
class tRefusingBook : public tMemoryProgressBook {
  public:
    bool refusing = false;
    // While refusing, the base class isn't called, so neither the cards nor the reviews change.
    // The reason returned is the text the session must pass on through saveProblem.
    tStoreOutcome saveReview(const tStoredCard& card, const tReviewRecord& review) override {
        if (refusing)
            return {tStoreKind::NotStored, "the disk is full", {}};
        return tMemoryProgressBook::saveReview(card, review);
    }
};

// Answers the book refuses are kept and offered again, oldest first, with
// the next answer or when asked; the summary counts what the book took.
// A card answered twice meanwhile ends as its second answer left it.
TEST(PracticeSession, RefusedAnswersAreKeptAndOfferedAgainInOrder) {
    // The session keeps using this same object, which is why flipping refusing between answers
    // takes effect. The book is declared first so that it outlives the session.
    tRefusingBook book;
    tPracticeSession session(threeVerbs(), presentChoice(sixPersons), book, {}, NOW, 7);
    struct tStep {
        bool refusing;
        bool right;
        bool saved;      // the outcome says
        int unsaved;     // afterwards
        int bookReviews; // afterwards
    };
    // The seventh step is the telling one: the book holds one review, five wait, and the new
    // answer makes 1 + 5 + 1 = 7.
    const tStep steps[] = {
        {false, true, true, 0, 1},  // taken
        {true, false, false, 1, 1}, // refused: a missed card, asked again below
        {true, true, false, 2, 1},  {true, true, false, 3, 1},
        {true, true, false, 4, 1}, // three others have passed
        {true, true, false, 5, 1}, // the missed card again
        {false, true, true, 0, 7}, // taken, and the five before it
        {true, true, false, 1, 7},
    };
    tCardKey missed;
    for (const tStep& step : steps) {
        // On a failure, the number of questions asked so far tells which step it was.
        SCOPED_TRACE(session.summary().asked);
        ASSERT_TRUE(session.next(NOW));
        // Set after next and before answer, so the change applies to the saving that answer does.
        book.refusing = step.refusing;
        if (!step.right)
            missed = session.question().key;
        const std::string typed = step.right ? session.question().accepted.front() : "zzz";
        const tAnswerOutcome outcome = session.answer(typed, NOW, TODAY);
        EXPECT_EQ(outcome.saved, step.saved);
        EXPECT_EQ(session.unsavedCount(), std::size_t(step.unsaved));
        // The book's reason is the session's while any answer waits.
        EXPECT_EQ(session.saveProblem(), step.unsaved > 0 ? "the disk is full" : "");
        EXPECT_EQ(session.summary().unsaved, step.unsaved);
        EXPECT_EQ(book.reviews().size(), std::size_t(step.bookReviews));
        EXPECT_EQ(session.summary().saved, step.bookReviews);
    }
    // Looked up and read before the retries below let the book store another card.
    const auto card = std::find_if(book.cards().begin(), book.cards().end(),
                                   [&](const tStoredCard& c) { return c.key == missed; });
    ASSERT_NE(card, book.cards().end());
    // Both answers are counted although the first was still waiting when the second was given: the
    // second built on the session's own state of the card. Saved in the wrong order, the card
    // would end with one answer.
    EXPECT_EQ(card->answered, 2);
    EXPECT_EQ(card->right, 1);
    // The miss was the second answer given and is the second review stored, which shows that the
    // waiting answers were saved oldest first.
    EXPECT_EQ(book.reviews()[1].verdict, tVerdict::Wrong);

    // Returns how many answers still wait. The last step left the book refusing, so its one answer
    // stays.
    EXPECT_EQ(session.retryUnsaved(), 1u); // still refused
    book.refusing = false;
    EXPECT_EQ(session.retryUnsaved(), 0u);
    const tSessionSummary summary = session.summary();
    // Eight steps, eight questions: the missed card counts each time it was asked, and saving late
    // adds nothing to the number.
    EXPECT_EQ(summary.asked, 8);
    EXPECT_EQ(summary.saved, 8);
    EXPECT_EQ(summary.unsaved, 0);
    EXPECT_EQ(book.reviews().size(), 8u);
}

} // namespace
