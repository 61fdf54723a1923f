#pragma once
// The index of every form of the list's verbs, built on a thread of its
// own from a copy of the records, so that typing in the search box never
// waits for the conjugating. Rows the index lacks (new or edited since)
// are few, and the search matches them directly; many of them (a merge, a
// new file) are worth a new build, started a little after the rows change.
#include <QObject>
#include <QThreadPool>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class QTimer;
class TVerbListModel;
class tFormIndex;

class TFormIndexer : public QObject {
    Q_OBJECT

  public:
    // Up to this many rows the index lacks are conjugated on every
    // keystroke; with more their forms wait for the index.
    static constexpr std::size_t conjugatedUnindexed = 300;

    TFormIndexer(TVerbListModel& model, QObject* parent);
    // A build under way finishes first; what it found is dropped.
    ~TFormIndexer() override;

    // A build of the model's records as they are now, at once.
    void start();
    // A build a little later, when the rows the index lacks are many.
    void schedule();
    // Whether an index is built and no build is due.
    bool ready() const { return current_ && index_ != nullptr; }
    // The latest index built (null before the first).
    std::shared_ptr<const tFormIndex> index() const { return index_; }

  signals:
    // A build finished: index() holds it and the model knows its rows.
    void indexReady();

  private:
    void install(int generation, std::shared_ptr<const tFormIndex> index,
                 const std::vector<std::uint64_t>& serials);

    TVerbListModel& model_;
    QThreadPool pool_;
    QTimer* timer_ = nullptr;
    int generation_ = 0;
    bool current_ = false;
    std::shared_ptr<const tFormIndex> index_;
};
