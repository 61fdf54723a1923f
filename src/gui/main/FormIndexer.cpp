// The form index, built in the background.
#include "gui/main/FormIndexer.h"

#include <QTimer>

#include "gui/main/VerbListModel.h"
#include "lexicon/search/FormSearch.h"

namespace {

// The index is built again this long after the rows last changed.
constexpr int indexDelayMs = 800;

} // namespace

TFormIndexer::TFormIndexer(TVerbListModel& model, QObject* parent)
    : QObject(parent), model_(model) {
    pool_.setMaxThreadCount(1);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(indexDelayMs);
    connect(timer_, &QTimer::timeout, this, &TFormIndexer::start);
}

TFormIndexer::~TFormIndexer() {
    pool_.clear();
    pool_.waitForDone();
}

// A few rows the index lacks are matched directly, and the rows removed
// are only never shown again; only many (a merge) are worth conjugating
// every verb again for.
void TFormIndexer::schedule() {
    if (model_.unindexedRows() <= conjugatedUnindexed)
        return;
    current_ = false;
    timer_->start();
}

// The copy is taken here, on the window's thread; the worker only reads it.
void TFormIndexer::start() {
    timer_->stop();
    current_ = false;
    const int generation = ++generation_;
    auto serials = std::make_shared<std::vector<std::uint64_t>>();
    auto records = std::make_shared<const std::vector<tVerbContainer>>(model_.snapshot(*serials));
    pool_.start([this, generation, records, serials] {
        auto index = std::make_shared<const tFormIndex>(*records);
        QMetaObject::invokeMethod(
            this, [this, generation, index, serials] { install(generation, index, *serials); },
            Qt::QueuedConnection);
    });
}

// An index of rows that have changed since is still used for the rest:
// the changed ones are matched directly.
void TFormIndexer::install(int generation, std::shared_ptr<const tFormIndex> index,
                           const std::vector<std::uint64_t>& serials) {
    if (generation != generation_)
        return;
    index_ = std::move(index);
    model_.markIndexed(serials);
    current_ = !timer_->isActive();
    emit indexReady();
}
