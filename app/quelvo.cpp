// The entry point: the application object, the main window, the event loop.
//   quelvora [PATH]   opens PATH, or lexidata.dat of the current folder
//
// Exit status: 0 after a normal session; 1 when the data file could not be
// opened (the window is never shown) or when no display is available.

#include <QCommandLineParser>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

#include "Program.h"
#include "QuelvoraApplication.h"

namespace {

// Without a display Qt would abort with a terse message of its own.
bool displayAvailable() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fputs("Quelvora needs a graphical display and none was found (DISPLAY and "
                   "WAYLAND_DISPLAY are unset); in a terminal, use quelvora-conjugate instead, "
                   "for example: quelvora-conjugate hablar\n",
                   stderr);
        return 1;
    }
    QuelvoraApplication application(argc, argv);
    QuelvoraApplication::setWindowIcon(QIcon(QStringLiteral(":/quelvora.png")));
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Keeps a database of Spanish verbs."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QStringLiteral("The verb database to open (lexidata.dat "
                                                   "of the current folder when none is given)."),
                                    QStringLiteral("[file]"));
    arguments.process(application);
    const QStringList files = arguments.positionalArguments();
    return runQuelvora(files.value(0));
}
