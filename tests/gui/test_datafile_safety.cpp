// The window and the data file as other programs and users leave it: special
// files at start-up, a file changed by another program before a save, and
// the backup that keeps whatever the reader could not use.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gui/common/FileDialogs.h"
#include "gui/main/MainWindow.h"
#include "gui/main/Program.h"
#include "support/GuiTestSupport.h"
#include "verbfile/VerbFile.h"

namespace {

std::vector<tVerbContainer> threeVerbs() {
    return {makeVerb("abrir", "open"), makeVerb("comer", "eat"), makeVerb("hablar", "speak")};
}

void editEnglish(TMain& main, int row, const std::string& english) {
    recordAt(main, row)->english.infinitive = english;
    updateRow(main, row);
    setModified(main, true);
}

// The three verbs with a stray line between the first two records.
std::string fileWithStrayLine() {
    const std::string good = formatVerbFile(threeVerbs());
    std::size_t cut = 0;
    for (int line = 0; line < 11; ++line)
        cut = good.find("\r\n", cut) + 2;
    return good.substr(0, cut) + "stray\r\n" + good.substr(cut);
}

// Answers every file dialog with one path while it exists.
class TFileAnswer {
  public:
    explicit TFileAnswer(const QString& path) {
        setFileAnswerer([path](const TFileRequest&) { return path; });
    }
    ~TFileAnswer() { setFileAnswerer({}); }
    TFileAnswer(const TFileAnswer&) = delete;
    TFileAnswer& operator=(const TFileAnswer&) = delete;
};

// The other names a user can give Save As for the open lexidata.dat; each is
// the open file, so each must be saved as Save saves it.
const struct {
    const char* row;
    const char* name;
} namesOfTheOpenFile[] = {
    {"the same path", "lexidata.dat"},
    {"a symbolic link to it", "link.dat"},
    {"through the parent folder", "../%1/lexidata.dat"},
    {"through a link to the folder", "here/lexidata.dat"},
};

// The path Save As is given for a row of namesOfTheOpenFile, making the
// link the row needs; empty when the link cannot be made.
QString pathOfTheOpenFile(const TWindowFixture& fixture, QString name) {
    if (name == QLatin1String("link.dat") &&
        !QFile::link(QStringLiteral("lexidata.dat"), fixture.filePath(name)))
        return QString();
    if (name.startsWith(QLatin1String("here/")) &&
        !QFile::link(fixture.folder(), fixture.filePath(QStringLiteral("here"))))
        return QString();
    if (name.contains(QLatin1String("%1")))
        name = name.arg(QFileInfo(fixture.folder()).fileName());
    return QDir(fixture.folder()).filePath(name);
}

} // namespace

class TestDataFileSafety : public QObject {
    Q_OBJECT

  private slots:
    void startupOnSomethingElseThanAFile_data();
    void startupOnSomethingElseThanAFile();
    void firstSaveAfterLeftOutRecordsKeepsTheOldFileAsBackup();
    void saveNoticesAChangeMadeByAnotherProgram();
    void saveAsOntoTheOpenFileKeepsTheBackup_data();
    void saveAsOntoTheOpenFileKeepsTheBackup();
    void saveAsOntoTheOpenFileNoticesAChangeMadeByAnotherProgram_data();
    void saveAsOntoTheOpenFileNoticesAChangeMadeByAnotherProgram();
    void saveAsOntoASecondHardLinkWritesThatName();
    void secondWindowOnTheSameFileIsAskedBeforeOverwriting();
};

void TestDataFileSafety::startupOnSomethingElseThanAFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "fifo"
                                << "is a named pipe, not a verb data file.";
    QTest::newRow("folder") << "folder"
                            << "is a folder, not a verb data file.";
    QTest::newRow("link to a device") << "device"
                                      << "is a device, not a verb data file.";
    QTest::newRow("larger than 1 GiB") << "huge"
                                       << "is larger than 1 GiB";
}

// Never hangs, never runs out of memory: one clear message, status 1.
void TestDataFileSafety::startupOnSomethingElseThanAFile() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TWindowFixture fixture{tNoDataFile{}};
    const QByteArray path = fixture.filePath(QStringLiteral("lexidata.dat")).toLocal8Bit();
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == "folder") {
        QCOMPARE(::mkdir(path.constData(), 0700), 0);
    } else if (kind == "device") {
        QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
    } else {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        const bool sized = ::ftruncate(fd, maximumVerbFileSize + 1) == 0;
        ::close(fd);
        if (!sized)
            QSKIP("the file system refuses a sparse file of this size");
    }
    const auto started = std::chrono::steady_clock::now();
    QCOMPARE(runQuelvora(), 1);
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(10));
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    const TMessageRequest& box = fixture.boxes.shown().front();
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Unable to open 'lexidata.dat'.")),
             qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
}

void TestDataFileSafety::firstSaveAfterLeftOutRecordsKeepsTheOldFileAsBackup() {
    const std::string original = fileWithStrayLine();
    TWindowFixture fixture(original);
    TMain& main = fixture.open();
    QCOMPARE(main.rowCount(), 3);
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1}); // the start-up note
    QVERIFY(fixture.boxes.shown().front().text.contains(QStringLiteral("lexidata.dat.bak")));

    editEnglish(main, 0, "unlock");
    QVERIFY(main.saveVerbs());
    QCOMPARE(fixture.fileBytes(QStringLiteral("lexidata.dat.bak")), original);
    std::vector<tVerbContainer> expected = threeVerbs();
    expected[0].english.infinitive = "unlock";
    QCOMPARE(fixture.fileBytes(), formatVerbFile(expected));

    // Later saves leave the backup alone: it holds what the reader left out.
    editEnglish(main, 1, "dine");
    QVERIFY(main.saveVerbs());
    QCOMPARE(fixture.fileBytes(QStringLiteral("lexidata.dat.bak")), original);
}

void TestDataFileSafety::saveNoticesAChangeMadeByAnotherProgram() {
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.open();
    editEnglish(main, 0, "unlock");
    const std::string theirs = formatVerbFile({makeVerb("vivir", "live")});
    fixture.writeFile(QStringLiteral("lexidata.dat"), theirs);

    // Cancel (also what Escape and the close box mean): nothing written.
    fixture.boxes.answerNext(TMessageAnswer::Cancel);
    QVERIFY(!main.saveVerbs());
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    const TMessageRequest& question = fixture.boxes.shown().front();
    QCOMPARE(question.caption, QStringLiteral("Warning"));
    QCOMPARE(question.buttons, TMessageButtons::SaveAnywayCancel);
    QVERIFY(question.text.contains(QStringLiteral("changed by another program")));
    QCOMPARE(fixture.fileBytes(), theirs);
    QVERIFY(main.modified());
    QCOMPARE(recordAt(main, 0)->english.infinitive, std::string("unlock"));

    // Save Anyway writes the window's verbs; the next save asks nothing.
    fixture.boxes.answerNext(TMessageAnswer::SaveAnyway);
    QVERIFY(main.saveVerbs());
    std::vector<tVerbContainer> expected = threeVerbs();
    expected[0].english.infinitive = "unlock";
    QCOMPARE(fixture.fileBytes(), formatVerbFile(expected));
    QVERIFY(!main.modified());
    fixture.boxes.clear();
    editEnglish(main, 1, "dine");
    QVERIFY(main.saveVerbs());
    QCOMPARE(fixture.boxes.texts(), QStringList());
}

void TestDataFileSafety::saveAsOntoTheOpenFileKeepsTheBackup_data() {
    QTest::addColumn<QString>("name");
    for (const auto& name : namesOfTheOpenFile)
        QTest::newRow(name.row) << QString::fromLatin1(name.name);
}

// Save As onto the open file is a Save: after records were left out, the
// file as it was must survive as lexidata.dat.bak, as the start-up note says.
void TestDataFileSafety::saveAsOntoTheOpenFileKeepsTheBackup() {
    QFETCH(QString, name);
    const std::string original = fileWithStrayLine();
    TWindowFixture fixture(original);
    TMain& main = fixture.open();
    QCOMPARE(main.rowCount(), 3);
    const QString path = pathOfTheOpenFile(fixture, name);
    QVERIFY(!path.isEmpty());

    editEnglish(main, 0, "unlock");
    const TFileAnswer answer(path);
    QVERIFY(main.saveDataFileAs());
    QCOMPARE(fixture.fileBytes(QStringLiteral("lexidata.dat.bak")), original);
    std::vector<tVerbContainer> expected = threeVerbs();
    expected[0].english.infinitive = "unlock";
    QCOMPARE(fixture.fileBytes(), formatVerbFile(expected));
    QVERIFY(!main.modified());
    QCOMPARE(QFileInfo(main.dataFile()).fileName(), QStringLiteral("lexidata.dat"));

    // As after Save, later saves leave the backup alone.
    editEnglish(main, 1, "dine");
    QVERIFY(main.saveDataFileAs());
    QCOMPARE(fixture.fileBytes(QStringLiteral("lexidata.dat.bak")), original);
}

// Editors either write over the file or put a new one in its place; either
// way the chosen name still leads to the data file.
void TestDataFileSafety::saveAsOntoTheOpenFileNoticesAChangeMadeByAnotherProgram_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("replaced");
    for (const auto& name : namesOfTheOpenFile)
        for (const bool replaced : {false, true})
            QTest::addRow("%s, %s", name.row, replaced ? "replaced" : "written over")
                << QString::fromLatin1(name.name) << replaced;
}

void TestDataFileSafety::saveAsOntoTheOpenFileNoticesAChangeMadeByAnotherProgram() {
    QFETCH(QString, name);
    QFETCH(bool, replaced);
    TWindowFixture fixture(threeVerbs());
    TMain& main = fixture.open();
    const QString path = pathOfTheOpenFile(fixture, name);
    QVERIFY(!path.isEmpty());
    editEnglish(main, 0, "unlock");
    const std::string theirs = formatVerbFile({makeVerb("vivir", "live")});
    if (replaced) {
        fixture.writeFile(QStringLiteral("theirs.tmp"), theirs);
        QCOMPARE(std::rename("theirs.tmp", "lexidata.dat"), 0);
    } else {
        fixture.writeFile(QStringLiteral("lexidata.dat"), theirs);
    }

    const TFileAnswer answer(path);
    fixture.boxes.answerNext(TMessageAnswer::Cancel);
    QVERIFY(!main.saveDataFileAs());
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    const TMessageRequest& question = fixture.boxes.shown().front();
    QCOMPARE(question.caption, QStringLiteral("Warning"));
    QCOMPARE(question.buttons, TMessageButtons::SaveAnywayCancel);
    QVERIFY(question.text.contains(QStringLiteral("changed by another program")));
    QCOMPARE(fixture.fileBytes(), theirs);
    QVERIFY(main.modified());

    fixture.boxes.answerNext(TMessageAnswer::SaveAnyway);
    QVERIFY(main.saveDataFileAs());
    std::vector<tVerbContainer> expected = threeVerbs();
    expected[0].english.infinitive = "unlock";
    QCOMPARE(fixture.fileBytes(), formatVerbFile(expected));
    QVERIFY(!main.modified());
}

// A hard link under another name is a name of its own: Save As replaces that
// name only and moves the window to it; the damaged lexidata.dat stays whole.
void TestDataFileSafety::saveAsOntoASecondHardLinkWritesThatName() {
    const std::string original = fileWithStrayLine();
    TWindowFixture fixture(original);
    TMain& main = fixture.open();
    const QString second = fixture.filePath(QStringLiteral("second.dat"));
    QCOMPARE(::link("lexidata.dat", QFile::encodeName(second).constData()), 0);

    editEnglish(main, 0, "unlock");
    const TFileAnswer answer(second);
    QVERIFY(main.saveDataFileAs());
    std::vector<tVerbContainer> expected = threeVerbs();
    expected[0].english.infinitive = "unlock";
    QCOMPARE(fixture.fileBytes(QStringLiteral("second.dat")), formatVerbFile(expected));
    QCOMPARE(fixture.fileBytes(), original);
    QCOMPARE(main.dataFile(), second);
    QCOMPARE(fixture.entries(), (QStringList{"lexidata.dat", "second.dat"}));
}

// Two copies of the program on one file: the second to save is asked.
void TestDataFileSafety::secondWindowOnTheSameFileIsAskedBeforeOverwriting() {
    TWindowFixture fixture(threeVerbs());
    TMain& first = fixture.open();
    TMain second;
    editEnglish(first, 0, "unlock");
    editEnglish(second, 2, "talk");
    QVERIFY(first.saveVerbs());
    const std::string firstSaved = fixture.fileBytes();
    QVERIFY(!second.saveVerbs()); // answered Cancel
    QCOMPARE(fixture.boxes.shown().size(), std::size_t{1});
    QCOMPARE(fixture.fileBytes(), firstSaved);
    setModified(second, false); // nothing to ask when the test closes it
}

QUELVORA_GUI_TEST_MAIN(TestDataFileSafety)
#include "test_datafile_safety.moc"
