#include "gui/main/VerbFilterModel.h"

TVerbFilterModel::TVerbFilterModel(QObject* parent) : QAbstractProxyModel(parent) {}

void TVerbFilterModel::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    if (sourceModel())
        sourceModel()->disconnect(this);
    QAbstractProxyModel::setSourceModel(source);
    if (source)
        connectSource(*source);
    rebuildMapping();
    endResetModel();
}

// Without a filter, insertions and removals pass on as they are, so the
// view and its selection treat them exactly as they would the model's own.
void TVerbFilterModel::connectSource(QAbstractItemModel& source) {
    connect(&source, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (filtered())
                    beginRowsChange();
                else
                    beginInsertRows(QModelIndex(), first, last);
            });
    connect(&source, &QAbstractItemModel::rowsInserted, this, [this] {
        if (filtered())
            endRowsChange();
        else
            endInsertRows();
    });
    connect(&source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                if (filtered())
                    beginRowsChange();
                else
                    beginRemoveRows(QModelIndex(), first, last);
            });
    connect(&source, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (filtered())
            endRowsChange();
        else
            endRemoveRows();
    });
    connect(&source, &QAbstractItemModel::rowsAboutToBeMoved, this,
            &TVerbFilterModel::beginRowsChange);
    connect(&source, &QAbstractItemModel::rowsMoved, this, &TVerbFilterModel::endRowsChange);
    connect(&source, &QAbstractItemModel::layoutAboutToBeChanged, this,
            &TVerbFilterModel::beginRowsChange);
    connect(&source, &QAbstractItemModel::layoutChanged, this, &TVerbFilterModel::endRowsChange);
    connect(&source, &QAbstractItemModel::modelAboutToBeReset, this,
            &TVerbFilterModel::beginResetModel);
    connect(&source, &QAbstractItemModel::modelReset, this, [this] {
        rebuildMapping();
        endResetModel();
    });
    connect(&source, &QAbstractItemModel::dataChanged, this, &TVerbFilterModel::sourceDataChanged);
    connect(&source, &QAbstractItemModel::headerDataChanged, this,
            &QAbstractItemModel::headerDataChanged);
}

void TVerbFilterModel::setFilter(tFilter filter) {
    beginRowsChange();
    filter_ = std::move(filter);
    endRowsChange();
}

tSearchMatch TVerbFilterModel::matchAt(int row) const {
    if (!filtered() || row < 0 || row >= static_cast<int>(shown_.size()))
        return tSearchMatch();
    return shown_[static_cast<std::size_t>(row)].match;
}

void TVerbFilterModel::beginRowsChange() {
    if (changeDepth_++ > 0)
        return;
    emit layoutAboutToBeChanged();
    savedProxy_ = persistentIndexList();
    savedSource_.clear();
    savedSource_.reserve(savedProxy_.size());
    for (const QModelIndex& proxy : std::as_const(savedProxy_))
        savedSource_.append(QPersistentModelIndex(mapToSource(proxy)));
}

void TVerbFilterModel::endRowsChange() {
    if (changeDepth_ == 0 || --changeDepth_ > 0)
        return;
    rebuildMapping();
    QModelIndexList now;
    now.reserve(savedSource_.size());
    for (const QPersistentModelIndex& source : std::as_const(savedSource_))
        now.append(mapFromSource(source));
    changePersistentIndexList(savedProxy_, now);
    savedProxy_.clear();
    savedSource_.clear();
    emit layoutChanged();
}

void TVerbFilterModel::rebuildMapping() {
    shown_.clear();
    proxyOfSource_.clear();
    if (!filter_ || !sourceModel())
        return;
    shown_ = filter_();
    proxyOfSource_.assign(static_cast<std::size_t>(sourceModel()->rowCount()), -1);
    for (std::size_t proxy = 0; proxy < shown_.size(); ++proxy) {
        const int source = shown_[proxy].sourceRow;
        if (source >= 0 && source < static_cast<int>(proxyOfSource_.size()))
            proxyOfSource_[static_cast<std::size_t>(source)] = static_cast<int>(proxy);
    }
}

void TVerbFilterModel::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                         const QList<int>& roles) {
    if (!filtered()) {
        emit dataChanged(index(topLeft.row(), topLeft.column()),
                         index(bottomRight.row(), bottomRight.column()), roles);
        return;
    }
    // A change to many rows (the Spanish column's alignment) repaints all.
    constexpr int fewRows = 32;
    if (bottomRight.row() - topLeft.row() >= fewRows) {
        if (rowCount() > 0)
            emit dataChanged(index(0, topLeft.column()),
                             index(rowCount() - 1, bottomRight.column()), roles);
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex first = mapFromSource(sourceModel()->index(row, topLeft.column()));
        if (first.isValid())
            emit dataChanged(first, index(first.row(), bottomRight.column()), roles);
    }
}

int TVerbFilterModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !sourceModel())
        return 0;
    return filtered() ? static_cast<int>(shown_.size()) : sourceModel()->rowCount();
}

int TVerbFilterModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !sourceModel())
        return 0;
    return sourceModel()->columnCount();
}

QModelIndex TVerbFilterModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex TVerbFilterModel::parent(const QModelIndex&) const {
    return QModelIndex();
}

QModelIndex TVerbFilterModel::mapToSource(const QModelIndex& proxy) const {
    if (!proxy.isValid() || !sourceModel())
        return QModelIndex();
    int row = proxy.row();
    if (filtered()) {
        if (row >= static_cast<int>(shown_.size()))
            return QModelIndex();
        row = shown_[static_cast<std::size_t>(row)].sourceRow;
    }
    return sourceModel()->index(row, proxy.column());
}

QModelIndex TVerbFilterModel::mapFromSource(const QModelIndex& source) const {
    if (!source.isValid())
        return QModelIndex();
    int row = source.row();
    if (filtered()) {
        if (row >= static_cast<int>(proxyOfSource_.size()))
            return QModelIndex();
        row = proxyOfSource_[static_cast<std::size_t>(row)];
    }
    return index(row, source.column());
}

QVariant TVerbFilterModel::data(const QModelIndex& proxy, int role) const {
    if (role == Qt::ToolTipRole && describer_) {
        const tSearchMatch match = matchAt(proxy.row());
        if (match.place == tMatchPlace::Form && match)
            return describer_(mapToSource(proxy).row(), match);
    }
    return QAbstractProxyModel::data(proxy, role);
}

QVariant TVerbFilterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!sourceModel())
        return QVariant();
    if (orientation == Qt::Vertical) {
        const QModelIndex source = mapToSource(index(section, 0));
        return source.isValid() ? sourceModel()->headerData(source.row(), orientation, role)
                                : QVariant();
    }
    return sourceModel()->headerData(section, orientation, role);
}
