// The entry point: the application object, the main window, the event loop.
//   quelvora [PATH]   opens PATH, or lexidata.dat of the current folder
//   quelvora --help | --version
//
// Exit status: 0 after a normal session and for --help and --version; 1 when
// the data file could not be opened (the window is never shown), when no
// display is available, or for a wrong command line.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gui/main/Program.h"
#include "gui/main/QuelvoraApplication.h"

namespace {

// Without a display Qt would abort with a terse message of its own.
bool displayAvailable() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void describeArguments(QCommandLineParser& arguments) {
    arguments.setApplicationDescription(QStringLiteral("Keeps a database of Spanish verbs."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("file"),
                                    QStringLiteral("The verb database to open (lexidata.dat "
                                                   "of the current folder when none is given)."),
                                    QStringLiteral("[file]"));
}

// The options QCommandLineParser answers itself and then ends the program.
bool asksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argument, option) == 0)
                return true;
    }
    return false;
}

// Help and version text need no window, so they are printed by a core
// application before a display is looked for; process() exits.
void answerInformation(int& argc, char** argv) {
    QuelvoraApplication::setIdentity();
    QCoreApplication core(argc, argv);
    QCommandLineParser arguments;
    describeArguments(arguments);
    arguments.process(core);
}

} // namespace

int main(int argc, char** argv) {
    if (asksForInformation(argc, argv))
        answerInformation(argc, argv);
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
    describeArguments(arguments);
    arguments.process(application);
    const QStringList files = arguments.positionalArguments();
    return runQuelvora(files.value(0));
}
