#pragma once
// The practice window: choose what to practise, answer by keyboard alone,
// see mistakes corrected, and see progress. Sessions schedule their cards
// with FSRS and store every answer at once in progress.sqlite beside the
// verb database.
//
// Keys: Enter starts a session from the set-up page, checks an answer, and
// goes on to the next question; Escape ends a session with its summary,
// leaves the statistics, and closes the window from the set-up page.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "conjugation/ConjugationPages.h"
#include "conjugation/VerbRecord.h"
#include "practice/store/ProgressStore.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class TPracticeQuestionPage;
class TPracticeSetup;
class TPracticeStatisticsView;
class tPracticeSession;

// What the practice window asks of the main window when a session starts.
struct tPracticeSource {
    std::function<std::vector<const tVerbContainer*>()> allVerbs;
    std::function<std::vector<const tVerbContainer*>()> shownVerbs;
    std::function<tConjugationOptions()> formOptions;
};

class TPractice : public QDialog {
    Q_OBJECT

  public:
    TPractice(tPracticeSource source, QWidget* parent = nullptr);
    ~TPractice() override;

    // Opens the progress file (closing the one open); shows any message on
    // the set-up page. Its due count follows with the next showSetup.
    void openProgress(const QString& path);
    // Back to the set-up page with the counts and options of now.
    void showSetup();
    // Starts a session with the set-up page's choices. False (and a message
    // on the page) when nothing can be asked.
    bool startSession();
    void endSession();
    void showStatistics();

    const TProgressStore& store() const { return store_; }
    bool inSession() const { return session_ != nullptr; }
    // Between sessions, a progress file that could not be opened or written
    // the last time is opened again: it may be free or mended by now.
    bool progressNeedsOpening() const {
        return !inSession() && store_.state() != TProgressStore::tState::Saving;
    }
    const tPracticeSession* session() const { return session_.get(); }

    // Seconds since the epoch; tests set a clock of their own.
    void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }
    // Local day number of a time, as the statistics count days.
    static std::int64_t dayOf(std::int64_t seconds);

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    QWidget* buildSummary();
    std::vector<tVerbContainer> chosenVerbs() const;
    void check();
    void nextQuestion();
    void showSummary();
    int dueAmongDatabase(const tPracticeStatistics& statistics) const;
    void showDue();
    void showVerbCounts();
    void showUnsaved();
    void retryUnsaved();

    tPracticeSource source_;
    TProgressStore store_;
    std::unique_ptr<tPracticeSession> session_;
    std::function<std::int64_t()> clock_;
    QStackedWidget* pages_ = nullptr;
    TPracticeSetup* setup_ = nullptr;
    TPracticeQuestionPage* question_ = nullptr;
    QWidget* summary_ = nullptr;
    QLabel* laSummary_ = nullptr;
    TPracticeStatisticsView* statistics_ = nullptr;
    QWidget* statisticsReturn_ = nullptr; // the page Back goes to
    QTimer* retryTimer_ = nullptr;        // offers unsaved answers again while any are kept
};
