// TMain, the main window: composing it, loading the database, closing, and
// the commands, list, files, settings, history, options, search and
// practice sections below.
#include "gui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "conjugation/ConjugationPages.h"
#include "conjugation/DifficultySuggestion.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/MessageBoxes.h"
#include "gui/common/TextCodec.h"
#include "gui/common/UiText.h"
#include "gui/common/WindowFonts.h"
#include "gui/common/WindowStyle.h"
#include "gui/export/ExportDialog.h"
#include "gui/main/FormIndexer.h"
#include "gui/main/ListCommands.h"
#include "gui/main/MainWindowInspection.h"
#include "gui/main/SearchBar.h"
#include "gui/main/VerbFilterModel.h"
#include "gui/main/VerbListModel.h"
#include "gui/main/WindowSettings.h"
#include "gui/main/quelvo2.h"
#include "gui/practice/Practice.h"
#include "gui/record/ConjugationPage.h"
#include "gui/record/EnglishTab.h"
#include "gui/record/SpanishTab.h"
#include "lexicon/Lexicon.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/NearestVerbs.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbCollection.h"
#include "verbfile/VerbFile.h"

namespace {

const char* const dataFileName = "lexidata.dat";

const int columnWidths[COLUMN_COUNT] = {105, 105, 30, 36, 28};

// The buttons' sizes in the design; a larger font makes them larger (an
// explicit minimum size is the layout's last word, so it takes the text's).
constexpr QSize sortButtonSize(100, 32);
constexpr int commandButtonHeight = 25;

template <class Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& caption) {
    return named(new QLabel(caption, parent), name);
}

void setUpVerbList(QTreeView& list) {
    list.setRootIsDecorated(false);
    list.setItemsExpandable(false);
    list.setExpandsOnDoubleClick(false);
    list.setUniformRowHeights(true); // keeps a list of 100,000 rows quick
    list.setAllColumnsShowFocus(true);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setSortingEnabled(false);
    list.setFocusPolicy(Qt::TabFocus); // clicks on rows focus it: see lvVerbsMouseDown
    list.setMouseTracking(false);
    list.viewport()->setAttribute(Qt::WA_Hover, false);
    // The selected row stays as visible as with the focus in the list.
    QPalette palette = list.palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list.setPalette(palette);

    QHeaderView& header = *list.header();
    header.setStretchLastSection(false);
    header.setSectionsMovable(false);
    header.setSectionsClickable(true);
    header.setHighlightSections(false);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        header.resizeSection(column, columnWidths[column]);
}

// The English and Spanish columns share what the list gains as the window
// grows beyond its design width; the list has its share of that.
void fitListColumns(QTreeView& list, int formWidth) {
    constexpr int designListWidth = 325;
    constexpr int designPagesWidth = 401;
    const int extra = std::max(0, formWidth - TMain::designSize().width()) * designListWidth /
                      (designListWidth + designPagesWidth);
    QHeaderView& header = *list.header();
    header.resizeSection(COLUMN_ENGLISH, columnWidths[COLUMN_ENGLISH] + extra / 2);
    header.resizeSection(COLUMN_SPANISH, columnWidths[COLUMN_SPANISH] + extra - extra / 2);
}

// Lays out every widget now, outer ones first, rather than when first
// shown: a hidden widget's resize waits for its showing, and the window is
// measured (and tested) before that.
void layOutHiddenWidgets(QWidget& window) {
    const auto depth = [](const QWidget* widget) {
        int levels = 0;
        for (; widget != nullptr; widget = widget->parentWidget())
            ++levels;
        return levels;
    };
    std::vector<std::pair<int, QWidget*>> laidOut;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->layout() != nullptr || qobject_cast<QTabWidget*>(widget))
            laidOut.emplace_back(depth(widget), widget);
    std::stable_sort(laidOut.begin(), laidOut.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [level, widget] : laidOut) {
        if (QLayout* layout = widget->layout()) {
            layout->invalidate();
            layout->activate();
        }
        // What a widget places itself on a resize (a tab widget, its pages)
        // follows as well.
        QResizeEvent resized(widget->size(), widget->size());
        QCoreApplication::sendEvent(widget, &resized);
    }
}

void centreOnDesktop(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

// A missing file gets the familiar text, naming the folder it was looked
// for in; anything else that stops the reading (a folder, a pipe, a device,
// a file too large) says what it is.
QString openFailureMessage(const QString& path, const std::string& why) {
    const QFileInfo file(path);
    if (why.empty() || !file.exists())
        return TMain::tr("Unable to open '%1'.  Make sure '%1' is in the folder Quelvora "
                         "looked in:\n\n%2")
            .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    return TMain::tr("Unable to open '%1'.\n\n%2")
        .arg(file.fileName(), QString::fromStdString(why));
}

// What the reader noticed about the file (read as UTF-8, characters it had
// to replace, records it left out), one note a line. A file full of foreign characters gives a
// note per line, so only the first few are listed.
void showReadWarnings(QWidget* parent, const QString& fileName, const tReadReport& report) {
    constexpr std::size_t shownWarnings = 12;
    if (report.warnings.empty())
        return;
    QStringList lines;
    for (std::size_t i = 0; i < report.warnings.size() && i < shownWarnings; ++i)
        lines << QString::fromUtf8(report.warnings[i].c_str());
    if (report.warnings.size() > shownWarnings)
        lines << TMain::tr("(%1 more not shown)").arg(report.warnings.size() - shownWarnings);
    if (report.recordsLeftOut > 0)
        lines << QString()
              << TMain::tr("What was left out is not saved again. The first save keeps "
                           "%1 as it is now beside it as %1.bak, so nothing is lost.")
                     .arg(fileName);
    else if (report.recordsCompleted > 0)
        lines << QString()
              << TMain::tr("The completed verbs are saved with the values they took. The "
                           "first save keeps %1 as it is now beside it as %1.bak.")
                     .arg(fileName);
    showMessageBox(parent, {TMain::tr("Warning"), lines.join(QLatin1Char('\n')),
                            TMessageIcon::Warning, TMessageButtons::Ok});
}

// Group boxes and tabs take the classic look the form was laid out for.
void applyWindowStyle(QWidget& window, QTabWidget& tabs) {
    TWindowStyle* style = TWindowStyle::instance();
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        box->setStyle(style);
    tabs.tabBar()->setStyle(style);
}

} // namespace

TMain::TMain(QWidget* parent) : TMain(QString(), parent) {}

TMain::TMain(const QString& dataFile, QWidget* parent)
    : QMainWindow(parent), editor_(*this),
      dataFile_(dataFile.isEmpty() ? QLatin1String(dataFileName) : dataFile) {
    editorSubscription_ = editor_.addObserver(*this);
    buildHistory();
    buildActions();
    buildForm();
    buildPages();
    applyFormOptions();
    buildCommands();
    buildMenuBar();
    applyWindowStyle(*this, *pcSetup_);
    connectWindowHandlers();
    buildSearch();
    layOutForm();
    // The design size is the form's, or what a larger font needs; the menu
    // bar adds its own height.
    layout()->activate();
    resize(minimumSize());
    layOutHiddenWidgets(*this);
    centreOnDesktop(*this);
    about_ = new TAbout(this);
    loadVerbs();
    if (!startupFailed_)
        restoreWindowSettings();
    lvVerbs_->setFocus();
}

TMain::~TMain() {
    delete indexer_;            // a build under way finishes first
    history_->disconnect(this); // it empties itself on its way out
    lvVerbs_->selectionModel()->disconnect(this);
    pcSetup_->disconnect(this);
}

void TMain::buildForm() {
    setObjectName(QStringLiteral("Main"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(scaledWindowFont(QStringLiteral("MS Sans Serif"), 11));
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("wForm"));
    setCentralWidget(form_);

    // The search box comes first in the tab order, then the list.
    searchBar_ = new TSearchBar(form_);
    lvVerbs_ = named(new QTreeView(form_), "lvVerbs");
    lvVerbs_->setAccessibleName(tr("Verbs"));
    verbModel_ = new TVerbListModel(this);
    verbModel_->setObjectName(QStringLiteral("verbModel"));
    verbFilter_ = new TVerbFilterModel(this);
    verbFilter_->setObjectName(QStringLiteral("shownRows"));
    verbFilter_->setSourceModel(verbModel_);
    lvVerbs_->setModel(verbFilter_);
    setUpVerbList(*lvVerbs_);

    namedLabel(form_, "laVerbCountLabel", tr("Verbs in database:"));
    laVerbCount_ = namedLabel(form_, "laVerbCount", QStringLiteral("0"));
    laVerbCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* sortBox = named(new QGroupBox(tr("Sort By..."), form_), "GroupBox1");
    auto* sortRow = new QHBoxLayout(sortBox);
    sortRow->setContentsMargins(4, 3, 4, 4);
    sortRow->setSpacing(0);
    const struct {
        const char* name;
        QString caption;
        const char* action;
    } sortButtons[] = {
        {"btEnglish", tr("English Infinitive"), "acSortEnglish"},
        {"btSpanish", tr("Spanish Infinitive"), "acSortSpanish"},
        {"btSpanishSuffix", tr("Spanish Suffix"), "acSortSuffix"},
    };
    for (const auto& sort : sortButtons) {
        auto* button = named(new QPushButton(sort.caption, sortBox), sort.name);
        button->setMinimumSize(button->sizeHint().expandedTo(sortButtonSize));
        sortRow->addWidget(button);
        bindButton(*button, *commandAction(sort.action));
    }

    pcSetup_ = named(new QTabWidget(form_), "pcSetup");
    pcSetup_->setAccessibleName(tr("Verb pages"));
}

// The tabs in their order, then the command buttons, so that the tab key
// reaches those after the pages.
void TMain::buildPages() {
    spanishTab_ = new TSpanishTab(editor_, pcSetup_);
    pcSetup_->addTab(spanishTab_, tr("Spanish"));
    englishTab_ = new TEnglishTab(editor_, pcSetup_);
    pcSetup_->addTab(englishTab_, tr("English"));
    // The object names of the engine's conjugation pages, in the same order.
    const char* const pageNames[CONJUGATION_PAGE_COUNT] = {
        "tsIndicative", "tsPerfect", "tsSubjunctive", "tsCommand", "tsProgressive"};
    static_assert(std::tuple_size<decltype(conjugationPages_)>::value == CONJUGATION_PAGE_COUNT);
    for (std::size_t i = 0; i < conjugationPages_.size(); ++i) {
        conjugationPages_[i] =
            new TConjugationPage(englishText(conjugationPages[i]), pageNames[i], pcSetup_);
        pcSetup_->addTab(conjugationPages_[i], uiText(conjugationPages[i]));
    }
    pcSetup_->setCurrentWidget(spanishTab_);

    const struct {
        const char* name;
        QString caption;
        const char* action;
        int designWidth; // the least width: the row keeps its look at the design size
    } commandButtons[] = {
        {"btNew", tr("New"), "acNew", 80},
        {"btCopy", tr("Duplicate"), "acDuplicate", 80},
        {"btDelete", tr("Delete"), "acDelete", 80},
        {"btPractice", tr("Practice"), "acPractice", 64},
        {"btExport", tr("Print / Export..."), "acExport", 86},
        {"btSaveChanges", tr("Save Changes"), "acSave", 91},
        {"btAbout", tr("About"), "acAbout", 75},
        {"btExit", tr("Exit"), "acExit", 75},
    };
    for (const auto& command : commandButtons) {
        auto* button = named(new QPushButton(command.caption, form_), command.name);
        button->setMinimumSize(
            button->sizeHint().expandedTo(QSize(command.designWidth, commandButtonHeight)));
        bindButton(*button, *commandAction(command.action));
    }
    buildFileMenu();
}

// A command of buildActions' table, by its objectName.
QAction* TMain::commandAction(const char* name) const {
    return findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void TMain::connectWindowHandlers() {
    connect(lvVerbs_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMain::showSelectedRecord);
    connect(lvVerbs_->header(), &QHeaderView::sectionClicked, this, &TMain::sortByColumn);
    lvVerbs_->installEventFilter(this);
    lvVerbs_->viewport()->installEventFilter(this);
    lvVerbs_->installEventFilter(this); // its resizes widen the text columns
    connect(pcSetup_, &QTabWidget::currentChanged, this, &TMain::showCurrentPage);
}

void TMain::loadVerbs() {
    showDataFileInTitle();
    if (!readDataFile(dataFile_))
        startupFailed_ = true;
}

// Fills the list from the file in file order, in place of what it showed,
// and selects the first row. When the file cannot be read, says why and
// leaves the window as it was.
bool TMain::readDataFile(const QString& path) {
    std::vector<tVerbContainer> verbs;
    const tReadOutcome read = readVerbFile(QFile::encodeName(path).toStdString(), verbs);
    if (!read.succeeded()) {
        showErrorBox(this, openFailureMessage(path, read.message));
        return false;
    }
    const tReadReport& report = read.result;
    lvVerbs_->selectionModel()->clearSelection();
    history_->clear(); // its commands point into the list about to go
    editor_.forgetAllRecords();
    verbModel_->removeAllRows();
    // Before the first row is selected: loading it may itself set modified
    // (a stored rule the editor corrects).
    editor_.setModified(false);
    dataFile_ = path;
    loadedFile_ = report.identity;
    keepBackupOnSave_ = report.recordsLeftOut > 0 || report.recordsCompleted > 0;
    clearSearch();
    verbModel_->appendRecords(std::move(verbs));
    indexer_->start(); // at once: the search needs it
    if (rowCount() > 0)
        selectRow(0);
    else
        showSelectedRecord(); // nothing to edit: the tabs are cleared and disabled
    showVerbCount();
    showDataFileInTitle();
    showReadWarnings(this, QFileInfo(path).fileName(), report);
    return true;
}

void TMain::showDataFileInTitle() {
    // [*] is where the modified marker shows.
    setWindowTitle(TMain::tr("%1[*] - Quelvora").arg(QFileInfo(dataFile_).fileName()));
}

// The editor loads the record into the tabs; the page in front, when it is
// a conjugation page, shows its forms. With no row selected (the list is
// empty) the editing tabs are emptied and disabled: there is nothing to edit.
void TMain::showSelectedRecord() {
    refreshExport();
    const bool rowSelected = selectedRow() >= 0;
    spanishTab_->setEnabled(rowSelected);
    englishTab_->setEnabled(rowSelected);
    if (!rowSelected) {
        editor_.showNoRecord();
        showCurrentPage();
        return;
    }
    if (editor_.loadSelected())
        showCurrentPage();
}

void TMain::showCurrentPage() {
    for (TConjugationPage* page : conjugationPages_)
        if (pcSetup_->currentWidget() == page)
            page->showRecord(selectedRecord());
}

void TMain::rowChanged(int row) {
    updateRow(row);
}

bool TMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvVerbs_ && event->type() == QEvent::KeyPress)
        return lvVerbsKeyDown(static_cast<QKeyEvent*>(event));
    if (watched == lvVerbs_->viewport() && event->type() == QEvent::MouseButtonPress)
        return lvVerbsMouseDown(static_cast<QMouseEvent*>(event));
    if (watched == lvVerbs_ && event->type() == QEvent::Resize)
        fitListColumns(*lvVerbs_, form_->width());
    return QMainWindow::eventFilter(watched, event);
}

// Yes saves (and a save that fails keeps the window open), No quits without
// saving, and Cancel (Escape, the question's close box) keeps everything.
bool TMain::FormCloseQuery() {
    if (!modified())
        return true;
    switch (askWarningYesNoCancel(this, TMain::tr("Do you want to save changes?"))) {
    case TMessageAnswer::Yes:
        return saveVerbs();
    case TMessageAnswer::No:
        return true;
    default:
        return false;
    }
}

// With the records gone there is nothing left to save, so a second close
// (the application closing its windows on the way out) asks nothing.
void TMain::FormClose() {
    history_->clear();
    editor_.forgetAllRecords();
    verbModel_->destroyAllRecords();
    editor_.setModified(false);
}

void TMain::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    saveWindowSettings();
    FormClose();
    event->accept();
}

// ------------------------------------------------------------------------
// TMain: the commands (actions, menu bar, shortcuts), the modified marker in the title and the
// status line under the list.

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
    for (const auto& entry : menus) {
        QMenu* menu = bar->addMenu(entry.title);
        menu->setObjectName(QLatin1String(entry.name));
        for (const char* name : entry.actions) {
            if (name == nullptr)
                menu->addSeparator();
            else
                menu->addAction(commandAction(name));
        }
    }
}

void TMain::buildCommands() {
    laStatus_ = new QLabel(form_);
    laStatus_->setObjectName(QStringLiteral("laStatus"));
    // Long lines are cut to its width (see showSaved), never widen the window.
    laStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    laStatus_->setAccessibleName(tr("Status"));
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
            laStatus_->setText(TMain::tr("The %1 page is copied")
                                   .arg(pcSetup_->tabText(pcSetup_->currentIndex())));
            laStatus_->setToolTip(laStatus_->text());
        }
    }
}

// The whole sentence is the tooltip; the line shows as much as fits.
void TMain::showSaved(std::size_t count) {
    const QString path = QFileInfo(dataFile_).absoluteFilePath();
    const QString text = TMain::tr("%1 %2 saved to %3")
                             .arg(count)
                             .arg(count == 1 ? TMain::tr("verb") : TMain::tr("verbs"))
                             .arg(path);
    laStatus_->setToolTip(text);
    laStatus_->setText(
        laStatus_->fontMetrics().elidedText(text, Qt::ElideMiddle, laStatus_->width()));
}

void TMain::modifiedChanged(bool modified) {
    setWindowModified(modified);
}

// ------------------------------------------------------------------------
// TMain: the verb list - rows, sorting, New, Duplicate, Delete.

namespace {

// The order chosen by a click on each column header.
const std::int8_t columnSortOrders[COLUMN_COUNT] = {
    SORT_ENGLISH_INFINITIVE, SORT_SPANISH_INFINITIVE, SORT_REF, SORT_STEM, SORT_DIFF};

} // namespace

int TMain::rowCount() const {
    return verbModel_->rowCount();
}

tVerbContainer* TMain::recordAt(int row) const {
    return verbModel_->record(row);
}

int TMain::selectedRow() const {
    const QModelIndexList selected = lvVerbs_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : verbFilter_->mapToSource(selected.first()).row();
}

tVerbContainer* TMain::selectedRecord() const {
    return recordAt(selectedRow());
}

void TMain::selectRow(int row) {
    if (row >= 0 && row < rowCount() && shownPosition(row) < 0)
        clearSearch();
    const QModelIndex index = verbFilter_->mapFromSource(verbModel_->index(row, 0));
    lvVerbs_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    lvVerbs_->scrollTo(index);
}

void TMain::updateRow(int row) {
    verbModel_->updateRow(row);
}

// "12 of 1086" while a search or filter hides some verbs.
void TMain::showVerbCount() {
    laVerbCount_->setText(verbFilter_->filtered()
                              ? TMain::tr("%1 of %2").arg(verbFilter_->rowCount()).arg(rowCount())
                              : QString::number(rowCount()));
    // While some are hidden the count says so itself, in the caption's room.
    if (auto* caption = findChild<QLabel*>(QStringLiteral("laVerbCountLabel")))
        caption->setVisible(!verbFilter_->filtered());
    refreshExport();
}

// An open Print / Export counts the verbs the list holds now, not when it
// was opened.
void TMain::refreshExport() {
    if (export_ != nullptr && export_->isVisible())
        export_->refresh();
}

// Steps shared by the sort buttons and the column headers.
void TMain::sortRows() {
    verbModel_->setSpanishRightAligned(sortOrder_ == SORT_SPANISH_SUFFIX);
    verbModel_->sortRows(sortOrder_);
    const QModelIndex current = lvVerbs_->selectionModel()->currentIndex();
    if (current.isValid())
        lvVerbs_->scrollTo(current);
}

void TMain::sortBy(std::int8_t order) {
    sortOrder_ = order;
    sortRows();
}

void TMain::sortByColumn(int column) {
    if (column < 0 || column >= COLUMN_COUNT)
        return;
    sortBy(columnSortOrders[column]);
}

void TMain::focusInfinitiveOnSpanishTab() {
    if (pcSetup_->currentWidget() == spanishTab_)
        spanishTab_->focusInfinitive();
}

bool TMain::lvVerbsKeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete)
        return false;
    acDelete_->trigger(); // whatever modifiers are held, as the Delete button
    return true;
}

// A press where no row lies selects the last row instead of clearing the
// selection; a press to the right of the columns on a row selects that row,
// as the whole row is selectable.
// The list takes the focus here rather than by its focus policy, so that a
// click on a column header leaves the focus where it was.
bool TMain::lvVerbsMouseDown(QMouseEvent* event) {
    lvVerbs_->setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    const int firstColumnX = lvVerbs_->header()->sectionViewportPosition(0);
    const QModelIndex rowHit = lvVerbs_->indexAt(QPoint(std::max(0, firstColumnX), point.y()));
    if (rowHit.isValid() && lvVerbs_->indexAt(point).isValid())
        return false; // an ordinary press on a row
    if (rowHit.isValid())
        selectShown(rowHit.row());
    else if (verbFilter_->rowCount() > 0)
        selectShown(verbFilter_->rowCount() - 1);
    return true;
}

// ------------------------------------------------------------------------
// TMain::saveVerbs: validate every row, then write the database.

namespace {

const char* const invalidInfinitiveText = QT_TRANSLATE_NOOP(
    "TMain",
    "Error encountered while saving verbs:  Spanish infinitive must end in 'ar(se)', 'er(se)', "
    "or 'ir(se)'.\nPlease correct the error and save again.");

QString writeFailureText(const QString& fileName, const std::string& reason) {
    return TMain::tr("Unable to save '%1'.\n\n%2\n\nYour changes have not been "
                     "lost. Please correct the problem and save again.")
        .arg(fileName, QString::fromUtf8(reason.c_str()));
}

// Another copy of the program, or another program, wrote the data file after
// this window read it: saving now would throw that work away unseen.
bool askSaveOverOtherChanges(QWidget* parent, const QString& fileName) {
    const QString text =
        TMain::tr("'%1' was changed by another program after Quelvora opened it.\n\n"
                  "Save Anyway replaces those changes with the verbs shown here; Cancel "
                  "keeps the window as it is and saves nothing.")
            .arg(fileName);
    return showMessageBox(parent, {TMain::tr("Warning"), text, TMessageIcon::Warning,
                                   TMessageButtons::SaveAnywayCancel}) ==
           TMessageAnswer::SaveAnyway;
}

// Two records of one verb (same infinitive, same English text) are most
// likely a slip; the user sees which ones before they go into the file.
bool askSaveWithSameVerbs(QWidget* parent, const std::vector<tVerbContainer>& verbs) {
    constexpr std::size_t shownGroups = 12;
    const auto groups = duplicateGroups(verbs);
    if (groups.empty())
        return true;
    QStringList lines;
    lines << TMain::tr("These verbs are in the list more than once, with the same "
                       "Spanish infinitive and English text:")
          << QString();
    for (std::size_t i = 0; i < groups.size() && i < shownGroups; ++i) {
        const tVerbContainer& verb = verbs[groups[i].front()];
        lines << TMain::tr("    %1 - %2 (%3 times)")
                     .arg(fromCp1252(verb.spanish.infinitive),
                          fromCp1252(englishListText(verb.english)))
                     .arg(groups[i].size());
    }
    if (groups.size() > shownGroups)
        lines << TMain::tr("    (%1 more not shown)").arg(groups.size() - shownGroups);
    lines << QString()
          << TMain::tr("Save Anyway saves every one of them; Cancel saves nothing, so that "
                       "you can delete or change the extra ones.");
    return showMessageBox(parent, {TMain::tr("Warning"), lines.join(QLatin1Char('\n')),
                                   TMessageIcon::Warning, TMessageButtons::SaveAnywayCancel}) ==
           TMessageAnswer::SaveAnyway;
}

} // namespace

bool TMain::saveVerbs() {
    return saveVerbsTo(dataFile_, false);
}

// toNewFile: Save As, where the file chosen replaces whatever is there and
// becomes the window's data file.
bool TMain::saveVerbsTo(const QString& path, bool toNewFile) {
    std::vector<const tVerbContainer*> valid;
    valid.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row) {
        const tVerbContainer* record = recordAt(row);
        if (!record)
            continue;
        if (!isValidInfinitive(record->spanish.infinitive)) {
            selectRow(row);
            showErrorBox(this, tr(invalidInfinitiveText));
            pcSetup_->setCurrentWidget(spanishTab_);
            spanishTab_->focusInfinitive();
            return false;
        }
        valid.push_back(record);
    }
    // Sorting pointers keeps a large database quick; the snapshot is then
    // copied in file order.
    std::stable_sort(valid.begin(), valid.end(),
                     [](const tVerbContainer* a, const tVerbContainer* b) {
                         return compareInfinitives(*a, *b) < 0;
                     });
    std::vector<tVerbContainer> snapshot;
    snapshot.reserve(valid.size());
    for (const tVerbContainer* record : valid)
        snapshot.push_back(*record);
    if (!askSaveWithSameVerbs(this, snapshot))
        return false; // still modified, so closing keeps the window open

    tFileSystem& fileSystem = saveFileSystem_ ? *saveFileSystem_ : defaultFileSystem();
    tSaveOptions options;
    options.expected = toNewFile ? nullptr : &loadedFile_;
    options.keepBackup = !toNewFile && keepBackupOnSave_;
    const std::string fileName = QFile::encodeName(path).toStdString();
    const QString shownName = QFileInfo(path).fileName();
    tSaveOutcome outcome = saveVerbFile(fileName, snapshot, options, fileSystem);
    if (outcome.kind == tSaveKind::ChangedOnDisk) {
        if (!askSaveOverOtherChanges(this, shownName))
            return false; // the window stays as it is, still modified
        options.expected = nullptr;
        outcome = saveVerbFile(fileName, snapshot, options, fileSystem);
    }
    if (outcome.kind != tSaveKind::Saved) {
        // modified stays as it is, so closing keeps the window open.
        showErrorBox(this, writeFailureText(shownName, outcome.message));
        return false;
    }
    if (toNewFile) {
        dataFile_ = path;
        showDataFileInTitle();
    }
    loadedFile_ = outcome.result;
    keepBackupOnSave_ = false; // the .bak now holds what the reader left out
    history_->setClean();
    editor_.setModified(false);
    showSaved(snapshot.size());
    return true;
}

// ------------------------------------------------------------------------
// TMain: the File menu - Open, Save As and Merge.

namespace {

// The most verbs a merge summary names in each of its lists.
constexpr std::size_t namedInSummary = 12;

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

tFileIdentity identityOf(const QString& path) {
    return identifyFile(QFile::encodeName(path).toStdString());
}

// The entry a path names once symbolic links are followed (even one that
// leads nowhere yet): its folder, as the file system knows it, and its name.
struct TFolderEntry {
    tFileIdentity folder;
    QString name;
};

TFolderEntry entryOf(const QString& path) {
    constexpr int mostLinks = 40; // as the kernel's own limit on a loop of links
    QFileInfo info(path);
    for (int hop = 0; hop < mostLinks && info.isSymLink(); ++hop)
        info = QFileInfo(info.symLinkTarget());
    return {identityOf(info.absolutePath()), info.fileName()};
}

// Whether a path leads to the data file itself: the same text, a link to it,
// another way through the folders. The folder is compared as a file, never
// as text; a second hard link under another name stays a file of its own,
// since a save replaces only the data file's name.
bool isTheDataFile(const QString& path, const QString& dataFile) {
    const TFolderEntry chosen = entryOf(path);
    const TFolderEntry open = entryOf(dataFile);
    return chosen.folder.exists && open.folder.exists &&
           chosen.folder.device == open.folder.device && chosen.folder.inode == open.folder.inode &&
           chosen.name == open.name;
}

// Each verb as the list names it: "comer - eat oneself".
void listVerbs(QStringList& lines, const std::vector<const tVerbContainer*>& verbs) {
    for (std::size_t i = 0; i < verbs.size() && i < namedInSummary; ++i)
        lines << QStringLiteral("    %1 - %2")
                     .arg(fromCp1252(verbs[i]->spanish.infinitive),
                          fromCp1252(englishListText(verbs[i]->english)));
    if (verbs.size() > namedInSummary)
        lines << TMain::tr("    (%1 more)").arg(verbs.size() - namedInSummary);
}

QString mergeSummaryText(const QString& fileName, const tMergeResult& result,
                         const std::vector<tVerbContainer>& theirs, int recordsLeftOut) {
    QStringList lines;
    lines << TMain::tr("Merged '%1'.").arg(fileName)
          << QString::fromUtf8(mergeSummary(result).c_str());
    std::vector<const tVerbContainer*> added;
    for (const tVerbContainer& verb : result.added)
        added.push_back(&verb);
    std::vector<const tVerbContainer*> skipped;
    for (const tSkippedVerb& verb : result.skipped)
        skipped.push_back(&theirs[verb.index]);
    if (!added.empty()) {
        lines << QString() << TMain::tr("Added:");
        listVerbs(lines, added);
    }
    if (!skipped.empty()) {
        lines << QString() << TMain::tr("Skipped:");
        listVerbs(lines, skipped);
    }
    if (recordsLeftOut > 0)
        lines << QString()
              << TMain::tr("%1 records of '%2' could not be used and were not merged.")
                     .arg(recordsLeftOut)
                     .arg(fileName);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// A small menu button where the row of command buttons has room, with
// the actions of the menu bar's File menu and the form options.
void TMain::buildFileMenu() {
    auto* button = new QToolButton(form_);
    button->setObjectName(QStringLiteral("btFile"));
    button->setText(tr("File"));
    button->setToolTip(tr("Open, Save As, Merge, the form options, Undo and Redo"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumHeight(std::max(button->sizeHint().height(), commandButtonHeight));
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("muFile"));
    for (const char* name : {"acOpen", "acSaveAs", "acMerge", "", "acSpelling2010", "acVoseo", "",
                             "acUndo", "acRedo"}) {
        if (*name == '\0')
            menu->addSeparator();
        else
            menu->addAction(commandAction(name));
    }
    button->setMenu(menu);
}

// As on closing: Yes saves first, No drops the changes, Cancel (Escape)
// keeps the window as it is.
bool TMain::openDataFile() {
    if (modified()) {
        const TMessageAnswer answer =
            askWarningYesNoCancel(this, TMain::tr("Do you want to save changes?"));
        if (answer != TMessageAnswer::Yes && answer != TMessageAnswer::No)
            return false;
        if (answer == TMessageAnswer::Yes && !saveVerbs())
            return false;
    }
    const QString path =
        askFileName(this, {TFileQuestion::Open, TMain::tr("Open"), folderOf(dataFile_), {}});
    if (path.isEmpty())
        return false;
    return readDataFile(path);
}

bool TMain::saveDataFileAs() {
    const QString path =
        askFileName(this, {TFileQuestion::SaveAs, TMain::tr("Save As"), folderOf(dataFile_), {}});
    if (path.isEmpty())
        return false;
    // Onto the open file, Save As is a Save: it must still notice another
    // program's change and keep the .bak of what the reader left out.
    if (isTheDataFile(path, dataFile_))
        return saveVerbs();
    return saveVerbsTo(path, true);
}

bool TMain::mergeDataFile() {
    const QString path =
        askFileName(this, {TFileQuestion::Merge, TMain::tr("Merge"), folderOf(dataFile_), {}});
    if (path.isEmpty())
        return false;
    std::vector<tVerbContainer> theirs;
    const QString fileName = QFileInfo(path).fileName();
    const tReadOutcome read = readVerbFile(QFile::encodeName(path).toStdString(), theirs);
    if (!read.succeeded()) {
        showErrorBox(this, TMain::tr("Unable to open '%1'.\n\n%2")
                               .arg(fileName, QString::fromStdString(read.message)));
        return false;
    }
    const tReadReport& report = read.result;
    std::vector<tVerbContainer> ours;
    ours.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        if (const tVerbContainer* record = recordAt(row))
            ours.push_back(*record);
    tMergeResult result = mergeVerbs(ours, theirs);
    const QString summary = mergeSummaryText(fileName, result, theirs, report.recordsLeftOut);
    appendMergedVerbs(fileName, std::move(result.added));
    showMessageBox(this,
                   {TMain::tr("Merge"), summary, TMessageIcon::Information, TMessageButtons::Ok});
    return true;
}

// ------------------------------------------------------------------------
// TMain: growing with the window, and what the next run remembers (size,
// place, sort order, selected verb).

QSize TMain::designSize() {
    return {742, 473};
}

// The list and its search box over the count and the sort buttons on the
// left, the pages on the right, and the row of commands under both. The
// list and the pages share the width the window gains as they share the
// design width; the list and the pages take the height it gains.
void TMain::layOutForm() {
    const auto widget = [this](const char* name) {
        return form_->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    auto* grid = new QGridLayout(form_);
    grid->setContentsMargins(5, 16, 6, 4);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(2);

    auto* countRow = new QHBoxLayout;
    countRow->setSpacing(4);
    countRow->addWidget(laStatus_, 1);
    countRow->addWidget(widget("laVerbCountLabel"));
    countRow->addWidget(laVerbCount_);

    auto* commandRow = new QHBoxLayout;
    commandRow->setSpacing(2);
    for (const char* name : {"btNew", "btCopy", "btDelete", "btPractice", "btExport"})
        commandRow->addWidget(widget(name));
    commandRow->addStretch(1);
    for (const char* name : {"btFile", "btSaveChanges", "btAbout", "btExit"})
        commandRow->addWidget(widget(name));

    grid->addWidget(searchBar_, 0, 0);
    grid->addWidget(lvVerbs_, 1, 0);
    grid->addLayout(countRow, 2, 0);
    grid->addWidget(widget("GroupBox1"), 3, 0);
    grid->addWidget(pcSetup_, 0, 1, 4, 1);
    grid->addLayout(commandRow, 4, 0, 1, 2);
    // Under everything, the design size: the least the form takes.
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(designSize().width() - margins.left() - margins.right(),
                                  designSize().height() - margins.top() - margins.bottom(),
                                  QSizePolicy::Minimum, QSizePolicy::Minimum),
                  0, 0, 5, 2);
    grid->setRowStretch(1, 1);
    // Stretch in the design's proportions: the design size gives the design
    // widths, unless a font makes the left column's buttons wider.
    grid->setColumnStretch(0, 325);
    grid->setColumnStretch(1, 401);
}

void TMain::saveWindowSettings() const {
    tWindowSettings::write(saveGeometry(), sortOrder_, selectedRecord());
}

// What the last run left: its size and place, its sort order, and its
// selected verb when the list still holds it.
void TMain::restoreWindowSettings() {
    const tWindowSettings kept = tWindowSettings::read();
    if (!kept.geometry.isEmpty())
        restoreGeometry(kept.geometry);
    if (kept.sortOrder >= 0)
        sortBy(static_cast<std::int8_t>(kept.sortOrder));
    if (!kept.selected)
        return;
    for (int row = 0; row < rowCount(); ++row)
        if (const tVerbContainer* record = recordAt(row);
            record && record->spanish.infinitive == kept.selected->spanish &&
            englishListText(record->english) == kept.selected->english) {
            selectRow(row);
            return;
        }
}

// ------------------------------------------------------------------------
// TMain: undo and redo. Every change to the list (New, Duplicate, Delete,
// Merge) and every edit the editor stores is a command on one QUndoStack.
// Ctrl+Z and Ctrl+Shift+Z reach it when the focus is not in a text box: a
// text box claims those keys for its own undo of typing first.

class TMain::tListAccess final : public tListWindow {
  public:
    explicit tListAccess(TMain& main) : main_(main) {}
    TVerbListModel& listModel() override { return *main_.verbModel_; }
    tEditorController& listEditor() override { return main_.editor_; }
    void listCountChanged() override { main_.showVerbCount(); }
    int selectedRow() const override { return main_.selectedRow(); }
    tVerbContainer* selectedRecord() const override { return main_.selectedRecord(); }
    void selectRow(int row) override { main_.selectRow(row); }
    void showSelectedRecord() override { main_.showSelectedRecord(); }
    bool filtered() const override { return main_.verbFilter_->filtered(); }
    int shownPosition(int row) const override { return main_.shownPosition(row); }
    void selectShown(int position) override { main_.selectShown(position); }

  private:
    TMain& main_;
};

void TMain::buildHistory() {
    listWindow_ = std::make_unique<tListAccess>(*this);
    history_ = new QUndoStack(this);
    history_->setObjectName(QStringLiteral("history"));
    connect(history_, &QUndoStack::indexChanged, this, &TMain::historyMoved);
    connect(history_, &QUndoStack::cleanChanged, this, &TMain::historyMoved);

    acUndo_ = history_->createUndoAction(this, TMain::tr("Undo"));
    acUndo_->setObjectName(QStringLiteral("acUndo"));
    acUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    acRedo_ = history_->createRedoAction(this, TMain::tr("Redo"));
    acRedo_->setObjectName(QStringLiteral("acRedo"));
    acRedo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    for (QAction* action : {acUndo_, acRedo_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // What no widget shows, for the tests to look at (MainWindowInspection.h).
    new TMainInspection(editor_, sortOrder_, this);
}

void TMain::historyMoved() {
    const int clean = history_->cleanIndex();
    const int index = history_->index();
    bool unchanged = clean >= 0;
    for (int i = std::min(clean, index); unchanged && i < std::max(clean, index); ++i)
        unchanged = !static_cast<const TListCommand*>(history_->command(i))->changesFile();
    editor_.historyChanged(unchanged);
}

void TMain::recordEdited(tVerbContainer& record, tEditorField field, const tRecordState& before,
                         const tRecordState& after) {
    history_->push(newEditVerb(*listWindow_, record, field, before, after));
}

// The new verb's difficulty follows its conjugation until the user picks one.
void TMain::addVerb() {
    std::vector<tHeldRecord> records;
    records.push_back({std::make_unique<tVerbContainer>(), true});
    history_->push(newInsertVerbs(*listWindow_, TMain::tr("New Verb"), false, std::move(records),
                                  rowCount(), true));
    pcSetup_->setCurrentWidget(spanishTab_);
    spanishTab_->focusInfinitive();
}

void TMain::duplicateVerb() {
    const int source = selectedRow();
    const tVerbContainer* record = recordAt(source);
    if (!record)
        return;
    std::vector<tHeldRecord> records;
    records.push_back(
        {std::make_unique<tVerbContainer>(*record), editor_.difficultySuggested(*record)});
    history_->push(newInsertVerbs(*listWindow_, verbCaption("Duplicate", *record), true,
                                  std::move(records), source + 1, true));
    focusInfinitiveOnSpanishTab();
}

void TMain::deleteVerb() {
    tVerbContainer* record = recordAt(selectedRow());
    if (!record)
        return;
    history_->push(newDeleteVerb(*listWindow_, verbCaption("Delete", *record), *record));
}

void TMain::insertVerb(tVerbContainer record) {
    std::vector<tHeldRecord> records;
    const QString caption = verbCaption("Add", record);
    records.push_back({std::make_unique<tVerbContainer>(std::move(record)), false});
    history_->push(
        newInsertVerbs(*listWindow_, caption, true, std::move(records), rowCount(), true));
}

void TMain::appendMergedVerbs(const QString& fileName, std::vector<tVerbContainer> verbs) {
    if (verbs.empty())
        return;
    std::vector<tHeldRecord> records;
    records.reserve(verbs.size());
    for (tVerbContainer& verb : verbs)
        records.push_back({std::make_unique<tVerbContainer>(std::move(verb)), false});
    history_->push(newInsertVerbs(*listWindow_, TMain::tr("Merge %1").arg(fileName), true,
                                  std::move(records), -1, false));
}

// ------------------------------------------------------------------------
// TMain: how the conjugation pages write their forms - the spelling rules
// of 1999 or of 2010, and the vos forms beside tú. Both are kept between
// runs with the program's settings.

namespace {

const char* const spelling2010Key = "pages/spelling2010";
const char* const voseoKey = "pages/voseo";

} // namespace

void TMain::buildFormOptions() {
    const QSettings settings;
    const struct {
        const char* name;
        const char* caption;
        const char* key;
        QAction** action;
    } items[] = {
        {"acSpelling2010", "2010 Spelling (guio, rio, hui)", spelling2010Key, &acSpelling2010_},
        {"acVoseo", "Show vos Forms (hablás, tené)", voseoKey, &acVoseo_},
    };
    for (const auto& item : items) {
        auto* action = new QAction(QString::fromUtf8(item.caption), this);
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        action->setChecked(settings.value(QLatin1String(item.key), false).toBool());
        connect(action, &QAction::toggled, this, [this] { formOptionsChanged(); });
        *item.action = action;
    }
}

tConjugationOptions TMain::formOptions() const {
    tConjugationOptions options;
    options.spelling =
        acSpelling2010_->isChecked() ? tSpellingRules::Rae2010 : tSpellingRules::Rae1999;
    options.voseo = acVoseo_->isChecked();
    return options;
}

void TMain::applyFormOptions() {
    const tConjugationOptions options = formOptions();
    for (TConjugationPage* page : conjugationPages_)
        page->setOptions(options);
}

void TMain::formOptionsChanged() {
    QSettings settings;
    settings.setValue(QLatin1String(spelling2010Key), acSpelling2010_->isChecked());
    settings.setValue(QLatin1String(voseoKey), acVoseo_->isChecked());
    applyFormOptions();
    showCurrentPage();
}

// ------------------------------------------------------------------------
// TMain: the search box and filters over the list, the form index that
// answers them, and the lexicon's verbs offered for a form the list lacks.

namespace {

// The lexicon is searched this long after the typing stops with nothing found.
constexpr int lexiconDelayMs = 250;
constexpr std::size_t offeredVerbs = 3;

} // namespace

void TMain::buildSearch() {
    connect(searchBar_, &TSearchBar::textChanged, this, [this] { applySearch(true); });
    connect(searchBar_, &TSearchBar::filtersChanged, this, [this] { applySearch(false); });
    // Over an empty list, the offer's first button takes the focus instead.
    connect(searchBar_, &TSearchBar::leaveToList, this, [this] {
        if (lexiconOffer_ && verbFilter_->rowCount() == 0)
            if (auto* first = lexiconOffer_->findChild<QPushButton*>()) {
                first->setFocus();
                return;
            }
        lvVerbs_->setFocus();
    });

    verbFilter_->setDescriber([this](int row, const tSearchMatch& match) {
        const tVerbContainer* record = recordAt(row);
        return record ? matchText(*record, match) : QString();
    });
    connect(lvVerbs_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMain::showMatchLine);

    indexer_ = new TFormIndexer(*verbModel_, this);
    indexer_->setObjectName(QStringLiteral("formIndexer"));
    connect(indexer_, &TFormIndexer::indexReady, this, &TMain::useNewFormIndex);
    connect(verbModel_, &QAbstractItemModel::rowsInserted, indexer_, &TFormIndexer::schedule);

    lexiconTimer_ = new QTimer(this);
    lexiconTimer_->setSingleShot(true);
    lexiconTimer_->setInterval(lexiconDelayMs);
    connect(lexiconTimer_, &QTimer::timeout, this, &TMain::offerLexiconVerbs);
}

void TMain::applySearch(bool selectBest) {
    searchText_ = toCp1252(searchBar_->text());
    filters_ = searchBar_->filters();
    hideLexiconOffer();
    const tSearchQuery query(searchText_);
    if (query.empty() && !filters_.active()) {
        verbFilter_->setFilter({});
    } else {
        verbFilter_->setFilter([this] {
            const bool conjugate = verbModel_->unindexedRows() <= TFormIndexer::conjugatedUnindexed;
            std::vector<TVerbFilterModel::tShownRow> shown;
            for (const tFoundRow& found : finder_.find(
                     verbModel_->finderRows(), tSearchQuery(searchText_), filters_, conjugate))
                shown.push_back({found.row, found.match});
            return shown;
        });
    }
    const int shown = verbFilter_->rowCount();
    selectBest = selectBest && !query.empty();
    if (shown > 0 && (selectBest || selectedRow() < 0))
        selectShown(0);
    else if (shown == 0)
        selectShown(0); // nothing to edit
    else
        lvVerbs_->scrollTo(lvVerbs_->selectionModel()->currentIndex());
    showVerbCount();
    showMatchLine();
    if (shown == 0 && !query.empty())
        lexiconTimer_->start();
}

void TMain::clearSearch() {
    if (!searchBar_->active() && !verbFilter_->filtered())
        return;
    searchBar_->clearAll();
    applySearch(false);
}

int TMain::shownPosition(int row) const {
    return verbFilter_->mapFromSource(verbModel_->index(row, 0)).row();
}

int TMain::rowShownAt(int position) const {
    return verbFilter_->mapToSource(verbFilter_->index(position, 0)).row();
}

void TMain::selectShown(int position) {
    const int shown = verbFilter_->rowCount();
    if (shown == 0) {
        lvVerbs_->selectionModel()->clearSelection();
        showSelectedRecord();
        return;
    }
    const QModelIndex index = verbFilter_->index(std::clamp(position, 0, shown - 1), 0);
    lvVerbs_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    lvVerbs_->scrollTo(index);
}

// A compound form typed whole is named by its tense ("he comido \u2014
// Present Perfect, yo"), any other form by where its word stands.
QString TMain::matchText(const tVerbContainer& record, const tSearchMatch& match) const {
    if (match.place == tMatchPlace::Form) {
        const std::string compound = compoundFormDescription(record, searchText_);
        if (!compound.empty())
            return fromCp1252(compound);
    }
    return fromCp1252(matchDescription(record, match));
}

// The status line names the form that found the selected verb.
void TMain::showMatchLine() {
    const int position = lvVerbs_->selectionModel()->currentIndex().row();
    const tSearchMatch match = verbFilter_->matchAt(position);
    const tVerbContainer* record = selectedRecord();
    if (match && match.place == tMatchPlace::Form && record) {
        const QString text = matchText(*record, match);
        laStatus_->setText(text);
        laStatus_->setToolTip(text);
        matchLineShown_ = true;
    } else if (matchLineShown_) {
        laStatus_->clear();
        laStatus_->setToolTip(QString());
        matchLineShown_ = false;
    }
}

// The search uses the new index at once.
void TMain::useNewFormIndex() {
    finder_.setIndex(indexer_->index());
    if (verbFilter_->filtered())
        applySearch(false);
}

void TMain::hideLexiconOffer() {
    lexiconTimer_->stop();
    if (lexiconOffer_) {
        lexiconOffer_->deleteLater();
        lexiconOffer_ = nullptr;
    }
}

// Over the empty list: that nothing matches; one button per lexicon verb
// with the form (fui: ir and ser), or per prefixed verb the lexicon lacks
// (desapruebo: desaprobar, like aprobar); else the verbs nearest the last
// word typed, of the database by their infinitive and of the lexicon by
// their forms too, each a button that searches for it.
void TMain::offerLexiconVerbs() {
    const tSearchQuery query(searchText_);
    if (verbFilter_->rowCount() > 0 || query.empty() || lexiconOffer_)
        return;
    const QString typed = searchBar_->text().trimmed();
    std::vector<tFoundForm> verbs;
    std::set<std::string> seen;
    if (query.words().size() == 1) {
        const std::string text = toCp1252(typed);
        std::vector<tFoundForm> found = findFormInLexicon(text, tLexicon::bundled());
        if (found.empty())
            found = findFormOfPrefixedVerb(text, tLexicon::bundled());
        for (tFoundForm& row : found)
            if (verbs.size() < offeredVerbs && seen.insert(row.infinitive).second)
                verbs.push_back(std::move(row));
    }
    lexiconOffer_ = new QWidget(lvVerbs_->viewport());
    lexiconOffer_->setObjectName(QStringLiteral("wLexiconOffer"));
    auto* layout = new QVBoxLayout(lexiconOffer_);
    auto* nothing = new QLabel(tr("Nothing matches \u201c%1\u201d").arg(typed), lexiconOffer_);
    nothing->setObjectName(QStringLiteral("laNothingFound"));
    nothing->setWordWrap(true);
    layout->addWidget(nothing);
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        const tFoundForm found = verbs[i];
        const tProposedSetting proposal = proposeSetting(found.infinitive);
        const QString text = proposal.origin == tSettingOrigin::Prefix
                                 ? tr("%1 is a form of %2 (like %3) \u2014 add it to the database")
                                       .arg(fromCp1252(found.form), fromCp1252(found.infinitive),
                                            fromCp1252(proposal.base))
                                 : tr("%1 is a form of %2 \u2014 add it to the database")
                                       .arg(fromCp1252(found.form), fromCp1252(found.infinitive));
        auto* button = new QPushButton(text, lexiconOffer_);
        button->setObjectName(i == 0 ? QStringLiteral("btAddFromLexicon")
                                     : QStringLiteral("btAddFromLexicon%1").arg(i + 1));
        connect(button, &QPushButton::clicked, this, [this, found] { addFromLexicon(found); });
        layout->addWidget(button);
    }
    if (verbs.empty())
        offerClosestVerbs(query.words().back(), *layout);
    layout->addStretch();
    lexiconOffer_->setGeometry(lvVerbs_->viewport()->rect());
    lexiconOffer_->show();
}

// Every infinitive of the database costs one comparison (a few
// milliseconds for 100,000 verbs); only the lexicon's verbs are conjugated,
// those whose forms may begin like the word.
void TMain::offerClosestVerbs(const std::string& word, QVBoxLayout& layout) {
    tNearestVerbs nearest(word, offeredVerbs);
    for (int row = 0, rows = rowCount(); row < rows; ++row)
        if (const tVerbContainer* record = recordAt(row))
            nearest.addInfinitive(record->spanish.infinitive);
    for (const tLexiconEntry& entry : tLexicon::bundled().entries())
        nearest.addVerb(entry.infinitive, entry.setting.stemChange, entry.setting.rule);
    if (nearest.nearest().empty())
        return;
    auto* closest = new QLabel(tr("Closest verbs:"), lexiconOffer_);
    closest->setObjectName(QStringLiteral("laClosestVerbs"));
    layout.addWidget(closest);
    for (std::size_t i = 0; i < nearest.nearest().size(); ++i) {
        const tNearVerb& near = nearest.nearest()[i];
        const QString infinitive = fromCp1252(near.infinitive);
        const QString text = near.nearText == near.infinitive
                                 ? infinitive
                                 : tr("%1 (%2)").arg(infinitive, fromCp1252(near.nearText));
        auto* button = new QPushButton(text, lexiconOffer_);
        button->setObjectName(i == 0 ? QStringLiteral("btClosestVerb")
                                     : QStringLiteral("btClosestVerb%1").arg(i + 1));
        button->setToolTip(tr("Search for %1").arg(infinitive));
        connect(button, &QPushButton::clicked, this, [this, infinitive] {
            searchBar_->edit()->setText(infinitive);
            searchBar_->focusSearch();
        });
        layout.addWidget(button);
    }
}

void TMain::addFromLexicon(const tFoundForm& found) {
    tVerbContainer record;
    record.spanish.infinitive = found.infinitive;
    record.spanish.stemChange = found.stemChange;
    record.spanish.rule = found.rule;
    record.difficulty = suggestedDifficulty(record.spanish);
    clearSearch();
    insertVerb(std::move(record));
    lvVerbs_->setFocus();
}

void TMain::recordChanged(tEditorField, const tVerbContainer& record) {
    verbModel_->forgetIndexed(verbModel_->rowOf(&record));
    indexer_->schedule();
}

// ------------------------------------------------------------------------
// TMain: the Practice button (Ctrl+R) and the practice window it opens over
// the database, with its progress file beside the data file; the Print /
// Export button (Ctrl+P) and its dialog.

std::vector<const tVerbContainer*> TMain::allRecords() const {
    std::vector<const tVerbContainer*> records;
    records.reserve(static_cast<std::size_t>(verbModel_->rowCount()));
    for (int row = 0; row < verbModel_->rowCount(); ++row)
        if (const tVerbContainer* record = verbModel_->record(row))
            records.push_back(record);
    return records;
}

// In the order the list shows them.
std::vector<const tVerbContainer*> TMain::shownRecords() const {
    std::vector<const tVerbContainer*> records;
    const int shown = verbFilter_->rowCount();
    records.reserve(static_cast<std::size_t>(shown));
    for (int position = 0; position < shown; ++position)
        if (const tVerbContainer* record = verbModel_->record(rowShownAt(position)))
            records.push_back(record);
    return records;
}

void TMain::openPractice() {
    if (practice_ == nullptr) {
        tPracticeSource source;
        source.allVerbs = [this] { return allRecords(); };
        source.shownVerbs = [this] { return shownRecords(); };
        source.formOptions = [this] { return formOptions(); };
        practice_ = new TPractice(std::move(source), this);
    }
    // Open and Save As may have moved the database since the last time.
    const QString progressFile =
        TProgressStore::fileBeside(QFileInfo(dataFile_).absoluteFilePath());
    if (progressFile != practiceProgressFile_ || practice_->progressNeedsOpening()) {
        practice_->openProgress(progressFile);
        practiceProgressFile_ = progressFile;
    }
    if (!practice_->inSession())
        practice_->showSetup();
    practice_->show();
    practice_->raise();
    practice_->activateWindow();
}

void TMain::openExport() {
    if (export_ == nullptr) {
        tExportSource source;
        source.selectedVerb = [this]() -> const tVerbContainer* { return selectedRecord(); };
        source.shownVerbs = [this] { return shownRecords(); };
        source.allVerbs = [this] { return allRecords(); };
        source.formOptions = [this] { return formOptions(); };
        source.folder = [this] { return QFileInfo(dataFile_).absolutePath(); };
        export_ = new TExportDialog(std::move(source), this);
    }
    export_->refresh();
    export_->show();
    export_->raise();
    export_->activateWindow();
}
