// TMain: building the window, loading the database, closing.
#include "quelvo1.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

#include "MessageBoxes.h"
#include "VerbListModel.h"
#include "WindowFonts.h"
#include "WindowStyle.h"
#include "quelvo2.h"

namespace {

// A relative name, so it is looked up in the current folder of the process.
const char* const dataFileName = "lexidata.dat";
const char* const startupFailureText =
    "Unable to open 'lexidata.dat'.  Make sure 'lexidata.dat' is in the same directory as the "
    ".EXE file.";

// The widgets sit at fixed coordinates that must stay inside this size: the tabs end at 335 + 401
// = 736 across and the command buttons at 444 + 25 = 469 down.
constexpr QSize clientSize(742, 473);
// In pixels, 304 in total, which leaves 21 of the list's 325 for its frame and a scroll bar.
const int columnWidths[COLUMN_COUNT] = {105, 105, 30, 36, 28};

// Describes one tab; page names the TMain member that receives the created widget.
struct tTabSpec {
    QWidget* TMain::*page;
    const char* name;
    const char* caption;
};

// The row order is the tab order. The conjugation captions come straight from conjugationPages, so
// the rows must follow the order of that array.
const tTabSpec tabSpecs[] = {
    {&TMain::tsSpanish, "tsSpanish", "Spanish"},
    {&TMain::tsEnglish, "tsEnglish", "English"},
    {&TMain::tsIndicative, "tsIndicative", conjugationPages[0]},
    {&TMain::tsPerfect, "tsPerfect", conjugationPages[1]},
    {&TMain::tsSubjunctive, "tsSubjunctive", conjugationPages[2]},
    {&TMain::tsCommand, "tsCommand", conjugationPages[3]},
    {&TMain::tsProgressive, "tsProgressive", conjugationPages[4]},
};

// Describes one button; place is relative to the parent handed to buildButtons.
struct tButtonSpec {
    QPushButton* TMain::*button;
    const char* name;
    const char* caption;
    QRect place;
};

// Coordinates inside GroupBox1. The buttons touch: each starts where the one before it ends, 12 +
// 100 = 112 and 112 + 100 = 212.
const tButtonSpec sortButtonSpecs[] = {
    {&TMain::btEnglish, "btEnglish", "English Infinitive", {12, 17, 100, 32}},
    {&TMain::btSpanish, "btSpanish", "Spanish Infinitive", {112, 17, 100, 32}},
    {&TMain::btSpanishSuffix, "btSpanishSuffix", "Spanish Suffix", {212, 17, 100, 32}},
};

const tButtonSpec commandButtonSpecs[] = {
    {&TMain::btNew, "btNew", "New", {5, 444, 108, 25}},
    {&TMain::btCopy, "btCopy", "Duplicate", {113, 444, 108, 25}},
    {&TMain::btDelete, "btDelete", "Delete", {221, 444, 108, 25}},
    {&TMain::btSaveChanges, "btSaveChanges", "Save Changes", {485, 444, 91, 25}},
    {&TMain::btAbout, "btAbout", "About", {581, 444, 75, 25}},
    {&TMain::btExit, "btExit", "Exit", {661, 444, 75, 25}},
};

// Returns the widget with its own type, so that creating, naming, placing and storing it fit in
// one expression.
template <class Widget> Widget* placed(Widget* widget, const char* name, const QRect& place) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    return widget;
}

QLabel* autoSizedLabel(QWidget* parent, const char* name, const char* caption, QPoint place) {
    auto* label = new QLabel(QLatin1String(caption), parent);
    label->setObjectName(QLatin1String(name));
    // The size is measured with the current font, so the parent must have its font before the
    // label is made.
    label->adjustSize();
    label->move(place);
    return label;
}

// Takes the half-open range from begin to end. The arrow binds tighter than the member pointer
// operator, so each button is stored in the TMain member its row names.
void buildButtons(TMain& window, QWidget* parent, const tButtonSpec* begin,
                  const tButtonSpec* end) {
    for (const tButtonSpec* layout = begin; layout != end; ++layout)
        window.*layout->button = placed(new QPushButton(QLatin1String(layout->caption), parent),
                                        layout->name, layout->place);
}

// Expects the list to have its model already: the header has no sections to resize before that.
void setUpVerbList(QTreeView& list) {
    list.setRootIsDecorated(false);
    list.setItemsExpandable(false);
    list.setExpandsOnDoubleClick(false);
    list.setUniformRowHeights(true); // keeps a list of 100,000 rows quick
    list.setAllColumnsShowFocus(true);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not sort by itself; header clicks go to lvVerbsColumnClick instead.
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
    // A stretched last section would ignore its width from columnWidths.
    header.setStretchLastSection(false);
    header.setSectionsMovable(false);
    header.setSectionsClickable(true);
    header.setHighlightSections(false);
    for (int column = 0; column < COLUMN_COUNT; ++column)
        header.resizeSection(column, columnWidths[column]);
}

// Uses the window's present size, so that must be set beforehand. Without a screen the window
// stays where it is.
void centreOnDesktop(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
}

// A missing file gets the familiar text; anything else that stops the
// reading (a folder, a pipe, a device, a file too large) says what it is.
QString startupFailureMessage(const tReadReport& report) {
    const QString text = QLatin1String(startupFailureText);
    // The reader's own message is used only when it gave one and something by that name exists.
    if (report.openError.empty() || !QFileInfo::exists(QLatin1String(dataFileName)))
        return text;
    return QStringLiteral("Unable to open 'lexidata.dat'.\n\n%1")
        .arg(QString::fromUtf8(report.openError.c_str()));
}

// What the reader noticed about the file (read as UTF-8, characters it had
// to replace, records it left out), one note a line. A file full of foreign characters gives a
// note per line, so only the first few are listed.
void showReadWarnings(QWidget* parent, const tReadReport& report) {
    constexpr std::size_t shownWarnings = 12;
    if (report.warnings.empty())
        return;
    QStringList lines;
    for (std::size_t i = 0; i < report.warnings.size() && i < shownWarnings; ++i)
        lines << QString::fromUtf8(report.warnings[i].c_str());
    // With 15 warnings, 12 are listed and this line reads "(3 more not shown)".
    if (report.warnings.size() > shownWarnings)
        lines << QStringLiteral("(%1 more not shown)").arg(report.warnings.size() - shownWarnings);
    // The promise of a backup relies on loadVerbs setting keepBackupOnSave_ from the same count.
    // The empty string makes a blank line before the text.
    if (report.recordsLeftOut > 0)
        lines << QString()
              << QStringLiteral("What was left out is not saved again. The first save keeps "
                                "lexidata.dat as it is "
                                "now beside it as lexidata.dat.bak, so nothing is lost.");
    showMessageBox(parent, {QStringLiteral("Warning"), lines.join(QLatin1Char('\n')),
                            TMessageIcon::Warning, TMessageButtons::Ok});
}

// Group boxes and tabs take the classic look the form was laid out for.
void applyWindowStyle(TMain& window) {
    TWindowStyle* style = TWindowStyle::instance();
    // Reaches only boxes that exist by now, so the tabs must be built first. A widget's style does
    // not pass to its children, hence the separate call for each box and for the tab bar.
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        box->setStyle(style);
    window.pcSetup->tabBar()->setStyle(style);
}

} // namespace

// The order matters. buildForm creates the pages the next three calls fill, the handlers need the
// finished widgets to connect to, and loading comes after connecting so that selecting the first
// row reaches lvVerbsChange.
TMain::TMain(QWidget* parent) : QWidget(parent) {
    buildForm();
    buildSpanishTab();
    buildEnglishTab();
    buildConjugationPages();
    applyWindowStyle(*this);
    // The command buttons come last so that the tab key reaches them after the pages.
    buildButtons(*this, this, std::begin(commandButtonSpecs), std::end(commandButtonSpecs));
    About = new TAbout(this);
    connectWindowHandlers();
    loadVerbs();
    lvVerbs->setFocus();
}

// The widgets are children of the window, so Qt deletes them along with it.
TMain::~TMain() = default;

void TMain::buildForm() {
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Quelvora"));
    // CustomizeWindowHint drops the default title bar, so each wanted part is named. There is no
    // maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Set before any child is created, since the labels measure themselves with the inherited
    // font.
    setFont(windowFont(QStringLiteral("MS Sans Serif"), 11));
    // Must precede the centring, which reads the window's size.
    setFixedSize(clientSize);
    centreOnDesktop(*this);

    lvVerbs = placed(new QTreeView(this), "lvVerbs", {5, 16, 325, 357});
    verbModel = new TVerbListModel(this);
    verbModel->setObjectName(QStringLiteral("verbModel"));
    lvVerbs->setModel(verbModel);
    setUpVerbList(*lvVerbs);

    laVerbCountLabel = autoSizedLabel(this, "laVerbCountLabel", "Verbs in database:", {209, 374});
    laVerbCount = autoSizedLabel(this, "laVerbCount", "0", {325, 375});
    laVerbCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    GroupBox1 =
        placed(new QGroupBox(QStringLiteral("Sort By..."), this), "GroupBox1", {5, 386, 324, 55});
    buildButtons(*this, GroupBox1, std::begin(sortButtonSpecs), std::end(sortButtonSpecs));

    pcSetup = placed(new QTabWidget(this), "pcSetup", {335, 16, 401, 421});
    for (const tTabSpec& layout : tabSpecs) {
        // Created without a parent; addTab hands it over to the tab widget.
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(layout.name));
        pcSetup->addTab(page, QLatin1String(layout.caption));
        this->*layout.page = page;
    }
    // Done while pcSetupChange is not connected yet, so it causes no call there.
    pcSetup->setCurrentWidget(tsSpanish);
}

void TMain::connectWindowHandlers() {
    // setModel gives the view a new selection model. This connection belongs to the present one
    // and would be lost if the model were set again later.
    connect(lvVerbs->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMain::lvVerbsChange);
    connect(lvVerbs->header(), &QHeaderView::sectionClicked, this, &TMain::lvVerbsColumnClick);
    // Two filters are needed: key presses arrive at the view itself, mouse presses at its
    // viewport.
    lvVerbs->installEventFilter(this);
    lvVerbs->viewport()->installEventFilter(this);
    connect(pcSetup, &QTabWidget::currentChanged, this, &TMain::pcSetupChange);
    for (QPushButton* button : {btEnglish, btSpanish, btSpanishSuffix})
        connect(button, &QPushButton::clicked, this, &TMain::btSortByClick);
    connect(btNew, &QPushButton::clicked, this, &TMain::btNewClick);
    connect(btCopy, &QPushButton::clicked, this, &TMain::btDuplicateClick);
    connect(btDelete, &QPushButton::clicked, this, &TMain::btDeleteClick);
    connect(btSaveChanges, &QPushButton::clicked, this, &TMain::btSaveChangesClick);
    connect(btAbout, &QPushButton::clicked, this, &TMain::AboutClick);
    connect(btExit, &QPushButton::clicked, this, &TMain::btExitClick);
}

// Fills the list from lexidata.dat in file order and selects the first row.
void TMain::loadVerbs() {
    std::vector<tVerbContainer> verbs;
    tReadReport report;
    // On failure the list stays empty and startupFailed_ records the outcome, since a constructor
    // has no result to return.
    if (!readVerbFile(dataFileName, verbs, report)) {
        startupFailed_ = true;
        showErrorBox(this, startupFailureMessage(report));
        return;
    }
    // Remembers which file was read, as the reader identified it.
    loadedFile_ = report.identity;
    // A save writes only the records in the list, so the old file is worth keeping when some were
    // left out.
    keepBackupOnSave_ = report.recordsLeftOut > 0;
    verbModel->appendRecords(std::move(verbs));
    // An empty file is no failure: nothing is selected, and the count is still shown.
    if (rowCount() > 0)
        selectRow(0);
    showVerbCount();
    showReadWarnings(this, report);
}

// Offers the list's key and mouse presses to their handlers first. A handler returning true
// consumes the event; with false, the list processes it as usual. The event type is checked before
// each cast.
bool TMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvVerbs && event->type() == QEvent::KeyPress)
        return lvVerbsKeyDown(static_cast<QKeyEvent*>(event));
    if (watched == lvVerbs->viewport() && event->type() == QEvent::MouseButtonPress)
        return lvVerbsMouseDown(static_cast<QMouseEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void TMain::btExitClick() {
    // Goes through closeEvent, so this button asks about unsaved changes just as the title bar's
    // close button does.
    close();
}

void TMain::AboutClick() {
    About->exec();
}

void TMain::btSaveChangesClick() {
    // The result is not needed here; FormCloseQuery is the caller that depends on it.
    saveVerbs();
}

// True means the window may close. Without changes it asks nothing, No drops the changes, and Yes
// closes only if the save succeeds.
bool TMain::FormCloseQuery() {
    if (!modified)
        return true;
    if (!askWarningYesNo(this, QStringLiteral("Do you want to save changes?")))
        return true;
    return saveVerbs();
}

// With the records gone there is nothing left to save, so a second close
// (the application closing its windows on the way out) asks nothing.
void TMain::FormClose() {
    verbModel->destroyAllRecords();
    modified = false;
}

void TMain::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        // Refusing the event keeps the window open with its records untouched.
        event->ignore();
        return;
    }
    // Only after the query, because a save there still needs the records that this destroys.
    FormClose();
    event->accept();
}
