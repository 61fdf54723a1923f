// TMain: the commands (actions, menu bar, shortcuts), the modified marker in the title and the
// status line under the list.
#include "MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTreeView>

#include <functional>
#include <vector>

#include "ConjugationPage.h"
#include "SearchBar.h"
#include "quelvo2.h"

namespace {

// Under the list, left of the verb count.
const QRect statusPlace(5, 373, 200, 13);

} // namespace

// The one table of the window's commands. A text box takes its own keys
// first (Ctrl+C, Ctrl+Z, Ctrl+N as the letter ñ in the infinitive box),
// as it did when these were shortcuts of their own. Delete has no shortcut
// here: the list takes that key itself, so that it never deletes a verb
// from anywhere else. Undo and Redo are the history's own actions.
void TMain::buildActions() {
    const auto sortCommand = [this](std::int8_t order) {
        return [this, order] {
            sortBy(order);
            lvVerbs_->setFocus();
        };
    };
    const struct {
        const char* name;
        QString text;
        QKeySequence keys;
        QString tip;
        std::function<void()> command;
        QAction** action;
    } commands[] = {
        {"acOpen",
         tr("Open..."),
         {},
         tr("Opens another database file"),
         [this] { openDataFile(); },
         nullptr},
        {"acSaveAs",
         tr("Save As..."),
         {},
         tr("Saves the database to a new file"),
         [this] { saveDataFileAs(); },
         nullptr},
        {"acMerge",
         tr("Merge..."),
         {},
         tr("Adds the verbs of another file that the list lacks"),
         [this] { mergeDataFile(); },
         nullptr},
        {"acSave", tr("Save Changes"), QKeySequence(Qt::CTRL | Qt::Key_S), tr("Saves the database"),
         [this] { saveVerbs(); }, nullptr},
        {"acExport", tr("Print / Export..."), QKeySequence(Qt::CTRL | Qt::Key_P),
         tr("Prints or exports verbs and worksheets"), [this] { openExport(); }, nullptr},
        {"acExit", tr("Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q), tr("Closes the window"),
         [this] { close(); }, nullptr},
        {"acCopyPage", tr("Copy Page"), QKeySequence(Qt::CTRL | Qt::Key_C),
         tr("Copies the conjugation page shown"), [this] { copyCurrentPage(); }, nullptr},
        {"acFind", tr("Find"), QKeySequence(Qt::CTRL | Qt::Key_F), tr("Searches the list"),
         [this] { searchBar_->focusSearch(); }, nullptr},
        {"acSortEnglish",
         tr("Sort by English Infinitive"),
         {},
         tr("Sorts the list by the English infinitive"),
         sortCommand(SORT_ENGLISH_INFINITIVE),
         nullptr},
        {"acSortSpanish",
         tr("Sort by Spanish Infinitive"),
         {},
         tr("Sorts the list by the Spanish infinitive"),
         sortCommand(SORT_SPANISH_INFINITIVE),
         nullptr},
        {"acSortSuffix",
         tr("Sort by Spanish Suffix"),
         {},
         tr("Sorts the list by the end of the Spanish infinitive"),
         sortCommand(SORT_SPANISH_SUFFIX),
         nullptr},
        {"acNew", tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N), tr("Adds an empty verb"),
         [this] { addVerb(); }, &acNew_},
        {"acDuplicate", tr("Duplicate"), QKeySequence(Qt::CTRL | Qt::Key_D),
         tr("Adds a copy of the selected verb"), [this] { duplicateVerb(); }, &acDuplicate_},
        {"acDelete",
         tr("Delete"),
         {},
         tr("Deletes the selected verb (Delete in the list)"),
         [this] { deleteVerb(); },
         &acDelete_},
        {"acPractice", tr("Practice"), QKeySequence(Qt::CTRL | Qt::Key_R),
         tr("Opens the practice window"), [this] { openPractice(); }, nullptr},
        {"acAbout",
         tr("About"),
         {},
         tr("Shows the program's version and data file"),
         [this] {
             about_->setDataFile(QFileInfo(dataFile_).absoluteFilePath());
             about_->exec();
         },
         nullptr},
    };
    for (const auto& command : commands) {
        auto* action = new QAction(command.text, this);
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setStatusTip(command.tip);
        connect(action, &QAction::triggered, this, command.command);
        addAction(action); // its shortcut works while the menu bar is hidden too
        if (command.action)
            *command.action = action;
    }
    acUndo_->setStatusTip(tr("Undoes the last change to the list or a verb"));
    acRedo_->setStatusTip(tr("Does again what Undo undid"));
    buildFormOptions();
}

void TMain::bindButton(QAbstractButton& button, QAction& action) {
    button.setEnabled(action.isEnabled());
    connect(&button, &QAbstractButton::clicked, &action, &QAction::trigger);
    connect(&action, &QAction::enabledChanged, &button, &QWidget::setEnabled);
}

// Without an ampersand in the titles: Alt with a letter stays free.
void TMain::buildMenuBar() {
    const struct {
        const char* name;
        QString title;
        std::vector<const char*> actions; // null: a separator
    } menus[] = {
        {"muMainFile",
         tr("File"),
         {"acOpen", "acSaveAs", "acMerge", nullptr, "acSave", "acExport", nullptr, "acExit"}},
        {"muEdit", tr("Edit"), {"acUndo", "acRedo", nullptr, "acCopyPage", "acFind"}},
        {"muView",
         tr("View"),
         {"acSortEnglish", "acSortSpanish", "acSortSuffix", nullptr, "acSpelling2010", "acVoseo"}},
        {"muVerb", tr("Verb"), {"acNew", "acDuplicate", "acDelete"}},
        {"muPractice", tr("Practice"), {"acPractice"}},
        {"muHelp", tr("Help"), {"acAbout"}},
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    for (const auto& spec : menus) {
        QMenu* menu = bar->addMenu(spec.title);
        menu->setObjectName(QLatin1String(spec.name));
        for (const char* name : spec.actions) {
            if (name == nullptr)
                menu->addSeparator();
            else
                menu->addAction(
                    findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
        }
    }
}

void TMain::buildCommands() {
    laStatus_ = new QLabel(form_);
    laStatus_->setObjectName(QStringLiteral("laStatus"));
    laStatus_->setGeometry(statusPlace);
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
