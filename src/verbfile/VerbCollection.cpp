#include "verbfile/VerbCollection.h"

#include <unordered_map>
#include <utility>

#include "conjugation/InfinitiveText.h"

namespace {

// What makes two records the same verb, as one string: the infinitive and
// the English list text with a NUL between them (neither holds a NUL that
// could make two different pairs look alike: records are text lines).
std::string verbKey(const tVerbContainer& verb) {
    std::string key = verb.spanish.infinitive;
    key += '\0';
    key += englishListText(verb.english);
    return key;
}

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string englishListText(const tEnglishContainer& english) {
    std::string text = english.infinitive;
    if (english.reflexive)
        text += " oneself";
    if (!english.clarifier.empty())
        text += " (" + english.clarifier + ")";
    return text;
}

std::vector<std::vector<std::size_t>> duplicateGroups(const std::vector<tVerbContainer>& verbs) {
    // Each key maps to its group in groups; a group of one is dropped at the end.
    std::unordered_map<std::string, std::size_t> groupOfKey;
    groupOfKey.reserve(verbs.size());
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        const auto inserted = groupOfKey.emplace(verbKey(verbs[i]), groups.size());
        if (inserted.second)
            groups.emplace_back();
        groups[inserted.first->second].push_back(i);
    }
    std::vector<std::vector<std::size_t>> repeated;
    for (std::vector<std::size_t>& group : groups)
        if (group.size() > 1)
            repeated.push_back(std::move(group));
    return repeated;
}

tMergeResult mergeVerbs(const std::vector<tVerbContainer>& ours,
                        const std::vector<tVerbContainer>& theirs) {
    // Every key seen so far, and whether it is one of ours (else one of
    // theirs already added): one look-up decides each record of theirs.
    std::unordered_map<std::string, bool> seen;
    seen.reserve(ours.size() + theirs.size());
    for (const tVerbContainer& verb : ours)
        seen.emplace(verbKey(verb), true);

    tMergeResult result;
    std::vector<std::size_t> added;
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        const tVerbContainer& verb = theirs[i];
        if (!isValidInfinitive(verb.spanish.infinitive)) {
            result.skipped.push_back({i, tSkipReason::InvalidInfinitive});
            continue;
        }
        const auto key = seen.emplace(verbKey(verb), false);
        if (key.second)
            added.push_back(i);
        else if (key.first->second)
            result.skipped.push_back({i, tSkipReason::AlreadyPresent});
        else
            result.skipped.push_back({i, tSkipReason::RepeatedInTheirs});
    }
    // Copied once their number is known, so that no copy is moved again.
    result.added.reserve(added.size());
    for (const std::size_t i : added)
        result.added.push_back(theirs[i]);
    return result;
}

std::string mergeSummary(const tMergeResult& result) {
    std::size_t present = 0;
    std::size_t repeated = 0;
    std::size_t invalid = 0;
    for (const tSkippedVerb& skipped : result.skipped) {
        switch (skipped.reason) {
        case tSkipReason::AlreadyPresent:
            ++present;
            break;
        case tSkipReason::RepeatedInTheirs:
            ++repeated;
            break;
        case tSkipReason::InvalidInfinitive:
            ++invalid;
            break;
        }
    }
    std::vector<std::string> parts;
    if (present > 0)
        parts.push_back(std::to_string(present) + " already in this database");
    if (repeated > 0)
        parts.push_back(std::to_string(repeated) + " repeated in the other database");
    if (invalid > 0)
        parts.push_back(counted(invalid, "whose Spanish infinitive is not valid",
                                "whose Spanish infinitives are not valid"));

    std::string text = result.added.empty()
                           ? std::string("Added no verbs")
                           : "Added " + counted(result.added.size(), "verb", "verbs");
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i == 0)
            text += "; skipped ";
        else if (i + 1 == parts.size())
            text += " and ";
        else
            text += ", ";
        text += parts[i];
    }
    return text + ".";
}
