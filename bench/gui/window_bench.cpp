// Times the main window over a database of 100,000 generated verbs:
// start-up until the first row is selected (and until the window is
// painted), the form index built in the background, keystrokes in the
// search box and a filter, each of the six sorts, New, Delete of the first
// row and Save.
//
//   window_bench [VERB-COUNT] [PASSES]
//   window_bench merge [MERGED-COUNT] [PASSES]
//
// The second form times File > Merge of a file of MERGED-COUNT verbs into a
// window of 10,000 (half of those already in the window, some repeated in the
// file, one not valid), then Undo and Redo of the merge, and again after a
// sort has spread the merged verbs among the others; with no search and
// again while a filter is on.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
// Prints the median and the worst time of each step over the passes.

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "gui/common/FileDialogs.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/TextCodec.h"
#include "gui/main/FormIndexer.h"
#include "gui/main/MainWindow.h"
#include "gui/main/QuelvoraApplication.h"
#include "gui/practice/Practice.h"
#include "practice/PracticeSession.h"
#include "verbfile/VerbFile.h"

namespace {

// Distinct, valid infinitives: a few syllables, an ending, sometimes "se".
std::vector<tVerbContainer> generateVerbs(int count) {
    static const char* const syllables[] = {"ba", "ca", "de", "fi", "go", "lu", "ma",     "ne",
                                            "pi", "ro", "sa", "te", "vi", "zo", "ch\xE1", "\xF1u"};
    static const char* const endings[] = {"ar", "er", "ir", "\xEDr"};
    static const char* const english[] = {"walk", "talk", "see", "make", "take", "run", "bring"};
    std::mt19937 random(20030301);
    std::vector<tVerbContainer> verbs;
    verbs.reserve(count);
    for (int i = 0; i < count; ++i) {
        tVerbContainer verb;
        std::string stem;
        for (int n = i; n > 0 || stem.empty(); n /= 16)
            stem += syllables[n % 16];
        verb.spanish.infinitive = stem + endings[random() % 4] + (random() % 5 == 0 ? "se" : "");
        verb.spanish.stemChange = static_cast<std::int8_t>(random() % 8);
        verb.spanish.rule = 1;
        verb.english.infinitive = std::string(english[random() % 7]) + " " + std::to_string(i);
        verb.english.presentTense = verb.english.infinitive + "s";
        verb.english.reflexive = random() % 7 == 0;
        verb.english.clarifier = random() % 9 == 0 ? "sense " + std::to_string(i % 13) : "";
        verb.difficulty = static_cast<std::int32_t>(1 + random() % 4);
        verbs.push_back(verb);
    }
    return verbs;
}

double milliseconds(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents(); // the repaint belongs to the step
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct tFigures {
    std::map<std::string, std::vector<double>> times;
    std::vector<std::string> order;
    void add(const std::string& step, double ms) {
        if (!times.count(step))
            order.push_back(step);
        times[step].push_back(ms);
    }
};

QPushButton* button(const TMain& main, const char* name) {
    return main.findChild<QPushButton*>(QLatin1String(name));
}

// One of the window's commands, as its menu item or shortcut runs it.
void trigger(const TMain& main, const char* action) {
    main.findChild<QAction*>(QLatin1String(action))->trigger();
}

// A click on the list's column header, as the mouse gives it.
void clickHeader(const TMain& main, int column) {
    QHeaderView* header = main.findChild<QTreeView*>(QStringLiteral("lvVerbs"))->header();
    const QPointF point(header->sectionViewportPosition(column) + 4, header->height() / 2);
    const QPointF global = header->viewport()->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &release);
}

// Each keystroke as the box receives it, until the list shows the result.
void timeSearch(TMain& main, tFigures& figures) {
    auto* box = main.findChild<QLineEdit*>(QStringLiteral("edSearch"));
    const struct {
        const char* step;
        const char* typed; // appended to what the box holds
    } keystrokes[] = {
        {"search: 1st letter (t)", "t"},        {"search: 2nd letter (te)", "e"},
        {"search: 3rd letter (ten)", "n"},      {"search: a whole word (tenir)", "ir"},
        {"search: Backspace to (te)", nullptr},
    };
    for (const auto& keystroke : keystrokes)
        figures.add(keystroke.step, milliseconds([&] {
                        if (keystroke.typed)
                            box->insert(QString::fromLatin1(keystroke.typed));
                        else
                            box->setText(QStringLiteral("te"));
                    }));
    figures.add("search: a form (comieron)",
                milliseconds([&] { box->setText(QStringLiteral("comieron")); }));
    figures.add("search: cleared", milliseconds([&] { box->clear(); }));
    auto* difficulty = main.findChild<QAction*>(QStringLiteral("acFilterDifficulty1"));
    figures.add("filter: difficulty 2", milliseconds([&] { difficulty->trigger(); }));
    auto* clear = main.findChild<QAction*>(QStringLiteral("acClearFilters"));
    figures.add("filter: cleared", milliseconds([&] { clear->trigger(); }));
}

// As a key reaches the focus widget: what it leaves goes on to the window.
void pressKey(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Over every verb of the database: opening the window, starting, and each
// Enter of a session as the window handles it, repaint included.
void timePractice(TMain& main, tFigures& figures) {
    figures.add("practice: window opened", milliseconds([&] { main.openPractice(); }));
    TPractice& practice = *main.findChild<TPractice*>();
    practice.findChild<QRadioButton*>(QStringLiteral("rbVerbsAll"))->setChecked(true);
    figures.add("practice: session started", milliseconds([&] { practice.startSession(); }));
    auto* answer = practice.findChild<QLineEdit*>(QStringLiteral("edAnswer"));
    for (int question = 0; question < 20 && practice.inSession(); ++question) {
        const tPracticeQuestion& asked = practice.session()->question();
        answer->setText(question % 3 == 0 ? QStringLiteral("x")
                                          : fromCp1252(asked.accepted.front()));
        figures.add("practice: Enter to check",
                    milliseconds([&] { pressKey(answer, Qt::Key_Return); }));
        figures.add("practice: Enter to the next question",
                    milliseconds([&] { pressKey(answer, Qt::Key_Return); }));
    }
    pressKey(answer, Qt::Key_Escape);
    figures.add("practice: statistics opened", milliseconds([&] { practice.showStatistics(); }));
    practice.close();
}

void runPass(tFigures& figures) {
    TMain* main = nullptr;
    figures.add("start-up, first row selected", milliseconds([&] { main = new TMain; }));
    figures.add("start-up, window shown", milliseconds([&] { main->show(); }));
    if (main->startupFailed() || main->selectedRow() != 0) {
        std::fputs("the window did not start on the generated file\n", stderr);
        std::exit(1);
    }

    QElapsedTimer sinceStart;
    sinceStart.start();
    const auto* indexer = main->findChild<TFormIndexer*>(QStringLiteral("formIndexer"));
    while (!indexer->ready())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    figures.add("form index ready (background)", static_cast<double>(sinceStart.elapsed()));
    timeSearch(*main, figures);
    timePractice(*main, figures);

    const std::pair<const char*, std::function<void()>> sorts[] = {
        {"sort: Spanish Infinitive", [&] { button(*main, "btSpanish")->click(); }},
        {"sort: Spanish Suffix", [&] { button(*main, "btSpanishSuffix")->click(); }},
        {"sort: English Infinitive", [&] { button(*main, "btEnglish")->click(); }},
        {"sort: Ref header", [&] { clickHeader(*main, COLUMN_REF); }},
        {"sort: Stem header", [&] { clickHeader(*main, COLUMN_STEM); }},
        {"sort: Diff header", [&] { clickHeader(*main, COLUMN_DIFF); }},
    };
    for (const auto& [name, sort] : sorts)
        figures.add(name, milliseconds(sort));

    figures.add("New", milliseconds([&] { button(*main, "btNew")->click(); }));
    button(*main, "btDelete")->click(); // the new, empty verb would stop the save
    main->selectRow(0);
    QApplication::processEvents();
    figures.add("Delete of the first row",
                milliseconds([&] { button(*main, "btDelete")->click(); }));
    figures.add("Save", milliseconds([&] {
                    if (!main->saveVerbs())
                        std::fputs("saving failed\n", stderr);
                }));
    delete main;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each measured action with its median and its worst time.
void printFigures(tFigures& figures) {
    std::printf("%-32s %10s %10s\n", "step", "median", "worst");
    for (const std::string& step : figures.order) {
        const std::vector<double>& times = figures.times[step];
        std::printf("%-32s %10.1f %10.1f\n", step.c_str(), median(times),
                    *std::max_element(times.begin(), times.end()));
    }
}

// The verbs in the window while a file is merged into it.
constexpr int mergeBaseCount = 10000;

// Theirs: the second half of ours, then count new verbs, every 50th of
// which comes twice, and one whose infinitive is not valid.
std::vector<tVerbContainer> mergedVerbs(const std::vector<tVerbContainer>& generated, int count) {
    std::vector<tVerbContainer> theirs(generated.begin() + mergeBaseCount / 2,
                                       generated.begin() + mergeBaseCount);
    for (int i = 0; i < count; ++i) {
        theirs.push_back(generated[static_cast<std::size_t>(mergeBaseCount + i)]);
        if (i % 50 == 0)
            theirs.push_back(theirs.back());
    }
    tVerbContainer invalid = generated.back();
    invalid.spanish.infinitive = "xyz";
    theirs.push_back(invalid);
    return theirs;
}

// Merge, Undo and Redo of one file, as the File menu and the history's
// actions run them, each until the list is repainted.
void timeMerge(int count, bool filtered, tFigures& figures) {
    auto* main = new TMain;
    main->show();
    QApplication::processEvents();
    const std::string prefix = filtered ? "filtered, " : "";
    if (filtered) {
        main->findChild<QAction*>(QStringLiteral("acFilterDifficulty1"))->trigger();
        QApplication::processEvents();
    }
    const int before = main->rowCount();
    figures.add(prefix + "merge", milliseconds([&] { main->mergeDataFile(); }));
    const int added = main->rowCount() - before;
    figures.add(prefix + "undo of the merge", milliseconds([&] { trigger(*main, "acUndo"); }));
    const bool undone = main->rowCount() == before;
    figures.add(prefix + "redo of the merge", milliseconds([&] { trigger(*main, "acRedo"); }));
    const bool redone = main->rowCount() == before + added;
    // Sorted, the merged verbs lie among the others when the merge is undone.
    button(*main, "btEnglish")->click();
    figures.add(prefix + "undo after a sort", milliseconds([&] { trigger(*main, "acUndo"); }));
    const bool undoneSorted = main->rowCount() == before;
    figures.add(prefix + "redo after a sort", milliseconds([&] { trigger(*main, "acRedo"); }));
    if (added < count || !undone || !redone || !undoneSorted ||
        main->rowCount() != before + added) {
        std::fprintf(stderr, "the merge added %d verbs of %d\n", added, count);
        std::exit(1);
    }
    delete main;
}

// Saves the generated verbs as a data file; on false, error says why.
bool writeGenerated(const QString& path, const std::vector<tVerbContainer>& verbs,
                    std::string& error) {
    const tSaveOutcome outcome = saveVerbFile(path.toStdString(), verbs);
    error = outcome.message;
    return outcome.kind == tSaveKind::Saved;
}

int runMergeBench(int count, int passes) {
    QTemporaryDir folder;
    const std::vector<tVerbContainer> generated = generateVerbs(mergeBaseCount + count);
    const std::vector<tVerbContainer> ours(generated.begin(), generated.begin() + mergeBaseCount);
    const QString mergedFile = folder.filePath("merged.dat");
    std::string error;
    if (!folder.isValid() || !writeGenerated(folder.filePath("lexidata.dat"), ours, error) ||
        !writeGenerated(mergedFile, mergedVerbs(generated, count), error)) {
        std::fprintf(stderr, "cannot write the generated files: %s\n", error.c_str());
        return 1;
    }
    QDir::setCurrent(folder.path());
    setFileAnswerer([mergedFile](const TFileRequest&) { return mergedFile; });
    setMessageAnswerer([](const TMessageRequest& request) {
        if (request.caption == QStringLiteral("Merge"))
            return TMessageAnswer::Ok;
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
        return TMessageAnswer::No;
    });

    tFigures figures;
    for (int pass = 0; pass < passes; ++pass)
        for (const bool filtered : {false, true})
            timeMerge(count, filtered, figures);

    std::printf("%d verbs merged into %d, %d passes (milliseconds)\n", count, mergeBaseCount,
                passes);
    printFigures(figures);
    QDir::setCurrent(QDir::tempPath());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // no settings of a real run of the program
    QuelvoraApplication application(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "merge")
        return runMergeBench(argc > 2 ? std::atoi(argv[2]) : 100000,
                             argc > 3 ? std::atoi(argv[3]) : 1);
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int passes = argc > 2 ? std::atoi(argv[2]) : 3;

    QTemporaryDir folder;
    const std::vector<tVerbContainer> verbs = generateVerbs(count);
    std::string error;
    if (!folder.isValid() || !writeGenerated(folder.filePath("lexidata.dat"), verbs, error)) {
        std::fprintf(stderr, "cannot write the generated file: %s\n", error.c_str());
        return 1;
    }
    QDir::setCurrent(folder.path());
    setMessageAnswerer([](const TMessageRequest& request) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
        return TMessageAnswer::No;
    });

    tFigures figures;
    for (int pass = 0; pass < passes; ++pass)
        runPass(figures);

    std::printf("%d verbs, %d passes (milliseconds)\n", count, passes);
    printFigures(figures);
    QDir::setCurrent(QDir::tempPath());
    return 0;
}
