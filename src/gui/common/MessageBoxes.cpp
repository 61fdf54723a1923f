/*
 * Turns a message request into an answer, through the installed function or a real modal box.
 * showErrorBox and askWarningYesNoCancel fill in a request and hand it to showMessageBox, where
 * the choice between the two ways is made. showRealBox then branches on the set of buttons, and
 * each branch maps what the user did to a TMessageAnswer.
 */
#include "gui/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace {

TMessageAnswerer& installedAnswerer() {
    static TMessageAnswerer answerer;
    return answerer;
}

QMessageBox::Icon qtIcon(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::Error:
        return QMessageBox::Critical;
    case TMessageIcon::Question:
        return QMessageBox::Question;
    case TMessageIcon::Warning:
        return QMessageBox::Warning;
    case TMessageIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only by a value that is no enumerator. Having no default label lets a compiler warn
    // when a new icon lacks its case.
    return QMessageBox::NoIcon;
}

TMessageAnswer showRealBox(QWidget* parent, const TMessageRequest& request) {
    // A hidden parent (the window before it is shown) would only hide the box.
    QWidget* owner = parent && parent->isVisible() ? parent : nullptr;
    // Starts without buttons, since each branch below adds its own set.
    QMessageBox box(qtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton,
                    owner);
    // Tests parent, not owner: a window still hidden lends its font although it does not own the
    // box.
    if (parent) // the box reads like the window it belongs to
        box.setFont(parent->window()->font());
    if (request.buttons == TMessageButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape and the close box count as this button, so exec returns Cancel and the default
        // case below answers.
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return TMessageAnswer::Yes;
        case QMessageBox::No:
            return TMessageAnswer::No;
        default:
            return TMessageAnswer::Cancel;
        }
    }
    if (request.buttons == TMessageButtons::SaveAnywayCancel) {
        // A button added with its own text has no StandardButton value to recognise in the result
        // of exec, so the branch compares the clicked button's pointer instead. Cancel is the
        // default as well as the escape button: pressing Enter at once does not save.
        QPushButton* saveAnyway = box.addButton(
            QCoreApplication::translate("MessageBoxes", "Save Anyway"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == saveAnyway ? TMessageAnswer::SaveAnyway
                                                 : TMessageAnswer::Cancel;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return TMessageAnswer::Ok;
}

} // namespace

TMessageAnswer showMessageBox(QWidget* parent, const TMessageRequest& request) {
    const TMessageAnswerer& answerer = installedAnswerer();
    return answerer ? answerer(request) : showRealBox(parent, request);
}

void showErrorBox(QWidget* parent, const QString& text) {
    showMessageBox(parent, {QCoreApplication::translate("MessageBoxes", "Error"), text,
                            TMessageIcon::Error, TMessageButtons::Ok});
}

TMessageAnswer askWarningYesNoCancel(QWidget* parent, const QString& text) {
    return showMessageBox(parent, {QCoreApplication::translate("MessageBoxes", "Warning"), text,
                                   TMessageIcon::Question, TMessageButtons::YesNoCancel});
}

void setMessageAnswerer(TMessageAnswerer answerer) {
    installedAnswerer() = std::move(answerer);
}
