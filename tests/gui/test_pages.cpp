// The five conjugation pages: the groups they hold, the split of every
// line into the plain or the bold label, and when a page is recomputed.
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <QAction>

#include "gui/common/SpanishEdit.h"
#include "gui/record/ConjugationPage.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

namespace {

// The four labels of a group, by the group's name part ("Present").
struct tGroupTexts {
    // Each field holds three lines, one per person. A line stands in the plain or the bold field
    // and is empty in the other.
    QString singularPlain, singularBold, pluralPlain, pluralBold;
};

// The name is put together from "la", the group and the ending: Present and S1 give laPresentS1. S
// and P are the singular and plural columns; 1 is the plain label, 2 the bold one and 3 the grey
// one for forms not in use.
QLabel* label(const TMain& main, const QString& group, const char* ending) {
    // The search starts at the tab widget, so labels on pages behind the front one are found as
    // well.
    auto* found = child<QTabWidget>(main, "pcSetup")
                      ->findChild<QLabel*>(QStringLiteral("la") + group + ending);
    Q_ASSERT(found != nullptr);
    return found;
}

// The braces fill the fields in the order of their declaration, so a change of order in
// tGroupTexts has to be made here too.
tGroupTexts groupTexts(const TMain& main, const QString& group) {
    return {label(main, group, "S1")->text(), label(main, group, "S2")->text(),
            label(main, group, "P1")->text(), label(main, group, "P2")->text()};
}

// isHidden() tells whether the label itself was hidden. It therefore also works on a page behind
// another or in a window not on the screen, where isVisible() would be false.
bool labelsShown(const TMain& main, const QString& group) {
    for (const char* ending : {"S1", "S2", "S3", "P1", "P2", "P3"})
        if (label(main, group, ending)->isHidden())
            return false;
    return true;
}

// Three empty lines. A label keeps the line breaks for the lines it does not show, so that its own
// lines stay at the right height over the other labels.
const QString noLines = QStringLiteral("\n\n");

// Opens a window on the records with the given page in front.
// shown: on the screen, where the page's layout places its groups.
TMain& openOnPage(TWindowFixture& fixture, const char* page, bool shown = false) {
    TMain& main = shown ? fixture.openShown() : fixture.open();
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, page));
    // Lets pending layout work finish before a test measures anything.
    QCoreApplication::processEvents();
    return main;
}

} // namespace

class TestPages : public QObject {
    Q_OBJECT

  private slots:
    void groupsStandOnTheirPages();
    void labelsOverlayPlainAndBold();
    void regularVerbIsAllPlain();
    void stemChangeBoldsFourPresentLines();
    void spellingRuleBoldsOneLine();
    void irregularModelBoldsItsForms();
    void irregularParticipleBoldsPerfectTenses_data();
    void irregularParticipleBoldsPerfectTenses();
    void commandPageHasNoYoLine();
    void imperfectSubjunctiveGroupsDifferByVariant();
    void noSelectionShowsOnlyCaptions();
    void invalidInfinitiveShowsNoForms();
    void selectionRefreshesOnlyThePageInFront();
    void pagesFollowTheFormOptionsAndKeepThem();
    void formsNotInUseAreGreyAndMarked();
    void unusedLabelsOverlayTheOthers();
};

// soler has no future and no commands, llover only the third person
// singular: those lines stay, grey and marked, and the rest are as usual.
void TestPages::formsNotInUseAreGreyAndMarked() {
    TWindowFixture fixture({makeVerb("soler", "be in the habit of", STEM_CHANGE_O_UE, 1, 0),
                            makeVerb("llover", "rain", STEM_CHANGE_O_UE, 1, 0),
                            makeVerb("hablar", "speak")});
    TMain& main = openOnPage(fixture, "tsIndicative");
    // Gives the grey texts of a group, singular first, then plural.
    const auto unused = [&](const char* group) {
        return QStringList{label(main, QLatin1String(group), "S3")->text(),
                           label(main, QLatin1String(group), "P3")->text()};
    };
    main.selectRow(0); // soler
    QCOMPARE(groupTexts(main, QStringLiteral("Future")).singularPlain, noLines);
    QCOMPARE(groupTexts(main, QStringLiteral("Future")).pluralPlain, noLines);
    QCOMPARE(unused("Future"),
             (QStringList{QStringLiteral("yo soleré (not used)\ntú solerás (not used)\n"
                                         "él solerá (not used)"),
                          QStringLiteral("nosotros soleremos (not used)\n"
                                         "vosotros soleréis (not used)\n"
                                         "ellos solerán (not used)")}));
    // section() with 0, 0 takes the first line only, the one for yo.
    QCOMPARE(unused("Conditional").front().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("yo solería (not used)"));
    for (const char* group : {"Present", "Imperfect", "Preterite"})
        QCOMPARE(unused(group), (QStringList{noLines, noLines}));
    // Grey and bold are separate questions: the forms of soler that are in use still go to the
    // bold label because of the stem change.
    QCOMPARE(groupTexts(main, QStringLiteral("Present")).singularBold,
             QStringLiteral("yo suelo\ntú sueles\nél suele"));
    // The line breaks around the searched text demand a whole line: suelo must be copied without a
    // mark and soleré with it.
    const QString copied = child<TConjugationPage>(main, "tsIndicative")->pageText();
    QVERIFY2(copied.contains(QStringLiteral("\nyo suelo\n")), qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("\nyo soleré (not used)\n")), qPrintable(copied));

    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsCommand"));
    QCOMPARE(groupTexts(main, QStringLiteral("Command")).singularBold, noLines);
    // The first line is empty because there is no command for yo, and an empty line gets no mark.
    QCOMPARE(label(main, QStringLiteral("Command"), "S3")->text(),
             QStringLiteral("\n¡suele! (not used)\n¡suela! (not used)"));
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsPerfect"));
    // The perfect tenses of soler are in use, so nothing on this page is grey.
    QCOMPARE(label(main, QStringLiteral("PresentPerfect"), "S3")->text(), noLines);
    QCOMPARE(groupTexts(main, QStringLiteral("PresentPerfect")).singularPlain,
             QStringLiteral("yo he solido\ntú has solido\nél ha solido"));

    main.selectRow(1); // llover
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsIndicative"));
    const tGroupTexts present = groupTexts(main, QStringLiteral("Present"));
    QCOMPARE(present.singularPlain, noLines);
    // The labels complete each other line by line: bold has only the third line, grey the first
    // two. Laid over each other, they read as one full column.
    QCOMPARE(present.singularBold, QStringLiteral("\n\nél llueve"));
    QCOMPARE(unused("Present"),
             (QStringList{QStringLiteral("yo lluevo (not used)\ntú llueves (not used)\n"),
                          QStringLiteral("nosotros llovemos (not used)\n"
                                         "vosotros llovéis (not used)\n"
                                         "ellos llueven (not used)")}));
    // The future of llover is regular, so its one line in use stands in the plain label, again at
    // the height of the third person.
    QCOMPARE(groupTexts(main, QStringLiteral("Future")).singularPlain,
             QStringLiteral("\n\nél lloverá"));

    main.selectRow(2); // hablar: nothing grey
    // Only the groups on the page in front are looked at, since a new selection does not recompute
    // the pages behind it.
    for (const auto& group : tenseGroupViews(main)) {
        if (group.box->parentWidget() != child<QWidget>(main, "tsIndicative"))
            continue;
        QCOMPARE(group.singularUnused->text(), noLines);
        QCOMPARE(group.pluralUnused->text(), noLines);
    }
}

// The grey labels lie over the plain and bold ones, in the plain font and
// the colour of text that is not available.
void TestPages::unusedLabelsOverlayTheOthers() {
    TWindowFixture fixture({makeVerb("soler", "be in the habit of", STEM_CHANGE_O_UE, 1, 0)});
    TMain& main = openOnPage(fixture, "tsIndicative");
    for (const auto& group : tenseGroupViews(main)) {
        QCOMPARE(group.singularUnused->geometry(), group.singularPlain->geometry());
        QCOMPARE(group.pluralUnused->geometry(), group.pluralPlain->geometry());
        for (QLabel* grey : {group.singularUnused, group.pluralUnused}) {
            QVERIFY(!grey->font().bold());
            QCOMPARE(grey->font().pixelSize(), group.singularPlain->font().pixelSize());
            QVERIFY(!grey->autoFillBackground());
            QCOMPARE(grey->textFormat(), Qt::PlainText);
            // color() with a role alone reads the palette's current group. The label is not
            // disabled itself, so its normal text colour must have been set to the disabled one.
            QCOMPARE(grey->palette().color(QPalette::WindowText),
                     grey->palette().color(QPalette::Disabled, QPalette::WindowText));
            // Without this, a palette in which both colours are the same would pass although the
            // grey lines could not be told from the others.
            QVERIFY(grey->palette().color(QPalette::WindowText) !=
                    group.singularPlain->palette().color(QPalette::WindowText));
        }
    }
}

// The File menu's options rewrite the page in front at once, and the next
// run starts with them.
void TestPages::pagesFollowTheFormOptionsAndKeepThem() {
    TWindowFixture fixture({makeVerb("guiar", "guide", 0, 1, RULE_BY_ENDING),
                            makeVerb("contar", "count", STEM_CHANGE_O_UE, 2, RULE_REGULAR)});
    // A pointer, because the test closes this window and opens a second one, and main has to move
    // on to it.
    TMain* main = &openOnPage(fixture, "tsIndicative");
    // Joins the plain and the bold text of a column. An option may move a line from one label to
    // the other, and the searches below should find it in either.
    const auto column = [&](const char* group, const char* plain, const char* bold) {
        return label(*main, QLatin1String(group), plain)->text() + QLatin1Char('\n') +
               label(*main, QLatin1String(group), bold)->text();
    };
    QVERIFY(column("Preterite", "S1", "S2").contains(QStringLiteral("él guió")));
    // trigger() acts like a click and flips the option, so a second trigger further down turns it
    // off again.
    child<QAction>(*main, "acSpelling2010")->trigger();
    // Nothing is selected anew between the two checks, so the option itself must have rewritten
    // the page.
    QVERIFY(column("Preterite", "S1", "S2").contains(QStringLiteral("él guio")));
    QVERIFY(!column("Preterite", "S1", "S2").contains(QStringLiteral("guió")));

    main->selectRow(1);
    QCOMPARE(label(*main, QStringLiteral("Present"), "S2")->text(),
             QStringLiteral("yo cuento\ntú cuentas\nél cuenta"));
    child<QAction>(*main, "acVoseo")->trigger();
    // The vos form joins the line for tú, so the column keeps its three lines and the other labels
    // still match it in height.
    QCOMPARE(label(*main, QStringLiteral("Present"), "S2")->text(),
             QStringLiteral("yo cuento\ntú cuentas / vos contás\nél cuenta"));

    fixture.closeWindow();
    // The second window gets no option set by the test. What it shows must come from what the
    // first one stored.
    main = &openOnPage(fixture, "tsIndicative");
    QVERIFY(child<QAction>(*main, "acSpelling2010")->isChecked());
    QVERIFY(child<QAction>(*main, "acVoseo")->isChecked());
    QVERIFY(column("Preterite", "S1", "S2").contains(QStringLiteral("él guio")));
    // The options outlast a window, so both are turned off again. The old spelling guió then has
    // to come back.
    child<QAction>(*main, "acSpelling2010")->trigger();
    child<QAction>(*main, "acVoseo")->trigger();
    QVERIFY(column("Preterite", "S1", "S2").contains(QStringLiteral("él guió")));
}

void TestPages::groupsStandOnTheirPages() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    // The captions are listed from top to bottom, the order in which the boxes are compared
    // further down.
    const struct {
        const char* page;
        QStringList groups;
    } pages[] = {
        {"tsIndicative", {"Present", "Imperfect", "Preterite", "Future", "Conditional"}},
        {"tsPerfect", {"Present Perfect", "Pluperfect", "Future Perfect", "Conditional Perfect"}},
        {"tsSubjunctive",
         {"Present Subjunctive", "Imperfect Subjunctive #1", "Imperfect Subjunctive #2",
          "Perfect Subjunctive", "Pluperfect Subjunctive"}},
        {"tsCommand", {"Affirmative command", "Negative command"}},
        {"tsProgressive", {"Progressive"}},
    };
    int total = 0;
    for (const auto& page : pages) {
        // The page is brought to the front before it is measured, because its groups are placed as
        // it is shown.
        child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, page.page));
        QCoreApplication::processEvents();
        // Only direct children are taken, in the order in which they were added to the page. That
        // order has to be the one from top to bottom, since each box is compared with the one
        // before it.
        const QList<QGroupBox*> boxes =
            child<QWidget>(main, page.page)
                ->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
        QStringList captions;
        const QWidget* pageWidget = child<QWidget>(main, page.page);
        for (int i = 0; i < boxes.size(); ++i) {
            captions << boxes[i]->title();
            // One under the other, the page's width less its margins.
            QCOMPARE(boxes[i]->x(), 8);
            // The left margin is 8 and the width 18 less than the page, which leaves 10 on the
            // right.
            QCOMPARE(boxes[i]->width(), pageWidget->width() - 18);
            QVERIFY2(boxes[i]->height() >= 60, qPrintable(QString::number(boxes[i]->height())));
            if (i > 0)
                QVERIFY(boxes[i]->y() > boxes[i - 1]->geometry().bottom());
        }
        QCOMPARE(captions, page.groups);
        total += static_cast<int>(boxes.size());
    }
    // The table adds up to 5 + 4 + 5 + 2 + 1 = 17 groups. tenseGroupViews() must find the same
    // number, or the tests that loop over it would miss some.
    QCOMPARE(int(tenseGroupViews(main).size()), total);
    // Object names are shorter than captions: "Imperfect Subjunctive #2" is gbImperfectSubj2. The
    // label names use the same short part, so it matters to label() as well.
    QVERIFY(
        child<QWidget>(main, "tsIndicative")->findChild<QGroupBox*>(QStringLiteral("gbPresent")));
    QVERIFY(child<QWidget>(main, "tsSubjunctive")
                ->findChild<QGroupBox*>(QStringLiteral("gbImperfectSubj2")));
    QVERIFY(
        child<QWidget>(main, "tsCommand")->findChild<QGroupBox*>(QStringLiteral("gbNegCommand")));
}

// Plain and bold labels of a column share one rectangle, do not size
// themselves and let each other show through.
void TestPages::labelsOverlayPlainAndBold() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    // Shown on the screen, because positions and widths are compared and the layout has to have
    // run.
    TMain& main = openOnPage(fixture, "tsIndicative", true);
    for (const auto& group : tenseGroupViews(main)) {
        // Laid out as its page is shown.
        child<QTabWidget>(main, "pcSetup")->setCurrentWidget(group.box->parentWidget());
        QCoreApplication::processEvents();
        // With one rectangle for both, a line left empty in one label shows the other label's line
        // in the same place.
        QCOMPARE(group.singularBold->geometry(), group.singularPlain->geometry());
        QCOMPARE(group.pluralBold->geometry(), group.pluralPlain->geometry());
        QVERIFY2(group.singularPlain->width() >= 170,
                 qPrintable(QString::number(group.singularPlain->width())));
        // QRect::right() is x + width - 1, so the plural column starts at the very next pixel,
        // with neither gap nor overlap.
        QCOMPARE(group.pluralPlain->x(), group.singularPlain->geometry().right() + 1);
        QCOMPARE(group.pluralPlain->y(), group.singularPlain->y());
        QVERIFY(group.box->contentsRect().contains(group.pluralPlain->geometry()));
        for (QLabel* plain : {group.singularPlain, group.pluralPlain})
            QVERIFY(!plain->font().bold());
        for (QLabel* bold : {group.singularBold, group.pluralBold})
            QVERIFY(bold->font().bold());
        for (QLabel* any :
             {group.singularPlain, group.singularBold, group.pluralPlain, group.pluralBold}) {
            QCOMPARE(any->font().pixelSize(), 13);
            // A filled background would cover the label lying underneath.
            QVERIFY(!any->autoFillBackground());
            // With the format fixed, Qt does not guess from the content whether a text is rich
            // text.
            QCOMPARE(any->textFormat(), Qt::PlainText);
        }
    }
    // Captions keep the window's font.
    QCOMPARE(tenseGroupViews(main).front().box->font(), main.font());
}

void TestPages::regularVerbIsAllPlain() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    for (const char* name :
         {"tsIndicative", "tsPerfect", "tsSubjunctive", "tsCommand", "tsProgressive"}) {
        QWidget* page = child<QWidget>(main, name);
        // A page is computed when it comes to the front, so each one is brought there before its
        // groups are checked. The groups of other pages are skipped.
        child<QTabWidget>(main, "pcSetup")->setCurrentWidget(page);
        for (const auto& group : tenseGroupViews(main)) {
            if (group.box->parentWidget() != page)
                continue;
            QCOMPARE(group.singularBold->text(), noLines);
            QCOMPARE(group.pluralBold->text(), noLines);
        }
    }
    // The last page of the loop is now in front, but the indicative page keeps the text it was
    // given, as the selection has not changed since.
    const tGroupTexts present = groupTexts(main, QStringLiteral("Present"));
    QCOMPARE(present.singularPlain, QStringLiteral("yo hablo\ntú hablas\nél habla"));
    QCOMPARE(present.pluralPlain,
             QStringLiteral("nosotros hablamos\nvosotros habláis\nellos hablan"));
    QCOMPARE(groupTexts(main, QStringLiteral("Progressive")).singularPlain,
             QStringLiteral("yo estoy hablando\ntú estás hablando\nél está hablando"));
}

// The engine changes the stem of exactly the yo, tú, él and ellos forms.
void TestPages::stemChangeBoldsFourPresentLines() {
    TWindowFixture fixture({makeVerb("contar", "count", STEM_CHANGE_O_UE, 2, RULE_REGULAR)});
    TMain& main = openOnPage(fixture, "tsIndicative");
    const tGroupTexts present = groupTexts(main, QStringLiteral("Present"));
    QCOMPARE(present.singularPlain, noLines);
    QCOMPARE(present.singularBold, QStringLiteral("yo cuento\ntú cuentas\nél cuenta"));
    // The plural is split within one column: contamos and contáis keep the stem and stay plain,
    // cuentan changes it. The plain label ends in an empty line, and the bold one starts with two.
    QCOMPARE(present.pluralPlain, QStringLiteral("nosotros contamos\nvosotros contáis\n"));
    QCOMPARE(present.pluralBold, QStringLiteral("\n\nellos cuentan"));
    // The stem change touches the present only; the imperfect has no bold line.
    QCOMPARE(groupTexts(main, QStringLiteral("Imperfect")).singularBold, noLines);
}

void TestPages::spellingRuleBoldsOneLine() {
    TWindowFixture fixture({makeVerb("tocar", "touch", 0, 1, RULE_BY_ENDING)});
    TMain& main = openOnPage(fixture, "tsIndicative");
    const tGroupTexts preterite = groupTexts(main, QStringLiteral("Preterite"));
    // The c becomes qu before é only: toqué is bold, while tocaste and tocó keep their c and stay
    // plain.
    QCOMPARE(preterite.singularBold, QStringLiteral("yo toqué\n\n"));
    QCOMPARE(preterite.singularPlain, QStringLiteral("\ntú tocaste\nél tocó"));
    QCOMPARE(preterite.pluralBold, noLines);
}

void TestPages::irregularModelBoldsItsForms() {
    TWindowFixture fixture({makeVerb("contener", "contain", 0, 2, RULE_LIKE_TENER)});
    TMain& main = openOnPage(fixture, "tsIndicative");
    QCOMPARE(groupTexts(main, QStringLiteral("Present")).singularBold,
             QStringLiteral("yo contengo\ntú contienes\nél contiene"));
    QCOMPARE(groupTexts(main, QStringLiteral("Preterite")).singularBold,
             QStringLiteral("yo contuve\ntú contuviste\nél contuvo"));
    QCOMPARE(groupTexts(main, QStringLiteral("Future")).singularBold,
             QStringLiteral("yo contendré\ntú contendrás\nél contendrá"));
    // The imperfect of tener is regular, so a verb that follows it has no bold line there.
    QCOMPARE(groupTexts(main, QStringLiteral("Imperfect")).singularBold, noLines);
}

// The group is the name part used by label(), and perfectPage picks the page the group stands on:
// tsPerfect if true, tsSubjunctive if false.
void TestPages::irregularParticipleBoldsPerfectTenses_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("perfectPage");
    QTest::addColumn<QString>("yoLine");
    QTest::newRow("present perfect") << "PresentPerfect" << true << "yo he abierto";
    QTest::newRow("pluperfect") << "Pluperfect" << true << "yo había abierto";
    QTest::newRow("future perfect") << "FuturePerfect" << true << "yo habré abierto";
    QTest::newRow("conditional perfect") << "ConditionalPerfect" << true << "yo habría abierto";
    QTest::newRow("perfect subjunctive") << "PerfectSubj" << false << "yo haya abierto";
    QTest::newRow("pluperfect subjunctive") << "PluperfectSubj" << false << "yo hubiera abierto";
}

// The reference builds the compound tenses with the regular participle, so
// every line of them differs.
void TestPages::irregularParticipleBoldsPerfectTenses() {
    QFETCH(QString, group);
    QFETCH(bool, perfectPage);
    QFETCH(QString, yoLine);
    // The regular participle would be abrido. The real one is abierto, so each compound form
    // differs from the reference, even where the auxiliary verb is the same.
    TWindowFixture fixture({makeVerb("abrir", "open", 0, 2, RULE_BY_ENDING)});
    TMain& main = openOnPage(fixture, perfectPage ? "tsPerfect" : "tsSubjunctive");
    const tGroupTexts texts = groupTexts(main, group);
    QCOMPARE(texts.singularPlain, noLines);
    QCOMPARE(texts.pluralPlain, noLines);
    // All six lines are checked for the participle. The line count makes sure that no person is
    // missing from the bold column.
    for (const QString& column : {texts.singularBold, texts.pluralBold}) {
        const QStringList lines = column.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(QStringLiteral(" abierto")), qPrintable(line));
    }
    QCOMPARE(texts.singularBold.section(QLatin1Char('\n'), 0, 0), yoLine);
}

void TestPages::commandPageHasNoYoLine() {
    TWindowFixture fixture({makeVerb("hablar", "speak"), makeVerb("tener", "have", 0, 2, 20)});
    TMain& main = openOnPage(fixture, "tsCommand");
    tGroupTexts command = groupTexts(main, QStringLiteral("Command"));
    // The empty first line stands for yo and keeps the other two commands at the height of the
    // second and third person.
    QCOMPARE(command.singularPlain, QStringLiteral("\n¡habla!\n¡hable!"));
    QCOMPARE(command.singularBold, noLines);
    // The plural has no gap: there is a command for nosotros, hablemos.
    QCOMPARE(command.pluralPlain, QStringLiteral("¡hablemos!\n¡hablad!\n¡hablen!"));
    QCOMPARE(groupTexts(main, QStringLiteral("NegCommand")).singularPlain,
             QStringLiteral("\n¡no hables!\n¡no hable!"));

    main.selectRow(1);
    command = groupTexts(main, QStringLiteral("Command"));
    // The line for yo is empty in the plain label as well as in the bold one below. A null and an
    // empty QString compare as equal.
    QCOMPARE(command.singularPlain.section(QLatin1Char('\n'), 0, 0), QString());
    QCOMPARE(command.singularBold, QStringLiteral("\n¡ten!\n¡tenga!"));
}

void TestPages::imperfectSubjunctiveGroupsDifferByVariant() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = openOnPage(fixture, "tsSubjunctive");
    // The first group holds the forms in -ra, the second those in -se. One column of each is
    // enough to notice if the two were swapped.
    QCOMPARE(groupTexts(main, QStringLiteral("ImperfectSubj1")).singularPlain,
             QStringLiteral("yo hablara\ntú hablaras\nél hablara"));
    QCOMPARE(groupTexts(main, QStringLiteral("ImperfectSubj2")).pluralPlain,
             QStringLiteral("nosotros hablásemos\nvosotros hablaseis\nellos hablasen"));
}

void TestPages::noSelectionShowsOnlyCaptions() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = fixture.open();
    // Opening the window selects the first row, so the selection has to be removed by hand.
    verbList(main)->selectionModel()->clearSelection();
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsIndicative"));
    for (const char* group : {"Present", "Imperfect", "Preterite", "Future", "Conditional"}) {
        // labelsShown() is false as soon as one of the six labels is hidden. The group box itself
        // must stay, since its title is the caption.
        QVERIFY(!labelsShown(main, QLatin1String(group)));
        QVERIFY(!child<QWidget>(main, "tsIndicative")
                     ->findChild<QGroupBox*>(QStringLiteral("gb") + group)
                     ->isHidden());
    }
}

// Only an edit can store an invalid infinitive: the reader drops such records.
void TestPages::invalidInfinitiveShowsNoForms() {
    TWindowFixture fixture({makeVerb("hablar", "speak")});
    TMain& main = openOnPage(fixture, "tsPerfect");
    QVERIFY(labelsShown(main, QStringLiteral("Pluperfect")));
    // The field for the infinitive is on the Spanish page. Leaving the verb page and returning to
    // it is also what makes it compute the forms again.
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsSpanish"));
    // The ending is none of ar, er and ir, with or without se, so there is nothing to conjugate.
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("hablarx"));
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsPerfect"));
    QVERIFY(!labelsShown(main, QStringLiteral("Pluperfect")));
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsSpanish"));
    // Hiding must not be final: once the infinitive is valid again, the labels come back.
    child<TSpanishEdit>(main, "edInfinitive")->setText(QStringLiteral("hablar"));
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsPerfect"));
    QVERIFY(labelsShown(main, QStringLiteral("Pluperfect")));
}

void TestPages::selectionRefreshesOnlyThePageInFront() {
    TWindowFixture fixture({makeVerb("hablar", "speak"), makeVerb("comer", "eat")});
    TMain& main = openOnPage(fixture, "tsSubjunctive");
    // Reads the label as it stands, without bringing its page to the front. Only so can the test
    // see a text that has not been refreshed.
    const auto presentSubjunctive = [&] {
        return groupTexts(main, QStringLiteral("PresentSubj")).singularPlain.section('\n', 0, 0);
    };
    QCOMPARE(presentSubjunctive(), QStringLiteral("yo hable"));
    main.selectRow(1);
    QCOMPARE(presentSubjunctive(), QStringLiteral("yo coma"));

    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsSpanish"));
    main.selectRow(0);
    // hablar is selected again, but the page behind still shows comer. It is left alone until
    // someone looks at it.
    QCOMPARE(presentSubjunctive(), QStringLiteral("yo coma"));
    // Coming to the front is what brings the page up to date. Without that step it would show the
    // forms of the verb selected before.
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsSubjunctive"));
    QCOMPARE(presentSubjunctive(), QStringLiteral("yo hable"));
}

QUELVORA_GUI_TEST_MAIN(TestPages)
#include "test_pages.moc"
