// TMain: the keyboard shortcuts, the modified marker in the title and the
// status line under the list.
#include "quelvo1.h"

#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>

#include <functional>

#include "ConjugationPage.h"

namespace {

// Under the list, left of the verb count.
const QRect statusPlace(5, 373, 200, 13);

} // namespace

// Ctrl+N in the infinitive box stays the letter ñ: the box claims it first.
void TMain::buildCommands() {
    laStatus_ = new QLabel(this);
    laStatus_->setObjectName(QStringLiteral("laStatus"));
    laStatus_->setGeometry(statusPlace);

    const struct {
        const char* name;
        QKeyCombination keys;
        std::function<void()> command;
    } shortcuts[] = {
        {"scSave", Qt::CTRL | Qt::Key_S, [this] { saveVerbs(); }},
        {"scNew", Qt::CTRL | Qt::Key_N, [this] { addVerb(); }},
        {"scDuplicate", Qt::CTRL | Qt::Key_D, [this] { duplicateVerb(); }},
        {"scQuit", Qt::CTRL | Qt::Key_Q, [this] { close(); }},
        {"scPractice", Qt::CTRL | Qt::Key_R, [this] { openPractice(); }},
        {"scCopyPage", Qt::CTRL | Qt::Key_C, [this] { copyCurrentPage(); }},
        {"scExport", Qt::CTRL | Qt::Key_P, [this] { openExport(); }},
    };
    for (const auto& shortcut : shortcuts) {
        auto* key = new QShortcut(QKeySequence(shortcut.keys), this);
        key->setObjectName(QLatin1String(shortcut.name));
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, shortcut.command);
    }
}

// A text box or a selection on the page takes Ctrl+C first; this copies
// the whole page shown.
void TMain::copyCurrentPage() {
    for (TConjugationPage* page : conjugationPages_) {
        if (page != pcSetup_->currentWidget())
            continue;
        const QString text = page->pageText();
        if (!text.isEmpty()) {
            QGuiApplication::clipboard()->setText(text);
            laStatus_->setText(QStringLiteral("The %1 page is copied")
                                   .arg(pcSetup_->tabText(pcSetup_->currentIndex())));
            laStatus_->setToolTip(laStatus_->text());
        }
    }
}

// The whole sentence is the tooltip; the line shows as much as fits.
void TMain::showSaved(std::size_t count) {
    const QString path = QFileInfo(dataFile_).absoluteFilePath();
    const QString text = QStringLiteral("%1 %2 saved to %3")
                             .arg(count)
                             .arg(count == 1 ? QStringLiteral("verb") : QStringLiteral("verbs"))
                             .arg(path);
    laStatus_->setToolTip(text);
    laStatus_->setText(
        laStatus_->fontMetrics().elidedText(text, Qt::ElideMiddle, laStatus_->width()));
}

void TMain::modifiedChanged(bool modified) {
    setWindowModified(modified);
}
