#pragma once
// What the verb list shows while a search or a filter is on: the verbs that
// match, the exact matches first and each part in list order. The records
// the form index knows as they are now are looked up in it; the others (new
// or edited since it was built) are matched directly.

#include <memory>
#include <vector>

#include "conjugation/VerbRecord.h"
#include "lexicon/search/FormSearch.h"

struct tVerbFilters {
    static constexpr int ANY = -100;
    int difficulty = ANY; // 1 .. 4
    int stemChange = ANY; // STEM_CHANGE_ value
    int routine = ANY;    // ROUTINE_ value; ROUTINE_NONE for verbs without one
    int reflexive = ANY;  // 1: infinitives ending in "se", 0: the others
    int irregular = ANY;  // 1: a line of the pages differs from the regular conjugation
    bool active() const;
};

bool operator==(const tVerbFilters& a, const tVerbFilters& b);
inline bool operator!=(const tVerbFilters& a, const tVerbFilters& b) {
    return !(a == b);
}

struct tFinderRow {
    const tVerbContainer* record = nullptr; // a row without a record is never shown
    int indexed = -1; // the record's number in the index, or -1 when the index lacks it
};

struct tFoundRow {
    int row = 0;        // position in the rows given
    tSearchMatch match; // kind None when only filters are on
};

class tVerbFinder {
  public:
    void setIndex(std::shared_ptr<const tFormIndex> index) { index_ = std::move(index); }
    const tFormIndex* index() const { return index_.get(); }

    // The rows that pass the filters and match the query (an empty query
    // matches every row), exact matches first. Rows the index lacks are
    // conjugated to match their forms only when conjugateUnindexed is set;
    // else their infinitive and English texts are all they match by.
    std::vector<tFoundRow> find(const std::vector<tFinderRow>& rows, const tSearchQuery& query,
                                const tVerbFilters& filters, bool conjugateUnindexed = true) const;

  private:
    bool passes(const tFinderRow& row, const tVerbFilters& filters) const;

    std::shared_ptr<const tFormIndex> index_;
    mutable std::vector<tSearchMatch> indexMatches_; // kept between searches
};
