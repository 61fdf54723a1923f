// The entry point: the application object, the main window, the event loop.
//
// Exit status: 0 after a normal session; 1 when lexidata.dat could not be
// opened (the window is never shown) or when no display is available.

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "QuelvoraApplication.h"
#include "quelvo1.h"

namespace {

// Qt would abort with a terse message of its own; say what to do instead.
bool displayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int runProgram(int argc, char** argv) {
    QuelvoraApplication application(argc, argv);
    try {
        TMain main;
        if (main.startupFailed())
            return 1;
        main.show();
        return application.exec();
    } catch (const std::exception& error) {
        QuelvoraApplication::showException(QString::fromUtf8(error.what()));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fputs("Quelvora needs a graphical display, and none was found (DISPLAY and "
                   "WAYLAND_DISPLAY are unset); to conjugate verbs in a terminal, use "
                   "quelvora-conjugate instead, for example: quelvora-conjugate hablar\n",
                   stderr);
        return 1;
    }
    return runProgram(argc, argv);
}
