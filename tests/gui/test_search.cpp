// The search box and the filters over the real window: what the list shows
// for what is typed, the count and the status line, the selection, and that
// whole-database commands (Delete, Save, New, sorting) lose nothing hidden.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>

#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "gui/main/MainWindow.h"
#include "gui/main/SearchBar.h"
#include "gui/main/VerbFilterModel.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/NearestVerbs.h"
#include "support/GuiTestSupport.h"

namespace {

// Sorted by Spanish infinitive: comenzar comer conocer hablar pensar sentar(se) tener.
std::vector<tVerbContainer> fixtureVerbs() {
    // The order is that of the file, deliberately not sorted.
    // deleteAndSaveWhileFilteredLoseNothing removes comenzar by its position, 3, so a verb added
    // before it breaks that test. Expected lists and counts elsewhere depend on these values as
    // well: three verbs have the e to ie stem change, three have difficulty 2, and the total is 7.
    return {
        makeVerb("hablar", "speak", STEM_CHANGE_NONE, 1, RULE_REGULAR),
        makeVerb("tener", "have", STEM_CHANGE_NONE, 4, RULE_LIKE_TENER),
        makeVerb("comer", "eat", STEM_CHANGE_NONE, 1, RULE_REGULAR),
        makeVerb("comenzar", "begin", STEM_CHANGE_E_IE, 3, RULE_BY_ENDING),
        makeVerb("pensar", "think", STEM_CHANGE_E_IE, 2, RULE_REGULAR),
        makeVerb("sentarse", "sit down", STEM_CHANGE_E_IE, 2, RULE_REGULAR),
        makeVerb("conocer", "know", STEM_CHANGE_NONE, 2, RULE_BY_ENDING),
    };
}

// Reads through the model of the view, so the texts are the rows on display, in their order, after
// search and filters. TMain::rowCount() counts the whole database instead.
QStringList shownSpanish(const TMain& main) {
    QStringList texts;
    const QAbstractItemModel& shown = *verbList(main)->model();
    for (int row = 0; row < shown.rowCount(); ++row)
        texts << shown.index(row, COLUMN_SPANISH).data().toString();
    return texts;
}

// As the list shows it: "sentar" for sentarse.
QString selectedSpanish(const TMain& main) {
    // No selection gives an empty string, but so does a selected verb whose infinitive is still
    // blank. A test that must tell them apart checks selectedRecord() too, as
    // newVerbWhileFilteredIsShown does.
    if (!main.selectedRecord())
        return QString();
    // The current cell may lie in another column, so the Spanish one is taken from the same row.
    return verbList(main)->currentIndex().siblingAtColumn(COLUMN_SPANISH).data().toString();
}

// The label reads "7" when nothing is hidden and "3 of 7" when a search or filter is in force.
QString countText(const TMain& main) {
    return child<QLabel>(main, "laVerbCount")->text();
}

// Takes the tooltip of the label and not its visible text, so the comparisons are with the
// tooltip.
QString statusText(const TMain& main) {
    return child<QLabel>(main, "laStatus")->toolTip();
}

// Opens the fixture's window, sorted by Spanish infinitive, and waits for
// its form index.
TMain& openIndexed(TWindowFixture& fixture) {
    // The returned window belongs to the fixture, which has to outlive the reference. The click on
    // the header sorts the list, and the expected orders in the tests depend on it.
    TMain& main = fixture.open();
    clickHeader(main, COLUMN_SPANISH);
    // QVERIFY cannot be used here, since on failure it returns without a value and this function
    // must return a window. qFatal ends the run instead of letting the tests go on without an
    // index.
    if (!QTest::qWaitFor([&] { return formIndexReady(main); }, 10000))
        qFatal("the form index was not built");
    return main;
}

// Empties the box and then sends key presses, so the search reacts to each letter as it does for a
// user. An empty text sends no keys and therefore just clears the search.
void typeSearch(TMain& main, const QString& text) {
    QLineEdit* box = child<QLineEdit>(main, "edSearch");
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, text);
}

// Triggers the action as a menu choice would. Filters of different kinds add up until
// acClearFilters, so a test that wants one filter alone clears the others first.
void chooseFilter(TMain& main, const char* actionName) {
    child<QAction>(main, actionName)->trigger();
}

} // namespace

// Each test opens its own window on fresh verbs. Those that follow the keyboard focus use
// openShown and wait for the form index themselves, since openIndexed uses open(). Offers from the
// lexicon can come after the typing, so tests wait for them before looking at their buttons.
class TestSearch : public QObject {
    Q_OBJECT

  private slots:
    void searchShowsMatchingVerbs_data();
    void searchShowsMatchingVerbs();
    void formMatchNamesTheForm();
    void filtersCombineWithSearch();
    void clearingKeepsTheSelectedVerb();
    void escapeClearsAndCtrlFFocuses();
    void deleteAndSaveWhileFilteredLoseNothing();
    void newVerbWhileFilteredIsShown();
    void sortingWhileFilteredKeepsTheFilter();
    void editedVerbIsFoundByItsNewForms();
    void lexiconOffersTheVerbOfAForm();
    void compoundFormNamesItsTense_data();
    void compoundFormNamesItsTense();
    void lexiconOffersAPrefixedVerbLikeItsBase();
    void lexiconOffersTheVerbOfACompoundForm();
    void nothingFoundOffersTheClosestVerbs();
    void closestVerbIsChosenByKeyboard();
};

void TestSearch::searchShowsMatchingVerbs_data() {
    // The expected verbs are in display order, which for a search means best match first. "come"
    // is a form of comer but just the beginning of comenzar, so comer leads although comenzar
    // sorts before it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("count");
    QTest::newRow("infinitive") << "tener" << QStringList{"tener"} << "1 of 7";
    QTest::newRow("English") << "speak" << QStringList{"hablar"} << "1 of 7";
    // The leading "to" is not part of the stored English text, "sit down", yet must not prevent
    // the match.
    QTest::newRow("English with to") << "to sit" << QStringList{"sentar"} << "1 of 7";
    QTest::newRow("a form") << "tuvieron" << QStringList{"tener"} << "1 of 7";
    QTest::newRow("capitals") << "TUVIERON" << QStringList{"tener"} << "1 of 7";
    QTest::newRow("without its accent") << "comio" << QStringList{"comer"} << "1 of 7";
    QTest::newRow("a prefix") << "pens" << QStringList{"pensar"} << "1 of 7";
    QTest::newRow("exact before prefix") << "come" << QStringList{"comer", "comenzar"} << "2 of 7";
    QTest::newRow("compound form") << "he comenzado" << QStringList{"comenzar"} << "1 of 7";
    QTest::newRow("nothing") << "xyzzy" << QStringList{} << "0 of 7";
    // Blanks count as no search: the whole list stays in sorted order and the count has no "of".
    QTest::newRow("blanks only") << "   " << QStringList{"comenzar", "comer",  "conocer", "hablar",
                                                         "pensar",   "sentar", "tener"}
                                 << "7";
}

// With no match the expected selection is the empty string, so the verb selected before must not
// stay in the editor. Blank searches are left out of the selection check.
void TestSearch::searchShowsMatchingVerbs() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, count);
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    typeSearch(main, typed);
    QCOMPARE(shownSpanish(main), shown);
    QCOMPARE(countText(main), count);
    // The best match is the verb being edited.
    if (!typed.trimmed().isEmpty())
        QCOMPARE(selectedSpanish(main), shown.isEmpty() ? QString() : shown.first());
}

// The form that was typed appears both in the status line and as the tooltip of the row found,
// with the same wording.
void TestSearch::formMatchNamesTheForm() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    typeSearch(main, QStringLiteral("tuvieron"));
    const QString expected = QStringLiteral("tuvieron \u2014 Preterite, ellos");
    QCOMPARE(statusText(main), expected);
    QCOMPARE(verbList(main)->model()->index(0, COLUMN_SPANISH).data(Qt::ToolTipRole).toString(),
             expected);
    // A verb found by its infinitive names no form.
    typeSearch(main, QStringLiteral("tener"));
    // The line about tuvieron must be gone: a match by infinitive has to clear what the previous
    // search wrote.
    QCOMPARE(statusText(main), QString());
}

void TestSearch::filtersCombineWithSearch() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    // Three verbs of the fixture have this stem change. The filter for reflexive verbs is then
    // added to it, which leaves sentarse alone, shown as "sentar".
    chooseFilter(main, "acFilterStem2"); // e -> ie
    QCOMPARE(shownSpanish(main), (QStringList{"comenzar", "pensar", "sentar"}));
    QCOMPARE(countText(main), QStringLiteral("3 of 7"));
    chooseFilter(main, "acFilterReflexive0"); // reflexive verbs
    QCOMPARE(shownSpanish(main), QStringList{"sentar"});
    // This lifts the reflexive filter but not the stem filter, so "piens" is searched among the
    // three stem-changing verbs.
    chooseFilter(main, "acFilterReflexiveAny");
    typeSearch(main, QStringLiteral("piens"));
    QCOMPARE(shownSpanish(main), QStringList{"pensar"});
    chooseFilter(main, "acClearFilters");
    chooseFilter(main, "acFilterDifficulty1"); // difficulty 2
    // Empties the search box, which still holds "piens", so that the difficulty filter acts alone.
    typeSearch(main, QString());
    QCOMPARE(shownSpanish(main), (QStringList{"conocer", "pensar", "sentar"}));
    chooseFilter(main, "acClearFilters");
    // pensar and sentarse drop out because a stem change makes irregular forms, and conocer and
    // comenzar because of their spelling rule, tener because of its model.
    chooseFilter(main, "acFilterIrregular1"); // verbs without irregular forms
    QCOMPARE(shownSpanish(main), (QStringList{"comer", "hablar"}));
    chooseFilter(main, "acClearFilters");
    // This filter looks at the rule alone. pensar and sentarse are back, because their stem change
    // is not a rule.
    chooseFilter(main, "acFilterRule0"); // regular: no model or spelling rule
    QCOMPARE(shownSpanish(main), (QStringList{"comer", "hablar", "pensar", "sentar"}));
    // The number counts the filters in force. The earlier ones were cleared, so it is 1.
    QCOMPARE(child<QToolButton>(main, "btFilters")->text(), QStringLiteral("Filters (1)"));
    chooseFilter(main, "acClearFilters");
    QCOMPARE(shownSpanish(main).size(), 7);
    QCOMPARE(countText(main), QStringLiteral("7"));
}

// Clearing the search must not send the selection back to the first row. pensar is the fifth verb
// in sorted order, so it has to be current at row 4 of the full list.
void TestSearch::clearingKeepsTheSelectedVerb() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    typeSearch(main, QStringLiteral("piensan"));
    QCOMPARE(selectedSpanish(main), QStringLiteral("pensar"));
    typeSearch(main, QString());
    QCOMPARE(shownSpanish(main).size(), 7);
    QCOMPARE(selectedSpanish(main), QStringLiteral("pensar"));
    QCOMPARE(verbList(main)->currentIndex().row(), 4);
}

void TestSearch::escapeClearsAndCtrlFFocuses() {
    TWindowFixture fixture(fixtureVerbs());
    // Shortcuts and focus need a shown window. The list is not sorted here, so the checks compare
    // single matches and the number of rows, not an order.
    TMain& main = fixture.openShown();
    QVERIFY(QTest::qWaitFor([&] { return formIndexReady(main); }, 10000));
    // Puts the focus elsewhere first, so that finding it in the box proves that Ctrl+F moved it.
    verbList(main)->setFocus();
    QTest::keyClick(verbList(main), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* box = child<QLineEdit>(main, "edSearch");
    QVERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("tuv"));
    QCOMPARE(shownSpanish(main), QStringList{"tener"});
    // The first Escape clears the text and brings the seven verbs back, with the match, tener,
    // still selected.
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(box->text(), QString());
    QCOMPARE(shownSpanish(main).size(), 7);
    QCOMPARE(selectedSpanish(main), QStringLiteral("tener"));
    // Escape in the empty box, like Down, goes to the list.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(verbList(main)->hasFocus());
}

// The file afterwards holds every verb the search hid.
void TestSearch::deleteAndSaveWhileFilteredLoseNothing() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    chooseFilter(main, "acFilterStem2"); // comenzar pensar sentarse
    clickShownRow(main, 0);
    QCOMPARE(selectedSpanish(main), QStringLiteral("comenzar"));
    // The delete must remove the selected verb and leave the four hidden ones alone. The selection
    // moves on to pensar, the next one in the filtered list, and the total in the count falls to
    // 6.
    child<QPushButton>(main, "btDelete")->click();
    QCOMPARE(shownSpanish(main), (QStringList{"pensar", "sentar"}));
    QCOMPARE(selectedSpanish(main), QStringLiteral("pensar"));
    QCOMPARE(countText(main), QStringLiteral("2 of 6"));
    // Saving has to write the whole database. If it wrote the rows on display, the file would hold
    // two verbs instead of six.
    QVERIFY(main.saveVerbs());
    std::vector<tVerbContainer> expected = fixtureVerbs();
    // Position 3 counts from zero in the order of fixtureVerbs: hablar, tener, comer, comenzar.
    expected.erase(expected.begin() + 3); // comenzar
    QCOMPARE(fixture.fileBytes(), savedForm(expected));
    QCOMPARE(shownSpanish(main), (QStringList{"pensar", "sentar"}));
    // Undo brings the verb back where the filter shows it.
    undoStack(main)->undo();
    QCOMPARE(shownSpanish(main), (QStringList{"comenzar", "pensar", "sentar"}));
    QCOMPARE(selectedSpanish(main), QStringLiteral("comenzar"));
}

// A new verb has no infinitive yet and would not match "tener", so New empties the search box.
// Otherwise the row being edited would be out of view.
void TestSearch::newVerbWhileFilteredIsShown() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    typeSearch(main, QStringLiteral("tener"));
    child<QPushButton>(main, "btNew")->click();
    QCOMPARE(child<QLineEdit>(main, "edSearch")->text(), QString());
    QCOMPARE(main.rowCount(), 8);
    QCOMPARE(shownSpanish(main).size(), 8);
    // The selected text below is empty because the verb is blank. This check shows that a record
    // is selected all the same.
    QVERIFY(main.selectedRecord() != nullptr);
    QCOMPARE(selectedSpanish(main), QString());
}

void TestSearch::sortingWhileFilteredKeepsTheFilter() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    chooseFilter(main, "acFilterStem2");
    // Searching is used here to select pensar, and the search is then cleared so that the stem
    // filter remains in force alone.
    typeSearch(main, QStringLiteral("pensar"));
    QCOMPARE(selectedSpanish(main), QStringLiteral("pensar"));
    typeSearch(main, QString());
    // The English order is comenzar, sentar, pensar, so pensar moves from the second row to the
    // third. The selection has to follow the verb and not the row.
    clickHeader(main, COLUMN_ENGLISH); // begin, sit down, think
    QCOMPARE(shownSpanish(main), (QStringList{"comenzar", "sentar", "pensar"}));
    QCOMPARE(selectedSpanish(main), QStringLiteral("pensar"));
    QCOMPARE(main.rowCount(), 7);
}

// A verb changed since the index was built is matched as it is now.
void TestSearch::editedVerbIsFoundByItsNewForms() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    // The best match becomes the selected verb, so this also loads hablar into the editor.
    // selectAll below lets the typed text replace the old infinitive.
    typeSearch(main, QStringLiteral("hablar"));
    QLineEdit* infinitive = child<QLineEdit>(main, "edInfinitive");
    infinitive->selectAll();
    QTest::keyClicks(infinitive, QStringLiteral("beber"));
    // There is no wait for the index on purpose: the search must use the current forms of the
    // edited verb straight away.
    typeSearch(main, QStringLiteral("bebieron"));
    QCOMPARE(shownSpanish(main), QStringList{"beber"});
    // The former forms must no longer find the verb, even if the index still dates from before the
    // edit.
    typeSearch(main, QStringLiteral("hablaron"));
    QCOMPARE(shownSpanish(main), QStringList{});
    // The same search is repeated once the index is ready again, so the result must not depend on
    // which of the two moments it was made in.
    QVERIFY(QTest::qWaitFor([&] { return formIndexReady(main); }, 10000));
    typeSearch(main, QStringLiteral("bebieron"));
    QCOMPARE(shownSpanish(main), QStringList{"beber"});
}

void TestSearch::lexiconOffersTheVerbOfAForm() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = openIndexed(fixture);
    typeSearch(main, QStringLiteral("tuvieron"));
    QCOMPARE(shownSpanish(main), QStringList{});
    // The offer may appear some time after the empty result, so the test waits up to five seconds
    // for it and does not expect it at once.
    QVERIFY(QTest::qWaitFor([&] { return lexiconOffer(main) != nullptr; }, 5000));
    auto* offer = child<QPushButton>(main, "btAddFromLexicon");
    QCOMPARE(offer->text(),
             QStringLiteral("tuvieron is a form of tener \u2014 add it to the database"));
    // Accepting the offer clears the search, adds the verb and selects it. The record comes filled
    // in, with its rule and difficulty and not just the infinitive.
    offer->click();
    QCOMPARE(child<QLineEdit>(main, "edSearch")->text(), QString());
    QCOMPARE(main.rowCount(), 2);
    const tVerbContainer* added = main.selectedRecord();
    QVERIFY(added != nullptr);
    QCOMPARE(added->spanish.infinitive, std::string("tener"));
    QCOMPARE(int(added->spanish.rule), int(RULE_LIKE_TENER));
    QCOMPARE(added->difficulty, 4);
    QVERIFY(main.modified());
    QCOMPARE(undoStack(main)->undoText(), QStringLiteral("Add tener"));
    // A single undo has to take back the whole addition, leaving hablar alone.
    undoStack(main)->undo();
    QCOMPARE(main.rowCount(), 1);
}

void TestSearch::compoundFormNamesItsTense_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("present perfect")
        << "he comenzado" << QStringLiteral("he comenzado \u2014 Present Perfect, yo");
    // hubiera serves for both yo and él, so the line has to name the two persons.
    QTest::newRow("two persons")
        << "hubiera tenido"
        << QStringLiteral("hubiera tenido \u2014 Pluperfect Subjunctive, yo / \u00e9l");
    QTest::newRow("progressive") << "estamos pensando"
                                 << QStringLiteral("estamos pensando \u2014 Progressive, nosotros");
    QTest::newRow("accents aside")
        << "habian conocido" << QStringLiteral("hab\u00edan conocido \u2014 Pluperfect, ellos");
    // Not two words: the word found is named alone.
    QTest::newRow("with its subject")
        << "yo he comenzado" << QStringLiteral("comenzado \u2014 past participle");
}

// The status line and the tooltip name the tense of a compound form typed whole.
void TestSearch::compoundFormNamesItsTense() {
    QFETCH(QString, typed);
    QFETCH(QString, line);
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    typeSearch(main, typed);
    // The tooltip is read from row 0, so the search has to leave a single verb for it to belong
    // to.
    QCOMPARE(shownSpanish(main).size(), 1);
    QCOMPARE(statusText(main), line);
    QCOMPARE(verbList(main)->model()->index(0, COLUMN_SPANISH).data(Qt::ToolTipRole).toString(),
             line);
}

// desapruebo is traced to desaprobar, which is conjugated like aprobar. The caption names that
// base verb so that the user can see where the forms come from.
void TestSearch::lexiconOffersAPrefixedVerbLikeItsBase() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = openIndexed(fixture);
    typeSearch(main, QStringLiteral("desapruebo"));
    QVERIFY(QTest::qWaitFor([&] { return lexiconOffer(main) != nullptr; }, 5000));
    auto* offer = child<QPushButton>(main, "btAddFromLexicon");
    QCOMPARE(offer->text(), QStringLiteral("desapruebo is a form of desaprobar (like aprobar) "
                                           "\u2014 add it to the database"));
    // A form that has been recognised needs no guesses, so the offer must not suggest a closest
    // verb beside it.
    QVERIFY(lexiconOffer(main)->findChild<QPushButton*>(QStringLiteral("btClosestVerb")) ==
            nullptr);
    offer->click();
    const tVerbContainer* added = main.selectedRecord();
    QVERIFY(added != nullptr);
    QCOMPARE(added->spanish.infinitive, std::string("desaprobar"));
    // The stem change, o to ue as in apruebo, must be set on the new record, or the added verb
    // would not have the form that was typed.
    QCOMPARE(int(added->spanish.stemChange), int(STEM_CHANGE_O_UE));
    QCOMPARE(main.rowCount(), 2);
}

void TestSearch::lexiconOffersTheVerbOfACompoundForm() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = openIndexed(fixture);
    typeSearch(main, QStringLiteral("hubiera cabido"));
    QCOMPARE(shownSpanish(main), QStringList{});
    QVERIFY(QTest::qWaitFor([&] { return lexiconOffer(main) != nullptr; }, 5000));
    // The button is looked up inside the current offer and not in the whole window, so a button
    // elsewhere cannot be taken for it.
    auto* offer = child<QPushButton>(*lexiconOffer(main), "btAddFromLexicon");
    QCOMPARE(offer->text(),
             QStringLiteral("hubiera cabido is a form of caber \u2014 add it to the database"));
    offer->click();
    QCOMPARE(main.selectedRecord()->spanish.infinitive, std::string("caber"));
    QCOMPARE(int(main.selectedRecord()->spanish.rule), int(RULE_LIKE_CABER));
}

// A slip of typing: the list says nothing matches and offers the nearest
// verbs, of the database and of the lexicon, by infinitive or by a form.
void TestSearch::nothingFoundOffersTheClosestVerbs() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = openIndexed(fixture);
    typeSearch(main, QStringLiteral("tuvireon"));
    QCOMPARE(shownSpanish(main), QStringList{});
    QVERIFY(QTest::qWaitFor([&] { return lexiconOffer(main) != nullptr; }, 5000));
    QCOMPARE(child<QLabel>(main, "laNothingFound")->text(),
             QStringLiteral("Nothing matches \u201ctuvireon\u201d"));
    // A misspelt word is not a form of any verb, so there is nothing to add and only nearby verbs
    // are suggested.
    QVERIFY(lexiconOffer(main)->findChild<QPushButton*>(QStringLiteral("btAddFromLexicon")) ==
            nullptr);
    auto* closest = child<QPushButton>(main, "btClosestVerb");
    // tuvireon is tuvieron with two neighbouring letters swapped. The match is through a form, so
    // the caption gives that form in brackets after the infinitive.
    QCOMPARE(closest->text(), QStringLiteral("tener (tuvieron)"));
    // Choosing a suggestion searches for the infinitive, not for the form in brackets, and the
    // offer goes away once something is found.
    closest->click();
    QCOMPARE(child<QLineEdit>(main, "edSearch")->text(), QStringLiteral("tener"));
    QCOMPARE(shownSpanish(main), QStringList{"tener"});
    QCOMPARE(lexiconOffer(main), nullptr);

    // A database verb by its infinitive; words near nothing offer nothing.
    typeSearch(main, QStringLiteral("comenzxr"));
    QVERIFY(QTest::qWaitFor([&] { return lexiconOffer(main) != nullptr; }, 5000));
    // The infinitive itself is the near match, so no form follows it in brackets.
    QCOMPARE(child<QPushButton>(*lexiconOffer(main), "btClosestVerb")->text(),
             QStringLiteral("comenzar"));
    typeSearch(main, QStringLiteral("xqzwv"));
    QVERIFY(QTest::qWaitFor([&] { return lexiconOffer(main) != nullptr; }, 5000));
    QCOMPARE(child<QLabel>(*lexiconOffer(main), "laNothingFound")->text(),
             QStringLiteral("Nothing matches \u201cxqzwv\u201d"));
    // The message still appears, but with no heading for suggestions and no button of any kind.
    QVERIFY(lexiconOffer(main)->findChild<QLabel*>(QStringLiteral("laClosestVerbs")) == nullptr);
    QVERIFY(lexiconOffer(main)->findChild<QPushButton*>() == nullptr);
}

// Down in the box reaches the offer over the empty list; Space searches.
void TestSearch::closestVerbIsChosenByKeyboard() {
    TWindowFixture fixture(fixtureVerbs());
    // The window is shown because the test follows the focus from the box to the suggestion and
    // back.
    TMain& main = fixture.openShown();
    QVERIFY(QTest::qWaitFor([&] { return formIndexReady(main); }, 10000));
    typeSearch(main, QStringLiteral("pensra"));
    QVERIFY(QTest::qWaitFor([&] { return lexiconOffer(main) != nullptr; }, 5000));
    QLineEdit* box = child<QLineEdit>(main, "edSearch");
    // The list is empty, so Down has to lead to the suggestion instead, which makes it reachable
    // without a mouse.
    QTest::keyClick(box, Qt::Key_Down);
    auto* closest = child<QPushButton>(main, "btClosestVerb");
    QVERIFY(closest->hasFocus());
    QCOMPARE(closest->text(), QStringLiteral("pensar"));
    // Space presses the focused button. Its infinitive goes into the box and the focus returns
    // there, so typing can go on.
    QTest::keyClick(closest, Qt::Key_Space);
    QCOMPARE(box->text(), QStringLiteral("pensar"));
    QCOMPARE(shownSpanish(main), QStringList{"pensar"});
    QVERIFY(box->hasFocus());
}

// The generated .moc file is included after the class because the Q_OBJECT class is defined in
// this source file.
QUELVORA_GUI_TEST_MAIN(TestSearch)
#include "test_search.moc"
