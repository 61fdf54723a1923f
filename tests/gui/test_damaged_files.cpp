// Damaged and foreign data files, as users make them by editing lexidata.dat
// by hand or by copying it between machines. Each file opens the real
// window, which must show every record the reader accepts, take an edit
// through the editor, save, and hold every record again on the next read:
// nothing the user did not delete may disappear.
#include <QtTest>

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

#include <set>
#include <string>
#include <vector>

#include "conjugation/InfinitiveText.h"
#include "gui/common/SpanishEdit.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbFilterModel.h"
#include "support/GuiTestSupport.h"
#include "support/robustness_support.h"
#include "verbfile/VerbFile.h"

using namespace std::string_literals;
using namespace robustness;

namespace {

// Bytes beyond ASCII are written as octal escapes (\355 is the Windows-1252
// í, \303\255 its UTF-8 form), which never run on into the letters after them.
using tLines = std::vector<std::string>;

// A complete, ordinary record as its eleven lines.
tLines verbLines(const std::string& spanish, const std::string& english) {
    return {spanish,         "0", "1", english, english + "s", english + "ed", english + "ed",
            english + "ing", "",  "0", "1"};
}

tLines withLine(tLines lines, int index, const std::string& text) {
    lines[static_cast<std::size_t>(index)] = text;
    return lines;
}

std::string fileOf(const std::vector<tLines>& records, const std::string& lineEnd = "\r\n") {
    std::string bytes;
    for (const tLines& record : records)
        for (const std::string& line : record)
            bytes += line + lineEnd;
    return bytes;
}

const char* const plainVerbs[] = {"hablar", "comer",  "vivir",  "cantar", "beber",
                                  "subir",  "tomar",  "correr", "abrir",  "mirar",
                                  "vender", "partir", "lavar",  "temer",  "unir"};

// One ordinary record per value, with the value on the given line.
std::string valuesOnLine(int line, const std::vector<std::string>& values) {
    std::vector<tLines> records;
    for (std::size_t i = 0; i < values.size(); ++i)
        records.push_back(
            withLine(verbLines(plainVerbs[i % std::size(plainVerbs)], "do"), line, values[i]));
    return fileOf(records);
}

enum : int {
    LINE_INFINITIVE = 0,
    LINE_STEM = 1,
    LINE_RULE = 2,
    LINE_ENGLISH = 3,
    LINE_PRESENT = 4,
    LINE_CLARIFIER = 8,
    LINE_REFLEXIVE = 9,
    LINE_DIFFICULTY = 10,
};

std::string truncatedLastRecord() {
    const tLines first = withLine(verbLines("dormir", "sleep"), LINE_CLARIFIER, "at night");
    std::string bytes = fileOf({first, withLine(first, LINE_DIFFICULTY, "3")});
    bytes += "comer\r\n2\r\n0\r\neat"; // stops after the English infinitive, without a line end
    return bytes;
}

std::string cutInsideLastInfinitive() {
    return fileOf({verbLines("hablar", "speak"), verbLines("comer", "eat")}) + "viv";
}

std::string longLines() {
    const std::string tenThousand(10000, 'w');
    return fileOf({
        withLine(verbLines("hablar", "speak"), LINE_ENGLISH, tenThousand),
        withLine(verbLines("comer", "eat"), LINE_CLARIFIER, std::string(9999, 'c') + "!"),
        verbLines(std::string(9998, 'a') + "ar", "long"),
        verbLines(std::string(10000, 'x'), "dropped"), // no infinitive ending: the reader drops it
        withLine(verbLines("mirar", "look"), LINE_CLARIFIER, std::string(10000, 'v')),
        // Longer than an edit box holds; this is the record the test edits.
        withLine(verbLines("vivir", "live"), LINE_PRESENT, std::string(40000, 'p')),
    });
}

std::string nulBytes() {
    return fileOf({
        withLine(verbLines("hablar", "sp\0eak"s), LINE_CLARIFIER, "\0"s),
        verbLines("hab\0lar"s, "speak"),
        withLine(verbLines("comer", "eat"), LINE_STEM, "\0"s + "3"),
        verbLines("\0"s, "nothing"),
        withLine(verbLines("vivir", "live"), LINE_PRESENT, "li\0\0ves"s),
    });
}

std::string undefinedBytes() {
    const std::string undefined = "\201\215\217\220\235";
    return fileOf({
        withLine(verbLines("hablar", "speak" + undefined), LINE_CLARIFIER, undefined),
        verbLines(undefined + "ar", "odd"),
        verbLines("\200\237\240\377ir", "edges"),
        withLine(verbLines("comer", "eat"), LINE_PRESENT, "\235"),
    });
}

std::string onlyBlankLines() {
    std::string bytes;
    for (int i = 0; i < 30; ++i)
        bytes += "\r\n";
    for (int i = 0; i < 30; ++i)
        bytes += "\n";
    return bytes + "   \r\n\t\r\n";
}

std::string mixedLineEnds() {
    std::string bytes = fileOf({verbLines("hablar", "speak")}, "\n");
    bytes += fileOf({verbLines("comer", "eat")}, "\r\n");
    const tLines alternating = withLine(verbLines("vivir", "live"), LINE_CLARIFIER, "in\rside");
    for (std::size_t i = 0; i < alternating.size(); ++i)
        bytes += alternating[i] + (i % 2 ? "\n" : "\r\n");
    bytes += fileOf({verbLines("cantar", "sing")}, "\r\r\n"); // every field keeps one CR
    bytes += fileOf({withLine(verbLines("beber", "drink"), LINE_CLARIFIER, "tea\r")}, "\n");
    bytes += "subir\n0\r\n1\nclimb\r\nclimbs\nclimbed\r\nclimbed\nclimbing\r\n\n0\r\n2"; // no end
    return bytes;
}

// A file saved as UTF-8 by a text editor: -ír verbs, ñ, and characters that
// Windows-1252 cannot hold (an arrow and an emoji).
std::string utf8File(bool byteOrderMark) {
    const std::string bytes = fileOf({
        verbLines("o\303\255r", "hear"),
        verbLines("sonre\303\255r", "smile"),
        withLine(verbLines("re\303\255rse", "laugh"), LINE_CLARIFIER, "at \342\206\222 someone"),
        verbLines("ba\303\261arse", "bathe"),
        withLine(verbLines("so\303\261ar", "dream"), LINE_CLARIFIER,
                 "\360\237\230\200 \342\202\254"),
        verbLines("ca\303\261ir", "dye"),
    });
    return byteOrderMark ? "\357\273\277" + bytes : bytes;
}

// The same verbs as Windows-1252 bytes: read exactly as they stand.
std::string windows1252File() {
    return fileOf({
        verbLines("o\355r", "hear"),
        verbLines("sonre\355r", "smile"),
        withLine(verbLines("re\355rse", "laugh"), LINE_CLARIFIER, "caf\351 \200"),
        verbLines("ba\361arse", "bathe"),
    });
}

// The reader names every record it leaves out that held some text, and the
// window says what that means for the next save.
const QStringList leftOutAdvice = {
    QString(), QStringLiteral("What was left out is not saved again. The first save keeps "
                              "lexidata.dat as it is now beside it as lexidata.dat.bak, so "
                              "nothing is lost.")};

// A record completed from the values before it is kept, and said to be.
const QString completedAdvice =
    QStringLiteral("The completed verbs are saved with the values they took. The first save "
                   "keeps lexidata.dat as it is now beside it as lexidata.dat.bak.");

QStringList completed(const QString& note) {
    return QStringList{note, QString(), completedAdvice};
}

QStringList leftOut(int line, const QString& shown) {
    return QStringList{QStringLiteral("Line %1: the verb \"%2\" was left out: its Spanish "
                                      "infinitive does not end in -ar, -er or -ir (with or "
                                      "without \"se\").")
                           .arg(line)
                           .arg(shown)} +
           leftOutAdvice;
}

// Ten ordinary records, as a file whose lines end as given.
std::string tenVerbs(const std::string& lineEnd = "\r\n") {
    std::vector<tLines> records;
    for (int i = 0; i < 10; ++i)
        records.push_back(verbLines(plainVerbs[i], "do"));
    return fileOf(records, lineEnd);
}

// The ten records with lines inserted before, or removed from, line `at`
// (counted from 0; record k starts at line 11 * k).
std::string tenVerbsWith(std::size_t at, int removed, const std::vector<std::string>& inserted) {
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i)
        for (const std::string& line : verbLines(plainVerbs[i], "do"))
            lines.push_back(line);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at),
                lines.begin() + static_cast<std::ptrdiff_t>(at) + removed);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
    return fileOf({lines});
}

// The ten records as UTF-16 with a byte-order mark.
std::string tenVerbsUtf16(bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : tenVerbs())
        bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
}

const QString utf8Note =
    QStringLiteral("The file was read as UTF-8 and will be saved as Windows-1252.");

QByteArray asBytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromBytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// ---------------------------------------------------------------------------
// The user's hands

void clickRow(TMain& main, int row) {
    const QModelIndex index = shownRows(main)->mapFromSource(verbModel(main)->index(row, 0));
    verbList(main)->scrollTo(index);
    QTest::mouseClick(verbList(main)->viewport(), Qt::LeftButton, {},
                      verbList(main)->visualRect(index).center());
}

void clickTab(TMain& main, QWidget* page) {
    QTabBar* bar = child<QTabWidget>(main, "pcSetup")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->tabRect(child<QTabWidget>(main, "pcSetup")->indexOf(page)).center());
}

// Clicks the item's round box, which is what a radio button answers to.
void clickRadioItem(QButtonGroup* group, int item) {
    QAbstractButton* button = group->button(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Clicks into the box, selects its whole text and types over it.
void typeOver(QLineEdit* box, const QString& text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(box, text);
}

QWidget* conjugationPage(const TMain& main, int i) {
    QWidget* const pages[] = {
        child<QWidget>(main, "tsIndicative"), child<QWidget>(main, "tsPerfect"),
        child<QWidget>(main, "tsSubjunctive"), child<QWidget>(main, "tsCommand"),
        child<QWidget>(main, "tsProgressive")};
    return pages[i];
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT

  private slots:
    void opensEditsAndSavesEveryRecord_data();
    void opensEditsAndSavesEveryRecord();
    void everyRecordShowsOnEveryPage_data();
    void everyRecordShowsOnEveryPage();
    void manyForeignLinesGiveOneShortWarning();
    void completedRecordIsNamedAndTheFirstSaveKeepsABackup();
};

void TestDamagedFiles::opensEditsAndSavesEveryRecord_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<QStringList>("warnings");

    QTest::newRow("stem change out of range")
        << asBytes(valuesOnLine(LINE_STEM, {"8", "-1", "127", "-128", "128", "258", "-300",
                                            "99999999999999999999", "  +7 and more", "none"}))
        << 10
        << completed(QStringLiteral("Line 100: the verb \"mirar\" was completed: line 101 "
                                    "(\"none\") is not a number; the value of the record before "
                                    "it, 7, was kept."));
    QTest::newRow("rule out of range")
        << asBytes(valuesOnLine(
               LINE_RULE, {"24", "-1", "127", "-128", "255", "1000", "-99999999999999999999", "x"}))
        << 8
        << completed(QStringLiteral("Line 78: the verb \"correr\" was completed: line 80 (\"x\") "
                                    "is not a number; the value of the record before it, 1, was "
                                    "kept."));
    QTest::newRow("difficulty out of range")
        << asBytes(
               valuesOnLine(LINE_DIFFICULTY, {"0", "5", "-7", "2147483647", "2147483648",
                                              "-2147483649", "99999999999999999999", "10", "junk"}))
        << 9
        << completed(QStringLiteral("Line 89: the verb \"abrir\" was completed: line 99 "
                                    "(\"junk\") is not a number; the value of the record before "
                                    "it, 10, was kept."));
    QTest::newRow("reflexive out of range")
        << asBytes(valuesOnLine(LINE_REFLEXIVE, {"7", "-1", "2", "256", "0x1", "-0", "junk"})) << 7
        << completed(QStringLiteral("Line 67: the verb \"tomar\" was completed: line 76 "
                                    "(\"junk\") is not a number; the value of the record before "
                                    "it, 0, was kept."));
    QTest::newRow("truncated last record")
        << asBytes(truncatedLastRecord()) << 3
        << completed(QStringLiteral("Line 23: the verb \"comer\" was completed: the file ends "
                                    "after line 26, so its last 7 lines keep the values of the "
                                    "record before it."));
    QTest::newRow("cut inside the last infinitive")
        << asBytes(cutInsideLastInfinitive()) << 2 << leftOut(23, QStringLiteral("viv"));
    QTest::newRow("lines of 10,000 characters")
        << asBytes(longLines()) << 5 << leftOut(34, QString(40, QLatin1Char('x')) + "...");
    // A record whose infinitive is a lone NUL holds English text: it is named.
    QTest::newRow("NUL bytes")
        << asBytes(nulBytes()) << 4
        << QStringList{QStringLiteral(
                           "Line 23: the verb \"comer\" was completed: line 24 (\"\\x003\") is "
                           "not a number; the value of the record before it, 0, was kept."),
                       QStringLiteral(
                           "Line 34: a verb with no Spanish infinitive was left out (English "
                           "\"nothing\").")} +
               leftOutAdvice;
    QTest::newRow("bytes Windows-1252 leaves undefined")
        << asBytes(undefinedBytes()) << 4 << QStringList();
    QTest::newRow("only blank lines") << asBytes(onlyBlankLines()) << 0 << QStringList();
    QTest::newRow("mixed CR LF and LF")
        << asBytes(mixedLineEnds()) << 5 << leftOut(34, QStringLiteral("cantar\\x0D"));
    const QStringList foreign = {
        utf8Note,
        QStringLiteral("Line 31: the character U+2192 cannot be stored and was replaced by '?'."),
        QStringLiteral("Line 53: the character U+1F600 cannot be stored and was replaced by '?'.")};
    QTest::newRow("UTF-8 from a text editor") << asBytes(utf8File(false)) << 6 << foreign;
    QTest::newRow("UTF-8 with a byte-order mark") << asBytes(utf8File(true)) << 6 << foreign;
    QTest::newRow("Windows-1252 with the same verbs")
        << asBytes(windows1252File()) << 4 << QStringList();

    // Line ends and encodings of other programs keep every verb.
    QTest::newRow("CR CR LF, line ends converted twice")
        << asBytes(tenVerbs("\r\r\n")) << 10
        << QStringList{QStringLiteral("The lines of the file end in CR CR LF (line ends converted "
                                      "twice); they were read as single line ends and will be "
                                      "saved as CR LF.")};
    QTest::newRow("CR alone")
        << asBytes(tenVerbs("\r")) << 10
        << QStringList{QStringLiteral(
               "The lines of the file end in CR alone; they will be saved as CR LF.")};
    const QStringList utf16Note = {
        QStringLiteral("The file was read as UTF-16 and will be saved as Windows-1252.")};
    QTest::newRow("UTF-16 little-endian") << asBytes(tenVerbsUtf16(true)) << 10 << utf16Note;
    QTest::newRow("UTF-16 big-endian") << asBytes(tenVerbsUtf16(false)) << 10 << utf16Note;

    // A stray, missing or blank line costs at most the record it damages.
    QTest::newRow("a stray line between records")
        << asBytes(tenVerbsWith(33, 0, {"stray"})) << 10
        << QStringList{QStringLiteral("Line 34 was left out: not part of any verb record.")} +
               leftOutAdvice;
    QTest::newRow("three blank lines between records")
        << asBytes(tenVerbsWith(33, 0, {"", "", ""})) << 10 << QStringList();
    QTest::newRow("a line missing inside a record")
        << asBytes(tenVerbsWith(36, 1, {})) << 9
        << QStringList{QStringLiteral("Lines 34-43: the verb \"cantar\" was left out: a line of "
                                      "its record is missing or extra.")} +
               leftOutAdvice;
    QTest::newRow("three lines missing inside a record")
        << asBytes(tenVerbsWith(36, 3, {})) << 9
        << QStringList{QStringLiteral("Lines 34-41: the verb \"cantar\" was left out: a line of "
                                      "its record is missing or extra.")} +
               leftOutAdvice;
    QTest::newRow("a blank line inside a record")
        << asBytes(tenVerbsWith(37, 0, {""})) << 9
        << QStringList{QStringLiteral("Lines 34-45: the verb \"cantar\" was left out: a line of "
                                      "its record is missing or extra.")} +
               leftOutAdvice;
}

// Opens the window on the file, edits the last record (or, with none, adds
// one), saves, and reads the file back.
void TestDamagedFiles::opensEditsAndSavesEveryRecord() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, accepted);
    QFETCH(QStringList, warnings);
    std::vector<tVerbContainer> expected;
    parseVerbFile(fromBytes(bytes), expected);
    QCOMPARE(static_cast<int>(expected.size()), accepted);

    TWindowFixture fixture(fromBytes(bytes));
    TMain& main = fixture.openShown();

    // What the user sees at start: a warning only for a foreign file or a
    // record left out or completed, and
    // every accepted record as a row.
    if (warnings.isEmpty()) {
        QCOMPARE(fixture.boxes.texts(), QStringList());
    } else {
        QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
        const TMessageRequest& box = fixture.boxes.shown().front();
        QCOMPARE(box.caption, QStringLiteral("Warning"));
        QCOMPARE(box.icon, TMessageIcon::Warning);
        QCOMPARE(box.buttons, TMessageButtons::Ok);
        QCOMPARE(box.text.split(QLatin1Char('\n')), warnings);
    }
    fixture.boxes.clear();
    QCOMPARE(main.rowCount(), accepted);
    QCOMPARE(child<QLabel>(main, "laVerbCount")->text(), QString::number(accepted));
    QVERIFY(!main.startupFailed());
    for (int row = 0; row < accepted; ++row) {
        tVerbContainer shown = *recordAt(main, row);
        if (row == 0) // loading the selected record may choose its rule afresh
            shown.spanish.rule = expected[0].spanish.rule;
        QVERIFY2(shown == expected[static_cast<std::size_t>(row)],
                 describe(*recordAt(main, row)).c_str());
        QVERIFY2(rowMismatch(main, row).empty(), rowMismatch(main, row).c_str());
    }
    QVERIFY2(editorMismatch(main).empty(), editorMismatch(main).c_str());

    if (accepted == 0) {
        // Nothing to edit: the user adds a verb instead, with an accent key.
        QTest::mouseClick(child<QPushButton>(main, "btNew"), Qt::LeftButton);
        QTest::keyClick(child<TSpanishEdit>(main, "edInfinitive"), Qt::Key_O);
        QTest::keyClick(child<TSpanishEdit>(main, "edInfinitive"), Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(child<TSpanishEdit>(main, "edInfinitive"), Qt::Key_R);
        clickRadioItem(difficultyButtons(main), 1);
        tVerbContainer added;
        added.spanish.infinitive = "o\355r";
        added.spanish.rule = recordAt(main, 0)->spanish.rule;
        added.difficulty = 2;
        expected.push_back(added);
    } else {
        const int last = accepted - 1;
        clickRow(main, last);
        QCOMPARE(main.selectedRow(), last);
        QVERIFY2(editorMismatch(main).empty(), editorMismatch(main).c_str());
        clickTab(main, child<QWidget>(main, "tsEnglish"));
        typeOver(englishBox(main, 0), QStringLiteral("  Edited Verb "));
        clickTab(main, child<QWidget>(main, "tsSpanish"));
        clickRadioItem(difficultyButtons(main), 1);
        expected[0].spanish.rule = recordAt(main, 0)->spanish.rule;
        tVerbContainer& edited = expected[static_cast<std::size_t>(last)];
        edited.spanish.rule = recordAt(main, last)->spanish.rule;
        edited.english.infinitive = "edited verb";
        edited.difficulty = 2;
    }
    QVERIFY(main.modified());

    // Two records of one verb (same infinitive and English text, as in the
    // truncated file's first two) are named before the save, which goes on.
    std::set<std::pair<std::string, std::string>> verbsSeen;
    bool oneVerbTwice = false;
    for (const tVerbContainer& record : expected) {
        std::string english = record.english.infinitive;
        if (record.english.reflexive)
            english += " oneself";
        if (!record.english.clarifier.empty())
            english += " (" + record.english.clarifier + ")";
        oneVerbTwice |= !verbsSeen.insert({record.spanish.infinitive, english}).second;
    }
    if (oneVerbTwice)
        fixture.boxes.answerNext(TMessageAnswer::SaveAnyway);
    QTest::mouseClick(child<QPushButton>(main, "btSaveChanges"), Qt::LeftButton);
    if (oneVerbTwice) {
        QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
        QCOMPARE(int(fixture.boxes.shown().front().buttons),
                 int(TMessageButtons::SaveAnywayCancel));
        fixture.boxes.clear();
    }
    QCOMPARE(fixture.boxes.texts(), QStringList());
    QVERIFY(!main.modified());

    // The list holds the records as read with the edit applied, and so does
    // the file, in file order.
    std::vector<tVerbContainer> listed;
    for (int row = 0; row < main.rowCount(); ++row)
        listed.push_back(*recordAt(main, row));
    QVERIFY2(listDifference(expected, listed).empty(), listDifference(expected, listed).c_str());
    const std::vector<tVerbContainer> saved = readBack();
    QVERIFY2(listDifference(inFileOrder(expected), saved).empty(),
             listDifference(inFileOrder(expected), saved).c_str());

    // The saved file is plain Windows-1252: the next start warns of nothing
    // and shows the same records.
    const TMain again;
    QCOMPARE(fixture.boxes.texts(), QStringList());
    QCOMPARE(again.rowCount(), static_cast<int>(saved.size()));
}

void TestDamagedFiles::everyRecordShowsOnEveryPage_data() {
    opensEditsAndSavesEveryRecord_data();
}

// Every damaged record, selected while each conjugation page is in front:
// its forms show when its infinitive is valid, and the engine never stops.
void TestDamagedFiles::everyRecordShowsOnEveryPage() {
    QFETCH(QByteArray, bytes);
    TWindowFixture fixture(fromBytes(bytes));
    TMain& main = fixture.openShown();
    for (int page = 0; page < 5; ++page) {
        clickTab(main, conjugationPage(main, page));
        for (int row = 0; row < main.rowCount(); ++row) {
            clickRow(main, row);
            QCOMPARE(main.selectedRow(), row);
            const bool valid = isValidInfinitive(recordAt(main, row)->spanish.infinitive);
            for (const TTenseGroupView& group : tenseGroupViews(main))
                if (group.box->parentWidget() == conjugationPage(main, page))
                    QCOMPARE(group.singularPlain->isVisible(), valid);
        }
    }
}

// A file with a foreign character on every line: the box lists a few and
// says how many more there are, rather than growing past the screen.
void TestDamagedFiles::manyForeignLinesGiveOneShortWarning() {
    std::vector<tLines> records;
    for (int i = 0; i < 40; ++i)
        records.push_back(
            withLine(verbLines("o\303\255r", "hear"), LINE_CLARIFIER, "\342\206\222"));
    TWindowFixture fixture(fileOf(records));
    TMain& main = fixture.open();
    QCOMPARE(main.rowCount(), 40);
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    const QStringList lines = fixture.boxes.shown().front().text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.first(), utf8Note);
    QCOMPARE(lines.last(), QStringLiteral("(29 more not shown)"));
}

// A record the reader completed from the record before it (here a stem
// change line that holds no number) is named at start-up, and the first save
// keeps the file as it was, since the values it took may be wrong.
void TestDamagedFiles::completedRecordIsNamedAndTheFirstSaveKeepsABackup() {
    const std::string original = fileOf({
        withLine(verbLines("pensar", "think"), LINE_STEM, "2"),
        withLine(verbLines("sentir", "feel"), LINE_STEM, "x"),
        verbLines("vivir", "live"),
    });
    TWindowFixture fixture(original);
    TMain& main = fixture.open();
    QCOMPARE(main.rowCount(), 3);
    QCOMPARE(int(recordAt(main, 1)->spanish.stemChange), 2);
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    QCOMPARE(fixture.boxes.shown().front().text.split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Line 12: the verb \"sentir\" was completed: line 13 "
                                         "(\"x\") is not a number; the value of the record "
                                         "before it, 2, was kept."),
                          QString(), completedAdvice}));
    fixture.boxes.clear();

    recordAt(main, 2)->english.infinitive = "dwell";
    updateRow(main, 2);
    setModified(main, true);
    QVERIFY(main.saveVerbs());
    QCOMPARE(fixture.fileBytes(QStringLiteral("lexidata.dat.bak")), original);
}

QUELVORA_GUI_TEST_MAIN(TestDamagedFiles)
#include "test_damaged_files.moc"
