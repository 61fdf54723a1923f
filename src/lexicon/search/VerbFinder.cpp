/*
 * Filters and ranks the rows of a verb list. find runs the query once over the whole index, then
 * goes through the rows, taking each match from that result or working it out from the record, and
 * passes applies the filters to what is left. Both fall back on the record itself when the index
 * has no number for it.
 */
#include "lexicon/search/VerbFinder.h"

#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanishVerb.h"

namespace {

bool wanted(int filter, int value) {
    return filter == tVerbFilters::ANY || filter == value;
}

// -ñir and -llir verbs share one routine under two names.
int routineKind(int routine) {
    return routine == ROUTINE_NIR ? ROUTINE_LLIR : routine;
}

} // namespace

// Compares with a default object, so a new filter field counts here only once operator== compares
// it too.
bool tVerbFilters::active() const {
    return *this != tVerbFilters();
}

bool operator==(const tVerbFilters& a, const tVerbFilters& b) {
    return a.difficulty == b.difficulty && a.stemChange == b.stemChange && a.routine == b.routine &&
           a.reflexive == b.reflexive && a.irregular == b.irregular;
}

// The cheap tests first: the routine and the irregular lines may need the
// verb conjugated when the index lacks it.
bool tVerbFinder::passes(const tFinderRow& row, const tVerbFilters& filters) const {
    const tVerbContainer& record = *row.record;
    if (!wanted(filters.difficulty, record.difficulty) ||
        !wanted(filters.stemChange, record.spanish.stemChange) ||
        !wanted(filters.reflexive, endsInReflexiveSe(record.spanish.infinitive) ? 1 : 0))
        return false;
    // The number in verb means something only when indexed is true; for a row with -1 the cast
    // gives a huge value that must not be used.
    const bool indexed = index_ && row.indexed >= 0;
    const auto verb = static_cast<std::size_t>(row.indexed);
    if (filters.routine != tVerbFilters::ANY &&
        routineKind(filters.routine) !=
            routineKind(indexed ? index_->routine(verb) : conjugationRoutine(record)))
        return false;
    if (filters.irregular != tVerbFilters::ANY) {
        const bool irregular =
            indexed ? index_->hasIrregularForms(verb) : hasIrregularForms(record);
        if (filters.irregular != (irregular ? 1 : 0))
            return false;
    }
    return true;
}

std::vector<tFoundRow> tVerbFinder::find(const std::vector<tFinderRow>& rows,
                                         const tSearchQuery& query, const tVerbFilters& filters,
                                         bool conjugateUnindexed) const {
    const bool searching = !query.empty();
    // Writes the mutable indexMatches_ although find is const, so two searches must not run on one
    // finder at the same time.
    if (searching && index_)
        index_->search(query, indexMatches_);
    std::vector<tFoundRow> exact;
    std::vector<tFoundRow> others;
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const tFinderRow& row = rows[position];
        if (!row.record)
            continue;
        tSearchMatch match;
        if (searching) {
            // A number past the end of the matches counts as not indexed, and the row is matched
            // from its record.
            const bool indexed = index_ && row.indexed >= 0 &&
                                 static_cast<std::size_t>(row.indexed) < indexMatches_.size();
            if (indexed)
                match = indexMatches_[static_cast<std::size_t>(row.indexed)];
            else
                match = conjugateUnindexed ? matchVerb(query, *row.record)
                                           : matchVerbTexts(query, *row.record);
            if (!match)
                continue;
        }
        // Filters come after the query because they may have to conjugate an unindexed verb,
        // whatever conjugateUnindexed says about matching.
        if (filters.active() && !passes(row, filters))
            continue;
        // With filters alone, kind stays None and each row lands in others, which leaves the
        // result in list order.
        const tFoundRow found{static_cast<int>(position), match};
        (match.kind == tMatchKind::Exact ? exact : others).push_back(found);
    }
    exact.insert(exact.end(), others.begin(), others.end());
    return exact;
}
