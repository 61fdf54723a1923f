// The editor controller: each edit of the selected record, what it stores,
// whether the database becomes modified, which rows are refreshed and which
// rule option the rule group is told to check.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "editing/EditorController.h"
#include "lexicon/search/FormSearch.h"

namespace {

// Builds the record the tests start from. The English side matters too: with the default "eat" the
// present tense becomes "eats", so the case that types "EATS" normalises to the stored text and
// must count as no change. Difficulty starts at 1, which the difficulty cases compare against.
tVerbContainer verb(const std::string& spanish, int rule, const std::string& english = "eat") {
    tVerbContainer record;
    record.spanish.infinitive = spanish;
    record.spanish.rule = static_cast<std::int8_t>(rule);
    record.english.infinitive = english;
    record.english.presentTense = english + "s";
    record.difficulty = 1;
    return record;
}

// The list: one record, selected or not.
class tOneRowSelection : public tRecordSelection {
  public:
    // Keeps its own copy of the record, so edits land in record_ while the test's start value
    // stays untouched for the comparison afterwards.
    explicit tOneRowSelection(const tVerbContainer& record) : record_(record) {}
    // The interface hands out a writable record from a const method, which is why record_ is
    // mutable. With selected false this gives null and selectedRow gives -1, so the two agree that
    // no row is chosen.
    tVerbContainer* selectedRecord() const override { return selected ? &record_ : nullptr; }
    int selectedRow() const override { return selected ? 0 : -1; }
    bool selected = true;
    tVerbContainer& record() { return record_; }

  private:
    mutable tVerbContainer record_;
};

// Stands in for the window: writes the infinitive box on loading (which
// reports its text back, as a box does) and notes every report.
class tWindowStandIn : public tEditorObserver {
  public:
    // Only remembers the editor; it does not subscribe itself. Each test calls addObserver and
    // holds the returned handle, declared after the window so that the handle is destroyed first.
    explicit tWindowStandIn(tEditorController& editor) : editor_(editor) {}
    void recordLoaded(const tVerbContainer& record) override {
        // Runs inside the controller's loading, so this text comes back while the controls are
        // being filled. It must not be stored as a user's edit; the history and modified checks
        // would show it if it were.
        editor_.editText(tEditorField::SpanishInfinitive, record.spanish.infinitive);
    }
    void recordChanged(tEditorField field, const tVerbContainer&) override {
        fields.push_back(field);
    }
    void rowChanged(int row) override { rows.push_back(row); }
    void modifiedChanged(bool modified) override { modifiedReports.push_back(modified); }
    void ruleOptionsChanged(const tRuleOptions& options) override { lastOptions = options; }
    void ruleChanged(const tRuleChoice& choice) override {
        // Reports of the rule to check must arrive while the editor is updating. A real control
        // would answer the check with chooseRule, and the updating flag is what makes the editor
        // ignore that call.
        EXPECT_TRUE(editor_.updating()) << "a check written by the window must not store";
        ruleShown = choice;
    }
    void recordEdited(tVerbContainer& record, tEditorField field, const tRecordState& before,
                      const tRecordState& after) override {
        // The after state must already match the live record when the report arrives, since a
        // history would put exactly that state back on redo.
        EXPECT_EQ(record, after.record);
        edits.push_back({field, before, after});
    }
    // Drops the reports gathered so far, typically those from loading. The two optionals are reset
    // as well, so that afterwards an empty one means "not told since" and not merely "told the
    // same thing again".
    void forget() {
        edits.clear();
        fields.clear();
        rows.clear();
        modifiedReports.clear();
        ruleShown.reset();
        lastOptions.reset();
    }

    // One reported edit: the field it was made through and the whole state on either side. The
    // state holds the record together with the flag saying whether its difficulty is still
    // suggested.
    struct tEditReport {
        tEditorField field;
        tRecordState before;
        tRecordState after;
    };
    std::vector<tEditReport> edits; // for the undo history
    std::vector<tEditorField> fields;
    std::vector<int> rows;
    std::vector<bool> modifiedReports;
    std::optional<tRuleChoice> ruleShown;
    std::optional<tRuleOptions> lastOptions;

  private:
    tEditorController& editor_;
};

using tEdit = std::function<void(tEditorController&, tOneRowSelection&)>;

// Captures the field and the text by value, because the returned edit is stored in the static
// table and runs long after the arguments of this call are gone.
tEdit typed(tEditorField field, const std::string& text) {
    return [=](tEditorController& editor, tOneRowSelection&) { editor.editText(field, text); };
}

// Regular and special have no entry in the model list, so their model is -1.
constexpr tRuleChoice regularOption{tRuleOption::Regular, -1};
constexpr tRuleChoice specialOption{tRuleOption::Special, -1};
// Turns a stored rule into the row of the model list, which counts from RULE_LIKE_ANDAR: that rule
// gives 0 and the one after it 1. A negative rule gives -1, the irregular option with no model
// picked, as expected for stored rules such as 99 or -3.
constexpr tRuleChoice model(int rule) {
    return {tRuleOption::Irregular, rule < 0 ? -1 : rule - RULE_LIKE_ANDAR};
}

// One row of the table. With an edit, only what the edit itself causes is checked; with a null
// edit, loading the record is what is under test, and the expected values describe the reports and
// corrections made by the load.
struct tEditCase {
    const char* name;
    tVerbContainer start; // selected and loaded before the edit
    tEdit edit;
    std::function<void(tVerbContainer&)> expectedChange; // from start; null: none
    bool modified;
    std::vector<int> rows;                // rows refreshed
    std::optional<tRuleChoice> ruleShown; // the option the group is told to check
};

// Marks the cases in which the record must come out equal to the start. The test then also expects
// no history step, since it derives that from the record having changed.
void nothing(tVerbContainer&) {}

// clang-format off
const tEditCase editCases[] = {
    {"infinitive lowered and trimmed", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, " \tHABLAR  "),
     [](tVerbContainer& v) { v.spanish.infinitive = "hablar"; }, true, {0}, regularOption},
    // A verb of the lexicon brings its stem change and rule in the same step.
    {"lexicon verb sets its stem change", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "dormir"),
     [](tVerbContainer& v) { v.spanish.infinitive = "dormir"; v.spanish.stemChange = STEM_CHANGE_O_UE; },
     true, {0, 0}, regularOption},
    {"lexicon reflexive verb through its base", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "pedirse"),
     [](tVerbContainer& v) { v.spanish.infinitive = "pedirse"; v.spanish.stemChange = STEM_CHANGE_E_I; },
     true, {0, 0}, regularOption},
    {"lexicon verb clears an old stem change", [] { auto v = verb("dormir", RULE_REGULAR); v.spanish.stemChange = STEM_CHANGE_O_UE; return v; }(),
     typed(tEditorField::SpanishInfinitive, "cambiar"),
     [](tVerbContainer& v) { v.spanish.infinitive = "cambiar"; v.spanish.stemChange = STEM_CHANGE_NONE; },
     true, {0, 0}, regularOption},
    {"lexicon rule wins over the ending", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "enviar"),
     [](tVerbContainer& v) { v.spanish.infinitive = "enviar"; v.spanish.rule = RULE_BY_ENDING; },
     true, {0}, specialOption},
    // A prefixed verb the lexicon lacks takes its base's setting.
    {"prefixed verb takes its base's stem change", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "desaprobar"),
     [](tVerbContainer& v) { v.spanish.infinitive = "desaprobar"; v.spanish.stemChange = STEM_CHANGE_O_UE; },
     true, {0, 0}, regularOption},
    {"prefixed reflexive verb through its base", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "reinvertirse"),
     [](tVerbContainer& v) { v.spanish.infinitive = "reinvertirse"; v.spanish.stemChange = STEM_CHANGE_E_IE; },
     true, {0, 0}, regularOption},
    {"prefixed verb takes its base's model", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "sobremantener"),
     [](tVerbContainer& v) { v.spanish.infinitive = "sobremantener"; v.spanish.rule = RULE_LIKE_TENER; },
     true, {0}, model(RULE_LIKE_TENER)},
    {"unknown verb keeps its stem change", [] { auto v = verb("dormir", RULE_REGULAR); v.spanish.stemChange = STEM_CHANGE_O_UE; return v; }(),
     typed(tEditorField::SpanishInfinitive, "zorbar"),
     [](tVerbContainer& v) { v.spanish.infinitive = "zorbar"; },
     true, {0}, regularOption},
    {"infinitive equal once normalised", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "Comer "), nothing, false, {}, std::nullopt},
    {"accented capitals lowered", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "\xD1" "ADIR"),
     [](tVerbContainer& v) { v.spanish.infinitive = "\xF1" "adir"; }, true, {0}, regularOption},
    {"no-break spaces trimmed", verb("comer", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "\xA0" "AQU\xCD" "\xA0"),
     [](tVerbContainer& v) { v.spanish.infinitive = "aqu\xED"; }, true, {0}, regularOption},
    {"ending with a special rule", verb("hablar", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "tocar"),
     [](tVerbContainer& v) { v.spanish.infinitive = "tocar"; v.spanish.rule = RULE_BY_ENDING; },
     true, {0}, specialOption},
    {"unknown -iar verb proposed regular", verb("hablar", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "zambiar"),
     [](tVerbContainer& v) { v.spanish.infinitive = "zambiar"; }, true, {0}, regularOption},
    {"special rule left for an ending without one", verb("tocar", RULE_BY_ENDING),
     typed(tEditorField::SpanishInfinitive, "tomar"),
     [](tVerbContainer& v) { v.spanish.infinitive = "tomar"; v.spanish.rule = RULE_REGULAR; },
     true, {0}, regularOption},
    {"irregular model followed", verb("hablar", RULE_REGULAR),
     typed(tEditorField::SpanishInfinitive, "contener"),
     [](tVerbContainer& v) { v.spanish.infinitive = "contener"; v.spanish.rule = RULE_LIKE_TENER; },
     true, {0}, model(RULE_LIKE_TENER)},
    {"model dropped for a regular verb", verb("tener", RULE_LIKE_TENER),
     typed(tEditorField::SpanishInfinitive, "temer"),
     [](tVerbContainer& v) { v.spanish.infinitive = "temer"; v.spanish.rule = RULE_REGULAR; },
     true, {0}, regularOption},
    {"not an infinitive is regular", verb("tocar", RULE_BY_ENDING),
     typed(tEditorField::SpanishInfinitive, "toca"),
     [](tVerbContainer& v) { v.spanish.infinitive = "toca"; v.spanish.rule = RULE_REGULAR; },
     true, {0}, regularOption},
    {"English infinitive shows in the row", verb("comer", RULE_REGULAR),
     typed(tEditorField::EnglishInfinitive, "Dine "),
     [](tVerbContainer& v) { v.english.infinitive = "dine"; }, true, {0}, std::nullopt},
    {"present tense is not in the row", verb("comer", RULE_REGULAR),
     typed(tEditorField::PresentTense, "Dines"),
     [](tVerbContainer& v) { v.english.presentTense = "dines"; }, true, {}, std::nullopt},
    {"past tense", verb("comer", RULE_REGULAR), typed(tEditorField::PastTense, "ate"),
     [](tVerbContainer& v) { v.english.pastTense = "ate"; }, true, {}, std::nullopt},
    {"past participle", verb("comer", RULE_REGULAR), typed(tEditorField::PastParticiple, " eaten"),
     [](tVerbContainer& v) { v.english.pastParticiple = "eaten"; }, true, {}, std::nullopt},
    {"present participle", verb("comer", RULE_REGULAR),
     typed(tEditorField::PresentParticiple, "eating"),
     [](tVerbContainer& v) { v.english.presentParticiple = "eating"; }, true, {}, std::nullopt},
    {"clarifier shows in the row", verb("comer", RULE_REGULAR),
     typed(tEditorField::Clarifier, "MEAL"),
     [](tVerbContainer& v) { v.english.clarifier = "meal"; }, true, {0}, std::nullopt},
    {"English text unchanged", verb("comer", RULE_REGULAR), typed(tEditorField::PresentTense, "EATS"),
     nothing, false, {}, std::nullopt},
    {"difficulty", verb("comer", RULE_REGULAR),
     [](tEditorController& e, tOneRowSelection&) { e.setDifficulty(3); },
     [](tVerbContainer& v) { v.difficulty = 3; }, true, {0}, std::nullopt},
    {"difficulty unchanged", verb("comer", RULE_REGULAR),
     [](tEditorController& e, tOneRowSelection&) { e.setDifficulty(1); }, nothing, false, {},
     std::nullopt},
    {"stem change", verb("comer", RULE_REGULAR),
     [](tEditorController& e, tOneRowSelection&) { e.setStemChange(STEM_CHANGE_E_IE); },
     [](tVerbContainer& v) { v.spanish.stemChange = STEM_CHANGE_E_IE; }, true, {0}, std::nullopt},
    {"reflexive", verb("comer", RULE_REGULAR),
     [](tEditorController& e, tOneRowSelection&) { e.setReflexive(true); },
     [](tVerbContainer& v) { v.english.reflexive = true; }, true, {0}, std::nullopt},
    {"rule chosen", verb("comer", RULE_REGULAR),
     [](tEditorController& e, tOneRowSelection&) { e.chooseRule(RULE_LIKE_SER); },
     [](tVerbContainer& v) { v.spanish.rule = RULE_LIKE_SER; }, true, {}, std::nullopt},
    {"rule chosen again", verb("tener", RULE_LIKE_TENER),
     [](tEditorController& e, tOneRowSelection&) { e.chooseRule(RULE_LIKE_TENER); }, nothing, false,
     {}, std::nullopt},
    {"ignored while updating", verb("comer", RULE_REGULAR),
     [](tEditorController& e, tOneRowSelection&) {
         // The flag stays set for the whole edit, so each setter below is tried in the state in
         // which the window fills its controls. The values differ from the loaded record, for
         // instance "hablar" against "comer" and 2 against 1, so a setter that missed the flag
         // would show up as a change.
         e.setUpdating(true);
         e.editText(tEditorField::SpanishInfinitive, "hablar");
         e.editText(tEditorField::Clarifier, "x");
         e.setDifficulty(2);
         e.setStemChange(1);
         e.setReflexive(true);
         e.chooseRule(RULE_LIKE_IR);
     },
     nothing, false, {}, std::nullopt},
    {"ignored with no row selected", verb("comer", RULE_REGULAR),
     [](tEditorController& e, tOneRowSelection& s) {
         // The record was loaded while selected and loses its selection only now. The setters must
         // therefore ask the selection again at each edit and not write through a record
         // remembered from loading.
         s.selected = false;
         e.editText(tEditorField::EnglishInfinitive, "dine");
         e.setDifficulty(2);
         e.chooseRule(RULE_LIKE_IR);
     },
     nothing, false, {}, std::nullopt},
    // Loading shows the stored rule, then keeps the rule the options can show.
    {"loaded rule 0 without a special rule", verb("hablar", RULE_BY_ENDING), nullptr,
     [](tVerbContainer& v) { v.spanish.rule = RULE_REGULAR; }, true, {}, regularOption},
    {"loaded rule 0 with a special rule", verb("tocar", RULE_BY_ENDING), nullptr, nothing, false,
     {}, specialOption},
    {"loaded model", verb("tener", RULE_LIKE_TENER), nullptr, nothing, false, {},
     model(RULE_LIKE_TENER)},
    {"loaded model the ending does not call for", verb("hablar", RULE_LIKE_SER), nullptr, nothing,
     false, {}, model(RULE_LIKE_SER)},
    {"loaded rule beyond the models", verb("hablar", 99), nullptr,
     [](tVerbContainer& v) { v.spanish.rule = RULE_BY_ENDING; }, true, {}, model(-1)},
    {"loaded negative rule", verb("hablar", -3), nullptr,
     [](tVerbContainer& v) { v.spanish.rule = RULE_BY_ENDING; }, true, {}, model(-1)},
    {"loaded invalid infinitive keeps its rule", verb("xyz", RULE_BY_ENDING), nullptr, nothing,
     false, {}, std::nullopt},
};
// clang-format on

class EditorControllerEdits : public testing::TestWithParam<tEditCase> {};

// Runs one table row. The whole record is compared, not just the edited field, so a side effect on
// any other field fails the case as well.
TEST_P(EditorControllerEdits, StoresAndReports) {
    const tEditCase& edit = GetParam();
    tOneRowSelection selection(edit.start);
    tEditorController editor(selection);
    tWindowStandIn window(editor);
    const tObserverHandle windowSubscription = editor.addObserver(window);
    if (edit.edit) {
        ASSERT_TRUE(editor.loadSelected());
        // Loading may itself correct the rule and mark the database modified. The flag is cleared
        // before window.forget(), so that the report of this clearing is thrown away with the
        // reports from loading.
        editor.setModified(false);
        // Written straight into the record, past the controller, so no report follows. It undoes
        // any correction made by loading and lets the before state be compared with the start
        // exactly.
        selection.record() = edit.start; // what loading kept is not this case's business
        window.forget();
        edit.edit(editor, selection);
    } else {
        // Nothing is forgotten on this path: the modified and rule reports made during loading are
        // the ones compared below.
        ASSERT_TRUE(editor.loadSelected());
    }

    // The expectation is the start record with the listed change applied, so a case names only the
    // fields that should move.
    tVerbContainer expected = edit.start;
    if (edit.expectedChange)
        edit.expectedChange(expected);
    EXPECT_EQ(selection.record(), expected);
    EXPECT_EQ(editor.modified(), edit.modified);
    // A user's edit that changed the record goes to the history as one
    // step, whatever followed from it; loading alone is never a step.
    const bool edited = edit.edit && expected != edit.start;
    // Must stop the test on failure, because edits[0] is read next. Typing "dormir" changes both
    // the infinitive and the stem change, yet it has to arrive as a single step, so that one undo
    // takes both back.
    ASSERT_EQ(window.edits.size(), std::size_t(edited ? 1 : 0));
    if (edited) {
        EXPECT_EQ(window.edits[0].before.record, edit.start);
        EXPECT_EQ(window.edits[0].after.record, expected);
    }
    // The flag is reported when it flips and not once per changed field: an edit touching two
    // fields still gives a single true, and an edit that changes nothing gives no report.
    EXPECT_EQ(window.modifiedReports,
              edit.modified ? std::vector<bool>{true} : std::vector<bool>{});
    // The number of refreshes counts, not only the row. "dormir" refreshes row 0 for the
    // infinitive and again for the stem change, giving {0, 0}; "enviar" changes the rule instead,
    // which asks for no refresh of its own, giving {0}; the present tense gives none.
    EXPECT_EQ(window.rows, edit.rows);
    EXPECT_EQ(window.ruleShown.has_value(), edit.ruleShown.has_value());
    // The check above does not stop the test, so one side may still be empty here; both are tested
    // before either is dereferenced.
    if (window.ruleShown && edit.ruleShown) {
        EXPECT_EQ(*window.ruleShown, *edit.ruleShown)
            << "option " << int(window.ruleShown->option) << " model " << window.ruleShown->model;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EditorControllerEdits, testing::ValuesIn(editCases),
                         [](const testing::TestParamInfo<tEditCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so other characters become underscores: "loaded rule 0 with
                             // a special rule" turns into loaded_rule_0_with_a_special_rule. Two
                             // case names must not become equal this way, because duplicate names
                             // are refused.
                             std::string name;
                             for (const char c : std::string(param.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The rule group offers what the box shows: a text written while updating
// is not stored, yet the next refresh offers its options.
TEST(EditorController, RuleOptionsFollowTheBoxNotTheRecord) {
    // The stored verb has no special rule while "pagar", typed later, has one, so the caption
    // tells whether the options were worked out from the record or from the box.
    tOneRowSelection selection(verb("hablar", RULE_REGULAR));
    tEditorController editor(selection);
    tWindowStandIn window(editor);
    const tObserverHandle windowSubscription = editor.addObserver(window);
    ASSERT_TRUE(editor.loadSelected());
    EXPECT_FALSE(window.lastOptions->enableCaption.size());
    // From here on the text reaches the editor as box content only: it is remembered for the rule
    // options but not stored in the record.
    editor.setUpdating(true);
    editor.editText(tEditorField::SpanishInfinitive, "  PAGAR ");
    // Works out the options from the remembered box text and also ends the updating state, which
    // the next check relies on.
    editor.refreshRule();
    EXPECT_FALSE(editor.updating());
    EXPECT_EQ(window.lastOptions->enableCaption,
              "Change 'g' to 'gu' when followed by a weak vowel");
    // The offered options now belong to "pagar", but the checked one still follows the stored
    // rule, which is regular. A refresh does not propose a new rule the way a typed infinitive
    // does.
    EXPECT_EQ(window.ruleShown, regularOption);
    EXPECT_EQ(selection.record().spanish.infinitive, "hablar");
    EXPECT_FALSE(editor.modified());
}

// The group notes a verb that is neither in the lexicon nor following a
// model, and the lexicon verb a prefixed one follows.
TEST(EditorController, UnknownVerbIsNoted) {
    // "zorbtener" is not noted because its ending follows the model of tener, and "zorb" because
    // it is no infinitive at all. "deszorbar" has a prefix, but the rest is not in the lexicon
    // either, so it stays unknown. For "desaprobarse" the followed verb is named without the
    // reflexive ending.
    const struct {
        const char* text;
        bool unknown;
        const char* followed;
    } cases[] = {{"dormir", false, ""},
                 {"dormirse", false, ""},
                 {"contener", false, ""},
                 {"zorbar", true, ""},
                 {"zorbarse", true, ""},
                 {"zorbtener", false, ""},
                 {"zorb", false, ""},
                 {"desaprobar", false, "aprobar"},
                 {"desaprobarse", false, "aprobar"},
                 {"deszorbar", true, ""}};
    for (const auto& row : cases) {
        tOneRowSelection selection(verb("comer", RULE_REGULAR));
        tEditorController editor(selection);
        tWindowStandIn window(editor);
        const tObserverHandle windowSubscription = editor.addObserver(window);
        ASSERT_TRUE(editor.loadSelected());
        // Baseline: the loaded "comer" is a known verb, so a true seen after the edit can only
        // come from the typed text.
        EXPECT_FALSE(window.lastOptions->unknownVerb);
        editor.editText(tEditorField::SpanishInfinitive, row.text);
        EXPECT_EQ(window.lastOptions->unknownVerb, row.unknown) << row.text;
        EXPECT_EQ(window.lastOptions->followedVerb, row.followed) << row.text;
    }
}

// Nothing is loaded, and nothing asked of the window, without a record.
TEST(EditorController, NothingToLoad) {
    // "hablar" with the by-ending rule is a record that loading would correct to regular, as the
    // table above shows. Finding the rule unchanged at the end therefore proves that neither
    // attempt got as far as loading.
    tOneRowSelection selection(verb("hablar", RULE_BY_ENDING));
    selection.selected = false;
    tEditorController editor(selection);
    tWindowStandIn window(editor);
    const tObserverHandle windowSubscription = editor.addObserver(window);
    EXPECT_FALSE(editor.loadSelected());
    EXPECT_FALSE(window.lastOptions.has_value());
    selection.selected = true;
    // Now a record is selected, but the editor is already updating; that alone must make loading
    // refuse, so a load cannot start inside another one.
    editor.setUpdating(true);
    EXPECT_FALSE(editor.loadSelected());
    EXPECT_EQ(selection.record().spanish.rule, RULE_BY_ENDING);
}

// With no row left, the controls are emptied and the rule group offers
// nothing; the record that was shown keeps what it had.
TEST(EditorController, ShowNoRecordEmptiesTheControls) {
    tOneRowSelection selection(verb("pagar", RULE_BY_ENDING));
    tEditorController editor(selection);
    tWindowStandIn window(editor);
    std::optional<tVerbContainer> loaded;
    struct tLoadNote : tEditorObserver {
        std::optional<tVerbContainer>* into = nullptr;
        void recordLoaded(const tVerbContainer& record) override { *into = record; }
    } note;
    // Must be set before the first report, since recordLoaded writes through the pointer without
    // testing it.
    note.into = &loaded;
    const tObserverHandle windowSubscription = editor.addObserver(window);
    const tObserverHandle noteSubscription = editor.addObserver(note);
    ASSERT_TRUE(editor.loadSelected());
    ASSERT_TRUE(window.lastOptions->validInfinitive);
    // Clears what loading "pagar" reported; otherwise the old options and rule would satisfy or
    // spoil the checks below.
    window.forget();

    // The selection is emptied first, as when the last row has gone, so showNoRecord has to manage
    // without any record to read.
    selection.selected = false;
    editor.showNoRecord();
    // loaded already holds "pagar" from the first load, so it is the empty infinitive below that
    // shows a second report came.
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->spanish.infinitive, "");
    EXPECT_EQ(loaded->english.infinitive, "");
    EXPECT_EQ(loaded->difficulty, 0);
    EXPECT_EQ(loaded->spanish.stemChange, -1);
    ASSERT_TRUE(window.lastOptions.has_value());
    EXPECT_FALSE(window.lastOptions->validInfinitive);
    EXPECT_FALSE(window.ruleShown.has_value());
    EXPECT_TRUE(window.fields.empty());
    EXPECT_FALSE(editor.modified());
    EXPECT_FALSE(editor.updating());
    EXPECT_EQ(selection.record().spanish.infinitive, "pagar");
}

} // namespace

// The history decides what is unsaved: back at the saved state means
// nothing to save, unless something the history cannot take back happened
// (the editor's own correction of a stored rule, or a change made outside).
TEST(EditorController, ModifiedFollowsTheHistory) {
    // One action and the modified flag expected right after it. The steps of a case share one
    // editor, so each starts from the state its predecessors left and their order matters.
    struct tStep {
        const char* what;
        std::function<void(tEditorController&)> act;
        bool modified;
    };
    const tVerbContainer stored = verb("comer", RULE_REGULAR);
    tVerbContainer needsCorrection = verb("tocar", RULE_REGULAR);
    // Loading replaces this rule, which marks the database modified before the first step runs.
    // That is why a clean history still leaves true there, and why only setModified(false), the
    // save, lets a later undo bring the flag back to false.
    needsCorrection.spanish.rule = 42; // beyond the model list: shown as by-ending
    const struct {
        const char* name;
        tVerbContainer start;
        std::vector<tStep> steps;
    } cases[] = {
        {"an edit undone",
         stored,
         {{"edit", [](tEditorController& e) { e.setDifficulty(3); }, true},
          {"history back at the save", [](tEditorController& e) { e.historyChanged(true); }, false},
          {"history away again", [](tEditorController& e) { e.historyChanged(false); }, true}}},
        {"a change from outside stays",
         stored,
         {{"outside", [](tEditorController& e) { e.setModified(true); }, true},
          {"history clean", [](tEditorController& e) { e.historyChanged(true); }, true},
          {"saved", [](tEditorController& e) { e.setModified(false); }, false}}},
        {"a corrected rule stays until saved",
         needsCorrection,
         {{"history clean", [](tEditorController& e) { e.historyChanged(true); }, true},
          {"saved", [](tEditorController& e) { e.setModified(false); }, false},
          {"edit", [](tEditorController& e) { e.setReflexive(true); }, true},
          {"undone", [](tEditorController& e) { e.historyChanged(true); }, false}}},
    };
    for (const auto& test : cases) {
        tOneRowSelection selection(test.start);
        tEditorController editor(selection);
        tWindowStandIn window(editor);
        const tObserverHandle windowSubscription = editor.addObserver(window);
        ASSERT_TRUE(editor.loadSelected());
        for (const tStep& step : test.steps) {
            step.act(editor);
            EXPECT_EQ(editor.modified(), step.modified) << test.name << ": " << step.what;
        }
    }
}

// A new verb's difficulty follows its conjugation (typed infinitive, stem
// change, rule) until the user picks one; other verbs keep theirs.
TEST(EditorController, SuggestedDifficultyFollowsTheConjugation) {
    using tAct = std::function<void(tEditorController&)>;
    // These three helpers wrap a setter call into a tAct, so that a case can list its actions in
    // order. The text is captured as a pointer, which holds because only string literals are
    // passed.
    const auto type = [](const char* text) {
        return tAct(
            [=](tEditorController& e) { e.editText(tEditorField::SpanishInfinitive, text); });
    };
    const auto pick = [](int difficulty) {
        return tAct([=](tEditorController& e) { e.setDifficulty(difficulty); });
    };
    const auto stem = [](int change) {
        return tAct([=](tEditorController& e) { e.setStemChange(change); });
    };
    // Some rows turn on what ends or pauses the suggestion. "tener" gives 4, and "tene" is not an
    // infinitive, so 4 stays until a verb can be judged again. Picking 4 while 4 is shown changes
    // no value, yet it counts as the user's choice, so the later "hablar" no longer lowers it to
    // 1.
    const struct {
        const char* name;
        bool suggested;
        std::vector<tAct> acts;
        int difficulty;
    } cases[] = {
        {"regular verb", true, {type("hablar")}, 1},
        {"spelling change of its ending", true, {type("buscar")}, 2},
        {"irregular model verb", true, {type("tener")}, 4},
        {"model verb with an irregular present", true, {type("dar")}, 4},
        {"model verb with one irregular stem", true, {type("andar")}, 3},
        {"irregular participle alone", true, {type("escribir")}, 2},
        {"-eer verb", true, {type("leer")}, 2},
        {"model verb then a regular one", true, {type("tener"), type("comer")}, 1},
        {"stem change chosen later", true, {type("dormir"), stem(STEM_CHANGE_O_UE)}, 3},
        {"not a verb yet keeps the last", true, {type("tener"), type("tene")}, 4},
        {"picked before typing", true, {pick(2), type("tener")}, 2},
        {"picked, even the one shown", true, {type("tener"), pick(4), type("hablar")}, 4},
        {"an existing verb keeps its own", false, {type("tener")}, 1},
    };
    for (const auto& test : cases) {
        // Starts like a newly added verb, with an empty infinitive and difficulty 1. No observer
        // is added in this test: the suggestion is the controller's own work and needs no window.
        tOneRowSelection selection(verb("", RULE_BY_ENDING));
        tEditorController editor(selection);
        // The suggestion is tied to this particular record, so it must be given the object the
        // selection hands out and not a copy. It is set before loading and has to survive it.
        editor.setDifficultySuggested(selection.record(), test.suggested);
        ASSERT_TRUE(editor.loadSelected());
        for (const tAct& act : test.acts)
            act(editor);
        EXPECT_EQ(selection.record().difficulty, test.difficulty) << test.name;
    }
}

// Undo puts a whole earlier state back, the suggestion included.
TEST(EditorController, RestoredStateBringsTheSuggestionBack) {
    tOneRowSelection selection(verb("", RULE_BY_ENDING));
    tEditorController editor(selection);
    tWindowStandIn window(editor);
    const tObserverHandle windowSubscription = editor.addObserver(window);
    editor.setDifficultySuggested(selection.record(), true);
    ASSERT_TRUE(editor.loadSelected());
    editor.editText(tEditorField::SpanishInfinitive, "hablar");
    // The first edit suggested 1 for "hablar"; this one picks 3 by hand. The second step therefore
    // goes from 1 with the suggestion on to 3 with it off, and both parts have to be in the saved
    // states.
    editor.setDifficulty(3);
    // Loading must not have added a step; the checks below index the second edit and would read
    // the wrong state, or past the end.
    ASSERT_EQ(window.edits.size(), std::size_t{2});
    EXPECT_TRUE(window.edits[1].before.difficultySuggested);
    EXPECT_FALSE(window.edits[1].after.difficultySuggested);

    // Restoring the state before the pick has to bring back both the value 1 and the suggestion
    // flag.
    editor.restoreState(selection.record(), window.edits[1].before);
    EXPECT_EQ(selection.record().difficulty, 1);
    // Shows that the flag is live again and not just the number: with the suggestion still off,
    // "tener" would leave the difficulty at 1 instead of raising it to 4.
    editor.editText(tEditorField::SpanishInfinitive, "tener");
    EXPECT_EQ(selection.record().difficulty, 4);
}

// Counts the rows it is told of; the heap makes a report to one already
// gone a use after free that the address sanitizer stops at.
class tRowCounter : public tEditorObserver {
  public:
    // Overrides this one report only and leaves the others to the base class. Row reports are
    // handy to count, since loading makes none and the edits used below make one each.
    void rowChanged(int) override { ++rows; }
    int rows = 0;
};

// However an observer stops listening before the controller goes, the
// edits after it tell only those still listening.
TEST(EditorControllerObservers, ObserverThatLeftIsNotTold) {
    // Each case ends the subscription in its own way. The observer and its handle are passed by
    // reference, so a case can also destroy the observer, which leaves the pointer null for the
    // checks that follow.
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<tRowCounter>&, tObserverHandle&)> leave;
    } cases[] = {
        {"observer destroyed with its handle",
         [](std::unique_ptr<tRowCounter>& observer, tObserverHandle& handle) {
             // Assigning an empty handle must end the subscription the old one held. It comes
             // before the observer is destroyed, so the controller at no time keeps a pointer to a
             // dead object.
             handle = tObserverHandle();
             observer.reset();
         }},
        {"handle reset, observer kept",
         [](std::unique_ptr<tRowCounter>&, tObserverHandle& handle) { handle.reset(); }},
        {"handle moved away and dropped",
         [](std::unique_ptr<tRowCounter>& observer, tObserverHandle& handle) {
             { const tObserverHandle moved = std::move(handle); }
             // The inner scope has already destroyed the handle that took over the subscription,
             // so the observer is unsubscribed by the time it is freed here. This fails if moving
             // a handle leaves the subscription behind or loses it.
             observer.reset();
         }},
    };
    for (const auto& test : cases) {
        tOneRowSelection selection(verb("comer", RULE_REGULAR));
        tEditorController editor(selection);
        tRowCounter staying;
        const tObserverHandle stayingSubscription = editor.addObserver(staying);
        auto leaving = std::make_unique<tRowCounter>();
        tObserverHandle leavingSubscription = editor.addObserver(*leaving);
        ASSERT_TRUE(leavingSubscription.subscribed()) << test.name;

        test.leave(leaving, leavingSubscription);
        // Holds for the moved-from handle too: after giving its subscription away it must report
        // that it has none.
        EXPECT_FALSE(leavingSubscription.subscribed()) << test.name;
        ASSERT_TRUE(editor.loadSelected());
        editor.editText(tEditorField::SpanishInfinitive, "hablar");
        editor.setReflexive(true);
        // Two edits with one refresh each make 2: "hablar" changes neither stem change nor rule,
        // so it refreshes its row once, and the reflexive flag refreshes it once more.
        EXPECT_EQ(staying.rows, 2) << test.name;
        // Only the case that keeps its observer gets here with a pointer; the other two have
        // already destroyed theirs, and for them a stray report would show as an access to freed
        // memory.
        if (leaving) {
            EXPECT_EQ(leaving->rows, 0) << test.name;
        }
    }
}

// The controller may go first: the observers' handles then hold nothing
// and are destroyed without touching it.
TEST(EditorControllerObservers, ControllerMayGoFirst) {
    tOneRowSelection selection(verb("comer", RULE_REGULAR));
    // Held by pointer so that the test can end the controller's life while the observer and its
    // handle are still in scope.
    auto editor = std::make_unique<tEditorController>(selection);
    tRowCounter observer;
    tObserverHandle subscription = editor->addObserver(observer);
    ASSERT_TRUE(editor->loadSelected());
    editor->editText(tEditorField::SpanishInfinitive, "hablar");
    EXPECT_EQ(observer.rows, 1);

    editor.reset();
    // The handle has to notice that the controller is gone. Resetting it, moving it and finally
    // destroying both handles at the end of the test must then all do nothing.
    EXPECT_FALSE(subscription.subscribed());
    subscription.reset();
    const tObserverHandle moved = std::move(subscription);
    EXPECT_FALSE(moved.subscribed());
}

// An observer may stop listening in the middle of a report (a tab closed
// by what it was told): the rest are still told, it is not told again.
TEST(EditorControllerObservers, ObserverLeavesDuringAReport) {
    // Counts first and then drops its own subscription from within the report, so the controller's
    // collection of observers changes while it is being walked. The controller has to bear that
    // without skipping or repeating anyone.
    class tLeavingOnReport : public tRowCounter {
      public:
        void rowChanged(int row) override {
            tRowCounter::rowChanged(row);
            subscription.reset();
        }
        // Owned by the observer itself, so it can be reset from inside the report and goes away
        // together with the observer if no report ever comes.
        tObserverHandle subscription;
    };
    tOneRowSelection selection(verb("comer", RULE_REGULAR));
    tEditorController editor(selection);
    tLeavingOnReport leaving;
    tRowCounter after;
    leaving.subscription = editor.addObserver(leaving);
    const tObserverHandle afterSubscription = editor.addObserver(after);
    ASSERT_TRUE(editor.loadSelected());
    // The first edit is the one during which the first observer leaves; the second observer must
    // still hear of it. The next edit must reach only the second, which gives the totals 1 and 2.
    editor.editText(tEditorField::SpanishInfinitive, "hablar");
    editor.setReflexive(true);
    EXPECT_EQ(leaving.rows, 1);
    EXPECT_EQ(after.rows, 2);
}
