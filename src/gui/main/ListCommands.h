#pragma once
// The commands of the undo history that change the verb list (New,
// Duplicate, Delete, Merge, a verb from the lexicon) or store an edit the
// editor made. They reach the window only through tListWindow.
#include <QString>
#include <QUndoCommand>

#include <algorithm>
#include <memory>
#include <vector>

#include "editing/EditorController.h"
#include "gui/main/VerbListModel.h"

// What the commands need of the window: its rows, its editor and its
// selection among the rows shown.
class tListWindow {
  public:
    virtual ~tListWindow() = default;
    virtual TVerbListModel& listModel() = 0;
    virtual tEditorController& listEditor() = 0;
    // The count under the list, after rows came or went.
    virtual void listCountChanged() = 0;
    virtual int selectedRow() const = 0; // -1 when none
    virtual tVerbContainer* selectedRecord() const = 0;
    virtual void selectRow(int row) = 0;
    // Loads the selected record into the pages again.
    virtual void showSelectedRecord() = 0;
    // Whether a search or filter hides rows, and the rows shown.
    virtual bool filtered() const = 0;
    virtual int shownPosition(int row) const = 0;
    virtual void selectShown(int position) = 0;
};

// A record the history holds while the list does not.
struct tHeldRecord {
    std::unique_ptr<tVerbContainer> record;
    bool difficultySuggested = false;
};

// What every command needs of the window.
class TListCommand : public QUndoCommand {
  public:
    TListCommand(tListWindow& main, const QString& text, bool changesFile)
        : QUndoCommand(text), main_(main), changesFile_(changesFile) {}

    // False for a command that leaves the file as it was: a new verb is
    // empty until its infinitive is typed, so New alone asks nothing.
    bool changesFile() const { return changesFile_; }

  protected:
    TVerbListModel& model() { return main_.listModel(); }
    tEditorController& editor() { return main_.listEditor(); }
    void countChanged() { main_.listCountChanged(); }

    // Selects the row and shows its record, also when it was selected.
    void showRow(int row) {
        if (main_.selectedRow() == row)
            main_.showSelectedRecord();
        else
            main_.selectRow(row);
    }

    // The record's row, else the row now at fallbackRow (or the last);
    // with no rows left, the editor shows nothing.
    void showRecordOrRow(const tVerbContainer* record, int fallbackRow) {
        int row = model().rowOf(record);
        if (row < 0)
            row = std::min(fallbackRow, model().rowCount() - 1);
        if (row >= 0)
            showRow(row);
        else
            main_.showSelectedRecord();
    }

    // While a search or filter is on: the row now shown at position (or the
    // last shown), so that the selection stays among the verbs shown.
    bool showShownRow(int position) {
        if (!main_.filtered() || position < 0)
            return false;
        const int before = main_.selectedRow();
        main_.selectShown(position);
        if (main_.selectedRow() == before)
            main_.showSelectedRecord();
        return true;
    }

    tListWindow& main_;

  private:
    bool changesFile_;
};

// The commands, each ready for QUndoStack::push, which takes it over.
// New, Duplicate and Merge: rows inserted from firstRow on (-1: at the end).
TListCommand* newInsertVerbs(tListWindow& main, const QString& text, bool changesFile,
                             std::vector<tHeldRecord> records, int firstRow, bool selectFirst);
TListCommand* newDeleteVerb(tListWindow& main, const QString& text, tVerbContainer& record);
// An edit the editor already stored.
TListCommand* newEditVerb(tListWindow& main, tVerbContainer& record, tEditorField field,
                          tRecordState before, tRecordState after);
// "Delete comer": what Undo and Redo name.
QString verbCaption(const char* command, const tVerbContainer& record);
