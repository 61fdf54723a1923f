// TMain: composing the window, loading the database, closing.
#include "MainWindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QUndoStack>

#include "ConjugationPage.h"
#include "EnglishTab.h"
#include "FormIndexer.h"
#include "ListCommands.h"
#include "MessageBoxes.h"
#include "SearchBar.h"
#include "SpanishTab.h"
#include "VerbFilterModel.h"
#include "VerbListModel.h"
#include "WindowFonts.h"
#include "WindowStyle.h"
#include "quelvo2.h"

namespace {

const char* const dataFileName = "lexidata.dat";

const int columnWidths[COLUMN_COUNT] = {105, 105, 30, 36, 28};

struct tButtonSpec {
    const char* name;
    const char* caption;
    QRect place;
};

template <class Widget> Widget* placed(Widget* widget, const char* name, const QRect& place) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    return widget;
}

QPushButton* makeButton(QWidget* parent, const tButtonSpec& layout) {
    return placed(new QPushButton(QLatin1String(layout.caption), parent), layout.name,
                  layout.place);
}

QLabel* autoSizedLabel(QWidget* parent, const char* name, const char* caption, QPoint place) {
    auto* label = new QLabel(QLatin1String(caption), parent);
    label->setObjectName(QLatin1String(name));
    label->adjustSize();
    label->move(place);
    return label;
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
QString openFailureMessage(const QString& path, const tReadReport& report) {
    const QFileInfo file(path);
    if (report.openError.empty() || !file.exists())
        return QStringLiteral("Unable to open '%1'.  Make sure '%1' is in the folder Quelvora "
                              "looked in:\n\n%2")
            .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
    return QStringLiteral("Unable to open '%1'.\n\n%2")
        .arg(file.fileName(), QString::fromUtf8(report.openError.c_str()));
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
        lines << QStringLiteral("(%1 more not shown)").arg(report.warnings.size() - shownWarnings);
    if (report.recordsLeftOut > 0)
        lines << QString()
              << QStringLiteral("What was left out is not saved again. The first save keeps "
                                "%1 as it is now beside it as %1.bak, so nothing is lost.")
                     .arg(fileName);
    else if (report.recordsCompleted > 0)
        lines << QString()
              << QStringLiteral("The completed verbs are saved with the values they took. The "
                                "first save keeps %1 as it is now beside it as %1.bak.")
                     .arg(fileName);
    showMessageBox(parent, {QStringLiteral("Warning"), lines.join(QLatin1Char('\n')),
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
    editor_.addObserver(*this);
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
    recordDesignPlaces();
    // The design size is the form's; the menu bar adds its own height.
    layout()->activate();
    resize(minimumSize());
    centreOnDesktop(*this);
    about_ = new TAbout(this);
    loadVerbs();
    if (!startupFailed_)
        restoreWindowSettings();
    lvVerbs_->setFocus();
}

// The tabs go first, while the editor they report to still exists.
TMain::~TMain() {
    delete indexer_;            // a build under way finishes first
    history_->disconnect(this); // it empties itself on its way out
    lvVerbs_->selectionModel()->disconnect(this);
    pcSetup_->disconnect(this);
    delete pcSetup_;
}

void TMain::buildForm() {
    setObjectName(QStringLiteral("Main"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(windowFont(QStringLiteral("MS Sans Serif"), 11));
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("wForm"));
    form_->setMinimumSize(designSize());
    form_->resize(designSize());
    setCentralWidget(form_);

    // The search box comes first in the tab order, then the list.
    searchBar_ = placed(new TSearchBar(form_), "searchBar", {5, 16, 325, 22});
    lvVerbs_ = placed(new QTreeView(form_), "lvVerbs", {5, 40, 325, 333});
    verbModel_ = new TVerbListModel(this);
    verbModel_->setObjectName(QStringLiteral("verbModel"));
    verbFilter_ = new TVerbFilterModel(this);
    verbFilter_->setObjectName(QStringLiteral("shownRows"));
    verbFilter_->setSourceModel(verbModel_);
    lvVerbs_->setModel(verbFilter_);
    setUpVerbList(*lvVerbs_);

    autoSizedLabel(form_, "laVerbCountLabel", "Verbs in database:", {209, 374});
    laVerbCount_ = autoSizedLabel(form_, "laVerbCount", "0", {325, 375});
    laVerbCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* sortBox =
        placed(new QGroupBox(QStringLiteral("Sort By..."), form_), "GroupBox1", {5, 386, 324, 55});
    const struct {
        tButtonSpec button;
        const char* action;
    } sortButtons[] = {
        {{"btEnglish", "English Infinitive", {12, 17, 100, 32}}, "acSortEnglish"},
        {{"btSpanish", "Spanish Infinitive", {112, 17, 100, 32}}, "acSortSpanish"},
        {{"btSpanishSuffix", "Spanish Suffix", {212, 17, 100, 32}}, "acSortSuffix"},
    };
    for (const auto& sort : sortButtons)
        bindButton(*makeButton(sortBox, sort.button),
                   *findChild<QAction*>(QLatin1String(sort.action), Qt::FindDirectChildrenOnly));

    pcSetup_ = placed(new QTabWidget(form_), "pcSetup", {335, 16, 401, 421});
}

// The tabs in their order, then the command buttons, so that the tab key
// reaches those after the pages.
void TMain::buildPages() {
    spanishTab_ = new TSpanishTab(editor_, pcSetup_);
    pcSetup_->addTab(spanishTab_, QStringLiteral("Spanish"));
    englishTab_ = new TEnglishTab(editor_, pcSetup_);
    pcSetup_->addTab(englishTab_, QStringLiteral("English"));
    // The object names of the engine's conjugation pages, in the same order.
    const char* const pageNames[CONJUGATION_PAGE_COUNT] = {
        "tsIndicative", "tsPerfect", "tsSubjunctive", "tsCommand", "tsProgressive"};
    static_assert(std::tuple_size<decltype(conjugationPages_)>::value == CONJUGATION_PAGE_COUNT);
    for (std::size_t i = 0; i < conjugationPages_.size(); ++i) {
        conjugationPages_[i] = new TConjugationPage(conjugationPages[i], pageNames[i], pcSetup_);
        pcSetup_->addTab(conjugationPages_[i], QLatin1String(conjugationPages[i]));
    }
    pcSetup_->setCurrentWidget(spanishTab_);

    const struct {
        tButtonSpec button;
        const char* action;
    } commandButtons[] = {
        // New, Duplicate and Delete gave up width for Practice and Print / Export.
        {{"btNew", "New", {5, 444, 80, 25}}, "acNew"},
        {{"btCopy", "Duplicate", {85, 444, 80, 25}}, "acDuplicate"},
        {{"btDelete", "Delete", {165, 444, 80, 25}}, "acDelete"},
        {{"btPractice", "Practice", {249, 444, 64, 25}}, "acPractice"},
        {{"btExport", "Print / Export...", {315, 444, 86, 25}}, "acExport"},
        {{"btSaveChanges", "Save Changes", {485, 444, 91, 25}}, "acSave"},
        {{"btAbout", "About", {581, 444, 75, 25}}, "acAbout"},
        {{"btExit", "Exit", {661, 444, 75, 25}}, "acExit"},
    };
    for (const auto& command : commandButtons)
        bindButton(*makeButton(form_, command.button),
                   *findChild<QAction*>(QLatin1String(command.action), Qt::FindDirectChildrenOnly));
    buildFileMenu();
}

void TMain::connectWindowHandlers() {
    connect(lvVerbs_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMain::showSelectedRecord);
    connect(lvVerbs_->header(), &QHeaderView::sectionClicked, this, &TMain::sortByColumn);
    lvVerbs_->installEventFilter(this);
    lvVerbs_->viewport()->installEventFilter(this);
    form_->installEventFilter(this); // its resizes place the widgets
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
    tReadReport report;
    if (!readVerbFile(QFile::encodeName(path).toStdString(), verbs, report)) {
        showErrorBox(this, openFailureMessage(path, report));
        return false;
    }
    lvVerbs_->selectionModel()->clearSelection();
    history_->clear(); // its commands point into the list about to go
    editor_.forgetAllRecords();
    verbModel_->removeAllRows();
    // Before the first row is selected: loading it may itself set modified
    // (a stored rule the editor corrects).
    setModified(false);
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
    setWindowTitle(QStringLiteral("%1[*] - Quelvora").arg(QFileInfo(dataFile_).fileName()));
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
    if (watched == form_ && event->type() == QEvent::Resize)
        placeForSize();
    return QMainWindow::eventFilter(watched, event);
}

// Yes saves (and a save that fails keeps the window open), No quits without
// saving, and Cancel (Escape, the question's close box) keeps everything.
bool TMain::FormCloseQuery() {
    if (!modified())
        return true;
    switch (askWarningYesNoCancel(this, QStringLiteral("Do you want to save changes?"))) {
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
    setModified(false);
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
