#pragma once
// The practice window's first page: what to practise. The verbs (those the
// main list shows, all, or by difficulty, stem change, model verb,
// reflexive), the tenses grouped as the conjugation pages, the persons, the
// direction and how accents count. The choice is remembered between runs.

#include <QWidget>

#include <array>
#include <vector>

#include "lexicon/search/VerbFinder.h"
#include "practice/PracticeSession.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

enum class tVerbChoice { Shown, All, Filtered };

class TPracticeSetup : public QWidget {
    Q_OBJECT

  public:
    explicit TPracticeSetup(QWidget* parent = nullptr);

    // The counts beside the verb choices, and whether vos can be chosen.
    void setVerbCounts(int shown, int all);
    void setVoseo(bool voseo);
    void setDueCount(int due);
    void setStoreMessage(const QString& message);
    // Why the last Start asked nothing; cleared by the next change of choice.
    void showStartProblem(const QString& text);

    tVerbChoice verbChoice() const;
    tVerbFilters filters() const; // for tVerbChoice::Filtered
    // The tenses, persons, direction and accents chosen (forms not set).
    tPracticeChoice choice() const;
    // Why the choice can't start a session ("Choose at least one tense."), or empty.
    QString problem() const;

    void remember() const;
    void restore();

  signals:
    void startRequested();
    void statisticsRequested();
    void closeRequested();

  private:
    QWidget* buildVerbs();
    QWidget* buildTenses();
    QWidget* buildPersons();
    QWidget* buildHow();
    QWidget* buildButtons();
    void showProblem();

    QRadioButton* rbVerbsShown_ = nullptr;
    QRadioButton* rbVerbsAll_ = nullptr;
    QRadioButton* rbVerbsFiltered_ = nullptr;
    std::vector<QComboBox*> filterBoxes_; // in filterGroups() order
    std::vector<std::pair<QCheckBox*, std::int8_t>> tenseBoxes_;
    std::array<QCheckBox*, PERSON_COUNT> personBoxes_{};
    QRadioButton* rbProduce_ = nullptr;
    QRadioButton* rbRecognise_ = nullptr;
    QRadioButton* rbAccentsStrict_ = nullptr;
    QRadioButton* rbAccentsLenient_ = nullptr;
    QLabel* laDue_ = nullptr;
    QLabel* laStoreMessage_ = nullptr;
    QLabel* laProblem_ = nullptr;
    QPushButton* btStart_ = nullptr;
    bool voseo_ = false;
};
