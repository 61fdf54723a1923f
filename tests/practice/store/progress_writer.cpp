// Saves answers one by one into a progress file and prints a line after
// each commit, until killed: the test's writer that dies mid-session.
//   progress_writer <progress file> <answers>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "practice/store/ProgressStore.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: progress_writer <progress file> <answers>\n");
        return 2;
    }
    TProgressStore store;
    const TProgressStore::tOpening opening = store.open(QString::fromLocal8Bit(argv[1]));
    if (opening.kind != TProgressStore::tState::Saving) {
        std::fprintf(stderr, "not saving: %s\n", opening.message.c_str());
        return 1;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < count; ++i) {
        // One card per answer, so the cards, the log and the days can be
        // counted against each other afterwards.
        tStoredCard card;
        card.key.infinitive = "verbo" + std::to_string(i);
        card.state.reviews = 1;
        card.state.due = 1000 + i;
        card.answered = 1;
        card.right = int(i % 2);
        tReviewRecord review;
        review.at = 1000 + i;
        review.day = i / 100;
        review.rating = i % 2 ? tRating::Good : tRating::Again;
        review.verdict = i % 2 ? tVerdict::Right : tVerdict::Wrong;
        review.answer = "respuesta";
        if (!store.saveReview(card, review).succeeded()) {
            std::fprintf(stderr, "answer %ld not saved\n", i);
            return 1;
        }
        std::printf("saved %ld\n", i + 1);
        std::fflush(stdout);
    }
    return 0;
}
