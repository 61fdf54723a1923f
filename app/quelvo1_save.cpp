// TMain::saveVerbs: validate every row, then write the database.
#include "MainWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTabWidget>
#include <QUndoStack>

#include <algorithm>

#include "MessageBoxes.h"
#include "SpanishTab.h"
#include "Spanlib.h"
#include "TextCodec.h"
#include "VerbCollection.h"

namespace {

const char* const invalidInfinitiveText =
    "Error encountered while saving verbs:  Spanish infinitive must end in 'ar(se)', 'er(se)', "
    "or 'ir(se)'.\nPlease correct the error and save again.";

QString writeFailureText(const QString& fileName, const std::string& reason) {
    return QStringLiteral("Unable to save '%1'.\n\n%2\n\nYour changes have not been "
                          "lost. Please correct the problem and save again.")
        .arg(fileName, QString::fromUtf8(reason.c_str()));
}

// Another copy of the program, or another program, wrote the data file after
// this window read it: saving now would throw that work away unseen.
bool askSaveOverOtherChanges(QWidget* parent, const QString& fileName) {
    const QString text =
        QStringLiteral("'%1' was changed by another program after Quelvora opened it.\n\n"
                       "Save Anyway replaces those changes with the verbs shown here; Cancel "
                       "keeps the window as it is and saves nothing.")
            .arg(fileName);
    return showMessageBox(parent, {QStringLiteral("Warning"), text, TMessageIcon::Warning,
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
    lines << QStringLiteral("These verbs are in the list more than once, with the same "
                            "Spanish infinitive and English text:")
          << QString();
    for (std::size_t i = 0; i < groups.size() && i < shownGroups; ++i) {
        const tVerbContainer& verb = verbs[groups[i].front()];
        lines << QStringLiteral("    %1 - %2 (%3 times)")
                     .arg(fromCp1252(verb.spanish.infinitive),
                          fromCp1252(englishListText(verb.english)))
                     .arg(groups[i].size());
    }
    if (groups.size() > shownGroups)
        lines << QStringLiteral("    (%1 more not shown)").arg(groups.size() - shownGroups);
    lines << QString()
          << QStringLiteral("Save Anyway saves every one of them; Cancel saves nothing, so that "
                            "you can delete or change the extra ones.");
    return showMessageBox(parent, {QStringLiteral("Warning"), lines.join(QLatin1Char('\n')),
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
            showErrorBox(this, QLatin1String(invalidInfinitiveText));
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

    tFileSystem& fileSystem = saveFileSystem ? *saveFileSystem : defaultFileSystem();
    tSaveOptions options;
    options.expected = toNewFile ? nullptr : &loadedFile_;
    options.keepBackup = !toNewFile && keepBackupOnSave_;
    const std::string fileName = QFile::encodeName(path).toStdString();
    const QString shownName = QFileInfo(path).fileName();
    tSaveOutcome outcome = saveVerbFile(fileName, snapshot, options, fileSystem);
    if (outcome.result == tSaveResult::ChangedOnDisk) {
        if (!askSaveOverOtherChanges(this, shownName))
            return false; // the window stays as it is, still modified
        options.expected = nullptr;
        outcome = saveVerbFile(fileName, snapshot, options, fileSystem);
    }
    if (outcome.result != tSaveResult::Saved) {
        // modified stays as it is, so closing keeps the window open.
        showErrorBox(this, writeFailureText(shownName, outcome.errorText));
        return false;
    }
    if (toNewFile) {
        dataFile_ = path;
        showDataFileInTitle();
    }
    loadedFile_ = outcome.identity;
    keepBackupOnSave_ = false; // the .bak now holds what the reader left out
    history_->setClean();
    setModified(false);
    showSaved(snapshot.size());
    return true;
}
