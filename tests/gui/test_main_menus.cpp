// The menu bar and the commands behind it: each command is one action,
// reached by its menu item, its shortcut and its button alike.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>

#include <functional>
#include <vector>

#include "gui/export/ExportDialog.h"
#include "gui/main/MainWindow.h"
#include "gui/main/SearchBar.h"
#include "gui/practice/Practice.h"
#include "support/GuiTestSupport.h"
#include "verbfile/VerbFile.h"

namespace {

// Row order matters to the tests: comer is row 0 and abrir row 1, which is not alphabetical. The
// count of three is the baseline for the row checks, so adding a verb gives 4 and deleting one
// gives 2.
std::vector<tVerbContainer> threeVerbs() {
    return {makeVerb("comer", "eat"), makeVerb("abrir", "open"), makeVerb("hablar", "speak")};
}

// Focus goes to the list before the key is sent, so a shortcut has to work from where the user
// normally is. It also means the search field starts without focus, which gives the acFind check
// its meaning.
void pressInList(TMain& main, QKeyCombination keys) {
    verbList(main)->setFocus();
    QTest::keyClick(verbList(main), keys.key(), keys.keyboardModifiers());
}

// Titles come back in menu bar order, so a comparison with a fixed list checks the order and the
// number of menus as well as their names.
QStringList menuTitles(const TMain& main) {
    QStringList titles;
    for (QAction* menu : main.menuBar()->actions())
        titles << menu->text();
    return titles;
}

} // namespace

class TestMainMenus : public QObject {
    Q_OBJECT

  private slots:
    void menuBarHasTheSixMenus();
    void everyMenuItemIsANamedAction();
    void shortcutsTriggerTheirCommands();
    void buttonsFollowTheirActions();
    void deleteKeyInTheListDeletesAndUndoRestores();
};

void TestMainMenus::menuBarHasTheSixMenus() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    QVERIFY(main.menuBar()->isVisible());
    QCOMPARE(menuTitles(main), (QStringList{"File", "Edit", "View", "Verb", "Practice", "Help"}));
}

// The menu bar, the File button and the window reach the same objects.
void TestMainMenus::everyMenuItemIsANamedAction() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    for (QAction* menuAction : main.menuBar()->actions()) {
        for (QAction* item : menuAction->menu()->actions()) {
            if (item->isSeparator())
                continue;
            QVERIFY2(item->objectName().startsWith(QLatin1String("ac")), qPrintable(item->text()));
            // Comparing pointers catches duplicates as well as missing names: if two actions
            // shared an object name, findChild would return just one of them and the check would
            // fail for the other.
            QCOMPARE(main.findChild<QAction*>(item->objectName()), item);
        }
    }
    for (QAction* item : child<QToolButton>(main, "btFile")->menu()->actions())
        if (!item->isSeparator())
            QCOMPARE(main.findChild<QAction*>(item->objectName()), item);
}

void TestMainMenus::shortcutsTriggerTheirCommands() {
    using tCheck = std::function<bool(TMain&)>;
    // Builds a check for an expected row count. The count is captured by value because the
    // returned lambda is called long after this call has ended.
    const auto rows = [](int count) {
        return [count](TMain& main) { return main.rowCount() == count; };
    };
    // One row per command: the action's object name, its expected shortcut, an optional
    // preparation step and the condition that must hold once the keys are pressed.
    const struct {
        const char* action;
        QKeyCombination keys;
        std::function<void(TMain&)> before;
        tCheck done;
    } commands[] = {
        {"acNew", Qt::CTRL | Qt::Key_N, nullptr, rows(4)},
        {"acDuplicate", Qt::CTRL | Qt::Key_D, nullptr, rows(4)},
        {"acSave", Qt::CTRL | Qt::Key_S, nullptr,
         [](TMain& main) {
             return child<QLabel>(main, "laStatus")
                 ->toolTip()
                 .startsWith(QLatin1String("3 verbs saved"));
         }},
        {"acExport", Qt::CTRL | Qt::Key_P, nullptr,
         [](TMain& main) { return exportDialog(main) && exportDialog(main)->isVisible(); }},
        {"acPractice", Qt::CTRL | Qt::Key_R, nullptr,
         [](TMain& main) { return practiceWindow(main) && practiceWindow(main)->isVisible(); }},
        {"acFind", Qt::CTRL | Qt::Key_F, nullptr,
         [](TMain& main) { return child<QLineEdit>(main, "edSearch")->hasFocus(); }},
        {"acCopyPage", Qt::CTRL | Qt::Key_C,
         [](TMain& main) {
             // Preparation runs after row 0 is selected, so the page to copy belongs to comer.
             // Emptying the clipboard keeps text left from earlier from passing the check.
             child<QTabWidget>(main, "pcSetup")
                 ->setCurrentWidget(child<QWidget>(main, "tsIndicative"));
             QApplication::clipboard()->clear();
         },
         [](TMain&) {
             return QApplication::clipboard()->text().startsWith(QLatin1String("comer"));
         }},
        {"acUndo", Qt::CTRL | Qt::Key_Z,
         [](TMain& main) { child<QPushButton>(main, "btDelete")->click(); }, rows(3)},
        {"acRedo", Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
         [](TMain& main) {
             // Redo needs an undone command: the delete takes 3 rows to 2, undo brings back 3, and
             // the shortcut must return to 2.
             child<QPushButton>(main, "btDelete")->click();
             undoStack(main)->undo();
         },
         rows(2)},
        {"acExit", Qt::CTRL | Qt::Key_Q, nullptr, [](TMain& main) { return !main.isVisible(); }},
    };
    for (const auto& command : commands) {
        // Each command gets its own window, so row counts start from 3 again and closing the
        // window with acExit cannot affect another row of the table.
        TWindowFixture fixture(threeVerbs());
        TMain& main = fixture.openShown();
        QApplication::setActiveWindow(&main);
        // Qt delivers window shortcuts only in the active window, so the key press has to wait for
        // activation.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.selectRow(0);
        QCOMPARE(child<QAction>(main, command.action)->shortcut(), QKeySequence(command.keys));
        // An empty std::function tests false; calling it would throw.
        if (command.before)
            command.before(main);
        pressInList(main, command.keys);
        QVERIFY2(command.done(main), command.action);
        QVERIFY2(fixture.boxes.shown().empty(), command.action);
    }
}

// A button is its action: disabling one disables the other, a click
// triggers the action.
void TestMainMenus::buttonsFollowTheirActions() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    const struct {
        const char* button;
        const char* action;
    } pairs[] = {{"btNew", "acNew"},
                 {"btCopy", "acDuplicate"},
                 {"btDelete", "acDelete"},
                 {"btPractice", "acPractice"},
                 {"btExport", "acExport"},
                 {"btSaveChanges", "acSave"},
                 {"btAbout", "acAbout"},
                 {"btExit", "acExit"},
                 {"btEnglish", "acSortEnglish"},
                 {"btSpanish", "acSortSpanish"},
                 {"btSpanishSuffix", "acSortSuffix"}};
    for (const auto& pair : pairs) {
        auto* button = child<QPushButton>(main, pair.button);
        auto* action = child<QAction>(main, pair.action);
        // Both must start enabled, or the disabled check below could pass without any link between
        // them.
        QVERIFY2(button->isEnabled() && action->isEnabled(), pair.button);
        action->setEnabled(false);
        QVERIFY2(!button->isEnabled(), pair.button);
        // All pairs share one window, so the action is enabled again for what follows; the final
        // click on btNew needs acNew enabled.
        action->setEnabled(true);
        QVERIFY2(button->isEnabled(), pair.button);
    }
    // The spy must exist before the click to record it. One signal and a count going from 3 to 4
    // show that the click ran the command exactly once.
    QSignalSpy triggered(child<QAction>(main, "acNew"), &QAction::triggered);
    child<QPushButton>(main, "btNew")->click();
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(main.rowCount(), 4);
}

void TestMainMenus::deleteKeyInTheListDeletesAndUndoRestores() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    main.selectRow(1);
    QSignalSpy triggered(child<QAction>(main, "acDelete"), &QAction::triggered);
    pressInList(main, QKeyCombination(Qt::Key_Delete));
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(main.rowCount(), 2);
    QVERIFY(main.modified());
    QVERIFY(fixture.boxes.shown().empty()); // no question: Undo brings it back
    // The undo text names both the command and the verb, so it also proves that row 1, abrir, was
    // the one deleted.
    QCOMPARE(child<QAction>(main, "acUndo")->text(), QStringLiteral("Undo Delete abrir"));
    pressInList(main, Qt::CTRL | Qt::Key_Z);
    QCOMPARE(main.rowCount(), 3);
    // Undo must restore the selection too, since the record is read through it without selecting a
    // row again.
    QCOMPARE(main.selectedRecord()->spanish.infinitive, std::string("abrir"));
    // Undoing the only change returns the window to its unmodified state, rather than counting as
    // a further edit.
    QVERIFY(!main.modified());
}

QUELVORA_GUI_TEST_MAIN(TestMainMenus)
#include "test_main_menus.moc"
