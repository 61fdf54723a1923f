// The window's commands around the list and the data file: the question on
// closing, what counts as a change, the editor with no verb left, shortcuts
// and what the window reports.
#include <QtTest>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>

#include <functional>

#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "gui/common/SpanishEdit.h"
#include "gui/main/MainWindow.h"
#include "gui/main/quelvo2.h"
#include "lexicon/search/FormSearch.h"
#include "support/GuiTestSupport.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbFile.h"

namespace {

// The verbs are not in alphabetical order, and the tests address them by row: row 0 is the first
// one here.
std::vector<tVerbContainer> threeVerbs() {
    return {makeVerb("comer", "eat"), makeVerb("abrir", "open"), makeVerb("hablar", "speak")};
}

// An edit as the editor makes it: the record changes and the flag is set.
void editEnglish(TMain& main, int row, const std::string& english) {
    recordAt(main, row)->english.infinitive = english;
    updateRow(main, row);
    setModified(main, true);
}

// Once a real message box is up, hands it to act (from the event loop the
// box runs).
void whenMessageBoxShows(std::function<void(QMessageBox&)> act) {
    // The lambda holds its own copy of act, because this function has returned before the timer
    // fires. While no message box is active it calls the function again, so it looks every 10 ms
    // until one is up.
    QTimer::singleShot(10, qApp, [act] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            act(*box);
        else
            whenMessageBoxShows(act);
    });
}

} // namespace

// Each test builds its own TWindowFixture, so no data file, queued answer or window state passes
// from one test or data row to the next. Questions normally go to fixture.boxes, which records
// what was shown and gives the answers queued beforehand; one test removes it to reach the real
// box.
class TestWindowCommands : public QObject {
    Q_OBJECT

  private slots:
    void closeQuestionAnswers_data();
    void closeQuestionAnswers();
    void realCloseQuestionEscapeMeansCancel_data();
    void realCloseQuestionEscapeMeansCancel();
    void listCommandsSetModified_data();
    void listCommandsSetModified();
    void deletingTheLastVerbLeavesNothingToEdit();
    void newShowsTheSpanishTabWithTheFocusInTheInfinitive_data();
    void newShowsTheSpanishTabWithTheFocusInTheInfinitive();
    void tabLandsOnTheCheckedOptionAndArrowsMoveTheCheck_data();
    void tabLandsOnTheCheckedOptionAndArrowsMoveTheCheck();
    void modelListTurnsOnlyWithTheFocus();
    void shortcuts_data();
    void shortcuts();
    void titleMarksUnsavedChanges();
    void saveSaysWhatWasWrittenWhere();
    void aboutShowsVersionFileAndShortcuts();
};

// Cancel (and no answer at all, as Escape gives) keeps the window and the edit.
void TestWindowCommands::closeQuestionAnswers_data() {
    QTest::addColumn<int>("answer"); // -1: none
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes") << int(TMessageAnswer::Yes) << true << true;
    QTest::newRow("No") << int(TMessageAnswer::No) << true << false;
    QTest::newRow("Cancel") << int(TMessageAnswer::Cancel) << false << false;
    QTest::newRow("unanswered") << -1 << false << false;
}

void TestWindowCommands::closeQuestionAnswers() {
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    editEnglish(main, 0, "devour");
    // The answer has to be queued before close(), which asks within the call. For -1 the queue
    // stays empty, which stands for a question left unanswered.
    if (answer >= 0)
        fixture.boxes.answerNext(TMessageAnswer(answer));

    QCOMPARE(main.close(), closes);
    QCOMPARE(main.isVisible(), !closes);
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    QCOMPARE(int(fixture.boxes.shown().front().buttons), int(TMessageButtons::YesNoCancel));
    // The edit changes what a save would write, so differing bytes mean that the file was saved,
    // and equal bytes that it was left alone.
    QCOMPARE(fixture.fileBytes() != before, saved);
    // Cancelling must lose nothing: the flag is still set and the edited text is still in the
    // record, so a later save can write it.
    if (!closes) {
        QVERIFY(main.modified());
        QCOMPARE(recordAt(main, 0)->english.infinitive, std::string("devour"));
    }
}

// The question itself: Escape and its close box answer Cancel.
void TestWindowCommands::realCloseQuestionEscapeMeansCancel_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close box") << false;
}

void TestWindowCommands::realCloseQuestionEscapeMeansCancel() {
    QFETCH(bool, escape);
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    editEnglish(main, 0, "devour");
    // Without an answerer the window shows a real QMessageBox instead of asking the fixture.
    setMessageAnswerer({});
    QString shownText;
    int buttonCount = 0;
    // This must be set up before close(), which does not return until the box is answered. The
    // lambda may use the locals by reference, because it runs inside that call while they are
    // still alive.
    whenMessageBoxShows([&](QMessageBox& box) {
        shownText = box.text();
        buttonCount = static_cast<int>(box.buttons().size());
        // Qt passes both the Escape key and the close box to the message box's escape button, so
        // the two rows must end the same way.
        if (escape)
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            box.close();
    });

    QVERIFY(!main.close());
    QCOMPARE(shownText, QStringLiteral("Do you want to save changes?"));
    QCOMPARE(buttonCount, 3);
    QVERIFY(main.isVisible());
    QVERIFY(main.modified());
    QCOMPARE(fixture.fileBytes(), before);
}

// Delete and Duplicate change the database, so Exit asks; New alone does
// not (its record is empty until the infinitive is typed).
void TestWindowCommands::listCommandsSetModified_data() {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("rows");
    QTest::newRow("Delete") << QStringList{"btDelete"} << true << 2;
    // Nothing is selected again between the clicks, so each delete has to leave a verb selected
    // for the next: 3, 2, 1, 0.
    QTest::newRow("Delete every verb")
        << QStringList{"btDelete", "btDelete", "btDelete"} << true << 0;
    QTest::newRow("Duplicate") << QStringList{"btCopy"} << true << 4;
    QTest::newRow("New") << QStringList{"btNew"} << false << 4;
}

void TestWindowCommands::listCommandsSetModified() {
    QFETCH(QStringList, buttons);
    QFETCH(bool, modified);
    QFETCH(int, rows);
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    for (const QString& button : buttons)
        child<QPushButton>(main, button.toLatin1().constData())->click();
    QCOMPARE(main.rowCount(), rows);
    QCOMPARE(main.modified(), modified);

    // Answers are used in the order they are queued: Yes to the question on closing, then
    // SaveAnyway to the one about the duplicate. For New the Yes stays unused, because nothing is
    // asked.
    fixture.boxes.answerNext(TMessageAnswer::Yes);
    // A duplicate is the same verb twice: saving it is confirmed.
    const bool duplicated = buttons.contains(QStringLiteral("btCopy"));
    if (duplicated)
        fixture.boxes.answerNext(TMessageAnswer::SaveAnyway);
    QTest::mouseClick(child<QPushButton>(main, "btExit"), Qt::LeftButton);
    QVERIFY(!main.isVisible());
    // The expected number of boxes is 1 for the deletes, 2 for Duplicate (save changes, then the
    // same verb twice) and 0 for New.
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{modified ? 1u : 0u} + (duplicated ? 1 : 0));
    // New adds a fourth row on the screen only. As the flag is not set, Exit closes without a
    // question, and the file must be the same byte for byte.
    if (!modified) {
        QCOMPARE(fixture.fileBytes(), before);
        return;
    }
    std::vector<tVerbContainer> read;
    // Reading the file back shows that what was written is a valid verb file. This holds for
    // "Delete every verb" too, where a file with no verbs must still read successfully and give 0
    // records.
    QVERIFY(readVerbFile("lexidata.dat", read).succeeded());
    QCOMPARE(static_cast<int>(read.size()), rows);
}

// With no verb left the editing tabs are empty and take no typing; New
// makes them editable again.
void TestWindowCommands::deletingTheLastVerbLeavesNothingToEdit() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    auto* infinitive = child<TSpanishEdit>(main, "edInfinitive");
    QCOMPARE(infinitive->text(), QStringLiteral("hablar"));
    child<QPushButton>(main, "btDelete")->click();
    QCOMPARE(main.rowCount(), 0);

    QCOMPARE(infinitive->text(), QString());
    QCOMPARE(child<QLineEdit>(main, "edEnglish1")->text(), QString());
    QVERIFY(!child<QWidget>(main, "tsSpanish")->isEnabled());
    QVERIFY(!child<QWidget>(main, "tsEnglish")->isEnabled());
    QVERIFY(!infinitive->isEnabled());
    // QButtonGroup gives -1 when no button is checked. The deleted verb's options must not stay
    // marked once there is no record behind them.
    QCOMPARE(child<QButtonGroup>(main, "rgDifficultyButtons")->checkedId(), -1);
    QCOMPARE(child<QButtonGroup>(main, "rgStemChangeButtons")->checkedId(), -1);
    // Keys sent straight to the disabled box must leave it empty, since there is no record that
    // could take the text.
    QTest::keyClicks(infinitive, QStringLiteral("comer"));
    QCOMPARE(infinitive->text(), QString());

    child<QPushButton>(main, "btNew")->click();
    QVERIFY(child<QWidget>(main, "tsSpanish")->isEnabled());
    QVERIFY(infinitive->isEnabled());
    QTest::keyClicks(infinitive, QStringLiteral("comer"));
    // The list was empty, so the new record is row 0. The typed text has to reach the record and
    // not just the box.
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("comer"));
}

void TestWindowCommands::newShowsTheSpanishTabWithTheFocusInTheInfinitive_data() {
    QTest::addColumn<QString>("tab");
    // The Spanish tab itself is among the starting points, so New is tried both where the page has
    // to change and where it is already showing.
    for (const char* tab : {"tsSpanish", "tsEnglish", "tsIndicative", "tsProgressive"})
        QTest::newRow(tab) << QString::fromLatin1(tab);
}

void TestWindowCommands::newShowsTheSpanishTabWithTheFocusInTheInfinitive() {
    QFETCH(QString, tab);
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    auto* pages = child<QTabWidget>(main, "pcSetup");
    pages->setCurrentWidget(child<QWidget>(main, tab.toLatin1().constData()));
    // A real mouse click can move the focus to the button, so New has to set the focus afterwards
    // and not rely on where it was.
    QTest::mouseClick(child<QPushButton>(main, "btNew"), Qt::LeftButton);
    QCOMPARE(pages->currentWidget(), child<QWidget>(main, "tsSpanish"));
    QCOMPARE(QApplication::focusWidget(), child<TSpanishEdit>(main, "edInfinitive"));
    // Three verbs take rows 0 to 2, so the new one is appended as row 3 and selected.
    QCOMPARE(main.selectedRow(), 3);
}

// The list selects the second verb (its options checked by the program, not
// the user); Tab from the infinitive box then visits each group once, on its
// checked option, and an arrow key moves the check with the focus.
void TestWindowCommands::tabLandsOnTheCheckedOptionAndArrowsMoveTheCheck_data() {
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("stemChange");
    // Both rows leave room for the arrow keys: there is a difficulty option below the checked one
    // and a stem change option above it.
    QTest::newRow("medium, e-i") << 3 << 2;
    QTest::newRow("easy, o-ue") << 2 << 1;
}

void TestWindowCommands::tabLandsOnTheCheckedOptionAndArrowsMoveTheCheck() {
    QFETCH(int, difficulty);
    QFETCH(int, stemChange);
    TWindowFixture fixture(
        {makeVerb("hablar", "speak"), makeVerb("pagar", "pay", static_cast<std::int8_t>(stemChange),
                                               difficulty, RULE_BY_ENDING)});
    TMain& main = fixture.openShown();
    main.selectRow(1);
    auto* infinitive = child<TSpanishEdit>(main, "edInfinitive");
    infinitive->setFocus();
    QTRY_VERIFY(infinitive->hasFocus());
    // The option buttons are found by name: group "rgDifficulty" and index 2 give
    // "rgDifficultyItem2". Indexes start at 0.
    const auto item = [&](const char* group, int index) {
        return child<QRadioButton>(
            main,
            QStringLiteral("%1Item%2").arg(QLatin1String(group)).arg(index).toLatin1().constData());
    };

    QTest::keyClick(infinitive, Qt::Key_Tab);
    // Difficulties are stored from 1 but their items count from 0, so difficulty 3 is item 2. Down
    // then checks item 3, and the record must hold 4.
    QCOMPARE(QApplication::focusWidget(), item("rgDifficulty", difficulty - 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), item("rgDifficulty", difficulty));
    QVERIFY(item("rgDifficulty", difficulty)->isChecked());
    QCOMPARE(recordAt(main, 1)->difficulty, difficulty + 1);
    QVERIFY(main.modified());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Stem changes are stored with the same number as their item, without the shift that
    // difficulties have. Stem change 2 is item 2, and Up leads to item 1 and a stored 1.
    QCOMPARE(QApplication::focusWidget(), item("rgStemChange", stemChange));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), item("rgStemChange", stemChange - 1));
    QVERIFY(item("rgStemChange", stemChange - 1)->isChecked());
    QCOMPARE(int(recordAt(main, 1)->spanish.stemChange), stemChange - 1);

    // One Tab leaves the whole group. If each option were a tab stop, the focus would land on
    // another stem change here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QRadioButton>(main, "rbEnable"));
}

// A wheel turn over the model list changes the rule only when the list has
// the focus (and never gives it the focus).
void TestWindowCommands::modelListTurnsOnlyWithTheFocus() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    auto* models = child<QComboBox>(main, "cbIrregularVerb");
    const auto turn = [models] {
        const QPointF centre = QRectF(models->rect()).center();
        // An angle delta of -120 is one wheel notch downwards, which moves a combo box to its next
        // entry. The event goes directly to the list, wherever the real pointer is.
        QWheelEvent wheel(centre, models->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(models, &wheel);
    };
    // The focus is put on the verb list first, so that the model list surely starts without it.
    verbList(main)->setFocus();
    turn();
    // Index -1 means that no model is chosen, as fits a regular verb. A turn that got through
    // would make it 0 and change the rule of the record.
    QCOMPARE(models->currentIndex(), -1);
    QVERIFY(!models->hasFocus());
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), int(RULE_REGULAR));
    QVERIFY(!main.modified());

    models->setFocus();
    QTRY_VERIFY(models->hasFocus());
    turn();
    // The same turn now moves from -1 to the first entry, index 0, which stands for
    // RULE_LIKE_ANDAR.
    QCOMPARE(models->currentIndex(), 0);
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), int(RULE_LIKE_ANDAR));
}

void TestWindowCommands::shortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("asked");
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << 3 << true << false;
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << 4 << false << false;
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << 4 << false << false;
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << 3 << false << true;
}

// From the list, after an edit. Ctrl+Q asks (unanswered: Cancel) and the
// window stays.
void TestWindowCommands::shortcuts() {
    QFETCH(int, key);
    QFETCH(int, rows);
    QFETCH(bool, saved);
    QFETCH(bool, asked);
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    // The edit gives each shortcut something to show: Ctrl+S has new bytes to write, and Ctrl+Q
    // has a reason to ask.
    editEnglish(main, 0, "devour");
    verbList(main)->setFocus();
    QTRY_VERIFY(verbList(main)->hasFocus());
    QTest::keyClick(verbList(main), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(main.rowCount(), rows);
    QCOMPARE(fixture.fileBytes() != before, saved);
    // Only saving clears the flag. Ctrl+N would not set it by itself, but it must not clear the
    // flag that the edit has set.
    QCOMPARE(main.modified(), !saved);
    // Ctrl+D asks nothing here: the question about the same verb twice belongs to saving, not to
    // duplicating.
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{asked ? 1u : 0u});
    QVERIFY(main.isVisible());
}

void TestWindowCommands::titleMarksUnsavedChanges() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    // Qt replaces the [*] in a title with the platform's mark for unsaved changes while
    // windowModified is set. Without this placeholder the mark has no place to appear.
    QVERIFY(main.windowTitle().contains(QStringLiteral("[*]")));
    QVERIFY(!main.isWindowModified());
    QTest::keyClicks(child<QLineEdit>(main, "edEnglish1"), QStringLiteral("x"));
    QVERIFY(main.modified());
    QVERIFY(main.isWindowModified());
    // Saving has to clear both the window's own flag and Qt's, and the delete after it has to set
    // the mark again.
    QVERIFY(main.saveVerbs());
    QVERIFY(!main.isWindowModified());
    child<QPushButton>(main, "btDelete")->click();
    QVERIFY(main.isWindowModified());
}

void TestWindowCommands::saveSaysWhatWasWrittenWhere() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    auto* status = child<QLabel>(main, "laStatus");
    QCOMPARE(status->text(), QString());
    QVERIFY(QRect(QPoint(), main.size()).contains(status->geometry()));
    // The label is still empty here, so this checks the place kept for it: a message shown later
    // must not cover the list, the count or the group box.
    for (const char* neighbour : {"lvVerbs", "laVerbCountLabel", "GroupBox1"})
        QVERIFY2(!status->geometry().intersects(child<QWidget>(main, neighbour)->geometry()),
                 neighbour);
    const QString path =
        QFileInfo(fixture.filePath(QStringLiteral("lexidata.dat"))).absoluteFilePath();
    QVERIFY(main.saveVerbs());
    // The tool tip must hold the whole path, while the label is compared only up to where the path
    // begins, so a path shortened to fit still passes.
    QCOMPARE(status->toolTip(), QStringLiteral("3 verbs saved to ") + path);
    QVERIFY2(status->text().startsWith(QStringLiteral("3 verbs saved to ")),
             qPrintable(status->text()));
    QVERIFY(status->isVisible());

    // Two deletes leave one of the three verbs, which checks the singular: "1 verb", not "1
    // verbs".
    child<QPushButton>(main, "btDelete")->click();
    child<QPushButton>(main, "btDelete")->click();
    QVERIFY(main.saveVerbs());
    QCOMPARE(status->toolTip(), QStringLiteral("1 verb saved to ") + path);
}

void TestWindowCommands::aboutShowsVersionFileAndShortcuts() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    auto* about = child<TAbout>(main, "About");
    // The timer is set before the click, because a dialog that runs its own event loop keeps the
    // click from returning. It fires inside that loop and accepts the dialog, whose labels can
    // still be read afterwards.
    QTimer::singleShot(0, about, [about] { about->accept(); });
    QTest::mouseClick(child<QPushButton>(main, "btAbout"), Qt::LeftButton);
    // The pattern is tied to the start of the title only. It needs a number, a point and another
    // number, and lets further text follow.
    QVERIFY(QRegularExpression(QStringLiteral("^Quelvora \\d+\\.\\d+"))
                .match(about->laTitle->text())
                .hasMatch());
    const QString path =
        QFileInfo(fixture.filePath(QStringLiteral("lexidata.dat"))).absoluteFilePath();
    QVERIFY2(about->laDataFile->text().contains(path), qPrintable(about->laDataFile->text()));
    for (const char* keys : {"Ctrl+S", "Ctrl+N", "Ctrl+D", "Ctrl+Q"})
        QVERIFY2(about->laShortcuts->text().contains(QLatin1String(keys)), keys);
    for (QLabel* label : {about->laTitle, about->laDataFile, about->laShortcuts})
        QVERIFY2(QRect(QPoint(), about->size()).contains(label->geometry()),
                 qPrintable(label->objectName()));
}

QUELVORA_GUI_TEST_MAIN(TestWindowCommands)
#include "test_window_commands.moc"
