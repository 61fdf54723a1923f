#include "gui/main/SearchBar.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "gui/common/FilterChoices.h"

namespace {

// The button's width in the design; a longer caption makes it wider.
constexpr int filterButtonWidth = 62;
constexpr int gap = 3;

} // namespace

TSearchBar::TSearchBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("searchBar"));
    edSearch_ = new QLineEdit(this);
    edSearch_->setObjectName(QStringLiteral("edSearch"));
    edSearch_->setPlaceholderText(tr("Find a verb or any form (Ctrl+F)"));
    edSearch_->setAccessibleName(tr("Find a verb"));
    edSearch_->setClearButtonEnabled(true);
    edSearch_->setToolTip(
        tr("An infinitive, an English verb or any conjugated form: tuvieron, comio, to eat"));
    edSearch_->installEventFilter(this);
    connect(edSearch_, &QLineEdit::textChanged, this, &TSearchBar::textChanged);

    btFilters_ = new QToolButton(this);
    btFilters_->setObjectName(QStringLiteral("btFilters"));
    btFilters_->setPopupMode(QToolButton::InstantPopup);
    btFilters_->setAccessibleName(tr("Filters"));
    btFilters_->setMinimumWidth(filterButtonWidth);
    btFilters_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    row->addWidget(edSearch_, 1);
    row->addWidget(btFilters_);
    buildFilterMenu();
    showFilterCount();
}

QActionGroup* TSearchBar::addFilterGroup(QMenu& menu, const tFilterGroup& filter) {
    // The title is translated where the filter choices mark it.
    QMenu* submenu = menu.addMenu(filterGroupTitle(filter));
    const char* const name = filter.name;
    const std::vector<std::pair<QString, int>>& choices = filter.choices;
    auto* group = new QActionGroup(submenu);
    group->setExclusive(true);
    auto add = [&](const QString& caption, int value, const QString& objectName) {
        QAction* action = submenu->addAction(caption);
        action->setObjectName(objectName);
        action->setCheckable(true);
        action->setData(value);
        group->addAction(action);
        return action;
    };
    add(tr("Any"), tVerbFilters::ANY, QStringLiteral("acFilter%1Any").arg(name))->setChecked(true);
    submenu->addSeparator();
    for (std::size_t i = 0; i < choices.size(); ++i)
        add(choices[i].first, choices[i].second, QStringLiteral("acFilter%1%2").arg(name).arg(i));
    connect(group, &QActionGroup::triggered, this, [this] {
        readFilters();
        emit filtersChanged();
    });
    return group;
}

void TSearchBar::buildFilterMenu() {
    auto* menu = new QMenu(btFilters_);
    menu->setObjectName(QStringLiteral("mnFilters"));
    for (const tFilterGroup& group : filterGroups())
        filterGroups_.emplace_back(addFilterGroup(*menu, group), group.member);
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("Clear Filters"));
    clear->setObjectName(QStringLiteral("acClearFilters"));
    connect(clear, &QAction::triggered, this, [this] {
        if (!filters_.active())
            return;
        for (const auto& [group, member] : filterGroups_)
            group->actions().first()->setChecked(true);
        readFilters();
        emit filtersChanged();
    });
    btFilters_->setMenu(menu);
}

void TSearchBar::readFilters() {
    filters_ = tVerbFilters();
    for (const auto& [group, member] : filterGroups_)
        if (const QAction* checked = group->checkedAction())
            filters_.*member = checked->data().toInt();
    showFilterCount();
}

// The button says how many filters are on, and its tool tip which.
void TSearchBar::showFilterCount() {
    QStringList on;
    for (const auto& [group, member] : filterGroups_) {
        const QAction* checked = group->checkedAction();
        if (checked && checked->data().toInt() != tVerbFilters::ANY)
            on << QStringLiteral("%1: %2").arg(static_cast<QMenu*>(group->parent())->title(),
                                               checked->text());
    }
    btFilters_->setText(on.isEmpty() ? tr("Filters") : tr("Filters (%1)").arg(on.size()));
    btFilters_->setToolTip(on.isEmpty() ? tr("Show only some of the verbs")
                                        : on.join(QLatin1Char('\n')));
}

QString TSearchBar::text() const {
    return edSearch_->text();
}

tVerbFilters TSearchBar::filters() const {
    return filters_;
}

bool TSearchBar::active() const {
    return !edSearch_->text().trimmed().isEmpty() || filters_.active();
}

void TSearchBar::focusSearch() {
    edSearch_->setFocus(Qt::ShortcutFocusReason);
    edSearch_->selectAll();
}

void TSearchBar::clearAll() {
    const QSignalBlocker blocker(edSearch_);
    edSearch_->clear();
    for (const auto& [group, member] : filterGroups_)
        group->actions().first()->setChecked(true);
    readFilters();
}

bool TSearchBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edSearch_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape && !edSearch_->text().isEmpty()) {
        edSearch_->clear();
        return true;
    }
    if (key == Qt::Key_Escape || key == Qt::Key_Down || key == Qt::Key_Return ||
        key == Qt::Key_Enter) {
        emit leaveToList();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
