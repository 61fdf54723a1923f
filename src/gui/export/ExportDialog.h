#pragma once
// Print / Export (Ctrl+P): handouts and worksheets of chosen verbs, tense
// groups and persons, previewed and printed through Qt's print support or
// written as PDF, HTML, CSV or Markdown; and flashcards for Anki and
// Quizlet-like tools. What is written comes from the editor's handout
// writers, the same the terminal tool uses.

#include <QDialog>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "gui/export/HandoutPrinter.h"
#include "handout/Handout.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QRadioButton;

struct tExportSource {
    std::function<const tVerbContainer*()> selectedVerb; // null when none
    std::function<std::vector<const tVerbContainer*>()> shownVerbs;
    std::function<std::vector<const tVerbContainer*>()> allVerbs;
    std::function<tConjugationOptions()> formOptions;
    std::function<QString()> folder; // where files are suggested
};

class TExportDialog : public QDialog {
    Q_OBJECT

  public:
    explicit TExportDialog(tExportSource source, QWidget* parent = nullptr);

    // The counts beside the verb choices, from the main window now.
    void refresh();
    tHandoutChoice choice() const;
    std::vector<tVerbContainer> chosenVerbs() const;
    tHandout handout() const;

    // Each asks for a file (through askFileName) and writes it; false when
    // cancelled or the file could not be written (the dialog says which).
    bool savePdf();
    bool saveText(tHandoutFormat format);
    bool saveFlashcards(tFlashcardFormat format);
    void preview();
    void print();

    // The handout as the printer lays it out: the HTML writer's document,
    // paged, numbered at the foot of each page (see HandoutPrinter.h).
    static tPrintOutcome printHandout(const tHandout& handout, QPagedPaintDevice& printer,
                                      const tPrintProgress& progress = {});
    // A4, or Letter where the system's locale measures in inches.
    static void choosePaperForLocale(QPagedPaintDevice& printer);

  private:
    QWidget* buildVerbs();
    QWidget* buildGroups();
    QWidget* buildOptions();
    QWidget* buildButtons();
    QString askExportFile(const QString& caption, const QString& filter, const QString& suffix);
    bool writeFile(const QString& path, const std::string& bytes);
    std::size_t chosenCount() const;
    bool refuseTarget(const QString& path);
    tPrintOutcome printWithProgress(const tHandout& sheet, QPagedPaintDevice& printer,
                                    const QString& label, const std::function<void()>& cancel = {});
    void showProblem();
    void report(const QString& text, bool failed);

    tExportSource source_;
    QRadioButton* rbSelected_ = nullptr;
    QRadioButton* rbShown_ = nullptr;
    QRadioButton* rbAll_ = nullptr;
    std::vector<std::pair<QCheckBox*, int>> groupBoxes_; // index into tenseGroups
    std::array<QCheckBox*, SUBJECT_COUNT> personBoxes_{};
    QCheckBox* cbEnglish_ = nullptr;
    QCheckBox* cbBold_ = nullptr;
    QComboBox* cbWorksheet_ = nullptr;
    QRadioButton* rbBlocks_ = nullptr;
    QRadioButton* rbGrid_ = nullptr;
    QLabel* laStatus_ = nullptr;
    std::vector<QWidget*> actionButtons_; // off while nothing can be written
    bool exporting_ = false;              // a PDF is being painted
    bool problemShown_ = false;           // the status line says why nothing can be written
};
