#include "gui/common/RadioGroup.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// Lays the items out in columns filled top to bottom, sharing the box's
// width and the height under its caption evenly, as a radio group does.
void arrangeRadioItems(QGroupBox& box, const QList<QAbstractButton*>& items, int columns) {
    const int count = static_cast<int>(items.size());
    const int perColumn = (count + columns - 1) / columns;
    const int captionHeight = QFontMetrics(box.font()).height();
    const int itemWidth = (box.width() - 10) / columns;
    const int usable = box.height() - captionHeight - 5;
    const int itemHeight = usable / perColumn;
    const int top = captionHeight + 1 + (usable % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        items[i]->setGeometry(8 + (i / perColumn) * itemWidth, top + (i % perColumn) * itemHeight,
                              itemWidth, itemHeight);
}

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

QGroupBox* makeRadioGroup(QWidget* parent, const char* name, const char* caption, QRect place,
                          const QStringList& items, int columns, QButtonGroup*& buttons) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    buttons = new QButtonGroup(box);
    buttons->setObjectName(QLatin1String(name) + QLatin1String("Buttons"));
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], box);
        item->setObjectName(QStringLiteral("%1Item%2").arg(QLatin1String(name)).arg(i));
        buttons->addButton(item, i);
    }
    arrangeRadioItems(*box, buttons->buttons(), columns);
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
    buttons.setExclusive(false);
    for (QAbstractButton* item : buttons.buttons())
        item->setChecked(false);
    buttons.setExclusive(true);
}
