#pragma once
// Every "which file?" question of the program goes through askFileName, so
// that tests can name a file instead of a user (as with MessageBoxes.h).

#include <QString>

#include <functional>

class QWidget;

enum class TFileQuestion { Open, SaveAs, Merge, Export };

struct TFileRequest {
    TFileQuestion question = TFileQuestion::Open;
    QString caption;
    QString folder; // where the dialog starts (Export: the suggested file)
    QString filter; // Export: "PDF files (*.pdf)"; the others offer verb databases
};

// The path chosen, or an empty string when the user cancelled. For SaveAs
// the dialog itself has already asked before naming an existing file.
QString askFileName(QWidget* parent, const TFileRequest& request);

// Replaces the real dialogs by a function, or restores them when given an
// empty function. Meant for tests.
using TFileAnswerer = std::function<QString(const TFileRequest&)>;
void setFileAnswerer(TFileAnswerer answerer);
