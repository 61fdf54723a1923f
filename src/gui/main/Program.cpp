#include "gui/main/Program.h"

#include <exception>

#include "gui/main/MainWindow.h"
#include "gui/main/QuelvoraApplication.h"

int runQuelvora(const QString& dataFile) {
    try {
        TMain main(dataFile);
        if (main.startupFailed())
            return 1;
        main.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        // An exception that escapes building the window ends the program.
        QuelvoraApplication::showException(QString::fromUtf8(error.what()));
    }
    return 0;
}
