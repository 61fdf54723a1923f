/*
 * Runs the program's main window for GUI tests: a fixture gives it a temporary working folder and
 * settings, a recorder answers its message boxes, and free functions look up its parts and click
 * on them. The fixture's public constructors all end in the private pointer one, which prepares
 * folder, settings and data file before open() can build the window. Lookups mostly go through
 * child(), which ends the test when an object is missing; the exceptions are parts whose absence
 * is a valid answer. The current folder belongs to the whole process, so two fixtures should not
 * overlap.
 */
#include "support/GuiTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QTreeView>
#include <QUndoStack>

#include <algorithm>

#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "gui/export/ExportDialog.h"
#include "gui/main/FormIndexer.h"
#include "gui/main/MainWindow.h"
#include "gui/main/MainWindowInspection.h"
#include "gui/main/SearchBar.h"
#include "gui/main/VerbFilterModel.h"
#include "gui/main/VerbListModel.h"
#include "gui/practice/Practice.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbFile.h"

std::string savedForm(std::vector<tVerbContainer> verbs) {
    // Stable, so records whose infinitives compare equal keep the order they were given in; the
    // by-value parameter leaves the caller's list unsorted.
    std::stable_sort(verbs.begin(), verbs.end(),
                     [](const tVerbContainer& a, const tVerbContainer& b) {
                         return compareInfinitives(a, b) < 0;
                     });
    return formatVerbFile(verbs);
}

tVerbContainer makeVerb(const std::string& spanish, const std::string& english,
                        std::int8_t stemChange, std::int32_t difficulty, std::int8_t rule) {
    tVerbContainer verb;
    verb.spanish.infinitive = spanish;
    verb.spanish.stemChange = stemChange;
    verb.spanish.rule = rule;
    verb.english.infinitive = english;
    verb.difficulty = difficulty;
    return verb;
}

// ---------------------------------------------------------------------------

TMessageBoxRecorder::TMessageBoxRecorder() {
    setMessageAnswerer([this](const TMessageRequest& request) { return answer(request); });
}

TMessageBoxRecorder::~TMessageBoxRecorder() {
    // The installed answerer captures this, so it has to go before the recorder does, or a later
    // box would call into a destroyed object.
    setMessageAnswerer({});
}

void TMessageBoxRecorder::answerNext(TMessageAnswer answer) {
    answers_.push_back(answer);
}

QStringList TMessageBoxRecorder::texts() const {
    QStringList result;
    for (const TMessageRequest& request : shown_)
        result << request.text;
    return result;
}

TMessageAnswer TMessageBoxRecorder::answer(const TMessageRequest& request) {
    // Recorded before whileShown runs, so the callback already finds this box in shown(). The
    // queue is read only afterwards, which lets the callback choose this box's answer with
    // answerNext().
    shown_.push_back(request);
    if (whileShown)
        whileShown(request);
    if (!answers_.empty()) {
        const TMessageAnswer next = answers_.front();
        answers_.pop_front();
        return next;
    }
    switch (request.buttons) {
    case TMessageButtons::YesNoCancel:
    case TMessageButtons::SaveAnywayCancel:
        return TMessageAnswer::Cancel;
    default:
        return TMessageAnswer::Ok;
    }
}

// ---------------------------------------------------------------------------

TWindowFixture::TWindowFixture(const std::vector<tVerbContainer>& records)
    : TWindowFixture(std::string(formatVerbFile(records))) {}

TWindowFixture::TWindowFixture(const std::string& fileBytes) : TWindowFixture(&fileBytes) {}

// A null pointer stands for no data file, which is different from an empty string: that one still
// creates a lexidata.dat of zero bytes.
TWindowFixture::TWindowFixture(tNoDataFile)
    : TWindowFixture(static_cast<const std::string*>(nullptr)) {}

TWindowFixture::TWindowFixture(const std::string* fileBytes)
    : previousFolder_(QDir::currentPath()) {
    if (!folder_.isValid() || !settingsFolder_.isValid())
        qFatal("cannot make a temporary folder: %s", qPrintable(folder_.errorString()));
    // setPath affects only QSettings objects created after it, so this has to come before open()
    // builds the window.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsFolder_.path());
    if (fileBytes)
        writeFile(QStringLiteral("lexidata.dat"), *fileBytes);
    QDir::setCurrent(folder_.path());
}

TWindowFixture::~TWindowFixture() {
    // The window goes first, while its folder is still current and boxes can still answer it. The
    // temporary folders are removed by their own destructors after this body, by which time the
    // process has left the folder and the permissions allow deletion.
    window_.reset();
    QDir::setCurrent(previousFolder_);
    // A test may have made the file or the folder read-only.
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Listing the entries needs a readable folder, so the folder's own permissions are restored
    // before this loop.
    for (const QString& name : entries())
        QFile::setPermissions(filePath(name), QFile::ReadOwner | QFile::WriteOwner);
}

TMain& TWindowFixture::open() {
    // Repeated calls return the same window until closeWindow() drops it.
    if (!window_)
        window_ = std::make_unique<TMain>();
    return *window_;
}

TMain& TWindowFixture::openShown() {
    TMain& main = open();
    main.show();
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main))
        qWarning("the main window did not become active");
    return main;
}

void TWindowFixture::closeWindow() {
    // Closing a visible window runs its close event, which may bring up a message box, so queue
    // any answer beforehand. The result of close() is ignored: the window is destroyed even if it
    // refused.
    if (window_ && window_->isVisible())
        window_->close();
    window_.reset();
}

QString TWindowFixture::filePath(const QString& name) const {
    return folder_.filePath(name);
}

bool TWindowFixture::fileExists(const QString& name) const {
    return QFileInfo::exists(filePath(name));
}

std::string TWindowFixture::fileBytes(const QString& name) const {
    QFile file(filePath(name));
    // A file that is missing or cannot be opened reads the same as an empty one; fileExists()
    // tells a missing one apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TWindowFixture::writeFile(const QString& name, const std::string& bytes) const {
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()))
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

QStringList TWindowFixture::entries() const {
    // Hidden files are listed too, so a test comparing the whole folder also notices those.
    return QDir(folder_.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

void useOffscreenPlatformByDefault() {
    // Takes effect only if called before the application object is constructed, since Qt picks its
    // platform plugin there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// ---------------------------------------------------------------------------

QTreeView* verbList(const TMain& window) {
    return child<QTreeView>(window, "lvVerbs");
}

TVerbListModel* verbModel(const TMain& window) {
    return child<TVerbListModel>(window, "verbModel");
}

TVerbFilterModel* shownRows(const TMain& window) {
    return child<TVerbFilterModel>(window, "shownRows");
}

tVerbContainer* recordAt(const TMain& window, int row) {
    return verbModel(window)->record(row);
}

void updateRow(const TMain& window, int row) {
    verbModel(window)->updateRow(row);
}

QUndoStack* undoStack(const TMain& window) {
    return child<QUndoStack>(window, "history");
}

TSearchBar* searchBar(const TMain& window) {
    return child<TSearchBar>(window, "searchBar");
}

TExportDialog* exportDialog(const TMain& window) {
    // Uses findChild directly because child() would end the test when the dialog has not been
    // opened yet. The empty name matches any object name, so the type alone decides among the
    // window's direct children.
    return window.findChild<TExportDialog*>(QString(), Qt::FindDirectChildrenOnly);
}

TPractice* practiceWindow(const TMain& window) {
    return window.findChild<TPractice*>(QString(), Qt::FindDirectChildrenOnly);
}

bool formIndexReady(const TMain& window) {
    return child<TFormIndexer>(window, "formIndexer")->ready();
}

QWidget* lexiconOffer(const TMain& window) {
    // The window lets go of an offer with deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return verbList(window)->viewport()->findChild<QWidget*>(QStringLiteral("wLexiconOffer"),
                                                             Qt::FindDirectChildrenOnly);
}

tEditorController& editorOf(const TMain& window) {
    return child<TMainInspection>(window, "inspection")->editor();
}

void setModified(const TMain& window, bool modified) {
    editorOf(window).setModified(modified);
}

std::int8_t sortOrder(const TMain& window) {
    return child<TMainInspection>(window, "inspection")->sortOrder();
}

void clickHeader(const TMain& window, int column) {
    QHeaderView* header = verbList(window)->header();
    // The section position is in viewport coordinates, so horizontal scrolling is already counted.
    // A column starting at 120 in a header 24 high is clicked at (124, 12).
    const QPoint point(header->sectionViewportPosition(column) + 4, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
}

void clickShownRow(const TMain& window, int position) {
    QTreeView* list = verbList(window);
    // The position counts rows of the list's own model, unlike recordAt(), which takes a row of
    // verbModel(). Nothing is scrolled here, so the row must already be in view for the click to
    // land on it.
    const QRect row = list->visualRect(list->model()->index(position, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
}
