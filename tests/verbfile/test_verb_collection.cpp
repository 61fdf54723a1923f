// Lists of records: the English text of the list, the groups of records
// entered more than once, and merging another database into this one.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "verbfile/VerbCollection.h"

namespace {

// Checks what the list functions return for hand-built records: the English text shown in the
// list, the positions of duplicates, and what a merge adds, skips and says about itself. The small
// cases are rows of tables that name the expected result, and each test walks its table with a
// trace so that a failure tells its row. Two tests build 100,000 records in a loop, and their
// expected results follow from the positions chosen there. Records come from one helper that sets
// the Spanish infinitive and the English fields that make up the list text, leaving the rest at
// its defaults.
tVerbContainer verb(const std::string& spanish, const std::string& english, bool reflexive = false,
                    const std::string& clarifier = std::string()) {
    tVerbContainer record;
    record.spanish.infinitive = spanish;
    record.english.infinitive = english;
    record.english.reflexive = reflexive;
    record.english.clarifier = clarifier;
    return record;
}

struct tListTextRow {
    const char* infinitive;
    bool reflexive;
    const char* clarifier;
    const char* shown;
};

// The text is the infinitive, then " oneself" when reflexive, then the clarifier in brackets when
// it is not empty. So "wash", true, "body" gives "wash oneself (body)", and an empty record gives
// an empty text, not a pair of brackets.
const tListTextRow listTextRows[] = {
    {"speak", false, "", "speak"},
    {"wash", true, "", "wash oneself"},
    {"know", false, "people, places", "know (people, places)"},
    {"wash", true, "body", "wash oneself (body)"},
    {"Get Up", false, " early ", "Get Up ( early )"}, // stored text is not altered
    {"", false, "", ""},
};

TEST(VerbCollection, EnglishListText) {
    for (const tListTextRow& row : listTextRows) {
        SCOPED_TRACE(row.shown);
        tEnglishContainer english;
        english.infinitive = row.infinitive;
        english.reflexive = row.reflexive;
        english.clarifier = row.clarifier;
        EXPECT_EQ(englishListText(english), row.shown);
    }
}

using tGroups = std::vector<std::vector<std::size_t>>;

// An expected group lists zero-based positions in verbs, ascending. A verb that occurs once
// appears in no group, so a list without copies expects no groups at all.
struct tDuplicateRow {
    const char* name;
    std::vector<tVerbContainer> verbs;
    tGroups groups;
};

// Changes two fields that take no part in deciding whether two verbs are the same. The record is
// taken by value, so the caller's record stays as it was.
tVerbContainer withDifficulty(tVerbContainer record, int difficulty) {
    record.difficulty = difficulty;
    record.english.pastTense = "differs";
    return record;
}

// Two records count as copies when the Spanish infinitive and the English list text both match
// byte for byte. That is why "wash" marked reflexive pairs with a typed "wash oneself", while
// "speak " with a trailing blank matches nothing.
const std::vector<tDuplicateRow>& duplicateRows() {
    static const std::vector<tDuplicateRow> rows = {
        {"empty list", {}, {}},
        {"all different",
         {verb("hablar", "speak"), verb("comer", "eat"), verb("vivir", "live")},
         {}},
        {"one pair",
         {verb("hablar", "speak"), verb("comer", "eat"), verb("hablar", "speak")},
         {{0, 2}}},
        {"other fields do not matter",
         {verb("hablar", "speak"), withDifficulty(verb("hablar", "speak"), 1)},
         {{0, 1}}},
        {"three copies and a pair, ordered by first position",
         {verb("comer", "eat"), verb("ser", "be", false, "essence"), verb("comer", "eat"),
          verb("ser", "be", false, "essence"), verb("comer", "eat")},
         {{0, 2, 4}, {1, 3}}},
        {"another English meaning is another verb",
         {verb("ser", "be", false, "essence"), verb("ser", "be", false, "origin"),
          verb("ser", "be")},
         {}},
        {"another Spanish infinitive is another verb",
         {verb("lavar", "wash"), verb("lavarse", "wash")},
         {}},
        {"reflexive flag and typed oneself read the same in the list",
         {verb("lavarse", "wash", true), verb("lavarse", "wash oneself")},
         {{0, 1}}},
        {"case and blanks count",
         {verb("hablar", "speak"), verb("Hablar", "speak"), verb("hablar", "Speak"),
          verb("hablar", "speak ")},
         {}},
    };
    return rows;
}

TEST(VerbCollection, DuplicateGroups) {
    for (const tDuplicateRow& row : duplicateRows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(duplicateGroups(row.verbs), row.groups);
    }
}

// A database far larger than any teacher's, with a few planted copies.
TEST(VerbCollection, DuplicateGroupsOfALargeList) {
    // Comparing every pair here would take about five billion comparisons, so the size also shows
    // up a search that grows with the square of the list.
    constexpr std::size_t size = 100000;
    std::vector<tVerbContainer> verbs;
    verbs.reserve(size);
    for (std::size_t i = 0; i < size; ++i)
        verbs.push_back(verb("verbo" + std::to_string(i) + "ar", "do " + std::to_string(i)));
    // Every generated verb is different until these three assignments. They make position 99999 a
    // copy of 7, and 50000 and 60000 copies of 12345, hence one pair and one group of three, the
    // group with the lower first position coming first.
    verbs[99999] = verbs[7];
    verbs[50000] = verbs[12345];
    verbs[60000] = verbs[12345];
    EXPECT_EQ(duplicateGroups(verbs), (tGroups{{7, 99999}, {12345, 50000, 60000}}));
}

// ours is the database merged into and theirs the one read from. The positions in skipped count
// within theirs, from zero.
struct tMergeRow {
    const char* name;
    std::vector<tVerbContainer> ours;
    std::vector<tVerbContainer> theirs;
    std::vector<std::string> added; // Spanish infinitives, in order
    std::vector<std::pair<std::size_t, tSkipReason>> skipped;
};

// The reasons have an order of precedence. An invalid infinitive is reported as such even when
// ours holds the same text, and a verb that ours holds is AlreadyPresent however often theirs
// repeats it. RepeatedInTheirs is left for the second and later copies of a verb that was itself
// added. In the row "repeated within theirs", position 0 is added, 1 and 4 repeat it, and 2 and 3
// are known from ours.
const std::vector<tMergeRow>& mergeRows() {
    static const std::vector<tMergeRow> rows = {
        {"nothing to merge", {verb("hablar", "speak")}, {}, {}, {}},
        {"into an empty database",
         {},
         {verb("hablar", "speak"), verb("comer", "eat")},
         {"hablar", "comer"},
         {}},
        {"new verbs kept in their order, known ones skipped",
         {verb("hablar", "speak"), verb("comer", "eat")},
         {verb("vivir", "live"), verb("comer", "eat"), verb("abrir", "open"),
          verb("hablar", "speak")},
         {"vivir", "abrir"},
         {{1, tSkipReason::AlreadyPresent}, {3, tSkipReason::AlreadyPresent}}},
        {"another meaning of a known infinitive is new",
         {verb("ser", "be", false, "essence")},
         {verb("ser", "be", false, "origin"), verb("ser", "be", false, "essence")},
         {"ser"},
         {{1, tSkipReason::AlreadyPresent}}},
        {"repeated within theirs",
         {verb("hablar", "speak")},
         {verb("comer", "eat"), verb("comer", "eat"), verb("hablar", "speak"),
          verb("hablar", "speak"), verb("comer", "eat")},
         {"comer"},
         {{1, tSkipReason::RepeatedInTheirs},
          {2, tSkipReason::AlreadyPresent},
          {3, tSkipReason::AlreadyPresent},
          {4, tSkipReason::RepeatedInTheirs}}},
        {"case, accents and blanks make another verb, in ours and within theirs",
         {verb("comer", "eat")},
         {verb("Comer", "eat"), verb("c\xF3mer", "eat"), verb("comer", "Eat"),
          verb("comer", "eat "), verb("Comer", "eat"), verb("c\xF3mer", "eat"),
          verb("comer", "eat")},
         {"Comer", "c\xF3mer", "comer", "comer"},
         {{4, tSkipReason::RepeatedInTheirs},
          {5, tSkipReason::RepeatedInTheirs},
          {6, tSkipReason::AlreadyPresent}}},
        {"reflexive flag and typed oneself are one verb, in ours and within theirs",
         {verb("lavarse", "wash", true)},
         {verb("lavarse", "wash oneself"), verb("ducharse", "shower oneself"),
          verb("ducharse", "shower", true)},
         {"ducharse"},
         {{0, tSkipReason::AlreadyPresent}, {2, tSkipReason::RepeatedInTheirs}}},
        {"the clarifier counts, the other fields do not",
         {verb("ser", "be", false, "essence")},
         {withDifficulty(verb("ser", "be", false, "essence"), 3), verb("ser", "be (essence)"),
          verb("ser", "be", false, "origin"),
          withDifficulty(verb("ser", "be", false, "origin"), 2)},
         {"ser"},
         {{0, tSkipReason::AlreadyPresent},
          {1, tSkipReason::AlreadyPresent},
          {3, tSkipReason::RepeatedInTheirs}}},
        {"invalid infinitives, even when ours has the same text",
         {verb("hablando", "speaking")},
         {verb("hablando", "speaking"), verb("", "nothing"), verb("vivir", "live")},
         {"vivir"},
         {{0, tSkipReason::InvalidInfinitive}, {1, tSkipReason::InvalidInfinitive}}},
    };
    return rows;
}

TEST(VerbCollection, MergeVerbs) {
    for (const tMergeRow& row : mergeRows()) {
        SCOPED_TRACE(row.name);
        // Added records and skipped positions are checked separately, so a verb that lands in both
        // lists or in neither makes the row fail.
        const tMergeResult result = mergeVerbs(row.ours, row.theirs);
        std::vector<std::string> added;
        for (const tVerbContainer& record : result.added)
            added.push_back(record.spanish.infinitive);
        EXPECT_EQ(added, row.added);
        // Flattened into pairs because these have the equality and the printing that the
        // comparison with the table needs.
        std::vector<std::pair<std::size_t, tSkipReason>> skipped;
        for (const tSkippedVerb& record : result.skipped)
            skipped.emplace_back(record.index, record.reason);
        EXPECT_EQ(skipped, row.skipped);
    }
}

// Every verb of a database far larger than any teacher's, against a file
// holding half of them, new ones and repeats: each verb is decided alone.
TEST(VerbCollection, MergeOfALargeFile) {
    constexpr std::size_t size = 100000;
    const auto numbered = [](std::size_t i) {
        return verb("verbo" + std::to_string(i) + "ar", "do " + std::to_string(i));
    };
    std::vector<tVerbContainer> ours;
    for (std::size_t i = 0; i < size; ++i)
        ours.push_back(numbered(i));
    std::vector<tVerbContainer> theirs;
    // Theirs runs from 50000 to 149999, so its first half is known and its second half new. Every
    // number divisible by 1000 is entered twice, which gives 50 extra copies in each half.
    for (std::size_t i = size / 2; i < size + size / 2; ++i) {
        theirs.push_back(numbered(i));
        if (i % 1000 == 0)
            theirs.push_back(numbered(i));
    }
    const tMergeResult result = mergeVerbs(ours, theirs);
    ASSERT_EQ(result.added.size(), size / 2);
    // The added verbs must be numbers 100000 to 149999 in that order, each once. The assertion
    // stops at the first difference instead of reporting thousands.
    for (std::size_t i = 0; i < result.added.size(); ++i)
        ASSERT_EQ(result.added[i], numbered(size + i));
    // The 50 extra copies in the known half count as already present, giving 50000 + 50 = 50050.
    // Only the 50 in the new half count as repeated.
    EXPECT_EQ(mergeSummary(result), "Added 50000 verbs; skipped 50050 already in this database "
                                    "and 50 repeated in the other database.");
}

TEST(VerbCollection, MergedRecordsAreCopiedWhole) {
    // Sets fields that the merge does not compare, so that a result rebuilt from the compared
    // fields alone would differ from the original.
    tVerbContainer record = verb("lavarse", "wash", true, "body");
    record.spanish.rule = 1;
    record.english.presentTense = "washes";
    record.difficulty = 2;
    const tMergeResult result = mergeVerbs({}, {record});
    ASSERT_EQ(result.added.size(), 1u);
    EXPECT_EQ(result.added[0], record);
}

struct tSummaryRow {
    std::size_t added;
    std::size_t present;
    std::size_t repeated;
    std::size_t invalid;
    const char* summary;
};

// The rows cover the wording: "no verbs" for zero, the singular for one, reasons with a count of
// zero left out, and "and" before the last reason. The invalid reason also changes from
// "infinitive is" to "infinitives are" above one.
const tSummaryRow summaryRows[] = {
    {12, 30, 0, 1,
     "Added 12 verbs; skipped 30 already in this database and 1 whose Spanish infinitive is "
     "not valid."},
    {1, 0, 0, 0, "Added 1 verb."},
    {0, 0, 0, 0, "Added no verbs."},
    {0, 5, 0, 0, "Added no verbs; skipped 5 already in this database."},
    {3, 1, 2, 4,
     "Added 3 verbs; skipped 1 already in this database, 2 repeated in the other database and "
     "4 whose Spanish infinitives are not valid."},
    {2, 0, 1, 0, "Added 2 verbs; skipped 1 repeated in the other database."},
};

TEST(VerbCollection, MergeSummary) {
    for (const tSummaryRow& row : summaryRows) {
        SCOPED_TRACE(row.summary);
        tMergeResult result;
        // The summary needs just the number of added verbs, so default records will do.
        result.added.resize(row.added);
        // Runs on through the three loops so that every skipped entry has its own position, as in
        // a real merge.
        std::size_t index = 0;
        for (std::size_t i = 0; i < row.present; ++i)
            result.skipped.push_back({index++, tSkipReason::AlreadyPresent});
        for (std::size_t i = 0; i < row.repeated; ++i)
            result.skipped.push_back({index++, tSkipReason::RepeatedInTheirs});
        for (std::size_t i = 0; i < row.invalid; ++i)
            result.skipped.push_back({index++, tSkipReason::InvalidInfinitive});
        EXPECT_EQ(mergeSummary(result), row.summary);
    }
}

TEST(VerbCollection, SummaryOfARealMerge) {
    // Passes a real merge result to the summary, one verb for each outcome: hablar is known, vivir
    // is new and comiendo has no infinitive ending.
    const std::vector<tVerbContainer> ours = {verb("hablar", "speak"), verb("comer", "eat")};
    const std::vector<tVerbContainer> theirs = {verb("hablar", "speak"), verb("vivir", "live"),
                                                verb("comiendo", "eating")};
    EXPECT_EQ(mergeSummary(mergeVerbs(ours, theirs)),
              "Added 1 verb; skipped 1 already in this database and 1 whose Spanish infinitive "
              "is not valid.");
}

} // namespace
