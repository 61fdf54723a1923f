#pragma once
// The search box and the filter menu above the verb list. The box takes any
// text (an infinitive, English, a conjugated form); the menu narrows the
// list by difficulty, stem change, model verb or spelling rule, reflexive
// and irregular forms. The window applies both as they change.

#include <QWidget>

#include <utility>
#include <vector>

#include "gui/common/FilterChoices.h"
#include "lexicon/search/VerbFinder.h"

class QAction;
class QActionGroup;
class QLineEdit;
class QMenu;
class QToolButton;

class TSearchBar : public QWidget {
    Q_OBJECT

  public:
    explicit TSearchBar(QWidget* parent = nullptr);

    QString text() const;
    tVerbFilters filters() const;
    bool active() const; // some text or some filter
    QLineEdit* edit() const { return edSearch_; }

    // Ctrl+F: the focus in the box with its text selected.
    void focusSearch();
    // Empties the box and sets every filter to Any.
    void clearAll();

  signals:
    void textChanged();
    void filtersChanged();
    // Down, Return or Escape in an empty box: the list takes the focus.
    void leaveToList();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildFilterMenu();
    QActionGroup* addFilterGroup(QMenu& menu, const tFilterGroup& filter);
    void readFilters();
    void showFilterCount();

    QLineEdit* edSearch_ = nullptr;
    QToolButton* btFilters_ = nullptr;
    std::vector<std::pair<QActionGroup*, int tVerbFilters::*>> filterGroups_;
    tVerbFilters filters_;
};
