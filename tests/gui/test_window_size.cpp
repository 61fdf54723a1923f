// A window that fits: resizable from its design size up, the list and the
// pages growing with it, page lines never cut, what the next run remembers.
#include <QtTest>

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include "gui/common/MessageBoxes.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbListModel.h"
#include "support/GuiTestSupport.h"
#include "verbfile/VerbFile.h"

namespace {

const QSize designSize(742, 473);

// Verbs whose lines are among the longest the pages show.
std::vector<tVerbContainer> longVerbs() {
    return {makeVerb("arrepentirse", "repent", 0, 1, 0),
            makeVerb("desenvolverse", "manage", 0, 1, 0),
            makeVerb("entrometerse", "meddle", 0, 1, 0),
            makeVerb("comprometerse", "commit oneself", 0, 1, 0)};
}

std::vector<tVerbContainer> manyVerbs(int count) {
    std::vector<tVerbContainer> verbs;
    for (int i = 0; i < count; ++i)
        verbs.push_back(
            makeVerb("hablar" + std::to_string(i) + "ar", "speak " + std::to_string(i)));
    return verbs;
}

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

void resizeAndSettle(TMain& main, QSize size) {
    main.resize(size);
    QCoreApplication::processEvents();
}

} // namespace

class TestWindowSize : public QObject {
    Q_OBJECT

  private slots:
    void designSizeIsDefaultAndSmallest();
    void listAndPagesGrowWithTheWindow();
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
    resizeAndSettle(main, QSize(600, 400));
    QCOMPARE(main.size(), windowSize);
    QCOMPARE(main.centralWidget()->size(), designSize);
}

void TestWindowSize::listAndPagesGrowWithTheWindow() {
    TWindowFixture fixture(manyVerbs(200));
    TMain& main = fixture.openShown();
    const int rowsAtDesignSize = rowsInView(main);
    const QRect pagesAtDesignSize = child<QWidget>(main, "pcSetup")->geometry();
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
    QCOMPARE(form->width() - exit.right(), designSize.width() - 735);
    QCOMPARE(form->height() - exit.bottom(), designSize.height() - 468);
    QCOMPARE(child<QPushButton>(main, "btNew")->geometry().bottom(), exit.bottom());
    QCOMPARE(child<QLabel>(main, "laVerbCount")->geometry().right(),
             verbList(main)->geometry().right() + 1);
    for (QWidget* widget : main.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (widget->isVisible())
            QVERIFY2(main.rect().contains(widget->geometry()), qPrintable(widget->objectName()));

    // And back: the design places again.
    resizeAndSettle(main, designSize);
    QCOMPARE(child<QWidget>(main, "pcSetup")->geometry(), pagesAtDesignSize);
    QCOMPARE(verbList(main)->geometry(), QRect(5, 40, 325, 333));
    QCOMPARE(child<QWidget>(main, "searchBar")->geometry(), QRect(5, 16, 325, 22));
    QCOMPARE(verbList(main)->header()->sectionSize(COLUMN_ENGLISH), 105);
}

void TestWindowSize::pageLinesShowWhole_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << designSize;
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
                    if (!label->isVisible() || label->text().isEmpty())
                        continue;
                    const QString where =
                        QStringLiteral("%1 on %2: \"%3\" needs %4, has %5")
                            .arg(QString::fromStdString(recordAt(main, row)->spanish.infinitive))
                            .arg(label->objectName(), label->text())
                            .arg(label->sizeHint().width())
                            .arg(label->width());
                    QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(where));
                    QVERIFY2(label->sizeHint().height() <= label->height(), qPrintable(where));
                    QVERIFY2(box->rect().contains(label->geometry()), qPrintable(where));
                    ++labelsChecked;
                }
            }
        }
    }
    QVERIFY(labelsChecked > 100);
}

void TestWindowSize::cellsShowTheirTextAsToolTip() {
    TWindowFixture fixture({makeVerb("comprometerse", "commit oneself to something at last")});
    TMain& main = fixture.open();
    const QModelIndex english = verbModel(main)->index(0, COLUMN_ENGLISH);
    QCOMPARE(english.data(Qt::ToolTipRole).toString(),
             QStringLiteral("commit oneself to something at last"));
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
    verbs.push_back(makeVerb("abrir", "zip open"));
    TWindowFixture fixture(verbs);
    TMain& main = fixture.openShown();
    main.selectRow(main.rowCount() - 1);
    QVERIFY(rowInView(main, main.rowCount() - 1));
    QTest::mouseClick(child<QPushButton>(main, qPrintable(button)), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(main.selectedRecord()->spanish.infinitive, std::string("abrir"));
    QVERIFY(rowInView(main, main.selectedRow()));
}

void TestWindowSize::nextRunStartsAsThisOneEnded() {
    TWindowFixture fixture(manyVerbs(50));
    {
        TMain& main = fixture.openShown();
        resizeAndSettle(main, QSize(950, 640));
        QTest::mouseClick(child<QPushButton>(main, "btEnglish"), Qt::LeftButton);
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
    for (int row = 1; row < next.rowCount(); ++row)
        QVERIFY(recordAt(next, row - 1)->english.infinitive <=
                recordAt(next, row)->english.infinitive);
    QVERIFY(fixture.boxes.shown().empty());
}

void TestWindowSize::settingsNameAVerbNoLongerThere() {
    TWindowFixture fixture(manyVerbs(5));
    {
        TMain& main = fixture.openShown();
        main.selectRow(3);
        fixture.closeWindow();
    }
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
