/*
 * Answers a file question from the installed function if there is one, otherwise with a Qt dialog:
 * a save dialog for Export and SaveAs, an open dialog for the rest. The function sits in one
 * static that setFileAnswerer writes and askFileName tests first.
 */
#include "gui/common/FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <utility>

namespace {

TFileAnswerer& installedAnswerer() {
    static TFileAnswerer answerer;
    return answerer;
}

QString dataFileFilter() {
    return QCoreApplication::translate("FileDialogs", "Verb databases (*.dat);;All files (*)");
}

} // namespace

QString askFileName(QWidget* parent, const TFileRequest& request) {
    if (const TFileAnswerer& answerer = installedAnswerer())
        return answerer(request);
    // Export is the one question whose request.filter is used; the others get dataFileFilter
    // whatever the request holds.
    if (request.question == TFileQuestion::Export)
        return QFileDialog::getSaveFileName(
            parent, request.caption, request.folder,
            request.filter + QStringLiteral(";;") +
                QCoreApplication::translate("FileDialogs", "All files (*)"));
    const QString filter = dataFileFilter();
    if (request.question == TFileQuestion::SaveAs)
        return QFileDialog::getSaveFileName(parent, request.caption, request.folder, filter);
    return QFileDialog::getOpenFileName(parent, request.caption, request.folder, filter);
}

void setFileAnswerer(TFileAnswerer answerer) {
    installedAnswerer() = std::move(answerer);
}
