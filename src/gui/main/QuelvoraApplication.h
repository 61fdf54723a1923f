#pragma once
// The application object. An exception that escapes an event handler is
// shown in a message box and the event loop goes on.

#include <QApplication>

class QuelvoraApplication : public QApplication {
    Q_OBJECT

  public:
    QuelvoraApplication(int& argc, char** argv);

    // The names and version every application object of the program has;
    // set before one exists too, so --version answers without a display.
    static void setIdentity();

    bool notify(QObject* receiver, QEvent* event) override;

    // The box shown for an exception that reached the event loop.
    static void showException(const QString& text);
};
