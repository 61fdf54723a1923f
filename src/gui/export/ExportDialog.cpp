/*
 * Lets the user choose verbs, tense groups, persons and sheet options, and turns them into a
 * printout, a preview or a file. The widgets hold the choice: choice() and chosenVerbs() read them
 * afresh for each command, and handout() joins the two for the handout writers. Each toggle that
 * can make the choice unusable runs showProblem(), which explains it in the status line and
 * switches the command buttons off. Text files go through writeFile(), while PDF and paper share
 * printWithProgress(), whose exporting_ flag keeps a second such job from starting while events
 * are processed.
 */
#include "gui/export/ExportDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/common/FileDialogs.h"
#include "gui/common/IndexSlot.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/TextCodec.h"
#include "gui/common/UiText.h"

namespace {

// The state is set before the caller connects toggled, so the starting value does not set off
// showProblem().
QCheckBox* check(const QString& name, const QString& text, bool checked, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

// Indexed by person, in step with subjectNames.
const char* const personBoxNames[SUBJECT_COUNT] = {
    "cbExportYo",       "cbExportTu",       "cbExportEl",
    "cbExportNosotros", "cbExportVosotros", "cbExportEllos",
};

} // namespace

TExportDialog::TExportDialog(tExportSource source, QWidget* parent)
    : QDialog(parent), source_(std::move(source)) {
    setObjectName(QStringLiteral("Export"));
    setWindowTitle(tr("Print / Export"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildVerbs());
    layout->addWidget(buildGroups());
    layout->addWidget(buildOptions());
    // Made after the options because showProblem() takes its presence as the sign that every
    // widget choice() reads exists.
    laStatus_ = new QLabel(this);
    laStatus_->setObjectName(QStringLiteral("laExportStatus"));
    laStatus_->setWordWrap(true);
    layout->addWidget(laStatus_);
    layout->addWidget(buildButtons());
    // Last, since it fills in the captions of the verb buttons and sets the state of the command
    // buttons.
    refresh();
}

QWidget* TExportDialog::buildVerbs() {
    auto* box = new QGroupBox(tr("Verbs"), this);
    box->setObjectName(QStringLiteral("gbExportVerbs"));
    auto* layout = new QHBoxLayout(box);
    // The caption stays empty until refresh() writes the selected verb's infinitive into it.
    rbSelected_ = makeRadioButton("rbExportSelected", QString(), box);
    const TVerbScopeButtons scope = makeVerbScopeButtons("rbExport", box);
    rbShown_ = scope.shown;
    rbAll_ = scope.all;
    for (QRadioButton* button : {rbSelected_, rbShown_, rbAll_}) {
        layout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &TExportDialog::showProblem);
    }
    layout->addStretch(1);
    return box;
}

QWidget* TExportDialog::buildGroups() {
    auto* box = new QGroupBox(tr("Tenses and persons"), this);
    box->setObjectName(QStringLiteral("gbExportGroups"));
    auto* layout = new QGridLayout(box);
    // The next free grid row in each page's column. Row 0 holds the page titles, so every column
    // starts at 1 and grows by one per group.
    std::array<int, CONJUGATION_PAGE_COUNT> rows{};
    for (int page = 0; page < CONJUGATION_PAGE_COUNT; ++page) {
        layout->addWidget(
            new QLabel(QStringLiteral("<b>%1</b>").arg(uiText(conjugationPages[page])), box), 0,
            page);
        rows[slotOf(page)] = 1;
    }
    for (int index = 0; index < TENSE_GROUP_COUNT; ++index) {
        const tTenseGroupSpec& group = tenseGroups[index];
        // Only the present tense groups start out checked.
        auto* chosen = check(QStringLiteral("cbGroup%1").arg(QLatin1String(group.name)),
                             uiText(group.caption), group.tense == TENSE_PRESENT, box);
        connect(chosen, &QCheckBox::toggled, this, &TExportDialog::showProblem);
        const int page = conjugationPageIndex(group);
        layout->addWidget(chosen, rows[slotOf(page)]++, page);
        // The index is kept beside the box because the boxes are spread over columns, and choice()
        // has to hand back positions in tenseGroups.
        groupBoxes_.emplace_back(chosen, index);
    }
    auto* persons = new QHBoxLayout;
    persons->addWidget(new QLabel(tr("Persons:"), box));
    for (int person = 0; person < SUBJECT_COUNT; ++person) {
        QCheckBox*& personBox = personBoxes_[subjectSlot(person)];
        personBox = check(QLatin1String(personBoxNames[person]), fromCp1252(subjectNames[person]),
                          true, box);
        connect(personBox, &QCheckBox::toggled, this, &TExportDialog::showProblem);
        persons->addWidget(personBox);
    }
    persons->addStretch(1);
    // Row 7 is below the groups as long as no page has more than six of them, in rows 1 to 6; a
    // seventh would share this row.
    layout->addLayout(persons, 7, 0, 1, CONJUGATION_PAGE_COUNT);
    return box;
}

QWidget* TExportDialog::buildOptions() {
    auto* box = new QGroupBox(tr("Sheet"), this);
    box->setObjectName(QStringLiteral("gbExportSheet"));
    auto* layout = new QGridLayout(box);
    // The widgets of this box are not connected to showProblem(): none of them can leave the
    // handout without verbs, tenses or persons.
    cbEnglish_ = check(QStringLiteral("cbExportEnglish"), tr("The English meaning"), true, box);
    cbBold_ = check(QStringLiteral("cbExportBold"), tr("Irregular forms in bold"), true, box);
    cbWorksheet_ = new QComboBox(box);
    cbWorksheet_->setObjectName(QStringLiteral("cbWorksheet"));
    cbWorksheet_->setAccessibleName(tr("Handout or worksheet"));
    // Each item carries its tWorksheet value as data, which choice() casts back, so the items can
    // be reordered or retranslated without changing their meaning.
    cbWorksheet_->addItem(tr("Handout: every form shown"), static_cast<int>(tWorksheet::None));
    cbWorksheet_->addItem(tr("Worksheet: every form a blank, with an answer key"),
                          static_cast<int>(tWorksheet::AllForms));
    cbWorksheet_->addItem(tr("Worksheet: the irregular forms blank, with an answer key"),
                          static_cast<int>(tWorksheet::IrregularForms));
    rbBlocks_ = makeRadioButton("rbLayoutBlocks", tr("A block per verb, as on the pages"), box);
    rbGrid_ = makeRadioButton("rbLayoutGrid",
                              tr("A grid of verbs \u00d7 persons (the first tense chosen)"), box);
    rbBlocks_->setChecked(true);
    layout->addWidget(cbEnglish_, 0, 0);
    layout->addWidget(cbBold_, 0, 1);
    layout->addWidget(cbWorksheet_, 1, 0, 1, 2);
    layout->addWidget(rbBlocks_, 2, 0);
    layout->addWidget(rbGrid_, 2, 1);
    return box;
}

QWidget* TExportDialog::buildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // QT_TR_NOOP only marks the captions for translation; tr() looks them up when the buttons are
    // made. The array is local, but connect() copies each function, so the buttons do not depend
    // on it afterwards.
    const struct {
        const char* name;
        const char* text;
        std::function<void()> command;
    } commands[] = {
        {"btPreview", QT_TR_NOOP("Preview..."), [this] { preview(); }},
        {"btPrint", QT_TR_NOOP("Print..."), [this] { print(); }},
        {"btSavePdf", QT_TR_NOOP("PDF..."), [this] { savePdf(); }},
        {"btSaveHtml", QT_TR_NOOP("HTML..."), [this] { saveText(tHandoutFormat::Html); }},
        {"btSaveCsv", QT_TR_NOOP("CSV..."), [this] { saveText(tHandoutFormat::Csv); }},
        {"btSaveMarkdown", QT_TR_NOOP("Markdown..."),
         [this] { saveText(tHandoutFormat::Markdown); }},
        {"btSaveAnki", QT_TR_NOOP("Anki cards..."),
         [this] { saveFlashcards(tFlashcardFormat::AnkiTsv); }},
        {"btSaveQuizlet", QT_TR_NOOP("Quizlet cards..."),
         [this] { saveFlashcards(tFlashcardFormat::QuizletCsv); }},
    };
    int column = 0;
    for (const auto& command : commands) {
        auto* button = new QPushButton(tr(command.text), row);
        button->setObjectName(QLatin1String(command.name));
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then
        // set off an export.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command.command);
        // Four to a row: the seventh command, btSaveAnki, has column 6 and lands in row 1, column
        // 2. The eight commands fill two rows, and Close stands in the fifth column of the second.
        layout->addWidget(button, column / 4, column % 4);
        actionButtons_.push_back(button);
        ++column;
    }
    auto* close = new QPushButton(tr("Close"), row);
    close->setObjectName(QStringLiteral("btExportClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 1, 4);
    return row;
}

// To be called again when the selection or the verb lists change, since the dialog is not told of
// it. The record is used at once and its pointer is not kept.
void TExportDialog::refresh() {
    const tVerbContainer* selected = source_.selectedVerb();
    rbSelected_->setText(
        selected ? tr("The selected verb (%1)").arg(fromCp1252(selected->spanish.infinitive))
                 : tr("The selected verb (none)"));
    showVerbScopeCounts({rbShown_, rbAll_}, static_cast<qsizetype>(source_.shownVerbs().size()),
                        static_cast<qsizetype>(source_.allVerbs().size()));
    showProblem();
}

tHandoutChoice TExportDialog::choice() const {
    tHandoutChoice choice;
    // The groups come out in the order of tenseGroups, whatever order they were checked in,
    // because buildGroups() filled the list that way. That order decides which tense is the first
    // one chosen for the grid.
    for (const auto& [box, group] : groupBoxes_)
        if (box->isChecked())
            choice.groups.push_back(group);
    for (int person = 0; person < SUBJECT_COUNT; ++person)
        choice.persons[subjectSlot(person)] = personBoxes_[subjectSlot(person)]->isChecked();
    choice.english = cbEnglish_->isChecked();
    choice.boldIrregular = cbBold_->isChecked();
    choice.worksheet = static_cast<tWorksheet>(cbWorksheet_->currentData().toInt());
    choice.layout = rbGrid_->isChecked() ? tHandoutLayout::Grid : tHandoutLayout::Blocks;
    choice.forms = source_.formOptions();
    return choice;
}

// Copies the records, so the result does not lean on pointers into the source's data. Empty when
// the selected verb is asked for and there is none.
std::vector<tVerbContainer> TExportDialog::chosenVerbs() const {
    std::vector<const tVerbContainer*> records;
    if (rbSelected_->isChecked()) {
        if (const tVerbContainer* selected = source_.selectedVerb())
            records.push_back(selected);
    } else {
        records = rbAll_->isChecked() ? source_.allVerbs() : source_.shownVerbs();
    }
    std::vector<tVerbContainer> verbs;
    verbs.reserve(records.size());
    for (const tVerbContainer* record : records)
        verbs.push_back(*record);
    return verbs;
}

tHandout TExportDialog::handout() const {
    return makeHandout(chosenVerbs(), choice());
}

void TExportDialog::showProblem() {
    // A toggle can arrive while the constructor is still building, when choice() would read check
    // boxes that are still null.
    if (laStatus_ == nullptr)
        return;
    // The first problem found is the one shown: with no tense and no person checked, the line asks
    // for a tense, and for a person once a tense is checked.
    const tHandoutChoice chosen = choice();
    QString problem;
    if (chosen.groups.empty())
        problem = tr("Choose at least one tense.");
    else if (std::none_of(chosen.persons.begin(), chosen.persons.end(), [](bool on) { return on; }))
        problem = tr("Choose at least one person.");
    else if (rbSelected_->isChecked() && source_.selectedVerb() == nullptr)
        problem = tr("No verb is selected.");
    else if (chosenCount() == 0)
        problem = tr("There are no verbs to export.");
    // The outcome of the last export stays until there is a problem to show.
    if (!problem.isEmpty() || problemShown_)
        report(problem, !problem.isEmpty());
    // Remembered so that the next valid choice clears the message once. After that further valid
    // toggles leave the line alone, and a "Written to" message survives them.
    problemShown_ = !problem.isEmpty();
    for (QWidget* button : actionButtons_)
        button->setEnabled(problem.isEmpty());
}

// Empty text with failed false clears the line; an empty style sheet brings back the normal text
// colour.
void TExportDialog::report(const QString& text, bool failed) {
    laStatus_->setStyleSheet(failed ? QStringLiteral("color: #b00000;") : QString());
    laStatus_->setText(text);
}

// An empty result means the user cancelled, and the callers then stop without a message.
QString TExportDialog::askExportFile(const QString& caption, const QString& filter,
                                     const QString& suffix) {
    TFileRequest request;
    request.question = TFileQuestion::Export;
    request.caption = caption;
    request.filter = filter;
    // Despite its name, the field gets a whole suggested path, such as "docs/verbs.pdf" for the
    // folder "docs".
    request.folder = QDir(source_.folder()).filePath(QStringLiteral("verbs.") + suffix);
    return askFileName(this, request);
}

// Has to follow the same rules as chosenVerbs(). It counts without copying the records, as it runs
// on every toggle.
std::size_t TExportDialog::chosenCount() const {
    if (rbSelected_->isChecked())
        return source_.selectedVerb() != nullptr ? 1 : 0;
    return rbAll_->isChecked() ? source_.allVerbs().size() : source_.shownVerbs().size();
}

// Nothing is written while the choice holds no verb, even when called with
// the buttons off; a folder, pipe or device is never replaced by an export.
bool TExportDialog::refuseTarget(const QString& path) {
    if (chosenCount() == 0) {
        report(tr("There are no verbs to export."), true);
        return true;
    }
    // QFileInfo follows symbolic links, so a link to a regular file passes, and so does a path
    // where nothing exists yet.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) {
        report(tr("%1 could not be written: it is not a regular file").arg(path), true);
        return true;
    }
    return false;
}

// Whole or not at all: a failed write leaves an existing file as it was.
bool TExportDialog::writeFile(const QString& path, const std::string& bytes) {
    if (refuseTarget(path))
        return false;
    // The bytes go to a temporary file, which commit() renames over the target. On an early return
    // the destructor discards it. The conditions stop at the first failing step, so errorString()
    // describes that step, and a short write counts as a failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        report(tr("%1 could not be written: %2").arg(path, file.errorString()), true);
        return false;
    }
    report(tr("Written to %1").arg(path), false);
    return true;
}

bool TExportDialog::saveText(tHandoutFormat format) {
    struct tKind {
        const char* caption;
        const char* filter;
        const char* suffix;
    };
    // HTML is the starting value, so a format without a branch below would be offered and named as
    // HTML.
    tKind kind{QT_TR_NOOP("Save as HTML"), QT_TR_NOOP("Web pages (*.html)"), "html"};
    if (format == tHandoutFormat::Csv)
        kind = {QT_TR_NOOP("Save as CSV"), QT_TR_NOOP("Comma-separated values (*.csv)"), "csv"};
    else if (format == tHandoutFormat::Markdown)
        kind = {QT_TR_NOOP("Save as Markdown"), QT_TR_NOOP("Markdown (*.md)"), "md"};
    else if (format == tHandoutFormat::Tsv)
        kind = {QT_TR_NOOP("Save as TSV"), QT_TR_NOOP("Tab-separated values (*.tsv)"), "tsv"};
    else if (format == tHandoutFormat::Text)
        kind = {QT_TR_NOOP("Save as text"), QT_TR_NOOP("Text (*.txt)"), "txt"};
    const QString path =
        askExportFile(tr(kind.caption), tr(kind.filter), QLatin1String(kind.suffix));
    // The handout is built only after a file has been chosen, so a cancelled question costs no
    // layout of verbs.
    return !path.isEmpty() && writeFile(path, writeHandout(handout(), format));
}

bool TExportDialog::saveFlashcards(tFlashcardFormat format) {
    // Every format other than AnkiTsv is offered as a Quizlet file. The Anki file holds
    // tab-separated notes but is suggested with the suffix txt.
    const bool anki = format == tFlashcardFormat::AnkiTsv;
    const QString path =
        anki ? askExportFile(tr("Save cards for Anki"), tr("Anki notes (*.txt)"),
                             QStringLiteral("txt"))
             : askExportFile(tr("Save cards for Quizlet"), tr("Comma-separated values (*.csv)"),
                             QStringLiteral("csv"));
    return !path.isEmpty() && writeFile(path, writeFlashcards(chosenVerbs(), choice(), format));
}

// Call it before painting begins, so that the first page already has the size. Only the US system
// gives Letter; a locale with UK imperial units gets A4.
void TExportDialog::choosePaperForLocale(QPagedPaintDevice& printer) {
    const bool inches = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    printer.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
}

tPrintOutcome TExportDialog::printHandout(const tHandout& handout, QPagedPaintDevice& printer,
                                          const tPrintProgress& progress) {
    return printHandoutPages(handout, printer, progress);
}

// A long handout takes a while: the window answers meanwhile, shows how far
// it is, and Cancel stops it between pages.
tPrintOutcome TExportDialog::printWithProgress(const tHandout& sheet, QPagedPaintDevice& printer,
                                               const QString& label,
                                               const std::function<void()>& cancel) {
    // The callback below processes events, so the user could start another job in the middle of
    // this one. savePdf() and print() return at once while this is set.
    exporting_ = true;
    QProgressDialog progress(label, tr("Cancel"), 0, 1000, this);
    progress.setObjectName(QStringLiteral("pdExport"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // The progress window appears only when the work looks likely to take longer than half a
    // second.
    progress.setMinimumDuration(500);
    // With auto-reset on, reaching 1000 would reset and hide the window while the job is still
    // being finished.
    progress.setAutoReset(false);
    progress.setValue(0);
    const tPrintOutcome outcome =
        printHandout(sheet, printer, [&progress, &cancel](qint64 done, qint64 total) {
            // Progress is scaled to thousandths: 150 of 600 lines gives 250. The product is worked
            // out in 64 bits and only the quotient is narrowed. total must not be zero, and the
            // page printer passes at least 1.
            progress.setValue(int(done * 1000 / total));
            QCoreApplication::processEvents();
            if (!progress.wasCanceled())
                return true;
            // Printing passes a function that aborts the printer; the PDF passes none, because
            // savePdf() throws its file away itself.
            if (cancel)
                cancel();
            return false;
        });
    exporting_ = false;
    return outcome;
}

bool TExportDialog::savePdf() {
    if (exporting_)
        return false;
    const QString path =
        askExportFile(tr("Save as PDF"), tr("PDF documents (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty() || refuseTarget(path))
        return false;
    const tHandout sheet = handout();
    // chosenCount() counts verbs, but the handout may still come out without blocks for them, so
    // the result is checked as well.
    if (sheet.blocks.empty()) {
        report(tr("There are no verbs to export."), true);
        return false;
    }
    // Painted into a file beside the target and renamed over it only when
    // whole: a full disk, a read-only target or Cancel leaves the old PDF as
    // it was.
    QSaveFile file(path);
    tPrintOutcome outcome;
    // The writer lives only inside this block, so it is finished with the file before commit()
    // runs. If the file cannot be opened, nothing is painted and file.error() carries the reason
    // to the check below.
    if (file.open(QIODevice::WriteOnly)) {
        QPdfWriter writer(&file);
        writer.setTitle(tr("Spanish verbs"));
        choosePaperForLocale(writer);
        outcome =
            printWithProgress(sheet, writer, tr("Writing %1...").arg(QFileInfo(path).fileName()));
    }
    if (outcome.cancelled) {
        file.cancelWriting();
        report(tr("Cancelled: %1 was not written").arg(path), true);
        return false;
    }
    // The painter can succeed while the disk does not, so the file's own error counts too.
    // commit() is tried only when all of this holds.
    const bool painted =
        !outcome.failed && outcome.pages > 0 && file.error() == QFileDevice::NoError;
    if (!painted || !file.commit()) {
        // Read before cancelWriting(), which records an error of its own. Without a file error,
        // the failure lay in the painting.
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : tr("nothing was drawn");
        file.cancelWriting();
        report(tr("%1 could not be written: %2").arg(path, reason), true);
        return false;
    }
    report(tr("Written to %1").arg(path), false);
    return true;
}

void TExportDialog::preview() {
    QPrinter printer(QPrinter::HighResolution);
    choosePaperForLocale(printer);
    // Built once and painted again on each paintRequested, for example after a change of
    // orientation. The lambda may hold it by reference because exec() returns before it goes out
    // of scope.
    const tHandout sheet = handout();
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlPrintPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&sheet](QPrinter* target) { printHandout(sheet, *target); });
    dialog.exec();
}

void TExportDialog::print() {
    if (exporting_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // Set before the print dialog opens, so that it is a starting value the user can still change
    // there.
    choosePaperForLocale(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlPrint"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Cancelled, the job is withdrawn from the printer as far as it can be.
    const tPrintOutcome outcome =
        printWithProgress(handout(), printer, tr("Printing..."), [&printer] { printer.abort(); });
    // Cancelled is tested first, since aborting the printer can make the painter's end fail too
    // and set both flags. Success leaves the status line as it was. A page range that matches no
    // page counts as failed.
    if (outcome.cancelled)
        report(tr("Printing was cancelled."), true);
    else if (outcome.failed)
        report(tr("The handout could not be printed."), true);
}
