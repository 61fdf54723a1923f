#pragma once
// Which records count as the same verb, for Merge and for the duplicates a
// save warns about: the same Spanish infinitive and the same English text as
// the list shows it (infinitive, " oneself" when reflexive, " (clarifier)").

#include <string>
#include <utility>
#include <vector>

#include "VerbRecord.h"

// The pair of texts that names a verb: Spanish infinitive, English list text.
using tVerbIdentity = std::pair<std::string, std::string>;
tVerbIdentity verbIdentity(const tVerbContainer& record);

// Groups of two or more records (indexes into records, in ascending order)
// that are the same verb; the groups come in the order of their first record.
std::vector<std::vector<std::size_t>>
sameVerbGroups(const std::vector<const tVerbContainer*>& records);

// What Merge did: the records to add (those of incoming whose verb neither
// the database nor an earlier incoming record holds) and the ones skipped.
struct tMergePlan {
    std::vector<tVerbContainer> added;
    std::vector<tVerbContainer> skipped;
};
tMergePlan planMerge(const std::vector<const tVerbContainer*>& existing,
                     std::vector<tVerbContainer> incoming);
