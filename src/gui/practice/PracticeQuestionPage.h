#pragma once
// The practice window's question page: the question, the answer box with
// the accent buttons (and, when recognising, the tense and person), and
// after the check the verdict with the right form, its differing letters
// marked, and the whole tense it belongs to.

#include <QWidget>

#include <cstdint>

#include "practice/PracticeSession.h"

class QComboBox;
class QLabel;
class QPushButton;
class TSpanishEdit;

class TPracticeQuestionPage : public QWidget {
    Q_OBJECT

  public:
    explicit TPracticeQuestionPage(QWidget* parent = nullptr);

    void showQuestion(const tPracticeQuestion& question, tPracticeDirection direction,
                      const tSessionSummary& sofar, std::size_t due);
    void showOutcome(const tPracticeQuestion& question, const tAnswerOutcome& outcome,
                     tPracticeDirection direction);
    // The answers of the session the progress file has not taken yet, and
    // why; hidden when there are none.
    void showUnsaved(std::size_t unsaved, const QString& reason);
    bool answered() const { return answered_; }

    QString typedAnswer() const;
    std::int8_t chosenTense() const;  // -1 when none chosen
    std::int8_t chosenPerson() const; // -1 when none chosen
    TSpanishEdit* answerBox() const { return edAnswer_; }

  signals:
    void checkRequested();
    void nextRequested();
    void endRequested();

  private:
    void buildLetterButtons(QWidget* row);
    void showProgress(const tSessionSummary& sofar, std::size_t due);

    QLabel* laProgress_ = nullptr;
    QLabel* laQuestion_ = nullptr;
    QLabel* laInstruction_ = nullptr;
    TSpanishEdit* edAnswer_ = nullptr;
    QComboBox* cbAnswerTense_ = nullptr;
    QComboBox* cbAnswerPerson_ = nullptr;
    QLabel* laVerdict_ = nullptr;
    QLabel* laCorrection_ = nullptr;
    QLabel* laTenseLines_ = nullptr;
    QLabel* laNotSaved_ = nullptr;
    QPushButton* btCheck_ = nullptr;
    bool answered_ = false;
};

// The right form as rich text, the letters marked differing underlined in
// red (marked is by byte of form, as the answer checker gives it).
QString markedFormHtml(const std::string& form, const std::vector<bool>& marked);
