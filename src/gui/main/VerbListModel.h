#pragma once
// The rows of the verb list. Each row owns its verb record on the heap and
// keeps the texts it shows (Windows-1252), so that sorting compares plain
// strings and the view converts only the rows it paints.

#include <QAbstractTableModel>
#include <QCollatorSortKey>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/VerbFinder.h"

// The list's sort orders, the values of TMain::sortOrder.
enum : std::int8_t {
    SORT_SPANISH_INFINITIVE = 0,
    SORT_SPANISH_SUFFIX,
    SORT_ENGLISH_INFINITIVE,
    SORT_REF,
    SORT_STEM,
    SORT_DIFF,
    SORT_COUNT
};

enum : int {
    COLUMN_ENGLISH = 0,
    COLUMN_SPANISH,
    COLUMN_REF,
    COLUMN_STEM,
    COLUMN_DIFF,
    COLUMN_COUNT
};

using tRowTexts = std::array<std::string, COLUMN_COUNT>;

// What the columns show for a record: see updateRow.
tRowTexts rowTextsOf(const tVerbContainer& record);

// Three-way comparison of two Spanish texts (Windows-1252) in Spanish
// alphabetical order: n before \xF1 (\u00f1) before o, accents weighing only
// between otherwise equal words; texts that collate equal fall back to the
// file's byte order, so that the order is total.
int compareSpanish(const std::string& a, const std::string& b);

// Three-way comparison of two texts from their ends, each byte taken as a
// signed 8-bit value; when one text ends first, the shorter is less.
int compareSuffix(const std::string& a, const std::string& b);

class TVerbListModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit TVerbListModel(QObject* parent = nullptr);
    ~TVerbListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends one row per record, in order, each owning its record.
    void appendRecords(std::vector<tVerbContainer>&& records);
    void destroyAllRecords();
    void removeRowAt(int row);
    // Removes every row, with its record.
    void removeAllRows();
    // A row owning record, shown at position row (0 .. rowCount()).
    void insertRecord(int row, std::unique_ptr<tVerbContainer> record);
    // One row per record, in order, from position row on, announced as one
    // insertion (a merge adds its verbs in one go, not a row at a time).
    void insertRecords(int row, std::vector<std::unique_ptr<tVerbContainer>> records);
    // Removes the row and hands its record back.
    std::unique_ptr<tVerbContainer> takeRecord(int row);
    // Removes the rows of these records, handing each back in the order
    // given; null for a record no row holds.
    std::vector<std::unique_ptr<tVerbContainer>>
    takeRecords(const std::vector<const tVerbContainer*>& records);
    // The row holding record, or -1.
    int rowOf(const tVerbContainer* record) const;

    // Null for a row without a record.
    tVerbContainer* record(int row) const;
    // Rewrites the row's texts from its record.
    void updateRow(int row);
    const tRowTexts& rowTexts(int row) const;

    // The rows as the search sees them, in list order.
    std::vector<tFinderRow> finderRows() const;
    // A copy of every row's record (an empty one for a row without), for an
    // index built elsewhere; serials tells each copy's version.
    std::vector<tVerbContainer> snapshot(std::vector<std::uint64_t>& serials) const;
    // The rows whose records are as in the snapshot with these serials take
    // their number in it; the others stay unknown to the index.
    void markIndexed(const std::vector<std::uint64_t>& serials);
    // How many rows with a record the index does not know.
    std::size_t unindexedRows() const;
    // The row's record changed without its texts: the index no longer knows it.
    void forgetIndexed(int row);

    // Reorders the rows as compareRows orders them, stable for rows that
    // compare equal; selections and other persistent indexes follow their rows.
    void sortRows(std::int8_t order);
    void setSpanishRightAligned(bool rightAligned);
    bool spanishRightAligned() const { return spanishRightAligned_; }

    struct tRow {
        std::unique_ptr<tVerbContainer> record;
        tRowTexts texts;
        bool hasTexts = false; // false only for a row that never had a record
        // The Spanish column's collation key, made by the first sort that needs it.
        std::optional<QCollatorSortKey> spanishKey;
        int position = 0;         // scratch of sortRows
        std::uint64_t serial = 0; // new with each change of the record
        int indexed = -1;         // the record's number in the search's index
    };

  private:
    static void setTexts(tRow& row, tRowTexts texts);
    void removeScatteredRows(const std::vector<int>& ascendingRows);
    std::vector<std::unique_ptr<tRow>> rows_;
    bool spanishRightAligned_ = false;
};

// lvVerbsCompare: rows without texts compare equal to every row.
int compareRows(const TVerbListModel::tRow& a, const TVerbListModel::tRow& b, std::int8_t order);
