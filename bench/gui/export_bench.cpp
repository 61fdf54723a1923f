// Times a PDF handout of the first N verbs of the bundled database in every
// tense group, two ways side by side: the whole handout as one QTextDocument
// printed at once (how the window printed before), and the window's printer,
// which lays out and paints a part at a time. Prints the time, the pages
// and the pages pdftotext finds text on.
//
//   export_bench [VERB-COUNT...]      (default: 100 400 and every verb)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/export/ExportDialog.h"
#include "handout/Handout.h"
#include "verbfile/VerbFile.h"

namespace {

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(600000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& pdf) {
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Pages with any letter on them, by pdftotext's form feeds.
int pagesWithText(const QString& pdf) {
    const QStringList pages =
        runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QChar(u'\f'));
    int text = 0;
    for (const QString& page : pages)
        if (page.contains(QRegularExpression(QStringLiteral("\\w"))))
            ++text;
    return text;
}

struct tRun {
    double seconds = 0;
    int pages = 0;
    int textPages = 0;
};

template <typename Paint> tRun timed(const QString& pdf, Paint paint) {
    tRun run;
    QElapsedTimer timer;
    timer.start();
    {
        QPdfWriter writer(pdf);
        TExportDialog::choosePaperForLocale(writer);
        paint(writer);
    }
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    run.pages = pdfPages(pdf);
    run.textPages = pagesWithText(pdf);
    return run;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<tVerbContainer> all;
    if (!readVerbFile(QUELVORA_BUNDLED_DATA, all).succeeded()) {
        std::fprintf(stderr, "cannot read %s\n", QUELVORA_BUNDLED_DATA);
        return 1;
    }
    std::vector<std::size_t> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(static_cast<std::size_t>(std::strtoul(argv[i], nullptr, 10)));
    if (counts.empty())
        counts = {100, 400, all.size()};
    tHandoutChoice choice;
    for (int group = 0; group < TENSE_GROUP_COUNT; ++group)
        choice.groups.push_back(group);
    QTemporaryDir folder;
    std::printf("%-8s | %-32s | %-32s\n", "verbs", "one document (s, pages, text)",
                "in parts (s, pages, text)");
    for (const std::size_t count : counts) {
        const std::vector<tVerbContainer> verbs(
            all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(count, all.size())));
        const tHandout handout = makeHandout(verbs, choice);
        const tRun whole = timed(folder.filePath(QStringLiteral("whole.pdf")), [&](QPdfWriter& w) {
            QTextDocument document;
            document.setHtml(QString::fromStdString(writeHandout(handout, tHandoutFormat::Html)));
            document.print(&w);
        });
        const tRun parts = timed(folder.filePath(QStringLiteral("parts.pdf")),
                                 [&](QPdfWriter& w) { TExportDialog::printHandout(handout, w); });
        std::printf("%-8zu | %8.1f %8d %8d       | %8.1f %8d %8d\n", verbs.size(), whole.seconds,
                    whole.pages, whole.textPages, parts.seconds, parts.pages, parts.textPages);
        std::fflush(stdout);
    }
    return 0;
}
