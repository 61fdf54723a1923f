/*
 * Makes named radio buttons and lays them out in titled groups. makeRadioGroup gives each item its
 * position as id in a QButtonGroup, the id that checkRadioItem looks up later. It ends with
 * keepTabStopOnCheckedItem, whose connection moves the tab stop on every later change of the
 * check. The button group is a child of the box, so the pointer handed to the caller is valid only
 * while the box exists.
 */
#include "gui/common/RadioGroup.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace {

QRadioButton* namedRadioButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

QRadioButton* makeRadioButton(const char* name, const QString& text, QWidget* parent) {
    return namedRadioButton(QLatin1String(name), text, parent);
}

TVerbScopeButtons makeVerbScopeButtons(const char* prefix, QWidget* parent) {
    TVerbScopeButtons buttons;
    // The captions stay empty until showVerbScopeCounts is called. No QButtonGroup joins the two
    // here: Qt makes ungrouped radio buttons of one parent exclude each other, so another
    // ungrouped one in parent would join them.
    buttons.shown = namedRadioButton(QLatin1String(prefix) + QLatin1String("Shown"), {}, parent);
    buttons.all = namedRadioButton(QLatin1String(prefix) + QLatin1String("All"), {}, parent);
    buttons.shown->setChecked(true);
    return buttons;
}

void showVerbScopeCounts(const TVerbScopeButtons& buttons, qsizetype shown, qsizetype all) {
    buttons.shown->setText(
        QCoreApplication::translate("RadioGroup", "The verbs the list shows (%1)").arg(shown));
    buttons.all->setText(QCoreApplication::translate("RadioGroup", "All verbs (%1)").arg(all));
}

QGroupBox* makeRadioGroup(QWidget* parent, const char* name, const QString& caption,
                          const QStringList& items, int columns, QButtonGroup*& buttons) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    // Columns filled top to bottom, sharing the box's width evenly.
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and item 5 goes to row 5 % 3 = 2,
    // column 5 / 3 = 1. columns must be at least 1; with no items the result is 0, but the loop
    // that divides by it does not run.
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(column, 1);
    buttons = new QButtonGroup(box);
    buttons->setObjectName(QLatin1String(name) + QLatin1String("Buttons"));
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], box);
        item->setObjectName(QStringLiteral("%1Item%2").arg(QLatin1String(name)).arg(i));
        buttons->addButton(item, i);
        grid->addWidget(item, i % perColumn, i / perColumn);
    }
    // Comes after the loop because the stop is set at once for the items already in the group.
    keepTabStopOnCheckedItem(*buttons);
    return box;
}

// Every item would otherwise be a stop of its own until one takes the focus,
// and after that the stop stays on the item last focused, checked or not.
void keepTabStopOnCheckedItem(QButtonGroup& buttons) {
    QButtonGroup* group = &buttons;
    const auto moveStop = [group] {
        const QList<QAbstractButton*> items = group->buttons();
        QAbstractButton* stop = group->checkedButton();
        if (stop == nullptr && !items.isEmpty())
            stop = items.first();
        // ClickFocus takes an item out of the Tab order but still lets the mouse focus it.
        for (QAbstractButton* item : items)
            item->setFocusPolicy(item == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QObject::connect(group, &QButtonGroup::buttonToggled, group, moveStop);
    moveStop();
}

void checkRadioItem(QButtonGroup& buttons, int index) {
    if (QAbstractButton* item = buttons.button(index)) {
        item->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop and then restored.
    buttons.setExclusive(false);
    for (QAbstractButton* item : buttons.buttons())
        item->setChecked(false);
    buttons.setExclusive(true);
}
