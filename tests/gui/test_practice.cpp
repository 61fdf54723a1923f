// The practice window over the real main window: opening it, a session
// answered by keyboard alone, right and wrong answers and their correction,
// what progress.sqlite holds afterwards, and a damaged progress file.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>

#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "editing/EnglishForms.h"
#include "gui/common/SpanishEdit.h"
#include "gui/common/TextCodec.h"
#include "gui/main/MainWindow.h"
#include "gui/main/SearchBar.h"
#include "gui/practice/Practice.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "practice/PracticeSession.h"
#include "support/GuiTestSupport.h"
#include "support/WriteLockHolder.h"
#include "verbfile/FileSystem.h"

namespace {

// A fixed clock: 2026-03-02 12:00 UTC.
constexpr std::int64_t practiceTime = 1772452800;

// Each test starts from these three verbs. The tests lean on them: the setup page must read "(3)",
// the search test looks for tener, and the newer-version test stores a card for hablar. A verb
// added or removed here changes those results.
std::vector<tVerbContainer> fixtureVerbs() {
    std::vector<tVerbContainer> verbs = {
        makeVerb("hablar", "speak", STEM_CHANGE_NONE, 1, RULE_REGULAR),
        makeVerb("tener", "have", STEM_CHANGE_NONE, 4, RULE_LIKE_TENER),
        makeVerb("comer", "eat", STEM_CHANGE_NONE, 1, RULE_REGULAR),
    };
    for (tVerbContainer& verb : verbs) {
        // The four English forms are derived from the infinitive, so a new fixture verb needs only
        // its infinitive above. The loop takes each verb by reference; a copy would leave the
        // vector's forms unfilled.
        const tAutoFillForms forms = autoFillForms(verb.english.infinitive);
        verb.english.presentTense = forms.presentTense;
        verb.english.pastTense = forms.pastTense;
        verb.english.pastParticiple = forms.pastParticiple;
        verb.english.presentParticiple = forms.presentParticiple;
    }
    return verbs;
}

// Gives the object name of the page on top of the stack, so a test can tell setup, question and
// summary apart ("pgSetup", "pgQuestion", "pgSummary") without relying on page indexes.
QString currentPage(const TPractice& practice) {
    return child<QStackedWidget>(practice, "stPages")->currentWidget()->objectName();
}

// The key goes to the widget named, whether or not it has the focus. Running the event loop once
// afterwards lets posted events take effect before the test's next check.
void press(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget, key);
    QCoreApplication::processEvents();
}

// Types into the answer box. QTest types ASCII only: accented answers are
// inserted as the accent keys would (those are typed for real by the
// desktop check).
void typeAnswer(QLineEdit* box, const QString& text) {
    // The text goes in at the cursor and does not replace what is there, so the box must be empty:
    // call this once for each question, after the previous one has been left.
    box->insert(text);
}

// Opens the practice window with Ctrl+R, the clock fixed.
TPractice& openPractice(TMain& main) {
    // The offscreen platform leaves a hidden window active; a window
    // manager would give the main window the keys back.
    QApplication::setActiveWindow(&main);
    // The shortcut is matched against the active window, so the key is sent only once activation
    // has arrived. The failures here are fatal because QVERIFY returns without a value, which a
    // function returning a reference can't do.
    if (!QTest::qWaitForWindowActive(&main))
        qFatal("the main window is not active");
    QTest::keyClick(&main, Qt::Key_R, Qt::ControlModifier);
    TPractice* practice = practiceWindow(main);
    if (practice == nullptr)
        qFatal("Ctrl+R opened no practice window");
    // The clock can only be replaced once the window exists, so it governs times taken from here
    // on. Cards stored by a test with a due time before practiceTime count as due under it.
    practice->setClock([] { return practiceTime; });
    return *practice;
}

// Rows of one column of progress.sqlite, read through a connection of the
// test's own.
QStringList column(const QString& file, const QString& sql) {
    // Takes the first value of each row as text, so numbers are compared as strings such as "3". A
    // file that can't be opened, a failing statement and a result without rows all give an empty
    // list. To tell "no rows" from "not read", ask for COUNT(*), which answers "0".
    QStringList values;
    {
        // The inner block ends the life of the connection object before removeDatabase runs below.
        // Qt warns that a connection is still in use, and its queries stop working, if a copy is
        // alive at that point.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QStringLiteral("test_practice_reader"));
        db.setDatabaseName(file);
        if (db.open()) {
            // The query lives only inside this branch, so its statement is finished before the
            // connection is closed.
            QSqlQuery query(db);
            if (query.exec(sql))
                while (query.next())
                    values << query.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test_practice_reader"));
    return values;
}

} // namespace

// Each test builds its own TWindowFixture, opens the main window through it, finds widgets by
// object name and reads the state behind them from session() and store(). The class has no fields,
// so the tests share nothing through it and can run alone. What was saved is read with column() or
// as raw bytes, apart from the store under test.
class TestPractice : public QObject {
    Q_OBJECT

  private slots:
    void practiceOpensFromButtonAndKey();
    void sessionAnsweredByKeyboardIsStored();
    void wrongAnswerShowsMarkedCorrectionAndTense();
    void recogniseAsksForInfinitiveTenseAndPerson();
    void setupProblemsKeepStartOff();
    void damagedProgressFileIsKeptAsideAndPracticeStarts();
    void shownVerbsFollowTheMainListSearch();
    void progressFileOfANewerVersionIsReadButNeverWritten();
    // Qt Test pairs this slot with the next by its "_data" ending: it isn't run as a test itself
    // but supplies the rows the other is run with. Renaming one means renaming both.
    void unsavedAnswersAreNamedOnTheQuestionPage_data();
    void unsavedAnswersAreNamedOnTheQuestionPage();
    void lockedProgressFileIsOpenedAgainByTheNextCtrlR();
    void specialProgressFileIsRefusedWithAMessage();
};

void TestPractice::practiceOpensFromButtonAndKey() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    QVERIFY(child<QPushButton>(main, "btPractice")->isVisible());
    QTest::mouseClick(child<QPushButton>(main, "btPractice"), Qt::LeftButton);
    TPractice* practice = practiceWindow(main);
    QVERIFY(practice != nullptr);
    QVERIFY(practice->isVisible());
    QVERIFY(practice->windowTitle().startsWith(QLatin1String("Practice")));
    QCOMPARE(currentPage(*practice), QStringLiteral("pgSetup"));
    QCOMPARE(child<QRadioButton>(*practice, "rbVerbsShown")->text(),
             QStringLiteral("The verbs the list shows (3)"));
    // With no session running, Escape on the setup page puts the window away.
    press(practice, Qt::Key_Escape);
    QVERIFY(!practice->isVisible());
    // The addresses are compared to show that Ctrl+R brings back the window the button opened and
    // doesn't make a second one.
    QCOMPARE(&openPractice(main), practice);
    QVERIFY(practice->isVisible());
}

// Enter starts with the defaults (the list's verbs, the present, every
// person); a right and a wrong answer by keys alone; Escape ends with the
// summary; the progress file holds both answers, committed.
void TestPractice::sessionAnsweredByKeyboardIsStored() {
    TWindowFixture fixture(fixtureVerbs());
    // Read before the main window opens, so a write at any point from opening to the end of the
    // session would show in the last comparison.
    const std::string verbFile = fixture.fileBytes();
    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    press(&practice, Qt::Key_Return);
    QCOMPARE(currentPage(practice), QStringLiteral("pgQuestion"));
    QVERIFY(practice.inSession());
    // The same box serves every question of the session, so the pointer stays good after Enter
    // moves on.
    auto* answer = child<TSpanishEdit>(practice, "edAnswer");
    QVERIFY(answer->hasFocus() || QApplication::focusWidget() == answer);
    // The sentence shows a gap where the asked form belongs.
    QVERIFY(child<QLabel>(practice, "laQuestion")->text().contains(QLatin1String("______")));

    // A copy is taken because the session moves on to another question, and this key is compared
    // with the next one below.
    const tPracticeQuestion first = practice.session()->question();
    QCOMPARE(first.key.tense, TENSE_PRESENT);
    // Capitals and trailing spaces must not make an answer wrong: a form such as "hablo" is
    // entered as "HABLO  ". The text is decoded before toUpper, so accented letters are raised as
    // well.
    typeAnswer(answer, fromCp1252(first.accepted.front()).toUpper() + QLatin1String("  "));
    press(answer, Qt::Key_Return);
    QCOMPARE(child<QLabel>(practice, "laVerdict")->text().contains(QLatin1String("Right.")), true);
    // Enter has two uses: the first press checks the answer, the second moves to the next
    // question, which is seen from the emptied box.
    press(answer, Qt::Key_Return);
    QCOMPARE(answer->text(), QString());

    const tPracticeQuestion second = practice.session()->question();
    QVERIFY(!(second.key == first.key));
    // Plain ASCII that matches none of the forms, so it can be typed key by key.
    QTest::keyClicks(answer, QStringLiteral("xyz"));
    press(answer, Qt::Key_Return);
    QVERIFY(child<QLabel>(practice, "laVerdict")->text().contains(QLatin1String("Not quite")));

    // Escape comes while the correction is still showing. The wrong answer has already been
    // counted by then, so the summary must name two answers, and the missed verb too.
    press(answer, Qt::Key_Escape);
    QCOMPARE(currentPage(practice), QStringLiteral("pgSummary"));
    QVERIFY(!practice.inSession());
    const QString summary = child<QLabel>(practice, "laSummary")->text();
    QVERIFY2(summary.contains(QLatin1String("2 answers: 1 right")), qPrintable(summary));
    QVERIFY(summary.contains(fromCp1252(second.key.infinitive)));

    const QString progress = fixture.filePath(QStringLiteral("progress.sqlite"));
    // This check has to come before the first column() call: SQLite creates a missing file when it
    // is opened, so the reader itself would make the file exist.
    QVERIFY(QFileInfo::exists(progress));
    // Ordered by rowid, the rows come in the order they were stored: 3 for the right answer, then
    // 1 for the wrong one.
    QCOMPARE(column(progress, QStringLiteral("SELECT rating FROM reviews ORDER BY rowid")),
             QStringList({QStringLiteral("3"), QStringLiteral("1")}));
    // Two different questions were answered, so there are two cards, one for each key.
    QCOMPARE(column(progress, QStringLiteral("SELECT COUNT(*) FROM cards")),
             QStringList({QStringLiteral("2")}));
    QCOMPARE(column(progress, QStringLiteral("SELECT answer FROM reviews ORDER BY rowid")).last(),
             QStringLiteral("xyz"));
    // The verb file is never written by practice.
    QCOMPARE(fixture.fileBytes(), verbFile);
}

void TestPractice::wrongAnswerShowsMarkedCorrectionAndTense() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    press(&practice, Qt::Key_Return);
    auto* answer = child<TSpanishEdit>(practice, "edAnswer");
    const tPracticeQuestion question = practice.session()->question();
    // The right form with its last letter changed: that letter is marked.
    std::string typed = question.accepted.front();
    // The replacement is x, or y where the form already ends in x, so the answer always differs in
    // exactly one place and keeps its length: "hablo" becomes "hablx". The change is made in the
    // Windows-1252 text, where one byte is one letter, and decoded afterwards.
    typed.back() = typed.back() == 'x' ? 'y' : 'x';
    typeAnswer(answer, fromCp1252(typed));
    press(answer, Qt::Key_Return);
    const QString correction = child<QLabel>(practice, "laCorrection")->text();
    // The label holds rich text, so the mark is looked for as the style in its markup.
    QVERIFY2(correction.contains(QLatin1String("text-decoration:underline")),
             qPrintable(correction));
    const QString lines = child<QLabel>(practice, "laTenseLines")->text();
    QVERIFY2(lines.startsWith(QLatin1String("Present:")), qPrintable(lines));
    // Of the lines of the tense, the one that was asked must be in bold. The expected text is
    // escaped as HTML because it is compared with the label's markup.
    QVERIFY(lines.contains(
        QStringLiteral("<b>%1</b>")
            .arg(fromCp1252(question.tenseLines[question.answerLine]).toHtmlEscaped())));
    QCOMPARE(child<QPushButton>(practice, "btCheck")->text(), QStringLiteral("Next"));
}

void TestPractice::recogniseAsksForInfinitiveTenseAndPerson() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    // The direction is chosen on the setup page, before Enter starts the session.
    child<QRadioButton>(practice, "rbRecognise")->setChecked(true);
    press(&practice, Qt::Key_Return);
    QCOMPARE(currentPage(practice), QStringLiteral("pgQuestion"));
    const tPracticeQuestion question = practice.session()->question();
    QCOMPARE(child<QLabel>(practice, "laQuestion")->text(), fromCp1252(question.shownForm));
    auto* tense = child<QComboBox>(practice, "cbAnswerTense");
    auto* person = child<QComboBox>(practice, "cbAnswerPerson");
    QVERIFY(tense->isVisible() && person->isVisible());
    // Must hold before front() is called below, which is undefined on an empty list.
    QVERIFY(!question.readings.empty());
    // A form can have more than one reading, each a tense and a person; the first is given here.
    // The entries are found by their data and not by their text. A value not in the box would give
    // -1 and leave nothing selected.
    tense->setCurrentIndex(tense->findData(question.readings.front().first));
    person->setCurrentIndex(person->findData(question.readings.front().second));
    auto* answer = child<TSpanishEdit>(practice, "edAnswer");
    typeAnswer(answer, fromCp1252(question.key.infinitive));
    press(answer, Qt::Key_Return);
    QVERIFY2(child<QLabel>(practice, "laVerdict")->text().contains(QLatin1String("Right.")),
             qPrintable(child<QLabel>(practice, "laVerdict")->text()));
    press(answer, Qt::Key_Escape);
    // One card is stored, with direction 1 for recognising.
    QCOMPARE(column(fixture.filePath(QStringLiteral("progress.sqlite")),
                    QStringLiteral("SELECT direction FROM cards")),
             QStringList({QStringLiteral("1")}));
}

void TestPractice::setupProblemsKeepStartOff() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    // The present is the only tense chosen by default, so clearing it leaves none.
    child<QCheckBox>(practice, "cbTensePresent")->setChecked(false);
    QVERIFY(!child<QPushButton>(practice, "btStart")->isEnabled());
    QCOMPARE(child<QLabel>(practice, "laProblem")->text(),
             QStringLiteral("Choose at least one tense."));
    // Enter must respect the disabled button: the page stays where it is.
    press(&practice, Qt::Key_Return);
    QCOMPARE(currentPage(practice), QStringLiteral("pgSetup"));
    // The commands alone with yo alone: nothing to ask.
    child<QCheckBox>(practice, "cbTenseAffirmativeCommand")->setChecked(true);
    // Every person but yo is cleared. A tense and a person are then both chosen, yet they have no
    // form in common, so Start must look at the combination and not at each group alone.
    for (const char* name :
         {"cbPersonTu", "cbPersonEl", "cbPersonNosotros", "cbPersonVosotros", "cbPersonEllos"})
        child<QCheckBox>(practice, name)->setChecked(false);
    QVERIFY(!child<QPushButton>(practice, "btStart")->isEnabled());
    // Tú does have an affirmative command, so one more person is enough to give the session
    // something to ask.
    child<QCheckBox>(practice, "cbPersonTu")->setChecked(true);
    QVERIFY(child<QPushButton>(practice, "btStart")->isEnabled());
}

// A file that is not a database is renamed aside with its bytes, practice
// starts fresh, and its answers are stored in the new file.
void TestPractice::damagedProgressFileIsKeptAsideAndPracticeStarts() {
    TWindowFixture fixture(fixtureVerbs());
    const std::string garbage(3000, '\x5a');
    fixture.writeFile(QStringLiteral("progress.sqlite"), garbage);
    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    auto* message = child<QLabel>(practice, "laStoreMessage");
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QLatin1String("damaged")), qPrintable(message->text()));
    // The pattern asks for a dot and more text after the name, so the fresh progress.sqlite
    // doesn't match, nor does a SQLite side file such as progress.sqlite-journal.
    QStringList backups =
        fixture.entries().filter(QRegularExpression(QStringLiteral("^progress\\.sqlite\\..+")));
    backups = backups.filter(QRegularExpression(QStringLiteral("damaged")));
    // Exactly one backup is expected, and the check also guards the front() that follows.
    QCOMPARE(backups.size(), 1);
    QCOMPARE(fixture.fileBytes(backups.front()), garbage);

    press(&practice, Qt::Key_Return);
    auto* answer = child<TSpanishEdit>(practice, "edAnswer");
    typeAnswer(answer, fromCp1252(practice.session()->question().accepted.front()));
    press(answer, Qt::Key_Return);
    QCOMPARE(column(fixture.filePath(QStringLiteral("progress.sqlite")),
                    QStringLiteral("SELECT COUNT(*) FROM reviews")),
             QStringList({QStringLiteral("1")}));
}

// "The verbs the list shows" are those of the search: here only tener.
void TestPractice::shownVerbsFollowTheMainListSearch() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    QCOMPARE(child<QRadioButton>(practice, "rbVerbsShown")->text(),
             QStringLiteral("The verbs the list shows (3)"));
    // The practice window stays open while the list is searched.
    QApplication::setActiveWindow(&main);
    // The keys go into the main window's search box, which narrows the list to one verb and so
    // changes the count the practice window must show.
    QTest::keyClicks(searchBar(main)->edit(), QStringLiteral("tener"));
    QApplication::setActiveWindow(&practice);
    QVERIFY(QTest::qWaitForWindowActive(&practice));
    QCOMPARE(child<QRadioButton>(practice, "rbVerbsShown")->text(),
             QStringLiteral("The verbs the list shows (1)"));
    press(&practice, Qt::Key_Return);
    QVERIFY(practice.inSession());
    QCOMPARE(practice.session()->verbCount(), std::size_t(1));
    // The default choice is the present with all six persons, so six rounds are enough to go
    // through tener. The session may end sooner, so inSession() is tested before session() is used
    // again. Each round presses Enter twice, once to check and once to move on.
    for (int i = 0; i < 6 && practice.inSession(); ++i) {
        QCOMPARE(practice.session()->question().key.infinitive, std::string("tener"));
        auto* answer = child<TSpanishEdit>(practice, "edAnswer");
        typeAnswer(answer, fromCp1252(practice.session()->question().accepted.front()));
        press(answer, Qt::Key_Return);
        press(answer, Qt::Key_Return);
    }
}

// What any progress file that can't be written gets (a read-only one, as
// well): a message, practice with the cards it holds, nothing saved, and
// the summary saying so. A newer version's file shows it even as root.
void TestPractice::progressFileOfANewerVersionIsReadButNeverWritten() {
    TWindowFixture fixture(fixtureVerbs());
    const QString progress = fixture.filePath(QStringLiteral("progress.sqlite"));
    {
        // The store lives in its own block so that it is closed before the version is changed and
        // the bytes are read.
        TProgressStore store;
        QCOMPARE(store.open(progress).kind, TProgressStore::tState::Saving);
        tStoredCard card;
        card.key = {"hablar", TENSE_PRESENT, SUBJECT_YO, tPracticeDirection::Produce};
        card.state.due = practiceTime - 60; // due when practice starts
        card.state.phase = tCardPhase::Review;
        card.state.stability = 3;
        card.state.difficulty = 5;
        // The counts agree with the single review saved below, which is dated one day (86400
        // seconds) before practiceTime.
        card.answered = card.right = 1;
        QVERIFY(store
                    .saveReview(card,
                                {practiceTime - 86400, 0, tRating::Good, tVerdict::Right, "hablo"})
                    .succeeded());
    }
    // Here column() is only a way to run a statement through a separate connection; its result is
    // not used. Should the statement fail, the check for "newer" below would catch it.
    column(progress,
           QStringLiteral("PRAGMA user_version = %1").arg(TProgressStore::SCHEMA_VERSION + 1));
    // Taken after the version was raised and before the window opens, so the later comparison
    // covers only what practice does.
    const std::string before = fixture.fileBytes(QStringLiteral("progress.sqlite"));

    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    auto* message = child<QLabel>(practice, "laStoreMessage");
    QVERIFY2(message->isVisible() && message->text().contains(QLatin1String("newer")),
             qPrintable(message->text()));
    QCOMPARE(practice.store().state(), TProgressStore::tState::ReadOnly);
    press(&practice, Qt::Key_Return);
    QVERIFY(practice.inSession());
    // The stored card is due: it comes first.
    QCOMPARE(practice.session()->question().key.infinitive, std::string("hablar"));
    auto* answer = child<TSpanishEdit>(practice, "edAnswer");
    typeAnswer(answer, QStringLiteral("hablo"));
    press(answer, Qt::Key_Return);
    QVERIFY(child<QLabel>(practice, "laVerdict")->text().contains(QLatin1String("Right.")));
    press(answer, Qt::Key_Escape);
    QVERIFY(child<QLabel>(practice, "laSummary")->text().contains(QLatin1String("not saved")));
    // Both windows are closed before the bytes are compared, so that anything written on closing
    // would be noticed as well.
    practice.close();
    fixture.closeWindow();
    QCOMPARE(fixture.fileBytes(QStringLiteral("progress.sqlite")), before);
}

void TestPractice::unsavedAnswersAreNamedOnTheQuestionPage_data() {
    QTest::addColumn<bool>("lifted"); // the lock is gone before the session ends
    QTest::addColumn<QString>("summaryNote");
    // An empty note stands for the opposite check: the summary must not contain "not saved" at
    // all.
    QTest::newRow("lock lifted") << true << QString();
    QTest::newRow("lock kept") << false << QStringLiteral("2 answers were not saved");
}

// Another program holds progress.sqlite's lock: the question page says at
// once that the answer was not saved and why, typing goes on, and the
// answers kept are stored with the next one once the lock is gone. The
// summary and the file's log agree either way.
void TestPractice::unsavedAnswersAreNamedOnTheQuestionPage() {
    QFETCH(bool, lifted);
    QFETCH(QString, summaryNote);
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    const QString progress = fixture.filePath(QStringLiteral("progress.sqlite"));
    press(&practice, Qt::Key_Return);
    QVERIFY(practice.inSession());
    auto* answer = child<TSpanishEdit>(practice, "edAnswer");
    auto* notSaved = child<QLabel>(practice, "laNotSaved");
    QVERIFY(!notSaved->isVisible());
    // Answers the current question rightly but stays on its verdict; the caller presses Enter to
    // go on. The question is looked up at each call, so the helper works for whichever one is
    // showing.
    auto answerRight = [&] {
        typeAnswer(answer, fromCp1252(practice.session()->question().accepted.front()));
        press(answer, Qt::Key_Return);
    };

    // The lock is taken after the session has started, so the store opened normally and it is the
    // saving that fails. The pointer lets the lock be released halfway through the test.
    auto lock = std::make_unique<tWriteLock>(progress, false);
    // Without the lock the answers would simply be saved, and the checks below would fail for a
    // misleading reason.
    QVERIFY(lock->held());
    answerRight();
    QVERIFY(child<QLabel>(practice, "laVerdict")->text().contains(QLatin1String("Right.")));
    QVERIFY(notSaved->isVisible());
    QVERIFY2(notSaved->text().contains(QLatin1String("not saved")) &&
                 notSaved->text().contains(QLatin1String("in use by another program")),
             qPrintable(notSaved->text()));
    press(answer, Qt::Key_Return);
    QVERIFY(notSaved->isVisible()); // still unsaved on the next question
    answerRight();
    QVERIFY2(notSaved->text().contains(QLatin1String("2 answers")), qPrintable(notSaved->text()));
    // Reading works while the lock is held. The "0" shows that the query ran and found no review.
    QCOMPARE(column(progress, QStringLiteral("SELECT COUNT(*) FROM reviews")),
             QStringList({QStringLiteral("0")}));

    if (lifted) {
        // The lock goes before the third answer is given. Saving that answer must also store the
        // two that were kept, after which the notice disappears.
        lock.reset();
        press(answer, Qt::Key_Return);
        answerRight();
        QVERIFY2(!notSaved->isVisible(), qPrintable(notSaved->text()));
    }
    press(answer, Qt::Key_Escape);
    const QString summary = child<QLabel>(practice, "laSummary")->text();
    // Released only after the summary was read, so in the "lock kept" case the session ends with
    // the file still locked. Where the lock was already lifted, this does nothing.
    lock.reset();
    const int asked = lifted ? 3 : 2;
    QVERIFY2(summary.contains(QStringLiteral("%1 answers:").arg(asked)), qPrintable(summary));
    if (summaryNote.isEmpty())
        QVERIFY2(!summary.contains(QLatin1String("not saved")), qPrintable(summary));
    else
        QVERIFY2(summary.contains(summaryNote), qPrintable(summary));
    // With the lock lifted, two kept answers and one new one make three rows. With the lock kept
    // there are none, even though the file is free by now, which is what the summary said.
    QCOMPARE(column(progress, QStringLiteral("SELECT COUNT(*) FROM reviews")),
             QStringList({QString::number(lifted ? 3 : 0)}));
}

// A progress file locked at the first Ctrl+R is opened again by the next,
// once the lock is gone, and saves.
void TestPractice::lockedProgressFileIsOpenedAgainByTheNextCtrlR() {
    TWindowFixture fixture(fixtureVerbs());
    const QString progress = fixture.filePath(QStringLiteral("progress.sqlite"));
    {
        // Creates a proper progress file first, closed again at the end of the block, so that the
        // lock is the only thing in the way of the first Ctrl+R.
        TProgressStore store;
        QCOMPARE(store.open(progress).kind, TProgressStore::tState::Saving);
    }
    TMain& main = fixture.openShown();
    {
        tWriteLock lock(progress, true);
        QVERIFY(lock.held());
        TPractice& practice = openPractice(main);
        QCOMPARE(practice.store().state(), TProgressStore::tState::Unsaved);
        QVERIFY(child<QLabel>(practice, "laStoreMessage")->isVisible());
        // The window is closed while the lock is still held; the lock ends with the block, so the
        // next Ctrl+R is the first to find the file free.
        practice.close();
    }
    TPractice& practice = openPractice(main);
    QCOMPARE(practice.store().state(), TProgressStore::tState::Saving);
    QVERIFY(!child<QLabel>(practice, "laStoreMessage")->isVisible());
}

// A named pipe as progress.sqlite is refused with a message, as the verb
// file would be: Ctrl+R never waits on it.
void TestPractice::specialProgressFileIsRefusedWithAMessage() {
    TWindowFixture fixture(fixtureVerbs());
    const QString progress = fixture.filePath(QStringLiteral("progress.sqlite"));
    // Opening a pipe to read normally waits until somebody writes to it, and nobody does here, so
    // a plain open would hang the test. The pipe is made before the windows open.
    QCOMPARE(::mkfifo(QFile::encodeName(progress).constData(), 0600), 0);
    TMain& main = fixture.openShown();
    TPractice& practice = openPractice(main);
    auto* message = child<QLabel>(practice, "laStoreMessage");
    QVERIFY2(message->isVisible() && message->text().contains(QLatin1String("named pipe")),
             qPrintable(message->text()));
    QCOMPARE(practice.store().state(), TProgressStore::tState::Unsaved);
    // Without a usable progress file, practice still starts; only the saving is lost.
    press(&practice, Qt::Key_Return);
    QVERIFY(practice.inSession());
}

// The test class is defined in this .cpp, so its moc output is included after it. Without that
// include, the members Q_OBJECT declares would have no definitions and the program would not link.
QUELVORA_GUI_TEST_MAIN(TestPractice)
#include "test_practice.moc"
