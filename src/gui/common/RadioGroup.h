#pragma once
// A group box of radio items numbered from 0, as the Spanish tab's
// Difficulty and Stem Change groups are.

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class QWidget;

// A radio button named name.
QRadioButton* makeRadioButton(const char* name, const QString& text, QWidget* parent);

// Which verbs a dialog works on: the ones the list shows (checked at first)
// or all of them, named <prefix>Shown and <prefix>All.
struct TVerbScopeButtons {
    QRadioButton* shown = nullptr;
    QRadioButton* all = nullptr;
};
TVerbScopeButtons makeVerbScopeButtons(const char* prefix, QWidget* parent);
// Captions the buttons with how many verbs each would take.
void showVerbScopeCounts(const TVerbScopeButtons& buttons, qsizetype shown, qsizetype all);

// A radio group titled caption, its items laid out in columns; buttons
// receives the group that numbers them. The items are named <name>Item<i>
// and the button group <name>Buttons. The caller puts the box in a layout.
QGroupBox* makeRadioGroup(QWidget* parent, const char* name, const QString& caption,
                          const QStringList& items, int columns, QButtonGroup*& buttons);

// Makes the checked item (the first when none is) the group's one stop of
// the tab key, whatever checks it, so that Tab lands on the checked option
// and the arrow keys, moving the focus from a checked item, move the check.
void keepTabStopOnCheckedItem(QButtonGroup& buttons);

// Checks the item with this index, or leaves the group with nothing checked
// when there is none (a value from a hand-edited file).
void checkRadioItem(QButtonGroup& buttons, int index);
