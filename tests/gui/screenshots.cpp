// Renders the main window offscreen into the pictures the README shows:
//   quelvora-screenshots DATABASE OUTPUT-FOLDER
// spanish-tab.png: the Spanish tab with a verb of the database selected;
// indicative-page.png: the Indicative page of an irregular verb, its
// irregular forms in bold.
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <cstdio>
#include <string>

#include "GuiTestSupport.h"
#include "VerbListModel.h"
#include "quelvo1.h"

namespace {

std::string readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

int rowOf(const TMain& main, const std::string& infinitive) {
    for (int row = 0; row < main.rowCount(); ++row)
        if (main.recordAt(row)->spanish.infinitive == infinitive)
            return row;
    return -1;
}

bool shoot(TMain& main, const std::string& infinitive, QWidget* page, const QString& path) {
    const int row = rowOf(main, infinitive);
    if (row < 0) {
        std::fprintf(stderr, "%s is not in the database\n", infinitive.c_str());
        return false;
    }
    child<QTabWidget>(main, "pcSetup")->setCurrentWidget(page);
    main.selectRow(row);
    main.lvVerbs()->scrollTo(main.lvVerbs()->model()->index(row, 0),
                             QAbstractItemView::PositionAtCenter);
    main.lvVerbs()->setFocus();
    QCoreApplication::processEvents();
    if (!main.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    useOffscreenPlatformByDefault();
    QuelvoraApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATABASE OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string database = readAll(QString::fromLocal8Bit(argv[1]));
    // Absolute, since the window runs in a temporary folder of its own.
    const QDir output(QDir(QString::fromLocal8Bit(argv[2])).absolutePath());
    if (database.empty() || !QDir().mkpath(output.path())) {
        std::fprintf(stderr, "cannot read %s or create %s\n", argv[1], argv[2]);
        return 1;
    }
    TWindowFixture fixture(database);
    TMain& main = fixture.openShown();
    const bool written = shoot(main, "conocer", child<QWidget>(main, "tsSpanish"),
                               output.filePath(QStringLiteral("spanish-tab.png"))) &&
                         shoot(main, "tener", child<QWidget>(main, "tsIndicative"),
                               output.filePath(QStringLiteral("indicative-page.png")));
    main.setModified(false); // nothing is saved
    return written ? 0 : 1;
}
