#include "gui/main/VerbListModel.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/StemChanges.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "gui/common/IndexSlot.h"
#include "gui/common/TextCodec.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "verbfile/VerbCollection.h"
#include "verbfile/VerbFile.h"

namespace {

const char* const columnCaptions[COLUMN_COUNT] = {"English", "Spanish", "Ref", "Stem", "Diff"};

// A value outside the kinds shows nothing.
const char* stemAbbreviation(std::int8_t stemChange) {
    const tStemChangeKind* kind = stemChangeKind(stemChange);
    return kind != nullptr ? kind->abbreviation : "";
}

// The column a sort order looks at first, and the one that breaks its ties.
struct tSortKey {
    int column;
    bool bySuffix;
    int tieColumn; // -1: no tie-break
};

const tSortKey sortKeys[SORT_COUNT] = {
    {COLUMN_SPANISH, false, -1},          // SORT_SPANISH_INFINITIVE
    {COLUMN_SPANISH, true, COLUMN_REF},   // SORT_SPANISH_SUFFIX
    {COLUMN_ENGLISH, false, -1},          // SORT_ENGLISH_INFINITIVE
    {COLUMN_REF, false, COLUMN_SPANISH},  // SORT_REF
    {COLUMN_STEM, false, COLUMN_SPANISH}, // SORT_STEM
    {COLUMN_DIFF, false, COLUMN_SPANISH}, // SORT_DIFF
};

// The list's Spanish order: ICU's rules for Spanish as written in Spain.
const QCollator& spanishCollator() {
    static const QCollator collator(QLocale(QLocale::Spanish, QLocale::Spain));
    return collator;
}

int compareColumn(int column, const std::string& a, const std::string& b) {
    return column == COLUMN_SPANISH ? compareSpanish(a, b) : compareFileText(a, b);
}

} // namespace

int compareSpanish(const std::string& a, const std::string& b) {
    const int collated = spanishCollator().compare(fromCp1252(a), fromCp1252(b));
    return collated != 0 ? collated : compareFileText(a, b);
}

tRowTexts rowTextsOf(const tVerbContainer& record) {
    tRowTexts texts;
    texts[COLUMN_ENGLISH] = englishListText(record.english);

    const std::string& spanish = record.spanish.infinitive;
    const bool reflexive = endsInReflexiveSe(spanish);
    texts[COLUMN_SPANISH] = withoutReflexiveSe(spanish);
    texts[COLUMN_REF] = reflexive ? "se" : "";
    texts[COLUMN_STEM] = stemAbbreviation(record.spanish.stemChange);
    texts[COLUMN_DIFF] = std::to_string(record.difficulty);
    return texts;
}

int compareSuffix(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 1; i <= n; ++i) {
        const auto ca = static_cast<signed char>(a[a.size() - i]);
        const auto cb = static_cast<signed char>(b[b.size() - i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareRows(const TVerbListModel::tRow& a, const TVerbListModel::tRow& b, std::int8_t order) {
    if (!a.hasTexts || !b.hasTexts || order < 0 || order >= SORT_COUNT)
        return 0;
    const tSortKey& key = sortKeys[order];
    const std::string& first = a.texts[slotOf(key.column)];
    const std::string& second = b.texts[slotOf(key.column)];
    const int result =
        key.bySuffix ? compareSuffix(first, second) : compareColumn(key.column, first, second);
    if (result != 0 || key.tieColumn < 0)
        return result;
    return compareColumn(key.tieColumn, a.texts[slotOf(key.tieColumn)],
                         b.texts[slotOf(key.tieColumn)]);
}

namespace {

// Each change of a row's record gets a serial no other change had.
std::uint64_t nextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

} // namespace

TVerbListModel::TVerbListModel(QObject* parent) : QAbstractTableModel(parent) {}

TVerbListModel::~TVerbListModel() = default;

int TVerbListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TVerbListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

namespace {

QVariant columnAlignment(int column, bool spanishRightAligned) {
    const Qt::Alignment horizontal =
        column == COLUMN_SPANISH && spanishRightAligned ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(horizontal | Qt::AlignVCenter);
}

} // namespace

QVariant TVerbListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // A column too narrow for its text shows it whole as a tool tip.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return fromCp1252(rows_[slotOf(index.row())]->texts[slotOf(index.column())]);
    if (role == Qt::TextAlignmentRole)
        return columnAlignment(index.column(), spanishRightAligned_);
    return {};
}

QVariant TVerbListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= COLUMN_COUNT)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromLatin1(columnCaptions[section]);
    if (role == Qt::TextAlignmentRole)
        return columnAlignment(section, spanishRightAligned_);
    return {};
}

Qt::ItemFlags TVerbListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void TVerbListModel::appendRecords(std::vector<tVerbContainer>&& records) {
    if (records.empty())
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(records.size()) - 1);
    rows_.reserve(rows_.size() + records.size());
    for (tVerbContainer& record : records) {
        auto row = std::make_unique<tRow>();
        setTexts(*row, rowTextsOf(record));
        row->record = std::make_unique<tVerbContainer>(std::move(record));
        rows_.push_back(std::move(row));
    }
    endInsertRows();
}

void TVerbListModel::destroyAllRecords() {
    for (auto& row : rows_)
        row->record.reset();
}

void TVerbListModel::removeRowAt(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void TVerbListModel::removeAllRows() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void TVerbListModel::insertRecord(int row, std::unique_ptr<tVerbContainer> record) {
    beginInsertRows(QModelIndex(), row, row);
    auto inserted = std::make_unique<tRow>();
    setTexts(*inserted, rowTextsOf(*record));
    inserted->record = std::move(record);
    rows_.insert(rows_.begin() + row, std::move(inserted));
    endInsertRows();
}

void TVerbListModel::insertRecords(int row, std::vector<std::unique_ptr<tVerbContainer>> records) {
    if (records.empty())
        return;
    std::vector<std::unique_ptr<tRow>> inserted;
    inserted.reserve(records.size());
    for (std::unique_ptr<tVerbContainer>& record : records) {
        inserted.push_back(std::make_unique<tRow>());
        setTexts(*inserted.back(), rowTextsOf(*record));
        inserted.back()->record = std::move(record);
    }
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(inserted.size()) - 1);
    rows_.insert(rows_.begin() + row, std::make_move_iterator(inserted.begin()),
                 std::make_move_iterator(inserted.end()));
    endInsertRows();
}

// The row loses its record before it goes, so that whatever hears of the
// removal finds no record there.
std::unique_ptr<tVerbContainer> TVerbListModel::takeRecord(int row) {
    std::unique_ptr<tVerbContainer> record = std::move(rows_[slotOf(row)]->record);
    removeRowAt(row);
    return record;
}

std::vector<std::unique_ptr<tVerbContainer>>
TVerbListModel::takeRecords(const std::vector<const tVerbContainer*>& records) {
    std::unordered_map<const tVerbContainer*, std::size_t> wanted;
    for (std::size_t i = 0; i < records.size(); ++i)
        wanted.emplace(records[i], i);
    std::vector<std::unique_ptr<tVerbContainer>> taken(records.size());
    std::vector<int> emptied;
    for (int row = 0; row < rowCount(); ++row)
        if (const auto found = wanted.find(rows_[slotOf(row)]->record.get());
            found != wanted.end()) {
            taken[found->second] = std::move(rows_[slotOf(row)]->record);
            emptied.push_back(row);
        }
    if (emptied.empty())
        return taken;
    if (emptied.back() - emptied.front() + 1 != static_cast<int>(emptied.size())) {
        removeScatteredRows(emptied);
        return taken;
    }
    const int first = emptied.front();
    const int last = emptied.back();
    beginRemoveRows(QModelIndex(), first, last);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    endRemoveRows();
    return taken;
}

// Rows spread over the list (a sort came between) go in one pass, as one
// change of the layout: a removal for each run of neighbouring rows would
// move the rows after it and make every view look at the whole list again,
// once per run. The rows that stay keep their persistent indexes; those of
// the rows removed become invalid, as a removal leaves them.
void TVerbListModel::removeScatteredRows(const std::vector<int>& ascendingRows) {
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<int> newRow(rows_.size(), 0);
    for (const int row : ascendingRows)
        newRow[static_cast<std::size_t>(row)] = -1;
    std::size_t kept = 0;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (newRow[row] < 0)
            continue;
        newRow[row] = static_cast<int>(kept);
        if (kept != row)
            rows_[kept] = std::move(rows_[row]);
        ++kept;
    }
    rows_.resize(kept);

    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before) {
        const int row = newRow[static_cast<std::size_t>(index.row())];
        after.push_back(row < 0 ? QModelIndex() : this->index(row, index.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

int TVerbListModel::rowOf(const tVerbContainer* record) const {
    if (record == nullptr)
        return -1;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row]->record.get() == record)
            return static_cast<int>(row);
    return -1;
}

tVerbContainer* TVerbListModel::record(int row) const {
    if (row < 0 || row >= rowCount())
        return nullptr;
    return rows_[slotOf(row)]->record.get();
}

void TVerbListModel::updateRow(int row) {
    tRow& target = *rows_[slotOf(row)];
    if (!target.record)
        return;
    setTexts(target, rowTextsOf(*target.record));
    emit dataChanged(index(row, 0), index(row, COLUMN_COUNT - 1), {Qt::DisplayRole});
}

const tRowTexts& TVerbListModel::rowTexts(int row) const {
    return rows_[slotOf(row)]->texts;
}

void TVerbListModel::setTexts(tRow& row, tRowTexts texts) {
    row.texts = std::move(texts);
    row.hasTexts = true;
    row.spanishKey.reset();
    row.serial = nextSerial();
    row.indexed = -1;
}

std::size_t TVerbListModel::unindexedRows() const {
    return static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const auto& row) {
        return row->record && row->indexed < 0;
    }));
}

void TVerbListModel::forgetIndexed(int row) {
    if (row < 0 || row >= rowCount())
        return;
    rows_[slotOf(row)]->serial = nextSerial();
    rows_[slotOf(row)]->indexed = -1;
}

std::vector<tFinderRow> TVerbListModel::finderRows() const {
    std::vector<tFinderRow> found;
    found.reserve(rows_.size());
    for (const auto& row : rows_)
        found.push_back({row->record.get(), row->indexed});
    return found;
}

std::vector<tVerbContainer> TVerbListModel::snapshot(std::vector<std::uint64_t>& serials) const {
    std::vector<tVerbContainer> records;
    records.reserve(rows_.size());
    serials.clear();
    serials.reserve(rows_.size());
    for (const auto& row : rows_) {
        records.push_back(row->record ? *row->record : tVerbContainer());
        serials.push_back(row->record ? row->serial : 0);
    }
    return records;
}

void TVerbListModel::markIndexed(const std::vector<std::uint64_t>& serials) {
    std::unordered_map<std::uint64_t, int> numbers;
    numbers.reserve(serials.size());
    for (std::size_t i = 0; i < serials.size(); ++i)
        if (serials[i] != 0)
            numbers.emplace(serials[i], static_cast<int>(i));
    for (auto& row : rows_) {
        const auto found = row->record ? numbers.find(row->serial) : numbers.end();
        row->indexed = found != numbers.end() ? found->second : -1;
    }
}

namespace {

// A row's place in a sort order as plain strings, so that the sort compares
// contiguous keys instead of chasing every row: compared with std::string's
// unsigned byte order, the keys order rows exactly as compareRows does. The
// Spanish column is ordered first by its row's collation key, which the
// entry points to.
struct tSortEntry {
    const QCollatorSortKey* collated = nullptr;
    std::string key;
    const QCollatorSortKey* tieCollated = nullptr;
    std::string tie;
    int row = 0;
};

int compareKeys(const QCollatorSortKey* a, const std::string& aBytes, const QCollatorSortKey* b,
                const std::string& bBytes) {
    if (a && b) {
        const int collated = a->compare(*b);
        if (collated != 0)
            return collated;
    }
    return aBytes.compare(bBytes);
}

// compareFileText's order: a to z count as A to Z.
std::string fileOrderKey(const std::string& text) {
    std::string key = text;
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return key;
}

// compareSuffix's order: the text from its end, each byte moved so that the
// signed order of the bytes becomes their unsigned order.
std::string suffixOrderKey(const std::string& text) {
    std::string key(text.rbegin(), text.rend());
    for (char& c : key)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ 0x80);
    return key;
}

} // namespace

void TVerbListModel::sortRows(std::int8_t order) {
    if (order < 0 || order >= SORT_COUNT)
        return;
    const tSortKey& sortKey = sortKeys[order];
    const bool collatePrimary = !sortKey.bySuffix && sortKey.column == COLUMN_SPANISH;
    const bool collateTie = sortKey.tieColumn == COLUMN_SPANISH;
    std::vector<tSortEntry> entries(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // A row without texts exists only inside Duplicate, never while sorting.
        tRow& row = *rows_[i];
        const tRowTexts& texts = row.texts;
        if ((collatePrimary || collateTie) && !row.spanishKey)
            row.spanishKey = spanishCollator().sortKey(fromCp1252(texts[COLUMN_SPANISH]));
        const std::string& primary = texts[slotOf(sortKey.column)];
        entries[i].key = sortKey.bySuffix ? suffixOrderKey(primary) : fileOrderKey(primary);
        if (collatePrimary)
            entries[i].collated = &*row.spanishKey;
        if (sortKey.tieColumn >= 0)
            entries[i].tie = fileOrderKey(texts[slotOf(sortKey.tieColumn)]);
        if (collateTie)
            entries[i].tieCollated = &*row.spanishKey;
        entries[i].row = static_cast<int>(i);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const tSortEntry& a, const tSortEntry& b) {
        const int byKey = compareKeys(a.collated, a.key, b.collated, b.key);
        if (byKey != 0)
            return byKey < 0;
        return compareKeys(a.tieCollated, a.tie, b.tieCollated, b.tie) < 0;
    });

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<const tRow*> persistentRows;
    persistentRows.reserve(slotOf(before.size()));
    for (const QModelIndex& index : before)
        persistentRows.push_back(rows_[slotOf(index.row())].get());

    std::vector<std::unique_ptr<tRow>> sorted;
    sorted.reserve(rows_.size());
    for (const tSortEntry& entry : entries) {
        sorted.push_back(std::move(rows_[slotOf(entry.row)]));
        sorted.back()->position = static_cast<int>(sorted.size()) - 1;
    }
    rows_.swap(sorted);

    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.push_back(index(persistentRows[slotOf(i)]->position, before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TVerbListModel::setSpanishRightAligned(bool rightAligned) {
    if (rightAligned == spanishRightAligned_)
        return;
    spanishRightAligned_ = rightAligned;
    emit headerDataChanged(Qt::Horizontal, COLUMN_SPANISH, COLUMN_SPANISH);
    if (!rows_.empty())
        emit dataChanged(index(0, COLUMN_SPANISH), index(rowCount() - 1, COLUMN_SPANISH),
                         {Qt::TextAlignmentRole});
}
