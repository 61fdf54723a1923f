// TMain::saveVerbs: validate every row, then write the database.
#include "quelvo1.h"

#include <QTabWidget>

#include <algorithm>

#include "FileSystem.h"
#include "MessageBoxes.h"
#include "SpanishEdit.h"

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
            pcSetup->setCurrentWidget(tsSpanish);
            if (edInfinitive)
                edInfinitive->setFocus();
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

    std::string reason;
    tFileSystem& fileSystem = saveFileSystem ? *saveFileSystem : defaultFileSystem();
    if (!writeVerbFile(dataFileName, snapshot, reason, fileSystem)) {
        // modified stays as it is, so closing keeps the window open.
        showErrorBox(this, writeFailureText(reason));
        return false;
    }
    modified = false;
    return true;
}
