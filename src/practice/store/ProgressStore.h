#pragma once
// The practice progress file: progress.sqlite beside the verb database,
// through Qt SQL's SQLite driver. Never lexidata.dat: the verb file stays as
// it is.
//
// Every answer is one transaction, committed at once in WAL mode, so a
// killed program loses at most the question on screen. The schema carries
// its version (PRAGMA user_version) and an application id; older versions
// are migrated forward in place. A file that is damaged or not ours is
// renamed aside as a backup and a fresh one started; a file that can't be
// written is read and nothing saved; a file of a newer program is left
// untouched and nothing saved.
//
// Cards are keyed by the infinitive's text, tense, person and direction,
// never by a position in the database, so renaming or deleting a verb
// leaves the file whole: the old cards are simply no longer asked.
//
// Several windows or programs may share the file. A missing file is created
// exclusively, so one that another window made a moment earlier is opened as
// it stands, never removed. An answer is merged into the card as stored at
// that moment: when another window answered the card meanwhile, the counts
// add up and the schedule is worked out again from the stored state.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "practice/PracticeSession.h"
#include "practice/PracticeStatistics.h"

class TProgressStore : public tProgressBook {
  public:
    enum class tState {
        Saving,   // opened or created; answers are stored
        ReadOnly, // cards read, answers not stored (file or folder read-only, newer program)
        Unsaved,  // nothing could be opened or created; answers are not stored
        Closed,
    };
    // What an opening produced besides the state it leaves and its message
    // (for the user; empty when all is well).
    struct tOpened {
        QString backupPath; // where a damaged or foreign file was kept aside
    };
    using tOpening = tOutcome<tState, tOpened>;

    static constexpr int SCHEMA_VERSION = 1;
    // PRAGMA application_id of our files ("QVLP"): tells ours from another
    // program's SQLite file.
    static constexpr std::int32_t APPLICATION_ID = 0x51564C50;
    static QString fileBeside(const QString& dataFile); // <folder of dataFile>/progress.sqlite

    TProgressStore();
    // The scheduler that redoes an answer onto a card another window has
    // answered since this one read it; the session's own settings.
    explicit TProgressStore(tSchedulerSettings scheduler);
    ~TProgressStore() override;
    TProgressStore(const TProgressStore&) = delete;
    TProgressStore& operator=(const TProgressStore&) = delete;

    // Special files (a named pipe, a folder, a device) as the file or as its
    // -wal or -shm are refused. Another program's lock is waited for
    // briefly; a file found locked is opened again with the next answer.
    tOpening open(const QString& path);
    void close();
    tState state() const { return state_; }
    const QString& path() const { return path_; }

    std::vector<tStoredCard> storedCards(tPracticeDirection direction) override;
    // NotStored says why: the file is read-only, locked, full, or none is open.
    tStoreOutcome saveReview(const tStoredCard& card, const tReviewRecord& review) override;

    // Many answers in one transaction, all or none (an import, a benchmark's
    // fill); each card as it stands after its own review.
    struct tAnswerRecord {
        tStoredCard card;
        tReviewRecord review;
    };
    tStoreOutcome saveReviews(const std::vector<tAnswerRecord>& answers);

    // The statistics page's figures; due counts are those at now.
    tPracticeStatistics statistics(std::int64_t now);

    // For tests: runs between finding the file missing and creating it, the
    // moment another window may create it first. Empty in the program.
    static std::function<void(const QString& path)>& beforeCreatingForTesting();

  private:
    tOpening openFile(const QString& path);

    struct tConnection;
    std::unique_ptr<tConnection> connection_; // null when closed
    tState state_ = tState::Closed;
    QString path_;
    QString problem_;           // why answers are not stored while the state is not Saving
    bool retryOpening_ = false; // locked or unreadable just now
    tScheduler scheduler_;
};
