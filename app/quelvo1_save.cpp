// TMain::saveVerbs: validate every row, then write the database.
#include "quelvo1.h"

#include <QTabWidget>

#include <algorithm>

#include "FileSystem.h"
#include "MessageBoxes.h"
#include "SpanishTab.h"

namespace {

const char* const dataFileName = "lexidata.dat";

const char* const invalidInfinitiveText =
    "Error encountered while saving verbs:  Spanish infinitive must end in 'ar(se)', 'er(se)', "
    "or 'ir(se)'.\nPlease correct the error and save again.";

QString writeFailureText(const std::string& reason) {
    return QStringLiteral("Unable to save 'lexidata.dat'.\n\n%1\n\nYour changes have not been "
                          "lost. Please correct the problem and save again.")
        .arg(QString::fromUtf8(reason.c_str()));
}

// Another copy of the program, or another program, wrote lexidata.dat after
// this window read it: saving now would throw that work away unseen.
bool askSaveOverOtherChanges(QWidget* parent) {
    const QString text = QStringLiteral(
        "'lexidata.dat' was changed by another program after Quelvora opened it.\n\n"
        "Save Anyway replaces those changes with the verbs shown here; Cancel keeps the "
        "window as it is and saves nothing.");
    return showMessageBox(parent, {QStringLiteral("Warning"), text, TMessageIcon::Warning,
                                   TMessageButtons::SaveAnywayCancel}) ==
           TMessageAnswer::SaveAnyway;
}

} // namespace

bool TMain::saveVerbs() {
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

    tFileSystem& fileSystem = saveFileSystem ? *saveFileSystem : defaultFileSystem();
    tSaveOptions options;
    options.expected = &loadedFile_;
    options.keepBackup = keepBackupOnSave_;
    tSaveOutcome outcome = saveVerbFile(dataFileName, snapshot, options, fileSystem);
    if (outcome.result == tSaveResult::ChangedOnDisk) {
        if (!askSaveOverOtherChanges(this))
            return false; // the window stays as it is, still modified
        options.expected = nullptr;
        outcome = saveVerbFile(dataFileName, snapshot, options, fileSystem);
    }
    if (outcome.result != tSaveResult::Saved) {
        // modified stays as it is, so closing keeps the window open.
        showErrorBox(this, writeFailureText(outcome.errorText));
        return false;
    }
    loadedFile_ = outcome.identity;
    keepBackupOnSave_ = false; // the .bak now holds what the reader left out
    setModified(false);
    showSaved(snapshot.size());
    return true;
}
