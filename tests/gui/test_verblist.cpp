// The verb list: what a row shows, the six sort orders, New, Duplicate,
// Delete, the Delete key and the mouse press below the last row.
#include <QtTest>

#include <functional>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include <QElapsedTimer>

#include <algorithm>
#include <map>
#include <random>

#include "gui/common/SpanishEdit.h"
#include "gui/common/TextCodec.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbListModel.h"
#include "support/GuiTestSupport.h"
#include "verbfile/VerbFile.h"

namespace {

// "spanish|english|stem|difficulty", the fields a row shows.
tVerbContainer verbFromLine(const QString& line) {
    // Missing trailing fields fall back to stem 0 and difficulty 1, so "comer|eat" is a full
    // record, while "vivir|live|0|3" sets all four. The text is converted to CP1252 because
    // records hold their strings as single-byte text.
    const QStringList parts = line.split(QLatin1Char('|'));
    return makeVerb(toCp1252(parts.value(0)), toCp1252(parts.value(1)),
                    static_cast<std::int8_t>(parts.value(2, QStringLiteral("0")).toInt()),
                    parts.value(3, QStringLiteral("1")).toInt());
}

// Keeps the order of the lines, which the sort tests rely on as the file order before any sort.
std::vector<tVerbContainer> verbsFromLines(const QStringList& lines) {
    std::vector<tVerbContainer> verbs;
    for (const QString& line : lines)
        verbs.push_back(verbFromLine(line));
    return verbs;
}

// Reads the text through the view's own model, as the list would draw it. An index outside the
// model yields an empty string and not a failure, so an expected "" does not by itself prove that
// the cell exists.
QString cell(TMain& main, int row, int column) {
    return verbList(main)->model()->index(row, column).data().toString();
}

// Collects the column from top to bottom, so comparing the result with a list checks the number of
// rows and their order in one step.
QStringList column(TMain& main, int columnIndex) {
    QStringList texts;
    for (int row = 0; row < main.rowCount(); ++row)
        texts << cell(main, row, columnIndex);
    return texts;
}

// Drops the vertical bits, so that right alignment combined with vertical centring still compares
// equal to Qt::AlignRight.
Qt::Alignment horizontalAlignment(const QVariant& alignment) {
    return alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
}

// Presses the mouse over the list's viewport, below every row.
QPoint belowLastRow(TMain& main) {
    // The point is in viewport coordinates, 20 pixels from the left and 4 above the bottom edge.
    // It lies below the rows only while they leave the viewport partly empty, so callers keep
    // their lists to a few rows.
    QWidget* viewport = verbList(main)->viewport();
    return {20, viewport->height() - 4};
}

} // namespace

// Qt Test runs the private slots in the order of declaration and pairs each "_data" slot with the
// test of the same name, calling the test once for each data row. The tests share no state: each
// builds its own window fixture or model, so they can be reordered or run alone.
class TestVerbList : public QObject {
    Q_OBJECT

  private slots:
    void rowShowsRecord_data();
    void rowShowsRecord();
    void compareSuffixOrders_data();
    void compareSuffixOrders();
    void sortOrders_data();
    void sortOrders();
    void sortAgreesWithRowComparison_data();
    void sortAgreesWithRowComparison();
    void spanishSortIsAlphabetical_data();
    void spanishSortIsAlphabetical();
    void spanishSortOfManyRowsIsQuick();
    void suffixSortAlignsSpanishColumnRight();
    void sortKeepsSelectionAndButtonFocusesList();
    void rowsAddedAfterSortStayWhereTheyAre();
    void newOnEmptyList();
    void duplicateWithoutSelectionDoesNothing();
    void duplicateInsertsCopyAfterSource();
    void deleteSelectsFollowingRow_data();
    void deleteSelectsFollowingRow();
    void deleteKeyWithAnyModifiers_data();
    void deleteKeyWithAnyModifiers();
    void mousePressBelowLastRowSelectsLastRow();
    void mousePressBesideColumnsSelectsThatRow();
    void listCommandsAndModified();
};

// The Ref column and the word "oneself" have separate sources. Ref comes from the Spanish ending,
// "oneself" from the English reflexive flag; the last row has "reírse" with the flag off and
// expects "se" next to a plain "laugh".
void TestVerbList::rowShowsRecord_data() {
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("reflexive");
    QTest::addColumn<QString>("clarifier");
    QTest::addColumn<int>("stemChange");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QStringList>("shown"); // English, Spanish, Ref, Stem, Diff

    // All the parts at once: "lavarse" is split into "lavar" and "se", and the English text is
    // built as "wash", then " oneself" for the flag, then the clarifier in brackets.
    QTest::newRow("reflexive with clarifier")
        << "lavarse"
        << "wash" << true << "clean" << 0 << 2
        << QStringList{"wash oneself (clean)", "lavar", "se", "", "2"};
    QTest::newRow("plain") << "lavar"
                           << "wash" << false << "" << 0 << 1
                           << QStringList{"wash", "lavar", "", "", "1"};
    QTest::newRow("clarifier only")
        << "comer"
        << "eat" << false << "lunch" << 0 << 1 << QStringList{"eat (lunch)", "comer", "", "", "1"};
    // The ending is split off even when nothing remains before it, which leaves the Spanish column
    // empty.
    QTest::newRow("just se") << "se"
                             << "" << false << "" << 0 << 4 << QStringList{"", "", "se", "", "4"};
    // A text shorter than the two-letter ending must pass through whole; looking for the ending
    // without checking the length first would read before its start.
    QTest::newRow("one letter") << "s"
                                << "" << false << "" << 0 << 4 << QStringList{"", "s", "", "", "4"};
    // The ending is matched by case, so "SE" stays part of the verb and Ref is empty.
    QTest::newRow("capital SE is not a pronoun")
        << "lavarSE"
        << "wash" << false << "" << 0 << 4 << QStringList{"wash", "lavarSE", "", "", "4"};
    QTest::newRow("O -> UE") << "dormir"
                             << "sleep" << false << "" << 1 << 3
                             << QStringList{"sleep", "dormir", "", "UE", "3"};
    QTest::newRow("E -> IE") << "pensar"
                             << "think" << false << "" << 2 << 3
                             << QStringList{"think", "pensar", "", "IE", "3"};
    QTest::newRow("E -> I") << "pedir"
                            << "ask" << false << "" << 3 << 3
                            << QStringList{"ask", "pedir", "", "I", "3"};
    QTest::newRow("E -> YE") << "errar"
                             << "err" << false << "" << 4 << 3
                             << QStringList{"err", "errar", "", "YE", "3"};
    QTest::newRow("O -> HUE") << "oler"
                              << "smell" << false << "" << 5 << 3
                              << QStringList{"smell", "oler", "", "HUE", "3"};
    QTest::newRow("I accent") << "reunir"
                              << "gather" << false << "" << 6 << 3
                              << QStringList{"gather", "reunir", "", "\u00cd", "3"};
    QTest::newRow("U accent") << "aunar"
                              << "unite" << false << "" << 7 << 3
                              << QStringList{"unite", "aunar", "", "\u00da", "3"};
    // Stem values 1 to 7 have a label. The value 8 here and -1 in the next row lie just outside on
    // either side and must show an empty cell, as 0 does.
    QTest::newRow("stem beyond the table")
        << "hablar"
        << "speak" << false << "" << 8 << 10 << QStringList{"speak", "hablar", "", "", "10"};
    QTest::newRow("negative stem")
        << "hablar"
        << "speak" << false << "" << -1 << 1 << QStringList{"speak", "hablar", "", "", "1"};
    QTest::newRow("accented letters")
        << "reírse"
        << "laugh" << false << "" << 0 << 2 << QStringList{"laugh", "reír", "se", "", "2"};
}

// The editor changes records in place and calls updateRow; the row follows.
void TestVerbList::rowShowsRecord() {
    QFETCH(QString, spanish);
    QFETCH(QString, english);
    QFETCH(bool, reflexive);
    QFETCH(QString, clarifier);
    QFETCH(int, stemChange);
    QFETCH(int, difficulty);
    QFETCH(QStringList, shown);

    // The braces matter: with std::string() in their place, the line would declare a function and
    // not a fixture. The list starts empty, so the record that New adds is row 0.
    TWindowFixture fixture(std::string{});
    TMain& main = fixture.open();
    child<QPushButton>(main, "btNew")->click();
    // The reference points into the list's own record, so the assignments below change what the
    // window holds and not a copy.
    tVerbContainer& record = *recordAt(main, 0);
    record.spanish.infinitive = toCp1252(spanish);
    record.spanish.stemChange = static_cast<std::int8_t>(stemChange);
    record.english.infinitive = toCp1252(english);
    record.english.reflexive = reflexive;
    record.english.clarifier = toCp1252(clarifier);
    record.difficulty = difficulty;
    updateRow(main, 0);

    QStringList texts;
    // Columns are read in the order English, Spanish, Ref, Stem, Diff. Since whole lists are
    // compared, a change in the number or order of columns fails here too.
    for (int c = 0; c < COLUMN_COUNT; ++c)
        texts << cell(main, 0, c);
    QCOMPARE(texts, shown);
}

// The comparison runs from the last letter towards the first. For "hablar" and "comer" the final r
// is equal, then a against e decides; for "hablar" and "amar" both r and a are equal and l against
// m decides.
void TestVerbList::compareSuffixOrders_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    QTest::newRow("r equal, a before e") << "hablar"
                                         << "comer" << -1;
    QTest::newRow("e before i") << "comer"
                                << "vivir" << -1;
    QTest::newRow("l before m") << "hablar"
                                << "amar" << -1;
    QTest::newRow("m after l") << "amar"
                               << "hablar" << 1;
    QTest::newRow("equal") << "amar"
                           << "amar" << 0;
    // When one text is used up while everything so far is equal, the shorter one is less: "ar" is
    // a whole ending of "amar".
    QTest::newRow("shorter is less") << "ar"
                                     << "amar" << -1;
    QTest::newRow("longer is more") << "amar"
                                    << "ar" << 1;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    QTest::newRow("empty is less") << ""
                                   << "a" << -1;
    // From the end, r is equal and then í (0xED) meets i (0x69). The expected -1 means that bytes
    // above 127 rank below ASCII, as they do when read as signed values. This differs from the
    // alphabetical order used by the Spanish sort.
    QTest::newRow("accent below ASCII") << "re\u00edr"
                                        << "reir" << -1;
    QTest::newRow("enye below ASCII") << "\u00f1"
                                      << "a" << -1;
    QTest::newRow("capital before small") << "A"
                                          << "a" << -1;
    // The last letters decide at once: R (0x52) is below r (0x72), so the equal letters before
    // them are never weighed.
    QTest::newRow("case is not folded") << "amaR"
                                        << "amar" << -1;
}

void TestVerbList::compareSuffixOrders() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);
    const int result = compareSuffix(toCp1252(a), toCp1252(b));
    // Reduces the result to -1, 0 or 1, because only the sign counts. A difference of 5 becomes 1
    // - 0 = 1.
    QCOMPARE((result > 0) - (result < 0), expected);
}

// Rows are identified by their English text, which makes the expected order readable even where
// two Spanish cells look the same, such as "amar" and "amarse" without its ending.
void TestVerbList::sortOrders_data() {
    QTest::addColumn<QString>("trigger"); // a button's name, or "header N"
    QTest::addColumn<QStringList>("verbs");
    QTest::addColumn<QStringList>("englishInOrder");

    // "Zurrar" must come last although capital Z has a lower byte value than the small letters, so
    // this order also shows that case does not split the list.
    const QStringList spanishVerbs{"comer|eat", "abrir|open", "hablar|speak", "\u00f1apar|nap",
                                   "Zurrar|thrash"};
    // Spanish alphabetical order: \u00f1 comes after n, before z.
    const QStringList spanishOrder{"open", "eat", "speak", "nap", "thrash"};
    QTest::newRow("Spanish button") << "btSpanish" << spanishVerbs << spanishOrder;
    QTest::newRow("Spanish header") << "header 1" << spanishVerbs << spanishOrder;

    // "amarse" takes part as "amar", because the ending is in the Ref column. It ties with the
    // plain "amar", which must come first although it is later in the input, so the tie is not
    // left to the original order. "reír" leads because í ranks below ASCII here.
    QTest::newRow("suffix") << "btSpanishSuffix"
                            << QStringList{"vivir|live", "amarse|adore", "comer|eat",
                                           "amar|love",  "hablar|speak", "re\u00edr|laugh"}
                            << QStringList{"laugh", "speak", "love", "adore", "eat", "live"};

    // Folding a-z to A-Z puts "_" (0x5F) after every letter.
    const QStringList englishVerbs{"zapar|Zap", "manzanar|apple", "rayar|_x", "hachar|ax"};
    // By plain byte values the order would be Zap, _x, apple, ax. Folding to small letters would
    // put _x first, so this result fits folding to capitals only.
    const QStringList englishOrder{"apple", "ax", "Zap", "_x"};
    QTest::newRow("English button") << "btEnglish" << englishVerbs << englishOrder;
    QTest::newRow("English header") << "header 0" << englishVerbs << englishOrder;

    QTest::newRow("Ref, then Spanish")
        << "header 2" << QStringList{"lavarse|wash", "comer|eat", "abrir|open", "bañarse|bathe"}
        << QStringList{"open", "eat", "bathe", "wash"};

    // Sorts by the label shown and not by the stored number: empty, HUE, I, IE, UE, YE, Í, Ú. The
    // accented labels come last here, unlike in the suffix comparison. The two verbs without a
    // label are then ordered by their Spanish text.
    QTest::newRow("Stem, then Spanish")
        << "header 3" << QStringList{"aunar|unite|7",  "reunir|gather|6", "dormir|sleep|1",
                                     "hablar|speak|0", "pensar|think|2",  "pedir|ask|3",
                                     "errar|err|4",    "oler|smell|5",    "abrir|open|0"}
        << QStringList{"open", "speak", "smell", "ask", "think", "sleep", "err", "gather", "unite"};

    // Difficulties compare as text, so "10" falls between "1" and "3". The two verbs with "3" are
    // ordered as beber, vivir, the reverse of their input order.
    QTest::newRow("Diff as text, then Spanish")
        << "header 4"
        << QStringList{"hablar|speak|0|4", "comer|eat|0|10", "vivir|live|0|3", "abrir|open|0|1",
                       "beber|drink|0|3"}
        << QStringList{"open", "eat", "drink", "live", "speak"};
}

void TestVerbList::sortOrders() {
    QFETCH(QString, trigger);
    QFETCH(QStringList, verbs);
    QFETCH(QStringList, englishInOrder);

    TWindowFixture fixture(verbsFromLines(verbs));
    TMain& main = fixture.openShown();
    const auto sort = [&] {
        // "header " has 7 characters, so mid(7) leaves the column number; any other trigger is
        // taken as the object name of a button.
        if (trigger.startsWith(QLatin1String("header ")))
            clickHeader(main, trigger.mid(7).toInt());
        else
            QTest::mouseClick(main.findChild<QPushButton*>(trigger), Qt::LeftButton);
    };
    sort();
    QCOMPARE(column(main, COLUMN_ENGLISH), englishInOrder);

    // Asking again sorts again in the same direction.
    sort();
    QCOMPARE(column(main, COLUMN_ENGLISH), englishInOrder);
}

namespace {

// Records made of a few pieces each, so that many texts share prefixes,
// suffixes and whole values, with capitals, "_" and bytes above 127.
std::vector<tVerbContainer> mixedRecords(int count) {
    // The small set of pieces makes ties and shared prefixes frequent, and the high bytes show up
    // any difference between signed and unsigned comparison.
    static const char* const pieces[] = {"a",    "b",    "z",    "A",    "Z",  "_", "[",
                                         "\x80", "\xE1", "\xF1", "\xFF", "se", "r", " "};
    static const std::int32_t difficulties[] = {1, 2, 3, 4, 10, 12};
    // The fixed seed makes each run test the same records. The standard fixes the output of
    // mt19937 but not that of its distributions, so the plain remainder below also keeps the data
    // equal across standard libraries.
    std::mt19937 random(7);
    const auto text = [&] {
        std::string result;
        // Zero to three pieces; about one text in four is empty. The count is drawn once, before
        // the loop draws any piece.
        for (int n = static_cast<int>(random() % 4); n > 0; --n)
            result += pieces[random() % std::size(pieces)];
        return result;
    };
    std::vector<tVerbContainer> records;
    for (int i = 0; i < count; ++i) {
        tVerbContainer record;
        record.spanish.infinitive = text();
        record.english.infinitive = text();
        record.english.reflexive = random() % 4 == 0;
        // Gives -1 to 8, one step past the labelled stem values at the top and below the unchanged
        // value 0 at the bottom. The inner cast makes the subtraction signed, so that 0 turns into
        // -1 without wrapping round.
        record.spanish.stemChange = static_cast<std::int8_t>(static_cast<int>(random() % 10) - 1);
        record.difficulty = difficulties[random() % std::size(difficulties)];
        records.push_back(record);
    }
    return records;
}

// Builds a row that carries only its texts, with the flag that says they are filled in. Any other
// field keeps its default, so the comparison works from what the row shows and not from keys left
// by the sort.
TVerbListModel::tRow rowOf(const TVerbListModel& model, int row) {
    TVerbListModel::tRow result;
    result.texts = model.rowTexts(row);
    result.hasTexts = true;
    return result;
}

} // namespace

// The column is declared as int and Qt Test demands the exact type, hence the conversion of each
// enumerator.
void TestVerbList::sortAgreesWithRowComparison_data() {
    QTest::addColumn<int>("order");
    QTest::newRow("Spanish") << int(SORT_SPANISH_INFINITIVE);
    QTest::newRow("suffix") << int(SORT_SPANISH_SUFFIX);
    QTest::newRow("English") << int(SORT_ENGLISH_INFINITIVE);
    QTest::newRow("Ref") << int(SORT_REF);
    QTest::newRow("Stem") << int(SORT_STEM);
    QTest::newRow("Diff") << int(SORT_DIFF);
}

// The list sorts through precomputed keys; the result must be the order of
// the row comparison itself, keeping rows that compare equal in their order.
void TestVerbList::sortAgreesWithRowComparison() {
    QFETCH(int, order);
    TVerbListModel model;
    model.appendRecords(mixedRecords(500));
    // Records are recognised by address, which works because sorting reorders the rows and leaves
    // the records where they are. Equal contents could not tell two records apart.
    std::map<const tVerbContainer*, int> placeBefore;
    for (int row = 0; row < model.rowCount(); ++row)
        placeBefore[model.record(row)] = row;

    model.sortRows(static_cast<std::int8_t>(order));
    // Checking neighbours is enough: with a consistent comparison, each pair in order means the
    // whole list is in order.
    for (int row = 1; row < model.rowCount(); ++row) {
        const int comparison =
            compareRows(rowOf(model, row - 1), rowOf(model, row), static_cast<std::int8_t>(order));
        QVERIFY2(comparison <= 0,
                 qPrintable(QStringLiteral("rows %1 and %2").arg(row - 1).arg(row)));
        // Equal rows must keep their earlier sequence. The check is strict because no two rows
        // share a starting place.
        if (comparison == 0)
            QVERIFY(placeBefore[model.record(row - 1)] < placeBefore[model.record(row)]);
    }
}

void TestVerbList::spanishSortIsAlphabetical_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("verbs"); // in file order
    QTest::addColumn<QStringList>("shown"); // the Spanish column once sorted

    // The ñ has to land between two plain letters. By byte value "ñublar" (0xF1) would follow
    // "odiar", or precede "nadar" if bytes are signed; the alphabet puts it after "nutrir" and
    // before "odiar".
    const QStringList enye{"\u00f1ublar|cloud", "nublar|cloud over", "nutrir|feed", "odiar|hate",
                           "nadar|swim"};
    const QStringList enyeOrder{"nadar", "nublar", "nutrir", "\u00f1ublar", "odiar"};
    QTest::newRow("n, then \u00f1, then o") << "btSpanish" << enye << enyeOrder;
    QTest::newRow("the same by the header") << "header 1" << enye << enyeOrder;
    // An accented letter sorts with its plain form: "oír" follows "odiar" because i comes after d,
    // and "reír" stands between "reinar" and "reunir" as "reir" would.
    QTest::newRow("accents weigh after letters")
        << "btSpanish"
        << QStringList{"re\u00edr|laugh", "reunir|gather",  "o\u00edr|hear", "odiar|hate",
                       "reinar|reign",    "ocurrir|happen", "atar|tie"}
        << QStringList{"atar", "ocurrir", "odiar", "o\u00edr", "reinar", "re\u00edr", "reunir"};
    // "ñublar" appears twice in the result: the first is the plain verb, the last is "ñublarse",
    // whose ending is in the Ref column and moves it behind all rows with an empty Ref.
    QTest::newRow("a tie after Ref is alphabetical")
        << "header 2"
        << QStringList{"\u00f1ublarse|cloud over", "oler|smell", "nadar|swim", "\u00f1ublar|cloud",
                       "bajar|lower"}
        << QStringList{"bajar", "nadar", "\u00f1ublar", "oler", "\u00f1ublar"};
}

// The list's Spanish orders follow the alphabet; the file keeps its own.
void TestVerbList::spanishSortIsAlphabetical() {
    QFETCH(QString, trigger);
    QFETCH(QStringList, verbs);
    QFETCH(QStringList, shown);

    TWindowFixture fixture(verbsFromLines(verbs));
    TMain& main = fixture.openShown();
    if (trigger.startsWith(QLatin1String("header ")))
        clickHeader(main, trigger.mid(7).toInt());
    else
        QTest::mouseClick(main.findChild<QPushButton*>(trigger), Qt::LeftButton);
    QCOMPARE(column(main, COLUMN_SPANISH), shown);

    // Sorting does not mark the window as modified, as listCommandsAndModified checks, so the flag
    // is set by hand before saving.
    setModified(main, true);
    QVERIFY(main.saveVerbs());
    // The expected file is built from the original lines and not from the sorted list, using
    // compareInfinitives. The byte comparison therefore fails if the list's alphabetical order
    // leaks into the file.
    std::vector<tVerbContainer> fileOrder = verbsFromLines(verbs);
    std::stable_sort(fileOrder.begin(), fileOrder.end(),
                     [](const tVerbContainer& a, const tVerbContainer& b) {
                         return compareInfinitives(a, b) < 0;
                     });
    QCOMPARE(fixture.fileBytes(), formatVerbFile(fileOrder));
}

// Collation keys are made once a row, so a large list sorts in moments.
void TestVerbList::spanishSortOfManyRowsIsQuick() {
    static const char* const starts[] = {"n", "\xF1", "o", "\xF3", "a", "\xE1", "re", "r\xED"};
    std::vector<tVerbContainer> records;
    // The factor 7919 shares no divisor with 100003, so all 100000 numbers differ and arrive
    // scattered, not sorted. For i = 1 the verb is "\xF1" "7919ar". The largest product, 99999 *
    // 7919, is about 792 million and fits in a 32-bit int.
    for (int i = 0; i < 100000; ++i)
        records.push_back(
            makeVerb(std::string(starts[i % 8]) + std::to_string(i * 7919 % 100003) + "ar", "x"));
    TVerbListModel model;
    model.appendRecords(std::move(records));
    QElapsedTimer timer;
    timer.start();
    // The model is used without a view, so only sorting is timed. The English texts are all "x",
    // which makes the middle sort a run of ties, and the last sort returns to the Spanish order
    // that is checked below.
    model.sortRows(SORT_SPANISH_INFINITIVE);
    model.sortRows(SORT_ENGLISH_INFINITIVE);
    model.sortRows(SORT_SPANISH_INFINITIVE);
    // The limit is loose on purpose of surviving slow machines: it covers three sorts of 100000
    // rows and catches a change in the order of cost, not a small slowdown.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    // Runs after the time is checked, so these comparisons do not count towards the limit.
    for (int row = 1; row < model.rowCount(); ++row)
        QVERIFY(compareSpanish(model.rowTexts(row - 1)[COLUMN_SPANISH],
                               model.rowTexts(row)[COLUMN_SPANISH]) <= 0);
}

void TestVerbList::suffixSortAlignsSpanishColumnRight() {
    TWindowFixture fixture({makeVerb("hablar", "speak"), makeVerb("comer", "eat")});
    TMain& main = fixture.openShown();
    const auto spanishAlignment = [&] {
        return horizontalAlignment(
            verbList(main)->model()->index(0, COLUMN_SPANISH).data(Qt::TextAlignmentRole));
    };
    const auto headerAlignment = [&] {
        return horizontalAlignment(verbList(main)->model()->headerData(
            COLUMN_SPANISH, Qt::Horizontal, Qt::TextAlignmentRole));
    };
    QCOMPARE(spanishAlignment(), Qt::AlignLeft);

    // The suffix order lines up the verb endings at the right edge, and both the cells and the
    // header must follow.
    QTest::mouseClick(child<QPushButton>(main, "btSpanishSuffix"), Qt::LeftButton);
    QCOMPARE(int(sortOrder(main)), int(SORT_SPANISH_SUFFIX));
    QCOMPARE(spanishAlignment(), Qt::AlignRight);
    QCOMPARE(headerAlignment(), Qt::AlignRight);

    clickHeader(main, COLUMN_SPANISH);
    QCOMPARE(int(sortOrder(main)), int(SORT_SPANISH_INFINITIVE));
    QCOMPARE(spanishAlignment(), Qt::AlignLeft);
    QCOMPARE(headerAlignment(), Qt::AlignLeft);

    // Goes back to the suffix order first, so that leaving it through an unrelated column is
    // tested too, not only through the Spanish header.
    QTest::mouseClick(child<QPushButton>(main, "btSpanishSuffix"), Qt::LeftButton);
    clickHeader(main, COLUMN_DIFF);
    QCOMPARE(int(sortOrder(main)), int(SORT_DIFF));
    QCOMPARE(spanishAlignment(), Qt::AlignLeft);
}

void TestVerbList::sortKeepsSelectionAndButtonFocusesList() {
    TWindowFixture fixture(
        {makeVerb("comer", "eat"), makeVerb("abrir", "open"), makeVerb("hablar", "speak")});
    TMain& main = fixture.openShown();
    // Row 0 is selected when the window opens. Keeping the record's address lets the test tell the
    // same record from the same row number: "comer" moves to row 1 in Spanish order, and "eat"
    // returns to row 0 in English order.
    const tVerbContainer* selected = main.selectedRecord(); // comer
    // Puts the focus somewhere other than the list, otherwise the move to the list could not be
    // seen.
    child<QPushButton>(main, "btNew")->setFocus();

    QTest::mouseClick(child<QPushButton>(main, "btSpanish"), Qt::LeftButton);
    QCOMPARE(main.selectedRecord(), selected);
    QCOMPARE(main.selectedRow(), 1);
    QCOMPARE(QApplication::focusWidget(), verbList(main));

    // A header click sorts without moving the focus.
    child<QPushButton>(main, "btNew")->setFocus();
    clickHeader(main, COLUMN_ENGLISH);
    QCOMPARE(main.selectedRecord(), selected);
    QCOMPARE(main.selectedRow(), 0);
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>(main, "btNew"));
}

void TestVerbList::rowsAddedAfterSortStayWhereTheyAre() {
    TWindowFixture fixture({makeVerb("comer", "eat"), makeVerb("abrir", "open")});
    TMain& main = fixture.openShown();
    QTest::mouseClick(child<QPushButton>(main, "btSpanish"), Qt::LeftButton);
    child<QPushButton>(main, "btNew")->click();
    // New appends at the end even though the list is sorted and an empty infinitive belongs first.
    QCOMPARE(column(main, COLUMN_SPANISH), (QStringList{"abrir", "comer", ""}));
    // Until the next sort, which puts the empty infinitive first.
    QTest::mouseClick(child<QPushButton>(main, "btSpanish"), Qt::LeftButton);
    QCOMPARE(column(main, COLUMN_SPANISH), (QStringList{"", "abrir", "comer"}));
}

void TestVerbList::newOnEmptyList() {
    TWindowFixture fixture(std::string{});
    TMain& main = fixture.openShown();
    QTest::mouseClick(child<QPushButton>(main, "btNew"), Qt::LeftButton);
    QCOMPARE(main.rowCount(), 1);
    QCOMPARE(main.selectedRow(), 0);
    QCOMPARE(column(main, COLUMN_DIFF), QStringList{"4"});
    QCOMPARE(column(main, COLUMN_ENGLISH), QStringList{""});
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QStringLiteral("1"));
    // New's record equals a default one, so the "4" in the Diff column is the default difficulty
    // of a record.
    QVERIFY(*recordAt(main, 0) == tVerbContainer{});
    // The focus is checked only when the window has this field; the user can then type the
    // infinitive straight away.
    if (child<TSpanishEdit>(main, "edInfinitive"))
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(child<TSpanishEdit>(main, "edInfinitive")));
}

void TestVerbList::duplicateWithoutSelectionDoesNothing() {
    TWindowFixture fixture(std::string{});
    TMain& main = fixture.openShown();
    QTest::mouseClick(child<QPushButton>(main, "btCopy"), Qt::LeftButton);
    QCOMPARE(main.rowCount(), 0);
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QStringLiteral("0"));
}

void TestVerbList::duplicateInsertsCopyAfterSource() {
    // The clarifier and a difficulty other than the usual 1 make the comparison below cover more
    // than the two infinitives.
    tVerbContainer comer = makeVerb("comer", "eat", 0, 2);
    comer.english.clarifier = "lunch";
    TWindowFixture fixture({makeVerb("hablar", "speak"), comer, makeVerb("vivir", "live")});
    TMain& main = fixture.openShown();

    main.selectRow(1);
    QTest::mouseClick(child<QPushButton>(main, "btCopy"), Qt::LeftButton);
    QCOMPARE(column(main, COLUMN_SPANISH), (QStringList{"hablar", "comer", "comer", "vivir"}));
    // The selection moves to the copy, one row below its source.
    QCOMPARE(main.selectedRow(), 2);
    QVERIFY(*recordAt(main, 2) == comer);
    QVERIFY(recordAt(main, 2) != recordAt(main, 1)); // a copy, not the same record
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QStringLiteral("4"));

    // Copying the last row means inserting at the very end, at row 4, where no following row
    // exists.
    main.selectRow(3);
    QTest::mouseClick(child<QPushButton>(main, "btCopy"), Qt::LeftButton);
    QCOMPARE(column(main, COLUMN_SPANISH),
             (QStringList{"hablar", "comer", "comer", "vivir", "vivir"}));
    QCOMPARE(main.selectedRow(), 4);
}

void TestVerbList::deleteSelectsFollowingRow_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("selectedAfter");

    // The selection keeps its row number, now held by the row that moved up. Only when the last
    // row goes does it step back, from 2 to 1, and -1 stands for no selection once the list is
    // empty.
    QTest::newRow("middle of three") << 3 << 1 << QStringList{"abrir", "comer"} << 1;
    QTest::newRow("first of three") << 3 << 0 << QStringList{"beber", "comer"} << 0;
    QTest::newRow("last of three") << 3 << 2 << QStringList{"abrir", "beber"} << 1;
    QTest::newRow("the only row") << 1 << 0 << QStringList{} << -1;
}

void TestVerbList::deleteSelectsFollowingRow() {
    QFETCH(int, rows);
    QFETCH(int, deleted);
    QFETCH(QStringList, remaining);
    QFETCH(int, selectedAfter);

    const std::vector<tVerbContainer> all{makeVerb("abrir", "open"), makeVerb("beber", "drink"),
                                          makeVerb("comer", "eat")};
    // Takes the first rows of the list, so the case with one row holds only "abrir".
    TWindowFixture fixture(std::vector<tVerbContainer>(all.begin(), all.begin() + rows));
    TMain& main = fixture.openShown();
    main.selectRow(deleted);
    QTest::mouseClick(child<QPushButton>(main, "btDelete"), Qt::LeftButton);
    QCOMPARE(column(main, COLUMN_SPANISH), remaining);
    QCOMPARE(main.selectedRow(), selectedAfter);
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QString::number(remaining.size()));
    QVERIFY(fixture.boxes.shown().empty()); // never a confirmation

    // Delete with nothing left, or nothing selected, does nothing.
    verbList(main)->clearSelection();
    // clearSelection leaves the view's current index as it is, so the button must act on the
    // selection; going by the current index would remove another row here.
    QTest::mouseClick(child<QPushButton>(main, "btDelete"), Qt::LeftButton);
    QCOMPARE(column(main, COLUMN_SPANISH), remaining);
}

void TestVerbList::deleteKeyWithAnyModifiers_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("none") << Qt::KeyboardModifiers();
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
    // Combining two flags already gives Qt::KeyboardModifiers. The single flags above are
    // converted because the data column accepts only that exact type.
    QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier);
}

void TestVerbList::deleteKeyWithAnyModifiers() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TWindowFixture fixture({makeVerb("abrir", "open"), makeVerb("beber", "drink")});
    TMain& main = fixture.openShown();
    verbList(main)->setFocus();
    QTest::keyClick(verbList(main), Qt::Key_Delete, modifiers);
    QCOMPARE(column(main, COLUMN_SPANISH), QStringList{"beber"});
    QCOMPARE(main.selectedRow(), 0);
    QVERIFY(fixture.boxes.shown().empty());

    // Other keys keep their usual meaning in the list.
    QTest::keyClick(verbList(main), Qt::Key_Backspace, modifiers);
    // One row is left for Backspace to remove, so an unchanged count shows that it does not act as
    // Delete.
    QCOMPARE(main.rowCount(), 1);
}

void TestVerbList::mousePressBelowLastRowSelectsLastRow() {
    TWindowFixture fixture(
        {makeVerb("abrir", "open"), makeVerb("beber", "drink"), makeVerb("comer", "eat")});
    TMain& main = fixture.openShown();
    QCOMPARE(main.selectedRow(), 0);
    // The focus starts on the button, so the press has to bring it to the list as well as move the
    // selection from row 0 to row 2.
    child<QPushButton>(main, "btNew")->setFocus();
    QTest::mouseClick(verbList(main)->viewport(), Qt::LeftButton, {}, belowLastRow(main));
    QCOMPARE(main.selectedRow(), 2);
    QCOMPARE(QApplication::focusWidget(), verbList(main));
    QTest::mouseClick(verbList(main)->viewport(), Qt::RightButton, {}, belowLastRow(main));
    QCOMPARE(main.selectedRow(), 2);

    // A press on a row still selects that row.
    const QRect second = verbList(main)->visualRect(verbList(main)->model()->index(1, 0));
    QTest::mouseClick(verbList(main)->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(main.selectedRow(), 1);
}

void TestVerbList::mousePressBesideColumnsSelectsThatRow() {
    TWindowFixture fixture({makeVerb("abrir", "open"), makeVerb("beber", "drink")});
    TMain& main = fixture.openShown();
    // This is the rectangle of row 1, the second row. Row 0 is selected at the start, so ending on
    // row 1 shows that the press took effect.
    const QRect first = verbList(main)->visualRect(verbList(main)->model()->index(1, 0));
    QHeaderView* header = verbList(main)->header();
    // Two pixels past the right edge of Diff, which this takes to be the rightmost column. Only
    // the height of the click then tells which row is meant.
    const int pastColumns =
        header->sectionViewportPosition(COLUMN_DIFF) + header->sectionSize(COLUMN_DIFF) + 2;
    // Without free space beside the columns the point would lie outside the viewport, so the test
    // is skipped and not failed.
    if (pastColumns >= verbList(main)->viewport()->width())
        QSKIP("the columns fill the whole width");
    QTest::mouseClick(verbList(main)->viewport(), Qt::LeftButton, {},
                      QPoint(pastColumns, first.center().y()));
    QCOMPARE(main.selectedRow(), 1);
}

// Sorting and New leave nothing to save (New's record is empty until its
// infinitive is typed); Duplicate and Delete, by button or key, change the
// database.
void TestVerbList::listCommandsAndModified() {
    TWindowFixture fixture(
        {makeVerb("abrir", "open"), makeVerb("beber", "drink"), makeVerb("comer", "eat")});
    TMain& main = fixture.openShown();
    QVERIFY(!main.modified());
    QTest::mouseClick(child<QPushButton>(main, "btSpanishSuffix"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(main, "btNew"), Qt::LeftButton);
    QVERIFY(!main.modified());
    // The order matters, since each command acts on the row the previous one left selected. New
    // makes 4 rows and selects its own, the copy makes 5, and the two deletions bring the count to
    // the 3 checked at the end.
    const std::function<void()> changes[] = {
        [&] { QTest::mouseClick(child<QPushButton>(main, "btCopy"), Qt::LeftButton); },
        [&] { QTest::mouseClick(child<QPushButton>(main, "btDelete"), Qt::LeftButton); },
        [&] { QTest::keyClick(verbList(main), Qt::Key_Delete); },
    };
    for (const std::function<void()>& change : changes) {
        // The flag is cleared before each command; otherwise the first one would hide a later one
        // that fails to set it.
        setModified(main, false);
        change();
        QVERIFY(main.modified());
    }
    QCOMPARE(main.rowCount(), 3);
}

// The test class is declared in a .cpp, so the output of moc is included at the end, after the
// class is known. Without it the Q_OBJECT members would have no definition.
QUELVORA_GUI_TEST_MAIN(TestVerbList)
#include "test_verblist.moc"
