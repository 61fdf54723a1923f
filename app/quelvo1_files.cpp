// TMain: the File menu - Open, Save As and Merge.
#include "quelvo1.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStringList>
#include <QToolButton>

#include "FileDialogs.h"
#include "MergeVerbs.h"
#include "MessageBoxes.h"
#include "TextCodec.h"
#include "VerbFile.h"

namespace {

// The most verbs a merge summary names in each of its lists.
constexpr std::size_t namedInSummary = 12;

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

void listVerbs(QStringList& lines, const std::vector<tVerbContainer>& verbs) {
    for (std::size_t i = 0; i < verbs.size() && i < namedInSummary; ++i) {
        const tVerbIdentity identity = verbIdentity(verbs[i]);
        lines << QStringLiteral("    %1 - %2")
                     .arg(fromCp1252(identity.first), fromCp1252(identity.second));
    }
    if (verbs.size() > namedInSummary)
        lines << QStringLiteral("    (%1 more)").arg(verbs.size() - namedInSummary);
}

QString mergeSummary(const QString& fileName, const tMergePlan& plan, int recordsLeftOut) {
    QStringList lines;
    lines << QStringLiteral("Merged '%1': %2 verbs added, %3 skipped because the list already "
                            "has them.")
                 .arg(fileName)
                 .arg(plan.added.size())
                 .arg(plan.skipped.size());
    if (!plan.added.empty()) {
        lines << QString() << QStringLiteral("Added:");
        listVerbs(lines, plan.added);
    }
    if (!plan.skipped.empty()) {
        lines << QString() << QStringLiteral("Skipped:");
        listVerbs(lines, plan.skipped);
    }
    if (recordsLeftOut > 0)
        lines << QString()
              << QStringLiteral("%1 records of '%2' could not be used and were not merged.")
                     .arg(recordsLeftOut)
                     .arg(fileName);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// A small menu button where the row of command buttons has room.
void TMain::buildFileMenu() {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("btFile"));
    button->setText(QStringLiteral("File"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setGeometry(405, 444, 75, 25);
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("muFile"));
    const struct {
        const char* name;
        const char* caption;
        bool (TMain::*command)();
    } items[] = {
        {"acOpen", "Open...", &TMain::openDataFile},
        {"acSaveAs", "Save As...", &TMain::saveDataFileAs},
        {"acMerge", "Merge...", &TMain::mergeDataFile},
    };
    for (const auto& item : items) {
        QAction* action = menu->addAction(QLatin1String(item.caption));
        action->setObjectName(QLatin1String(item.name));
        const auto command = item.command;
        connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
    }
    button->setMenu(menu);
}

bool TMain::openDataFile() {
    if (modified() && askWarningYesNo(this, QStringLiteral("Do you want to save changes?")) &&
        !saveVerbs())
        return false;
    const QString path =
        askFileName(this, {TFileQuestion::Open, QStringLiteral("Open"), folderOf(dataFile_)});
    if (path.isEmpty())
        return false;
    return readDataFile(path);
}

bool TMain::saveDataFileAs() {
    const QString path =
        askFileName(this, {TFileQuestion::SaveAs, QStringLiteral("Save As"), folderOf(dataFile_)});
    if (path.isEmpty())
        return false;
    return saveVerbsTo(path, true);
}

bool TMain::mergeDataFile() {
    const QString path =
        askFileName(this, {TFileQuestion::Merge, QStringLiteral("Merge"), folderOf(dataFile_)});
    if (path.isEmpty())
        return false;
    std::vector<tVerbContainer> incoming;
    tReadReport report;
    const QString fileName = QFileInfo(path).fileName();
    if (!readVerbFile(QFile::encodeName(path).toStdString(), incoming, report)) {
        showErrorBox(this, QStringLiteral("Unable to open '%1'.\n\n%2")
                               .arg(fileName, QString::fromUtf8(report.openError.c_str())));
        return false;
    }
    std::vector<const tVerbContainer*> existing;
    existing.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        if (const tVerbContainer* record = recordAt(row))
            existing.push_back(record);
    tMergePlan plan = planMerge(existing, std::move(incoming));
    const QString summary = mergeSummary(fileName, plan, report.recordsLeftOut);
    if (!plan.added.empty()) {
        verbModel_->appendRecords(std::vector<tVerbContainer>(plan.added));
        showVerbCount();
        setModified(true);
    }
    showMessageBox(
        this, {QStringLiteral("Merge"), summary, TMessageIcon::Information, TMessageButtons::Ok});
    return true;
}
