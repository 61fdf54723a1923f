#pragma once
// The Spanish tab: the infinitive with its letter buttons, the difficulty,
// the stem change and the Conjugation Rule group.

#include <QWidget>

#include "editing/EditorController.h"

class QBoxLayout;
class QButtonGroup;
class QCompleter;
class TRuleGroup;
class TSpanishEdit;

class TSpanishTab : public QWidget, private tEditorObserver {
    Q_OBJECT

  public:
    TSpanishTab(tEditorController& editor, QWidget* parent = nullptr);

    void focusInfinitive();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The row of letter buttons, for the caller's layout.
    QBoxLayout* buildLetterButtons();
    void offerCompletion();
    void insertLetter(int letter);
    void recordLoaded(const tVerbContainer& record) override;
    void recordChanged(tEditorField field, const tVerbContainer& record) override;
    void showDifficulty(const tVerbContainer& record);

    tEditorController& editor_;
    TSpanishEdit* edInfinitive_ = nullptr;
    QButtonGroup* difficultyButtons_ = nullptr;
    QButtonGroup* stemChangeButtons_ = nullptr;
    TRuleGroup* ruleGroup_ = nullptr;
    QCompleter* completer_ = nullptr; // made when first asked for
    tObserverHandle subscription_;    // last: it leaves the editor before the rest goes
};
