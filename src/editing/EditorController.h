#pragma once
// The editing of the selected verb record, free of widgets. The window's
// tabs hand it what the user did (a box's text as the box holds it, an item
// clicked); it decides whether that changes the record, stores it, keeps
// the modified state and the rule, and tells its observers what to show.
//
// While `updating` is set (the window writing its own controls) or no record
// is selected, every edit is ignored.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "conjugation/VerbRecord.h"
#include "editing/RuleOptions.h"

// What an edit can change in a record.
enum class tEditorField {
    SpanishInfinitive,
    Difficulty,
    StemChange,
    Rule,
    EnglishInfinitive,
    PresentTense,
    PastTense,
    PastParticiple,
    PresentParticiple,
    Clarifier,
    Reflexive,
};

// Whether the row of the verb list shows the field.
bool rowShowsField(tEditorField field);

// The option of the Conjugation Rule group that shows a rule: regular, the
// special rule of the ending, or a model verb (model -1: none chosen).
enum class tRuleOption { Regular, Special, Irregular };
struct tRuleChoice {
    tRuleOption option = tRuleOption::Regular;
    int model = -1; // 0 .. MODEL_VERB_COUNT - 1 with Irregular

    bool operator==(const tRuleChoice& other) const {
        return option == other.option && model == other.model;
    }
};

// The option for a stored rule. The special option only exists when the
// ending offers one; without it RULE_BY_ENDING shows as regular. A rule
// beyond the model list shows as the irregular option with no model.
tRuleChoice ruleChoiceFor(int rule, bool specialOffered);
// The rule an option stands for; the irregular option without a model is
// RULE_BY_ENDING.
int ruleOfChoice(const tRuleChoice& choice);

// What undoing an edit puts back: the record, and whether its difficulty
// still follows its conjugation (a new verb's, until the user picks one).
struct tRecordState {
    tVerbContainer record;
    bool difficultySuggested = false;

    bool operator==(const tRecordState& other) const {
        return record == other.record && difficultySuggested == other.difficultySuggested;
    }
    bool operator!=(const tRecordState& other) const { return !(*this == other); }
};

// Where the selected record comes from: the window's list.
class tRecordSelection {
  public:
    virtual ~tRecordSelection() = default;
    virtual tVerbContainer* selectedRecord() const = 0; // null when none
    virtual int selectedRow() const = 0;                // -1 when none
};

// What the controller reports. Every method does nothing unless overridden.
class tEditorObserver {
  public:
    virtual ~tEditorObserver() = default;
    // Show every field of the newly selected record (called while updating).
    virtual void recordLoaded(const tVerbContainer& record);
    // A field of the selected record was stored.
    virtual void recordChanged(tEditorField field, const tVerbContainer& record);
    // The row's columns no longer show its record.
    virtual void rowChanged(int row);
    virtual void modifiedChanged(bool modified);
    // The options the typed infinitive offers (captions, or none at all).
    virtual void ruleOptionsChanged(const tRuleOptions& options);
    // Check this option of the rule group (called while updating).
    virtual void ruleChanged(const tRuleChoice& choice);
    // One thing the user did changed the record (field is what they edited;
    // the rule or the difficulty may have followed): before and after, for
    // the undo history.
    virtual void recordEdited(tVerbContainer& record, tEditorField field,
                              const tRecordState& before, const tRecordState& after);
};

// The observers a controller tells, shared with the subscriptions so that a
// subscription outliving its controller knows there is nothing to leave.
struct tObserverList;

// An observer's place in a controller's list, held by the observer: its
// destruction (or reset) takes the observer out of the list. Controller and
// observer may go in either order; one going away inside a report is safe.
class tObserverHandle {
  public:
    tObserverHandle() = default;
    ~tObserverHandle();
    tObserverHandle(tObserverHandle&& other) noexcept;
    tObserverHandle& operator=(tObserverHandle&& other) noexcept;
    tObserverHandle(const tObserverHandle&) = delete;
    tObserverHandle& operator=(const tObserverHandle&) = delete;

    // Leaves the list now; the handle then holds nothing.
    void reset();
    // Whether the observer is still told: false once reset or once the
    // controller is gone.
    bool subscribed() const;

  private:
    friend class tEditorController;
    tObserverHandle(std::weak_ptr<tObserverList> list, std::size_t id);

    std::weak_ptr<tObserverList> list_;
    std::size_t id_ = 0;
};

class tEditorController {
  public:
    explicit tEditorController(tRecordSelection& selection);
    tEditorController(const tEditorController&) = delete;
    tEditorController& operator=(const tEditorController&) = delete;

    ~tEditorController();

    // Observers are told in the order they were added, for as long as the
    // handle returned lives; an observer keeps it as a member.
    [[nodiscard]] tObserverHandle addObserver(tEditorObserver& observer);

    bool updating() const { return updating_; }
    void setUpdating(bool updating) { updating_ = updating; }
    // The record an edit may change: none while updating or with no selection.
    tVerbContainer* editableRecord() const;

    bool modified() const { return modified_; }
    // From outside the editor: true marks a change the undo history does not
    // hold (it stays until the next save); false is a save or a new file.
    void setModified(bool modified);
    // The undo history reached (clean) or left the state last saved.
    void historyChanged(bool clean);

    // A record whose difficulty is suggested follows its conjugation
    // (suggestedDifficulty) until the user picks a difficulty for it.
    bool difficultySuggested(const tVerbContainer& record) const;
    void setDifficultySuggested(const tVerbContainer& record, bool suggested);
    // The list let go of every record (a file read anew, the window closing).
    void forgetAllRecords();
    tRecordState stateOf(const tVerbContainer& record) const;
    // Puts an earlier state back (undo, redo); the caller shows it again.
    void restoreState(tVerbContainer& record, const tRecordState& state);

    // Shows the selected record in every control and refreshes the rule
    // group. False when there is nothing to load.
    bool loadSelected();
    // Empties every control (no text, no option checked) for a list with no
    // row selected, where there is nothing to edit.
    void showNoRecord();

    // A text box changed. boxText is the whole text as the box holds it
    // (Windows-1252); it is normalised before it is compared and stored. The
    // infinitive box's text is remembered even while edits are ignored: the
    // rule group offers what the box shows, not what is stored.
    void editText(tEditorField field, const std::string& boxText);
    void setDifficulty(int difficulty);
    void setStemChange(int stemChange);
    void setReflexive(bool reflexive);
    // Stores the rule the user chose in the rule group.
    void chooseRule(int rule);

    // Shows the options of the typed infinitive with the selected record's
    // rule checked, then stores the rule the options can show (a rule 0
    // whose ending offers no special rule becomes 1). Clears updating.
    void refreshRule();
    const tRuleOptions& ruleOptions() const { return ruleOptions_; }

  private:
    template <class Call> void notify(Call call) const;
    // Runs change on the editable record and reports the edit when it
    // changed anything.
    template <class Change> void userEdit(tEditorField field, Change change);
    void applyRule(tVerbContainer& record, int rule);
    void followSuggestedDifficulty(tVerbContainer& record);
    void showModified(bool modified);
    // Stores a value that differs from the record's, inside an updating
    // bracket, and reports it.
    template <class Value>
    void store(tVerbContainer& record, tEditorField field, Value& slot, const Value& value);
    void detectRule(tVerbContainer& record);

    tRecordSelection& selection_;
    std::shared_ptr<tObserverList> observers_;
    bool updating_ = false;
    bool modified_ = false;
    bool unrecordedChange_ = false; // a change the undo history cannot take back
    bool inUserEdit_ = false;
    std::unordered_set<const tVerbContainer*> suggested_;
    std::string typedInfinitive_;
    tRuleOptions ruleOptions_;
};
