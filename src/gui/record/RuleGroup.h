#pragma once
// The Conjugation Rule group of the Spanish tab: the special rule of the
// infinitive's ending (rbEnable), the regular rule (rbDisable) and the
// irregular models (rbIrregular with cbIrregularVerb). It shows what the
// editor controller says and hands it the option the user checks.

#include <QGroupBox>

#include "editing/EditorController.h"

class QComboBox;
class QLabel;
class QRadioButton;

class TRuleGroup : public QGroupBox, private tEditorObserver {
    Q_OBJECT

  public:
    TRuleGroup(tEditorController& editor, QWidget* parent);

  public slots:
    // Stores the rule the checked option stands for, as a click that
    // changes no option does.
    void storeShownRule();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void optionClicked(const QObject* control);
    tRuleChoice shownChoice() const;
    void ruleOptionsChanged(const tRuleOptions& options) override;
    void ruleChanged(const tRuleChoice& choice) override;

    tEditorController& editor_;
    QRadioButton* rbDisable_ = nullptr;
    QRadioButton* rbEnable_ = nullptr;
    QRadioButton* rbIrregular_ = nullptr;
    QComboBox* cbIrregularVerb_ = nullptr;
    QLabel* laInvalid_ = nullptr;
    QLabel* laUnknownVerb_ = nullptr;
    QLabel* laFollowedVerb_ = nullptr; // in the same place: a prefixed verb's base
    tObserverHandle subscription_;     // last: it leaves the editor before the rest goes
};
