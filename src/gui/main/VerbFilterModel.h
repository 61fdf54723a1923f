#pragma once
// The rows of the verb list that a search or filter leaves, in the order
// they are shown, over the list model that keeps every verb. Without a
// filter it shows every row in the model's order and passes the model's
// changes on as they are; with one, each change to the model's rows runs
// the filter again, so a sort, a new row or a removed one is shown at once.

#include <QAbstractProxyModel>
#include <QPersistentModelIndex>

#include <functional>
#include <vector>

#include "lexicon/search/FormSearch.h"

class TVerbFilterModel : public QAbstractProxyModel {
    Q_OBJECT

  public:
    // The source rows to show, in order, each with the match that found it.
    struct tShownRow {
        int sourceRow;
        tSearchMatch match;
    };
    using tFilter = std::function<std::vector<tShownRow>()>;
    // The tool tip of a row found through one of its forms.
    using tDescriber = std::function<QString(int sourceRow, const tSearchMatch& match)>;

    explicit TVerbFilterModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    // Shows what filter returns, now and after every change to the rows;
    // an empty function shows every row. Persistent indexes (the selection)
    // follow their rows and are lost when their row is hidden.
    void setFilter(tFilter filter);
    bool filtered() const { return static_cast<bool>(filter_); }
    // The match that found a shown row (kind None without a search).
    tSearchMatch matchAt(int row) const;
    void setDescriber(tDescriber describer) { describer_ = std::move(describer); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QVariant data(const QModelIndex& proxy, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    void connectSource(QAbstractItemModel& source);
    // A change that may move rows anywhere: persistent indexes are kept as
    // source indexes across it.
    void beginRowsChange();
    void endRowsChange();
    void rebuildMapping();
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles);

    tFilter filter_;
    tDescriber describer_;
    std::vector<tShownRow> shown_;   // while filtered: proxy row -> source row
    std::vector<int> proxyOfSource_; // while filtered: source row -> proxy row or -1
    QModelIndexList savedProxy_;
    QList<QPersistentModelIndex> savedSource_;
    int changeDepth_ = 0;
};
