// A long session on the real window, as a class might keep it open for a
// whole lesson: a seeded random walk of several thousand user actions (New,
// Duplicate, Delete and the Delete key, every sort, typing in every box with
// the accent keys and letter buttons, rule, stem, difficulty and reflexive
// clicks, Auto Fill, tab switches, saves). After every step the window must
// show exactly the records the walk expects; after every save the file must
// hold exactly the list's records in file order.
//
// The seed of a failing walk is printed; replay it with
//   QUELVORA_SEED=<seed> [QUELVORA_STEPS=<n>] test_long_session
#include <QtTest>

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "conjugation/DifficultySuggestion.h"
#include "conjugation/InfinitiveText.h"
#include "gui/common/SpanishEdit.h"
#include "gui/main/MainWindow.h"
#include "lexicon/EnglishInflection.h"
#include "lexicon/Lexicon.h"
#include "support/GuiTestSupport.h"
#include "support/robustness_support.h"
#include "verbfile/VerbFile.h"

using namespace robustness;

namespace {

// Used when QUELVORA_SEED names no seed: each value becomes one data row of randomWalk(). Since
// every random choice of a walk comes from one generator started with the seed, changing the
// action table, a weight or the order of the draws turns the same seed into a different walk.
constexpr std::uint32_t defaultSeeds[] = {20030301u, 7u, 918273645u};
constexpr int defaultSteps = 3000;

// Compared with the shown box for equality, so the two spaces after the colon and the line break
// count as well.
const QString invalidInfinitiveText = QStringLiteral(
    "Error encountered while saving verbs:  Spanish infinitive must end in 'ar(se)', 'er(se)', "
    "or 'ir(se)'.\nPlease correct the error and save again.");

// The English forms are plain joins, so "speak" gets "speaks", "speaked" and "speaking". They need
// not be real English, because the walk only checks that stored texts come back unchanged.
tVerbContainer fullVerb(const std::string& spanish, std::int8_t stem, std::int8_t rule,
                        const std::string& english, bool reflexive, std::int32_t difficulty,
                        const std::string& clarifier = "") {
    tVerbContainer verb;
    verb.spanish.infinitive = spanish;
    verb.spanish.stemChange = stem;
    verb.spanish.rule = rule;
    verb.english.infinitive = english;
    verb.english.presentTense = english + "s";
    verb.english.pastTense = english + "ed";
    verb.english.pastParticiple = english + "ed";
    verb.english.presentParticiple = english + "ing";
    verb.english.clarifier = clarifier;
    verb.english.reflexive = reflexive;
    verb.difficulty = difficulty;
    return verb;
}

// No two of these share an infinitive, so a save has nothing to warn about twice until the walk
// itself makes a pair. The verbs mix accented letters, reflexives, clarifiers, stem changes and
// rules.
std::vector<tVerbContainer> startingVerbs() {
    return {
        fullVerb("hablar", 0, 1, "speak", false, 1),
        fullVerb("o\355r", 0, 12, "hear", false, 3),
        fullVerb("re\355rse", 6, 16, "laugh", true, 3, "at"),
        fullVerb("ba\361arse", 0, 1, "bathe", true, 2),
        fullVerb("contener", 2, 20, "contain", false, 4),
        fullVerb("dormir", 1, 1, "sleep", false, 2),
        fullVerb("buscar", 0, 0, "look for", false, 1),
        fullVerb("arg\374ir", 0, 0, "argue", false, 4),
        fullVerb("seguir", 3, 0, "follow", false, 2),
        fullVerb("lavarse", 0, 1, "wash", true, 1, "clothes"),
        fullVerb("conducir", 0, 0, "drive", false, 3),
        fullVerb("comer", 0, 1, "eat", false, 1),
    };
}

// Infinitives a user types, as Windows-1252 text. Its bytes beyond ASCII are
// octal escapes (\355 is í, \361 ñ, \374 ü), which never run on into the
// letters after them as hex escapes do.
const char* const infinitives[] = {
    "hablar",   "comer",      "vivir",      "o\355r",    "re\355r",   "sonre\355r", "re\355rse",
    "fre\355r", "ba\361ar",   "ba\361arse", "a\361adir", "arg\374ir", "ta\361er",   "gru\361ir",
    "seguir",   "conducir",   "vencer",     "tener",     "contener",  "ir",         "irse",
    "ser",      "hacer",      "abrir",      "describir", "lavarse",   "caer",       "leer",
    "huir",     "esquiar",    "actuar",     "pagar",     "buscar",    "cazar",      "coger",
    "dirigir",  "mecer",      "cocer",      "bullir",    "averiguar", "proveer",    "romper",
    "morir",    "devolverse", "andar",      "caber",     "dar",       "decir",      "estar",
    "haber",    "poder",      "poner",      "querer",    "saber",     "salir",      "traer",
    "venir",    "ver",        "asir",
};

// The empty entry types nothing, which leaves the box as placeCaret() left it. Entries with
// capitals, inner spaces or a trailing space exercise the normalising that expectText() reckons
// with.
const char* const englishWords[] = {
    "speak", "eat",      "look after", "be happy", "Be quiet", "wash",  "make", "go",
    "",      "laugh at", "Sleep",      "wear out", "clothes",  "a b c", "be ",
};

// The characters a user types into the infinitive box besides whole verbs.
const char infinitiveJunk[] = "abcdeilnorsuxyzABRSZ -\341\351\355\361\363\372\374";
// Keep this to ASCII: typeEnglish() sends it as plain key clicks and has no route for accent keys
// or letter buttons.
const char englishJunk[] = "abcdefghijklmnopqrstuvwxyzHOW -'(),.0123456789";

// How the infinitive box produces an accented letter: its Ctrl combination
// (with and without Shift where both give it) and its letter button.
struct tAccentEntry {
    // The Windows-1252 code. It is unsigned because a plain char may be signed, and 0xE1 would
    // then be -31 instead of 225.
    unsigned char letter;
    Qt::Key key;
    bool plainCtrl;   // Ctrl+key gives it
    bool shiftedCtrl; // Ctrl+Shift+key gives it
    // The object names count from 1 and this index from 0, so 3 stands for SpeedButton4.
    int button;       // SpeedButton1 .. SpeedButton7, from 0
};

// The U key serves two letters: Ctrl gives 0xFA and Ctrl+Shift gives 0xFC, so each of those has
// one combination only. The other five letters accept both.
const tAccentEntry accentEntries[] = {
    {0xE1, Qt::Key_A, true, true, 0},  {0xE9, Qt::Key_E, true, true, 1},
    {0xED, Qt::Key_I, true, true, 2},  {0xF1, Qt::Key_N, true, true, 3},
    {0xF3, Qt::Key_O, true, true, 4},  {0xFA, Qt::Key_U, true, false, 5},
    {0xFC, Qt::Key_U, false, true, 6},
};

// Answers null for a character without an accent entry, which typeIntoInfinitive() takes as the
// sign to press a plain key.
const tAccentEntry* accentFor(char c) {
    for (const tAccentEntry& entry : accentEntries)
        if (entry.letter == static_cast<unsigned char>(c))
            return &entry;
    return nullptr;
}

// ---------------------------------------------------------------------------
// The sort orders, from the column rules

int fileCompare(const std::string& a, const std::string& b) {
    // Turns the file's yes-or-no order into a three-way result by asking it both ways round; 0
    // means that neither comes first. The text of any column may be passed in, as it is merely
    // placed in the infinitive field of two otherwise blank records.
    tVerbContainer x, y;
    x.spanish.infinitive = a;
    y.spanish.infinitive = b;
    return comesBeforeInFile(x, y) ? -1 : comesBeforeInFile(y, x) ? 1 : 0;
}

// Compares from the last character backwards. "comer" and "hacer" agree on r and e, then m against
// c puts "hacer" first. When one text is the whole ending of the other, the shorter comes first,
// as "ir" does before "vivir".
int suffixCompare(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 1; i <= n; ++i) {
        // The bytes are compared as signed, so accented letters come before all ASCII ones. In
        // "o\355r" against "abrir" the second step compares -19 with 105, and "o\355r" goes first.
        // An unsigned comparison would expect the reverse.
        const auto p = static_cast<signed char>(a[a.size() - i]);
        const auto q = static_cast<signed char>(b[b.size() - i]);
        if (p != q)
            return p < q ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The Spanish column in Spanish alphabetical order (ICU's rules for Spain),
// texts that collate equal in file order.
int spanishCompare(const std::string& a, const std::string& b) {
    // Static, so one collator serves all comparisons of the run.
    static const QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    const int collated = collator.compare(fromCp1252(a), fromCp1252(b));
    return collated != 0 ? collated : fileCompare(a, b);
}

// Only the Spanish column is collated by language; the other columns follow the file's order of
// texts.
int columnCompare(int column, const std::string& a, const std::string& b) {
    return column == COLUMN_SPANISH ? spanishCompare(a, b) : fileCompare(a, b);
}

// Compares two verbs as the given sort should place them, working on the column texts from
// expectedColumn() and not on the raw fields.
int orderCompare(const tVerbContainer& a, const tVerbContainer& b, int order) {
    const auto text = [](const tVerbContainer& verb, int column) {
        return expectedColumn(verb, column);
    };
    struct tKey {
        int column;
        bool bySuffix;
        // The column that decides between equal texts, or -1 for none. Without one, equal rows
        // give 0 and checkSorted() accepts them either way round.
        int tie;
    };
    // Indexed directly by the sort order, so the entries must stand in the sequence of the SORT_
    // constants' values, and a new order needs its own entry here.
    const tKey keys[] = {
        {COLUMN_SPANISH, false, -1},          {COLUMN_SPANISH, true, COLUMN_REF},
        {COLUMN_ENGLISH, false, -1},          {COLUMN_REF, false, COLUMN_SPANISH},
        {COLUMN_STEM, false, COLUMN_SPANISH}, {COLUMN_DIFF, false, COLUMN_SPANISH}};
    const tKey& key = keys[order];
    const std::string x = text(a, key.column), y = text(b, key.column);
    const int first = key.bySuffix ? suffixCompare(x, y) : columnCompare(key.column, x, y);
    if (first != 0 || key.tie < 0)
        return first;
    // Reached only when the main column is equal. Two verbs with the same stem text, for instance,
    // are then placed by their Spanish column.
    return columnCompare(key.tie, text(a, key.tie), text(b, key.tie));
}

// ---------------------------------------------------------------------------

class TSession {
  public:
    // The window must already have its verbs loaded, because the expected state starts as a copy
    // of what it shows. Fixture and window are held by reference and have to outlive the session;
    // the window is still queried after Exit has closed it.
    TSession(TWindowFixture& fixture, TMain& window, std::uint32_t seed)
        : fixture_(fixture), main_(window), seed_(seed), random_(seed) {
        // Each row keeps both the address of the window's record, to recognise it later, and a
        // copy of its contents, to compare with.
        for (int row = 0; row < main_.rowCount(); ++row)
            rows_.push_back({recordAt(main_, row), *recordAt(main_, row)});
        selected_ = main_.selectedRow();
        savedFile_ = fixture_.fileBytes();
    }

    // Empty when every step checked out, otherwise what went wrong.
    std::string run(int steps) {
        // Checks the untouched window first, so a mismatch that was there from the start is
        // reported as step 0 and not blamed on the first action.
        verifyWindow();
        // Stops at the first failure: from then on the expected rows may no longer correspond to
        // the window, and further mismatches would say nothing new. beforeStep() has to come
        // before the action, as it records the state the action starts from.
        for (step_ = 1; step_ <= steps && failure_.empty(); ++step_) {
            beforeStep();
            nextAction();
            if (failure_.empty())
                verifyWindow();
        }
        // Runs once after the last step, so anything it logs carries a step number one above the
        // requested count.
        if (failure_.empty())
            closeWindow();
        return failure_;
    }

    // Counted by checkSave() as soon as no row is invalid, before the file is examined. A save
    // made by answering Yes on Exit is not included.
    int successfulSaves = 0;
    int refusedSaves = 0;

  private:
    // The expected state of one list row. The record address serves for comparison only and is
    // never read through; contents are fetched afresh with recordAt().
    struct tShadowRow {
        const tVerbContainer* record;     // the window's heap record of the row
        tVerbContainer value;             // what it must hold
        bool difficultySuggested = false; // New's, until a difficulty is clicked
    };

    using tAction = void (TSession::*)();
    struct tWeightedAction {
        int weight;
        tAction action;
    };

    // ---- randomness ------------------------------------------------------
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<unsigned>(n)); }
    // below(100) gives 0 to 99, so chance(85) holds for the 85 values 0 to 84. A call uses up one
    // random number, whereas below() with 1 or less answers 0 without drawing.
    bool chance(int percent) { return below(100) < percent; }

    // ---- bookkeeping -----------------------------------------------------
    void note(const std::string& action) {
        // Called before an action's checks, so that a failure names the right action. Only the
        // latest 15 entries are kept for the report.
        lastAction_ = action;
        log_.push_back("step " + std::to_string(step_) + ": " + action);
        if (log_.size() > 15)
            log_.pop_front();
    }

    // Keeps the first failure and ignores later ones, so helpers such as showTab() may fail
    // without their callers having to stop at once. It returns nothing, which lets void actions
    // leave with "return fail(...)".
    void fail(const std::string& what) {
        if (!failure_.empty())
            return;
        failure_ = "seed " + std::to_string(seed_) + ", step " + std::to_string(step_) + " (" +
                   lastAction_ + "): " + what + "\nlast actions:";
        for (const std::string& line : log_)
            failure_ += "\n  " + line;
        failure_ += "\nreplay with QUELVORA_SEED=" + std::to_string(seed_);
    }

    void beforeStep() {
        // Remembered by address because the action may move the selection or delete the row.
        // syncRules() later allows a rule change in the record selected before the step as well as
        // in the one selected after it.
        selectedBefore_ =
            selected_ >= 0 ? rows_[static_cast<std::size_t>(selected_)].record : nullptr;
        fieldChanged_ = false;
        // Leaves only the boxes of the coming step to be examined, which checkSave() relies on
        // when it counts them.
        fixture_.boxes.clear();
    }

    // Null when nothing is selected. The pointer leads into rows_ and is no longer valid once a
    // row is inserted or erased.
    tShadowRow* selectedShadow() {
        return selected_ >= 0 ? &rows_[static_cast<std::size_t>(selected_)] : nullptr;
    }

    // The field holds the box's text in normalised form, as the editor stores it.
    void expectText(std::string& field, const QString& boxText) {
        // The flag is only ever set here, not cleared, so an action that checks several fields in
        // turn, such as autoFill(), keeps an earlier change on record. Text that normalises to the
        // stored value counts as no change.
        const std::string value = normalised(toCp1252(boxText));
        if (value != field)
            fieldChanged_ = true;
        field = value;
    }

    // ---- the choice of action ---------------------------------------------
    void nextAction() {
        // Set after a refused save and after most uses of New. Without this nudge towards a whole
        // infinitive, an unfinished row could stay for long and have save after save refused. The
        // flag is cleared before the draw, so it influences one step only.
        if (fixInvalidNext_) {
            fixInvalidNext_ = false;
            if (chance(85)) {
                typeInfinitive(true);
                return;
            }
        }
        // The weights add up to 95, so typing an infinitive comes up in 16 of 95 ordinary picks
        // and a save in 5 of 95. The sequence of the entries matters as well: moving one changes
        // what a given seed does.
        static const tWeightedAction actions[] = {
            {6, &TSession::newVerb},          {5, &TSession::duplicateVerb},
            {3, &TSession::deleteWithButton}, {3, &TSession::deleteWithKey},
            {10, &TSession::clickRow},        {3, &TSession::sortWithButton},
            {3, &TSession::sortWithHeader},   {16, &TSession::typeSomeInfinitive},
            {14, &TSession::typeEnglish},     {2, &TSession::clickReflexive},
            {2, &TSession::autoFill},         {4, &TSession::clickDifficulty},
            {4, &TSession::clickStemChange},  {4, &TSession::clickRuleOption},
            {3, &TSession::chooseModel},      {2, &TSession::letterButtonFromElsewhere},
            {6, &TSession::switchTab},        {5, &TSession::save},
        };
        // A list that grows long is thinned out, as users do.
        const bool crowded = rows_.size() > 40;
        int total = 0;
        for (const tWeightedAction& entry : actions)
            total += entry.weight;
        // New and Duplicate weigh 11 together and the two deletions 6, so the list tends to grow
        // without this. The draw is made only above 40 rows, since the condition on the left is
        // tested first.
        if (crowded && chance(50)) {
            deleteWithButton();
            return;
        }
        // Walks the table, taking off each weight passed. A pick of 13 becomes 7 after New and 2
        // after Duplicate, which is below the 3 of deleteWithButton().
        int pick = below(total);
        for (const tWeightedAction& entry : actions) {
            if (pick < entry.weight) {
                (this->*entry.action)();
                return;
            }
            pick -= entry.weight;
        }
    }

    // ---- the user's hands ---------------------------------------------------
    void clickTab(QWidget* page) {
        // Clicks the middle of the tab itself instead of setting the current page, so the page
        // change goes through the same path as a user's.
        QTabBar* bar = child<QTabWidget>(main_, "pcSetup")->tabBar();
        QTest::mouseClick(
            bar, Qt::LeftButton, {},
            bar->tabRect(child<QTabWidget>(main_, "pcSetup")->indexOf(page)).center());
        if (child<QTabWidget>(main_, "pcSetup")->currentWidget() != page)
            fail("a click on its tab did not bring " + page->objectName().toStdString() +
                 " to the front");
    }

    void showTab(QWidget* page) {
        if (child<QTabWidget>(main_, "pcSetup")->currentWidget() != page)
            clickTab(page);
    }

    // A click on a radio button or check box lands on its round or square box.
    static void clickIndicator(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }

    // Puts the caret where a user would before typing: over the whole text,
    // at its end, after deleting a few characters, or where the click lands.
    // Answers the box's text at that moment; `how` says which it was.
    QString placeCaret(QLineEdit* box, std::string& how) {
        // Gives an x from 2 to width - 3, inside the edges of the box; the inner maximum keeps the
        // range at 1 or more for a very narrow one.
        const int x = 2 + below(std::max(1, box->width() - 4));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, box->height() / 2));
        // Beyond 40 characters the whole text is always selected and so replaced, which stops the
        // box from growing through the walk. No random number is drawn in that case.
        const int mode = box->text().size() > 40 ? 0 : below(4);
        if (mode == 0) {
            QTest::keyClick(box, Qt::Key_Home);
            QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
            how = "over all of";
        } else if (mode == 1) {
            QTest::keyClick(box, Qt::Key_End);
            how = "at the end of";
        } else if (mode == 2) {
            // The backspaces really change the text, and any that meet an empty box do nothing.
            // This is why the caller has to work from the returned text and not from what the box
            // held earlier.
            QTest::keyClick(box, Qt::Key_End);
            const int count = 1 + below(3);
            for (int i = 0; i < count; ++i)
                QTest::keyClick(box, Qt::Key_Backspace);
            how = "after " + std::to_string(count) + " backspaces in";
        } else {
            how = "at a click into";
        }
        return box->text();
    }

    // The text once `typed` replaces the selection or goes in at the caret.
    static QString afterTyping(const QLineEdit* box, const QString& before, const QString& typed) {
        if (typed.isEmpty())
            return before; // no key, so the selection stays
        // Reads the live selection and caret, so it must be called after placeCaret() and before
        // the first key. With "hablar" selected whole, typing "ver" gives "ver".
        if (box->hasSelectedText()) {
            const int start = box->selectionStart();
            return before.left(start) + typed + before.mid(start + box->selectedText().size());
        }
        // With the caret after the second letter of "comer", typing "x" gives "coxmer".
        return before.left(box->cursorPosition()) + typed + before.mid(box->cursorPosition());
    }

    // Types one Windows-1252 character into the infinitive box the way a
    // user would: a plain key, an accent combination or a letter button.
    std::string typeIntoInfinitive(char c) {
        // Sends one character and answers a short name of the way it was typed, which the caller
        // adds to the log. Each way has to give the same letter in the box, so the expected text
        // does not depend on the draw.
        TSpanishEdit* box = child<TSpanishEdit>(main_, "edInfinitive");
        if (const tAccentEntry* accent = accentFor(c)) {
            // 0 tries Ctrl, 1 Ctrl+Shift and 2 the button, falling through where a combination is
            // lacking. For 0xFC a draw of 0 finds no plain Ctrl and uses Ctrl+Shift; for 0xFA a
            // draw of 1 finds no shifted form and uses the button.
            const int way = below(3);
            if (way == 0 && accent->plainCtrl) {
                QTest::keyClick(box, accent->key, Qt::ControlModifier);
                // The Qt codes of letter keys equal the ASCII capitals, so the cast yields the
                // key's name for the log.
                return "Ctrl+" + std::string(1, static_cast<char>(accent->key));
            }
            if (way <= 1 && accent->shiftedCtrl) {
                QTest::keyClick(box, accent->key, Qt::ControlModifier | Qt::ShiftModifier);
                return "Ctrl+Shift+" + std::string(1, static_cast<char>(accent->key));
            }
            QTest::mouseClick(speedButton(main_, static_cast<std::size_t>(accent->button)),
                              Qt::LeftButton);
            return "SpeedButton" + std::to_string(accent->button + 1);
        }
        QTest::keyClick(box, c);
        return std::string(1, c);
    }

    // ---- actions ---------------------------------------------------------
    void newVerb() {
        note("New");
        QTest::mouseClick(child<QPushButton>(main_, "btNew"), Qt::LeftButton);
        if (main_.rowCount() != static_cast<int>(rows_.size()) + 1)
            return fail("New did not add a row");
        // A new verb is expected at the end of the list, whatever sort is in force.
        const int row = main_.rowCount() - 1;
        rows_.push_back({recordAt(main_, row), tVerbContainer(), true});
        // A blank record is expected in all but two points: the rule is taken from the window, and
        // the difficulty is marked as suggested, so followSuggestedDifficulty() fills it in at the
        // next check.
        rows_.back().value.spanish.rule = recordAt(main_, row)->spanish.rule;
        selected_ = row;
        // The focus is checked only with the Spanish page in front, as the walk expects nothing of
        // it on the other pages.
        if (child<QTabWidget>(main_, "pcSetup")->currentWidget() ==
                child<QWidget>(main_, "tsSpanish") &&
            QApplication::focusWidget() != child<TSpanishEdit>(main_, "edInfinitive"))
            fail("New did not put the focus into edInfinitive");
        fixInvalidNext_ = chance(60);
    }

    void duplicateVerb() {
        note("Duplicate");
        QTest::mouseClick(child<QPushButton>(main_, "btCopy"), Qt::LeftButton);
        // The click is made even with nothing selected. The step's closing check then shows that
        // no row was added.
        if (selected_ < 0)
            return;
        // The copy belongs directly below its original and becomes the selected row: with row 4
        // selected it is expected at row 5.
        const int row = selected_ + 1;
        if (main_.rowCount() != static_cast<int>(rows_.size()) + 1)
            return fail("Duplicate did not add a row");
        const tShadowRow& source = rows_[static_cast<std::size_t>(selected_)];
        // The new row is built from the source before the insertion shifts any elements, so the
        // reference into rows_ is still good when it is read. The copy also inherits whether its
        // difficulty is a mere suggestion.
        rows_.insert(rows_.begin() + row,
                     {recordAt(main_, row), source.value, source.difficultySuggested});
        selected_ = row;
    }

    void forgetSelectedRow() {
        if (selected_ < 0)
            return;
        rows_.erase(rows_.begin() + selected_);
        // The selection keeps its index, so the next row moves up into it. Deleting row 4 of five
        // rows leaves four and selects row 3, the new last one; deleting the only row leaves -1.
        selected_ = rows_.empty() ? -1 : std::min(selected_, static_cast<int>(rows_.size()) - 1);
    }

    void deleteWithButton() {
        note("Delete");
        QTest::mouseClick(child<QPushButton>(main_, "btDelete"), Qt::LeftButton);
        forgetSelectedRow();
    }

    void deleteWithKey() {
        // All five combinations are expected to delete exactly one row. The log gives the index
        // into this array, so "modifiers 4" means Ctrl+Shift.
        static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                          Qt::ControlModifier, Qt::AltModifier,
                                                          Qt::ControlModifier | Qt::ShiftModifier};
        const int pick = below(static_cast<int>(std::size(modifiers)));
        note("the Delete key, modifiers " + std::to_string(pick));
        verbList(main_)->setFocus();
        QTest::keyClick(verbList(main_), Qt::Key_Delete, modifiers[pick]);
        forgetSelectedRow();
    }

    void clickRow() {
        QTreeView* list = verbList(main_);
        // An empty list has no row to click, so it always takes this branch, and does so without a
        // draw.
        if (rows_.empty() || chance(10)) {
            clickBelowLastRow();
            return;
        }
        const int row = below(static_cast<int>(rows_.size()));
        const int column = below(COLUMN_COUNT);
        note("a click on row " + std::to_string(row) + " column " + std::to_string(column));
        const QModelIndex index = verbList(main_)->model()->index(row, column);
        // Must come before visualRect(), whose answer depends on the scroll position; a row
        // outside the viewport could not be hit by the click.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        selected_ = row;
    }

    // Where no row lies the last row is selected, if there is one.
    void clickBelowLastRow() {
        QTreeView* list = verbList(main_);
        // Brings the end of the list into view, so that the bottom edge of the last row tells
        // whether any empty space is left beneath it.
        list->scrollToBottom();
        const int last = static_cast<int>(rows_.size()) - 1;
        const int y = last < 0 ? 5 : list->visualRect(list->model()->index(last, 0)).bottom() + 4;
        if (y >= list->viewport()->height())
            return; // the rows fill the list
        note("a click below the last row");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, y));
        // For an empty list this is -1, the same value that stands for no selection.
        selected_ = last;
    }

    void sortWithButton() {
        const struct {
            const char* button;
            int order;
            const char* name;
        } buttons[] = {{"btSpanish", SORT_SPANISH_INFINITIVE, "Spanish Infinitive"},
                       {"btSpanishSuffix", SORT_SPANISH_SUFFIX, "Spanish Suffix"},
                       {"btEnglish", SORT_ENGLISH_INFINITIVE, "English Infinitive"}};
        const auto& pick = buttons[below(3)];
        note(std::string("sort by ") + pick.name);
        QTest::mouseClick(child<QPushButton>(main_, pick.button), Qt::LeftButton);
        checkSorted(pick.order);
        // Asked of the three sort buttons only; sortWithHeader() makes no demand on the focus.
        if (QApplication::focusWidget() != verbList(main_))
            fail("a sort button did not put the focus into the list");
    }

    void sortWithHeader() {
        // Indexed by column number, so the entries must follow the COLUMN_ constants. No header
        // leads to the suffix order, which has only its button. A second click on the same header
        // is expected to give the same order again, not a reversed one.
        static const int columnOrders[COLUMN_COUNT] = {
            SORT_ENGLISH_INFINITIVE, SORT_SPANISH_INFINITIVE, SORT_REF, SORT_STEM, SORT_DIFF};
        const int column = below(COLUMN_COUNT);
        note("a click on header " + std::to_string(column));
        QHeaderView* header = verbList(main_)->header();
        // The section position is in viewport coordinates, so the click has to go to the header's
        // viewport.
        const QPoint centre(header->sectionViewportPosition(column) +
                                header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
        checkSorted(columnOrders[column]);
    }

    void typeSomeInfinitive() { typeInfinitive(chance(60)); }

    // Types into edInfinitive: a whole verb, or a few odd characters.
    void typeInfinitive(bool wholeVerb) {
        // The page must be in front before the caret is placed, because the clicks and keys are
        // meant for a visible box.
        showTab(child<QWidget>(main_, "tsSpanish"));
        TSpanishEdit* box = child<TSpanishEdit>(main_, "edInfinitive");
        std::string how;
        const QString before = placeCaret(box, how);
        std::string text;
        if (wholeVerb) {
            text = infinitives[below(static_cast<int>(std::size(infinitives)))];
            // Each unaccented small letter has a 5 in 100 chance of becoming a capital. Accented
            // bytes lie outside a to z and stay as they are, which keeps them findable by
            // accentFor().
            for (char& c : text)
                if (c >= 'a' && c <= 'z' && chance(5))
                    c = static_cast<char>(c - 'a' + 'A');
            if (chance(10))
                text = " " + text + " ";
        } else {
            const int length = 1 + below(4);
            // The array's size includes its terminating zero; the - 1 keeps that from being typed.
            for (int i = 0; i < length; ++i)
                text += infinitiveJunk[below(static_cast<int>(sizeof infinitiveJunk) - 1)];
        }
        // Worked out before any key is sent, since typing moves the caret and removes the
        // selection it is computed from.
        const QString expectedText = afterTyping(box, before, fromCp1252(text));
        note("typing \"" + escaped(text) + "\" " + how + " edInfinitive:");
        // Adds the way each character was typed to the entry that note() has just made, so that
        // line must still be the newest in the log.
        for (const char c : text)
            log_.back() += " " + typeIntoInfinitive(c);
        // Two separate expectations: the box shows the text exactly as typed, while the record
        // gets its normalised form. The box is checked even when no row is selected to store
        // anything.
        if (box->text() != expectedText)
            return fail("edInfinitive shows \"" + escaped(toCp1252(box->text())) +
                        "\" instead of \"" + escaped(toCp1252(expectedText)) + "\"");
        if (tShadowRow* row = selectedShadow()) {
            expectText(row->value.spanish.infinitive, expectedText);
            followLexiconStem(*row);
        }
    }

    // Each keystroke that leaves a verb of the lexicon in the box stores its
    // stem change, so the one kept is that of the last such text: the box's
    // final verb when the lexicon knows it, else an earlier one's or the old.
    void followLexiconStem(tShadowRow& row) {
        // Relies on the caller having updated the expected infinitive already, since that is the
        // text looked up in the lexicon.
        const tVerbContainer* record = recordAt(main_, selected_);
        if (record == nullptr)
            return;
        const auto known = tLexicon::bundled().find(row.value.spanish.infinitive);
        if (known && record->spanish.stemChange != known->stemChange)
            return fail("typing the lexicon verb " + describe(*record) + " stored stem " +
                        std::to_string(record->spanish.stemChange) + " instead of " +
                        std::to_string(known->stemChange));
        // Here the stem is either the lexicon's own or one that the final text alone cannot
        // predict, so it is taken over from the window. Any difference from the old value counts
        // as an edit.
        if (record->spanish.stemChange != row.value.spanish.stemChange)
            fieldChanged_ = true;
        row.value.spanish.stemChange = record->spanish.stemChange;
    }

    void typeEnglish() {
        showTab(child<QWidget>(main_, "tsEnglish"));
        // 0 to 4 are the five form boxes and 5 is the clarifier. The fields array below must list
        // its members in the same sequence, or the text would be expected in the wrong field.
        const int which = below(6);
        QLineEdit* box = which < 5 ? englishBox(main_, static_cast<std::size_t>(which))
                                   : child<QLineEdit>(main_, "edClarifier");
        std::string how;
        const QString before = placeCaret(box, how);
        std::string text;
        if (chance(50)) {
            text = englishWords[below(static_cast<int>(std::size(englishWords)))];
        } else {
            const int length = 1 + below(5);
            for (int i = 0; i < length; ++i)
                text += englishJunk[below(static_cast<int>(sizeof englishJunk) - 1)];
        }
        const QString expectedText = afterTyping(box, before, QString::fromLatin1(text.c_str()));
        note("typing \"" + text + "\" " + how + " " + box->objectName().toStdString());
        QTest::keyClicks(box, QString::fromLatin1(text.c_str()));
        if (box->text() != expectedText)
            return fail(box->objectName().toStdString() + " shows \"" +
                        escaped(toCp1252(box->text())) + "\" instead of \"" +
                        escaped(toCp1252(expectedText)) + "\"");
        tShadowRow* row = selectedShadow();
        if (row == nullptr)
            return;
        tEnglishContainer& english = row->value.english;
        std::string* const fields[] = {&english.infinitive,        &english.presentTense,
                                       &english.pastTense,         &english.pastParticiple,
                                       &english.presentParticiple, &english.clarifier};
        expectText(*fields[which], expectedText);
    }

    void clickReflexive() {
        showTab(child<QWidget>(main_, "tsEnglish"));
        note("a click on Reflexive");
        clickIndicator(child<QCheckBox>(main_, "cbReflexive"));
        if (tShadowRow* row = selectedShadow()) {
            // Set without a comparison, because a click on a check box always flips it. Clicking a
            // radio button that is already chosen, by contrast, changes nothing.
            fieldChanged_ = true;
            row->value.english.reflexive = !row->value.english.reflexive;
        }
    }

    // Auto Fill writes the English forms of the infinitive as typed.
    void autoFill() {
        showTab(child<QWidget>(main_, "tsEnglish"));
        // Read before the click, so the expected forms come from the text that the button had to
        // work with.
        const std::string infinitive = toCp1252(englishBox(main_, 0)->text());
        note("Auto Fill on \"" + escaped(infinitive) + "\"");
        QTest::mouseClick(child<QPushButton>(main_, "btAutoFill"), Qt::LeftButton);
        // The inflection itself is the engine's, checked in its own tests.
        const tEnglishForms inflected = inflectEnglish(infinitive);
        const std::string forms[4] = {inflected.presentTense, inflected.pastTense,
                                      inflected.pastParticiple, inflected.presentParticiple};
        tShadowRow* row = selectedShadow();
        // The four pointers are null without a selected row and are then not used. The boxes must
        // be filled either way.
        std::string* const fields[] = {row ? &row->value.english.presentTense : nullptr,
                                       row ? &row->value.english.pastTense : nullptr,
                                       row ? &row->value.english.pastParticiple : nullptr,
                                       row ? &row->value.english.presentParticiple : nullptr};
        for (int i = 0; i < 4; ++i) {
            // Box 0 holds the infinitive, so form i stands in box i + 1: the present tense in box
            // 1 and the present participle in box 4.
            const QString shown = englishBox(main_, static_cast<std::size_t>(i) + 1)->text();
            if (shown != fromCp1252(forms[i]))
                return fail("Auto Fill put \"" + escaped(toCp1252(shown)) + "\" instead of \"" +
                            escaped(forms[i]) + "\"");
            if (row)
                expectText(*fields[i], shown);
        }
    }

    void clickDifficulty() {
        showTab(child<QWidget>(main_, "tsSpanish"));
        const int item = below(4);
        note("a click on difficulty " + std::to_string(item + 1));
        clickIndicator(difficultyButtons(main_)->button(item));
        if (tShadowRow* row = selectedShadow()) {
            // Button 0 stands for difficulty 1, so item 2 stores 3. Clicking the difficulty
            // already stored is no edit, and the "or" keeps a change noted earlier in the step.
            fieldChanged_ = fieldChanged_ || row->value.difficulty != item + 1;
            row->value.difficulty = item + 1;
            // Any click ends the suggestion, even one on the suggested value. From then on the
            // difficulty must stay as clicked when the verb changes.
            row->difficultySuggested = false;
        }
    }

    void clickStemChange() {
        showTab(child<QWidget>(main_, "tsSpanish"));
        // Unlike the difficulty, the button number is itself the stored value, 0 to 7.
        const int item = below(8);
        note("a click on stem change " + std::to_string(item));
        clickIndicator(stemChangeButtons(main_)->button(item));
        if (tShadowRow* row = selectedShadow()) {
            fieldChanged_ = fieldChanged_ || row->value.spanish.stemChange != item;
            row->value.spanish.stemChange = static_cast<std::int8_t>(item);
        }
    }

    // A visible rule option: regular, the ending's special rule, or the
    // model option (which keeps the model chosen, if any).
    void clickRuleOption() {
        showTab(child<QWidget>(main_, "tsSpanish"));
        // Which options are visible can differ from verb to verb, so the draw is made among those
        // present now; with none, the step does nothing.
        std::vector<QRadioButton*> visible;
        for (QRadioButton* option :
             {child<QRadioButton>(main_, "rbDisable"), child<QRadioButton>(main_, "rbEnable"),
              child<QRadioButton>(main_, "rbIrregular")})
            if (option->isVisible())
                visible.push_back(option);
        if (visible.empty())
            return;
        QRadioButton* option =
            visible[static_cast<std::size_t>(below(static_cast<int>(visible.size())))];
        note("a click on " + option->objectName().toStdString());
        clickIndicator(option);
        if (!option->isChecked())
            return fail(option->objectName().toStdString() + " is not checked after a click");
        const int model = child<QComboBox>(main_, "cbIrregularVerb")->currentIndex();
        // The model option without a model chosen stores nothing.
        const tShadowRow* row = selectedShadow();
        const int unchanged = row ? row->value.spanish.rule : 0;
        // The rule codes as stored: 1 is regular, 0 the ending's special rule, and from 2 upwards
        // the models, so the model at index 18 is rule 20. An index of -1 means that no model is
        // chosen.
        const int rule = option == child<QRadioButton>(main_, "rbDisable")  ? 1
                         : option == child<QRadioButton>(main_, "rbEnable") ? 0
                         : model >= 0                                       ? model + 2
                                                                            : unchanged;
        expectRule(rule);
    }

    void chooseModel() {
        showTab(child<QWidget>(main_, "tsSpanish"));
        QComboBox* models = child<QComboBox>(main_, "cbIrregularVerb");
        if (!models->isVisible())
            return;
        const bool down = chance(70);
        const int presses = 1 + below(3);
        note(std::string("cbIrregularVerb: ") + (down ? "Down" : "Up") + " x" +
             std::to_string(presses));
        int index = models->currentIndex();
        bool moved = false;
        for (int i = 0; i < presses; ++i) {
            // Stops at both ends instead of wrapping round. From -1, no model, Down leads to 0
            // while Up stays at -1; two presses of Down from there end at index 1, which is rule
            // 3.
            const int next =
                down ? std::min(index + 1, models->count() - 1) : (index > 0 ? index - 1 : index);
            moved = moved || next != index;
            index = next;
            QTest::keyClick(models, down ? Qt::Key_Down : Qt::Key_Up);
        }
        if (models->currentIndex() != index)
            return fail("cbIrregularVerb shows item " + std::to_string(models->currentIndex()) +
                        " instead of " + std::to_string(index));
        // Keys that ran against an end of the list choose nothing, so neither the model option nor
        // a rule is demanded of them.
        if (moved) {
            if (!child<QRadioButton>(main_, "rbIrregular")->isChecked())
                return fail("choosing a model did not check rbIrregular");
            expectRule(index + 2);
        }
    }

    // Checks the record in the window but leaves the expected row alone; syncRules() takes the new
    // rule over when the step is verified.
    void expectRule(int rule) {
        tShadowRow* row = selectedShadow();
        if (row == nullptr)
            return;
        if (recordAt(main_, selected_)->spanish.rule != rule)
            return fail("the rule is " + std::to_string(recordAt(main_, selected_)->spanish.rule) +
                        " instead of " + std::to_string(rule));
        // The expected row still holds the rule from before the click, so this comparison tells a
        // real change from a click on the current choice. Updating the row earlier would make the
        // check empty.
        if (row->value.spanish.rule != rule && !main_.modified())
            fail("a new rule did not set modified");
    }

    // A letter button pressed while the focus is in another control: the
    // letter goes where the infinitive box's caret was.
    void letterButtonFromElsewhere() {
        showTab(child<QWidget>(main_, "tsSpanish"));
        const int button = below(7);
        note("SpeedButton" + std::to_string(button + 1) + " with the focus elsewhere");
        // In the other half of the cases the focus stays wherever the last action left it.
        if (chance(50))
            verbList(main_)->setFocus();
        QTest::mouseClick(speedButton(main_, static_cast<std::size_t>(button)), Qt::LeftButton);
        // The walk does not predict where the letter lands. It takes the box's text as given and
        // checks that the record follows it.
        if (tShadowRow* row = selectedShadow())
            expectText(row->value.spanish.infinitive,
                       child<TSpanishEdit>(main_, "edInfinitive")->text());
    }

    void switchTab() {
        QWidget* const pages[] = {
            child<QWidget>(main_, "tsSpanish"),     child<QWidget>(main_, "tsEnglish"),
            child<QWidget>(main_, "tsIndicative"),  child<QWidget>(main_, "tsPerfect"),
            child<QWidget>(main_, "tsSubjunctive"), child<QWidget>(main_, "tsCommand"),
            child<QWidget>(main_, "tsProgressive")};
        // The page stays in front until some action needs another, so verifyConjugationPage() goes
        // on checking it through the steps in between.
        QWidget* page = pages[below(7)];
        note("a click on tab " + page->objectName().toStdString());
        clickTab(page);
    }

    void save() {
        note("Save Changes");
        // The answer is queued before the click, as the warning comes up while the click is
        // handled. With an invalid row the save is expected to stop at the error box, so no answer
        // is prepared.
        if (firstInvalidRow() < 0 && holdsOneVerbTwice())
            fixture_.boxes.answerNext(TMessageAnswer::SaveAnyway);
        QTest::mouseClick(child<QPushButton>(main_, "btSaveChanges"), Qt::LeftButton);
        checkSave(fixture_.boxes.shown());
    }

    // ---- checks ----------------------------------------------------------
    int firstInvalidRow() const {
        // Goes by the present list order, so a sort can change which invalid row counts as the
        // first. Answers -1 when all rows are valid.
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (!isValidInfinitive(rows_[i].value.spanish.infinitive))
                return static_cast<int>(i);
        return -1;
    }

    // Two rows with the same infinitive and English text (Duplicate makes
    // them): a save of valid rows first warns, and the walk saves anyway.
    bool holdsOneVerbTwice() const {
        // An insertion that is refused means the pair was already there. The English part is the
        // column's text, not the bare infinitive.
        std::set<std::pair<std::string, std::string>> seen;
        for (const tShadowRow& row : rows_)
            if (!seen.insert(
                         {row.value.spanish.infinitive, expectedColumn(row.value, COLUMN_ENGLISH)})
                     .second)
                return true;
        return false;
    }

    // Takes off the front of boxes the warning about one verb saved twice,
    // when the rows hold one; false when it was due and not shown.
    bool takeSameVerbWarning(std::vector<TMessageRequest>& boxes) {
        // Also true when no warning was due; a box that came up all the same stays in the vector
        // and is reported by the caller.
        if (!holdsOneVerbTwice())
            return true;
        if (boxes.empty() || boxes[0].buttons != TMessageButtons::SaveAnywayCancel ||
            !boxes[0].text.contains(QStringLiteral("more than once")))
            return false;
        boxes.erase(boxes.begin());
        return true;
    }

    // What a save would write: an empty or unfinished new verb is no change.
    std::vector<tVerbContainer> savedVerbs() const {
        // Leaves out rows without a valid infinitive, so that verifyWindow() does not expect the
        // modified flag for them. shadowValues() keeps every row and is used once a save has gone
        // through.
        std::vector<tVerbContainer> values;
        for (const tShadowRow& row : rows_)
            if (isValidInfinitive(row.value.spanish.infinitive))
                values.push_back(row.value);
        return inFileOrder(values);
    }

    std::vector<tVerbContainer> shadowValues() const {
        std::vector<tVerbContainer> values;
        for (const tShadowRow& row : rows_)
            values.push_back(row.value);
        return values;
    }

    // After a save: with an invalid row, one error box, that row selected and
    // the file untouched; otherwise no box and the file holds the list.
    void checkSave(std::vector<TMessageRequest> boxes) {
        // The boxes come in by value because takeSameVerbWarning() removes the expected one;
        // whatever is left after that is a failure.
        const int invalid = firstInvalidRow();
        if (invalid >= 0) {
            ++refusedSaves;
            if (boxes.size() != 1 || boxes[0].text != invalidInfinitiveText ||
                boxes[0].caption != QStringLiteral("Error"))
                return fail("a save with an invalid row " + std::to_string(invalid) +
                            " did not show the error box once");
            // A refused save moves the selection to the faulty row, so the expected selection
            // follows before it is compared.
            selected_ = invalid;
            if (main_.selectedRow() != invalid)
                return fail("the refused save selected row " + std::to_string(main_.selectedRow()) +
                            ", not the first invalid row " + std::to_string(invalid));
            if (child<QTabWidget>(main_, "pcSetup")->currentWidget() !=
                    child<QWidget>(main_, "tsSpanish") ||
                QApplication::focusWidget() != child<TSpanishEdit>(main_, "edInfinitive"))
                return fail("the refused save did not bring edInfinitive to the front");
            // Compared byte for byte with the last written contents, so even a rewrite with equal
            // verbs in another form would show.
            if (fixture_.fileBytes() != savedFile_)
                return fail("a refused save changed lexidata.dat");
            fixInvalidNext_ = true;
            return;
        }
        ++successfulSaves;
        // The comparison with the file uses the expected rules and difficulties, so these are
        // brought up to date first; verifyWindow() would do it only after this check.
        syncRules();
        if (!takeSameVerbWarning(boxes))
            return fail("a save of one verb twice did not warn about it");
        if (!boxes.empty())
            return fail("a save of valid rows showed \"" + boxes[0].text.toStdString() + "\"");
        if (main_.modified())
            return fail("modified is still set after a save");
        // Catches any helper or backup file left behind by the write, as well as a missing data
        // file.
        if (fixture_.entries() != QStringList{QStringLiteral("lexidata.dat")})
            return fail("the folder holds more than lexidata.dat after a save: " +
                        fixture_.entries().join(QLatin1Char(' ')).toStdString());
        // The file has its own order, independent of the sort on screen, so the expected verbs are
        // put into it before comparing.
        const std::string difference = listDifference(inFileOrder(shadowValues()), readBack());
        if (!difference.empty())
            return fail("lexidata.dat after the save: " + difference);
        savedFile_ = fixture_.fileBytes();
    }

    // The rows, once sorted, stand in the order's sequence; each keeps its
    // record, and the selected record stays selected.
    void checkSorted(int order) {
        if (sortOrder(main_) != order)
            return fail("sortOrder is " + std::to_string(sortOrder(main_)) + ", not " +
                        std::to_string(order));
        const QVariant alignment =
            verbModel(main_)->headerData(COLUMN_SPANISH, Qt::Horizontal, Qt::TextAlignmentRole);
        const bool right = (alignment.value<Qt::Alignment>() & Qt::AlignRight) != 0;
        // The Spanish column is right-aligned in the suffix order, where the word endings matter,
        // and in no other.
        if (right != (order == SORT_SPANISH_SUFFIX))
            return fail("the Spanish column's alignment does not follow the sort");
        if (main_.rowCount() != static_cast<int>(rows_.size()))
            return fail("sorting changed the number of rows");
        // Fetched before the loop, which overwrites selected_ as soon as it meets the record in
        // its new place.
        const tVerbContainer* selectedRecord =
            selected_ >= 0 ? rows_[static_cast<std::size_t>(selected_)].record : nullptr;
        std::vector<tShadowRow> sorted;
        for (int row = 0; row < main_.rowCount(); ++row) {
            // Rows are matched by record address and not by contents, since Duplicate makes rows
            // with equal contents that could not be told apart.
            const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const tShadowRow& r) {
                return r.record == recordAt(main_, row);
            });
            if (found == rows_.end())
                return fail("after sorting, row " + std::to_string(row) +
                            " holds an unknown record");
            sorted.push_back(*found);
            if (found->record == selectedRecord)
                selected_ = row;
        }
        // Comparing neighbours is enough for a consistent order. Only a result above 0 fails, so
        // rows that compare equal may stand either way round.
        for (std::size_t i = 1; i < sorted.size(); ++i)
            if (orderCompare(sorted[i - 1].value, sorted[i].value, order) > 0)
                return fail("rows " + std::to_string(i - 1) + " and " + std::to_string(i) +
                            " are out of order " + std::to_string(order) + ": " +
                            describe(sorted[i - 1].value) + " before " + describe(sorted[i].value));
        // Replaced only after all checks, so the expected rows take the new sequence along with
        // their suggested-difficulty marks.
        rows_ = std::move(sorted);
    }

    // A record's rule may change only while it is selected (loading it
    // chooses the rule afresh; the editor stores new rules); every other
    // field must be exactly what the walk put there.
    void syncRules() {
        const tVerbContainer* selectedAfter =
            selected_ >= 0 ? rows_[static_cast<std::size_t>(selected_)].record : nullptr;
        // Bounded by both counts, because verifyWindow() calls this before it has compared them.
        for (std::size_t i = 0; i < rows_.size() && i < static_cast<std::size_t>(main_.rowCount());
             ++i) {
            tShadowRow& row = rows_[i];
            const tVerbContainer* record = recordAt(main_, static_cast<int>(i));
            if (record != row.record)
                continue; // reported by verifyWindow
            if (record->spanish.rule != row.value.spanish.rule && record != selectedBefore_ &&
                record != selectedAfter)
                return fail("the rule of unselected row " + std::to_string(i) +
                            " changed: " + describe(*record));
            // Taken over here, the rule can no longer differ in verifyWindow()'s comparison of
            // whole records. Wrong rules are caught by expectRule(), ruleMismatch() and the range
            // check instead.
            row.value.spanish.rule = record->spanish.rule;
            // Has to follow the line above, because the suggestion is computed from the expected
            // Spanish part, including its rule.
            followSuggestedDifficulty(row, *record);
        }
    }

    // A suggested difficulty is the conjugation's; while the infinitive is
    // not yet a verb, the last suggestion stands, whatever it was.
    static void followSuggestedDifficulty(tShadowRow& row, const tVerbContainer& record) {
        // Once a difficulty has been clicked, the expected value is fixed and the record is held
        // to it.
        if (!row.difficultySuggested)
            return;
        row.value.difficulty = isValidInfinitive(row.value.spanish.infinitive)
                                   ? suggestedDifficulty(row.value.spanish)
                                   : record.difficulty;
    }

    void verifyWindow() {
        syncRules();
        const int count = main_.rowCount();
        // Comes before the loop, which uses the window's row numbers as indexes into the expected
        // rows.
        if (count != static_cast<int>(rows_.size()))
            return fail("the list has " + std::to_string(count) + " rows, not " +
                        std::to_string(rows_.size()));
        if (child<QLabel>(main_, "laVerbCount")->text() != QString::number(count))
            return fail("laVerbCount shows " +
                        child<QLabel>(main_, "laVerbCount")->text().toStdString() + " for " +
                        std::to_string(count) + " rows");
        if (main_.selectedRow() != selected_)
            return fail("row " + std::to_string(main_.selectedRow()) + " is selected, not " +
                        std::to_string(selected_));
        for (int i = 0; i < count; ++i) {
            const tShadowRow& row = rows_[static_cast<std::size_t>(i)];
            const tVerbContainer* record = recordAt(main_, i);
            // Identity is checked before contents, so two rows that changed places are reported as
            // such even when their verbs are equal.
            if (record != row.record)
                return fail("row " + std::to_string(i) + " holds another record than expected");
            if (*record != row.value)
                return fail("row " + std::to_string(i) + " holds " + describe(*record) +
                            " instead of " + describe(row.value));
            // Rules 0 and 1 are the two without a model and 2 to 23 the models, so the highest
            // model index is 21.
            if (record->spanish.rule < 0 || record->spanish.rule > 23)
                return fail("row " + std::to_string(i) + " has rule " +
                            std::to_string(record->spanish.rule));
            const std::string mismatch = rowMismatch(main_, i);
            if (!mismatch.empty())
                return fail(mismatch);
        }
        // Typing back what was there leaves nothing to save.
        if (fieldChanged_ && !main_.modified() && !listDifference(savedVerbs(), readBack()).empty())
            return fail("an edit did not set modified");
        if (selected_ < 0)
            return;
        // With nothing selected this part is skipped, as there is no verb for the editor and the
        // conjugations to agree with.
        for (const std::string& mismatch : {editorMismatch(main_), ruleMismatch(main_)})
            if (!mismatch.empty())
                return fail(mismatch);
        verifyConjugationPage();
    }

    // The page in front shows the selected verb's forms exactly when its
    // infinitive is valid.
    void verifyConjugationPage() {
        const QWidget* page = child<QTabWidget>(main_, "pcSetup")->currentWidget();
        // The selected record can be read here because the caller has already left when nothing is
        // selected and has compared the window's selection with the expected one.
        const bool valid = isValidInfinitive(main_.selectedRecord()->spanish.infinitive);
        for (const TTenseGroupView& group : tenseGroupViews(main_)) {
            // Labels on a page behind another are not visible whatever the verb, so only the
            // groups of the page in front can be judged.
            if (group.box->parentWidget() != page)
                continue;
            for (const QLabel* label :
                 {group.singularPlain, group.singularBold, group.pluralPlain, group.pluralBold})
                if (label->isVisible() != valid)
                    return fail(label->objectName().toStdString() +
                                (valid ? " is hidden for a valid verb" : " shows an invalid verb"));
            // Two line breaks make three lines.
            if (valid && group.singularPlain->text().count(QLatin1Char('\n')) != 2)
                return fail(group.singularPlain->objectName().toStdString() +
                            " does not hold three lines");
        }
    }

    // The end of the lesson: Exit, answered Yes when asked to save. With an
    // invalid row the save is refused and the window stays; the second Exit
    // is answered No and leaves the file as last saved.
    void closeWindow() {
        note("Exit, answering Yes");
        syncRules();
        // Read before the click, as a save on the way out would clear it.
        const bool wasModified = main_.modified();
        fixture_.boxes.clear();
        // Answers are queued in the order the boxes appear: Yes for the question about saving,
        // then SaveAnyway for the warning if one is due.
        fixture_.boxes.answerNext(TMessageAnswer::Yes);
        const bool warnsAboutOneVerbTwice =
            wasModified && firstInvalidRow() < 0 && holdsOneVerbTwice();
        if (warnsAboutOneVerbTwice)
            fixture_.boxes.answerNext(TMessageAnswer::SaveAnyway);
        QTest::mouseClick(child<QPushButton>(main_, "btExit"), Qt::LeftButton);
        // A copy, so the checks below still see the boxes of the first Exit after the fixture's
        // list is cleared for the second.
        const std::vector<TMessageRequest> boxes = fixture_.boxes.shown();
        if (warnsAboutOneVerbTwice &&
            (boxes.size() != 2 || boxes[1].buttons != TMessageButtons::SaveAnywayCancel))
            return fail("Exit with Yes did not warn about one verb saved twice");
        if (!wasModified) {
            if (!boxes.empty())
                return fail("Exit without edits asked \"" + boxes[0].text.toStdString() + "\"");
        } else if (boxes.empty() ||
                   boxes[0].text != QStringLiteral("Do you want to save changes?")) {
            return fail("Exit after edits did not ask to save");
        }
        // The save was asked for and refused, so the window must still be open before the second
        // Exit is tried.
        if (wasModified && firstInvalidRow() >= 0) {
            if (!main_.isVisible())
                return fail("the window closed although the save was refused");
            note("Exit, answering No");
            fixture_.boxes.clear();
            fixture_.boxes.answerNext(TMessageAnswer::No);
            QTest::mouseClick(child<QPushButton>(main_, "btExit"), Qt::LeftButton);
        } else if (wasModified) {
            const std::string difference = listDifference(inFileOrder(shadowValues()), readBack());
            if (!difference.empty())
                return fail("lexidata.dat after Exit with Yes: " + difference);
            // Makes the contents just checked the new reference. In the other two cases, no edits
            // or a refused save, the comparison at the end is still with the last save made during
            // the walk.
            savedFile_ = fixture_.fileBytes();
        }
        if (main_.isVisible())
            return fail("the window is still open after Exit");
        if (fixture_.fileBytes() != savedFile_)
            fail("lexidata.dat is not as last saved after Exit");
    }

    TWindowFixture& fixture_;
    TMain& main_;
    const std::uint32_t seed_;
    // The walk's only source of chance, started from seed_, so a seed replays the same draws.
    std::mt19937 random_;
    // Kept in the window's list order, so an index here is a row number there. Insertions,
    // deletions and sorts must be mirrored at once.
    std::vector<tShadowRow> rows_;
    // The expected row number, or -1 for no selection.
    int selected_ = -1;
    // May name a record that the step has since deleted, so it is compared by address and never
    // read through.
    const tVerbContainer* selectedBefore_ = nullptr;
    bool fieldChanged_ = false;
    bool fixInvalidNext_ = false;
    // The file's bytes after the last successful save, or as loaded before the first one.
    std::string savedFile_;
    int step_ = 0;
    std::string lastAction_ = "start";
    std::deque<std::string> log_;
    std::string failure_;
};

int stepsToRun() {
    bool ok = false;
    const int steps = qEnvironmentVariableIntValue("QUELVORA_STEPS", &ok);
    // A missing, unreadable, zero or negative setting falls back to the default.
    return ok && steps > 0 ? steps : defaultSteps;
}

} // namespace

// QtTest calls randomWalk_data() first and then randomWalk() once for each row it added, so every
// seed gets a fresh fixture and window.
class TestLongSession : public QObject {
    Q_OBJECT

  private slots:
    void randomWalk_data();
    void randomWalk();
};

void TestLongSession::randomWalk_data() {
    QTest::addColumn<quint32>("seed");
    bool ok = false;
    const QByteArray chosen = qgetenv("QUELVORA_SEED");
    // An unset variable or text that is no number leaves ok false, and the default seeds are used.
    // 0 is accepted as a seed.
    const quint32 seed = chosen.toUInt(&ok);
    if (ok) {
        QTest::newRow(("seed " + chosen).constData()) << seed;
        return;
    }
    for (const std::uint32_t each : defaultSeeds)
        QTest::newRow(("seed " + std::to_string(each)).c_str()) << quint32{each};
}

void TestLongSession::randomWalk() {
    QFETCH(quint32, seed);
    // Declared before the session, and therefore destroyed after it, because the session keeps
    // references to the fixture and its window.
    TWindowFixture fixture(startingVerbs());
    TMain& main = fixture.openShown();
    // Opening the starting verbs must not bring up any message; the walk would otherwise begin
    // with a box it did not cause.
    QVERIFY(fixture.boxes.shown().empty());
    TSession session(fixture, main, seed);
    const auto start = std::chrono::steady_clock::now();
    const int steps = stepsToRun();
    const std::string failure = session.run(steps);
    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    qInfo("seed %u: %d steps in %.1f s, %d saves written, %d refused", seed, steps, seconds,
          session.successfulSaves, session.refusedSaves);
    if (!failure.empty())
        qCritical("%s", failure.c_str()); // in full: QtTest cuts long messages
    QVERIFY2(failure.empty(), qPrintable(QStringLiteral("the walk with seed %1 failed").arg(seed)));
    // A walk without a successful save would pass without having compared any written file during
    // its steps. Saves are drawn at random, so a very small QUELVORA_STEPS can fail here although
    // no mismatch was found.
    QVERIFY2(session.successfulSaves > 0, "the walk never saved successfully");
}

// The moc output is included after this because the class with Q_OBJECT is declared in a source
// file and not in a header.
QUELVORA_GUI_TEST_MAIN(TestLongSession)
#include "test_long_session.moc"
