// What the list shows for a search and filters: the finder over a small
// list, with rows the index knows, rows it lacks (changed since it was
// built) and rows without a record.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/Lexicon.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/VerbFinder.h"

namespace {

// Builds verb records in memory, pairs each with a place in a form index or with -1, and checks
// which rows the finder returns and in what order. The table cases run one search and filter set
// three times over the same finder, changing only which rows carry an index place. The last two
// tests set no index, and pin what is found with and without conjugating and how a null record is
// treated.
tVerbContainer verb(const std::string& infinitive, const std::string& english,
                    std::int8_t stemChange, std::int8_t rule, int difficulty) {
    tVerbContainer record;
    record.spanish = {infinitive, stemChange, rule};
    record.english.infinitive = english;
    record.difficulty = difficulty;
    return record;
}

// In list order.
std::vector<tVerbContainer> listVerbs() {
    // The order carries an expectation: comenzar stands before comer, so the search for come shows
    // an exact match outranking list order.
    return {
        verb("comenzar", "begin", STEM_CHANGE_E_IE, RULE_BY_ENDING, 3),
        verb("comer", "eat", STEM_CHANGE_NONE, RULE_REGULAR, 1),
        verb("conocer", "know", STEM_CHANGE_NONE, RULE_BY_ENDING, 2),
        verb("hablar", "speak", STEM_CHANGE_NONE, RULE_REGULAR, 1),
        verb("sentarse", "sit down", STEM_CHANGE_E_IE, RULE_REGULAR, 2),
        verb("tener", "have", STEM_CHANGE_NONE, RULE_LIKE_TENER, 4),
        verb("re\xF1ir", "scold", STEM_CHANGE_E_I, RULE_BY_ENDING, 3),
    };
}

std::vector<std::string> infinitives(const std::vector<tFoundRow>& found,
                                     const std::vector<tVerbContainer>& verbs) {
    std::vector<std::string> texts;
    // A found row holds a position in the row list, which serves as an index into verbs only
    // because callers build their rows from verbs one for one, in the same order.
    for (const tFoundRow& row : found)
        texts.push_back(verbs[static_cast<std::size_t>(row.row)].spanish.infinitive);
    return texts;
}

struct tFinderCase {
    const char* label;
    const char* query;
    tVerbFilters filters;
    std::vector<std::string> shown;
};

tVerbFilters withStem(std::int8_t stem) {
    tVerbFilters filters;
    filters.stemChange = stem;
    return filters;
}

tVerbFilters withRoutine(int routine) {
    tVerbFilters filters;
    filters.routine = routine;
    return filters;
}

tVerbFilters withIrregular(int irregular, int difficulty = tVerbFilters::ANY) {
    tVerbFilters filters;
    filters.irregular = irregular;
    filters.difficulty = difficulty;
    return filters;
}

tVerbFilters reflexiveOnly() {
    tVerbFilters filters;
    filters.reflexive = 1;
    return filters;
}

// sentarse is expected under no routine, yet is missing from the rows without irregular forms: its
// stem change counts as irregular although its rule is the regular one.
const tFinderCase finderCases[] = {
    {"infinitive", "tener", {}, {"tener"}},
    {"English", "sit", {}, {"sentarse"}},
    {"form", "tuvieron", {}, {"tener"}},
    {"accent-blind form", "comio", {}, {"comer"}},
    {"exact first, then list order", "come", {}, {"comer", "comenzar"}},
    {"nothing", "xyzzy", {}, {}},
    {"filters alone", "", withStem(STEM_CHANGE_E_IE), {"comenzar", "sentarse"}},
    {"filter and search", "com", withStem(STEM_CHANGE_E_IE), {"comenzar"}},
    {"model verb", "", withRoutine(ROUTINE_TENER), {"tener"}},
    {"spelling rule by ending", "", withRoutine(ROUTINE_CER_ZCO), {"conocer"}},
    {"-\xF1ir counts as -llir", "", withRoutine(ROUTINE_LLIR), {"re\xF1ir"}},
    {"no routine", "", withRoutine(ROUTINE_NONE), {"comer", "hablar", "sentarse"}},
    {"reflexive", "", reflexiveOnly(), {"sentarse"}},
    {"without irregular forms", "", withIrregular(0), {"comer", "hablar"}},
    {"irregular and difficulty", "", withIrregular(1, 2), {"conocer", "sentarse"}},
};

class VerbFinderCases : public testing::TestWithParam<tFinderCase> {};

// The same answer whether the index knows every row, none of them, or
// every other one.
TEST_P(VerbFinderCases, ShowsTheMatchingRowsWithOrWithoutTheIndex) {
    const tFinderCase& test = GetParam();
    const std::vector<tVerbContainer> verbs = listVerbs();
    tVerbFinder finder;
    // Built from the whole list in its own order, so that index place i stands for verbs[i], as
    // the rows below assume.
    finder.setIndex(std::make_shared<const tFormIndex>(verbs));
    const tSearchQuery query(test.query);
    for (int known : {0, 1, 2}) {
        std::vector<tFinderRow> rows;
        for (std::size_t i = 0; i < verbs.size(); ++i) {
            // Pass 2 keeps the even places: comenzar, conocer, sentarse and reñir carry 0, 2, 4
            // and 6, while comer, hablar and tener carry -1.
            const bool indexed = known == 0 || (known == 2 && i % 2 == 0);
            // The row points into verbs, which must outlive rows and must not be resized
            // meanwhile.
            rows.push_back({&verbs[i], indexed ? static_cast<int>(i) : -1});
        }
        EXPECT_EQ(infinitives(finder.find(rows, query, test.filters), verbs), test.shown)
            << "index knows "
            << (known == 0   ? "every row"
                : known == 1 ? "no row"
                             : "some rows");
    }
}

// Row names for the labels, which read as phrases.
std::string rowName(const testing::TestParamInfo<tFinderCase>& row) {
    std::string name;
    // GoogleTest wants unique names of letters, digits and underscores, so two labels may not
    // differ in punctuation alone: accent-blind form becomes accent_blind_form. The cast keeps the
    // \xF1 byte from reaching isalnum as a negative value, which is undefined.
    for (const char* c = row.param.label; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, VerbFinderCases, testing::ValuesIn(finderCases), rowName);

// While the index is being built, the rows it lacks are found by their
// texts alone; their forms wait for it.
TEST(VerbFinder, UnindexedRowsMatchTheirTextsWhenNotConjugated) {
    const std::vector<tVerbContainer> verbs = listVerbs();
    tVerbFinder finder;
    std::vector<tFinderRow> rows;
    for (const tVerbContainer& record : verbs)
        rows.push_back({&record, -1});
    EXPECT_EQ(infinitives(finder.find(rows, tSearchQuery("tener"), {}, false), verbs),
              std::vector<std::string>{"tener"});
    EXPECT_TRUE(finder.find(rows, tSearchQuery("tuvieron"), {}, false).empty());
    // The same finder and rows now give tener, so the empty answer just before must not be reused
    // once conjugating is allowed.
    EXPECT_EQ(finder.find(rows, tSearchQuery("tuvieron"), {}, true).size(), 1u);
}

TEST(VerbFinder, RowsWithoutARecordAreNeverShown) {
    const tVerbContainer record = verb("hablar", "speak", 0, RULE_REGULAR, 1);
    tVerbFinder finder;
    const std::vector<tFinderRow> rows{{nullptr, -1}, {&record, -1}};
    const std::vector<tFoundRow> found = finder.find(rows, tSearchQuery(""), reflexiveOnly());
    EXPECT_TRUE(found.empty());
    const std::vector<tFoundRow> all = finder.find(rows, tSearchQuery("habl"), {});
    ASSERT_EQ(all.size(), 1u);
    // The row without a record still takes up place 0, so hablar is reported at 1, its place in
    // rows.
    EXPECT_EQ(all[0].row, 1);
    EXPECT_EQ(all[0].match.kind, tMatchKind::Prefix);
}

} // namespace
