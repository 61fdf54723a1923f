// The Conjugation Rule group: the captions its options get from the
// infinitive in the box, and the rule that the checked option stores.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <string>

#include "editing/RuleOptions.h"
#include "gui/common/SpanishEdit.h"
#include "gui/common/TextCodec.h"
#include "gui/record/RuleGroup.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

namespace {

// These expected captions are spelled out in the test and not taken from the program, so a change
// of wording in ruleOptionsFor fails until it is repeated here. threeVisibleStates_data and
// drivenByTheBoxNotTheRecord hold literal copies of some of them, which must change too.
const char* const zo = "Change -co to -zo in (yo) present tense";
const char* const zco = "Change -co to -zco in (yo) present tense";
const char* const ducir = "Change 'duc' to 'duj' and use irregular endings in preterite";
const char* const b1 = "Place dieresis over final 'u' when followed by a weak vowel";
const char* const b2 = "Omit final 'u' when followed by a strong vowel";
const char* const b3 = "Change 'qu' to 'c' when followed by a strong vowel";
const char* const omitI = "Omit final 'i' in third person preterite and present participle";
// The accented letter is the single Windows-1252 byte 0xED. The hex escape ends before the r
// because r is not a hex digit.
const char* const c1 = "Conjugate like the irregular verb 'emba\xEDr'";
const char* const c2 = "Change 'c' to 'qu' when followed by a weak vowel";
const char* const c3 = "Change 'g' to 'gu' when followed by a weak vowel";
const char* const c4 = "Change 'z' to 'c' when followed by a weak vowel";
const char* const c5 = "Change 'g' to 'j' when followed by a strong vowel";
const char* const c6 = "Change 'i' to 'y' and accent 'i' in some tenses";
const char* const c7 = "Accent 'i' in present and present subjunctive";
const char* const c8 = "Accent 'u' in present and present subjunctive";
// Two spelling changes share one caption here, joined by a semicolon.
const char* const c10 =
    "Insert 'y' in present; Change 'i' to 'y' in preterite and present participle";

// Builds the caption of a verb whose participle is irregular while no spelling rule applies:
// "roto" gives "Irregular past participle: roto". A verb with both, such as proveer, joins its
// parts with other words, so its row builds that text itself.
std::string participleOnly(const char* participle) {
    return std::string("Irregular past participle: ") + participle;
}

// Expects the bare two-letter ending, without a reflexive -se: "ar" gives "Conjugate like a
// regular --ar verb", for lavarse as well as for hablar.
std::string regular(const char* ending) {
    return std::string("Conjugate like a regular --") + ending + " verb";
}

} // namespace

// The first two pairs of slots call ruleOptionsFor directly and need no window. The later tests
// each open a window on their own fixture, so no record, caption or checked option carries over
// from one to the next.
class TestRuleGroup : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test takes a slot whose name ends in _data as the table for the slot of the same name and
    // runs that slot once for each row. Renaming one without the other breaks the pair.
    void captions_data();
    void captions();
    void invalidInfinitiveHasNoCaptions_data();
    void invalidInfinitiveHasNoCaptions();

    void startsWithOnlyTheExplanation();
    void threeVisibleStates_data();
    void threeVisibleStates();
    void invalidBoxKeepsCaptionsAndChecks();
    void drivenByTheBoxNotTheRecord();
    void loadingChecksStoredRule_data();
    void loadingChecksStoredRule();
    void modelListOffersTheModels();
    void chooseModelThenRegular();
    void chooseSpecialRule();
    void irregularWithoutModelStoresNothing_data();
    void irregularWithoutModelStoresNothing();
    void unchangedControlsStoreNothing();
    void textsFitWhateverTheFont();
};

// Infinitives as the box holds them after normalisation, Windows-1252.
void TestRuleGroup::captions_data() {
    // The columns are byte arrays and not QString, so the Windows-1252 bytes reach the test
    // unchanged and are compared without any decoding.
    QTest::addColumn<QByteArray>("infinitive");
    QTest::addColumn<QByteArray>("enableCaption");
    QTest::addColumn<QByteArray>("disableCaption");
    // An empty enable text means that the verb has no special rule. Some rows fix which rule wins:
    // conducir has a vowel before -cir just as lucir has, yet expects the -ducir caption, while
    // mecer and cocer expect -zo despite their vowel. The accent counts as well, since embair has
    // no special rule and its accented spelling has one. One row writes its byte in octal because
    // the letter after it, e, is a hex digit and would be drawn into a hex escape.
    const struct {
        const char* infinitive;
        std::string enable;
        const char* ending;
    } rows[] = {
        {"hablar", "", "ar"},
        {"lavarse", "", "ar"},
        {"re\xEDr", "", "ir"}, // accent removed from the ending
        {"vencer", zo, "er"},
        {"zurcir", zo, "ir"},
        {"conocer", zco, "er"},
        {"lucir", zco, "ir"},
        {"acer", zco, "er"}, // vowel before -cer, fewer than five letters
        {"mecer", zo, "er"},
        {"cocer", zo, "er"},
        {"escocer", zo, "er"},
        {"conducir", ducir, "ir"}, // stage A before B5
        {"conducirse", ducir, "ir"},
        {"averiguar", b1, "ar"}, // B1 before C8
        {"seguir", b2, "ir"},    // B2 before C10
        {"delinquir", b3, "ir"},
        {"bullir", omitI, "ir"},
        {"embair", "", "ir"},
        {"emba\xEDr", c1, "ir"},
        {"tocar", c2, "ar"},
        {"pagar", c3, "ar"},
        {"cruzar", c4, "ar"},
        {"dirigir", c5, "ir"},
        {"coger", c5, "er"},
        {"leer", c6, "er"},
        {"roer", c6, "er"},
        {"enviar", c7, "ar"},
        {"continuar", c8, "ar"},
        {"gru\xF1ir", omitI, "ir"},
        {"ta\361er", omitI, "er"},
        {"construir", c10, "ir"},
        {"arg\xFCir", c10, "ir"},
        {"abrir", participleOnly("abierto"), "ir"},
        {"morir", participleOnly("muerto"), "ir"},
        {"fre\xEDr", participleOnly("frito"), "ir"},
        {"describir", participleOnly("descrito"), "ir"},
        {"descubrirse", participleOnly("descubierto"), "ir"},
        {"devolverse", participleOnly("devuelto"), "er"},
        {"resolver", participleOnly("resuelto"), "er"},
        {"romper", participleOnly("roto"), "er"},
        {"corromper", "", "er"}, // romper only as the whole word
        {"imprimir", participleOnly("impreso"), "ir"},
        {"prender", "", "er"}, // preso is only the adjective
        {"pudrir", participleOnly("podrido"), "ir"},
        {"proveer", std::string(c6) + "; Past participle: provisto", "er"},
    };
    // The row name is converted to UTF-8 so that accented verbs can be read in the test log, while
    // the infinitive itself stays in Windows-1252. Passing the name as an argument to "%s" keeps
    // it from being read as a format.
    for (const auto& row : rows)
        QTest::addRow("%s", fromCp1252(row.infinitive).toUtf8().constData())
            << QByteArray(row.infinitive) << QByteArray::fromStdString(row.enable)
            << QByteArray::fromStdString(regular(row.ending));
}

// Checks validity before the captions, because an empty enable caption is also what a rejected
// infinitive gives. With validInfinitive true, empty can only mean that the verb has no special
// rule.
void TestRuleGroup::captions() {
    QFETCH(QByteArray, infinitive);
    QFETCH(QByteArray, enableCaption);
    QFETCH(QByteArray, disableCaption);
    const tRuleOptions options = ruleOptionsFor(infinitive.toStdString());
    QVERIFY(options.validInfinitive);
    QCOMPARE(QByteArray::fromStdString(options.enableCaption), enableCaption);
    QCOMPARE(QByteArray::fromStdString(options.disableCaption), disableCaption);
}

// The rows fail for different reasons: no text, no infinitive ending, the reflexive -se with no
// verb before it, and a final accented vowel without the r that reír still has.
void TestRuleGroup::invalidInfinitiveHasNoCaptions_data() {
    QTest::addColumn<QByteArray>("infinitive");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("xyz") << QByteArray("xyz");
    QTest::newRow("se") << QByteArray("se");
    QTest::newRow("accented ending") << QByteArray("habl\xE1");
}

// Both captions must come back empty for such a text. The window does not copy that emptiness into
// its options, as invalidBoxKeepsCaptionsAndChecks shows.
void TestRuleGroup::invalidInfinitiveHasNoCaptions() {
    QFETCH(QByteArray, infinitive);
    const tRuleOptions options = ruleOptionsFor(infinitive.toStdString());
    QVERIFY(!options.validInfinitive);
    QVERIFY(options.enableCaption.empty());
    QVERIFY(options.disableCaption.empty());
}

// The database is empty, so no verb fills the infinitive box and the group has to show its
// explanation in place of the options.
void TestRuleGroup::startsWithOnlyTheExplanation() {
    TWindowFixture fixture(std::vector<tVerbContainer>{});
    TMain& main = fixture.open();
    QVERIFY(shown(child<QLabel>(main, "laInvalid")));
    QCOMPARE(child<QLabel>(main, "laInvalid")->text(),
             QStringLiteral("You must enter a Spanish infinitive ending in -ar(se), -er(se), or "
                            "-ir(se) before you can select a conjugation rule."));
    for (QWidget* control : QList<QWidget*>{
             child<QRadioButton>(main, "rbDisable"), child<QRadioButton>(main, "rbEnable"),
             child<QRadioButton>(main, "rbIrregular"), child<QComboBox>(main, "cbIrregularVerb")})
        QVERIFY(!shown(control));
    // Being hidden does not leave the options unset: the regular one is already checked when the
    // window opens.
    QVERIFY(child<QRadioButton>(main, "rbDisable")->isChecked());
    QCOMPARE(child<QRadioButton>(main, "rbIrregular")->text(),
             QStringLiteral("Conjugate like the irregular verb:"));
}

// The flags say whether the explanation and the special-rule option are in view. Both false is the
// third state, a valid infinitive without a special rule. The caption columns are read only for
// valid texts, so the empty strings of the "invalid" row are never compared.
void TestRuleGroup::threeVisibleStates_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("explanation");
    QTest::addColumn<bool>("special");
    QTest::addColumn<QString>("enableCaption");
    QTest::addColumn<QString>("disableCaption");
    QTest::newRow("invalid") << "xyz" << true << false << ""
                             << "";
    // The special-rule option is hidden for this verb, but its caption is still compared and has
    // to be empty, so no caption of an earlier verb may linger.
    QTest::newRow("no special rule") << "lavarse" << false << false << ""
                                     << "Conjugate like a regular --ar verb";
    QTest::newRow("special rule") << "vencer" << false << true
                                  << "Change -co to -zo in (yo) present tense"
                                  << "Conjugate like a regular --er verb";
    QTest::newRow("participle") << "abrir" << false << true << "Irregular past participle: abierto"
                                << "Conjugate like a regular --ir verb";
    QTest::newRow("rule and participle")
        << "proveer" << false << true
        << "Change 'i' to 'y' and accent 'i' in some tenses; Past participle: provisto"
        << "Conjugate like a regular --er verb";
    // The accented ending is treated as plain -ir, so the verb is valid and is offered the regular
    // -ir option.
    QTest::newRow("accent removed") << "sonreír" << false << false << ""
                                    << "Conjugate like a regular --ir verb";
}

// The record is always hablar and the text is set in the box afterwards, so what the group shows
// has to follow the edit and not just the loading of a verb.
void TestRuleGroup::threeVisibleStates() {
    QFETCH(QString, typed);
    QFETCH(bool, explanation);
    QFETCH(bool, special);
    QFETCH(QString, enableCaption);
    QFETCH(QString, disableCaption);
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    child<TSpanishEdit>(main, "edInfinitive")->setText(typed);
    QCOMPARE(shown(child<QLabel>(main, "laInvalid")), explanation);
    QCOMPARE(shown(child<QRadioButton>(main, "rbEnable")), special);
    // The two must never be in view together. This is checked apart from the columns, so a new row
    // with both flags true would fail here even if the window agreed with it.
    QVERIFY(
        !(shown(child<QRadioButton>(main, "rbEnable")) && shown(child<QLabel>(main, "laInvalid"))));
    // These three depend on validity alone and stay in view whether or not the verb has a special
    // rule.
    for (QWidget* control : QList<QWidget*>{child<QRadioButton>(main, "rbDisable"),
                                            child<QRadioButton>(main, "rbIrregular"),
                                            child<QComboBox>(main, "cbIrregularVerb")})
        QCOMPARE(shown(control), !explanation);
    // An invalid text leaves the captions of the previous verb in place, so there is nothing in
    // the row to compare them with.
    if (!explanation) {
        QCOMPARE(child<QRadioButton>(main, "rbEnable")->text(), enableCaption);
        QCOMPARE(child<QRadioButton>(main, "rbDisable")->text(), disableCaption);
    }
}

// An invalid text hides the options but changes neither their captions nor
// which is checked, and leaves the rule to the infinitive handler.
void TestRuleGroup::invalidBoxKeepsCaptionsAndChecks() {
    // The last three arguments are the stem change, the difficulty and the rule. tocar has a
    // special rule, so RULE_BY_ENDING opens with rbEnable checked.
    TWindowFixture fixture({makeVerb("tocar", "touch", 0, 1, RULE_BY_ENDING)});
    TMain& main = fixture.open();
    const QString caption = child<QRadioButton>(main, "rbEnable")->text();
    QVERIFY(child<QRadioButton>(main, "rbEnable")->isChecked());
    // A reference into the open database: later the test writes the rule through it directly,
    // without passing through the editor.
    tVerbContainer& record = *recordAt(main, 0);
    editorOf(main).refreshRule(); // nothing to change
    // "toca" is tocar without its r and so no infinitive. The edit still runs the handler of the
    // box, which sets the rule to regular and checks rbDisable, while the caption stays as it was
    // for tocar.
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("toca"));
    QCOMPARE(child<QRadioButton>(main, "rbEnable")->text(), caption);
    QVERIFY(child<QRadioButton>(main, "rbDisable")
                ->isChecked()); // the handler's choice for an invalid text
    QCOMPARE(int(record.spanish.rule), int(RULE_REGULAR));

    // Refreshing for a record whose box text is invalid touches nothing.
    record.spanish.rule = RULE_BY_ENDING;
    // The record now says "by ending" while rbDisable is checked. Clearing the flag first means
    // that modified() can turn true below only if refreshRule writes something. It must neither
    // bring the record into line with the option nor the option into line with the record.
    setModified(main, false);
    editorOf(main).refreshRule();
    QCOMPARE(int(record.spanish.rule), int(RULE_BY_ENDING));
    QVERIFY(!main.modified());
    QVERIFY(child<QRadioButton>(main, "rbDisable")->isChecked());
    // refreshRule has to leave the updating flag off even when it finds nothing to do, or later
    // edits would be taken for the program's own and not stored.
    QVERIFY(!editorOf(main).updating());
}

// The box, not the stored infinitive, decides what the group offers.
void TestRuleGroup::drivenByTheBoxNotTheRecord() {
    // The record is hablar, which has no special rule, so a special-rule option in view can only
    // come from the text in the box.
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    editorOf(main).setUpdating(true); // write the box without storing
    // Blanks and capitals are there on purpose: the text has to be normalised to pagar before its
    // -gar ending gives the 'g' to 'gu' caption.
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("  PAGAR "));
    // Set again whatever the text change did to the flag, so that the check after refreshRule
    // proves that refreshRule itself turned it off.
    editorOf(main).setUpdating(true); // refreshRule clears it
    editorOf(main).refreshRule();
    QVERIFY(!editorOf(main).updating());
    QVERIFY(shown(child<QRadioButton>(main, "rbEnable")));
    QCOMPARE(child<QRadioButton>(main, "rbEnable")->text(),
             QStringLiteral("Change 'g' to 'gu' when followed by a weak vowel"));
    // The record still holds hablar, which shows that the text was never stored and that the
    // caption came from the box.
    QCOMPARE(recordAt(main, 0)->spanish.infinitive, std::string("hablar"));
}

// The model column is the position in the combo box, with -1 for none. A rule from 2 to 23 stands
// for the model at position rule - 2, so 19 is item 17 and 23 is item 21. Rule 1 is regular and
// rule 0 goes by the ending of the infinitive. The last two columns tell what loading leaves in
// the record and whether that counts as a change.
void TestRuleGroup::loadingChecksStoredRule_data() {
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<int>("storedRule");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("ruleAfter");
    QTest::addColumn<bool>("modified");
    QTest::newRow("regular") << "hablar" << 1 << "rbDisable" << -1 << 1 << false;
    QTest::newRow("special rule") << "tocar" << 0 << "rbEnable" << -1 << 0 << false;
    // hablar has no special rule for 0 to refer to, so loading turns the rule into 1 and marks the
    // database modified.
    QTest::newRow("rule 0 without special rule") << "hablar" << 0 << "rbDisable" << -1 << 1 << true;
    QTest::newRow("first model") << "andar" << 2 << "rbIrregular" << 0 << 2 << false;
    QTest::newRow("ser") << "ser" << 19 << "rbIrregular" << 17 << 19 << false;
    QTest::newRow("last model") << "prever" << 23 << "rbIrregular" << 21 << 23 << false;
    // Rules outside 0 to 23 name no model. The irregular option is checked with nothing chosen in
    // the list, the record goes to 0, and the database counts as modified.
    QTest::newRow("rule 24") << "tener" << 24 << "rbIrregular" << -1 << 0 << true;
    QTest::newRow("rule 100") << "tener" << 100 << "rbIrregular" << -1 << 0 << true;
    QTest::newRow("rule -5") << "tocar" << -5 << "rbIrregular" << -1 << 0 << true;
}

void TestRuleGroup::loadingChecksStoredRule() {
    QFETCH(QString, infinitive);
    QFETCH(int, storedRule);
    QFETCH(QString, checked);
    QFETCH(int, model);
    QFETCH(int, ruleAfter);
    QFETCH(bool, modified);
    // The record holds the rule in eight signed bits. The odd values 100 and -5 both fit in that
    // range, so the cast hands them over unchanged.
    TWindowFixture fixture(
        {makeVerb(cp1252(infinitive), "x", 0, 1, static_cast<std::int8_t>(storedRule))});
    TMain& main = fixture.open();
    QVERIFY(
        child<QGroupBox>(main, "gbConjugation")->findChild<QRadioButton*>(checked)->isChecked());
    QCOMPARE(child<QComboBox>(main, "cbIrregularVerb")->currentIndex(), model);
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), ruleAfter);
    QCOMPARE(main.modified(), modified);
}

// The order matters as much as the names, because the position decides the stored number: andar at
// 0 is rule 2 and ver at 21 is rule 23. A model inserted in the middle would shift the meaning of
// the rules after it.
void TestRuleGroup::modelListOffersTheModels() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    QStringList models;
    for (int i = 0; i < child<QComboBox>(main, "cbIrregularVerb")->count(); ++i)
        models << child<QComboBox>(main, "cbIrregularVerb")->itemText(i);
    QCOMPARE(models,
             QStringList({"andar", "asir", "caber", "caer",  "dar",   "decir",  "estar", "haber",
                          "hacer", "ir",   "oír",   "poder", "poner", "querer", "reír",  "saber",
                          "salir", "ser",  "tener", "traer", "venir", "ver"}));
    // With free text the box could hold a verb that has no position in the list and therefore no
    // rule number.
    QVERIFY(!child<QComboBox>(main, "cbIrregularVerb")->isEditable());
}

void TestRuleGroup::chooseModelThenRegular() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    // The window is really shown because keyboard focus and key presses need a visible window.
    // Focus may arrive through the event loop, hence the QTRY_VERIFY below.
    TMain& main = fixture.openShown();
    child<QComboBox>(main, "cbIrregularVerb")->setFocus();
    QTRY_VERIFY(child<QComboBox>(main, "cbIrregularVerb")->hasFocus());
    child<QComboBox>(main, "cbIrregularVerb")
        ->setCurrentIndex(16); // "saber", shown without a choice yet
    // Down moves from item 16 to item 17, ser, whose rule is 17 + 2 = 19. Unlike setCurrentIndex,
    // a key press is a user's choice, so it checks the irregular option and stores the rule.
    QTest::keyClick(child<QComboBox>(main, "cbIrregularVerb"), Qt::Key_Down);
    QCOMPARE(child<QComboBox>(main, "cbIrregularVerb")->currentText(), QStringLiteral("ser"));
    QVERIFY(child<QRadioButton>(main, "rbIrregular")->isChecked());
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), 19);
    QVERIFY(main.modified());

    QTest::mouseClick(child<QRadioButton>(main, "rbDisable"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(main, "rbDisable")->isChecked());
    // Leaving the irregular option empties the list choice, so no model stays in view beside a
    // regular rule.
    QCOMPARE(child<QComboBox>(main, "cbIrregularVerb")->currentIndex(), -1);
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), 1);
}

// Goes from a model to the special rule. tocar is used because its -car ending has one, and
// without it rbEnable would be hidden and could not be clicked.
void TestRuleGroup::chooseSpecialRule() {
    TWindowFixture fixture({makeVerb("tocar", "touch", 0, 1, RULE_LIKE_SER)});
    TMain& main = fixture.openShown();
    QCOMPARE(child<QComboBox>(main, "cbIrregularVerb")->currentText(), QStringLiteral("ser"));
    QTest::mouseClick(child<QRadioButton>(main, "rbEnable"), Qt::LeftButton);
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), 0);
    QCOMPARE(child<QComboBox>(main, "cbIrregularVerb")->currentIndex(), -1);
    QVERIFY(main.modified());
}

// The model option checked without a model stores nothing: the stored rule
// stays until a model is chosen, and nothing is there to save.
void TestRuleGroup::irregularWithoutModelStoresNothing_data() {
    // The rule column is int, so the rows convert the constants: Qt Test requires the type of the
    // data to match that of the column.
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<int>("rule");
    QTest::newRow("regular") << "hablar" << int(RULE_REGULAR);
    QTest::newRow("special rule") << "pagar" << int(RULE_BY_ENDING);
}

void TestRuleGroup::irregularWithoutModelStoresNothing() {
    QFETCH(QString, infinitive);
    QFETCH(int, rule);
    TWindowFixture fixture(
        {makeVerb(infinitive.toStdString(), "verb", 0, 1, static_cast<std::int8_t>(rule))});
    TMain& main = fixture.openShown();
    // Loading must not have changed anything, or the same check after the click would say nothing
    // about the click.
    QVERIFY(!main.modified());
    QTest::mouseClick(child<QRadioButton>(main, "rbIrregular"), Qt::LeftButton);
    QVERIFY(child<QRadioButton>(main, "rbIrregular")->isChecked());
    QCOMPARE(child<QComboBox>(main, "cbIrregularVerb")->currentIndex(), -1);
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), rule);
    QVERIFY(!main.modified());

    // Choosing the model then stores it.
    auto* models = child<QComboBox>(main, "cbIrregularVerb");
    models->setFocus();
    QTRY_VERIFY(models->hasFocus());
    // With no model chosen the index is -1, so one press of Down lands on item 0, andar, which is
    // rule 2.
    QTest::keyClick(models, Qt::Key_Down);
    QCOMPARE(models->currentIndex(), 0);
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), int(RULE_LIKE_ANDAR));
    QVERIFY(main.modified());
}

// storeShownRule has to compare before it writes: storing the rule that is already there must not
// mark the database modified, whether on the first call or on a repeated one.
void TestRuleGroup::unchangedControlsStoreNothing() {
    TWindowFixture fixture({makeVerb("tener", "have", 0, 1, RULE_LIKE_TENER)});
    TMain& main = fixture.open();
    child<TRuleGroup>(main, "gbConjugation")->storeShownRule();
    child<TRuleGroup>(main, "gbConjugation")->storeShownRule();
    QCOMPARE(int(recordAt(main, 0)->spanish.rule), int(RULE_LIKE_TENER));
    QVERIFY(!main.modified());
}

// The group was drawn for a narrower font than any stand-in: the irregular
// option and the explanation must still show their whole text, inside the box.
void TestRuleGroup::textsFitWhateverTheFont() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    // sizeHint is the width that the button needs for its whole text in the font in use, so the
    // check holds for any font.
    QVERIFY(child<QRadioButton>(main, "rbIrregular")->width() >=
            child<QRadioButton>(main, "rbIrregular")->sizeHint().width());
    // QRect::right() is x + width - 1. A button at 10 that is 100 wide ends at 109, so the list
    // may begin at 110 or later, touching but not overlapping.
    QVERIFY(child<QRadioButton>(main, "rbIrregular")->geometry().right() <
            child<QComboBox>(main, "cbIrregularVerb")->x());
    // contentsRect is in the group's own coordinates and geometry() in those of the parent, so the
    // comparison relies on the controls being direct children of the group.
    const QRect inside = child<QGroupBox>(main, "gbConjugation")->contentsRect();
    for (QWidget* control : QList<QWidget*>{child<QRadioButton>(main, "rbDisable"),
                                            child<QRadioButton>(main, "rbIrregular"),
                                            child<QComboBox>(main, "cbIrregularVerb")})
        QVERIFY2(inside.contains(control->geometry()), qPrintable(control->objectName()));
    // The explanation, in the options' place while the infinitive is not valid.
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("habl"));
    // Lets pending layout and show events run before the label is measured.
    QCoreApplication::processEvents();
    auto* invalid = child<QLabel>(main, "laInvalid");
    QVERIFY(invalid->isVisible());
    // heightForWidth gives the height of the wrapped text at the label's present width, so a lower
    // label would cut off its last lines.
    QVERIFY(invalid->height() >= invalid->heightForWidth(invalid->width()));
    QVERIFY(inside.contains(invalid->geometry()));
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("construir"));
    QCOMPARE(child<QRadioButton>(main, "rbEnable")->toolTip(),
             child<QRadioButton>(main, "rbEnable")->text()); // readable even when cut
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// .moc file has to be included here, after the class.
QUELVORA_GUI_TEST_MAIN(TestRuleGroup)
#include "test_rulegroup.moc"
