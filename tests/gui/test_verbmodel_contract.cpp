// The verb list's model keeps Qt's model contract through everything the
// window does to it, and tells the view about every edit of a row.
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <vector>

#include "gui/common/SpanishEdit.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbListModel.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

namespace {

// The middle verb gets stem change 2 and difficulty 3. The clicks on row 1 below
// (rgStemChangeItem4, and rgDifficultyItem3, which stores 4) therefore pick an option other than
// the one already set and really change the record.
std::vector<tVerbContainer> threeVerbs() {
    return {makeVerb("hablar", "speak"), makeVerb("comer", "eat", 2, 3), makeVerb("vivir", "live")};
}

void click(TMain& main, const char* button) {
    QTest::mouseClick(child<QPushButton>(main, button), Qt::LeftButton);
}

// Selecting all first makes the first key replace the old text. Each letter is then an edit of its
// own, so "beber" takes the model through five changes.
void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

struct tWindowAction {
    const char* name;
    std::vector<tVerbContainer> records;
    std::function<void(TMain&)> act;
};

// The table is built once, on the first call. The _data function hands over only an index, and the
// test finds the same entry by it.
const std::vector<tWindowAction>& windowActions() {
    static const std::vector<tWindowAction> actions = {
        {"sort buttons", threeVerbs(),
         [](TMain& main) {
             // Each click starts from the order the one before left. By English the rows are comer
             // (eat), vivir (live), hablar (speak), and by Spanish comer, hablar, vivir, so the
             // last click has rows to move.
             for (const char* button : {"btSpanishSuffix", "btEnglish", "btSpanish"})
                 click(main, button);
         }},
        {"sort by every header", threeVerbs(),
         [](TMain& main) {
             for (int column = 0; column < COLUMN_COUNT; ++column)
                 clickHeader(main, column);
         }},
        {"new", threeVerbs(), [](TMain& main) { click(main, "btNew"); }},
        {"new on an empty list", {}, [](TMain& main) { click(main, "btNew"); }},
        {"duplicate", threeVerbs(),
         [](TMain& main) {
             main.selectRow(1);
             click(main, "btCopy");
         }},
        {"duplicate the last row", threeVerbs(),
         [](TMain& main) {
             main.selectRow(2);
             click(main, "btCopy");
         }},
        {"delete", threeVerbs(),
         [](TMain& main) {
             main.selectRow(1);
             click(main, "btDelete");
         }},
        {"delete every row", threeVerbs(),
         [](TMain& main) {
             // Every click must remove a row and leave another one selected for the next, or the
             // loop would not end.
             while (main.rowCount() > 0)
                 click(main, "btDelete");
         }},
        {"edit", threeVerbs(),
         [](TMain& main) {
             main.selectRow(1);
             typeInto(child<TSpanishEdit>(main, "edInfinitive"), QStringLiteral("beber"));
             typeInto(englishBox(main, 0), QStringLiteral("drink"));
             child<QCheckBox>(main, "cbReflexive")->click();
             difficultyButtons(main)->button(3)->click();
         }},
        {"new, edit, sort", threeVerbs(),
         [](TMain& main) {
             // The new record is typed in the last row, and sorting by Spanish has to carry abrir
             // up past comer.
             click(main, "btNew");
             typeInto(child<TSpanishEdit>(main, "edInfinitive"), QStringLiteral("abrir"));
             click(main, "btSpanish");
         }},
        {"close", threeVerbs(), [](TMain& main) { main.close(); }},
    };
    return actions;
}

} // namespace

class TestVerbModelContract : public QObject {
    Q_OBJECT

  private slots:
    void loading();
    void windowActions_data();
    void windowActions();
    void editsRefreshTheirRow_data();
    void editsRefreshTheirRow();
};

// The rows the window appends when it reads the file.
void TestVerbModelContract::loading() {
    TVerbListModel model;
    // The QtTest mode turns a broken model rule into a failure of the running test. The tester is
    // declared after the model, so it is destroyed first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.appendRecords(threeVerbs());
    QCOMPARE(model.rowCount(), 3);
    // An empty append is an edge case: with three rows it would announce rows 3 to 2, a range
    // beginInsertRows() does not accept.
    model.appendRecords({});
    model.sortRows(SORT_ENGLISH_INFINITIVE);
    QCOMPARE(model.rowCount(), 3);
}

void TestVerbModelContract::windowActions_data() {
    QTest::addColumn<int>("action");
    // The :: is needed, because inside the class the plain name means the test slot.
    const std::vector<tWindowAction>& actions = ::windowActions();
    for (std::size_t i = 0; i < actions.size(); ++i)
        QTest::newRow(actions[i].name) << static_cast<int>(i);
}

void TestVerbModelContract::windowActions() {
    QFETCH(int, action);
    const tWindowAction& entry = ::windowActions()[static_cast<std::size_t>(action)];
    TWindowFixture fixture(entry.records);
    TMain& main = fixture.openShown();
    // The tester is attached once the window has read its file, so it watches the action alone;
    // loading() covers the appending.
    QAbstractItemModelTester tester(verbModel(main),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    entry.act(main);
    QCOMPARE(verbModel(main)->rowCount(), main.rowCount());
}

void TestVerbModelContract::editsRefreshTheirRow_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("infinitive") << "edInfinitive";
    QTest::newRow("English infinitive") << "edEnglish1";
    QTest::newRow("clarifier") << "edClarifier";
    QTest::newRow("reflexive") << "cbReflexive";
    QTest::newRow("difficulty") << "rgDifficultyItem3";
    QTest::newRow("stem change") << "rgStemChangeItem4";
}

// A stored edit of a field the row shows tells the view which row changed,
// across every column, so that the list repaints it.
void TestVerbModelContract::editsRefreshTheirRow() {
    QFETCH(QString, control);
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.openShown();
    constexpr int row = 1;
    main.selectRow(row);
    // The spy starts after selectRow(), so it records only what the edit itself sends.
    QSignalSpy changes(verbModel(main), &QAbstractItemModel::dataChanged);
    const QByteArray name = control.toLatin1();
    if (auto* box = main.findChild<QLineEdit*>(control))
        typeInto(box, QStringLiteral("xyzar"));
    else
        child<QAbstractButton>(main, name.constData())->click();
    QVERIFY(main.modified());

    bool rowRefreshed = false;
    // One edit may send several signals. Each must include row 1, and at least one must run from
    // column 0 to COLUMN_COUNT - 1.
    for (const QList<QVariant>& change : changes) {
        const auto topLeft = change.at(0).value<QModelIndex>();
        const auto bottomRight = change.at(1).value<QModelIndex>();
        QVERIFY(topLeft.row() <= row && row <= bottomRight.row());
        rowRefreshed =
            rowRefreshed || (topLeft.column() == 0 && bottomRight.column() == COLUMN_COUNT - 1);
    }
    QVERIFY2(rowRefreshed, "no dataChanged covered the edited row");
}

QUELVORA_GUI_TEST_MAIN(TestVerbModelContract)
#include "test_verbmodel_contract.moc"
