// Renders the main window offscreen into the pictures the README shows:
//   quelvora-screenshots DATABASE OUTPUT-FOLDER
// spanish-tab.png: the Spanish tab with a verb of the database selected;
// indicative-page.png: the Indicative page of an irregular verb, its
// irregular forms in bold; practice-question.png, practice-correction.png
// and practice-statistics.png: the practice window after three weeks of
// sessions (played here with a clock of its own), a question, a wrong
// answer corrected, and the statistics; handout-page.png: the first page of
// a PDF handout of the preterite of ten irregular verbs (needs pdftoppm).
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <cstdio>
#include <string>

#include "gui/common/SpanishEdit.h"
#include "gui/common/TextCodec.h"
#include "gui/export/ExportDialog.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbListModel.h"
#include "gui/practice/Practice.h"
#include "handout/Handout.h"
#include "practice/PracticeSession.h"
#include "support/GuiTestSupport.h"

namespace {

// A file that cannot be opened gives the same empty string as an empty file, and main stops on
// either. The bytes are read without text translation.
std::string readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

// The first row whose infinitive matches exactly wins; -1 means the database has no such verb,
// which shoot treats as a failure and shootHandout passes over.
int rowOf(const TMain& main, const std::string& infinitive) {
    for (int row = 0; row < main.rowCount(); ++row)
        if (recordAt(main, row)->spanish.infinitive == infinitive)
            return row;
    return -1;
}

bool shoot(TMain& main, const std::string& infinitive, QWidget* page, const QString& path) {
    const int row = rowOf(main, infinitive);
    if (row < 0) {
        std::fprintf(stderr, "%s is not in the database\n", infinitive.c_str());
        return false;
    }
    // The page is brought to the front and the row selected before the grab, so that the picture
    // shows this verb on this page.
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(page);
    main.selectRow(row);
    verbList(main)->scrollTo(verbList(main)->model()->index(row, 0),
                             QAbstractItemView::PositionAtCenter);
    verbList(main)->setFocus();
    // Pending layout and repaint events have to run first, or the picture could show the state
    // before the selection.
    QCoreApplication::processEvents();
    if (!main.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

bool save(QWidget& window, const QString& path) {
    QCoreApplication::processEvents();
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// Replaces whatever the box holds and submits it with Return. The correction then stays up until
// the caller sends another Return to the window.
void answer(TPractice& practice, const QString& text) {
    auto* box = child<TSpanishEdit>(practice, "edAnswer");
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Three weeks of daily sessions, more of them right as the days go on.
void playSessions(TPractice& practice, std::int64_t& now) {
    for (int day = 0; day < 21; ++day) {
        if (!practice.startSession())
            return;
        // Between 8 and 20 questions, varying without random numbers: day 0 has 8, day 1 has 15,
        // day 2 has 9.
        const int questions = 8 + (day * 7) % 13;
        for (int i = 0; i < questions && practice.inSession(); ++i) {
            const tPracticeQuestion& question = practice.session()->question();
            // The share of right answers climbs from about 55 to 95 in a hundred. For i = 2, day 0
            // gives 74, not below 55, so wrong; day 3 gives 107 % 100 = 7, below 61, so right.
            const bool right = (i * 37 + day * 11) % 100 < 55 + day * 2;
            answer(practice, right ? fromCp1252(question.accepted.front()) : QStringLiteral("x"));
            QTest::keyClick(&practice, Qt::Key_Return);
            now += 40;
        }
        QTest::keyClick(&practice, Qt::Key_Escape);
        // Completes the day: 8 questions took 320 seconds, so 86080 are added and the next session
        // starts 86400 seconds after this one did.
        now += 86400 - 40 * questions;
    }
}

bool shootHandout(TMain& main, const QDir& output) {
    std::vector<tVerbContainer> verbs;
    for (const char* infinitive :
         {"tener", "ser", "ir", "hacer", "poder", "decir", "venir", "estar", "querer", "saber"}) {
        const int row = rowOf(main, infinitive);
        // A verb the database lacks is left out of the handout instead of stopping the run.
        if (row >= 0)
            verbs.push_back(*recordAt(main, row));
    }
    tHandoutChoice choice;
    // The choice holds indexes into tenseGroups, not tenses, so the preterite has to be looked up.
    for (int group = 0; group < TENSE_GROUP_COUNT; ++group)
        if (tenseGroups[group].tense == TENSE_PRETERITE)
            choice.groups.push_back(group);
    // The folder and the PDF in it go when the function returns; only the picture is written to
    // the output folder.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("handout.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    TExportDialog::printHandout(makeHandout(verbs, choice), printer);
    // No suffix here: with -singlefile pdftoppm adds .png itself and no page number, which is why
    // the message below appends it.
    const QString png = output.filePath(QStringLiteral("handout-page"));
    // Waits for the program to end, so the PDF is still there while it is read. A program that
    // cannot be started gives a negative status and fails like an error exit. At 70 dpi an A4 page
    // is about 579 pixels wide.
    const int status =
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                           QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, png});
    if (status != 0) {
        std::fprintf(stderr, "pdftoppm failed on %s\n", qPrintable(pdf));
        return false;
    }
    std::printf("wrote %s.png\n", qPrintable(png));
    return true;
}

bool shootPractice(TMain& main, const QDir& output) {
    main.openPractice();
    TPractice& practice = *practiceWindow(main);
    practice.resize(820, 640);
    // Starting 21 days back lets the 21 played days end at about the present time.
    std::int64_t now = QDateTime::currentSecsSinceEpoch() - 21 * 86400;
    // The clock reads now through a reference, so each step playSessions adds is seen by the
    // window at once.
    practice.setClock([&now] { return now; });
    for (const char* tense : {"cbTensePreterite", "cbTensePresentSubjunctive"})
        child<QCheckBox>(practice, tense)->setChecked(true);
    child<QRadioButton>(practice, "rbVerbsAll")->setChecked(true);
    playSessions(practice, now);

    now += 3600;
    if (!practice.startSession())
        return false;
    // A question with a mood lead-in and an English meaning reads best.
    for (int i = 0; i < 40 && practice.session()->question().moodPrompt.empty(); ++i) {
        // Questions without a lead-in are answered correctly and passed, at most 40 of them; after
        // that the current question is used as it is.
        answer(practice, fromCp1252(practice.session()->question().accepted.front()));
        QTest::keyClick(&practice, Qt::Key_Return);
    }
    // A copy, since the session moves on while the accepted answer is still needed.
    const tPracticeQuestion question = practice.session()->question();
    std::string typed = question.accepted.front();
    // Changing the last letter always gives a text other than this accepted form: tengan becomes
    // tengas, tuve becomes tuvn.
    typed.back() = typed.back() == 'n' ? 's' : 'n';
    // Typed but not submitted, so the first picture shows the question with the answer in the box;
    // the Return after it brings up the correction.
    child<TSpanishEdit>(practice, "edAnswer")->setText(fromCp1252(typed));
    if (!save(practice, output.filePath(QStringLiteral("practice-question.png"))))
        return false;
    QTest::keyClick(child<TSpanishEdit>(practice, "edAnswer"), Qt::Key_Return);
    if (!save(practice, output.filePath(QStringLiteral("practice-correction.png"))))
        return false;
    QTest::keyClick(&practice, Qt::Key_Escape);
    practice.showStatistics();
    return save(practice, output.filePath(QStringLiteral("practice-statistics.png")));
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, because Qt picks its platform plugin while that is
    // constructed.
    useOffscreenPlatformByDefault();
    QuelvoraApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string database = readAll(QString::fromLocal8Bit(argv[1]));
    // Absolute, since the window runs in a temporary folder of its own.
    const QDir output(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
    // mkpath also succeeds when the folder already exists, so a second run writes into the same
    // place.
    if (database.empty() || !QDir().mkpath(output.path())) {
        std::fprintf(stderr, "cannot read %s or create %s\n", argv[1], argv[2]);
        return 1;
    }
    TWindowFixture fixture(database);
    TMain& main = fixture.openShown();
    // The chain stops at the first picture that fails; those already written stay, and the exit
    // code is 1.
    const bool written = shoot(main, "conocer", child<QWidget>(main, "tsSpanish"),
                               output.filePath(QStringLiteral("spanish-tab.png"))) &&
                         shoot(main, "tener", child<QWidget>(main, "tsIndicative"),
                               output.filePath(QStringLiteral("indicative-page.png"))) &&
                         shootHandout(main, output) && shootPractice(main, output);
    setModified(main, false); // nothing is saved
    return written ? 0 : 1;
}
