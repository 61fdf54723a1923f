// TMain: the Practice button (Ctrl+R) and the practice window it opens over
// the database, with its progress file beside the data file; the Print /
// Export button (Ctrl+P) and its dialog.
#include <QFileInfo>

#include "ExportDialog.h"
#include "Practice.h"
#include "VerbFilterModel.h"
#include "MainWindow.h"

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
