// TMain: the File menu - Open, Save As and Merge.
#include "MainWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>
#include <QToolButton>

#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "TextCodec.h"
#include "VerbCollection.h"
#include "VerbFile.h"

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
        lines << QStringLiteral("    (%1 more)").arg(verbs.size() - namedInSummary);
}

QString mergeSummaryText(const QString& fileName, const tMergeResult& result,
                         const std::vector<tVerbContainer>& theirs, int recordsLeftOut) {
    QStringList lines;
    lines << QStringLiteral("Merged '%1'.").arg(fileName)
          << QString::fromUtf8(mergeSummary(result).c_str());
    std::vector<const tVerbContainer*> added;
    for (const tVerbContainer& verb : result.added)
        added.push_back(&verb);
    std::vector<const tVerbContainer*> skipped;
    for (const tSkippedVerb& verb : result.skipped)
        skipped.push_back(&theirs[verb.index]);
    if (!added.empty()) {
        lines << QString() << QStringLiteral("Added:");
        listVerbs(lines, added);
    }
    if (!skipped.empty()) {
        lines << QString() << QStringLiteral("Skipped:");
        listVerbs(lines, skipped);
    }
    if (recordsLeftOut > 0)
        lines << QString()
              << QStringLiteral("%1 records of '%2' could not be used and were not merged.")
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
    button->setText(QStringLiteral("File"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setGeometry(405, 444, 75, 25);
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("muFile"));
    for (const char* name : {"acOpen", "acSaveAs", "acMerge", "", "acSpelling2010", "acVoseo", "",
                             "acUndo", "acRedo"}) {
        if (*name == '\0')
            menu->addSeparator();
        else
            menu->addAction(findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
    }
    button->setMenu(menu);
}

// As on closing: Yes saves first, No drops the changes, Cancel (Escape)
// keeps the window as it is.
bool TMain::openDataFile() {
    if (modified()) {
        const TMessageAnswer answer =
            askWarningYesNoCancel(this, QStringLiteral("Do you want to save changes?"));
        if (answer != TMessageAnswer::Yes && answer != TMessageAnswer::No)
            return false;
        if (answer == TMessageAnswer::Yes && !saveVerbs())
            return false;
    }
    const QString path =
        askFileName(this, {TFileQuestion::Open, QStringLiteral("Open"), folderOf(dataFile_), {}});
    if (path.isEmpty())
        return false;
    return readDataFile(path);
}

bool TMain::saveDataFileAs() {
    const QString path = askFileName(
        this, {TFileQuestion::SaveAs, QStringLiteral("Save As"), folderOf(dataFile_), {}});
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
        askFileName(this, {TFileQuestion::Merge, QStringLiteral("Merge"), folderOf(dataFile_), {}});
    if (path.isEmpty())
        return false;
    std::vector<tVerbContainer> theirs;
    tReadReport report;
    const QString fileName = QFileInfo(path).fileName();
    if (!readVerbFile(QFile::encodeName(path).toStdString(), theirs, report)) {
        showErrorBox(this, QStringLiteral("Unable to open '%1'.\n\n%2")
                               .arg(fileName, QString::fromUtf8(report.openError.c_str())));
        return false;
    }
    std::vector<tVerbContainer> ours;
    ours.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        if (const tVerbContainer* record = recordAt(row))
            ours.push_back(*record);
    tMergeResult result = mergeVerbs(ours, theirs);
    const QString summary = mergeSummaryText(fileName, result, theirs, report.recordsLeftOut);
    appendMergedVerbs(fileName, std::move(result.added));
    showMessageBox(
        this, {QStringLiteral("Merge"), summary, TMessageIcon::Information, TMessageButtons::Ok});
    return true;
}
