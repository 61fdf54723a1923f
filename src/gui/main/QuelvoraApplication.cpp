#include "gui/main/QuelvoraApplication.h"

#include <exception>

#include "gui/common/MessageBoxes.h"

#ifndef QUELVORA_VERSION
#error "QUELVORA_VERSION must be defined by the build"
#endif

QuelvoraApplication::QuelvoraApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setIdentity();
    setDesktopFileName(QStringLiteral("quelvora"));
}

void QuelvoraApplication::setIdentity() {
    setOrganizationName(QStringLiteral("Quelvora")); // where QSettings keeps the window's
    setApplicationName(QStringLiteral("Quelvora"));
    setApplicationVersion(QStringLiteral(QUELVORA_VERSION));
}

void QuelvoraApplication::showException(const QString& text) {
    showMessageBox(activeWindow(),
                   {QStringLiteral("Quelvora"), text, TMessageIcon::Error, TMessageButtons::Ok});
}

bool QuelvoraApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showException(QString::fromUtf8(error.what()));
    } catch (...) {
        showException(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}
