// The undo history's commands over the verb list.
#include "gui/main/ListCommands.h"

#include <utility>

#include "gui/common/TextCodec.h"

namespace {

// Edits of one text box follow each other keystroke by keystroke; the
// history keeps them as one command while they do.
enum : int { TEXT_EDIT_COMMAND = 1 };

// Decides which edits merge: TEditVerb::id() gives these fields the shared id, while picks such as
// Difficulty or Rule fall to the default and stay one command each.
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

// New, Duplicate and Merge: rows inserted from firstRow on (-1: at the end).
class TInsertVerbs : public TListCommand {
  public:
    // The initialiser reads the selection before QUndoStack::push runs redo(), so selectedBefore_
    // is the record selected before the insertion.
    TInsertVerbs(tListWindow& main, const QString& text, bool changesFile,
                 std::vector<tHeldRecord> records, int firstRow, bool selectFirst)
        : TListCommand(main, text, changesFile), held_(std::move(records)), firstRow_(firstRow),
          selectFirst_(selectFirst), selectedBefore_(main.selectedRecord()) {
        // The raw pointers are taken while held_ still owns the records; undo() uses them to find
        // the same objects in the model, wherever sorting has moved them.
        for (const tHeldRecord& held : held_)
            records_.push_back(held.record.get());
    }

    void redo() override {
        const int rows = model().rowCount();
        // Clamped because the list may be shorter now: firstRow_ 5 with 3 rows inserts at 3, and
        // -1 also gives 3.
        const int first = firstRow_ < 0 ? rows : std::min(firstRow_, rows);
        std::vector<std::unique_ptr<tVerbContainer>> records;
        records.reserve(held_.size());
        for (tHeldRecord& held : held_) {
            // The flag has to be set before the move on the next line, which leaves held.record
            // null.
            editor().setDifficultySuggested(*held.record, held.difficultySuggested);
            records.push_back(std::move(held.record));
        }
        // Drops the emptied holders; undo() appends new ones, and a null left here would be
        // dereferenced by the next redo().
        held_.clear();
        model().insertRecords(first, std::move(records));
        countChanged();
        if (selectFirst_)
            showRow(first);
    }

    void undo() override {
        // Looked up before the records are taken, since afterwards they have no row.
        const int firstRow = model().rowOf(records_.empty() ? nullptr : records_.front());
        for (std::unique_ptr<tVerbContainer>& record : model().takeRecords(records_)) {
            if (!record)
                continue;
            // The editor's flag travels with the record, so it is read before being reset and a
            // later redo() can put it back.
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

// Ownership of the verb alternates between the list and held_, so record_ points to a live object
// in both states.
class TDeleteVerb : public TListCommand {
  public:
    TDeleteVerb(tListWindow& main, const QString& text, tVerbContainer& record)
        : TListCommand(main, text, true), record_(&record) {}

    void redo() override {
        // Found anew on each redo, because sorting is no command of the history and may have moved
        // the verb.
        row_ = model().rowOf(record_);
        if (row_ < 0)
            return;
        // Asked before the record goes, as its row has no shown position afterwards. Unfiltered,
        // the selection goes by row: deleting row 9 of 10 selects row 8, the new last one.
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
        // Empty when redo() did not find the verb, so there is nothing to put back.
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
    TEditVerb(tListWindow& main, tVerbContainer& record, tEditorField field, tRecordState before,
              tRecordState after)
        : TListCommand(main, QStringLiteral("Edit %1").arg(editCaption(field)), true),
          record_(&record), field_(field), before_(std::move(before)), after_(std::move(after)) {}

    int id() const override { return isTextField(field_) ? TEXT_EDIT_COMMAND : -1; }

    // Typing that returns to where it started leaves nothing to undo.
    bool mergeWith(const QUndoCommand* other) override {
        // The cast rests on id(): QUndoStack merges only commands with equal ids other than -1,
        // and the other commands here keep the default -1.
        const auto* next = static_cast<const TEditVerb*>(other);
        if (next->record_ != record_ || next->field_ != field_)
            return false;
        // Only the end state moves on; before_ stays the oldest. Typing "com", "come", "comer"
        // from an empty box becomes one command that undoes to the empty box.
        after_ = next->after_;
        // QUndoStack removes a command that is obsolete after a merge.
        setObsolete(after_ == before_);
        return true;
    }

    void redo() override {
        // QUndoStack::push calls redo() at once; showing the state then would reload the pages in
        // the middle of typing. Later calls restore after_.
        if (stored_) {
            stored_ = false;
            return;
        }
        show(after_);
    }

    void undo() override { show(before_); }

  private:
    void show(const tRecordState& state) {
        // The state is restored first, so that the row and the pages then read the new values. The
        // verb is also selected, even if another one was.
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

} // namespace

// Nothing enters the list until the command is pushed, which runs its first redo().
TListCommand* newInsertVerbs(tListWindow& main, const QString& text, bool changesFile,
                             std::vector<tHeldRecord> records, int firstRow, bool selectFirst) {
    return new TInsertVerbs(main, text, changesFile, std::move(records), firstRow, selectFirst);
}

TListCommand* newDeleteVerb(tListWindow& main, const QString& text, tVerbContainer& record) {
    return new TDeleteVerb(main, text, record);
}

TListCommand* newEditVerb(tListWindow& main, tVerbContainer& record, tEditorField field,
                          tRecordState before, tRecordState after) {
    return new TEditVerb(main, record, field, std::move(before), std::move(after));
}

QString verbCaption(const char* command, const tVerbContainer& record) {
    // The caption is fixed when the command is made, so a later change of the infinitive does not
    // alter it. Both arguments are filled in one call, so a "%1" within the infinitive is not
    // replaced.
    return QStringLiteral("%1 %2").arg(QLatin1String(command),
                                       fromCp1252(record.spanish.infinitive));
}
