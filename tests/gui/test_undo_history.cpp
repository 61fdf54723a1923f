// Undo and redo on the real window: sequences of what a user does (New,
// Duplicate, Delete, typing, clicks, Merge, saves) with Ctrl+Z and
// Ctrl+Shift+Z pressed in the list, each checked against the list, the
// selection, the modified state and the file a save then writes.
#include <QtTest>

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTreeView>
#include <QUndoStack>

#include <functional>
#include <string>
#include <vector>

#include "gui/common/FileDialogs.h"
#include "gui/common/SpanishEdit.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbListModel.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "verbfile/VerbCollection.h"
#include "verbfile/VerbFile.h"

namespace {

// Runs lists of user steps on a real window and compares the outcome with a table. A step is a
// function that takes the window; the data functions build vectors of them, and the test functions
// run them in order on a new fixture that starts with comer, abrir and hablar. The steps share the
// window's focus, selection and history, so their order matters. Undo and redo are key presses in
// the list, and a merge reads a file the fixture has written just before.
std::vector<tVerbContainer> threeVerbs() {
    return {makeVerb("comer", "eat"), makeVerb("abrir", "open"), makeVerb("hablar", "speak")};
}

QStringList spanishColumn(const TMain& main) {
    QStringList texts;
    for (int row = 0; row < main.rowCount(); ++row)
        texts << columnText(main, row, COLUMN_SPANISH);
    return texts;
}

// One thing the user does, as a user does it.
using tStep = std::function<void(TMain&)>;

// The focus is moved first because typing steps leave it in a text box, and a box with the focus
// keeps Ctrl+Z for itself.
void pressInList(TMain& main, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    verbList(main)->setFocus();
    QTest::keyClick(verbList(main), key, modifiers);
}

const tStep undo = [](TMain& main) { pressInList(main, Qt::Key_Z, Qt::ControlModifier); };
const tStep redo = [](TMain& main) {
    pressInList(main, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
};
const tStep newVerb = [](TMain& main) { child<QPushButton>(main, "btNew")->click(); };
const tStep duplicate = [](TMain& main) { child<QPushButton>(main, "btCopy")->click(); };
const tStep deleteKey = [](TMain& main) { pressInList(main, Qt::Key_Delete, Qt::NoModifier); };
// A failed QVERIFY returns only from this lambda, not from the test, so sequences() asks after
// each step whether the test has failed.
const tStep save = [](TMain& main) { QVERIFY(main.saveVerbs()); };

// The row is captured by value: the step is stored in the test table and runs long after this call
// has returned.
tStep select(int row) {
    return [row](TMain& main) { main.selectRow(row); };
}

// Typed key by key at the end of a box of the editor (or over all of its
// text), which stores each change.
tStep typeInto(const char* box, const char* text, bool overAll = false) {
    // Only the pointers are captured, so box and text must be string literals or other text that
    // lives until the step runs.
    return [box, text, overAll](TMain& main) {
        auto* edit = child<QLineEdit>(main, box);
        // A box on a hidden page can't take the focus, so its page is brought up first: page 0 for
        // the infinitive, page 1 for the English text.
        if (QString::fromLatin1(box) == QLatin1String("edInfinitive"))
            child<QTabWidget>(main, "pcSetup")->setCurrentIndex(0);
        else
            child<QTabWidget>(main, "pcSetup")->setCurrentIndex(1);
        edit->setFocus();
        // With overAll the typed text replaces the old: "tener" over "hablar" leaves "tener".
        // Without it the text is appended: "ing" after "eat" gives "eating".
        if (overAll)
            edit->selectAll();
        else
            edit->end(false);
        QTest::keyClicks(edit, QString::fromLatin1(text));
    };
}

tStep clickDifficulty(int difficulty) {
    return [difficulty](TMain& main) {
        child<QTabWidget>(main, "pcSetup")->setCurrentIndex(0);
        // Button ids count from 0 and difficulties from 1, so difficulty 3 is the button with id
        // 2.
        QAbstractButton* button = difficultyButtons(main)->button(difficulty - 1);
        // The point is near the left edge, where a radio button has its indicator. The default,
        // the middle of the widget, may miss the clickable part when the button is wider than its
        // label.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    };
}

tStep sortByEnglish = [](TMain& main) { child<QPushButton>(main, "btEnglish")->click(); };

tStep search(const char* text) {
    return [text](TMain& main) { child<QLineEdit>(main, "edSearch")->setText(text); };
}

// Every record in list order, as the list names it: "comer - eat".
QStringList listedVerbs(const TMain& main) {
    QStringList verbs;
    // Goes over every record, also those a search hides: with the search "comer" the label says "1
    // of 3", yet the tests expect all three here. The English text is included because two verbs
    // may differ in nothing else.
    for (int row = 0; row < main.rowCount(); ++row)
        verbs << fromCp1252(recordAt(main, row)->spanish.infinitive) + " - " +
                     fromCp1252(englishListText(recordAt(main, row)->english));
    return verbs;
}

// File > Merge of the file more.dat, written with these verbs.
void mergeFile(TWindowFixture& fixture, TMain& main, const std::vector<tVerbContainer>& verbs) {
    fixture.writeFile(QStringLiteral("more.dat"), formatVerbFile(verbs));
    // Answers in place of the file dialog, with the same path whatever is requested. The lambda
    // refers to the caller's fixture, so it is meant for this one merge and is replaced by an
    // empty answerer afterwards.
    setFileAnswerer(
        [&](const TFileRequest&) { return fixture.filePath(QStringLiteral("more.dat")); });
    QVERIFY(main.mergeDataFile());
    setFileAnswerer({});
}

// The reflexive mark shows in the English text, so "abrir - open" becomes "abrir - open oneself",
// which a merge takes for another verb.
tVerbContainer reflexiveEnglish(tVerbContainer verb) {
    verb.english.reflexive = true;
    return verb;
}

// The verb comes in by value, so passing start[0] yields a changed copy and leaves the table's own
// verbs as they were.
tVerbContainer withEnglish(tVerbContainer verb, const std::string& english) {
    verb.english.infinitive = english;
    return verb;
}

tVerbContainer withDifficulty(tVerbContainer verb, int difficulty) {
    verb.difficulty = difficulty;
    return verb;
}

} // namespace

// QtTest keeps the values of a table by their meta type, so addColumn and QFETCH need these
// declarations before their first use. The macro specializes a Qt template and has to stand
// outside any namespace, hence after the unnamed one is closed.
Q_DECLARE_METATYPE(std::vector<tStep>)
Q_DECLARE_METATYPE(std::vector<tVerbContainer>)

class TestUndoHistory : public QObject {
    Q_OBJECT

  private slots:
    // QtTest pairs the functions by name: sequences_data() fills the table, then sequences() runs
    // once for each of its rows. Renaming one without the other breaks the pair.
    void sequences_data();
    void sequences();
    void textBoxKeepsItsOwnUndoFirst();
    void mergeIsOneStep();
    void mergeUndoneAndRedone_data();
    void mergeUndoneAndRedone();
    void mergeReachesTheListInOneInsertion();
    void fileMenuOffersUndoAndRedo();
    void newVerbDifficultyFollowsTheTypedInfinitive_data();
    void newVerbDifficultyFollowsTheTypedInfinitive();
};

// Each row: the steps, then the list shown (Spanish column), the selected
// row's infinitive, whether the window is modified, and the records the
// next save writes.
void TestUndoHistory::sequences_data() {
    // The values of each row must follow the order and the exact types of these columns. A plain
    // string literal is stored as a QString, so it fits the "selected" column, while lists and
    // vectors have to name their type.
    QTest::addColumn<std::vector<tStep>>("steps");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<std::vector<tVerbContainer>>("saved");

    const std::vector<tVerbContainer> start = threeVerbs();
    // Gives the starting verbs less one, as a copy: without(1) is comer and hablar.
    const auto without = [&](int row) {
        std::vector<tVerbContainer> verbs = start;
        verbs.erase(verbs.begin() + row);
        return verbs;
    };

    QTest::newRow("Delete undone: back in its row, selected, nothing to save")
        << std::vector<tStep>{select(1), deleteKey, undo} << QStringList{"comer", "abrir", "hablar"}
        << "abrir" << false << start;
    // One undo is enough although a sort came after the Delete: the sort is no step of its own,
    // and the undo also returns the others to the order they had.
    QTest::newRow("Delete undone after a sort: back in its row")
        << std::vector<tStep>{select(1), deleteKey, select(0), sortByEnglish, undo}
        << QStringList{"comer", "abrir", "hablar"} << "abrir" << false << start;
    // After the redo the selection is on hablar, which has moved up into row 1 where abrir was.
    QTest::newRow("Delete undone and redone")
        << std::vector<tStep>{select(1), deleteKey, undo, redo} << QStringList{"comer", "hablar"}
        << "hablar" << true << without(1);
    // Delete is pressed three times without selecting in between, so each time the selection must
    // pass to the verb that moves up into row 0. The undos run backwards, hablar, abrir, comer,
    // and the last one restored ends up selected.
    QTest::newRow("last verbs deleted, every one back")
        << std::vector<tStep>{select(0), deleteKey, deleteKey, deleteKey, undo, undo, undo}
        << QStringList{"comer", "abrir", "hablar"} << "comer" << false << start;
    // Three keys go in, but a single undo leads from "eating" back to "eat" and to an unmodified
    // window.
    QTest::newRow("typing is one step")
        << std::vector<tStep>{select(0), typeInto("edEnglish1", "ing"), undo}
        << QStringList{"comer", "abrir", "hablar"} << "comer" << false << start;
    QTest::newRow("typing undone and redone")
        << std::vector<tStep>{select(0), typeInto("edEnglish1", "ing"), undo, redo}
        << QStringList{"comer", "abrir", "hablar"} << "comer" << true
        << std::vector<tVerbContainer>{withEnglish(start[0], "eating"), start[1], start[2]};
    // Typing in another row starts a new step: the undo turns "speaking" back into "speak" and
    // leaves "eating" in row 0.
    QTest::newRow("typing in two rows: the last undone")
        << std::vector<tStep>{select(0), typeInto("edEnglish1", "ing"), select(2),
                              typeInto("edEnglish1", "ing"), undo}
        << QStringList{"comer", "abrir", "hablar"} << "hablar" << true
        << std::vector<tVerbContainer>{withEnglish(start[0], "eating"), start[1], start[2]};
    QTest::newRow("undo selects the row it changes")
        << std::vector<tStep>{select(0), clickDifficulty(3), select(2), undo}
        << QStringList{"comer", "abrir", "hablar"} << "comer" << false << start;
    // The save moves the unmodified point to difficulty 4. The undo steps behind that point, so
    // the window counts as modified even though the verbs are again those it opened with; the redo
    // in the next row returns to it.
    QTest::newRow("undo past a save: modified again")
        << std::vector<tStep>{select(1), clickDifficulty(4), save, undo}
        << QStringList{"comer", "abrir", "hablar"} << "abrir" << true << start;
    QTest::newRow("undo then redo back to the save: nothing to save")
        << std::vector<tStep>{select(1), clickDifficulty(4), save, undo, redo}
        << QStringList{"comer", "abrir", "hablar"} << "abrir" << false
        << std::vector<tVerbContainer>{start[0], withDifficulty(start[1], 4), start[2]};
    // The undone Delete waits to be redone until the click on a difficulty discards it. The final
    // redo then finds nothing; if it still had the Delete, abrir would be gone from the list.
    QTest::newRow("a new step drops what was undone")
        << std::vector<tStep>{select(1), deleteKey, undo, select(2), clickDifficulty(2), redo}
        << QStringList{"comer", "abrir", "hablar"} << "hablar" << true
        << std::vector<tVerbContainer>{start[0], start[1], withDifficulty(start[2], 2)};
    QTest::newRow("Duplicate undone")
        << std::vector<tStep>{select(0), duplicate, undo} << QStringList{"comer", "abrir", "hablar"}
        << "comer" << false << start;
    // The copy goes right below its original and is selected, so both edits reach row 1. Typing
    // and the click are separate steps: the undo takes back the difficulty and keeps "eats".
    QTest::newRow("Duplicate, two edits of the copy, the second undone")
        << std::vector<tStep>{select(0), duplicate, typeInto("edEnglish1", "s"), clickDifficulty(4),
                              undo}
        << QStringList{"comer", "comer", "abrir", "hablar"} << "comer" << true
        << std::vector<tVerbContainer>{start[0], withEnglish(start[0], "eats"), start[1], start[2]};
    // The first undo takes the typed infinitive, the second the row itself, and the selection
    // returns to hablar, where it was before New.
    QTest::newRow("New typed in, both undone: the row and its verb gone")
        << std::vector<tStep>{select(2), newVerb, typeInto("edInfinitive", "vivir"), undo, undo}
        << QStringList{"comer", "abrir", "hablar"} << "hablar" << false << start;
    QTest::newRow("New typed in, undone and redone twice")
        << std::vector<tStep>{select(2), newVerb, typeInto("edInfinitive", "vivir"), undo, undo,
                              redo,      redo}
        << QStringList{"comer", "abrir", "hablar", "vivir"} << "vivir" << true
        << std::vector<tVerbContainer>{start[0], start[1], start[2], [] {
                                           // What a new verb holds after "vivir" is typed: a
                                           // regular rule and difficulty 1, with the other fields
                                           // at their defaults.
                                           tVerbContainer verb;
                                           verb.spanish.infinitive = "vivir";
                                           verb.spanish.rule = RULE_REGULAR;
                                           verb.difficulty = 1;
                                           return verb;
                                       }()};
}

void TestUndoHistory::sequences() {
    QFETCH(std::vector<tStep>, steps);
    QFETCH(QStringList, list);
    QFETCH(QString, selected);
    QFETCH(bool, modified);
    QFETCH(std::vector<tVerbContainer>, saved);

    // Each row of the table gets its own window and history, so no row depends on one before it.
    // The fixture has to outlive main, which is only a reference obtained from it.
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    for (const tStep& step : steps) {
        step(main);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(spanishColumn(main), list);
    // No row of this table searches, so the label holds the bare number; with a search on it would
    // read like "1 of 3".
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QString::number(list.size()));
    QVERIFY(main.selectedRecord() != nullptr);
    QCOMPARE(fromCp1252(main.selectedRecord()->spanish.infinitive), selected);
    QCOMPARE(child<QLineEdit>(main, "edInfinitive")->text(), selected);
    QCOMPARE(main.modified(), modified);
    QCOMPARE(main.isWindowModified(), modified);
    setModified(main, true); // saves even when nothing changed
    QVERIFY(main.saveVerbs());
    // The file shows what the Spanish column can't, such as a difficulty or an English text that
    // was not put back.
    QCOMPARE(fixture.fileBytes(), savedForm(saved));
    QVERIFY(fixture.boxes.shown().empty());
}

// With the focus in a text box, Ctrl+Z is the box's: the list's Delete
// stays done.
void TestUndoHistory::textBoxKeepsItsOwnUndoFirst() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    select(2)(main);
    deleteKey(main);
    select(0)(main);
    typeInto("edEnglish1", "s")(main);
    QLineEdit* box = child<QLineEdit>(main, "edEnglish1");
    // The focus may arrive only when events are processed, so this waits for it instead of
    // checking once.
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("eat"));
    // The editor stores each change, so the box's own undo must reach the record too, not just the
    // text on screen.
    QCOMPARE(recordAt(main, 0)->english.infinitive, std::string("eat"));
    QCOMPARE(main.rowCount(), 2);
    // The typing that came back to where it began left no step behind:
    // the next undo in the list brings the deleted verb back.
    undo(main);
    QCOMPARE(spanishColumn(main), (QStringList{"comer", "abrir", "hablar"}));
    QCOMPARE(main.selectedRow(), 2);
    QVERIFY(!main.modified());
}

void TestUndoHistory::mergeIsOneStep() {
    TWindowFixture fixture(threeVerbs());
    fixture.writeFile(QStringLiteral("more.dat"),
                      formatVerbFile({makeVerb("vivir", "live"), makeVerb("beber", "drink")}));
    TMain& main = fixture.openShown();
    select(1)(main);
    setFileAnswerer(
        [&](const TFileRequest&) { return fixture.filePath(QStringLiteral("more.dat")); });
    QVERIFY(main.mergeDataFile());
    setFileAnswerer({});
    QCOMPARE(main.rowCount(), 5);
    QVERIFY(main.modified());
    // The single undo must take both merged verbs, from five rows back to three, and reach the
    // unmodified state with row 1 still selected.
    undo(main);
    QCOMPARE(spanishColumn(main), (QStringList{"comer", "abrir", "hablar"}));
    QCOMPARE(main.selectedRow(), 1);
    QVERIFY(!main.modified());
    redo(main);
    QCOMPARE(spanishColumn(main), (QStringList{"comer", "abrir", "hablar", "vivir", "beber"}));
    QVERIFY(main.modified());
}

// Each row: what happens before the merge, the file merged, what happens
// between the merge and its undo, then the list after the merge, after each
// undo and after each redo (the merged verbs after the others, in the file's
// order), the verb selected after the undo and the count of verbs shown then.
void TestUndoHistory::mergeUndoneAndRedone_data() {
    QTest::addColumn<std::vector<tStep>>("before");
    QTest::addColumn<std::vector<tVerbContainer>>("merged");
    // Steps run here come after the merge but before its undo, which is how a sort gets between
    // the two. An empty vector means the undo follows the merge at once.
    QTest::addColumn<std::vector<tStep>>("between");
    QTest::addColumn<QStringList>("afterMerge");
    QTest::addColumn<QStringList>("afterUndo");
    QTest::addColumn<QStringList>("afterRedo");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("count");

    const QStringList start{"comer - eat", "abrir - open", "hablar - speak"};
    // Of the four verbs in the file two are added: "comer - eat" is already in the list, and the
    // second "vivir - live" repeats one from the same file.
    QTest::newRow("known and repeated verbs skipped, the selection kept")
        << std::vector<tStep>{select(1)}
        << std::vector<tVerbContainer>{makeVerb("vivir", "live"), makeVerb("comer", "eat"),
                                       makeVerb("beber", "drink"), makeVerb("vivir", "live")}
        << std::vector<tStep>{} << (start + QStringList{"vivir - live", "beber - drink"}) << start
        << (start + QStringList{"vivir - live", "beber - drink"}) << "abrir"
        << "3";
    // Six verbs in the file, four added. Only an exact match of the Spanish and the English text
    // is skipped: the plain "comer - eat", which the list has, and the second "c\xF3mer", which
    // the file itself repeats.
    QTest::newRow("case, accents and the English text make other verbs")
        << std::vector<tStep>{select(2)}
        << std::vector<tVerbContainer>{makeVerb("Comer", "eat"),
                                       makeVerb("c\xF3mer", "eat"),
                                       makeVerb("comer", "eat"),
                                       makeVerb("comer", "Eat"),
                                       reflexiveEnglish(makeVerb("abrir", "open")),
                                       makeVerb("c\xF3mer", "eat")}
        << std::vector<tStep>{}
        << (start +
            QStringList{"Comer - eat", "c\u00f3mer - eat", "comer - Eat", "abrir - open oneself"})
        << start
        << (start +
            QStringList{"Comer - eat", "c\u00f3mer - eat", "comer - Eat", "abrir - open oneself"})
        << "hablar"
        << "3";
    // The search stays on throughout: the undo must also take verbs that the list doesn't show,
    // and the label then counts one match among the three left.
    QTest::newRow("while a search hides the merged verbs")
        << std::vector<tStep>{search("comer")}
        << std::vector<tVerbContainer>{makeVerb("vivir", "live"), makeVerb("beber", "drink")}
        << std::vector<tStep>{} << (start + QStringList{"vivir - live", "beber - drink"}) << start
        << (start + QStringList{"vivir - live", "beber - drink"}) << "comer"
        << "1 of 3";
    // The sort spreads the merged verbs over rows 0, 2 and 4, so removing the last three rows
    // would take the wrong ones. The undo restores the order from before the merge, and the redo
    // puts the verbs at the end again, not where the sort had them.
    QTest::newRow("a sort in between: the merged verbs are taken from among the others")
        << std::vector<tStep>{select(2)}
        << std::vector<tVerbContainer>{makeVerb("vivir", "live"), makeVerb("beber", "drink"),
                                       makeVerb("cantar", "sing")}
        << std::vector<tStep>{sortByEnglish}
        << QStringList{"beber - drink", "comer - eat",   "vivir - live",
                       "abrir - open",  "cantar - sing", "hablar - speak"}
        << start << (start + QStringList{"vivir - live", "beber - drink", "cantar - sing"})
        << "hablar"
        << "3";
    // Row 0 after the sort is beber, a merged verb that the undo removes. The selection can't stay
    // there and goes back to abrir, selected before the merge.
    QTest::newRow("a sort in between and a merged verb selected")
        << std::vector<tStep>{select(1)}
        << std::vector<tVerbContainer>{makeVerb("vivir", "live"), makeVerb("beber", "drink")}
        << std::vector<tStep>{sortByEnglish, select(0)}
        << QStringList{"beber - drink", "comer - eat", "vivir - live", "abrir - open",
                       "hablar - speak"}
        << start << (start + QStringList{"vivir - live", "beber - drink"}) << "abrir"
        << "3";
    // Here a merged verb matches the search as well, yet after the undo only "comer - eat" is left
    // to match. The two verbs with "drink" keep the order they had in the file, comer before
    // beber.
    QTest::newRow("a sort in between while a search is on")
        << std::vector<tStep>{search("comer")}
        << std::vector<tVerbContainer>{makeVerb("vivir", "live"), makeVerb("comer", "drink"),
                                       makeVerb("beber", "drink")}
        << std::vector<tStep>{sortByEnglish}
        << QStringList{"comer - drink", "beber - drink", "comer - eat",
                       "vivir - live",  "abrir - open",  "hablar - speak"}
        << start << (start + QStringList{"vivir - live", "comer - drink", "beber - drink"})
        << "comer"
        << "1 of 3";
}

void TestUndoHistory::mergeUndoneAndRedone() {
    QFETCH(std::vector<tStep>, before);
    QFETCH(std::vector<tVerbContainer>, merged);
    QFETCH(std::vector<tStep>, between);
    QFETCH(QStringList, afterMerge);
    QFETCH(QStringList, afterUndo);
    QFETCH(QStringList, afterRedo);
    QFETCH(QString, selected);
    QFETCH(QString, count);

    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    for (const tStep& action : before)
        action(main);
    mergeFile(fixture, main, merged);
    for (const tStep& action : between)
        action(main);
    QCOMPARE(listedVerbs(main), afterMerge);
    // The second round undoes the state a redo has left, with the merged verbs at the end, whereas
    // the first may start from a sorted list. Both must give the same result.
    for (int round = 0; round < 2; ++round) {
        undo(main);
        QCOMPARE(listedVerbs(main), afterUndo);
        QVERIFY(main.selectedRecord() != nullptr);
        QCOMPARE(fromCp1252(main.selectedRecord()->spanish.infinitive), selected);
        QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), count);
        redo(main);
        QCOMPARE(listedVerbs(main), afterRedo);
        // The redo adds the verbs without selecting them: the selection is the same as after the
        // undo.
        QCOMPARE(fromCp1252(main.selectedRecord()->spanish.infinitive), selected);
    }
    QVERIFY(main.modified());
}

// The list and the views over it hear of a merge's verbs once, whatever
// their number; so does the undo that takes them back.
void TestUndoHistory::mergeReachesTheListInOneInsertion() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    // The spies start after the window has opened, so loading the three verbs isn't counted.
    QSignalSpy inserted(verbModel(main), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(verbModel(main), &QAbstractItemModel::rowsRemoved);
    mergeFile(fixture, main,
              {makeVerb("vivir", "live"), makeVerb("beber", "drink"), makeVerb("cantar", "sing")});
    QCOMPARE(inserted.size(), 1);
    // The signal carries the parent, the first row and the last. Three verbs behind rows 0 to 2
    // make one range from 3 to 5.
    QCOMPARE(inserted.front().at(1).toInt(), 3);
    QCOMPARE(inserted.front().at(2).toInt(), 5);
    undo(main);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.front().at(1).toInt(), 3);
    QCOMPARE(removed.front().at(2).toInt(), 5);
    redo(main);
    // The spy keeps adding up: one insertion from the merge and one from the redo, the latter read
    // with back().
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted.back().at(1).toInt(), 3);
    QCOMPARE(inserted.back().at(2).toInt(), 5);
}

// The mouse reaches the history too, and the items say what they would undo.
void TestUndoHistory::fileMenuOffersUndoAndRedo() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    auto* undoItem = child<QAction>(main, "acUndo");
    auto* redoItem = child<QAction>(main, "acRedo");
    QVERIFY(!undoItem->isEnabled());
    QVERIFY(!redoItem->isEnabled());
    select(1)(main);
    deleteKey(main);
    QVERIFY(undoItem->isEnabled());
    // The item names the step and the verb it concerns, so the text changes with the history; once
    // undone, the same words move to the redo item.
    QCOMPARE(undoItem->text(), QStringLiteral("Undo Delete abrir"));
    // Triggering the item works on the same history as the keys: the verb comes back, and the redo
    // item can take it away again.
    undoItem->trigger();
    QCOMPARE(main.rowCount(), 3);
    QCOMPARE(redoItem->text(), QStringLiteral("Redo Delete abrir"));
    redoItem->trigger();
    QCOMPARE(main.rowCount(), 2);
}

// Typed letter by letter into a new verb, as a user does; a click on a
// difficulty is the user's pick and ends the suggestion.
void TestUndoHistory::newVerbDifficultyFollowsTheTypedInfinitive_data() {
    QTest::addColumn<std::vector<tStep>>("steps");
    QTest::addColumn<int>("difficulty");

    QTest::newRow("regular") << std::vector<tStep>{newVerb, typeInto("edInfinitive", "hablar")}
                             << 1;
    QTest::newRow("irregular model")
        << std::vector<tStep>{newVerb, typeInto("edInfinitive", "tener")} << 4;
    // In "buscar" the c turns into qu before e, as in "busque"; it is rated 2, between the regular
    // hablar and the irregular tener.
    QTest::newRow("spelling change")
        << std::vector<tStep>{newVerb, typeInto("edInfinitive", "buscar")} << 2;
    // The pick comes before any letter is typed and still holds: the result is 2, not the 4 that
    // tener would be given.
    QTest::newRow("picked first") << std::vector<tStep>{newVerb, clickDifficulty(2),
                                                        typeInto("edInfinitive", "tener")}
                                  << 2;
    // Typing hablar suggests 1 and the click sets 3. The undo takes back the click and also the
    // fact that the user chose, so typing tener over the old text suggests 4.
    QTest::newRow("the pick undone: suggested again")
        << std::vector<tStep>{newVerb, typeInto("edInfinitive", "hablar"), clickDifficulty(3), undo,
                              typeInto("edInfinitive", "tener", true)}
        << 4;
    QTest::newRow("the pick stays")
        << std::vector<tStep>{newVerb, typeInto("edInfinitive", "hablar"), clickDifficulty(3),
                              typeInto("edInfinitive", "tener", true)}
        << 3;
    // The text is added to the copied infinitive, giving "comertener", and the difficulty stays at
    // the 1 that came with comer, since only verbs made with New get suggestions.
    QTest::newRow("a duplicate of a known verb keeps its difficulty")
        << std::vector<tStep>{select(0), duplicate, typeInto("edInfinitive", "tener")} << 1;
}

void TestUndoHistory::newVerbDifficultyFollowsTheTypedInfinitive() {
    QFETCH(std::vector<tStep>, steps);
    QFETCH(int, difficulty);
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    for (const tStep& step : steps)
        step(main);
    QCOMPARE(main.selectedRecord()->difficulty, difficulty);
    // The record and the buttons must agree: difficulty 4 in the record means that the button with
    // id 3 is checked.
    QCOMPARE(difficultyButtons(main)->checkedId(), difficulty - 1);
}

QUELVORA_GUI_TEST_MAIN(TestUndoHistory)
#include "test_undo_history.moc"
