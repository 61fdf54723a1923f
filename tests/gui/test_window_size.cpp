// A window that fits: resizable from its design size up, the list and the
// pages growing with it, page lines never cut, what the next run remembers.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

#include "gui/common/MessageBoxes.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbListModel.h"
#include "support/GuiTestSupport.h"
#include "verbfile/VerbFile.h"

namespace {

// The size of the form without the menu bar. Tests that place or measure controls work from the
// distance between the current form and this size.
const QSize designSize(742, 473);

// Verbs whose lines are among the longest the pages show.
std::vector<tVerbContainer> longVerbs() {
    return {makeVerb("arrepentirse", "repent", 0, 1, 0),
            makeVerb("desenvolverse", "manage", 0, 1, 0),
            makeVerb("entrometerse", "meddle", 0, 1, 0),
            makeVerb("comprometerse", "commit oneself", 0, 1, 0)};
}

// The number makes each verb unique in both languages. English order is by text, not by number, so
// "speak 10" comes before "speak 2", and a test has to look a verb up rather than compute its row.
std::vector<tVerbContainer> manyVerbs(int count) {
    std::vector<tVerbContainer> verbs;
    for (int i = 0; i < count; ++i)
        verbs.push_back(
            makeVerb("hablar" + std::to_string(i) + "ar", "speak " + std::to_string(i)));
    return verbs;
}

// Counts only rows that are wholly visible: contains() rejects a rectangle that is partly outside,
// so a row cut at the bottom edge is left out.
int rowsInView(TMain& main) {
    QTreeView* list = verbList(main);
    const QRect viewport = list->viewport()->rect();
    int rows = 0;
    for (int row = 0; row < main.rowCount(); ++row)
        if (viewport.contains(list->visualRect(list->model()->index(row, 0))))
            ++rows;
    return rows;
}

bool rowInView(TMain& main, int row) {
    QTreeView* list = verbList(main);
    return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
}

// Layout work may be waiting in the event queue after a resize. Processing it here lets callers
// read final positions.
void resizeAndSettle(TMain& main, QSize size) {
    main.resize(size);
    QCoreApplication::processEvents();
}

// The application font for as long as it lives, scaled.
class TScaledFont {
  public:
    // A font has its size either in pixels or in points, and pixelSize() is -1 for one set in
    // points, so the kind in use is the one scaled. At 1.5, 13 pixels become 19.5, rounded to 20,
    // while 9 points become 13.5 without rounding.
    explicit TScaledFont(qreal scale) : saved_(QApplication::font()) {
        QFont font = saved_;
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * scale));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        QApplication::setFont(font);
    }
    // The font belongs to the whole application, so without this every test that runs later would
    // use the scaled one.
    ~TScaledFont() { QApplication::setFont(saved_); }
    // A copy would put the font back a second time, at the end of its own life, possibly while
    // another scale is in force.
    TScaledFont(const TScaledFont&) = delete;
    TScaledFont& operator=(const TScaledFont&) = delete;

  private:
    QFont saved_;
};

QString describe(const QWidget* widget) {
    const QRect place = widget->geometry();
    return QStringLiteral("%1 (%2) at %3,%4 %5x%6")
        .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// What the user would see as a fault of the layout under this widget: two
// visible sibling controls over one another, or a caption cut short. A
// scroll area's insides are its own, and the tense groups' columns lie over
// one another by design (pageLinesShowWhole checks them).
void collectLayoutFaults(const QWidget& parent, QStringList& faults) {
    const QWidget* page = parent.parentWidget();
    // A tense group is known by a name starting with "gb" on a page other than the Spanish and
    // English ones. On those two pages such boxes are checked like anything else.
    const bool tenseGroup = parent.objectName().startsWith(QLatin1String("gb")) && page &&
                            page->objectName() != QLatin1String("tsSpanish") &&
                            page->objectName() != QLatin1String("tsEnglish");
    // Only the inside is skipped. The widget's own place and its overlap with its neighbours were
    // already checked in the call for its parent.
    if (qobject_cast<const QAbstractScrollArea*>(&parent) ||
        qobject_cast<const QTabBar*>(&parent) || tenseGroup)
        return;
    QList<QWidget*> shown;
    // Widgets on a tab that is not showing are not visible and are passed over, so the caller must
    // turn to each page in turn. Child windows such as dialogs are left out, because their
    // geometry is not relative to this parent.
    for (QWidget* child : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow())
            shown << child;
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* widget = shown[i];
        // Starting at i + 1 compares each pair once and never a widget with itself.
        for (int j = i + 1; j < shown.size(); ++j)
            if (widget->geometry().intersects(shown[j]->geometry()))
                faults
                    << QStringLiteral("%1 overlaps %2").arg(describe(widget), describe(shown[j]));
        // A child's geometry is in its parent's coordinates, so it is compared with rect(), which
        // starts at 0,0, and not with the parent's own geometry().
        if (!parent.rect().contains(widget->geometry()))
            faults << QStringLiteral("%1 is outside %2").arg(describe(widget), describe(&parent));
        const auto* label = qobject_cast<const QLabel*>(widget);
        // A label that is empty or shows a picture has no caption to cut. Buttons always count,
        // including check boxes and radio buttons, which are QAbstractButtons too.
        const bool captioned = (label && !label->text().isEmpty() && label->pixmap().isNull()) ||
                               qobject_cast<const QAbstractButton*>(widget);
        // A wrapped label may well be narrower than its size hint, so what counts is the height
        // its text needs at the present width. If two lines need 32 pixels and the label is 16
        // high, that is a fault.
        if (captioned && label && label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                faults << QStringLiteral("%1 needs %2 high")
                              .arg(describe(widget))
                              .arg(label->heightForWidth(label->width()));
        } else if (captioned && (widget->width() < widget->sizeHint().width() ||
                                 widget->height() < widget->sizeHint().height())) {
            faults << QStringLiteral("%1 needs %2x%3")
                          .arg(describe(widget))
                          .arg(widget->sizeHint().width())
                          .arg(widget->sizeHint().height());
        }
        // The list of faults is shared by all levels, so one run reports every fault under the
        // first widget and does not stop at the first.
        collectLayoutFaults(*widget, faults);
    }
}

} // namespace

class TestWindowSize : public QObject {
    Q_OBJECT

  private slots:
    void designSizeIsDefaultAndSmallest();
    void listAndPagesGrowWithTheWindow();
    void desktopChecksFindTheButtons_data();
    void desktopChecksFindTheButtons();
    void controlsHaveNames();
    void controlsKeepApart_data();
    void controlsKeepApart();
    void pageLinesShowWhole_data();
    void pageLinesShowWhole();
    void cellsShowTheirTextAsToolTip();
    void sortKeepsSelectedVerbInView_data();
    void sortKeepsSelectedVerbInView();
    void nextRunStartsAsThisOneEnded();
    void settingsNameAVerbNoLongerThere();
    void messageBoxesUseTheWindowsFont();
};

void TestWindowSize::designSizeIsDefaultAndSmallest() {
    TWindowFixture fixture(longVerbs());
    TMain& main = fixture.openShown();
    // The form under the menu bar keeps the design size.
    const QSize windowSize = designSize + QSize(0, main.menuBar()->height());
    QCOMPARE(main.centralWidget()->size(), designSize);
    QCOMPARE(main.size(), windowSize);
    QCOMPARE(main.minimumSize(), windowSize);
    QVERIFY(main.maximumWidth() > 4000 && main.maximumHeight() > 4000);
    QVERIFY(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    // 600x400 is below the minimum in both directions, so the window must stay at its smallest
    // size and the form must not shrink.
    resizeAndSettle(main, QSize(600, 400));
    QCOMPARE(main.size(), windowSize);
    QCOMPARE(main.centralWidget()->size(), designSize);
}

void TestWindowSize::listAndPagesGrowWithTheWindow() {
    // There must be more verbs than the enlarged list can show; otherwise the count of visible
    // rows would stop at the number of verbs and not measure the growth.
    TWindowFixture fixture(manyVerbs(200));
    TMain& main = fixture.openShown();
    const int rowsAtDesignSize = rowsInView(main);
    const QRect pagesAtDesignSize = child<QWidget>(main, "pcSetup")->geometry();
    const QRect listAtDesignSize = verbList(main)->geometry();
    const QRect searchAtDesignSize = child<QWidget>(main, "searchBar")->geometry();
    const QSize exitAtDesignSize = child<QPushButton>(main, "btExit")->size();
    QVERIFY(rowsAtDesignSize > 5);

    resizeAndSettle(main, QSize(1100, 800));
    QVERIFY2(rowsInView(main) > rowsAtDesignSize + 10,
             qPrintable(QString::number(rowsInView(main))));
    const QRect pages = child<QWidget>(main, "pcSetup")->geometry();
    QVERIFY(pages.width() > pagesAtDesignSize.width() + 100);
    QVERIFY(pages.height() > pagesAtDesignSize.height() + 300);
    QVERIFY(verbList(main)->geometry().right() < pages.left());
    // The commands keep to the bottom, Exit to the bottom right corner.
    const QRect exit = child<QPushButton>(main, "btExit")->geometry();
    const QWidget* form = main.centralWidget();
    // On the design form Exit ends at x 735 and y 468, which leaves 742 - 735 = 7 and 473 - 468 =
    // 5 pixels. These distances must stay the same at any size.
    QCOMPARE(form->width() - exit.right(), designSize.width() - 735);
    QCOMPARE(form->height() - exit.bottom(), designSize.height() - 468);
    QCOMPARE(child<QPushButton>(main, "btNew")->geometry().bottom(), exit.bottom());
    QVERIFY(qAbs(child<QLabel>(main, "laVerbCount")->geometry().right() -
                 verbList(main)->geometry().right()) <= 1);
    // The buttons keep their size; the list and the pages take the room.
    QCOMPARE(exit.size(), exitAtDesignSize);
    for (QWidget* widget : main.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (widget->isVisible())
            QVERIFY2(main.rect().contains(widget->geometry()), qPrintable(widget->objectName()));

    // And back: the design places again.
    resizeAndSettle(main, designSize);
    QCOMPARE(child<QWidget>(main, "pcSetup")->geometry(), pagesAtDesignSize);
    QCOMPARE(verbList(main)->geometry(), listAtDesignSize);
    QCOMPARE(child<QWidget>(main, "searchBar")->geometry(), searchAtDesignSize);
    QCOMPARE(verbList(main)->header()->sectionSize(COLUMN_ENGLISH), 105);
}

void TestWindowSize::desktopChecksFindTheButtons_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << designSize;
    QTest::newRow("larger") << QSize(1100, 800);
}

// scripts/desktop-check-lib.sh clicks the buttons at places on the design
// form: from the bottom edge, and the right half of the row from the right.
void TestWindowSize::desktopChecksFindTheButtons() {
    QFETCH(QSize, size);
    TWindowFixture fixture(longVerbs());
    TMain& main = fixture.openShown();
    resizeAndSettle(main, size);
    const QWidget* form = main.centralWidget();
    // The click places are in design coordinates. All three lie at y 456, which is 473 - 456 = 17
    // pixels above the bottom edge.
    const struct {
        QPoint place;
        const char* button;
    } clicks[] = {{{59, 456}, "btNew"}, {{530, 456}, "btSaveChanges"}, {{698, 456}, "btExit"}};
    for (const auto& click : clicks) {
        // If the form is 1100x778, y 456 becomes 456 + 305 = 761. Exit, at x 698, also moves right
        // by 1100 - 742 = 358 to 1056, while New at x 59 keeps its x because it is left of 400.
        QPoint place = click.place + QPoint(0, form->height() - designSize.height());
        if (place.x() > 400)
            place.rx() += form->width() - designSize.width();
        // childAt() returns the visible child at that point, or null if there is none, so a button
        // hidden behind another control is noticed as well.
        const QWidget* hit = form->childAt(place);
        QVERIFY2(hit && hit->objectName() == QLatin1String(click.button), click.button);
    }
}

// A screen reader names every box, list and page control: by its own
// accessible name or by the label it is the buddy of.
void TestWindowSize::controlsHaveNames() {
    TWindowFixture fixture(longVerbs());
    TMain& main = fixture.open();
    // A label counts for its buddy only if it has text, as an empty one gives a screen reader
    // nothing to say.
    QSet<const QWidget*> labelled;
    for (const QLabel* label : main.findChildren<QLabel*>())
        if (label->buddy() != nullptr && !label->text().isEmpty())
            labelled.insert(label->buddy());
    int checked = 0;
    for (const QWidget* control : main.centralWidget()->findChildren<QWidget*>()) {
        // Qt builds helper widgets into its controls and gives them names starting with "qt_".
        // Those are not the window's own controls, so they are not asked for a name.
        const bool named = !control->objectName().isEmpty() &&
                           !control->objectName().startsWith(QLatin1String("qt_"));
        // Text a user can select (the page's columns) is a control as well.
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool selectable =
            label != nullptr && (label->textInteractionFlags() & Qt::TextSelectableByMouse);
        if (!named ||
            !(qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
              qobject_cast<const QTreeView*>(control) || qobject_cast<const QTabWidget*>(control) ||
              selectable))
            continue;
        QVERIFY2(!control->accessibleName().isEmpty() || labelled.contains(control),
                 qPrintable(control->objectName()));
        ++checked;
    }
    // Keeps the test from passing because the filter above let nothing through.
    QVERIFY(checked >= 10);
}

void TestWindowSize::controlsKeepApart_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("fontScale");
    QTest::newRow("design size") << designSize << 1.0;
    QTest::newRow("larger") << QSize(1100, 800) << 1.0;
    QTest::newRow("design size, font 150%") << designSize << 1.5;
    QTest::newRow("larger, font 150%") << QSize(1300, 900) << 1.5;
}

// The main window and each of its tabs, with a verb on them.
void TestWindowSize::controlsKeepApart() {
    QFETCH(QSize, size);
    QFETCH(qreal, fontScale);
    // The font has to be set before the window is made, so that its sizes are worked out with it.
    // Being declared first, it is also put back last, after the fixture is gone.
    const TScaledFont font(fontScale);
    TWindowFixture fixture(longVerbs());
    TMain& main = fixture.openShown();
    resizeAndSettle(main, size);
    main.selectRow(0);
    auto* pages = child<QTabWidget>(main, "pcSetup");
    // Only the current page is visible, and collectLayoutFaults() passes over hidden widgets, so
    // each tab is opened and laid out before it is checked.
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
        QStringList faults;
        collectLayoutFaults(*main.centralWidget(), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(pages->tabText(page) + QStringLiteral(": ") +
                                              faults.join(QStringLiteral("\n"))));
    }
    // A larger font may need more room than the design size, never less.
    QVERIFY(main.centralWidget()->width() >= designSize.width());
    QVERIFY(main.centralWidget()->height() >= designSize.height());
}

void TestWindowSize::pageLinesShowWhole_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << designSize;
    // A height of 473 is below the window's minimum, which includes the menu bar. The height
    // therefore stays at the minimum and only the width grows.
    QTest::newRow("wider") << QSize(1000, 473);
    QTest::newRow("larger") << QSize(1300, 900);
}

// Every line of every conjugation page, for each of the longest verbs.
void TestWindowSize::pageLinesShowWhole() {
    QFETCH(QSize, size);
    TWindowFixture fixture(longVerbs());
    TMain& main = fixture.openShown();
    resizeAndSettle(main, size);
    auto* pages = child<QTabWidget>(main, "pcSetup");
    int labelsChecked = 0;
    for (int row = 0; row < main.rowCount(); ++row) {
        main.selectRow(row);
        for (const char* name :
             {"tsIndicative", "tsPerfect", "tsSubjunctive", "tsCommand", "tsProgressive"}) {
            auto* page = child<QWidget>(main, name);
            pages->setCurrentWidget(page);
            QCoreApplication::processEvents();
            for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
                QVERIFY(page->rect().contains(box->geometry()));
                for (QLabel* label : box->findChildren<QLabel*>()) {
                    // Labels that are hidden or have no text for this verb have nothing to cut and
                    // are not counted.
                    if (!label->isVisible() || label->text().isEmpty())
                        continue;
                    const QString where =
                        QStringLiteral("%1 on %2: \"%3\" needs %4, has %5")
                            .arg(QString::fromStdString(recordAt(main, row)->spanish.infinitive))
                            .arg(label->objectName(), label->text())
                            .arg(label->sizeHint().width())
                            .arg(label->width());
                    // A label's size hint is the room its text needs. The label must have at least
                    // that much in both directions and must lie wholly within its box, or the end
                    // of a line would be lost.
                    QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(where));
                    QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(where));
                    QVERIFY2(box->rect().contains(label->geometry()), qPrintable(where));
                    ++labelsChecked;
                }
            }
        }
    }
    // Four verbs on five pages make 20 views, so this asks for more than five filled labels per
    // view on average. Pages that came up empty would otherwise pass.
    QVERIFY(labelsChecked > 100);
}

void TestWindowSize::cellsShowTheirTextAsToolTip() {
    TWindowFixture fixture({makeVerb("comprometerse", "commit oneself to something at last")});
    TMain& main = fixture.open();
    const QModelIndex english = verbModel(main)->index(0, COLUMN_ENGLISH);
    QCOMPARE(english.data(Qt::ToolTipRole).toString(),
             QStringLiteral("commit oneself to something at last"));
    // The verb was given as comprometerse, but the Spanish column has it without the reflexive
    // ending, and its tool tip follows.
    QCOMPARE(verbModel(main)->index(0, COLUMN_SPANISH).data(Qt::ToolTipRole).toString(),
             QStringLiteral("comprometer"));
}

void TestWindowSize::sortKeepsSelectedVerbInView_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("English") << "btEnglish";
    QTest::newRow("Spanish") << "btSpanish";
    QTest::newRow("suffix") << "btSpanishSuffix";
}

void TestWindowSize::sortKeepsSelectedVerbInView() {
    QFETCH(QString, button);
    std::vector<tVerbContainer> verbs = manyVerbs(300);
    // This verb is last in the file and last by English ("zip" after "speak"), but first by
    // Spanish. The Spanish sort moves it from row 300 to row 0, so the list must scroll to keep it
    // in view.
    verbs.push_back(makeVerb("abrir", "zip open"));
    TWindowFixture fixture(verbs);
    TMain& main = fixture.openShown();
    main.selectRow(main.rowCount() - 1);
    QVERIFY(rowInView(main, main.rowCount() - 1));
    QTest::mouseClick(child<QPushButton>(main, qPrintable(button)), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The selection has to follow the record and not the row number, which after the sort may
    // belong to another verb.
    QCOMPARE(main.selectedRecord()->spanish.infinitive, std::string("abrir"));
    QVERIFY(rowInView(main, main.selectedRow()));
}

void TestWindowSize::nextRunStartsAsThisOneEnded() {
    // Both runs share one fixture, and with it the data file and the remembered settings. The
    // inner block keeps the first window's reference from being used after it is closed.
    TWindowFixture fixture(manyVerbs(50));
    {
        TMain& main = fixture.openShown();
        resizeAndSettle(main, QSize(950, 640));
        QTest::mouseClick(child<QPushButton>(main, "btEnglish"), Qt::LeftButton);
        // The row is found by its text, because the sort has moved the verbs. Each English text
        // occurs once, so exactly one row is selected.
        for (int row = 0; row < main.rowCount(); ++row)
            if (recordAt(main, row)->english.infinitive == "speak 27")
                main.selectRow(row);
        fixture.closeWindow();
    }
    TMain& next = fixture.openShown();
    QCOMPARE(next.size(), QSize(950, 640));
    QCOMPARE(int(sortOrder(next)), int(SORT_ENGLISH_INFINITIVE));
    QCOMPARE(next.selectedRecord()->english.infinitive, std::string("speak 27"));
    QVERIFY(rowInView(next, next.selectedRow()));
    // Comparing each row with the one before proves that the rows themselves are sorted, and not
    // only that the order is remembered.
    for (int row = 1; row < next.rowCount(); ++row)
        QVERIFY(recordAt(next, row - 1)->english.infinitive <=
                recordAt(next, row)->english.infinitive);
    // Resizing, sorting and selecting are not changes to the database, so closing the first window
    // must not have asked anything.
    QVERIFY(fixture.boxes.shown().empty());
}

void TestWindowSize::settingsNameAVerbNoLongerThere() {
    TWindowFixture fixture(manyVerbs(5));
    {
        TMain& main = fixture.openShown();
        main.selectRow(3);
        fixture.closeWindow();
    }
    // The file is replaced between the runs, so the verb that was selected, in row 3, no longer
    // exists when the second window looks for it. The first row is selected instead, and no error
    // stops the start.
    fixture.writeFile(QStringLiteral("lexidata.dat"), formatVerbFile({makeVerb("vivir", "live")}));
    TMain& next = fixture.openShown();
    QCOMPARE(next.selectedRow(), 0);
    QCOMPARE(int(sortOrder(next)), int(SORT_SPANISH_INFINITIVE));
}

void TestWindowSize::messageBoxesUseTheWindowsFont() {
    TWindowFixture fixture(longVerbs());
    TMain& main = fixture.openShown();
    setMessageAnswerer({}); // the real box, closed below
    QFont shownFont;
    // The timer is set first, because showErrorBox() returns only when the box is closed. It fires
    // in the box's own event loop, notes the font and ends the box with done(0).
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shownFont = box->font();
            box->done(0);
        }
    });
    showErrorBox(&main, QStringLiteral("Something to say."));
    QCOMPARE(shownFont, main.font());
}

QUELVORA_GUI_TEST_MAIN(TestWindowSize)
#include "test_window_size.moc"
