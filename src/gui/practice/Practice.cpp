/*
 * Runs the practice dialog as a stack of four pages: set-up, question, summary and statistics.
 * startSession turns the set-up choices into a session. After that, check and nextQuestion
 * alternate until the session has nothing more to ask or the user ends it, and endSession shows
 * the summary before it drops the session. The session pointer tells whether practice is under
 * way, so the handlers that depend on it test it first. The progress store belongs to the dialog
 * and is lent to each session, while verbs and form options are fetched through the source
 * callbacks. Answers the store could not take are offered again by a timer, at the end of the
 * session and on closing.
 */
#include "gui/practice/Practice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <random>
#include <unordered_set>

#include "gui/common/IndexSlot.h"
#include "gui/common/SpanishEdit.h"
#include "gui/common/TextCodec.h"
#include "gui/practice/PracticeQuestionPage.h"
#include "gui/practice/PracticeSetup.h"
#include "gui/practice/PracticeStatisticsView.h"
#include "gui/practice/PracticeTenseName.h"
#include "lexicon/search/VerbFinder.h"
#include "practice/PracticeSession.h"

namespace {

// Between answers, unsaved ones are offered again this often: each try
// waits for a lock only briefly, so typing is never held up for long.
constexpr int RETRY_INTERVAL_MS = 2000;

// Gives plain text, not HTML: the names may hold characters special to markup, so showSummary
// escapes the result before it goes into its list.
QString cardText(const tCardKey& key) {
    return QStringLiteral("%1 \u2014 %2, %3")
        .arg(fromCp1252(key.infinitive), practiceTenseName(key.tense),
             fromCp1252(personName(key.person)));
}

} // namespace

// The clock defaults to the system time in seconds. It is a member so that setClock can replace
// it; scheduling, day numbers and due counts here read the time through it.
TPractice::TPractice(tPracticeSource source, QWidget* parent)
    : QDialog(parent), source_(std::move(source)),
      clock_([] { return QDateTime::currentSecsSinceEpoch(); }) {
    setObjectName(QStringLiteral("Practice"));
    setWindowTitle(tr("Practice"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    resize(820, 640);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("stPages"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);

    setup_ = new TPracticeSetup(pages_);
    // Restored before the signals below are connected and before the page is shown, so the stored
    // choices are in place when showSetup first fills in the counts.
    setup_->restore();
    question_ = new TPracticeQuestionPage(pages_);
    summary_ = buildSummary();
    statistics_ = new TPracticeStatisticsView(pages_);
    // The casts give the list one element type. The set-up page goes in first, and a stacked
    // widget shows the first page it is given, so the dialog opens there.
    for (QWidget* page : {static_cast<QWidget*>(setup_), static_cast<QWidget*>(question_), summary_,
                          static_cast<QWidget*>(statistics_)})
        pages_->addWidget(page);

    connect(setup_, &TPracticeSetup::startRequested, this, &TPractice::startSession);
    connect(setup_, &TPracticeSetup::statisticsRequested, this, &TPractice::showStatistics);
    connect(setup_, &TPracticeSetup::closeRequested, this, &TPractice::close);
    connect(question_, &TPracticeQuestionPage::checkRequested, this, &TPractice::check);
    connect(question_, &TPracticeQuestionPage::nextRequested, this, &TPractice::nextQuestion);
    connect(question_, &TPracticeQuestionPage::endRequested, this, &TPractice::endSession);
    retryTimer_ = new QTimer(this);
    retryTimer_->setInterval(RETRY_INTERVAL_MS);
    connect(retryTimer_, &QTimer::timeout, this, &TPractice::retryUnsaved);
    // Back returns to the page that was showing when the statistics were opened, or to the set-up
    // page if none was recorded.
    connect(statistics_, &TPracticeStatisticsView::backRequested, this,
            [this] { pages_->setCurrentWidget(statisticsReturn_ ? statisticsReturn_ : setup_); });
}

TPractice::~TPractice() = default;

// Builds the page once; showSummary later only replaces the label's text. The captions are marked
// with QT_TR_NOOP in the table and translated by tr when each button is made.
QWidget* TPractice::buildSummary() {
    auto* page = new QWidget(pages_);
    page->setObjectName(QStringLiteral("pgSummary"));
    auto* layout = new QVBoxLayout(page);
    laSummary_ = new QLabel(page);
    laSummary_->setObjectName(QStringLiteral("laSummary"));
    // The text is always read as HTML, so whatever showSummary inserts from names or error
    // messages has to be escaped first.
    laSummary_->setTextFormat(Qt::RichText);
    laSummary_->setWordWrap(true);
    laSummary_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(laSummary_, 1);
    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        const char* text;
        const char* tip;
        std::function<void()> command;
    } commands[] = {
        {"btSummaryStatistics", QT_TR_NOOP("Statistics"), QT_TR_NOOP("Your progress so far"),
         [this] { showStatistics(); }},
        {"btSummaryChoices", QT_TR_NOOP("Choices"), QT_TR_NOOP("Back to the choices (Escape)"),
         [this] { showSetup(); }},
        {"btAgain", QT_TR_NOOP("Practise Again"),
         QT_TR_NOOP("Another session with the same choices (Enter)"), [this] { startSession(); }},
    };
    buttons->addStretch(1);
    for (const auto& command : commands) {
        auto* button = new QPushButton(tr(command.text), page);
        button->setObjectName(QLatin1String(command.name));
        button->setToolTip(tr(command.tip));
        // Push buttons in a dialog are auto-default unless told otherwise, and QDialog would then
        // pick one for Enter. With this off, keyPressEvent alone decides what Enter does.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command.command);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    return page;
}

// Converts to the local calendar date first, so the number changes at local midnight. With the
// local zone at UTC, 0 and 86399 both give 2440588, and 86400 gives 2440589.
std::int64_t TPractice::dayOf(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).date().toJulianDay();
}

void TPractice::openProgress(const QString& path) {
    const TProgressStore::tOpening opening = store_.open(path);
    // An empty message hides the label on the set-up page, so a successful opening that reports
    // nothing also clears an earlier complaint.
    setup_->setStoreMessage(QString::fromStdString(opening.message));
}

void TPractice::showSetup() {
    // Updating the counts also passes on the voseo option, which makes the page judge its choices
    // again. A message left by a failed start is replaced by that.
    showVerbCounts();
    showDue();
    pages_->setCurrentWidget(setup_);
    setup_->setFocus(Qt::OtherFocusReason);
}

void TPractice::showVerbCounts() {
    setup_->setVerbCounts(static_cast<int>(source_.shownVerbs().size()),
                          static_cast<int>(source_.allVerbs().size()));
    setup_->setVoseo(source_.formOptions().voseo);
}

// The main window stays usable: its search, filters and options may have
// changed while this one was in the background.
void TPractice::changeEvent(QEvent* event) {
    // The event comes both when the window gains and when it loses activation; isActiveWindow
    // keeps the first case. The other pages show no verb counts, so they need no update, and
    // showSetup refreshes them on the way back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        pages_->currentWidget() == setup_)
        showVerbCounts();
    QDialog::changeEvent(event);
}

// Cards of verbs deleted from the database are never asked: they don't count.
int TPractice::dueAmongDatabase(const tPracticeStatistics& statistics) const {
    // The statistics are walked, not the verb records, so two records with the same infinitive
    // don't count its cards twice. With 3 cards due for a verb still present and 2 for one
    // deleted, the result is 3.
    std::unordered_set<std::string> infinitives;
    for (const tVerbContainer* record : source_.allVerbs())
        infinitives.insert(record->spanish.infinitive);
    int due = 0;
    for (const tVerbAccuracy& verb : statistics.byVerb)
        if (verb.due > 0 && infinitives.count(verb.infinitive) != 0)
            due += verb.due;
    return due;
}

void TPractice::showDue() {
    // In these two states the statistics are not asked for and the page shows zero cards due.
    if (store_.state() == TProgressStore::tState::Unsaved ||
        store_.state() == TProgressStore::tState::Closed) {
        setup_->setDueCount(0);
        return;
    }
    setup_->setDueCount(dueAmongDatabase(store_.statistics(clock_())));
}

// Returns copies of the records, so the session owns its verbs and doesn't rely on the source's
// pointers while the main window stays in use. The result may be empty; startSession handles that.
std::vector<tVerbContainer> TPractice::chosenVerbs() const {
    std::vector<const tVerbContainer*> records;
    switch (setup_->verbChoice()) {
    case tVerbChoice::Shown:
        records = source_.shownVerbs();
        break;
    case tVerbChoice::All:
        records = source_.allVerbs();
        break;
    case tVerbChoice::Filtered: {
        const std::vector<const tVerbContainer*> all = source_.allVerbs();
        std::vector<tFinderRow> rows;
        rows.reserve(all.size());
        // Rows are added in the order of all, so the row number the finder returns can be used
        // below as an index into all. Skipping or sorting records here would pick the wrong verbs.
        for (const tVerbContainer* record : all)
            rows.push_back({record, -1});
        for (const tFoundRow& found :
             tVerbFinder().find(rows, tSearchQuery(""), setup_->filters(), false))
            records.push_back(all[slotOf(found.row)]);
        break;
    }
    }
    std::vector<tVerbContainer> verbs;
    verbs.reserve(records.size());
    for (const tVerbContainer* record : records)
        verbs.push_back(*record);
    return verbs;
}

// Each failure leaves the set-up page showing and returns false. The session is created only after
// the choices pass the page's own test and at least one verb is found, so the first two failures
// leave session_ untouched.
bool TPractice::startSession() {
    // Tested here as well as by the disabled Start button, because Enter and the summary's
    // Practise Again button call this method directly.
    if (!setup_->problem().isEmpty()) {
        pages_->setCurrentWidget(setup_);
        return false;
    }
    setup_->remember();
    tPracticeChoice choice = setup_->choice();
    // The page knows nothing of the conjugation options; they are added here from the main window
    // as they stand at the start of the session.
    choice.forms = source_.formOptions();
    std::vector<tVerbContainer> verbs = chosenVerbs();
    if (verbs.empty()) {
        pages_->setCurrentWidget(setup_);
        setup_->showStartProblem(tr("No verbs to practise: the choice holds none."));
        return false;
    }
    std::random_device entropy;
    // Joins two draws into one 64-bit seed, the first in the upper half. Draws of 1 and 2 give
    // 0x100000002. The cast comes before the shift because shifting a 32-bit value by 32 is
    // undefined.
    const std::uint64_t seed = (std::uint64_t(entropy()) << 32) ^ entropy();
    session_ = std::make_unique<tPracticeSession>(std::move(verbs), choice, store_,
                                                  tSchedulerSettings{}, clock_(), seed);
    // The first question is fetched before the page changes. If there is none, the session is
    // dropped again so that inSession doesn't report one that never asked anything.
    if (!session_->next(clock_())) {
        session_.reset();
        pages_->setCurrentWidget(setup_);
        setup_->showStartProblem(tr("Nothing to practise now: every card of these "
                                    "choices has been asked, and none is due yet."));
        return false;
    }
    pages_->setCurrentWidget(question_);
    question_->showQuestion(session_->question(), choice.direction, session_->summary(),
                            session_->dueCount(clock_()));
    // Brings the warning and the retry timer into line with the new session, since both may still
    // reflect the one before.
    showUnsaved();
    return true;
}

void TPractice::check() {
    // An answered question is not judged again, so a repeated request can't record the same answer
    // twice.
    if (!session_ || question_->answered())
        return;
    // Read once, so the time of the answer and its day number can't fall on different sides of
    // midnight.
    const std::int64_t now = clock_();
    const tPracticeDirection direction = session_->choice().direction;
    // The typed text is converted to Windows-1252, the encoding the verb data uses. When
    // recognising, the tense and person go along too, each -1 if the user chose none.
    const tAnswerOutcome outcome =
        direction == tPracticeDirection::Produce
            ? session_->answer(toCp1252(question_->typedAnswer()), now, dayOf(now))
            : session_->answerRecognise(toCp1252(question_->typedAnswer()),
                                        question_->chosenTense(), question_->chosenPerson(), now,
                                        dayOf(now));
    question_->showOutcome(session_->question(), outcome, direction);
    showUnsaved();
}

// Told at once, on the page being typed on: an answer not stored is one the
// learner may want to give again another day.
void TPractice::showUnsaved() {
    // Without a session the count is zero, which hides the warning and stops the timer.
    const std::size_t unsaved = session_ ? session_->unsavedCount() : 0;
    question_->showUnsaved(unsaved,
                           session_ ? QString::fromStdString(session_->saveProblem()) : QString());
    // A running timer is left alone, because starting it again would restart its interval. Someone
    // answering every 1.5 seconds would otherwise keep pushing the 2-second retry back while
    // answers remain unsaved.
    if (unsaved == 0)
        retryTimer_->stop();
    else if (!retryTimer_->isActive())
        retryTimer_->start();
}

void TPractice::retryUnsaved() {
    if (session_)
        session_->retryUnsaved();
    // Refreshes the note after the try and stops the timer once nothing is left to save.
    showUnsaved();
}

void TPractice::nextQuestion() {
    if (!session_)
        return;
    // When the session has no further question it ends by itself, with the same summary as when
    // the user ends it.
    if (!session_->next(clock_())) {
        endSession();
        return;
    }
    question_->showQuestion(session_->question(), session_->choice().direction, session_->summary(),
                            session_->dueCount(clock_()));
}

// The answers still unsaved get a last try; the summary says what remains.
void TPractice::endSession() {
    if (!session_)
        return;
    session_->retryUnsaved();
    showSummary();
    // Dropped only after the summary is built, since showSummary reads the counts, due cards and
    // save problem from the session.
    session_.reset();
    retryTimer_->stop();
}

// Needs a live session. For 12 asked, 9 right of which 2 near misses, and 3 wrong, the line reads:
// 12 answers: 9 right (2 with an accent missed), 3 wrong.
void TPractice::showSummary() {
    const tSessionSummary summary = session_->summary();
    QString text = tr("<h3>Session over</h3><p>%1 %2: %3 right")
                       .arg(summary.asked)
                       .arg(summary.asked == 1 ? tr("answer") : tr("answers"))
                       .arg(summary.right);
    if (summary.nearMisses > 0)
        text += tr(" (%1 with an accent missed)").arg(summary.nearMisses);
    text += tr(", %1 wrong.</p>").arg(summary.wrong);
    if (!summary.missed.empty()) {
        text += tr("<p>To go over again:</p><ul>");
        for (const tCardKey& key : summary.missed)
            text += QStringLiteral("<li>%1</li>").arg(cardText(key).toHtmlEscaped());
        text += QStringLiteral("</ul>");
    }
    const std::size_t due = session_->dueCount(clock_());
    text += due == 1 ? tr("<p>1 card of these choices is due now.</p>")
                     : tr("<p>%1 cards of these choices are due now.</p>").arg(due);
    if (summary.unsaved > 0) {
        // The reason is escaped because the label shows HTML. Below, the count is filled in before
        // the reason, so a percent sign followed by a digit in the reason is not taken for a
        // placeholder.
        const QString reason = QString::fromStdString(session_->saveProblem()).toHtmlEscaped();
        text +=
            QStringLiteral("<p>%1</p>")
                .arg(summary.unsaved == 1
                         ? tr("1 answer was not saved: %1.").arg(reason)
                         : tr("%1 answers were not saved: %2.").arg(summary.unsaved).arg(reason));
    }
    laSummary_->setText(text);
    pages_->setCurrentWidget(summary_);
}

void TPractice::showStatistics() {
    statisticsReturn_ = pages_->currentWidget();
    const std::int64_t now = clock_();
    // One reading of the store at one time serves both the view and the due count, so the two
    // agree.
    const tPracticeStatistics statistics = store_.statistics(now);
    statistics_->showStatistics(statistics, dayOf(now), dueAmongDatabase(statistics));
    pages_->setCurrentWidget(statistics_);
}

// Gives Enter and Escape a meaning for each page and leaves other keys to QDialog. Neither key
// reaches the base class, so its default-button and reject handling don't run from here.
void TPractice::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    QWidget* page = pages_->currentWidget();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A focused push button does what it says.
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
            button->click();
        } else if (page == setup_) {
            startSession();
        } else if (page == question_ && question_->answered()) {
            // The answered test comes before the plain question case, so the first Enter checks
            // the answer and the second moves on.
            nextQuestion();
        } else if (page == question_) {
            check();
        } else if (page == summary_) {
            startSession();
        }
        // Accepted even when no branch applied: Enter on the statistics page, with no push button
        // focused, does nothing.
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        if (page == question_)
            endSession();
        else if (page == statistics_ && statisticsReturn_ != nullptr)
            pages_->setCurrentWidget(statisticsReturn_);
        else if (page == summary_ || page == statistics_)
            showSetup();
        else
            close();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The dialog's own Escape handling comes here; the window closes only from
// the set-up page.
void TPractice::reject() {
    QWidget* page = pages_->currentWidget();
    if (page == setup_ || !isVisible()) {
        QDialog::reject();
        return;
    }
    // Hands the request to keyPressEvent so that each page leaves by its own rule. That method
    // doesn't call reject directly for Escape, and from these pages it doesn't close the window
    // either, so the two don't loop.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    keyPressEvent(&escape);
}

// Every answer is stored when given, or kept and offered once more here:
// closing loses the question on screen and only answers the file refuses.
void TPractice::closeEvent(QCloseEvent* event) {
    if (session_)
        session_->retryUnsaved();
    session_.reset();
    retryTimer_->stop();
    // Also stores choices that were changed without a session being started.
    setup_->remember();
    // Must come before the base call: QDialog's closeEvent calls reject while the dialog is
    // visible. From another page, reject would act as Escape and the window would stay open.
    pages_->setCurrentWidget(setup_);
    QDialog::closeEvent(event);
}
