#pragma once
// The English tab: five English forms, the reflexive flag, the clarifier,
// the Example box and Auto Fill.

#include <QWidget>

#include <array>

#include "editing/EditorController.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class TEnglishTab : public QWidget, private tEditorObserver {
    Q_OBJECT

  public:
    TEnglishTab(tEditorController& editor, QWidget* parent = nullptr);

  private:
    // The Example group and the Auto Fill panel, for the caller's layout.
    QWidget* buildExample();
    QWidget* buildAutoFill();
    void autoFill();
    void showExample(const tVerbContainer& record);
    void recordLoaded(const tVerbContainer& record) override;
    void recordChanged(tEditorField field, const tVerbContainer& record) override;

    tEditorController& editor_;
    std::array<QLineEdit*, 6> boxes_{}; // edEnglish1 .. edEnglish5, edClarifier
    QCheckBox* cbReflexive_ = nullptr;
    QLabel* laYouSee_ = nullptr;
    QLabel* laYouEnter_ = nullptr;
    tObserverHandle subscription_; // last: it leaves the editor before the rest goes
};
