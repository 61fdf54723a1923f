// Data files other than lexidata.dat: a path given at start-up, the File
// menu's Open, Save As and Merge, and the warning about one verb saved twice.
#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <deque>

#include "gui/common/FileDialogs.h"
#include "gui/main/MainWindow.h"
#include "gui/main/Program.h"
#include "support/GuiTestSupport.h"
#include "verbfile/VerbFile.h"

namespace {

// Stands in for the user at every file dialog while it exists: records the
// question and answers with the next queued path, or cancels.
class TFileDialogRecorder {
  public:
    // The registered lambda holds this, so the recorder has to stay at one address while it is
    // registered. Each request is recorded before the queue is looked at, so a cancelled dialog
    // also counts in asked.
    TFileDialogRecorder() {
        setFileAnswerer([this](const TFileRequest& request) {
            asked.push_back(request);
            // With no path queued the answer is a null QString, which stands for a cancelled
            // dialog. A test that wants a cancel therefore queues nothing.
            if (answers_.empty())
                return QString();
            const QString next = answers_.front();
            answers_.pop_front();
            return next;
        });
    }
    // Replaces the lambda with an empty answerer before the members are destroyed. Otherwise a
    // later dialog would call into a dead recorder.
    ~TFileDialogRecorder() { setFileAnswerer({}); }
    // A copy would have its own lists while the lambda still filled the original's, and destroying
    // the copy would unregister the original.
    TFileDialogRecorder(const TFileDialogRecorder&) = delete;
    TFileDialogRecorder& operator=(const TFileDialogRecorder&) = delete;

    void answerNext(const QString& path) { answers_.push_back(path); }
    std::vector<TFileRequest> asked;

  private:
    // First in, first out: paths must be queued in the order in which the dialogs will ask.
    std::deque<QString> answers_;
};

// Takes the verb by value and returns the changed copy, so calls can be nested inside initialiser
// lists without touching a shared verb.
tVerbContainer withClarifier(tVerbContainer verb, const std::string& clarifier) {
    verb.english.clarifier = clarifier;
    return verb;
}

tVerbContainer reflexiveEnglish(tVerbContainer verb) {
    verb.english.reflexive = true;
    return verb;
}

// The order matters: tests address hablar as row 0 and comer as row 1, and build their expected
// files from this same list.
std::vector<tVerbContainer> twoVerbs() {
    return {makeVerb("hablar", "speak"), makeVerb("comer", "eat")};
}

// Changes the record directly instead of through the English tab, so the row refresh and the
// modified flag have to be supplied by hand. The row must exist, because the record pointer is
// dereferenced unchecked.
void editEnglish(TMain& main, int row, const std::string& english) {
    recordAt(main, row)->english.infinitive = english;
    updateRow(main, row);
    setModified(main, true);
}

// Reads the records in row order, so a comparison checks both which verbs are there and how they
// are ordered. The stored strings are decoded as Latin-1, one byte to a character.
QStringList spanishColumn(TMain& main) {
    QStringList texts;
    for (int row = 0; row < main.rowCount(); ++row)
        texts << QString::fromLatin1(recordAt(main, row)->spanish.infinitive.c_str());
    return texts;
}

} // namespace

// QTest::addColumn and QFETCH carry values in a QVariant, so the vector type has to be declared to
// the meta-type system before the first table that uses it.
Q_DECLARE_METATYPE(std::vector<tVerbContainer>)

class TestDataFiles : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it
    // fills the table for its namesake, which then runs once per row.
    void pathGivenAtStartupIsTheDataFile();
    void missingPathNamesTheFolderLookedIn();
    void programOpensTheGivenPath();
    void fileMenuOffersItsCommands();
    void openAsksAboutUnsavedChanges_data();
    void openAsksAboutUnsavedChanges();
    void openOfUnreadableFileKeepsTheList();
    void saveAsMovesTheWindowToTheNewFile();
    void saveAsCancelledWritesNothing();
    void mergeAddsOnlyMissingVerbs();
    void mergeOfNothingNewLeavesListUnmodified();
    void saveWarnsAboutOneVerbTwice_data();
    void saveWarnsAboutOneVerbTwice();
    void saveAnywayWritesBothCopies();
};

// Opens a file in a subfolder by relative path, edits and saves it, then checks that the save went
// back to that file and left lexidata.dat alone.
void TestDataFiles::pathGivenAtStartupIsTheDataFile() {
    TWindowFixture fixture(twoVerbs());
    QDir(fixture.folder()).mkdir(QStringLiteral("class"));
    const QString other = fixture.filePath(QStringLiteral("class/spring.dat"));
    fixture.writeFile(QStringLiteral("class/spring.dat"),
                      formatVerbFile({makeVerb("vivir", "live")}));
    // Taken before the window exists, so the later comparison covers both the start and the save.
    const std::string lexidata = fixture.fileBytes();

    TMain main(QStringLiteral("class/spring.dat"));
    QVERIFY(!main.startupFailed());
    // The title carries the file name without its folder. Qt shows [*] as the modified marker, and
    // windowTitle() returns the placeholder itself, whatever the state of the flag.
    QCOMPARE(main.windowTitle(), QStringLiteral("spring.dat[*] - Quelvora"));
    QCOMPARE(main.rowCount(), 1);
    editEnglish(main, 0, "dwell");
    QVERIFY(main.saveVerbs());
    tVerbContainer edited = makeVerb("vivir", "dwell");
    QCOMPARE(fixture.fileBytes(QStringLiteral("class/spring.dat")), formatVerbFile({edited}));
    QCOMPARE(fixture.fileBytes(), lexidata);
    // The temporary file of the save lived beside the file, and is gone.
    QCOMPARE(QDir(fixture.filePath(QStringLiteral("class"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"spring.dat"});
    QVERIFY(fixture.boxes.shown().empty());
    Q_UNUSED(other);
}

void TestDataFiles::missingPathNamesTheFolderLookedIn() {
    TWindowFixture fixture{tNoDataFile{}};
    // The folder exists and just the file is absent, so the message has a real folder to name.
    QDir(fixture.folder()).mkdir(QStringLiteral("class"));
    TMain main(QStringLiteral("class/autumn.dat"));
    QVERIFY(main.startupFailed());
    // The relative path is split: the file name appears twice, and the folder is shown as a full
    // path below the current directory, with the platform's separators. Comparing the whole list
    // also proves that one box was shown.
    QCOMPARE(fixture.boxes.texts(),
             QStringList{QStringLiteral("Unable to open 'autumn.dat'.  Make sure 'autumn.dat' is "
                                        "in the folder Quelvora looked in:\n\n%1")
                             .arg(QDir::toNativeSeparators(
                                 QDir::current().filePath(QStringLiteral("class"))))});
}

// Runs the whole program instead of a bare window. The window lives inside runQuelvora, so what
// the test wants to know must be copied out while the event loop is running.
void TestDataFiles::programOpensTheGivenPath() {
    TWindowFixture fixture{tNoDataFile{}};
    fixture.writeFile(QStringLiteral("winter.dat"), formatVerbFile(twoVerbs()));
    QString title;
    // Starts at a count no list can have, so the later check for 2 fails if the timer never found
    // a window.
    int rows = -1;
    // Queued before the program starts and delivered once events are processed. Capturing by
    // reference is sound because the locals outlive the runQuelvora call below.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* main = qobject_cast<TMain*>(widget)) {
                title = main->windowTitle();
                rows = main->rowCount();
                // Closes the window after its title and row count are read, so that the run can
                // end and return its exit code.
                main->close();
            }
    });
    QCOMPARE(runQuelvora(fixture.filePath(QStringLiteral("winter.dat"))), 0);
    QCOMPARE(title, QStringLiteral("winter.dat[*] - Quelvora"));
    QCOMPARE(rows, 2);
    QVERIFY(fixture.boxes.shown().empty());
    // The fixture began without a data file, so this shows that opening a named file does not
    // create the default one as a side effect.
    QVERIFY(!fixture.fileExists(QStringLiteral("lexidata.dat")));
}

void TestDataFiles::fileMenuOffersItsCommands() {
    TWindowFixture fixture(twoVerbs());
    // The window has to be shown here, since visibility and the final geometry are checked below.
    TMain& main = fixture.openShown();
    auto* button = child<QToolButton>(main, "btFile");
    QCOMPARE(button->text(), QStringLiteral("File"));
    QVERIFY(button->isVisible());
    QVERIFY(QRect(QPoint(0, 0), main.size()).contains(button->geometry()));
    // The loop variable doubles as the failure message, so a failed check names the widget that
    // the File button overlaps.
    for (const char* other : {"btDelete", "btSaveChanges", "pcSetup"})
        QVERIFY2(!button->geometry().intersects(child<QWidget>(main, other)->geometry()), other);
    // actions() also returns entries without a caption, such as separators. They appear as empty
    // strings, so the comparison fixes the grouping as well as the order.
    QStringList captions;
    for (QAction* action : button->menu()->actions())
        captions << action->text();
    QCOMPARE(captions,
             (QStringList{"Open...", "Save As...", "Merge...", "", "2010 Spelling (guio, rio, hui)",
                          "Show vos Forms (hablás, tené)", "", "Undo", "Redo"}));

    // Each item asks its own question, and a cancelled dialog changes nothing.
    TFileDialogRecorder dialogs;
    // Pairs the name by which an action is found with the question its dialog must ask.
    const struct {
        const char* action;
        TFileQuestion question;
    } items[] = {{"acOpen", TFileQuestion::Open},
                 {"acSaveAs", TFileQuestion::SaveAs},
                 {"acMerge", TFileQuestion::Merge}};
    for (const auto& item : items) {
        // Cleared on each pass, so the count of one below belongs to this action alone and front()
        // is its request.
        dialogs.asked.clear();
        child<QAction>(main, item.action)->trigger();
        QCOMPARE(dialogs.asked.size(), std::size_t{1});
        // Cast to int so that a failure prints both values as numbers.
        QCOMPARE(int(dialogs.asked.front().question), int(item.question));
        QCOMPARE(dialogs.asked.front().folder, QDir::currentPath());
    }
    // Checked after all three cancelled dialogs: rows, modified flag, message boxes and folder
    // contents must be as they were at the start.
    QCOMPARE(main.rowCount(), 2);
    QVERIFY(!main.modified());
    QVERIFY(fixture.boxes.shown().empty());
    QCOMPARE(fixture.entries(), QStringList{"lexidata.dat"});
}

// The first three columns set up the case, the last two give its outcome. They are separate
// because lexidata.dat may be saved although no other file is opened in the end.
void TestDataFiles::openAsksAboutUnsavedChanges_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer"); // to "Do you want to save changes?"; -1: not asked
    QTest::addColumn<bool>("chooseFile");
    QTest::addColumn<bool>("lexidataSaved");
    QTest::addColumn<bool>("opened");

    QTest::newRow("no edits: nothing asked") << false << -1 << true << false << true;
    QTest::newRow("Yes saves, then opens")
        << true << int(TMessageAnswer::Yes) << true << true << true;
    QTest::newRow("No drops the edits") << true << int(TMessageAnswer::No) << true << false << true;
    // The save comes before the file dialog, so cancelling that dialog does not undo it:
    // lexidata.dat holds the edit, but the window stays on it.
    QTest::newRow("Yes, then no file chosen")
        << true << int(TMessageAnswer::Yes) << false << true << false;
    QTest::newRow("no file chosen") << false << -1 << false << false << false;
    // A path is queued although no dialog may appear. If one did, it would be answered and
    // other.dat opened, and the test would fail.
    QTest::newRow("Cancel keeps the window as it is")
        << true << int(TMessageAnswer::Cancel) << true << false << false;
}

void TestDataFiles::openAsksAboutUnsavedChanges() {
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, chooseFile);
    QFETCH(bool, lexidataSaved);
    QFETCH(bool, opened);

    TWindowFixture fixture(twoVerbs());
    const std::string before = fixture.fileBytes();
    // Three verbs against the two in lexidata.dat, and none in common, so the row count and the
    // Spanish column each tell which file is loaded.
    const std::vector<tVerbContainer> others{makeVerb("vivir", "live"), makeVerb("abrir", "open"),
                                             makeVerb("beber", "drink")};
    fixture.writeFile(QStringLiteral("other.dat"), formatVerbFile(others));
    TMain& main = fixture.open();
    if (edited)
        editEnglish(main, 0, "talk");
    // An answer is queued just for rows that expect the question; for the others the number of
    // boxes shown must be zero.
    if (answer >= 0)
        fixture.boxes.answerNext(TMessageAnswer(answer));
    TFileDialogRecorder dialogs;
    if (chooseFile)
        dialogs.answerNext(fixture.filePath(QStringLiteral("other.dat")));

    // The return value means that another file was opened. It is false on a cancel at either step,
    // even if the save before it succeeded.
    QCOMPARE(main.openDataFile(), opened);

    QCOMPARE(fixture.boxes.shown().size(), std::size_t(answer >= 0 ? 1 : 0));
    if (answer >= 0)
        QCOMPARE(fixture.boxes.shown().front().text,
                 QStringLiteral("Do you want to save changes?"));
    const bool cancelled = answer == int(TMessageAnswer::Cancel);
    // Cancelling the save question ends the command before any file dialog; every other row
    // reaches the dialog once.
    QCOMPARE(dialogs.asked.size(), std::size_t(cancelled ? 0 : 1));
    if (cancelled)
        QVERIFY(main.modified());
    // Repeats the edit made through editEnglish on a fresh list, giving the content that
    // lexidata.dat must have if it was saved.
    std::vector<tVerbContainer> edits = twoVerbs();
    edits[0].english.infinitive = "talk";
    QCOMPARE(fixture.fileBytes(), lexidataSaved ? savedForm(edits) : before);
    if (opened) {
        QCOMPARE(spanishColumn(main), (QStringList{"vivir", "abrir", "beber"}));
        // The new list starts with its first verb selected, and the count label follows the new
        // number of rows.
        QCOMPARE(main.selectedRow(), 0);
        QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QStringLiteral("3"));
        QCOMPARE(main.windowTitle(), QStringLiteral("other.dat[*] - Quelvora"));
        // The data file is the full path as the dialog returned it, while the title above shows
        // just its last part.
        QCOMPARE(main.dataFile(), fixture.filePath(QStringLiteral("other.dat")));
        QVERIFY(!main.modified());
        // Saving now writes the opened file.
        editEnglish(main, 1, "unlock");
        QVERIFY(main.saveVerbs());
        std::vector<tVerbContainer> expected = others;
        expected[1].english.infinitive = "unlock";
        QCOMPARE(fixture.fileBytes(QStringLiteral("other.dat")), savedForm(expected));
    } else {
        QCOMPARE(main.rowCount(), 2);
        QCOMPARE(main.windowTitle(), QStringLiteral("lexidata.dat[*] - Quelvora"));
        // Cancel after an edit gives true and not false, so still modified. Yes without a file
        // gives true and not true, so unmodified, because the edit is already on disk. With no
        // edit it is false.
        QCOMPARE(main.modified(), edited && !lexidataSaved);
    }
}

// A failed open must leave the window on its old file: the verbs, the row count and the data file
// path survive, and one box reports the failure.
void TestDataFiles::openOfUnreadableFileKeepsTheList() {
    TWindowFixture fixture(twoVerbs());
    // A folder with a .dat name exists on disk but cannot be read as a file, which gives an open
    // error without relying on file permissions.
    QDir(fixture.folder()).mkdir(QStringLiteral("a folder.dat"));
    TMain& main = fixture.open();
    TFileDialogRecorder dialogs;
    dialogs.answerNext(fixture.filePath(QStringLiteral("a folder.dat")));
    QVERIFY(!main.openDataFile());
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    // Checks the beginning alone, so the rest of the message may change without breaking this
    // test.
    QVERIFY(fixture.boxes.shown().front().text.startsWith(
        QStringLiteral("Unable to open 'a folder.dat'.")));
    QCOMPARE(main.rowCount(), 2);
    QCOMPARE(main.dataFile(), QStringLiteral("lexidata.dat"));
}

// Save As writes the current list, unsaved edits included, to the chosen path and then adopts that
// path. The old file must keep the bytes it had before the edit.
void TestDataFiles::saveAsMovesTheWindowToTheNewFile() {
    TWindowFixture fixture(twoVerbs());
    const std::string before = fixture.fileBytes();
    TMain& main = fixture.open();
    editEnglish(main, 0, "talk");
    TFileDialogRecorder dialogs;
    const QString copy = fixture.filePath(QStringLiteral("copy.dat"));
    dialogs.answerNext(copy);
    QVERIFY(main.saveDataFileAs());

    std::vector<tVerbContainer> edits = twoVerbs();
    edits[0].english.infinitive = "talk";
    QCOMPARE(fixture.fileBytes(QStringLiteral("copy.dat")), savedForm(edits));
    QCOMPARE(fixture.fileBytes(), before);
    // The edit counts as saved although it went to a different file, because that file is now the
    // window's own.
    QVERIFY(!main.modified());
    QCOMPARE(main.windowTitle(), QStringLiteral("copy.dat[*] - Quelvora"));
    QCOMPARE(main.dataFile(), copy);

    // From now on Save writes the new file, and lexidata.dat stays as it was.
    editEnglish(main, 1, "dine");
    QVERIFY(main.saveVerbs());
    // Added to the earlier edit, so the expected file has both talk and dine: the second save
    // writes the whole list, not just the last change.
    edits[1].english.infinitive = "dine";
    QCOMPARE(fixture.fileBytes(QStringLiteral("copy.dat")), savedForm(edits));
    QCOMPARE(fixture.fileBytes(), before);
    QVERIFY(fixture.boxes.shown().empty());
    // Listing the whole folder also shows that neither save left a temporary file behind.
    QCOMPARE(fixture.entries(), (QStringList{"copy.dat", "lexidata.dat"}));
}

// No path is queued, so the recorder cancels. The edit must survive as unsaved, under the old file
// name and with no new file in the folder.
void TestDataFiles::saveAsCancelledWritesNothing() {
    TWindowFixture fixture(twoVerbs());
    TMain& main = fixture.open();
    editEnglish(main, 0, "talk");
    TFileDialogRecorder dialogs;
    QVERIFY(!main.saveDataFileAs());
    QVERIFY(main.modified());
    QCOMPARE(fixture.entries(), QStringList{"lexidata.dat"});
    QCOMPARE(main.dataFile(), QStringLiteral("lexidata.dat"));
}

// Two verbs are the same when the Spanish infinitive, the English infinitive, the reflexive flag
// and the clarifier all match. The extra arguments given to some makeVerb calls do not make a verb
// different.
void TestDataFiles::mergeAddsOnlyMissingVerbs() {
    TWindowFixture fixture({makeVerb("hablar", "speak"), makeVerb("comer", "eat"),
                            withClarifier(makeVerb("llevar", "take"), "carry")});
    // Seven verbs come in: four are added, two match verbs already in the list, and one repeats a
    // verb added earlier in the same merge. The last case needs each new verb to be compared with
    // those just added as well.
    const std::vector<tVerbContainer> incoming{
        makeVerb("hablar", "speak", 0, 3),                  // the same verb: skipped
        makeVerb("hablar", "talk"),                         // other English: added
        reflexiveEnglish(makeVerb("comer", "eat")),         // "eat oneself": added
        withClarifier(makeVerb("llevar", "take"), "carry"), // the same verb: skipped
        withClarifier(makeVerb("llevar", "take"), "wear"),  // other clarifier: added
        makeVerb("vivir", "live"),                          // added
        makeVerb("vivir", "live", 0, 2),                    // already added: skipped
    };
    fixture.writeFile(QStringLiteral("more.dat"), formatVerbFile(incoming));
    TMain& main = fixture.open();
    TFileDialogRecorder dialogs;
    dialogs.answerNext(fixture.filePath(QStringLiteral("more.dat")));
    // True means that the merge was carried out, not that something was added; the next test gets
    // true with nothing new.
    QVERIFY(main.mergeDataFile());

    // The three existing rows keep their places and the added verbs follow in the order of the
    // incoming file. That puts the reflexive comer in row 4 and the llevar with "wear" in row 5.
    QCOMPARE(spanishColumn(main),
             (QStringList{"hablar", "comer", "llevar", "hablar", "comer", "llevar", "vivir"}));
    QCOMPARE(recordAt(main, 4)->english.reflexive, true);
    QCOMPARE(recordAt(main, 5)->english.clarifier, std::string("wear"));
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QStringLiteral("7"));
    QVERIFY(main.modified());
    // The merged file is just a source: a later save still goes to lexidata.dat.
    QCOMPARE(main.dataFile(), QStringLiteral("lexidata.dat"));
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    const TMessageRequest& summary = fixture.boxes.shown().front();
    QCOMPARE(summary.caption, QStringLiteral("Merge"));
    QCOMPARE(int(summary.icon), int(TMessageIcon::Information));
    // The two skip counts are kept apart: hablar and llevar were in the list, the second vivir was
    // repeated in the file. That is why vivir - live stands under both Added and Skipped.
    QCOMPARE(summary.text,
             QStringLiteral("Merged 'more.dat'.\nAdded 4 verbs; skipped 2 already in this "
                            "database and 1 repeated in the other database.\n\nAdded:\n    hablar "
                            "- talk\n    comer - eat "
                            "oneself\n    llevar - take (wear)\n    vivir - live\n\nSkipped:\n"
                            "    hablar - speak\n    llevar - take (carry)\n    vivir - live"));
}

void TestDataFiles::mergeOfNothingNewLeavesListUnmodified() {
    TWindowFixture fixture(twoVerbs());
    fixture.writeFile(QStringLiteral("same.dat"), formatVerbFile({makeVerb("comer", "eat")}));
    TMain& main = fixture.open();
    TFileDialogRecorder dialogs;
    dialogs.answerNext(fixture.filePath(QStringLiteral("same.dat")));
    QVERIFY(main.mergeDataFile());
    QCOMPARE(main.rowCount(), 2);
    // A merge without additions must not set the flag, or closing would ask about changes that do
    // not exist.
    QVERIFY(!main.modified());
    // Parts with nothing to report are left out: there is no Added section and no count of
    // repeated verbs.
    QCOMPARE(fixture.boxes.texts(),
             QStringList{"Merged 'same.dat'.\nAdded no verbs; skipped 1 already in this "
                         "database.\n\nSkipped:\n    comer - eat"});
}

// Each row gives a list of verbs and the lines the warning must contain. The first three rows hold
// duplicates, the last four hold pairs that differ in just one of the compared parts.
void TestDataFiles::saveWarnsAboutOneVerbTwice_data() {
    QTest::addColumn<std::vector<tVerbContainer>>("verbs");
    QTest::addColumn<QStringList>("listed"); // empty: no warning

    QTest::newRow("same infinitive and English")
        << std::vector<tVerbContainer>{makeVerb("hablar", "speak"), makeVerb("comer", "eat"),
                                       makeVerb("hablar", "speak", 0, 3)}
        << QStringList{"    hablar - speak (2 times)"};
    // One line per verb with its total, not one per extra copy. comer is listed first although
    // vivir leads the file, so the lines do not follow file order.
    QTest::newRow("three times, and another pair")
        << std::vector<tVerbContainer>{makeVerb("vivir", "live"), makeVerb("comer", "eat"),
                                       makeVerb("vivir", "live"), makeVerb("comer", "eat"),
                                       makeVerb("vivir", "live")}
        << QStringList{"    comer - eat (2 times)", "    vivir - live (3 times)"};
    QTest::newRow("same clarified English")
        << std::vector<tVerbContainer>{withClarifier(makeVerb("llevar", "take"), "carry"),
                                       withClarifier(makeVerb("llevar", "take"), "carry")}
        << QStringList{"    llevar - take (carry) (2 times)"};
    QTest::newRow("other clarifier")
        << std::vector<tVerbContainer>{withClarifier(makeVerb("llevar", "take"), "carry"),
                                       withClarifier(makeVerb("llevar", "take"), "wear")}
        << QStringList{};
    QTest::newRow("one reflexive English")
        << std::vector<tVerbContainer>{makeVerb("lavar", "wash"),
                                       reflexiveEnglish(makeVerb("lavar", "wash"))}
        << QStringList{};
    QTest::newRow("other Spanish")
        << std::vector<tVerbContainer>{makeVerb("hablar", "speak"), makeVerb("charlar", "speak")}
        << QStringList{};
    // The Spanish infinitives are compared as written: the ending -se makes lavarse another verb
    // than lavar.
    QTest::newRow("reflexive Spanish")
        << std::vector<tVerbContainer>{makeVerb("lavar", "wash"), makeVerb("lavarse", "wash")}
        << QStringList{};
}

// Cancel (and the close box) saves nothing and keeps the window modified.
void TestDataFiles::saveWarnsAboutOneVerbTwice() {
    QFETCH(std::vector<tVerbContainer>, verbs);
    QFETCH(QStringList, listed);

    // Starts from an empty file, so a save that was refused can be recognised by the file still
    // being empty.
    TWindowFixture fixture(std::string{});
    TMain& main = fixture.open();
    for (const tVerbContainer& verb : verbs) {
        // The click appends a row, whose record is then overwritten through the pointer. The row
        // display has to be refreshed afterwards because that assignment bypasses the tabs.
        child<QPushButton>(main, "btNew")->click();
        *recordAt(main, main.rowCount() - 1) = verb;
        updateRow(main, main.rowCount() - 1);
    }
    setModified(main, true);
    // No answer is queued, so a warning box counts as cancelled. The save must therefore succeed
    // exactly in the rows that list no duplicates.
    QCOMPARE(main.saveVerbs(), listed.isEmpty());
    if (listed.isEmpty()) {
        QVERIFY(fixture.boxes.shown().empty());
        QCOMPARE(fixture.fileBytes(), savedForm(verbs));
        return;
    }
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    const TMessageRequest& box = fixture.boxes.shown().front();
    QCOMPARE(box.caption, QStringLiteral("Warning"));
    QCOMPARE(int(box.icon), int(TMessageIcon::Warning));
    QCOMPARE(int(box.buttons), int(TMessageButtons::SaveAnywayCancel));
    const QStringList lines = box.text.split(QLatin1Char('\n'));
    // Verb lines are recognised by their indent of four blanks, so the wording around them is not
    // fixed by this test.
    QStringList shown;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("    ")))
            shown << line;
    QCOMPARE(shown, listed);
    QCOMPARE(fixture.fileBytes(), std::string{});
    QVERIFY(main.modified());
}

// The warning does not repair anything: once accepted, the list is written in full, with both
// copies of hablar in their places.
void TestDataFiles::saveAnywayWritesBothCopies() {
    const std::vector<tVerbContainer> verbs{makeVerb("hablar", "speak"), makeVerb("comer", "eat"),
                                            makeVerb("hablar", "speak")};
    TWindowFixture fixture(verbs);
    TMain& main = fixture.open();
    // Set by hand so that the last check shows the save clearing it.
    setModified(main, true);
    // Must be queued before the save, because the box is answered during that call.
    fixture.boxes.answerNext(TMessageAnswer::SaveAnyway);
    QVERIFY(main.saveVerbs());
    QCOMPARE(fixture.fileBytes(), savedForm(verbs));
    QVERIFY(!main.modified());
}

// The test class is defined in this .cpp and has Q_OBJECT, so the moc output has to be included
// below, after the class.
QUELVORA_GUI_TEST_MAIN(TestDataFiles)
#include "test_datafiles.moc"
