// The verbs nearest a word that is no form of any: the distance, how many
// are allowed, and the order kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/ModelVerbs.h"
#include "conjugation/StemChanges.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/NearestVerbs.h"
#include "support/engine_test_text.h"

namespace {

struct DistanceCase {
    const char* label;
    const char* a;
    const char* b;
    int limit;
    int distance;
};

class EditDistanceTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(EditDistanceTest, CountsTheChangesUpToTheLimit) {
    const DistanceCase& row = GetParam();
    EXPECT_EQ(boundedEditDistance(row.a, row.b, row.limit), row.distance);
    EXPECT_EQ(boundedEditDistance(row.b, row.a, row.limit), row.distance);
}

const DistanceCase distanceCases[] = {
    {"Equal", "hablar", "hablar", 2, 0},
    {"LetterChanged", "hablax", "hablar", 2, 1},
    {"LetterAdded", "hablarr", "hablar", 2, 1},
    {"LetterDropped", "hblar", "hablar", 2, 1},
    {"NeighboursSwapped", "hablra", "hablar", 2, 1},
    {"TwoChanges", "tuvireon", "tuvieron", 2, 1},
    {"PastTheLimit", "xyz", "hablar", 2, 3},
    {"LengthAlonePastTheLimit", "a", "hablar", 2, 3},
    {"Empty", "", "ir", 3, 2},
};
INSTANTIATE_TEST_SUITE_P(NearestVerbs, EditDistanceTest, testing::ValuesIn(distanceCases),
                         caseLabel<DistanceCase>);

std::vector<std::string> texts(const std::vector<tNearVerb>& nearest) {
    std::vector<std::string> out;
    for (const tNearVerb& near : nearest)
        out.push_back(utf8(near.infinitive) + " " + utf8(near.nearText) + " " +
                      std::to_string(near.distance));
    return out;
}

TEST(NearestVerbs, NearestFirstThenInTheOrderAdded) {
    tNearestVerbs nearest("hablra", 2);
    for (const char* infinitive : {"tablar", "hablar", "hallar", "habla"})
        nearest.addInfinitive(infinitive);
    EXPECT_EQ(texts(nearest.nearest()),
              (std::vector<std::string>{"hablar hablar 1", "habla habla 1"}));
}

// By a form, for a verb beginning with the word's letter or following a
// model; each verb once, by its nearest text.
TEST(NearestVerbs, ByTheFormsOfVerbsThatMayHaveThem) {
    tNearestVerbs nearest(cp("tuvireon"), 3);
    nearest.addVerb("tener", STEM_CHANGE_E_IE, RULE_LIKE_TENER);
    nearest.addVerb("atener", STEM_CHANGE_E_IE, RULE_LIKE_TENER);
    nearest.addVerb("atuvar", STEM_CHANGE_NONE, RULE_BY_ENDING); // not a t, nor a model
    EXPECT_EQ(texts(nearest.nearest()),
              (std::vector<std::string>{"tener tuvieron 1", "atener atuvieron 2"}));
    tNearestVerbs fui("fuimso", 3);
    fui.addVerb("ir", STEM_CHANGE_NONE, RULE_LIKE_IR);
    fui.addVerb("hablar", STEM_CHANGE_NONE, RULE_BY_ENDING);
    EXPECT_EQ(texts(fui.nearest()), (std::vector<std::string>{"ir fuimos 1"}));
}

// One change up to 4 letters, 2 up to 8, then 3; never as many as letters.
TEST(NearestVerbs, AllowedChangesGrowWithTheWord) {
    const tLexicon lexicon("comer\t-\tending\nescribir\t-\tending\n");
    const struct {
        const char* typed;
        std::vector<std::string> nearest;
    } cases[] = {
        {"x", {}},
        {"cmr", {}},
        {"comr", {"comer comer 1"}},
        {"cxmxr", {"comer comer 2"}},
        {"cxmxx", {}},
        {"esxrxbir", {"escribir escribir 2"}},
        {"esxrxbxr", {}},
        {"esxrxbxir", {"escribir escribir 3"}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(texts(nearestLexiconVerbs(row.typed, lexicon, 3)), row.nearest) << row.typed;
}

} // namespace
