/*
 * Compares verbs by their identity texts, to find repeats within one list and to split incoming
 * records into new and already known ones.
 */
#include "MergeVerbs.h"

#include <map>
#include <set>

#include "Spanlib.h"

tVerbIdentity verbIdentity(const tVerbContainer& record) {
    return {record.spanish.infinitive, englishListText(record.english)};
}

std::vector<std::vector<std::size_t>>
sameVerbGroups(const std::vector<const tVerbContainer*>& records) {
    std::map<tVerbIdentity, std::size_t> groupOf;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A new verb is given the index of the group appended just below; a known one keeps its
        // old index. Verbs A, B, A give groups {0, 2} and {1}, of which only the first is
        // returned.
        const auto [place, isNew] = groupOf.emplace(verbIdentity(*records[i]), groups.size());
        if (isNew)
            groups.emplace_back();
        groups[place->second].push_back(i);
    }
    std::vector<std::vector<std::size_t>> repeated;
    for (auto& group : groups)
        if (group.size() > 1)
            repeated.push_back(std::move(group));
    return repeated;
}

tMergePlan planMerge(const std::vector<const tVerbContainer*>& existing,
                     std::vector<tVerbContainer> incoming) {
    std::set<tVerbIdentity> known;
    for (const tVerbContainer* record : existing)
        known.insert(verbIdentity(*record));
    tMergePlan plan;
    for (tVerbContainer& record : incoming) {
        // The insert is both test and registration, so a repeat within incoming is skipped too.
        if (known.insert(verbIdentity(record)).second)
            plan.added.push_back(std::move(record));
        else
            plan.skipped.push_back(std::move(record));
    }
    return plan;
}
