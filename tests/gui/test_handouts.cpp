// Handouts from the real window: Print / Export writes what the editor's
// handout writers give (the terminal tool's text), the PDF holds the forms
// on numbered pages with the answer key on a page of its own, the
// flashcards, and Ctrl+C and the mouse on a conjugation page.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "editing/EnglishForms.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/TextCodec.h"
#include "gui/export/ExportDialog.h"
#include "gui/main/MainWindow.h"
#include "handout/Handout.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "support/GuiTestSupport.h"
#include "verbfile/FileSystem.h"

namespace {

// The order and the number of these verbs carry meaning for the tests: tener comes first, so
// longHandoutHasTextOnEveryPage takes the first block for it, "All verbs (3)" counts them, and the
// grid test relies on a single hablar per copy.
std::vector<tVerbContainer> fixtureVerbs() {
    // Spanish text is held in CP1252, where \xF1 is ñ. The literal is cut after it because a hex
    // escape takes every hex digit that follows: written in one piece, the "e" of "er" would join
    // the escape.
    std::vector<tVerbContainer> verbs = {
        makeVerb("tener", "have", STEM_CHANGE_NONE, 4, RULE_LIKE_TENER),
        makeVerb("hablar", "speak", STEM_CHANGE_NONE, 1, RULE_REGULAR),
        makeVerb("ta\xF1"
                 "er",
                 "play (music)", STEM_CHANGE_NONE, 3, RULE_BY_ENDING),
    };
    // The English forms are derived from the infinitive alone. The loop has to take each verb by
    // reference, or the forms would be filled into a copy and lost.
    for (tVerbContainer& verb : verbs) {
        const tAutoFillForms forms = autoFillForms(verb.english.infinitive);
        verb.english.presentTense = forms.presentTense;
        verb.english.pastTense = forms.pastTense;
        verb.english.pastParticiple = forms.pastParticiple;
        verb.english.presentParticiple = forms.presentParticiple;
    }
    return verbs;
}

// A missing or hidden dialog ends the whole run through qFatal. QVERIFY is no choice here, since
// on failure it returns without a value and this function must return a reference.
TExportDialog& openExport(TMain& main) {
    QTest::keyClick(&main, Qt::Key_P, Qt::ControlModifier);
    TExportDialog* dialog = exportDialog(main);
    if (dialog == nullptr || !dialog->isVisible())
        qFatal("Ctrl+P opened no export dialog");
    return *dialog;
}

// The next file question is answered with this file of the fixture's folder.
void answerFileWith(const TWindowFixture& fixture, const QString& name) {
    // The path is worked out now and captured by value, because the answerer outlives this call.
    // It stays in force until another one replaces it or cleanup() clears it. Any question other
    // than Export gets an empty name, which counts as cancelled.
    const QString path = fixture.filePath(name);
    setFileAnswerer([path](const TFileRequest& request) {
        return request.question == TFileQuestion::Export ? path : QString();
    });
}

// Waits up to 30 seconds and returns the standard output only. A program that cannot be started
// also makes waitForFinished() return false, so a missing tool ends the run here instead of giving
// empty text that a later check would misread.
std::string run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return process.readAllStandardOutput().toStdString();
}

int pageCount(const QString& pdf) {
    const QString info = QString::fromStdString(run(QStringLiteral("pdfinfo"), {pdf}));
    // A line such as "Pages:          2" gives 2. Without such a line the result is -1, which no
    // expected page count can equal.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// First and last page are the same number, so just this page is read, and the closing "-" sends
// the text to standard output. With -layout the text keeps its place on the page, which is why the
// page number at the foot comes last.
QString pageText(const QString& pdf, int page) {
    return QString::fromStdString(
        run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

// Each page's text, by pdftotext's form feeds.
QStringList pageTexts(const QString& pdf) {
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last of
    // them empty.
    QStringList pages =
        QString::fromStdString(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}))
            .split(QChar(u'\f'));
    // Only one trailing piece is dropped. If the last page itself were blank, its own empty piece
    // would remain and the tests would still see a page without text.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Every tense group chosen in the dialog.
void chooseEveryGroup(TExportDialog& dialog) {
    // The check boxes are found by name, "cbGroup" followed by the group's name, as in
    // cbGroupPresent. A group without its box therefore shows up here.
    for (const tTenseGroupSpec& group : tenseGroups)
        child<QCheckBox>(dialog, qPrintable(QStringLiteral("cbGroup%1").arg(group.name)))
            ->setChecked(true);
}

// The fixture's verbs again and again: a handout of many pages.
std::vector<tVerbContainer> manyVerbs(int copies) {
    // Four copies give twelve verbs in the order tener, hablar, tañer, tener and so on. The
    // repeats are wanted: the long tests count how often a line occurs and compare it with the
    // number of copies.
    std::vector<tVerbContainer> verbs;
    for (int copy = 0; copy < copies; ++copy)
        for (const tVerbContainer& verb : fixtureVerbs())
            verbs.push_back(verb);
    return verbs;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the test of the same name, and init() and cleanup() run around each row, not once
// for the class.
class TestHandouts : public QObject {
    Q_OBJECT

  private slots:
    // A failure in init() keeps the test's body from running, so a machine without the tool gets
    // this message and not a qFatal from run(). pdfinfo, which pageCount() needs, belongs to the
    // same poppler-utils package.
    void init() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils) is needed to read the PDFs back");
    }
    // The answerer is global state. Left in place, it would hand the next test a path in a fixture
    // folder that no longer belongs to it.
    void cleanup() { setFileAnswerer({}); }
    void exportButtonAndKeyOpenTheDialog();
    void textFormatsAreTheSharedWritersOutput_data();
    void textFormatsAreTheSharedWritersOutput();
    void pdfHoldsTheFormsOnNumberedPages();
    void worksheetPdfPutsTheKeyOnAPageOfItsOwn();
    void flashcardsAreWritten();
    void nothingChosenKeepsTheButtonsOff();
    void failedPdfKeepsTheOldFile_data();
    void failedPdfKeepsTheOldFile();
    void longHandoutHasTextOnEveryPage_data();
    void longHandoutHasTextOnEveryPage();
    void longGridWorksheetHasEveryRowOnce();
    void longPdfShowsProgress();
    void cancelledPdfKeepsTheOldFile();
    void countsFollowTheList();
    void noVerbsCannotBeExported();
    void ctrlCCopiesTheConjugationPage();
    void pageLinesCanBeSelectedWithTheMouse();
};

void TestHandouts::exportButtonAndKeyOpenTheDialog() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    QCOMPARE(child<QPushButton>(main, "btExport")->text(), QStringLiteral("Print / Export..."));
    QTest::mouseClick(child<QPushButton>(main, "btExport"), Qt::LeftButton);
    QVERIFY(exportDialog(main) != nullptr && exportDialog(main)->isVisible());
    QCOMPARE(exportDialog(main)->windowTitle(), QStringLiteral("Print / Export"));
    QCOMPARE(child<QRadioButton>(*exportDialog(main), "rbExportAll")->text(),
             QStringLiteral("All verbs (3)"));
    exportDialog(main)->close();
    // The closed dialog may have left no window active, and the shortcut needs the main window to
    // be the active one.
    QApplication::setActiveWindow(&main);
    // openExport() ends the run when the dialog is not visible, so this line also proves that the
    // key brings the dialog up again after it was opened by the button and closed.
    QCOMPARE(&openExport(main), exportDialog(main));
}

void TestHandouts::textFormatsAreTheSharedWritersOutput_data() {
    // The format travels through the table as an int and is cast back in the test. The button is
    // given by its object name, so each row goes through a real click.
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("csv") << int(tHandoutFormat::Csv) << "btSaveCsv"
                         << "verbs.csv";
    QTest::newRow("markdown") << int(tHandoutFormat::Markdown) << "btSaveMarkdown"
                              << "verbs.md";
    QTest::newRow("html") << int(tHandoutFormat::Html) << "btSaveHtml"
                          << "verbs.html";
}

// The window writes exactly what the editor's writer gives for the same
// verbs and choice, in UTF-8 (ñ as two bytes).
void TestHandouts::textFormatsAreTheSharedWritersOutput() {
    QFETCH(int, format);
    QFETCH(QString, button);
    QFETCH(QString, file);
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TExportDialog& dialog = openExport(main);
    child<QRadioButton>(dialog, "rbExportAll")->setChecked(true);
    // Present is the group ticked from the start, as nothingChosenKeepsTheButtonsOff shows, so the
    // handout now holds Present and Preterite.
    child<QCheckBox>(dialog, "cbGroupPreterite")->setChecked(true);
    child<QCheckBox>(dialog, "cbExportVosotros")->setChecked(false);
    answerFileWith(fixture, file);
    QTest::mouseClick(child<QPushButton>(dialog, qPrintable(button)), Qt::LeftButton);

    const std::string written = fixture.fileBytes(file);
    QCOMPARE(written, writeHandout(dialog.handout(), static_cast<tHandoutFormat>(format)));
    // Both sides of the comparison above come from the dialog's own handout, so a wrong choice
    // would agree with itself. The checks from here on tie the text to the fixture: three verbs, a
    // preterite form, ñ as the bytes C3 B1, and no vosotros once its box is off.
    QCOMPARE(dialog.handout().blocks.size(), std::size_t(3));
    QVERIFY(written.find("tuvieron") != std::string::npos);
    QVERIFY(written.find("ta\xC3\xB1") != std::string::npos); // tañer in UTF-8
    QVERIFY(written.find("vosotros") == std::string::npos);
    QVERIFY(child<QLabel>(dialog, "laExportStatus")->text().startsWith(QLatin1String("Written")));
}

void TestHandouts::pdfHoldsTheFormsOnNumberedPages() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TExportDialog& dialog = openExport(main);
    child<QRadioButton>(dialog, "rbExportAll")->setChecked(true);
    // Every group: more than one page.
    for (const tTenseGroupSpec& group : tenseGroups)
        child<QCheckBox>(dialog, qPrintable(QStringLiteral("cbGroup%1").arg(group.name)))
            ->setChecked(true);
    answerFileWith(fixture, QStringLiteral("verbs.pdf"));
    QVERIFY(dialog.savePdf());
    const QString pdf = fixture.filePath(QStringLiteral("verbs.pdf"));
    const int pages = pageCount(pdf);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    QString all;
    for (int page = 1; page <= pages; ++page) {
        // The text is trimmed because a form feed and line ends follow the number. Page 2 then has
        // to end in "2".
        const QString text = pageText(pdf, page);
        // The page's number stands at its foot.
        QVERIFY2(text.trimmed().endsWith(QString::number(page)), qPrintable(text.right(80)));
        // Where a form falls depends on the page breaks, so the forms are looked for in the text
        // of all pages together.
        all += text;
    }
    for (const char* form : {"tuvieron", "hablaremos", "ta\u00f1eron", "tener", "hablar"})
        QVERIFY2(all.contains(QString::fromUtf8(form)), form);
}

// The blanks of the sheet and the forms of its key: the key holds every
// form the sheet left out.
void TestHandouts::worksheetPdfPutsTheKeyOnAPageOfItsOwn() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    // "The selected verb" needs a selection, so the row is chosen before the dialog opens.
    main.selectRow(0);
    TExportDialog& dialog = openExport(main);
    child<QRadioButton>(dialog, "rbExportSelected")->setChecked(true);
    child<QComboBox>(dialog, "cbWorksheet")->setCurrentIndex(1); // every form a blank
    answerFileWith(fixture, QStringLiteral("sheet.pdf"));
    QVERIFY(dialog.savePdf());
    const QString pdf = fixture.filePath(QStringLiteral("sheet.pdf"));
    // One verb in one tense group fits on a single page. The second page exists because the key
    // does not follow on the sheet's page.
    QCOMPARE(pageCount(pdf), 2);
    const tHandout sheet = dialog.handout();
    QCOMPARE(sheet.blocks.size(), std::size_t(1));
    const QString first = pageText(pdf, 1);
    const QString key = pageText(pdf, 2);
    QVERIFY(key.contains(QLatin1String("Answer key")));
    // A blank line still carries its form, so the same handout tells what the sheet must hide and
    // what the key must show. The search is for a substring: a form that also occurred in a
    // heading of the sheet would fail the first check.
    for (const tHandoutLine& line : sheet.blocks.front().groups.front().lines) {
        QVERIFY(line.blank);
        const QString form = fromCp1252(line.form);
        QVERIFY2(!first.contains(form), qPrintable(form));
        QVERIFY2(key.contains(form), qPrintable(form));
    }
}

void TestHandouts::flashcardsAreWritten() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TExportDialog& dialog = openExport(main);
    child<QRadioButton>(dialog, "rbExportAll")->setChecked(true);
    // Each pass sets a new answerer, since the two formats go to files of different names. The
    // expected text is built from the verbs and the choice the dialog reports after the click, and
    // "tengo" makes sure that the cards are not empty on both sides.
    for (const auto& [button, file, format] :
         {std::tuple{"btSaveAnki", "cards.txt", tFlashcardFormat::AnkiTsv},
          std::tuple{"btSaveQuizlet", "cards.csv", tFlashcardFormat::QuizletCsv}}) {
        answerFileWith(fixture, QLatin1String(file));
        QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
        const std::string written = fixture.fileBytes(QLatin1String(file));
        QCOMPARE(written, writeFlashcards(dialog.chosenVerbs(), dialog.choice(), format));
        QVERIFY(written.find("tengo") != std::string::npos);
    }
}

void TestHandouts::nothingChosenKeepsTheButtonsOff() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TExportDialog& dialog = openExport(main);
    // Present is the only group ticked at the start, so unticking it leaves none. Ticking it again
    // has to bring the button back.
    child<QCheckBox>(dialog, "cbGroupPresent")->setChecked(false);
    QVERIFY(!child<QPushButton>(dialog, "btSavePdf")->isEnabled());
    QCOMPARE(child<QLabel>(dialog, "laExportStatus")->text(),
             QStringLiteral("Choose at least one tense."));
    child<QCheckBox>(dialog, "cbGroupPresent")->setChecked(true);
    QVERIFY(child<QPushButton>(dialog, "btSavePdf")->isEnabled());
    // A cancelled file question writes nothing and says nothing went wrong.
    setFileAnswerer([](const TFileRequest&) { return QString(); });
    QVERIFY(!dialog.savePdf());
    QCOMPARE(child<QLabel>(dialog, "laExportStatus")->text(), QString());
}

// Lowers the limit on a file's size for the test's own process, so that a
// write past it fails as on a full disk (EFBIG, the signal ignored).
class TFileSizeLimit {
  public:
    // The order matters. The old limit is read first so that it can be put back, and SIGXFSZ is
    // ignored before the limit drops, because by default that signal ends the process. Only the
    // soft limit is lowered: the hard one stays, so the process may raise its limit again without
    // special rights.
    explicit TFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // The limit goes back up before the signal handler returns, so no write can meet the low limit
    // while the signal would still end the process.
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps in the middle of
    // another object's life.
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

void TestHandouts::failedPdfKeepsTheOldFile_data() {
    // The target is a name in the fixture's folder, except for the device, which is an absolute
    // path. The kind says what is put there before the export and which check follows it; an empty
    // kind prepares nothing, so the parent folder does not exist.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder.pdf") << QStringLiteral("folder");
    QTest::newRow("device") << QStringLiteral("/dev/null") << QStringLiteral("device");
    QTest::newRow("named pipe") << QStringLiteral("pipe.pdf") << QStringLiteral("pipe");
    QTest::newRow("missing folder") << QStringLiteral("missing/verbs.pdf") << QString();
    QTest::newRow("read-only file") << QStringLiteral("old.pdf") << QStringLiteral("read-only");
    QTest::newRow("full disk") << QStringLiteral("old.pdf") << QStringLiteral("full");
}

void TestHandouts::failedPdfKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, kind);
    if (kind == QLatin1String("read-only") && geteuid() == 0)
        QSKIP("root writes to read-only files");
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    TExportDialog& dialog = openExport(main);
    child<QRadioButton>(dialog, "rbExportAll")->setChecked(true);
    // Every group: far more than the 4 KB the full disk leaves.
    for (const tTenseGroupSpec& group : tenseGroups)
        child<QCheckBox>(dialog, qPrintable(QStringLiteral("cbGroup%1").arg(group.name)))
            ->setChecked(true);
    // The device must not be joined to the fixture's folder, or the test would only try a missing
    // folder once more.
    const QString path = kind == QLatin1String("device") ? target : fixture.filePath(target);
    const QByteArray old("%PDF-1.4 the old handout\n");
    // A reader holds the pipe open, so a write would not block the test but
    // would be seen.
    int reader = -1;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Without O_NONBLOCK, opening the reading end would wait until some process opened the
        // pipe for writing.
        reader = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
    } else if (!kind.isEmpty() && kind != QLatin1String("device")) {
        // Reached by "read-only" and "full", the two kinds that start with an old handout. The
        // file is closed before its permissions change, so that its content is on disk by then.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        if (kind == QLatin1String("read-only"))
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    }
    // answerFileWith() cannot serve here, since it only gives paths inside the fixture's folder
    // and the device lies outside.
    setFileAnswerer([path](const TFileRequest&) { return path; });
    bool written = true;
    if (kind == QLatin1String("full")) {
        // The limit holds for the whole process, so its life is cut down to the one call. The 25
        // bytes of the old handout are far below 4096; a new PDF of every group goes past it and
        // fails partway through.
        const TFileSizeLimit limit(4096);
        written = dialog.savePdf();
    } else {
        written = dialog.savePdf();
    }
    QVERIFY(!written);
    const QString status = child<QLabel>(dialog, "laExportStatus")->text();
    QVERIFY2(status.startsWith(path + QLatin1String(" could not be written")), qPrintable(status));
    const QFileInfo after(path);
    if (kind == QLatin1String("folder")) {
        QVERIFY(after.isDir());
    } else if (kind == QLatin1String("device")) {
        // isFile() is true for regular files only, so this would notice an export that had put an
        // ordinary file in the device's place.
        QVERIFY(!after.isFile());
    } else if (kind == QLatin1String("pipe")) {
        // The word struct is needed because stat is also the name of the function called on the
        // next line.
        struct stat node {};
        QCOMPARE(stat(QFile::encodeName(path).constData(), &node), 0);
        QVERIFY(S_ISFIFO(node.st_mode));
        char byte = 0;
        // With no writer left, read() gives 0, and with a writer but no data it gives -1 at once,
        // as the pipe was opened non-blocking. Only a byte really written gives 1.
        const ssize_t got = read(reader, &byte, 1);
        // Closed before the check, because a failing QVERIFY2 returns from the test straight away.
        close(reader);
        QVERIFY2(got <= 0, "the export wrote into the pipe");
    } else if (kind.isEmpty()) {
        QVERIFY(!after.exists());
    } else {
        QFile file(path);
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
    // No half-painted file is left beside the target.
    const bool oldFile = kind == QLatin1String("read-only") || kind == QLatin1String("full");
    // The pattern also finds names with something added after ".pdf", as temporary files often
    // have. QDir::Files leaves out folders, and pipes too, so the "folder" and "pipe" rows expect
    // an empty list although their target is still there.
    const QStringList left =
        QDir(fixture.folder()).entryList({QStringLiteral("*.pdf*")}, QDir::Files);
    QCOMPARE(left, oldFile ? QStringList{target} : QStringList());
}

// Qt's text layout measures in 26.6 fixed point: a document taller than
// about 33 million device pixels overflowed, and the whole PDF came out as
// one blank page. At a PDF's 1,200 dpi that takes some 2,400 pages (1,000
// verbs in every group); at a finer resolution a few dozen pages do, so the
// handout is printed at several. Every page has forms and its number, and
// the pages flow on: each verb and each of its groups stands exactly once.
void TestHandouts::longHandoutHasTextOnEveryPage_data() {
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("copies");
    // Eight copies make 24 verbs and fourteen make 42, each of them in every tense group.
    QTest::newRow("1200 dpi") << 1200 << 8;
    QTest::newRow("30000 dpi, past the layout's limit") << 30000 << 14;
}

void TestHandouts::longHandoutHasTextOnEveryPage() {
    QFETCH(int, resolution);
    QFETCH(int, copies);
    tHandoutChoice choice;
    for (int group = 0; group < TENSE_GROUP_COUNT; ++group)
        choice.groups.push_back(group);
    const tHandout handout = makeHandout(manyVerbs(copies), choice);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("long.pdf"));
    {
        // The writer lives in a block of its own because the PDF is complete only once it is
        // destroyed. Read any earlier, the file would lack its end.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(resolution);
        TExportDialog::printHandout(handout, writer);
    }
    const QStringList pages = pageTexts(pdf);
    // Two independent counts have to agree, the form feeds in the text and the number pdfinfo
    // reports. A blank page still counts in both, which is why each page's text is checked below.
    QCOMPARE(pages.size(), pageCount(pdf));
    QVERIFY2(pages.size() > 20, qPrintable(QString::number(pages.size())));
    // Counts how often each trimmed line occurs over all pages. A line lost at a page break lowers
    // its count, and one printed on both sides of the break raises it.
    QMap<QString, int> lines;
    for (int page = 0; page < pages.size(); ++page) {
        QString text = pages[page].trimmed();
        QVERIFY2(text.endsWith(QString::number(page + 1)), qPrintable(text.right(80)));
        // The page number is cut off so that only the body is judged: on page 12 the last two
        // characters go.
        text.chop(QString::number(page + 1).size());
        QVERIFY2(text.count(QLatin1Char('\n')) > 10,
                 qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(text)));
        // pdftotext gives the ligatures of "Affirmative" as one letter.
        text = text.normalized(QString::NormalizationForm_KC);
        // The layout mode pads lines with spaces, so they are trimmed before they are counted.
        for (const QString& line : text.split(QLatin1Char('\n')))
            ++lines[line.trimmed()];
    }
    const tHandoutBlock& tener = handout.blocks.front();
    // The title stands once for each copy, 8 times in the first row of the table. A group's
    // caption stands under each of the three verbs, so it is expected 8 * 3 = 24 times.
    QCOMPARE(lines.value(QStringLiteral("tener \u2014 to have")), copies);
    for (const tHandoutGroup& group : tener.groups)
        QCOMPARE(lines.value(fromCp1252(group.caption)), copies * 3);
}

// A grid longer than a part: every verb's row once on the sheet and once in
// the key, which begins on a page of its own.
void TestHandouts::longGridWorksheetHasEveryRowOnce() {
    tHandoutChoice choice;
    choice.groups = {0};
    choice.layout = tHandoutLayout::Grid;
    choice.worksheet = tWorksheet::AllForms;
    // 240 copies of three verbs make a grid of 720 rows.
    const int copies = 240;
    const tHandout handout = makeHandout(manyVerbs(copies), choice);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("grid.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(TExportDialog::printHandout(handout, writer).pages > 0);
    }
    const QStringList pages = pageTexts(pdf);
    int rows = 0;
    // Pages are counted from 0 here, so 0 serves as "no key seen yet". It also means that a key on
    // the very first page fails the check after the loop.
    int keyPage = 0;
    for (int page = 0; page < pages.size(); ++page) {
        QVERIFY2(pages[page].count(QLatin1Char('\n')) > 10, qPrintable(pages[page]));
        if (pages[page].contains(QLatin1String("Answer key"))) {
            // Fails when the heading turns up on a second page, since keyPage is no longer 0 by
            // then.
            QCOMPARE(keyPage, 0);
            keyPage = page;
            QVERIFY(pages[page].trimmed().startsWith(QLatin1String("Answer key")));
        }
        // hablar occurs once per copy. The space after it is part of the search, so a longer word
        // that begins the same way is not taken for a row.
        for (const QString& line : pages[page].split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(QLatin1String("hablar ")))
                ++rows;
    }
    QVERIFY(keyPage > 0);
    // Each of the 240 rows is wanted on the sheet and again in the key, 480 in all. A row lost or
    // repeated where two parts meet changes the sum.
    QCOMPARE(rows, 2 * copies);
}

// A long PDF shows how far it is and the window answers meanwhile: the
// progress dialog moves while events are handled.
void TestHandouts::longPdfShowsProgress() {
    TWindowFixture fixture(manyVerbs(4));
    TMain& main = fixture.openShown();
    TExportDialog& dialog = openExport(main);
    child<QRadioButton>(dialog, "rbExportAll")->setChecked(true);
    chooseEveryGroup(dialog);
    answerFileWith(fixture, QStringLiteral("verbs.pdf"));
    QList<int> seen;
    QTimer watch;
    // A timer of 0 ms fires whenever events are handled. While savePdf() runs, that happens only
    // if the export lets the event loop in, so an export that blocked the window would leave the
    // list empty. The progress dialog is looked up on each tick because it need not exist yet.
    connect(&watch, &QTimer::timeout, &dialog, [&dialog, &seen] {
        if (auto* progress = dialog.findChild<QProgressDialog*>(QStringLiteral("pdExport")))
            if (seen.isEmpty() || seen.back() != progress->value())
                seen.push_back(progress->value());
    });
    watch.start(0);
    QVERIFY(dialog.savePdf());
    watch.stop();
    // Only changes of the value are recorded, so three entries mean that the bar really moved. The
    // sorted check after it makes sure that it never went back.
    QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QVERIFY(pageCount(fixture.filePath(QStringLiteral("verbs.pdf"))) > 3);
}

// Cancel stops the export between pages and leaves the old PDF as it was,
// with nothing left beside it.
void TestHandouts::cancelledPdfKeepsTheOldFile() {
    TWindowFixture fixture(manyVerbs(4));
    TMain& main = fixture.openShown();
    TExportDialog& dialog = openExport(main);
    child<QRadioButton>(dialog, "rbExportAll")->setChecked(true);
    chooseEveryGroup(dialog);
    const QString path = fixture.filePath(QStringLiteral("old.pdf"));
    const QByteArray old("%PDF-1.4 the old handout\n");
    {
        // The block closes the file, and so writes out its bytes, before the export is asked to
        // replace it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    answerFileWith(fixture, QStringLiteral("old.pdf"));
    bool cancelled = false;
    // The shot waits until events are next handled, which is inside savePdf(), when the progress
    // dialog is up. The flag proves that it was found: without it, an export that failed for some
    // other reason would pass for a cancelled one.
    QTimer::singleShot(0, &dialog, [&dialog, &cancelled] {
        if (auto* progress = dialog.findChild<QProgressDialog*>(QStringLiteral("pdExport"))) {
            QMetaObject::invokeMethod(progress, "cancel");
            cancelled = true;
        }
    });
    QVERIFY(!dialog.savePdf());
    QVERIFY(cancelled);
    const QString status = child<QLabel>(dialog, "laExportStatus")->text();
    QVERIFY2(status.startsWith(QLatin1String("Cancelled")), qPrintable(status));
    QCOMPARE(fixture.fileBytes(QStringLiteral("old.pdf")), old.toStdString());
    QCOMPARE(QDir(fixture.folder()).entryList({QStringLiteral("*.pdf*")}, QDir::Files),
             QStringList{QStringLiteral("old.pdf")});
}

// The counts beside the verb choices follow the list while the dialog is
// open, and the outcome of the last export stays.
void TestHandouts::countsFollowTheList() {
    TWindowFixture fixture(fixtureVerbs());
    TMain& main = fixture.openShown();
    main.selectRow(0);
    TExportDialog& dialog = openExport(main);
    answerFileWith(fixture, QStringLiteral("verbs.csv"));
    // This export is here for its status line, which the last check expects to outlive the changes
    // made to the list in between.
    QVERIFY(dialog.saveText(tHandoutFormat::Csv));
    QCOMPARE(child<QRadioButton>(dialog, "rbExportAll")->text(), QStringLiteral("All verbs (3)"));
    // The dialog stays open while the main window adds a verb, so the counts have to go from 3 to
    // 4 without its being opened again.
    child<QPushButton>(main, "btNew")->click();
    QCOMPARE(child<QRadioButton>(dialog, "rbExportAll")->text(), QStringLiteral("All verbs (4)"));
    QCOMPARE(child<QRadioButton>(dialog, "rbExportShown")->text(),
             QStringLiteral("The verbs the list shows (4)"));
    // The expected label is built from the record in that row, so the test does not depend on how
    // the list orders its verbs.
    main.selectRow(1);
    QCOMPARE(child<QRadioButton>(dialog, "rbExportSelected")->text(),
             QStringLiteral("The selected verb (%1)")
                 .arg(fromCp1252(recordAt(main, 1)->spanish.infinitive)));
    QVERIFY(child<QLabel>(dialog, "laExportStatus")->text().startsWith(QLatin1String("Written")));
}

// With no verb chosen, every format is off and none writes a file.
void TestHandouts::noVerbsCannotBeExported() {
    TWindowFixture fixture(std::vector<tVerbContainer>{});
    TMain& main = fixture.openShown();
    TExportDialog& dialog = openExport(main);
    const QString refused = QStringLiteral("There are no verbs to export.");
    for (const char* choice : {"rbExportShown", "rbExportAll"}) {
        child<QRadioButton>(dialog, choice)->setChecked(true);
        QCOMPARE(child<QLabel>(dialog, "laExportStatus")->text(), refused);
        for (const char* button : {"btPreview", "btPrint", "btSavePdf", "btSaveHtml", "btSaveCsv",
                                   "btSaveMarkdown", "btSaveAnki", "btSaveQuizlet"})
            QVERIFY2(!child<QPushButton>(dialog, button)->isEnabled(), button);
    }
    // Called all the same, the writers refuse and leave no file.
    answerFileWith(fixture, QStringLiteral("none.pdf"));
    // A disabled button swallows clicks, so the writers are called directly. Each gets a file name
    // of its own, and a file left behind therefore points to the call that made it.
    QVERIFY(!dialog.savePdf());
    answerFileWith(fixture, QStringLiteral("none.csv"));
    QVERIFY(!dialog.saveText(tHandoutFormat::Csv));
    answerFileWith(fixture, QStringLiteral("none.txt"));
    QVERIFY(!dialog.saveFlashcards(tFlashcardFormat::AnkiTsv));
    QCOMPARE(child<QLabel>(dialog, "laExportStatus")->text(), refused);
    for (const char* name : {"none.pdf", "none.csv", "none.txt"})
        QVERIFY2(!QFileInfo::exists(fixture.filePath(QLatin1String(name))), name);
}

void TestHandouts::ctrlCCopiesTheConjugationPage() {
    TWindowFixture fixture({makeVerb("tener", "have", STEM_CHANGE_NONE, 4, RULE_LIKE_TENER)});
    TMain& main = fixture.openShown();
    main.selectRow(0);
    // The page in front decides what is copied, so the command tab is brought up before the key is
    // pressed.
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsCommand"));
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(&main, Qt::Key_C, Qt::ControlModifier);
    // The title comes first, then each caption with its lines, set apart by an empty line. There
    // are five forms to a caption because a command has none for yo, and the text ends with a line
    // break.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("tener \u2014 Command\n"
                                                               "\n"
                                                               "Affirmative command\n"
                                                               "\u00a1ten!\n"
                                                               "\u00a1tenga!\n"
                                                               "\u00a1tengamos!\n"
                                                               "\u00a1tened!\n"
                                                               "\u00a1tengan!\n"
                                                               "\n"
                                                               "Negative command\n"
                                                               "\u00a1no tengas!\n"
                                                               "\u00a1no tenga!\n"
                                                               "\u00a1no tengamos!\n"
                                                               "\u00a1no teng\u00e1is!\n"
                                                               "\u00a1no tengan!\n"));
}

// Over each column a selectable layer holds all its lines, the bold ones too.
void TestHandouts::pageLinesCanBeSelectedWithTheMouse() {
    TWindowFixture fixture({makeVerb("tener", "have", STEM_CHANGE_NONE, 4, RULE_LIKE_TENER)});
    TMain& main = fixture.openShown();
    main.selectRow(0);
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(child<QWidget>(main, "tsIndicative"));
    auto* layer = child<QLabel>(main, "laPresentTextS");
    QVERIFY(layer->textInteractionFlags() & Qt::TextSelectableByMouse);
    // The layer has to cover exactly the label that shows the forms, or a drag over the visible
    // text would miss part of it.
    QCOMPARE(layer->geometry(), child<QLabel>(main, "laPresentS1")->geometry());
    const QRect place = layer->geometry();
    // The points are relative to the layer. The drag runs from just inside its top left corner to
    // just inside the bottom right one, so for a layer of 100 by 60 it ends at (98, 57). The move
    // between press and release is what extends the selection.
    QTest::mousePress(layer, Qt::LeftButton, Qt::NoModifier, QPoint(2, 3));
    QTest::mouseMove(layer, QPoint(place.width() - 2, place.height() - 3));
    QTest::mouseRelease(layer, Qt::LeftButton, Qt::NoModifier,
                        QPoint(place.width() - 2, place.height() - 3));
    const QString selected = layer->selectedText();
    for (const char* line : {"yo tengo", "t\u00fa tienes", "\u00e9l tiene"})
        QVERIFY2(selected.contains(QString::fromUtf8(line)), qPrintable(selected));
}

// TestHandouts is declared with Q_OBJECT in a .cpp file, so the code moc generates for it has to
// be included here, after the class.
QUELVORA_GUI_TEST_MAIN(TestHandouts)
#include "test_handouts.moc"
