// TMain: the verb list - rows, sorting, New, Duplicate, Delete.
#include "MainWindow.h"

#include "ExportDialog.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>

#include "SpanishTab.h"
#include "VerbFilterModel.h"
#include "VerbListModel.h"

namespace {

// The order chosen by a click on each column header.
const std::int8_t columnSortOrders[COLUMN_COUNT] = {
    SORT_ENGLISH_INFINITIVE, SORT_SPANISH_INFINITIVE, SORT_REF, SORT_STEM, SORT_DIFF};

} // namespace

int TMain::rowCount() const {
    return verbModel_->rowCount();
}

tVerbContainer* TMain::recordAt(int row) const {
    return verbModel_->record(row);
}

int TMain::selectedRow() const {
    const QModelIndexList selected = lvVerbs_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : verbFilter_->mapToSource(selected.first()).row();
}

tVerbContainer* TMain::selectedRecord() const {
    return recordAt(selectedRow());
}

void TMain::selectRow(int row) {
    if (row >= 0 && row < rowCount() && shownPosition(row) < 0)
        clearSearch();
    const QModelIndex index = verbFilter_->mapFromSource(verbModel_->index(row, 0));
    lvVerbs_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    lvVerbs_->scrollTo(index);
}

void TMain::updateRow(int row) {
    verbModel_->updateRow(row);
}

// "12 of 1086" while a search or filter hides some verbs.
void TMain::showVerbCount() {
    laVerbCount_->setText(
        verbFilter_->filtered()
            ? QStringLiteral("%1 of %2").arg(verbFilter_->rowCount()).arg(rowCount())
            : QString::number(rowCount()));
    laVerbCount_->adjustSize();
    // While some are hidden the count says so itself, in the caption's room.
    if (auto* caption = findChild<QLabel*>(QStringLiteral("laVerbCountLabel")))
        caption->setVisible(!verbFilter_->filtered());
    // The count grows to the left from just right of the list's edge.
    const int rightEdge = lvVerbs_->geometry().right() + 2;
    laVerbCount_->move(rightEdge - laVerbCount_->width(), laVerbCount_->y());
    refreshExport();
}

// An open Print / Export counts the verbs the list holds now, not when it
// was opened.
void TMain::refreshExport() {
    if (export_ != nullptr && export_->isVisible())
        export_->refresh();
}

// Steps shared by the sort buttons and the column headers.
void TMain::sortRows() {
    verbModel_->setSpanishRightAligned(sortOrder_ == SORT_SPANISH_SUFFIX);
    verbModel_->sortRows(sortOrder_);
    const QModelIndex current = lvVerbs_->selectionModel()->currentIndex();
    if (current.isValid())
        lvVerbs_->scrollTo(current);
}

void TMain::sortBy(std::int8_t order) {
    sortOrder_ = order;
    sortRows();
}

void TMain::sortByColumn(int column) {
    if (column < 0 || column >= COLUMN_COUNT)
        return;
    sortBy(columnSortOrders[column]);
}

void TMain::focusInfinitiveOnSpanishTab() {
    if (pcSetup_->currentWidget() == spanishTab_)
        spanishTab_->focusInfinitive();
}

bool TMain::lvVerbsKeyDown(QKeyEvent* event) {
    if (event->key() != Qt::Key_Delete)
        return false;
    acDelete_->trigger(); // whatever modifiers are held, as the Delete button
    return true;
}

// A press where no row lies selects the last row instead of clearing the
// selection; a press to the right of the columns on a row selects that row,
// as the whole row is selectable.
// The list takes the focus here rather than by its focus policy, so that a
// click on a column header leaves the focus where it was.
bool TMain::lvVerbsMouseDown(QMouseEvent* event) {
    lvVerbs_->setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    const int firstColumnX = lvVerbs_->header()->sectionViewportPosition(0);
    const QModelIndex rowHit = lvVerbs_->indexAt(QPoint(std::max(0, firstColumnX), point.y()));
    if (rowHit.isValid() && lvVerbs_->indexAt(point).isValid())
        return false; // an ordinary press on a row
    if (rowHit.isValid())
        selectShown(rowHit.row());
    else if (verbFilter_->rowCount() > 0)
        selectShown(verbFilter_->rowCount() - 1);
    return true;
}
