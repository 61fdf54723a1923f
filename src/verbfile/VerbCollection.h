#pragma once
// Work on whole lists of records: finding the verbs entered twice, and
// bringing the verbs of another database into this one.
//
// Two records are the same verb when they have the same Spanish infinitive
// and the same English text as the verb list shows it (englishListText).
// Both are compared exactly as stored: no case folding, no trimming.

#include <cstddef>
#include <string>
#include <vector>

#include "conjugation/VerbRecord.h"

// The English column of the verb list: the infinitive, " oneself" when the
// verb is reflexive, then " (clarifier)" when there is one.
// "wash", reflexive, clarifier "body" gives "wash oneself (body)".
std::string englishListText(const tEnglishContainer& english);

// The positions of records that are the same verb, one group per verb that
// occurs more than once. Each group is in ascending order; the groups are
// ordered by their first position. Linear in the number of records.
std::vector<std::vector<std::size_t>> duplicateGroups(const std::vector<tVerbContainer>& verbs);

enum class tSkipReason {
    AlreadyPresent,    // the same verb is already in ours
    RepeatedInTheirs,  // an earlier record of theirs is the same verb and was added
    InvalidInfinitive, // the Spanish infinitive does not pass isValidInfinitive
};

struct tSkippedVerb {
    std::size_t index; // position in theirs
    tSkipReason reason;
};

struct tMergeResult {
    std::vector<tVerbContainer> added; // records of theirs to append, in their order
    std::vector<tSkippedVerb> skipped; // in their order
};

// Which records of theirs ours lacks, in time linear in both lists. Neither
// list is changed; the caller appends result.added to ours.
tMergeResult mergeVerbs(const std::vector<tVerbContainer>& ours,
                        const std::vector<tVerbContainer>& theirs);

// One sentence for the user, for example "Added 12 verbs; skipped 30 already
// in this database and 1 whose Spanish infinitive is not valid."
std::string mergeSummary(const tMergeResult& result);
