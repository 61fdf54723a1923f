// The English tab: the normalisation every box applies, Auto Fill's four
// forms and the Example box's two texts.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <QTabWidget>

#include <string>

#include "editing/EnglishForms.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

// The slots before the gap call the text functions directly, without a window, and cover their
// edge cases in tables. Those after it drive a real window and check that boxes, record, list
// column and example labels stay in step.
class TestEnglishTab : public QObject {
    Q_OBJECT

  private slots:
    void normalisation_data();
    void normalisation();
    void autoFill_data();
    void autoFill();
    void example_data();
    void example();

    void boxesStoreNormalisedText_data();
    void boxesStoreNormalisedText();
    void sameTextStoresNothing();
    void reflexiveClick();
    void exampleLabels();
    void autoFillThroughTheBoxes();
    void autoFillWithoutSelection();
    void autoFillPanel();
};

// The texts are single bytes, not Unicode strings, so the columns are QByteArray and the accented
// letters are written as escapes.
void TestEnglishTab::normalisation_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("capital and blanks") << QByteArray("  Hablar ") << QByteArray("hablar");
    // Lowering adds 0x20 to the byte: 0xC1 becomes 0xE1. The plain letters after it are lowered as
    // well.
    QTest::newRow("accented capital lowered") << QByteArray("\xC1RBOL") << QByteArray("\xE1rbol");
    QTest::newRow("AQU\xCD") << QByteArray("AQU\xCD") << QByteArray("aqu\xED");
    // 0xC0 and 0xDE are the two ends of the range that is lowered, so an off-by-one in either
    // bound shows here.
    QTest::newRow("first and last accented capitals")
        << QByteArray("\xC0\xDE") << QByteArray("\xE0\xFE");
    // 0xD7 lies inside the range from 0xC0 to 0xDE but has no lower case, so it needs its own
    // exception. 0xBF and 0xDF are the neighbours just outside the range.
    QTest::newRow("multiplication sign and sharp s stay")
        << QByteArray("\xD7\xDF\xBF") << QByteArray("\xD7\xDF\xBF");
    QTest::newRow("control characters trimmed") << QByteArray("\t\x01go\x1F ") << QByteArray("go");
    // Trimming works at the ends alone: the two blanks in the middle stay two, while the capital
    // after them is lowered.
    QTest::newRow("inner blanks kept") << QByteArray(" look  After ") << QByteArray("look  after");
    QTest::newRow("no-break spaces trimmed") << QByteArray("\xA0go\xA0 ") << QByteArray("go");
    // The literal is split because a hex escape takes every hex digit that follows: written
    // together, the "a" and "f" of "after" would become part of it. Inside the text the byte 0xA0
    // turns into an ordinary blank instead of being removed.
    QTest::newRow("inner no-break space a blank") << QByteArray("look\xA0"
                                                                "after")
                                                  << QByteArray("look after");
    // Text made up of trimmed characters alone gives an empty result, the same as an empty box.
    QTest::newRow("only blanks") << QByteArray(" \t ") << QByteArray();
}

void TestEnglishTab::normalisation() {
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, stored);
    // Both conversions copy the bytes as they are, so no text codec can hide a wrong byte.
    QCOMPARE(QByteArray::fromStdString(normaliseEditorText(typed.toStdString())), stored);
}

// The forms stand in the order present tense, past tense, past participle, present participle. The
// function is given the raw infinitive here: blanks and capitals survive, since normalising is
// left to the boxes.
void TestEnglishTab::autoFill_data() {
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QStringList>("forms");
    QTest::newRow("walk") << "walk" << QStringList{"walks", "walked", "walked", "walking"};
    QTest::newRow("final e, irregular") << "make" << QStringList{"makes", "made", "made", "making"};
    // Just the first word is inflected, and the rest is put back behind each form: "look after"
    // gives "looks after", not "look afters".
    QTest::newRow("two words") << "look after"
                               << QStringList{"looks after", "looked after", "looked after",
                                              "looking after"};
    // For be the past tense is "were", while the present tense takes the "is" of the third person.
    QTest::newRow("be") << "be happy"
                        << QStringList{"is happy", "were happy", "been happy", "being happy"};
    QTest::newRow("capital Be") << "Be happy"
                                << QStringList{"Is happy", "Were happy", "Been happy",
                                               "Being happy"};
    QTest::newRow("bare be") << "be" << QStringList{"is", "were", "been", "being"};
    // The trailing blank is treated as part of the rest and comes back in each form.
    QTest::newRow("be and blank") << "be " << QStringList{"is ", "were ", "been ", "being "};
    // An empty infinitive gives four empty forms; no bare "s", "ed" or "ing" may appear.
    QTest::newRow("empty") << "" << QStringList{"", "", "", ""};
    // The leading blank is kept and does not stop the irregular verb from being recognised.
    QTest::newRow("leading blank") << " go" << QStringList{" goes", " went", " gone", " going"};
    // The capitals carry over to added endings (TAKES) and to irregular forms (TOOK) alike.
    QTest::newRow("capitals kept") << "TAKE" << QStringList{"TAKES", "TOOK", "TAKEN", "TAKING"};
    // Once "brushs", "geted" and "redoed".
    QTest::newRow("-es after sh") << "brush"
                                  << QStringList{"brushes", "brushed", "brushed", "brushing"};
    QTest::newRow("phrasal, irregular")
        << "get up" << QStringList{"gets up", "got up", "gotten up", "getting up"};
    QTest::newRow("prefixed irregular")
        << "redo" << QStringList{"redoes", "redid", "redone", "redoing"};
}

void TestEnglishTab::autoFill() {
    QFETCH(QString, infinitive);
    QFETCH(QStringList, forms);
    const tAutoFillForms filled = autoFillForms(infinitive.toStdString());
    // Collected in the order of the table's forms, so one comparison covers all four and a failure
    // gives the index of the first difference.
    const QStringList got{QString::fromStdString(filled.presentTense),
                          QString::fromStdString(filled.pastTense),
                          QString::fromStdString(filled.pastParticiple),
                          QString::fromStdString(filled.presentParticiple)};
    QCOMPARE(got, forms);
}

// The two texts differ by the clarifier, which is added in parentheses to what is seen but not to
// what is entered. The reflexive flag adds "himself" to both.
void TestEnglishTab::example_data() {
    QTest::addColumn<QString>("presentTense");
    QTest::addColumn<bool>("reflexive");
    QTest::addColumn<QString>("clarifier");
    QTest::addColumn<QString>("youEnter");
    QTest::addColumn<QString>("youSee");
    QTest::newRow("reflexive with clarifier") << "washes" << true << "clothes"
                                              << "He washes himself"
                                              << "He washes himself (clothes)";
    QTest::newRow("plain") << "speaks" << false << ""
                           << "He speaks"
                           << "He speaks";
    QTest::newRow("clarifier only") << "runs" << false << "a race"
                                    << "He runs"
                                    << "He runs (a race)";
    // With no present tense the text is still "He" and its blank; without a clarifier no empty
    // parentheses follow.
    QTest::newRow("empty present tense") << "" << false << ""
                                         << "He "
                                         << "He ";
}

void TestEnglishTab::example() {
    QFETCH(QString, presentTense);
    QFETCH(bool, reflexive);
    QFETCH(QString, clarifier);
    QFETCH(QString, youEnter);
    QFETCH(QString, youSee);
    tEnglishContainer english;
    english.presentTense = presentTense.toStdString();
    english.reflexive = reflexive;
    english.clarifier = clarifier.toStdString();
    const tExampleTexts texts = exampleTexts(english);
    QCOMPARE(QString::fromStdString(texts.youEnter), youEnter);
    QCOMPARE(QString::fromStdString(texts.youSee), youSee);
}

// Each row names one box and what the list and the example must show after "scrub" was put in it.
// Boxes whose field appears in neither place expect the unchanged texts, so a mix-up of fields is
// noticed.
void TestEnglishTab::boxesStoreNormalisedText_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("englishColumn"); // what the list shows afterwards
    QTest::addColumn<QString>("youSee");        // what the example shows afterwards
    const QString unchangedRow = "wash oneself (clothes)";
    const QString unchangedExample = "He washes himself (clothes)";
    QTest::newRow("infinitive") << "edEnglish1"
                                << "scrub oneself (clothes)" << unchangedExample;
    // The present tense goes into the example as stored, without adding an ending, hence "He scrub
    // himself".
    QTest::newRow("present tense") << "edEnglish2" << unchangedRow << "He scrub himself (clothes)";
    QTest::newRow("past tense") << "edEnglish3" << unchangedRow << unchangedExample;
    QTest::newRow("past participle") << "edEnglish4" << unchangedRow << unchangedExample;
    QTest::newRow("present participle") << "edEnglish5" << unchangedRow << unchangedExample;
    // The clarifier is the one field here that shows in both places, so both texts change.
    QTest::newRow("clarifier") << "edClarifier"
                               << "wash oneself (scrub)"
                               << "He washes himself (scrub)";
}

// Each box stores its text lowered and trimmed, refreshes exactly what shows
// its field, and keeps showing the text as typed.
void TestEnglishTab::boxesStoreNormalisedText() {
    QFETCH(QString, box);
    QFETCH(QString, englishColumn);
    QFETCH(QString, youSee);
    // The verb comes with its English fields filled in, reflexive and with a clarifier, so that a
    // refresh which lost one of these parts would show in the expected texts.
    TWindowFixture fixture(
        {fullVerb(QStringLiteral("lavarse"), STEM_CHANGE_NONE, RULE_REGULAR, 1, true)});
    TMain& main = fixture.open();
    auto* edit = child<QWidget>(main, "tsEnglish")->findChild<QLineEdit*>(box);
    QVERIFY(edit != nullptr);
    // setText() emits textChanged but not textEdited, so the handlers have to listen to the former
    // for this to reach the record.
    edit->setText(QStringLiteral(" \t  Scrub "));
    // The normalised text is not written back into the box, since that would remove a blank while
    // the user is still typing the next word.
    QCOMPARE(edit->text(), QStringLiteral(" \t  Scrub "));
    QVERIFY(main.modified());
    const tEnglishContainer& english = recordAt(main, 0)->english;
    // The pointers and the names below run in parallel, so the index of a box name picks the field
    // it must have filled. Adding a box means extending both in the same place.
    const std::string* const fields[] = {&english.infinitive,        &english.presentTense,
                                         &english.pastTense,         &english.pastParticiple,
                                         &english.presentParticiple, &english.clarifier};
    const QStringList boxes{"edEnglish1", "edEnglish2", "edEnglish3",
                            "edEnglish4", "edEnglish5", "edClarifier"};
    QCOMPARE(*fields[boxes.indexOf(box)], std::string("scrub"));
    QCOMPARE(columnText(main, 0, COLUMN_ENGLISH), englishColumn);
    QCOMPARE(child<QLabel>(main, "laYouSee")->text(), youSee);
}

void TestEnglishTab::sameTextStoresNothing() {
    TWindowFixture fixture(
        {fullVerb(QStringLiteral("lavarse"), STEM_CHANGE_NONE, RULE_REGULAR, 1, true)});
    TMain& main = fixture.open();
    // Normalised, this is "washed up", which the record already holds. What is typed is compared
    // after normalising, so capitals and outer blanks alone are no change.
    englishBox(main, 3)->setText(QStringLiteral(" Washed UP "));
    child<QLineEdit>(main, "edClarifier")->setText(QStringLiteral("CLOTHES"));
    child<QCheckBox>(main, "cbReflexive")->click();
    child<QCheckBox>(main, "cbReflexive")->click();
    QVERIFY(main.modified()); // the reflexive flag went off and on again
    // Cleared after the two clicks, so the next check concerns the infinitive box alone.
    setModified(main, false);
    // The trailing tab is trimmed and leaves "wash", the stored infinitive, so the flag must stay
    // off although the text in the box did change.
    englishBox(main, 0)->setText(QStringLiteral("wash\t"));
    QVERIFY(!main.modified());
    QCOMPARE(recordAt(main, 0)->english.pastParticiple, std::string("washed up"));
}

void TestEnglishTab::reflexiveClick() {
    TWindowFixture fixture({makeVerb("lavar", "wash")});
    TMain& main = fixture.open();
    // Written straight into the record, with no refresh. The labels can therefore show "washes"
    // just because the click rebuilds the example from the record.
    recordAt(main, 0)->english.presentTense = "washes";
    child<QCheckBox>(main, "cbReflexive")->click();
    QVERIFY(recordAt(main, 0)->english.reflexive);
    QCOMPARE(columnText(main, 0, COLUMN_ENGLISH), QStringLiteral("wash oneself"));
    QCOMPARE(child<QLabel>(main, "laYouEnter")->text(), QStringLiteral("He washes himself"));
    QVERIFY(main.modified());
}

void TestEnglishTab::exampleLabels() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    // The tab must be the current one and pending events handled before label sizes mean anything.
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsEnglish"));
    QCoreApplication::processEvents();
    englishBox(main, 1)->setText(QStringLiteral("speaks"));
    QCOMPARE(child<QLabel>(main, "laYouEnter")->text(), QStringLiteral("He speaks"));
    // The clarifier is still empty, so both labels read the same.
    QCOMPARE(child<QLabel>(main, "laYouSee")->text(), child<QLabel>(main, "laYouEnter")->text());
    // Text that looks like markup: a label left to detect the format itself would show it as rich
    // text and swallow the tags. The plain text format keeps them visible.
    child<QLineEdit>(main, "edClarifier")->setText(QStringLiteral("a <b>language</b>"));
    QCOMPARE(child<QLabel>(main, "laYouSee")->text(),
             QStringLiteral("He speaks (a <b>language</b>)"));
    QCOMPARE(child<QLabel>(main, "laYouSee")->textFormat(), Qt::PlainText);
    // Either test will do: the font may ask for a fixed pitch, or the font the system really chose
    // may have one without being asked.
    QVERIFY(child<QLabel>(main, "laYouSee")->font().fixedPitch() ||
            QFontInfo(child<QLabel>(main, "laYouSee")->font()).fixedPitch());
    // pixelSize() is -1 for a font sized in points, so this also checks that the size was given in
    // pixels.
    QCOMPARE(child<QLabel>(main, "laYouSee")->font().pixelSize(), 13);
    // Measured after the longest text was set, so the label must have room for it without cutting
    // it off.
    QVERIFY(child<QLabel>(main, "laYouSee")->width() >=
            child<QLabel>(main, "laYouSee")->sizeHint().width());
}

// Auto Fill writes the four boxes; their handlers store lowered text and the
// present tense refreshes the example. The infinitive box stays as it is.
void TestEnglishTab::autoFillThroughTheBoxes() {
    // The English "x" is a filler that the next steps replace; none of the expected texts contains
    // it.
    TWindowFixture fixture({makeVerb("hacer", "x")});
    TMain& main = fixture.open();
    englishBox(main, 0)->setText(QStringLiteral("Make up"));
    // Setting the infinitive has already marked the window, so the flag is cleared to show that
    // Auto Fill sets it by itself.
    setModified(main, false);
    child<QPushButton>(main, "btAutoFill")->click();
    const QStringList shownForms{englishBox(main, 1)->text(), englishBox(main, 2)->text(),
                                 englishBox(main, 3)->text(), englishBox(main, 4)->text()};
    // The capital M shows that the forms are built from the text in the infinitive box. The record
    // holds "make up" in lower case, which would give "makes up".
    QCOMPARE(shownForms, QStringList({"Makes up", "Made up", "Made up", "Making up"}));
    const tEnglishContainer& english = recordAt(main, 0)->english;
    QCOMPARE(english.presentTense, std::string("makes up"));
    QCOMPARE(english.pastTense, std::string("made up"));
    QCOMPARE(english.pastParticiple, std::string("made up"));
    QCOMPARE(english.presentParticiple, std::string("making up"));
    QCOMPARE(englishBox(main, 0)->text(), QStringLiteral("Make up"));
    // The example is built from the record, so it reads "makes up" while the box beside it says
    // "Makes up".
    QCOMPARE(child<QLabel>(main, "laYouEnter")->text(), QStringLiteral("He makes up"));
    QVERIFY(main.modified());
}

void TestEnglishTab::autoFillWithoutSelection() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    verbList(main)->clearSelection();
    // With nothing selected there is nothing to edit: the tab is emptied
    // and disabled, and Auto Fill cannot be clicked.
    QCOMPARE(englishBox(main, 0)->text(), QString());
    QVERIFY(!child<QPushButton>(main, "btAutoFill")->isEnabled());
    // A disabled box still accepts text set by the program, so this gives Auto Fill something to
    // work on if it were to run after all.
    englishBox(main, 0)->setText(QStringLiteral("walk"));
    // click() does nothing on a disabled button, just like the mouse. The last box, the record and
    // the modified flag are checked to show that no handler ran.
    child<QPushButton>(main, "btAutoFill")->click();
    QCOMPARE(englishBox(main, 4)->text(), QString());
    QCOMPARE(recordAt(main, 0)->english.presentParticiple, std::string());
    QVERIFY(!main.modified());
}

// Uses a shown window with the tab in front, because the last two checks compare real sizes.
void TestEnglishTab::autoFillPanel() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsEnglish"));
    QCoreApplication::processEvents();
    QCOMPARE(child<QPushButton>(main, "btAutoFill")->parentWidget(),
             child<QFrame>(main, "autoFillPanel"));
    QCOMPARE(child<QPushButton>(main, "btAutoFill")->text(), QStringLiteral("Auto Fill"));
    // Looked up by type alone, so the panel is expected to hold a single label.
    const auto* hint = child<QFrame>(main, "autoFillPanel")->findChild<QLabel*>();
    QVERIFY(hint != nullptr);
    QVERIFY(hint->wordWrap());
    // The beginning and the end are compared, which shows that the text is not cut short while
    // leaving its middle free.
    QVERIFY(hint->text().startsWith(QStringLiteral("Click this button to let the computer fill "
                                                   "in present tense, past tense, and the two "
                                                   "participles for you.  The computer")));
    QVERIFY(hint->text().endsWith(QStringLiteral("every tense is correct!")));
    // Whatever the font, the whole hint shows inside the panel.
    QVERIFY(hint->heightForWidth(hint->width()) <= hint->height());
    // contentsRect() leaves out the frame's border, so the hint may not run into it.
    QVERIFY(child<QFrame>(main, "autoFillPanel")->contentsRect().contains(hint->geometry()));
}

QUELVORA_GUI_TEST_MAIN(TestEnglishTab)
#include "test_englishtab.moc"
