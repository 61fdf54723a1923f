// TMain: undo and redo. Every change to the list (New, Duplicate, Delete,
// Merge) and every edit the editor stores is a command on one QUndoStack.
// Ctrl+Z and Ctrl+Shift+Z reach it when the focus is not in a text box: a
// text box claims those keys for its own undo of typing first.
#include "quelvo1.h"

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

namespace {

// Edits of one text box follow each other keystroke by keystroke; the
// history keeps them as one command while they do.
enum : int { TEXT_EDIT_COMMAND = 1 };

bool isTextField(tEditorField field) {
    switch (field) {
    case tEditorField::SpanishInfinitive:
    case tEditorField::EnglishInfinitive:
    case tEditorField::PresentTense:
    case tEditorField::PastTense:
    case tEditorField::PastParticiple:
    case tEditorField::PresentParticiple:
    case tEditorField::Clarifier:
        return true;
    default:
        return false;
    }
}

// What "Undo ..." and "Redo ..." name.
QString editCaption(tEditorField field) {
    switch (field) {
    case tEditorField::SpanishInfinitive:
        return QStringLiteral("Spanish Infinitive");
    case tEditorField::Difficulty:
        return QStringLiteral("Difficulty");
    case tEditorField::StemChange:
        return QStringLiteral("Stem Change");
    case tEditorField::Rule:
        return QStringLiteral("Conjugation Rule");
    case tEditorField::EnglishInfinitive:
        return QStringLiteral("English Infinitive");
    case tEditorField::PresentTense:
        return QStringLiteral("Present Tense");
    case tEditorField::PastTense:
        return QStringLiteral("Past Tense");
    case tEditorField::PastParticiple:
        return QStringLiteral("Past Participle");
    case tEditorField::PresentParticiple:
        return QStringLiteral("Present Participle");
    case tEditorField::Clarifier:
        return QStringLiteral("Clarifier");
    case tEditorField::Reflexive:
        return QStringLiteral("Reflexive");
    }
    return QString();
}

} // namespace

// What every command needs of the window.
class TListCommand : public QUndoCommand {
  public:
    TListCommand(TMain& main, const QString& text, bool changesFile)
        : QUndoCommand(text), main_(main), changesFile_(changesFile) {}

    // False for a command that leaves the file as it was: a new verb is
    // empty until its infinitive is typed, so New alone asks nothing.
    bool changesFile() const { return changesFile_; }

  protected:
    TVerbListModel& model() { return *main_.verbModel_; }
    tEditorController& editor() { return main_.editor_; }
    void countChanged() { main_.showVerbCount(); }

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
        if (!main_.verbFilter_->filtered() || position < 0)
            return false;
        const int before = main_.selectedRow();
        main_.selectShown(position);
        if (main_.selectedRow() == before)
            main_.showSelectedRecord();
        return true;
    }

    TMain& main_;

  private:
    bool changesFile_;
};

namespace {

// A record the history holds while the list does not.
struct tHeldRecord {
    std::unique_ptr<tVerbContainer> record;
    bool difficultySuggested = false;
};

// New, Duplicate and Merge: rows inserted from firstRow on (-1: at the end).
class TInsertVerbs : public TListCommand {
  public:
    TInsertVerbs(TMain& main, const QString& text, bool changesFile,
                 std::vector<tHeldRecord> records, int firstRow, bool selectFirst)
        : TListCommand(main, text, changesFile), held_(std::move(records)), firstRow_(firstRow),
          selectFirst_(selectFirst), selectedBefore_(main.selectedRecord()) {
        for (const tHeldRecord& held : held_)
            records_.push_back(held.record.get());
    }

    void redo() override {
        const int rows = model().rowCount();
        const int first = firstRow_ < 0 ? rows : std::min(firstRow_, rows);
        std::vector<std::unique_ptr<tVerbContainer>> records;
        records.reserve(held_.size());
        for (tHeldRecord& held : held_) {
            editor().setDifficultySuggested(*held.record, held.difficultySuggested);
            records.push_back(std::move(held.record));
        }
        held_.clear();
        model().insertRecords(first, std::move(records));
        countChanged();
        if (selectFirst_)
            showRow(first);
    }

    void undo() override {
        const int firstRow = model().rowOf(records_.empty() ? nullptr : records_.front());
        for (std::unique_ptr<tVerbContainer>& record : model().takeRecords(records_)) {
            if (!record)
                continue;
            const bool suggested = editor().difficultySuggested(*record);
            editor().setDifficultySuggested(*record, false);
            held_.push_back({std::move(record), suggested});
        }
        countChanged();
        showRecordOrRow(selectedBefore_, std::max(firstRow, 0));
    }

  private:
    std::vector<tHeldRecord> held_; // while undone
    std::vector<const tVerbContainer*> records_;
    int firstRow_;
    bool selectFirst_;
    const tVerbContainer* selectedBefore_;
};

class TDeleteVerb : public TListCommand {
  public:
    TDeleteVerb(TMain& main, const QString& text, tVerbContainer& record)
        : TListCommand(main, text, true), record_(&record) {}

    void redo() override {
        row_ = model().rowOf(record_);
        if (row_ < 0)
            return;
        const int shownAt = main_.shownPosition(row_);
        held_.record = model().takeRecord(row_);
        held_.difficultySuggested = editor().difficultySuggested(*record_);
        editor().setDifficultySuggested(*record_, false);
        countChanged();
        if (!showShownRow(shownAt))
            showRecordOrRow(nullptr, row_);
    }

    // Back where it was, and selected.
    void undo() override {
        if (!held_.record)
            return;
        const int row = std::min(row_, model().rowCount());
        editor().setDifficultySuggested(*record_, held_.difficultySuggested);
        model().insertRecord(row, std::move(held_.record));
        countChanged();
        showRow(row);
    }

  private:
    tVerbContainer* record_;
    int row_ = -1;
    tHeldRecord held_; // while done
};

// An edit the editor already stored: the first redo has nothing to do.
class TEditVerb : public TListCommand {
  public:
    TEditVerb(TMain& main, tVerbContainer& record, tEditorField field, tRecordState before,
              tRecordState after)
        : TListCommand(main, QStringLiteral("Edit %1").arg(editCaption(field)), true),
          record_(&record), field_(field), before_(std::move(before)), after_(std::move(after)) {}

    int id() const override { return isTextField(field_) ? TEXT_EDIT_COMMAND : -1; }

    // Typing that returns to where it started leaves nothing to undo.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const TEditVerb*>(other);
        if (next->record_ != record_ || next->field_ != field_)
            return false;
        after_ = next->after_;
        setObsolete(after_ == before_);
        return true;
    }

    void redo() override {
        if (stored_) {
            stored_ = false;
            return;
        }
        show(after_);
    }

    void undo() override { show(before_); }

  private:
    void show(const tRecordState& state) {
        editor().restoreState(*record_, state);
        const int row = model().rowOf(record_);
        if (row < 0)
            return;
        model().updateRow(row);
        showRow(row);
    }

    tVerbContainer* record_;
    tEditorField field_;
    tRecordState before_;
    tRecordState after_;
    bool stored_ = true;
};

QString verbCaption(const char* command, const tVerbContainer& record) {
    return QStringLiteral("%1 %2").arg(QLatin1String(command),
                                       fromCp1252(record.spanish.infinitive));
}

} // namespace

void TMain::buildHistory() {
    history_ = new QUndoStack(this);
    history_->setObjectName(QStringLiteral("history"));
    connect(history_, &QUndoStack::indexChanged, this, &TMain::historyMoved);
    connect(history_, &QUndoStack::cleanChanged, this, &TMain::historyMoved);

    acUndo_ = history_->createUndoAction(this, QStringLiteral("Undo"));
    acUndo_->setObjectName(QStringLiteral("acUndo"));
    acUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    acRedo_ = history_->createRedoAction(this, QStringLiteral("Redo"));
    acRedo_->setObjectName(QStringLiteral("acRedo"));
    acRedo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    for (QAction* action : {acUndo_, acRedo_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void TMain::historyMoved() {
    const int clean = history_->cleanIndex();
    const int index = history_->index();
    bool unchanged = clean >= 0;
    for (int i = std::min(clean, index); unchanged && i < std::max(clean, index); ++i)
        unchanged = !static_cast<const TListCommand*>(history_->command(i))->changesFile();
    editor_.historyChanged(unchanged);
}

void TMain::recordEdited(tVerbContainer& record, tEditorField field, const tRecordState& before,
                         const tRecordState& after) {
    history_->push(new TEditVerb(*this, record, field, before, after));
}

// The new verb's difficulty follows its conjugation until the user picks one.
void TMain::addVerb() {
    std::vector<tHeldRecord> records;
    records.push_back({std::make_unique<tVerbContainer>(), true});
    history_->push(new TInsertVerbs(*this, QStringLiteral("New Verb"), false, std::move(records),
                                    rowCount(), true));
    pcSetup_->setCurrentWidget(spanishTab_);
    spanishTab_->focusInfinitive();
}

void TMain::duplicateVerb() {
    const int source = selectedRow();
    const tVerbContainer* record = recordAt(source);
    if (!record)
        return;
    std::vector<tHeldRecord> records;
    records.push_back(
        {std::make_unique<tVerbContainer>(*record), editor_.difficultySuggested(*record)});
    history_->push(new TInsertVerbs(*this, verbCaption("Duplicate", *record), true,
                                    std::move(records), source + 1, true));
    focusInfinitiveOnSpanishTab();
}

void TMain::deleteVerb() {
    tVerbContainer* record = recordAt(selectedRow());
    if (!record)
        return;
    history_->push(new TDeleteVerb(*this, verbCaption("Delete", *record), *record));
}

void TMain::insertVerb(tVerbContainer record) {
    std::vector<tHeldRecord> records;
    const QString caption = verbCaption("Add", record);
    records.push_back({std::make_unique<tVerbContainer>(std::move(record)), false});
    history_->push(new TInsertVerbs(*this, caption, true, std::move(records), rowCount(), true));
}

void TMain::appendMergedVerbs(const QString& fileName, std::vector<tVerbContainer> verbs) {
    if (verbs.empty())
        return;
    std::vector<tHeldRecord> records;
    records.reserve(verbs.size());
    for (tVerbContainer& verb : verbs)
        records.push_back({std::make_unique<tVerbContainer>(std::move(verb)), false});
    history_->push(new TInsertVerbs(*this, QStringLiteral("Merge %1").arg(fileName), true,
                                    std::move(records), -1, false));
}
