// The main window: its form, start-up, saving, closing, the About box and
// exceptions that reach the event loop.
#include <QtTest>

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "gui/common/SpanishEdit.h"
#include "gui/main/MainWindow.h"
#include "gui/main/Program.h"
#include "gui/main/quelvo2.h"
#include "support/GuiTestSupport.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbFile.h"

namespace {

// Names the folder the program looked in (the current one).
QString startupFailureText() {
    // The folder is read at each call, so call this while the current path is still the one the
    // program started in.
    return QStringLiteral("Unable to open 'lexidata.dat'.  Make sure 'lexidata.dat' is in the "
                          "folder Quelvora looked in:\n\n%1")
        .arg(QDir::toNativeSeparators(QDir::currentPath()));
}
// The literals join into one string with a single line break before "Please". The tests compare it
// exactly, down to the two spaces after the colon.
const QString invalidInfinitiveText = QStringLiteral(
    "Error encountered while saving verbs:  Spanish infinitive must end in 'ar(se)', 'er(se)', "
    "or 'ir(se)'.\nPlease correct the error and save again.");

// In this order the Spanish infinitives are unsorted (comer, abrir, hablar) while the English ones
// are sorted (eat, open, speak). A test can thus tell file order from Spanish order by row 0:
// comer in the file, abrir once sorted. Tests also address the records by row number, so a new
// order here changes what they edit.
std::vector<tVerbContainer> threeVerbs() {
    return {makeVerb("comer", "eat"), makeVerb("abrir", "open"), makeVerb("hablar", "speak")};
}

// An edit as the editor makes it: the record changes and the flag is set.
void editEnglish(TMain& main, int row, const std::string& english) {
    // The record is written directly, past the editor's widgets, so the two calls below have to
    // bring the row and the flag up to date by hand.
    recordAt(main, row)->english.infinitive = english;
    updateRow(main, row);
    // The closing tests depend on this flag: they expect the question about saving after an edit
    // made here.
    setModified(main, true);
}

// The real file system, except that one step fails with the given reason.
class TFailingFileSystem : public tFileSystem {
  public:
    // Names the one call that fails. Calls without a step of their own reach the real file system
    // whatever is chosen.
    enum Step { CREATE, WRITE, SYNC, RENAME };
    // The error is an errno value such as ENOSPC, handed back as the result of the failing call.
    TFailingFileSystem(Step step, int error) : step_(step), error_(error) {}

    // A failing step returns before the real call, so nothing is created on the disk and fd keeps
    // whatever value the caller gave it.
    int createExclusive(const std::string& path, unsigned mode, int& fd) override {
        return step_ == CREATE ? error_ : real().createExclusive(path, mode, fd);
    }
    // With WRITE, no byte is written and the count is left untouched. An earlier createExclusive
    // has still gone through for real, so a file it made must be gone again when the test lists
    // the folder.
    int write(int fd, const char* data, std::size_t size, std::size_t& written) override {
        return step_ == WRITE ? error_ : real().write(fd, data, size, written);
    }
    int sync(int fd) override { return step_ == SYNC ? error_ : real().sync(fd); }
    // Closing and unlinking stay real in each case, so that after a failed step the descriptor can
    // still be closed and a leftover file removed.
    int close(int fd) override { return real().close(fd); }
    // With RENAME nothing is moved, so the target keeps its old bytes. The test compares them with
    // the bytes read before the save.
    int rename(const std::string& from, const std::string& to) override {
        return step_ == RENAME ? error_ : real().rename(from, to);
    }
    int unlink(const std::string& path) override { return real().unlink(path); }
    int fileMode(const std::string& path, unsigned& mode) override {
        return real().fileMode(path, mode);
    }
    int setMode(int fd, unsigned mode) override { return real().setMode(fd, mode); }
    int openDirectory(const std::string& path, int& fd) override {
        return real().openDirectory(path, fd);
    }
    // Never failed here: the real lock, access check and link.
    int lockFolder(const std::string& path, int& fd) override {
        return real().lockFolder(path, fd);
    }
    int writeAccess(const std::string& path) override { return real().writeAccess(path); }
    int link(const std::string& from, const std::string& to) override {
        return real().link(from, to);
    }

  private:
    // Asked for at each call and not owned: this class only stands in front of the shared default.
    static tFileSystem& real() { return defaultFileSystem(); }
    Step step_;
    int error_;
};

// Throws for QEvent::User and counts the other events it receives. The count is how the test sees
// that delivery went on after a throw.
class TThrowingObject : public QObject {
  public:
    bool event(QEvent* event) override {
        // The throw comes before the count, so a failing event adds nothing to otherEvents.
        if (event->type() == QEvent::User)
            throw std::runtime_error("the handler failed");
        ++otherEvents;
        return QObject::event(event);
    }
    int otherEvents = 0;
};

// Gives object names, not titles. A visible window without a name adds an empty string, so it
// still makes a comparison with an empty list fail. The order is the one Qt returns, which does
// not matter while tests expect one name at most.
QStringList visibleWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            names << widget->objectName();
    return names;
}

} // namespace

// The data rows carry a step through QVariant, which needs the type declared. The macro
// specializes a Qt template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TFailingFileSystem::Step)

class TestMainWindow : public QObject {
    Q_OBJECT

  private slots:
    void formMatchesDesign_data();
    void formMatchesDesign();
    void windowSettings();
    void startupWithoutFileShowsMessageAndEnds();
    void startupWithEmptyFile();
    void startupKeepsFileOrderAndSelectsFirstRow();
    void programRunsAndClosesCleanly();
    void closeAsksNothingWithoutEdits();
    void closeAfterEditAnsweredNoWritesNothing();
    void closeAfterEditAnsweredYesSaves();
    void closeKeepsWindowOpenWhenSaveIsRefused();
    void exitButtonClosesLikeCloseBox();
    void saveReportsFirstInvalidRow();
    void saveWritesSortedFileAndKeepsListOrder();
    void saveEmptyListWritesEmptyFile();
    void saveFailureKeepsChanges_data();
    void saveFailureKeepsChanges();
    void saveFailureOnReadOnlyFile();
    void aboutBoxCloses_data();
    void aboutBoxCloses();
    void aboutPictureIsBlackOnWhite();
    void exceptionInEventLoopIsShownAndProgramGoesOn();
};

// Each place is x, y, width and height relative to the widget's own parent, as geometry() reports
// it. The sort buttons show the difference: counted from the form, btEnglish at (12, 17) would lie
// over the search bar at (5, 16).
void TestMainWindow::formMatchesDesign_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");

    QTest::newRow("searchBar") << "searchBar" << QRect(5, 16, 325, 22) << "";
    QTest::newRow("lvVerbs") << "lvVerbs" << QRect(5, 40, 325, 333) << "";
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(5, 386, 324, 55) << "Sort By...";
    QTest::newRow("btEnglish") << "btEnglish" << QRect(12, 17, 100, 32) << "English Infinitive";
    QTest::newRow("btSpanish") << "btSpanish" << QRect(112, 17, 100, 32) << "Spanish Infinitive";
    QTest::newRow("btSpanishSuffix")
        << "btSpanishSuffix" << QRect(212, 17, 100, 32) << "Spanish Suffix";
    QTest::newRow("pcSetup") << "pcSetup" << QRect(335, 16, 401, 421) << "";
    QTest::newRow("btNew") << "btNew" << QRect(5, 444, 80, 25) << "New";
    QTest::newRow("btCopy") << "btCopy" << QRect(85, 444, 80, 25) << "Duplicate";
    QTest::newRow("btDelete") << "btDelete" << QRect(165, 444, 80, 25) << "Delete";
    QTest::newRow("btPractice") << "btPractice" << QRect(249, 444, 64, 25) << "Practice";
    QTest::newRow("btExport") << "btExport" << QRect(315, 444, 86, 25) << "Print / Export...";
    QTest::newRow("btSaveChanges") << "btSaveChanges" << QRect(485, 444, 91, 25) << "Save Changes";
    QTest::newRow("btAbout") << "btAbout" << QRect(581, 444, 75, 25) << "About";
    QTest::newRow("btExit") << "btExit" << QRect(661, 444, 75, 25) << "Exit";
}

void TestMainWindow::formMatchesDesign() {
    QFETCH(QString, name);
    // For btNew the place runs from x 5 to 84 and from y 444 to 468, so its centre is (44, 456).
    // The widget may move or change size as long as it still covers that point.
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.open();
    // The search goes through all levels below the window, so a row needs the object name only,
    // not the parent.
    QWidget* widget = main.findChild<QWidget*>(name);
    QVERIFY(widget);
    // The layout keeps the design's arrangement: each widget covers the
    // middle of its place in the design, and keeps inside its parent.
    QVERIFY2(widget->geometry().contains(place.center()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                            .arg(name)
                            .arg(widget->x())
                            .arg(widget->y())
                            .arg(widget->width())
                            .arg(widget->height())));
    // Both rectangles are in the parent's coordinates: rect() starts at (0, 0) and geometry()
    // counts from that same corner.
    QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
    // Captions are compared for push buttons and group boxes only. The empty caption in the other
    // rows is never looked at.
    if (auto* button = qobject_cast<QPushButton*>(widget))
        QCOMPARE(button->text(), caption);
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        QCOMPARE(box->title(), caption);
}

void TestMainWindow::windowSettings() {
    TWindowFixture fixture(threeVerbs());
    // The window has to be on the screen here, because the focus and the laid-out positions are
    // checked as well.
    TMain& main = fixture.openShown();
    // The [*] is Qt's placeholder for the mark of a modified window. windowTitle() returns the
    // title as it was set, so the placeholder appears literally.
    QCOMPARE(main.windowTitle(), QStringLiteral("lexidata.dat[*] - Quelvora"));
    // The design size is the form's under the menu bar, and the smallest;
    // the window grows from there.
    QCOMPARE(main.centralWidget()->size(), QSize(742, 473));
    // The menu bar's height depends on style and font, so it is read from the widget and added to
    // the form's 473.
    QCOMPARE(main.size(), QSize(742, 473 + main.menuBar()->height()));
    QCOMPARE(main.minimumSize(), main.size());
    QVERIFY(main.maximumSize().width() > 742 && main.maximumSize().height() > 473);
    QVERIFY(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    // pixelSize() gives -1 for a font set in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(main.font().pixelSize(), 11);
    QCOMPARE(QApplication::focusWidget(), verbList(main));

    QCOMPARE(child<QLabel>(main, "laVerbCountLabel")->text(), QStringLiteral("Verbs in database:"));
    // The caption, then the count, under the list's right end.
    const QRect caption = child<QLabel>(main, "laVerbCountLabel")->geometry();
    // geometry() counts from the parent, so these comparisons need both labels and the list to
    // share one parent.
    const QRect count = child<QLabel>(main, "laVerbCount")->geometry();
    QVERIFY(caption.top() > verbList(main)->geometry().bottom());
    QVERIFY(caption.right() < count.left());
    QVERIFY(qAbs(count.right() - verbList(main)->geometry().right()) <= 1);
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QStringLiteral("3"));

    const QStringList tabNames{"tsSpanish",     "tsEnglish", "tsIndicative", "tsPerfect",
                               "tsSubjunctive", "tsCommand", "tsProgressive"};
    const QStringList tabCaptions{"Spanish",     "English", "Indicative", "Perfect",
                                  "Subjunctive", "Command", "Progressive"};
    // Compared before the loop, because the loop runs to the widget's own count and indexes both
    // lists with it. A failed QCOMPARE returns from the test, so an extra tab cannot lead past
    // their ends.
    QCOMPARE(child<QTabWidget>(main, "pcSetup")->count(), tabNames.size());
    for (int i = 0; i < child<QTabWidget>(main, "pcSetup")->count(); ++i) {
        QCOMPARE(child<QTabWidget>(main, "pcSetup")->widget(i)->objectName(), tabNames[i]);
        QCOMPARE(child<QTabWidget>(main, "pcSetup")->tabText(i), tabCaptions[i]);
    }
    QCOMPARE(child<QTabWidget>(main, "pcSetup")->currentWidget(),
             child<QWidget>(main, "tsSpanish"));

    const QStringList columns{"English", "Spanish", "Ref", "Stem", "Diff"};
    // One width per entry of columns, in the same order. They add up to 304, within the list's
    // design width of 325.
    const int widths[] = {105, 105, 30, 36, 28};
    QHeaderView* header = verbList(main)->header();
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(verbList(main)->model()->headerData(c, Qt::Horizontal).toString(), columns[c]);
        QCOMPARE(header->sectionSize(c), widths[c]);
    }
    QCOMPARE(verbList(main)->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(verbList(main)->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(verbList(main)->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestMainWindow::startupWithoutFileShowsMessageAndEnds() {
    TWindowFixture fixture{tNoDataFile{}};
    // Starts with a text that is no window's name. If the message never appears, it stays in place
    // and the comparison with an empty list fails.
    QStringList visibleDuringMessage{"not asked"};
    // The windows are noted while the message is up. After runQuelvora() has returned, a main
    // window that had appeared behind the message could no longer be seen.
    fixture.boxes.whileShown = [&](const TMessageRequest&) {
        visibleDuringMessage = visibleWindows();
    };

    // The whole program is run, not just a window opened, so that its return value can be checked:
    // 1 after this failure, 0 after the normal run in programRunsAndClosesCleanly.
    QCOMPARE(runQuelvora(), 1);

    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    // The size check above has to come first, since front() on an empty container is undefined.
    const TMessageRequest& box = fixture.boxes.shown().front();
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(box.text, startupFailureText());
    QCOMPARE(int(box.icon), int(TMessageIcon::Error));
    QCOMPARE(int(box.buttons), int(TMessageButtons::Ok));
    QCOMPARE(visibleDuringMessage, QStringList{});
    QCOMPARE(visibleWindows(), QStringList{});
    QCOMPARE(fixture.entries(), QStringList{}); // no data file and no temporary file
}

void TestMainWindow::startupWithEmptyFile() {
    // The string is the raw content of the file, here zero bytes. A file that exists but is empty
    // is a valid database without verbs, unlike a missing file, which ends the program.
    TWindowFixture fixture(std::string{});
    TMain& main = fixture.open();
    QVERIFY(!main.startupFailed());
    QCOMPARE(main.rowCount(), 0);
    // With no rows there is nothing to select, and -1 says so.
    QCOMPARE(main.selectedRow(), -1);
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QStringLiteral("0"));
    QVERIFY(fixture.boxes.shown().empty());
    QVERIFY(!main.modified());
}

void TestMainWindow::startupKeepsFileOrderAndSelectsFirstRow() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.open();
    QCOMPARE(main.rowCount(), 3);
    // This row settles the question: sorted by Spanish infinitive, abrir would come first.
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("comer"));
    QCOMPARE(recordAt(main, 2)->spanish.infinitive, std::string("hablar"));
    QCOMPARE(main.selectedRow(), 0);
    // The order is already set to the Spanish infinitive although the rows above stand in file
    // order. Loading must not sort the list by it.
    QCOMPARE(int(sortOrder(main)), int(SORT_SPANISH_INFINITIVE));
    QVERIFY(!main.modified());
    QVERIFY(fixture.boxes.shown().empty());
}

void TestMainWindow::programRunsAndClosesCleanly() {
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    QStringList shownWhileRunning;
    // Queued before the program starts, because runQuelvora() returns only when its event loop
    // ends. The closure runs once that loop is going and closes the window from inside.
    QTimer::singleShot(0, [&] {
        shownWhileRunning = visibleWindows();
        // topLevelWidgets() returns a list of its own, so closing a window does not disturb the
        // loop.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<TMain*>(widget))
                widget->close();
    });
    QCOMPARE(runQuelvora(), 0);
    QCOMPARE(shownWhileRunning, QStringList{"Main"});
    QVERIFY(fixture.boxes.shown().empty());
    // A run without edits must not rewrite the file, nor leave a second one beside it.
    QCOMPARE(fixture.fileBytes(), before);
    QCOMPARE(fixture.entries(), QStringList{"lexidata.dat"});
}

void TestMainWindow::closeAsksNothingWithoutEdits() {
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    child<QPushButton>(main, "btNew")->click(); // an empty record, not yet a change
    // Moving from the new record to another row must not turn it into a change either.
    main.selectRow(1);
    QVERIFY(main.close());
    QVERIFY(fixture.boxes.shown().empty());
    QCOMPARE(fixture.fileBytes(), before);
}

void TestMainWindow::closeAfterEditAnsweredNoWritesNothing() {
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    editEnglish(main, 0, "devour");
    // The answer has to be queued before close(), because the question is asked and answered
    // inside that call.
    fixture.boxes.answerNext(TMessageAnswer::No);
    QVERIFY(main.close());
    QVERIFY(!main.isVisible());

    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    const TMessageRequest& box = fixture.boxes.shown().front();
    QCOMPARE(box.caption, QStringLiteral("Warning"));
    QCOMPARE(box.text, QStringLiteral("Do you want to save changes?"));
    QCOMPARE(int(box.icon), int(TMessageIcon::Question));
    QCOMPARE(int(box.buttons), int(TMessageButtons::YesNoCancel));
    QCOMPARE(fixture.fileBytes(), before);
    QCOMPARE(fixture.entries(), QStringList{"lexidata.dat"});
}

void TestMainWindow::closeAfterEditAnsweredYesSaves() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    editEnglish(main, 0, "devour");
    fixture.boxes.answerNext(TMessageAnswer::Yes);
    QVERIFY(main.close());
    std::vector<tVerbContainer> expected = threeVerbs();
    expected[0].english.infinitive = "devour";
    // The comparison is made on bytes, so the order and layout of the records count as well as the
    // edited word.
    QCOMPARE(fixture.fileBytes(), savedForm(expected));
    // The one box is the question. A successful save adds no message of its own.
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
}

void TestMainWindow::closeKeepsWindowOpenWhenSaveIsRefused() {
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    child<QPushButton>(main, "btNew")->click(); // an empty infinitive
    // The new record alone does not count as a change, so this edit is what makes close() ask.
    editEnglish(main, 0, "devour");

    fixture.boxes.answerNext(TMessageAnswer::Yes);
    // close() returns false when the window refuses to close. The refused save must stop the
    // closing, or the edit would be lost.
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    QVERIFY(main.modified());
    QCOMPARE(fixture.boxes.texts(),
             (QStringList{"Do you want to save changes?", invalidInfinitiveText}));
    // The refused save has moved the selection to the record at fault. Rows 0 to 2 come from the
    // file, and row 3 is the one btNew added.
    QCOMPARE(main.selectedRow(), 3);
    QCOMPARE(fixture.fileBytes(), before);

    // Answering No skips the save and with it the check of the infinitives, so the window closes
    // although the invalid record is still in the list.
    fixture.boxes.answerNext(TMessageAnswer::No);
    QVERIFY(main.close());
    QCOMPARE(fixture.fileBytes(), before);
}

void TestMainWindow::exitButtonClosesLikeCloseBox() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    child<QPushButton>(main, "btNew")->click();
    editEnglish(main, 0, "devour");

    fixture.boxes.answerNext(TMessageAnswer::Yes);
    QTest::mouseClick(child<QPushButton>(main, "btExit"), Qt::LeftButton);
    QVERIFY(main.isVisible());
    // The question and the refusal of the empty infinitive. The boxes are not cleared in between,
    // so the later count of 3 means that the second click added the question alone.
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{2});

    fixture.boxes.answerNext(TMessageAnswer::No);
    QTest::mouseClick(child<QPushButton>(main, "btExit"), Qt::LeftButton);
    QVERIFY(!main.isVisible());
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{3});
}

void TestMainWindow::saveReportsFirstInvalidRow() {
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    // Emptied in the record itself, without setModified(), so that the flag is exactly what the
    // loop below sets.
    recordAt(main, 2)->spanish.infinitive.clear();
    // Changed but still valid: the check has to pass over this row and stop at row 2.
    recordAt(main, 1)->english.infinitive = "unlock";
    // Another page is put in front and the focus moved away, so that the first refused save has to
    // bring back both the Spanish page and the infinitive field.
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsEnglish"));
    child<QPushButton>(main, "btNew")->setFocus();
    child<QPushButton>(main, "btNew")->click(); // a second invalid row, later in the list

    // A refused save must leave the flag as it found it. The pass with false also shows that the
    // button checks the rows even when nothing is marked as changed.
    for (const bool modifiedBefore : {false, true}) {
        setModified(main, modifiedBefore);
        // Needed in each pass, because the texts are compared with a list of exactly one message.
        fixture.boxes.clear();
        QTest::mouseClick(child<QPushButton>(main, "btSaveChanges"), Qt::LeftButton);
        // The new record at row 3 is invalid too, so the first invalid row is reported, not the
        // last or the selected one.
        QCOMPARE(main.selectedRow(), 2);
        QCOMPARE(fixture.boxes.texts(), QStringList{invalidInfinitiveText});
        QCOMPARE(fixture.boxes.shown().front().caption, QStringLiteral("Error"));
        QCOMPARE(int(fixture.boxes.shown().front().icon), int(TMessageIcon::Error));
        QCOMPARE(child<QTabWidget>(main, "pcSetup")->currentWidget(),
                 child<QWidget>(main, "tsSpanish"));
        if (child<TSpanishEdit>(main, "edInfinitive"))
            QCOMPARE(QApplication::focusWidget(),
                     static_cast<QWidget*>(child<TSpanishEdit>(main, "edInfinitive")));
        QCOMPARE(main.modified(), modifiedBefore);
        QCOMPARE(fixture.fileBytes(), before);
        QCOMPARE(fixture.entries(), QStringList{"lexidata.dat"});
    }
}

void TestMainWindow::saveWritesSortedFileAndKeepsListOrder() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    QTest::mouseClick(child<QPushButton>(main, "btEnglish"), Qt::LeftButton); // eat, open, speak
    main.selectRow(2);
    child<QPushButton>(main, "btCopy")->click();
    // The copy of speak stands at row 3, after the original. Renamed to talk, it differs from row
    // 2 in the English word only.
    editEnglish(main, 3, "talk");
    const std::vector<std::string> listOrder{"eat", "open", "speak", "talk"};

    QVERIFY(main.saveVerbs());
    QVERIFY(!main.modified());
    std::vector<tVerbContainer> expected = threeVerbs();
    // Two records now share the infinitive hablar. Both must be written; a save that merged them
    // would fail the comparison of bytes.
    expected.push_back(makeVerb("hablar", "talk"));
    QCOMPARE(fixture.fileBytes(), savedForm(expected));
    QCOMPARE(fixture.entries(), QStringList{"lexidata.dat"});
    // The order in the file must not carry over to the visible rows, which still read eat, open,
    // speak, talk.
    for (int row = 0; row < main.rowCount(); ++row)
        QCOMPARE(recordAt(main, row)->english.infinitive, listOrder[row]);
    QVERIFY(fixture.boxes.shown().empty());
}

void TestMainWindow::saveEmptyListWritesEmptyFile() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    child<QPushButton>(main, "btDelete")->click();
    QVERIFY(main.saveVerbs());
    // Saving no verbs keeps the file, with zero bytes, instead of removing it.
    // startupWithEmptyFile shows that such a file opens without an error.
    QVERIFY(fixture.fileExists(QStringLiteral("lexidata.dat")));
    QCOMPARE(fixture.fileBytes(), std::string{});
}

void TestMainWindow::saveFailureKeepsChanges_data() {
    QTest::addColumn<TFailingFileSystem::Step>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");

    // Each row joins a failing step and an errno value with the sentence the user must get to
    // read.
    QTest::newRow("disk full while writing")
        << TFailingFileSystem::WRITE << ENOSPC << "The disk is full.";
    // EACCES while creating a file is told as a problem of the folder. A data file that is itself
    // read-only has another sentence, tested in saveFailureOnReadOnlyFile.
    QTest::newRow("folder not writable") << TFailingFileSystem::CREATE << EACCES
                                         << "The folder of lexidata.dat cannot be written to.";
    QTest::newRow("disk error on rename")
        << TFailingFileSystem::RENAME << EIO
        << "The disk reported an error while saving lexidata.dat.";
    QTest::newRow("read-only disk on sync")
        << TFailingFileSystem::SYNC << EROFS << "The disk is read-only.";
}

void TestMainWindow::saveFailureKeepsChanges() {
    QFETCH(TFailingFileSystem::Step, step);
    QFETCH(int, error);
    QFETCH(QString, reason);

    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    TFailingFileSystem failing(step, error);
    // The window is given the address, so the object has to live until setSaveFileSystem(nullptr)
    // below takes it out of use.
    main.setSaveFileSystem(&failing);
    editEnglish(main, 0, "devour");

    QTest::mouseClick(child<QPushButton>(main, "btSaveChanges"), Qt::LeftButton);
    // Nothing reached the data file, so the flag has to stay set. Otherwise closing would drop the
    // edit without a question.
    QVERIFY(main.modified());
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    const TMessageRequest& box = fixture.boxes.shown().front();
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(int(box.icon), int(TMessageIcon::Error));
    QCOMPARE(int(box.buttons), int(TMessageButtons::Ok));
    QVERIFY2(box.text.startsWith(QStringLiteral("Unable to save 'lexidata.dat'.")),
             qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QCOMPARE(fixture.fileBytes(), before);
    // Steps after the creation fail when a new file may already stand beside the data file. This
    // checks that none is left behind.
    QCOMPARE(fixture.entries(), QStringList{"lexidata.dat"});

    // At exit the window stays open; once the problem is gone, saving works.
    fixture.boxes.answerNext(TMessageAnswer::Yes);
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    main.setSaveFileSystem(nullptr);
    QVERIFY(main.saveVerbs());
    QVERIFY(!main.modified());
    QVERIFY(fixture.fileBytes() != before);
}

void TestMainWindow::saveFailureOnReadOnlyFile() {
    TWindowFixture fixture(threeVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.openShown();
    editEnglish(main, 0, "devour");
    const QString path = fixture.filePath(QStringLiteral("lexidata.dat"));
    // Replacing a file by a rename needs rights on the folder, not on the old file. Permissions
    // alone would therefore not stop such a save; the file's own write access has to be looked at.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    QVERIFY(!main.saveVerbs());
    QVERIFY(main.modified());
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    QVERIFY2(
        fixture.boxes.shown().front().text.contains(QStringLiteral("lexidata.dat is read-only.")),
        qPrintable(fixture.boxes.shown().front().text));
    QCOMPARE(fixture.fileBytes(), before);
    QCOMPARE(fixture.entries(), QStringList{"lexidata.dat"});

    fixture.boxes.answerNext(TMessageAnswer::Yes);
    QVERIFY(!main.close());

    // With write permission back, the same answer that failed above now saves and closes.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    fixture.boxes.answerNext(TMessageAnswer::Yes);
    QVERIFY(main.close());
    QVERIFY(fixture.fileBytes() != before);
}

void TestMainWindow::aboutBoxCloses_data() {
    QTest::addColumn<QString>("action");
    // Qt has two keys here: Key_Return is the main one and Key_Enter normally the one on the
    // keypad, so each needs its own row.
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Return") << "Return";
    QTest::newRow("click OK") << "click";
}

void TestMainWindow::aboutBoxCloses() {
    QFETCH(QString, action);
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();

    // Filled while the dialog is up and compared after it has closed. A failed QCOMPARE inside the
    // closure would return from the closure only, and the dialog would stay open.
    QString caption;
    QSize size;
    bool okIsDefault = false;
    QWidget* focused = nullptr;
    // Queued before the click on btAbout, since that click does not return until the dialog is
    // closed. The timer fires in the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* about = qobject_cast<TAbout*>(QApplication::activeModalWidget());
        if (!about)
            return;
        caption = about->windowTitle();
        size = about->size();
        okIsDefault = about->btOK->isDefault();
        // The focus widget can be relied on only once the window is active. If it never becomes
        // active, focused stays null and the comparison at the end fails.
        if (QTest::qWaitFor([about] { return QApplication::activeWindow() == about; }))
            focused = QApplication::focusWidget();
        if (action == QLatin1String("Escape"))
            QTest::keyClick(about->btOK, Qt::Key_Escape);
        else if (action == QLatin1String("Enter"))
            QTest::keyClick(about->btOK, Qt::Key_Enter);
        else if (action == QLatin1String("Return"))
            QTest::keyClick(about->btOK, Qt::Key_Return);
        else
            QTest::mouseClick(about->btOK, Qt::LeftButton);
    });
    // If the key or click does not close the dialog, this rejects it after 5 seconds, so the test
    // fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, child<TAbout>(main, "About"), &QDialog::reject);
    watchdog.start(5000);

    QTest::mouseClick(child<QPushButton>(main, "btAbout"), Qt::LeftButton);
    // Escape must end in Accepted too. QDialog's usual handling of that key gives Rejected, and so
    // does the watchdog.
    QCOMPARE(child<TAbout>(main, "About")->result(), int(QDialog::Accepted));
    QVERIFY(!child<TAbout>(main, "About")->isVisible());
    QCOMPARE(caption, QStringLiteral("About"));
    // The design size, or larger when the font needs it.
    QVERIFY(size.width() >= 462 && size.height() >= 300);
    QVERIFY(okIsDefault);
    QCOMPARE(focused, static_cast<QWidget*>(child<TAbout>(main, "About")->btOK));
}

void TestMainWindow::aboutPictureIsBlackOnWhite() {
    const QImage picture = TAbout::drawPicture();
    QCOMPARE(picture.size(), QSize(201, 151));
    QCOMPARE(picture.depth(), 24);
    int white = 0;
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // Equal channels mean pure grey. Text smoothed with coloured edges would fail here.
            QVERIFY(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
            // Each comparison adds 0 or 1. Smoothed edges that are neither pure white nor darker
            // than 64 count for neither sum.
            white += pixel == qRgb(255, 255, 255);
            dark += qGray(pixel) < 64;
        }
    // The picture has 201 x 151 = 30351 pixels, so more than 15175 must be pure white.
    QVERIFY(white > picture.width() * picture.height() / 2);
    QVERIFY(dark > 200); // ink enough for several words
}

void TestMainWindow::exceptionInEventLoopIsShownAndProgramGoesOn() {
    TMessageBoxRecorder boxes;
    TThrowingObject target;
    QEvent failing(QEvent::User);
    // Sent directly, the exception must be caught on the way and turned into a false result. If it
    // came through, it would end the test here.
    QVERIFY(!QCoreApplication::sendEvent(&target, &failing));
    // The queue takes ownership of posted events and deletes them, hence new. sendEvent() does
    // not, so the event above can live on the stack.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    // This type does not throw. It stands behind the failing event in the queue, so it arrives
    // only if delivery goes on after the exception.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 1)));
    QCoreApplication::processEvents();

    // One box for the event that was sent and one for the event that was posted.
    QCOMPARE(boxes.shown().size(), std::size_t{2});
    QCOMPARE(boxes.shown().front().caption, QStringLiteral("Quelvora"));
    QCOMPARE(boxes.shown().front().text, QStringLiteral("the handler failed"));
    QCOMPARE(int(boxes.shown().front().icon), int(TMessageIcon::Error));
    QCOMPARE(target.otherEvents, 1);
}

QUELVORA_GUI_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
