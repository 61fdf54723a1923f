// The Spanish tab: loading a record into every editor control, storing the
// infinitive with its fresh rule, the difficulty and the stem change, and
// the letter buttons.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <climits>

#include "gui/common/SpanishEdit.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

// Each test hands its records to a TWindowFixture, opens the main window on them, works the
// controls by object name and reads the outcome back from the record, the list columns and
// modified(). The path under test runs both ways: selecting a row fills the controls, and changing
// a control stores into the selected record. Loading must not count as a change, and storing what
// is already there must not either. Tests that depend on focus or on real visibility use openShown
// in place of open.
class TestSpanishTab : public QObject {
    Q_OBJECT

  private slots:
    void loadsEveryControl();
    void loadingLeavesModifiedClear();
    void outOfRangeValuesCheckNothing_data();
    void outOfRangeValuesCheckNothing();
    void noSelectionStoresNothing();
    void infinitiveChoosesRule_data();
    void infinitiveChoosesRule();
    void lexiconSetsTheStemChangeOrNotesAnUnknownVerb_data();
    void lexiconSetsTheStemChangeOrNotesAnUnknownVerb();
    void infinitiveBoxCompletesFromTheLexicon();
    void boxKeepsTextAsTyped();
    void sameInfinitiveStoresNothing_data();
    void sameInfinitiveStoresNothing();
    void newRecordFirstKeystroke();
    void difficultyClick();
    void sameDifficultyStoresNothing();
    void stemChangeClick();
    void letterButtons();
    void letterButtonWhileAnotherBoxHasFocus();
    void accentKeysReachTheRecord();
    void englishBoxesHaveNoAccentKeys();
    void boxesRefuseWhatTheFileCannotHold();
};

namespace {

// The boxes whose text ends up in the record: the Spanish infinitive, the five English forms and
// the clarifier. A new text box of the editor belongs here too, or the refusal test below will not
// cover it.
QList<QLineEdit*> editorBoxes(const TMain& main) {
    return {child<TSpanishEdit>(main, "edInfinitive"),
            englishBox(main, 0),
            englishBox(main, 1),
            englishBox(main, 2),
            englishBox(main, 3),
            englishBox(main, 4),
            child<QLineEdit>(main, "edClarifier")};
}

} // namespace

void TestSpanishTab::loadsEveryControl() {
    // The second record differs from the first in each control compared below, so a control that
    // was not reloaded shows up in one direction or the other.
    TWindowFixture fixture(
        {makeVerb("hablar", "speak"),
         fullVerb(QStringLiteral("lavarse"), STEM_CHANGE_E_IE, RULE_REGULAR, 3, true)});
    TMain& main = fixture.open();
    main.selectRow(1);
    QCOMPARE(child<TSpanishEdit>(main, "edInfinitive")->text(), QStringLiteral("lavarse"));
    // Difficulties count from 1 and the items of the group from 0, so difficulty 3 checks item 2.
    // The stem change has no such shift: its value is the item number.
    QCOMPARE(checkedItem(difficultyButtons(main)), 2);
    QCOMPARE(checkedItem(stemChangeButtons(main)), int(STEM_CHANGE_E_IE));
    const QStringList english{QStringLiteral("wash"), QStringLiteral("washes"),
                              QStringLiteral("washed"), QStringLiteral("washed up"),
                              QStringLiteral("washing")};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(englishBox(main, i)->text(), english[i]);
    QVERIFY(child<QCheckBox>(main, "cbReflexive")->isChecked());
    QCOMPARE(child<QLineEdit>(main, "edClarifier")->text(), QStringLiteral("clothes"));
    QCOMPARE(child<QLabel>(main, "laYouEnter")->text(), QStringLiteral("He washes himself"));
    // The clarifier is added in brackets to what the user sees, but is absent from what the user
    // has to enter.
    QCOMPARE(child<QLabel>(main, "laYouSee")->text(),
             QStringLiteral("He washes himself (clothes)"));
    QVERIFY(child<QRadioButton>(main, "rbDisable")->isChecked());
    // The caption names the ending of the verb without its reflexive part: lavarse counts as an
    // --ar verb.
    QCOMPARE(child<QRadioButton>(main, "rbDisable")->text(),
             QStringLiteral("Conjugate like a regular --ar verb"));

    // And back: nothing of the second record stays behind.
    main.selectRow(0);
    QCOMPARE(child<TSpanishEdit>(main, "edInfinitive")->text(), QStringLiteral("hablar"));
    QCOMPARE(checkedItem(difficultyButtons(main)), 0);
    QCOMPARE(checkedItem(stemChangeButtons(main)), int(STEM_CHANGE_NONE));
    QCOMPARE(englishBox(main, 1)->text(), QString());
    QVERIFY(!child<QCheckBox>(main, "cbReflexive")->isChecked());
    // This record has no third-person form, so the sentence stops after the pronoun and keeps its
    // blank.
    QCOMPARE(child<QLabel>(main, "laYouSee")->text(), QStringLiteral("He "));
}

// Filling a control from code can emit the same change signals as a user's edit. The rows use
// three kinds of rule, a regular one, a model number and the choice by ending, because loading
// each sets different options.
void TestSpanishTab::loadingLeavesModifiedClear() {
    TWindowFixture fixture({makeVerb("hablar", "speak"), makeVerb("tener", "have", 0, 2, 20),
                            makeVerb("tocar", "touch", 0, 1, RULE_BY_ENDING)});
    TMain& main = fixture.open();
    for (int row : {1, 2, 0})
        main.selectRow(row);
    QVERIFY(!main.modified());
    // Checked besides modified(), since a load that wrote a different rule back without raising
    // the flag would otherwise pass.
    QCOMPARE(recordAt(main, 1)->spanish.rule, std::int8_t(20));
    QCOMPARE(recordAt(main, 2)->spanish.rule, std::int8_t(RULE_BY_ENDING));
}

// Difficulties run from 1 to 4 and stem changes from 0 to 7, and the rows sit just outside those
// ends. The two groups are judged apart: a bad value in one must leave the other showing its item.
void TestSpanishTab::outOfRangeValuesCheckNothing_data() {
    QTest::addColumn<int>("stemChange");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<bool>("stemKnown");
    QTest::addColumn<bool>("difficultyKnown");
    QTest::newRow("difficulty 0") << 0 << 0 << true << false;
    QTest::newRow("difficulty 5") << 0 << 5 << true << false;
    // Taking 1 from INT_MIN overflows an int, which is undefined in C++. The range therefore has
    // to be checked before the difficulty is turned into an item number.
    QTest::newRow("difficulty most negative") << 0 << INT_MIN << true << false;
    QTest::newRow("stem change 8") << 8 << 1 << false << true;
    QTest::newRow("stem change -1") << -1 << 4 << false << true;
}

// A hand-edited file may hold any number: the group then shows no choice,
// and a click stores the value of the item clicked.
void TestSpanishTab::outOfRangeValuesCheckNothing() {
    QFETCH(int, stemChange);
    QFETCH(int, difficulty);
    QFETCH(bool, stemKnown);
    QFETCH(bool, difficultyKnown);
    // The first record has stem change 2 and difficulty 2. Had it checked nothing, a loader that
    // skips bad values and leaves the old item checked would go unnoticed.
    TWindowFixture fixture({makeVerb("hablar", "speak", 2, 2),
                            makeVerb("comer", "eat", std::int8_t(stemChange), difficulty)});
    TMain& main = fixture.open(); // the first record checks an item of each group
    main.selectRow(1);
    QCOMPARE(checkedItem(stemChangeButtons(main)) >= 0, stemKnown);
    QCOMPARE(checkedItem(difficultyButtons(main)) >= 0, difficultyKnown);
    QVERIFY(!main.modified());

    // Item 1 stores difficulty 2, one more than its number, while item 3 of the stem changes
    // stores 3 unchanged.
    difficultyButtons(main)->button(1)->click();
    stemChangeButtons(main)->button(3)->click();
    QCOMPARE(recordAt(main, 1)->difficulty, 2);
    QCOMPARE(recordAt(main, 1)->spanish.stemChange, std::int8_t(3));
}

void TestSpanishTab::noSelectionStoresNothing() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    // The record stays in the list, only the selection goes. The edits below therefore have a
    // record they could wrongly reach.
    verbList(main)->selectionModel()->clearSelection();
    QCOMPARE(main.selectedRow(), -1);
    QCOMPARE(child<TSpanishEdit>(main, "edInfinitive")->text(),
             QString()); // emptied: nothing is there to edit
    QVERIFY(!child<TSpanishEdit>(main, "edInfinitive")->isEnabled());
    // Disabling a box stops the user but not setText, which still changes the text and signals it.
    // Storing has to check for a selected record itself.
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("tener"));
    difficultyButtons(main)->button(3)->click();
    stemChangeButtons(main)->button(1)->click();
    englishBox(main, 0)->setText(QStringLiteral("talk"));
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("hablar"));
    QCOMPARE(recordAt(main, 0)->difficulty, 1);
    QCOMPARE(recordAt(main, 0)->spanish.stemChange, std::int8_t(0));
    QCOMPARE(recordAt(main, 0)->english.infinitive, std::string("speak"));
    QVERIFY(!main.modified());
}

// Each row gives the typed text, its stored form, the rule number, the option that must be checked
// and the model verb shown. Rule 0 leaves the choice to the ending, 1 is regular, and the larger
// numbers here stand for a model verb, such as 20 for tener.
void TestSpanishTab::infinitiveChoosesRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("checked"); // objectName of the checked option
    QTest::addColumn<QString>("model");   // text of cbIrregularVerb
    // contener ends in tener and so takes its rule; the box then names the model, not the verb
    // typed.
    QTest::newRow("model verb") << "contener"
                                << "contener" << 20 << "rbIrregular"
                                << "tener";
    // The reflexive ending is left out of the search, so irse finds ir.
    QTest::newRow("reflexive model") << "irse"
                                     << "irse" << 11 << "rbIrregular"
                                     << "ir";
    QTest::newRow("special rule") << "tocar"
                                  << "tocar" << 0 << "rbEnable"
                                  << "";
    // The participle of abrir, abierto, is irregular while its other forms are regular. That is
    // enough to offer the special rule instead of the regular one.
    QTest::newRow("participle only") << "abrir"
                                     << "abrir" << 0 << "rbEnable"
                                     << "";
    // Blanks at the ends and capitals are removed on the way to the record, and the rule is chosen
    // from the cleaned form.
    QTest::newRow("regular") << "  Hablar "
                             << "hablar" << 1 << "rbDisable"
                             << "";
    QTest::newRow("capital model") << "TENER"
                                   << "tener" << 20 << "rbIrregular"
                                   << "tener";
    // Lowering has to cover letters outside ASCII as well. The accent then counts: ábrir is not
    // abrir, so it gets rule 1 and not 0.
    QTest::newRow("accented capital lowered") << "ÁBRIR"
                                              << "ábrir" << 1 << "rbDisable"
                                              << "";
    // A text that is no infinitive is stored all the same, with rule 1, and no option is offered
    // for it.
    QTest::newRow("no infinitive") << "xyz"
                                   << "xyz" << 1 << ""
                                   << "";
}

// Starting from a verb conjugated like ser, every new infinitive chooses its
// rule afresh.
void TestSpanishTab::infinitiveChoosesRule() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(int, rule);
    QFETCH(QString, checked);
    QFETCH(QString, model);
    TWindowFixture fixture({makeVerb("ser", "be", 0, 1, RULE_LIKE_SER)});
    TMain& main = fixture.open();
    QVERIFY(!main.modified());
    // With "ser" selected, the first key replaces it. The record is then stored anew at each key,
    // so the last one decides the rule compared below.
    child<TSpanishEdit>(main, "edInfinitive")->selectAll();
    QTest::keyClicks(child<TSpanishEdit>(main, "edInfinitive"), typed);
    const tVerbContainer& record = *recordAt(main, 0);
    QCOMPARE(fromCp1252(record.spanish.infinitive), stored);
    QCOMPARE(int(record.spanish.rule), rule);
    QVERIFY(main.modified());
    // The list may split a verb over two columns, so they are joined before comparing; for irse
    // they must spell "irse" together.
    QCOMPARE(columnText(main, 0, COLUMN_SPANISH) + columnText(main, 0, COLUMN_REF), stored);
    QCOMPARE(child<QComboBox>(main, "cbIrregularVerb")->currentText(), model);
    // An empty name stands for a text that is no infinitive: the explanation takes the place of
    // the three options and the model box. Otherwise the explanation is hidden and the named
    // option is both checked and shown.
    if (checked.isEmpty()) {
        QVERIFY(shown(child<QLabel>(main, "laInvalid")));
        const QList<QWidget*> options{
            child<QRadioButton>(main, "rbDisable"), child<QRadioButton>(main, "rbEnable"),
            child<QRadioButton>(main, "rbIrregular"), child<QComboBox>(main, "cbIrregularVerb")};
        for (QWidget* option : options)
            QVERIFY(!shown(option));
    } else {
        QVERIFY(!shown(child<QLabel>(main, "laInvalid")));
        auto* option = child<QGroupBox>(main, "gbConjugation")->findChild<QRadioButton*>(checked);
        QVERIFY(option->isChecked());
        QVERIFY(shown(option));
    }
    // The editor must have left its updating state by the time the typing is done, whichever
    // branch was taken above.
    QVERIFY(!editorOf(main).updating());
}

// Typed as a user types, over a verb with no stem change.
void TestSpanishTab::lexiconSetsTheStemChangeOrNotesAnUnknownVerb_data() {
    // The unknown note needs a complete infinitive: zorbacar gets it, but zorbac, one step before,
    // does not. A verb recognised through its base gets the other note instead, so no row expects
    // both.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stemChange"); // the checked item of rgStemChange
    QTest::addColumn<bool>("unknownNote");
    QTest::addColumn<QString>("baseNote"); // the text of laFollowedVerb, shown when not empty
    QTest::newRow("known stem change") << "dormir" << int(STEM_CHANGE_O_UE) << false << "";
    QTest::newRow("known reflexive") << "pedirse" << int(STEM_CHANGE_E_I) << false << "";
    QTest::newRow("known regular") << "cantar" << int(STEM_CHANGE_NONE) << false << "";
    QTest::newRow("unknown verb") << "zorbacar" << int(STEM_CHANGE_NONE) << true << "";
    QTest::newRow("not a verb yet") << "zorbac" << int(STEM_CHANGE_NONE) << false << "";
    QTest::newRow("prefixed verb")
        << "desconcertar" << int(STEM_CHANGE_E_IE) << false << "Like its base verb concertar";
    // Prefix and reflexive ending are both taken off: desaprobarse leads to aprobar, whose O to UE
    // change it gets.
    QTest::newRow("prefixed reflexive")
        << "desaprobarse" << int(STEM_CHANGE_O_UE) << false << "Like its base verb aprobar";
}

void TestSpanishTab::lexiconSetsTheStemChangeOrNotesAnUnknownVerb() {
    QFETCH(QString, typed);
    QFETCH(int, stemChange);
    QFETCH(bool, unknownNote);
    QFETCH(QString, baseNote);
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    // isVisible is true only when the parents are shown as well, so the notes can be judged only
    // in a window that is really open.
    TMain& main = fixture.openShown();
    auto* box = child<TSpanishEdit>(main, "edInfinitive");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QCOMPARE(int(recordAt(main, 0)->spanish.stemChange), stemChange);
    QCOMPARE(stemChangeButtons(main)->checkedId(), stemChange);
    QCOMPARE(child<QLabel>(main, "laUnknownVerb")->isVisible(), unknownNote);
    auto* followed = child<QLabel>(main, "laFollowedVerb");
    QCOMPARE(followed->isVisible(), !baseNote.isEmpty());
    if (followed->isVisible()) {
        QCOMPARE(followed->text(), baseNote);
        // The width the label asks for must fit into the width it has, or the end of the note
        // would be cut off.
        QVERIFY(followed->sizeHint().width() <= followed->width());
    }
}

// Typing shows no list (it would take the next click just to close); Down
// lists the lexicon's verbs that start like the box, and picking one stores it.
void TestSpanishTab::infinitiveBoxCompletesFromTheLexicon() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    auto* box = child<TSpanishEdit>(main, "edInfinitive");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("adquir"));
    auto* completer = box->findChild<QCompleter*>(QStringLiteral("lexiconCompleter"));
    // The completer may not exist until it is first asked for, so a missing one passes as well as
    // a hidden list.
    QVERIFY(completer == nullptr || !completer->popup()->isVisible());

    QTest::keyClick(box, Qt::Key_Down);
    completer = child<QCompleter>(*box, "lexiconCompleter");
    // The list may need some turns of the event loop to appear, so this retries until it is
    // visible or the time runs out.
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList offered;
    // setCurrentRow returns false once the row is past the last match, which ends the loop. The
    // words are thus gathered in the order of the completion model.
    for (int row = 0; completer->setCurrentRow(row); ++row)
        offered << completer->currentCompletion();
    QVERIFY2(offered.contains(QStringLiteral("adquirir")), qPrintable(offered.join(' ')));
    for (const QString& word : offered)
        QVERIFY(word.startsWith(QStringLiteral("adquir")));

    // The position in offered equals the row in the completion model, because the loop above went
    // through the rows from 0. That lets the word's index pick the entry.
    completer->popup()->setCurrentIndex(
        completer->completionModel()->index(int(offered.indexOf(QStringLiteral("adquirir"))), 0));
    // The key goes to the list, which handles the choice while it is open, and not to the box.
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(box->text(), QStringLiteral("adquirir"));
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("adquirir"));
    // Picking a word must have the effect of typing it: the lexicon's stem change arrives in the
    // record along with the infinitive.
    QCOMPARE(int(recordAt(main, 0)->spanish.stemChange), int(STEM_CHANGE_E_IE));
}

// The record gets the cleaned form while the box keeps what was typed. Writing the cleaned text
// back at each key would remove blanks and move the caret under the user's hands.
void TestSpanishTab::boxKeepsTextAsTyped() {
    TWindowFixture fixture({makeVerb("hablar", "speak"), makeVerb("comer", "eat")});
    TMain& main = fixture.open();
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral(" Vivir  "));
    QCOMPARE(child<TSpanishEdit>(main, "edInfinitive")->text(), QStringLiteral(" Vivir  "));
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("vivir"));
    // Leaving the row and coming back loads the box from the record, and only then does the
    // cleaned form appear.
    main.selectRow(1);
    main.selectRow(0);
    QCOMPARE(child<TSpanishEdit>(main, "edInfinitive")->text(), QStringLiteral("vivir"));
}

// These inputs all clean up to "hablar", which the record already holds. The comparison must use
// the cleaned form, or a blank alone would mark the file as changed.
void TestSpanishTab::sameInfinitiveStoresNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("same") << "hablar";
    QTest::newRow("blanks") << "\thablar  ";
    QTest::newRow("capitals") << "HaBLAR";
}

void TestSpanishTab::sameInfinitiveStoresNothing() {
    QFETCH(QString, typed);
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    child<TSpanishEdit>(main, "edInfinitive")->setText(typed);
    QVERIFY(!main.modified());
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("hablar"));
    QCOMPARE(recordAt(main, 0)->spanish.rule, std::int8_t(RULE_REGULAR));
}

// A new record shows only the explanation; the first keystroke stores an
// invalid infinitive with rule 1, and each later one chooses afresh.
void TestSpanishTab::newRecordFirstKeystroke() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    QTest::mouseClick(child<QPushButton>(main, "btNew"), Qt::LeftButton);
    // The new record goes after the only existing one and is selected at once, ready for typing.
    QCOMPARE(main.selectedRow(), 1);
    QVERIFY(shown(child<QLabel>(main, "laInvalid")));
    QVERIFY(!shown(child<QRadioButton>(main, "rbDisable")));
    // Adding an empty record does not count as a change yet; the first key stored below does.
    QVERIFY(!main.modified());
    QVERIFY(child<TSpanishEdit>(main, "edInfinitive")->hasFocus());

    QTest::keyClick(child<TSpanishEdit>(main, "edInfinitive"), Qt::Key_T);
    // The reference is read again after later keys, so it counts on typing changing the record in
    // place and not moving it.
    const tVerbContainer& record = *recordAt(main, 1);
    QCOMPARE(record.spanish.infinitive, std::string("t"));
    QCOMPARE(record.spanish.rule, std::int8_t(RULE_REGULAR));
    QVERIFY(main.modified());
    QTest::keyClicks(child<TSpanishEdit>(main, "edInfinitive"), QStringLiteral("oca"));
    QCOMPARE(record.spanish.rule, std::int8_t(RULE_REGULAR)); // "toca" is no infinitive
    // "tocar" is now complete. Its rule moves from regular to the choice by ending, because the c
    // needs a spelling change in some forms, as in toqué.
    QTest::keyClick(child<TSpanishEdit>(main, "edInfinitive"), Qt::Key_R);
    QCOMPARE(record.spanish.rule, std::int8_t(RULE_BY_ENDING));
    QVERIFY(child<QRadioButton>(main, "rbEnable")->isChecked());
}

void TestSpanishTab::difficultyClick() {
    TWindowFixture fixture({makeVerb("hablar", "speak", 0, 1)});
    TMain& main = fixture.open();
    // Item 2 is difficulty 3, and the list shows the stored number, not the item's.
    difficultyButtons(main)->button(2)->click();
    QCOMPARE(recordAt(main, 0)->difficulty, 3);
    QCOMPARE(columnText(main, 0, COLUMN_DIFF), QStringLiteral("3"));
    QVERIFY(main.modified());
}

void TestSpanishTab::sameDifficultyStoresNothing() {
    TWindowFixture fixture({makeVerb("hablar", "speak", 0, 2)});
    TMain& main = fixture.open();
    // Item 1 is difficulty 2, which the record already has. The click still reaches the group, so
    // the editor has to compare before storing.
    difficultyButtons(main)->button(1)->click();
    QCOMPARE(recordAt(main, 0)->difficulty, 2);
    QVERIFY(!main.modified());
}

// The stem change reaches the record and the list; the rule group is not
// recomputed.
void TestSpanishTab::stemChangeClick() {
    TWindowFixture fixture({makeVerb("contar", "count")});
    TMain& main = fixture.open();
    // Kept for comparison after the click, to show that the caption of the regular option is left
    // alone.
    const QString captionBefore = child<QRadioButton>(main, "rbDisable")->text();
    stemChangeButtons(main)->button(STEM_CHANGE_O_UE)->click();
    QCOMPARE(recordAt(main, 0)->spanish.stemChange, std::int8_t(STEM_CHANGE_O_UE));
    // The list shows the short form of the change, its result only, whereas the items of the group
    // spell out both sides.
    QCOMPARE(columnText(main, 0, COLUMN_STEM), QStringLiteral("UE"));
    QVERIFY(main.modified());
    QCOMPARE(child<QRadioButton>(main, "rbDisable")->text(), captionBefore);
    QCOMPARE(stemChangeButtons(main)->button(STEM_CHANGE_I_ACCENT)->text(),
             QStringLiteral("I -> Í"));
}

void TestSpanishTab::letterButtons() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    const struct {
        char16_t letter;
        const char* hint;
    } expected[] = {{u'á', "Ctrl+A"}, {u'é', "Ctrl+E"}, {u'í', "Ctrl+I"},      {u'ñ', "Ctrl+N"},
                    {u'ó', "Ctrl+O"}, {u'ú', "Ctrl+U"}, {u'ü', "Ctrl+Shift+U"}};
    for (int i = 0; i < 7; ++i) {
        QToolButton* button = speedButton(main, i);
        // Names count from 1 and indexes from 0, so index 6, the ü, is SpeedButton7.
        QCOMPARE(button->objectName(), QStringLiteral("SpeedButton%1").arg(i + 1));
        QCOMPARE(button->text(), QString(QChar(expected[i].letter)));
        QCOMPARE(button->toolTip(), QLatin1String(expected[i].hint));
        // The button carries its letter as a character code, 225 for á, apart from the caption.
        QCOMPARE(button->property("Tag").toInt(), int(expected[i].letter));
        // A button that took the focus on a click would pull it away from the box in use. The test
        // after this one relies on it.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // In a row under the infinitive box, left to right, apart.
        QVERIFY(button->width() >= 16 && button->height() >= 16);
        // Both positions are relative to the parent, so the comparison counts on the buttons and
        // the box having the same one.
        QVERIFY(button->y() > child<QWidget>(main, "edInfinitive")->geometry().bottom());
        QCOMPARE(button->y(), speedButton(main, 0)->y());
        if (i > 0)
            QVERIFY(button->x() > speedButton(main, i - 1)->geometry().right());
    }
    // With nothing selected the letter goes in at the caret.
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("pinguino"));
    // The caret stands after "ping". Index 6 inserts ü there and replaces nothing, so the u that
    // follows stays and the result is "pingüuino".
    child<TSpanishEdit>(main, "edInfinitive")->setCursorPosition(4);
    speedButton(main, 6)->click();
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, cp1252(QStringLiteral("pingüuino")));
}

// The o of "cosar" is selected, then the focus goes to the English tab's
// box; the ó button still replaces that o, and the focus stays put.
void TestSpanishTab::letterButtonWhileAnotherBoxHasFocus() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    child<TSpanishEdit>(main, "edInfinitive")->setFocus();
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("cosar"));
    child<TSpanishEdit>(main, "edInfinitive")->setSelection(1, 1);
    englishBox(main, 0)->setFocus();
    QTRY_VERIFY(englishBox(main, 0)->hasFocus());
    // A real mouse press, unlike click(), would move the focus if the button accepted it. Index 4
    // is the ó.
    QTest::mouseClick(speedButton(main, 4), Qt::LeftButton);
    QCOMPARE(child<TSpanishEdit>(main, "edInfinitive")->text(), QStringLiteral("cósar"));
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, cp1252(QStringLiteral("cósar")));
    QVERIFY(englishBox(main, 0)->hasFocus());
}

void TestSpanishTab::accentKeysReachTheRecord() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    child<TSpanishEdit>(main, "edInfinitive")->setFocus();
    child<TSpanishEdit>(main, "edInfinitive")->selectAll();
    QTest::keyClicks(child<TSpanishEdit>(main, "edInfinitive"), QStringLiteral("arg"));
    QTest::keyClick(child<TSpanishEdit>(main, "edInfinitive"), Qt::Key_U,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClicks(child<TSpanishEdit>(main, "edInfinitive"), QStringLiteral("ir"));
    // The record holds one byte for each letter, so ü must be 0xFC, not the two bytes of UTF-8. In
    // the literal the escape ends at the i, which is no hexadecimal digit.
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("arg\xFCir"));
    // Ctrl+A must add á at the end. If it selected the text, the ñ that follows would replace the
    // whole word. Ctrl+Shift+N gives the same ñ as Ctrl+N.
    QTest::keyClick(child<TSpanishEdit>(main, "edInfinitive"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(child<TSpanishEdit>(main, "edInfinitive"), Qt::Key_N,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("arg\xFCir\xE1\xF1"));
}

void TestSpanishTab::englishBoxesHaveNoAccentKeys() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    // A box on a page that is not in front cannot take the keyboard focus, so the English page is
    // brought up first.
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsEnglish"));
    englishBox(main, 0)->setFocus();
    QTRY_VERIFY(englishBox(main, 0)->hasFocus());
    QTest::keyClick(englishBox(main, 0), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(englishBox(main, 0)->selectedText(), QStringLiteral("speak"));
    // The whole text is still selected from Ctrl+A, so an inserted é would have replaced "speak"
    // altogether.
    QTest::keyClick(englishBox(main, 0), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(englishBox(main, 0)->text(), QStringLiteral("speak"));
}

// Whatever reaches a box reaches the file byte for byte, so a character the
// code page lacks, or a line break, is refused in every box.
void TestSpanishTab::boxesRefuseWhatTheFileCannotHold() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    // A copy, not a reference: comparing the record with itself at the end would prove nothing.
    const tVerbContainer before = *recordAt(main, 0);
    for (QLineEdit* box : editorBoxes(main)) {
        const QString old = box->text();
        box->end(false);
        // QLineEdit::insert goes through the validator, as typing does, and a rejected text leaves
        // the box as it was. Ω is missing from the code page; "x\ny" fails for its line break
        // alone.
        box->insert(QStringLiteral("Ω"));
        box->insert(QStringLiteral("x\ny"));
        QCOMPARE(box->text(), old);
        QVERIFY(box->validator() != nullptr);
    }
    QVERIFY(*recordAt(main, 0) == before);
    QVERIFY(!main.modified());
    englishBox(main, 2)->insert(QStringLiteral("€"));
    // The euro sign is accepted and stored as the single byte 0x80. The box was empty before, so
    // this is the whole text, and it shows that the refusals above do not hit everything outside
    // ASCII.
    QCOMPARE(recordAt(main, 0)->english.pastTense, std::string("\x80"));
}

QUELVORA_GUI_TEST_MAIN(TestSpanishTab)
#include "test_spanishtab.moc"
