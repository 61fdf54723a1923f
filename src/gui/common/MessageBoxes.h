#pragma once
// Every modal message box of the program goes through showMessageBox, so
// that tests can answer a box instead of a user and check what it said.

#include <QString>

#include <functional>

class QWidget;

enum class TMessageIcon { Error, Question, Warning, Information };
enum class TMessageButtons { Ok, YesNoCancel, SaveAnywayCancel };
enum class TMessageAnswer { Ok, Yes, No, SaveAnyway, Cancel };

struct TMessageRequest {
    QString caption;
    QString text;
    TMessageIcon icon = TMessageIcon::Error;
    TMessageButtons buttons = TMessageButtons::Ok;
};

// Shows the box modally (or asks the installed answerer) and returns the
// button chosen. Closing a Yes/No box without choosing counts as No;
// closing a Yes/No/Cancel or a Save Anyway/Cancel box (Escape or its close
// box) counts as Cancel.
TMessageAnswer showMessageBox(QWidget* parent, const TMessageRequest& request);

// Caption "Error", error icon, a single OK button.
void showErrorBox(QWidget* parent, const QString& text);
// Caption "Warning", question icon, Yes, No and Cancel (the default answer
// of Escape and the close box).
TMessageAnswer askWarningYesNoCancel(QWidget* parent, const QString& text);

// Replaces the real boxes by a function, or restores them when given an
// empty function. Meant for tests.
using TMessageAnswerer = std::function<TMessageAnswer(const TMessageRequest&)>;
void setMessageAnswerer(TMessageAnswerer answerer);
