// TMain: undo and redo. Every change to the list (New, Duplicate, Delete,
// Merge) and every edit the editor stores is a command on one QUndoStack.
// Ctrl+Z and Ctrl+Shift+Z reach it when the focus is not in a text box: a
// text box claims those keys for its own undo of typing first.
#include "MainWindow.h"

#include "ListCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QTabWidget>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "SpanishTab.h"
#include "TextCodec.h"
#include "VerbFilterModel.h"
#include "VerbListModel.h"

// Turns each change to the verb list or to a record into a command on one QUndoStack, which owns
// the command and runs its redo as soon as it is pushed. The commands are handed this adapter,
// which forwards to the window's model, editor and selection and keeps only a reference to the
// window. buildHistory creates both adapter and stack, so it must run before anything is pushed.
// When the stack moves, historyMoved tells the editor whether the clean state still holds.
class TMain::tListAccess final : public tListWindow {
  public:
    explicit tListAccess(TMain& main) : main_(main) {}
    TVerbListModel& listModel() override { return *main_.verbModel_; }
    tEditorController& listEditor() override { return main_.editor_; }
    void listCountChanged() override { main_.showVerbCount(); }
    int selectedRow() const override { return main_.selectedRow(); }
    tVerbContainer* selectedRecord() const override { return main_.selectedRecord(); }
    void selectRow(int row) override { main_.selectRow(row); }
    void showSelectedRecord() override { main_.showSelectedRecord(); }
    bool filtered() const override { return main_.verbFilter_->filtered(); }
    int shownPosition(int row) const override { return main_.shownPosition(row); }
    void selectShown(int position) override { main_.selectShown(position); }

  private:
    TMain& main_;
};

// The actions are direct children of the window under fixed names because buildFileMenu finds them
// that way, so this has to run before it.
void TMain::buildHistory() {
    listWindow_ = std::make_unique<tListAccess>(*this);
    history_ = new QUndoStack(this);
    history_->setObjectName(QStringLiteral("history"));
    connect(history_, &QUndoStack::indexChanged, this, &TMain::historyMoved);
    // Marking the present state clean moves no index, so indexChanged alone would miss it.
    connect(history_, &QUndoStack::cleanChanged, this, &TMain::historyMoved);

    acUndo_ = history_->createUndoAction(this, QStringLiteral("Undo"));
    acUndo_->setObjectName(QStringLiteral("acUndo"));
    acUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    acRedo_ = history_->createRedoAction(this, QStringLiteral("Redo"));
    acRedo_->setObjectName(QStringLiteral("acRedo"));
    acRedo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    for (QAction* action : {acUndo_, acRedo_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // A window shortcut works only once its action has been added to a widget of that window.
        addAction(action);
    }
}

// The cast below is unchecked, so everything pushed on this stack must be a TListCommand.
void TMain::historyMoved() {
    // This is -1 when the clean state can no longer be reached, for instance after undoing past it
    // and pushing something new; the loop is then skipped and the list counts as changed.
    const int clean = history_->cleanIndex();
    const int index = history_->index();
    bool unchanged = clean >= 0;
    // Checks the commands lying between the two states, in either direction: clean 2 with index 4
    // looks at commands 2 and 3, and so does clean 4 with index 2.
    for (int i = std::min(clean, index); unchanged && i < std::max(clean, index); ++i)
        unchanged = !static_cast<const TListCommand*>(history_->command(i))->changesFile();
    editor_.historyChanged(unchanged);
}

void TMain::recordEdited(tVerbContainer& record, tEditorField field, const tRecordState& before,
                         const tRecordState& after) {
    history_->push(newEditVerb(*listWindow_, record, field, before, after));
}

// The new verb's difficulty follows its conjugation until the user picks one.
void TMain::addVerb() {
    std::vector<tHeldRecord> records;
    records.push_back({std::make_unique<tVerbContainer>(), true});
    history_->push(newInsertVerbs(*listWindow_, QStringLiteral("New Verb"), false,
                                  std::move(records), rowCount(), true));
    // Brings the Spanish tab forward, whereas duplicateVerb moves the focus only if that tab is
    // already current.
    pcSetup_->setCurrentWidget(spanishTab_);
    spanishTab_->focusInfinitive();
}

void TMain::duplicateVerb() {
    const int source = selectedRow();
    const tVerbContainer* record = recordAt(source);
    if (!record)
        return;
    std::vector<tHeldRecord> records;
    // The copy takes over whether its source's difficulty is still a suggested one.
    records.push_back(
        {std::make_unique<tVerbContainer>(*record), editor_.difficultySuggested(*record)});
    history_->push(newInsertVerbs(*listWindow_, verbCaption("Duplicate", *record), true,
                                  std::move(records), source + 1, true));
    focusInfinitiveOnSpanishTab();
}

void TMain::deleteVerb() {
    tVerbContainer* record = recordAt(selectedRow());
    if (!record)
        return;
    // The caption is built from the record before push runs the deletion.
    history_->push(newDeleteVerb(*listWindow_, verbCaption("Delete", *record), *record));
}

void TMain::insertVerb(tVerbContainer record) {
    std::vector<tHeldRecord> records;
    // Must come before the record is moved from below.
    const QString caption = verbCaption("Add", record);
    records.push_back({std::make_unique<tVerbContainer>(std::move(record)), false});
    history_->push(
        newInsertVerbs(*listWindow_, caption, true, std::move(records), rowCount(), true));
}

void TMain::appendMergedVerbs(const QString& fileName, std::vector<tVerbContainer> verbs) {
    // Merging nothing new leaves no empty step to undo.
    if (verbs.empty())
        return;
    std::vector<tHeldRecord> records;
    records.reserve(verbs.size());
    for (tVerbContainer& verb : verbs)
        records.push_back({std::make_unique<tVerbContainer>(std::move(verb)), false});
    // One command holds all the verbs, so a single Undo takes back the whole merge.
    history_->push(newInsertVerbs(*listWindow_, QStringLiteral("Merge %1").arg(fileName), true,
                                  std::move(records), -1, false));
}
