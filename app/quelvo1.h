#pragma once
// TMain, the program's one main window: the verb list on the left (which
// owns the database), the page control of seven tabs on the right, and the
// commands under them. Its handlers are split over several files by concern:
//   quelvo1.cpp          construction, layout, closing
//   quelvo1_list.cpp     the verb list: rows, sorting, New, Duplicate, Delete
//   quelvo1_save.cpp     saveVerbs
//   quelvo1_spanish.cpp  the Spanish tab and the loading of a record
//   quelvo1_english.cpp  the English tab
//   quelvo1_pages.cpp    the five conjugation pages
//   quelvo1_rule.cpp     the Conjugation Rule group

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

#include "Spanlib.h"
#include "VerbListModel.h" // the SORT_ orders

class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeView;
class TAbout;
class TSpanishEdit;
class tFileSystem;
class TVerbListModel;

class TMain : public QWidget {
    Q_OBJECT

  public:
    // Reads lexidata.dat from the current folder. When it cannot be opened,
    // shows the start-up message and leaves startupFailed() true.
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    bool startupFailed() const { return startupFailed_; }

    // Validates, sorts a snapshot and writes lexidata.dat. True when written.
    bool saveVerbs();

    // The record of the selected row, or null when no row is selected.
    tVerbContainer* selectedRecord() const;
    int selectedRow() const; // -1 when none
    void selectRow(int row);
    int rowCount() const;
    tVerbContainer* recordAt(int row) const;
    // Rewrites the row's columns from its record.
    void updateRow(int row);

    bool modified = false;
    bool updating = false;
    std::int8_t sortOrder = SORT_SPANISH_INFINITIVE;
    // Where saveVerbs writes; null means the real file system (tests swap it).
    tFileSystem* saveFileSystem = nullptr;

    // ---- Window controls ------------------------------------------------
    QTreeView* lvVerbs = nullptr;
    TVerbListModel* verbModel = nullptr;
    QLabel* laVerbCountLabel = nullptr;
    QLabel* laVerbCount = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* btEnglish = nullptr;
    QPushButton* btSpanish = nullptr;
    QPushButton* btSpanishSuffix = nullptr;
    QTabWidget* pcSetup = nullptr;
    QWidget* tsSpanish = nullptr;
    QWidget* tsEnglish = nullptr;
    QWidget* tsIndicative = nullptr;
    QWidget* tsPerfect = nullptr;
    QWidget* tsSubjunctive = nullptr;
    QWidget* tsCommand = nullptr;
    QWidget* tsProgressive = nullptr;
    QPushButton* btNew = nullptr;
    QPushButton* btCopy = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btSaveChanges = nullptr;
    QPushButton* btAbout = nullptr;
    QPushButton* btExit = nullptr;
    TAbout* About = nullptr; // the About box, hidden until AboutClick

    // ---- Spanish tab ----------------------------------------------------
    QLabel* Label1 = nullptr;
    TSpanishEdit* edInfinitive = nullptr;
    std::array<QToolButton*, 7> speedButtons{}; // SpeedButton1 .. SpeedButton7
    QGroupBox* rgDifficulty = nullptr;
    QButtonGroup* difficultyButtons = nullptr;
    QGroupBox* rgStemChange = nullptr;
    QButtonGroup* stemChangeButtons = nullptr;
    QGroupBox* gbConjugation = nullptr;
    QRadioButton* rbDisable = nullptr;
    QRadioButton* rbEnable = nullptr;
    QLabel* laInvalid = nullptr;
    QRadioButton* rbIrregular = nullptr;
    QComboBox* cbIrregularVerb = nullptr;

    // ---- English tab ----------------------------------------------------
    std::array<QLineEdit*, 5> edEnglish{}; // edEnglish1 .. edEnglish5
    QCheckBox* cbReflexive = nullptr;
    QLineEdit* edClarifier = nullptr;
    QGroupBox* gbExample = nullptr;
    QLabel* laYouSee = nullptr;
    QLabel* laYouEnter = nullptr;
    QFrame* autoFillPanel = nullptr;
    QPushButton* btAutoFill = nullptr;

    // ---- Conjugation pages ----------------------------------------------
    struct TenseGroupWidgets {
        const tTenseGroupSpec* definition = nullptr;
        QGroupBox* box = nullptr;
        QLabel* singularPlain = nullptr; // la<Name>S1
        QLabel* singularBold = nullptr;  // la<Name>S2
        QLabel* pluralPlain = nullptr;   // la<Name>P1
        QLabel* pluralBold = nullptr;    // la<Name>P2
    };
    std::vector<TenseGroupWidgets> tenseGroupWidgets;

  public slots:
    // Window and list (quelvo1.cpp, quelvo1_list.cpp, quelvo1_save.cpp)
    void btNewClick();
    void btDuplicateClick();
    void btDeleteClick();
    void btSortByClick();
    void lvVerbsColumnClick(int column);
    void btSaveChangesClick();
    void AboutClick();
    void btExitClick();

    // Spanish tab (quelvo1_spanish.cpp)
    void lvVerbsChange();
    void edInfinitiveChange();
    void rgDifficultyClick();
    void rgStemChangeChange();
    void SpecialCharacterClick();

    // English tab (quelvo1_english.cpp)
    void edEnglish1Change();
    void edEnglish2Change();
    void edEnglish3Change();
    void edEnglish4Change();
    void edEnglish5Change();
    void edClarifierChange();
    void cbReflexiveClick();
    void btAutoFillClick();

    // Conjugation pages (quelvo1_pages.cpp)
    void pcSetupChange();

    // Conjugation Rule group (quelvo1_rule.cpp); sender() tells which control.
    void rbRuleClick();

  public:
    void updateExample(const tVerbContainer& record);
    void updateConjugationPage();
    void updateTenseGroup(const TenseGroupWidgets& group);
    void updateConjugationRule(const tVerbContainer& record);
    void sortRows();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Builders of the tabs' contents, each in the file of its tab.
    void buildSpanishTab();
    void buildEnglishTab();
    void buildConjugationPages();
    void buildRuleGroup();

    // Window and list (quelvo1.cpp, quelvo1_list.cpp)
    void buildForm();
    void connectWindowHandlers();
    void loadVerbs();
    void showVerbCount();
    bool lvVerbsKeyDown(QKeyEvent* event);
    bool lvVerbsMouseDown(QMouseEvent* event);
    void focusInfinitiveOnSpanishTab();
    bool FormCloseQuery();
    void FormClose();
    bool startupFailed_ = false;
    // The file as it was read, so a save notices a change made meanwhile by
    // another program; and whether the next save keeps the old file as .bak
    // (the reader left something out that only the old file still holds).
    tFileIdentity loadedFile_;
    bool keepBackupOnSave_ = false;
};
