/*
 * Ranks verbs by their edit distance to a folded word and keeps a short list of the best. The
 * adding methods measure each text with boundedEditDistance, under the bound worstKept gives, and
 * pass the hits to consider, which keeps the list sorted with one entry for a verb. The bound
 * tightens once the list is full, so the order of adding decides ties and later verbs are dropped
 * sooner.
 */
#include "lexicon/search/NearestVerbs.h"

#include <algorithm>
#include <cstdlib>

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/FormWords.h"

// Optimal string alignment: a swap of neighbours (hablra) counts as one.
// Three rows of the table, and a row whose every cell is past the limit
// ends the count. Letters and cells are both reached by int positions, as
// the cells count them.
int boundedEditDistance(std::string_view aText, std::string_view bText, int limit) {
    const int m = static_cast<int>(aText.size());
    const int n = static_cast<int>(bText.size());
    const char* const a = aText.data();
    const char* const b = bText.data();
    // Each letter added or dropped changes the length by one, so the difference in length is the
    // least the distance can be.
    if (std::abs(m - n) > limit)
        return limit + 1;
    thread_local std::vector<int> rows;
    rows.assign(3 * std::size_t(n + 1), 0);
    int* before = rows.data();
    int* previous = before + (n + 1);
    int* current = previous + (n + 1);
    for (int j = 0; j <= n; ++j)
        previous[j] = j;
    for (int i = 1; i <= m; ++i) {
        current[0] = i;
        int rowBest = current[0];
        for (int j = 1; j <= n; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int cell = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // For hablra against hablar, at i = 6 and j = 6 the last two letters are crossed:
            // before[4] + 1 gives 1, where the plain steps give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                cell = std::min(cell, before[j - 2] + 1);
            current[j] = cell;
            rowBest = std::min(rowBest, cell);
        }
        // A swap reaches back over this row, but costs no less than the diagonal cell it skips, so
        // no later row can get back within the limit.
        if (rowBest > limit)
            return limit + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[n], limit + 1);
}

tNearestVerbs::tNearestVerbs(std::string_view typed, std::size_t limit)
    : folded_(searchFolded(typed)), limit_(limit) {
    const int letters = static_cast<int>(folded_.size());
    allowed_ = letters <= 4 ? 1 : letters <= 8 ? 2 : 3;
    // This bites only on the shortest words: one letter allows 0 changes, and an empty word gets
    // -1, which lets nothing in.
    allowed_ = std::min(allowed_, letters - 1);
}

// A full list admits only what is nearer than its last entry, since an equally near verb added
// later would rank behind it. The result is negative when nothing more can enter.
int tNearestVerbs::worstKept() const {
    return nearest_.size() < limit_ ? allowed_ : nearest_.back().distance - 1;
}

void tNearestVerbs::consider(const std::string& infinitive, const std::string& text, int distance) {
    const auto same = std::find_if(nearest_.begin(), nearest_.end(), [&](const tNearVerb& near) {
        return near.infinitive == infinitive;
    });
    // The earlier text stays on a tie; a nearer one is erased and inserted anew, because its place
    // in the sorted list may change.
    if (same != nearest_.end()) {
        if (same->distance <= distance)
            return;
        nearest_.erase(same);
    }
    const auto place =
        std::upper_bound(nearest_.begin(), nearest_.end(), distance,
                         [](int value, const tNearVerb& near) { return value < near.distance; });
    nearest_.insert(place, tNearVerb{infinitive, text, distance});
    if (nearest_.size() > limit_)
        nearest_.pop_back();
}

void tNearestVerbs::addInfinitive(const std::string& infinitive) {
    const int limit = worstKept();
    if (limit < 0 || folded_.empty())
        return;
    foldedText_ = searchFolded(infinitive);
    const int distance = boundedEditDistance(folded_, foldedText_, limit);
    if (distance <= limit)
        consider(infinitive, infinitive, distance);
}

void tNearestVerbs::addVerb(const std::string& infinitive, std::int8_t stemChange,
                            std::int8_t rule) {
    addInfinitive(infinitive);
    if (folded_.empty() || !isValidInfinitive(infinitive))
        return;
    const bool model = modelVerbOfRule(rule) != nullptr;
    if (!model && searchFolded(infinitive.substr(0, 1)) != folded_.substr(0, 1))
        return;
    const tComplexSpanishVerb verb(infinitive, stemChange, rule, std::string());
    thread_local std::vector<tLookupForm> forms;
    lookupForms(verb, false, forms);
    for (const tLookupForm& form : forms) {
        // Read again for each form, as the form before may have entered the list and lowered the
        // bound.
        const int limit = worstKept();
        if (limit < 0)
            return;
        if (std::abs(int(form.form.size()) - int(folded_.size())) > limit)
            continue; // folding keeps the length
        foldedText_ = searchFolded(form.form);
        const int distance = boundedEditDistance(folded_, foldedText_, limit);
        if (distance <= limit)
            consider(infinitive, form.form, distance);
    }
}

std::vector<tNearVerb> nearestLexiconVerbs(std::string_view typed, const tLexicon& lexicon,
                                           std::size_t limit) {
    tNearestVerbs nearest(typed, limit);
    for (const tLexiconEntry& entry : lexicon.entries())
        nearest.addVerb(entry.infinitive, entry.setting.stemChange, entry.setting.rule);
    return nearest.nearest();
}
