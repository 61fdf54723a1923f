#pragma once
// TMain, the program's one main window: the verb list on the left (which
// owns the database), the page control of seven tabs on the right, and the
// commands under them. The tabs are widgets of their own; the editing of
// the selected record is the editor controller's, which the window feeds
// with the selection and whose row changes it shows in the list.
//   MainWindow.cpp  the window itself: composition, commands, list,
//                   files, history, options, search and practice
//   ListCommands    the undo history's commands over the list
//   WindowSettings  what the next run remembers
//   FormIndexer     the form index, built in the background
//   MainWindowInspection  what the tests look at that no widget shows

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "editing/EditorController.h"
#include "gui/main/VerbListModel.h" // the SORT_ orders
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/NearestVerbs.h"
#include "lexicon/search/VerbFinder.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbFile.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QResizeEvent;
class QAbstractButton;
class QAction;
class QMenu;
class QTabWidget;
class QTreeView;
class QTimer;
class QVBoxLayout;
class QUndoStack;
class TAbout;
class TPractice;
class TExportDialog;
class TFormIndexer;
class TSearchBar;
class TVerbFilterModel;
struct tFoundForm;
class TConjugationPage;
class TEnglishTab;
class TSpanishTab;
class tFileSystem;
class tListWindow;

class TMain : public QMainWindow, private tRecordSelection, private tEditorObserver {
    Q_OBJECT

  public:
    // Reads lexidata.dat from the current folder. When it cannot be opened,
    // shows the start-up message and leaves startupFailed() true.
    explicit TMain(QWidget* parent = nullptr);
    // The same with another data file (a path, absolute or from the current
    // folder); an empty one means lexidata.dat.
    explicit TMain(const QString& dataFile, QWidget* parent = nullptr);
    ~TMain() override;

    bool startupFailed() const { return startupFailed_; }

    // Validates, sorts a snapshot and writes the data file. True when written.
    bool saveVerbs();
    // The data file the window works on, as given (lexidata.dat by default).
    const QString& dataFile() const { return dataFile_; }

    // The File menu's commands; each asks for the file through askFileName.
    // Open first offers to save unsaved changes. True when done.
    bool openDataFile();
    // Saves to a new file, which the window then works on.
    bool saveDataFileAs();
    // Adds the verbs of another file that the list lacks.
    bool mergeDataFile();
    bool modified() const { return editor_.modified(); }
    // Where saves write, given from outside the window: a caller may put its
    // own file system under the window (one that fails its writes, say).
    // Null, the default, means the real one. The window does not own it.
    void setSaveFileSystem(tFileSystem* fileSystem) { saveFileSystem_ = fileSystem; }

    // How the pages write the forms, as the File menu sets it.
    tConjugationOptions formOptions() const;

    // Practice (Ctrl+R): the window, made when first opened.
    void openPractice();
    // Print / Export (Ctrl+P): the dialog, made when first opened.
    void openExport();
    // Ctrl+C on a conjugation page: the page's text to the clipboard.
    void copyCurrentPage();

    // The record of the selected row, or null when no row is selected.
    tVerbContainer* selectedRecord() const override;
    int selectedRow() const override; // -1 when none
    // Selects the model's row; when a search or filter hides it, they are
    // cleared first.
    void selectRow(int row);
    int rowCount() const;

    // The window's design size, also its smallest.
    static QSize designSize();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the undo history's commands reach of the window.
    class tListAccess;

    // Where the list shows a model row (-1: hidden), and the reverse.
    int shownPosition(int row) const;
    int rowShownAt(int position) const;
    // Selects the row shown at position, or the last one shown; with none
    // shown the editor shows nothing.
    void selectShown(int position);
    tVerbContainer* recordAt(int row) const;
    // Rewrites the row's columns from its record.
    void updateRow(int row);
    // Sorts the rows again in the current order.
    void sortRows();
    // What a click on a column header does.
    void sortByColumn(int column);

    void buildForm();
    void buildHistory();
    // The modified state follows the history: back at the state last saved
    // (or only empty new verbs away from it) means nothing to save.
    void historyMoved();
    void recordEdited(tVerbContainer& record, tEditorField field, const tRecordState& before,
                      const tRecordState& after) override;
    void buildPages();
    // Every command of the window as one action, with its shortcut; the
    // menu bar, the buttons and the File button's menu all trigger these.
    void buildActions();
    void buildMenuBar();
    // A button that triggers the action and is enabled with it.
    static void bindButton(QAbstractButton& button, QAction& action);
    QAction* commandAction(const char* name) const;
    void buildCommands();
    // Says in the status line how many verbs were written, and where.
    void showSaved(std::size_t count);
    void modifiedChanged(bool modified) override;
    void connectWindowHandlers();
    void buildFileMenu();
    void buildFormOptions();
    void applyFormOptions();
    void formOptionsChanged();
    // Puts the form's widgets into its layout.
    void layOutForm();
    void saveWindowSettings() const;
    void restoreWindowSettings();
    void loadVerbs();
    bool readDataFile(const QString& path);
    bool saveVerbsTo(const QString& path, bool toNewFile);
    void showDataFileInTitle();
    void showVerbCount();
    void showSelectedRecord();
    void refreshExport();
    void showCurrentPage();
    void sortBy(std::int8_t order);
    void addVerb();
    void duplicateVerb();
    void deleteVerb();
    // Merge's verbs, as one command of the history.
    void appendMergedVerbs(const QString& fileName, std::vector<tVerbContainer> verbs);
    bool lvVerbsKeyDown(QKeyEvent* event);
    bool lvVerbsMouseDown(QMouseEvent* event);
    void focusInfinitiveOnSpanishTab();
    bool FormCloseQuery();
    void FormClose();
    void rowChanged(int row) override;
    void buildSearch();
    // Shows the rows the search and filters leave. selectBest: the first
    // row (the best match) is selected; else the selection stays when shown.
    void applySearch(bool selectBest);
    void clearSearch();
    void showMatchLine();
    // A new form index is built: the search uses it.
    void useNewFormIndex();
    // With nothing found, the lexicon's verbs that have the searched form,
    // or the verbs nearest it.
    void offerLexiconVerbs();
    void offerClosestVerbs(const std::string& word, QVBoxLayout& layout);
    QString matchText(const tVerbContainer& record, const tSearchMatch& match) const;
    void hideLexiconOffer();
    void addFromLexicon(const tFoundForm& found);
    // A verb of the lexicon as one step of the history, selected.
    void insertVerb(tVerbContainer record);
    // Forms and rule filters look at the changed record directly until the
    // index is built again.
    void recordChanged(tEditorField field, const tVerbContainer& record) override;
    std::vector<const tVerbContainer*> allRecords() const;
    std::vector<const tVerbContainer*> shownRecords() const;

    tEditorController editor_;
    tObserverHandle editorSubscription_;
    QUndoStack* history_ = nullptr;
    std::unique_ptr<tListWindow> listWindow_;
    QAction* acUndo_ = nullptr;
    QAction* acRedo_ = nullptr;
    QAction* acNew_ = nullptr;
    QAction* acDuplicate_ = nullptr;
    QAction* acDelete_ = nullptr;
    QAction* acSpelling2010_ = nullptr;
    QAction* acVoseo_ = nullptr;
    // The window's content under the menu bar, laid out at the design size.
    QWidget* form_ = nullptr;
    std::int8_t sortOrder_ = SORT_SPANISH_INFINITIVE;
    QTreeView* lvVerbs_ = nullptr;
    TVerbListModel* verbModel_ = nullptr;
    TVerbFilterModel* verbFilter_ = nullptr;
    TSearchBar* searchBar_ = nullptr;
    tVerbFinder finder_;
    std::string searchText_; // Windows-1252, as the shown rows were found
    tVerbFilters filters_;
    TFormIndexer* indexer_ = nullptr;
    QWidget* lexiconOffer_ = nullptr;
    QTimer* lexiconTimer_ = nullptr;
    bool matchLineShown_ = false;
    QLabel* laVerbCount_ = nullptr;
    QLabel* laStatus_ = nullptr;
    QTabWidget* pcSetup_ = nullptr;
    TSpanishTab* spanishTab_ = nullptr;
    TEnglishTab* englishTab_ = nullptr;
    std::array<TConjugationPage*, 5> conjugationPages_{};
    TAbout* about_ = nullptr; // hidden until About is clicked
    TPractice* practice_ = nullptr;
    TExportDialog* export_ = nullptr;
    QString practiceProgressFile_; // the progress file practice_ has open
    bool startupFailed_ = false;
    QString dataFile_;
    // The file as it was read, so a save notices a change made meanwhile by
    // another program; and whether the next save keeps the old file as .bak
    // (the reader left something out that only the old file still holds).
    tFileIdentity loadedFile_;
    bool keepBackupOnSave_ = false;
    tFileSystem* saveFileSystem_ = nullptr; // null: the real file system
};
