#pragma once
// Helpers shared by the GUI tests: a main window running over a data file in
// a temporary folder of its own, and answers for the message boxes it shows.
//
//   TWindowFixture fixture({makeVerb("hablar", "speak"), makeVerb("comer", "eat")});
//   TMain& main = fixture.open();            // built in the folder, not shown
//   fixture.boxes.answerNext(TMessageAnswer::Yes);
//   main.close();
//   QCOMPARE(fixture.boxes.shown().size(), 1u);

#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "conjugation/VerbRecord.h"
#include "gui/common/MessageBoxes.h"
#include "gui/main/QuelvoraApplication.h"

class QTreeView;
class QUndoStack;
class QWidget;
class TExportDialog;
class TMain;
class TPractice;
class TSearchBar;
class TVerbFilterModel;
class TVerbListModel;
class tEditorController;

// A record with rule 1 (regular), so that selecting it changes nothing.
tVerbContainer makeVerb(const std::string& spanish, const std::string& english,
                        std::int8_t stemChange = 0, std::int32_t difficulty = 1,
                        std::int8_t rule = 1);

// The bytes a save writes for these records: sorted into file order.
std::string savedForm(std::vector<tVerbContainer> verbs);

// Stands in for the user at every message box while it exists: records the
// box and answers it with the next queued answer, or else with OK (for an OK
// box), No (for a Yes/No box) or Cancel (for a Yes/No/Cancel or a Save
// Anyway/Cancel box, as Escape would).
class TMessageBoxRecorder {
  public:
    TMessageBoxRecorder();
    ~TMessageBoxRecorder();
    TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
    TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

    void answerNext(TMessageAnswer answer);
    const std::vector<TMessageRequest>& shown() const { return shown_; }
    QStringList texts() const;
    void clear() { shown_.clear(); }
    // Runs while a box is up, before it is answered.
    std::function<void(const TMessageRequest&)> whileShown;

  private:
    TMessageAnswer answer(const TMessageRequest& request);
    std::deque<TMessageAnswer> answers_;
    std::vector<TMessageRequest> shown_;
};

struct tNoDataFile {};

// A temporary folder made the current folder, holding lexidata.dat (from
// records through the writer's own format, from raw bytes, or none at all).
// The windows it opens start from settings of their own (QSettings in
// another temporary folder), so no test sees what an earlier one left.
// The destructor destroys the window, returns to the previous folder and
// removes the temporary ones.
class TWindowFixture {
  public:
    explicit TWindowFixture(const std::vector<tVerbContainer>& records);
    explicit TWindowFixture(const std::string& fileBytes);
    explicit TWindowFixture(tNoDataFile);
    ~TWindowFixture();
    TWindowFixture(const TWindowFixture&) = delete;
    TWindowFixture& operator=(const TWindowFixture&) = delete;

    // Builds TMain in the folder; the window is not shown.
    TMain& open();
    // Builds it if needed, shows it and waits until it is the active window.
    TMain& openShown();
    TMain& window() { return *window_; }
    // Destroys the window (after closing it, when it is shown), so that
    // open() builds a new one, as the next run of the program would.
    void closeWindow();

    QString folder() const { return folder_.path(); }
    QString filePath(const QString& name) const;
    bool fileExists(const QString& name) const;
    std::string fileBytes(const QString& name = QStringLiteral("lexidata.dat")) const;
    void writeFile(const QString& name, const std::string& bytes) const;
    // The names in the folder, sorted.
    QStringList entries() const;

    // Created before the window, so it hears the start-up message too.
    TMessageBoxRecorder boxes;

  private:
    explicit TWindowFixture(const std::string* fileBytes);
    QTemporaryDir folder_;
    QTemporaryDir settingsFolder_;
    QString previousFolder_;
    std::unique_ptr<TMain> window_;
};

// The window's widget (or other object) of that name and type, found the
// way a user of the window would name it:
//   child<QLineEdit>(main, "edInfinitive")->setText("hablar");
// A missing one ends the test with a message naming it.
template <class Widget> Widget* child(const QObject& parent, const char* name) {
    auto* found = parent.findChild<Widget*>(QLatin1String(name));
    if (found == nullptr)
        qFatal("%s has no child \"%s\" of type %s", qPrintable(parent.objectName()), name,
               Widget::staticMetaObject.className());
    return found;
}

// The window's parts, found by objectName as the window names them; the
// state no widget shows comes through its inspection child
// (gui/main/MainWindowInspection.h).
QTreeView* verbList(const TMain& window);         // the list, "lvVerbs"
TVerbListModel* verbModel(const TMain& window);   // its rows, every one
TVerbFilterModel* shownRows(const TMain& window); // the rows search and filters leave
// The record of a model row (null for a row without one), and its columns
// written again from it, as after the record is changed directly.
tVerbContainer* recordAt(const TMain& window, int row);
void updateRow(const TMain& window, int row);
QUndoStack* undoStack(const TMain& window);
TSearchBar* searchBar(const TMain& window);
// Null until first opened.
TExportDialog* exportDialog(const TMain& window);
TPractice* practiceWindow(const TMain& window);
// Whether the form index is built and no build is due.
bool formIndexReady(const TMain& window);
// The offer over the empty list of verbs from the lexicon (null when none).
// An offer taken down is gone at once, not at the next turn of the loop.
QWidget* lexiconOffer(const TMain& window);
// The editor controller behind the tabs.
tEditorController& editorOf(const TMain& window);
// Marks the window modified or not, as an edit or a save would.
void setModified(const TMain& window, bool modified);
// The list's current order, one of the SORT_ orders.
std::int8_t sortOrder(const TMain& window);
// A click on the list's column header, as the user sorts.
void clickHeader(const TMain& window, int column);
// A click on the row the list shows at position.
void clickShownRow(const TMain& window, int position);

// Chooses the offscreen platform unless another one is asked for.
void useOffscreenPlatformByDefault();

// Runs a QtTest class under the program's own application object.
#define QUELVORA_GUI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char** argv) {                                                              \
        useOffscreenPlatformByDefault();                                                           \
        QStandardPaths::setTestModeEnabled(true);                                                  \
        QuelvoraApplication application(argc, argv);                                               \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
