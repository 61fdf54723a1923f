// The lexicon: reading its data file, looking verbs up (reflexive ones
// through their base), completion, and the settings the bundled lexicon
// holds for verbs whose conjugation is well known.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/ModelVerbs.h"
#include "conjugation/StemChanges.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/Lexicon.h"
#include "support/engine_test_text.h"

namespace {

// Three fields per line, separated by tabs: infinitive, stem change ("-" for none) and rule,
// either "ending" or a model verb. The text deliberately mixes in a comment, a blank line, a CRLF
// ending, accented letters and unsorted verbs; dormir and dormitar share a beginning for the
// completion test.
const char* const smallLexicon = "# comment\n"
                                 "pedir\te>i\tending\n"
                                 "dormir\to>ue\tending\r\n"
                                 "\n"
                                 "o\xC3\xADr\t-\to\xC3\xADr\n"
                                 "contener\t-\ttener\n"
                                 "enviar\ti>\xC3\xAD\tending\n"
                                 "dormitar\t-\tending\n";

// The comment, the blank line and the carriage return must not count as faults, hence the check
// that the list is empty before the order is looked at.
TEST(Lexicon, ReadsLinesInAnyOrderAndSortsThem) {
    const tLexicon lexicon(smallLexicon);
    EXPECT_TRUE(lexicon.faults().empty());
    std::vector<std::string> infinitives;
    for (const tLexiconEntry& entry : lexicon.entries())
        infinitives.push_back(utf8(entry.infinitive));
    EXPECT_EQ(infinitives, (std::vector<std::string>{"contener", "dormir", "dormitar", "enviar",
                                                     "oír", "pedir"}));
}

// Shared by the small-lexicon and the bundled-lexicon suites. In rows with known false the two
// settings are never compared, so their zeros are mere fillers.
struct LookupCase {
    const char* label;
    const char* infinitive; // UTF-8
    bool known;
    std::int8_t stemChange;
    std::int8_t rule;
};

class LexiconLookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LexiconLookupTest, FindsTheSettingOrNothing) {
    const LookupCase& row = GetParam();
    const tLexicon lexicon(smallLexicon);
    const auto found = lexicon.find(cp(row.infinitive));
    // Fatal on purpose: the lines below dereference the optional, which must not happen when a
    // known verb was not found.
    ASSERT_EQ(found.has_value(), row.known);
    if (row.known) {
        EXPECT_EQ(*found, (tLexiconSetting{row.stemChange, row.rule}));
    }
}

// A reflexive verb has no line of its own: dormirse is answered with dormir's setting. Taking the
// ending off "se" leaves an empty base, which must count as unknown. Lookup needs the whole word
// with its exact accents and case, so "dorm", "oir" and "Dormir" find nothing although near
// matches exist.
const LookupCase lookupCases[] = {
    {"StemChange", "dormir", true, STEM_CHANGE_O_UE, RULE_BY_ENDING},
    {"Model", "contener", true, STEM_CHANGE_NONE, RULE_LIKE_TENER},
    {"AccentedInfinitive", "oír", true, STEM_CHANGE_NONE, RULE_LIKE_OIR},
    {"AccentedStemChange", "enviar", true, STEM_CHANGE_I_ACCENT, RULE_BY_ENDING},
    {"ReflexiveThroughItsBase", "dormirse", true, STEM_CHANGE_O_UE, RULE_BY_ENDING},
    {"AccentedReflexive", "oírse", true, STEM_CHANGE_NONE, RULE_LIKE_OIR},
    {"AccentMatters", "oir", false, 0, 0},
    {"CaseMatters", "Dormir", false, 0, 0},
    {"Unknown", "hablar", false, 0, 0},
    {"PrefixOfAVerb", "dorm", false, 0, 0},
    {"SeAloneIsNoVerb", "se", false, 0, 0},
    {"Empty", "", false, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Lexicon, LexiconLookupTest, testing::ValuesIn(lookupCases),
                         caseLabel<LookupCase>);

// Two verbs start with "dor", so a limit of 10 gives both and a limit of 1 keeps the first in
// sorted order. A complete verb completes to itself, and the empty prefix matches all six entries,
// which fit under the limit.
TEST(Lexicon, CompletesAPrefixInOrderUpToTheLimit) {
    const tLexicon lexicon(smallLexicon);
    EXPECT_EQ(lexicon.completions("dor", 10), (std::vector<std::string>{"dormir", "dormitar"}));
    EXPECT_EQ(lexicon.completions("dor", 1), (std::vector<std::string>{"dormir"}));
    EXPECT_EQ(lexicon.completions("dormir", 10), (std::vector<std::string>{"dormir"}));
    EXPECT_TRUE(lexicon.completions("x", 10).empty());
    EXPECT_EQ(lexicon.completions("", 10).size(), lexicon.entries().size());
}

struct FaultCase {
    const char* label;
    const char* line;
};

class LexiconFaultTest : public testing::TestWithParam<FaultCase> {};

// The bad line follows a good one, which shows two things at once: line numbers in faults count
// from 1, and one malformed line does not cost the others.
TEST_P(LexiconFaultTest, MalformedLineIsListedAndLeftOut) {
    const tLexicon lexicon(std::string("pedir\te>i\tending\n") + GetParam().line + "\n");
    EXPECT_EQ(lexicon.faults(), (std::vector<std::string>{"line 2"}));
    ASSERT_EQ(lexicon.entries().size(), 1u);
    EXPECT_EQ(lexicon.entries()[0].infinitive, "pedir");
}

// Each row breaks one rule of the format: too few or too many fields, names that are nearly right
// ("o-ue" for "o>ue"), a word without an infinitive ending, a reflexive verb where the base
// belongs, a capital, and a lone 0xED byte, which is no valid UTF-8 before an "r".
const FaultCase faultCases[] = {
    {"NoRule", "dormir\to>ue"},
    {"ExtraField", "dormir\to>ue\tending\tx"},
    {"UnknownStem", "dormir\to-ue\tending"},
    {"UnknownRule", "dormir\to>ue\tby-ending"},
    {"NotAnInfinitive", "hola\t-\tending"},
    {"Reflexive", "dormirse\to>ue\tending"},
    {"UpperCase", "Dormir\to>ue\tending"},
    {"NotUtf8", "o\xEDr\t-\to\xC3\xADr"},
};
INSTANTIATE_TEST_SUITE_P(Lexicon, LexiconFaultTest, testing::ValuesIn(faultCases),
                         caseLabel<FaultCase>);

// The two lines disagree about the stem change, so the result tells which one won. The fault names
// the verb, not a line number.
TEST(Lexicon, RepeatedVerbKeepsTheFirstLine) {
    const tLexicon lexicon("dormir\to>ue\tending\ndormir\t-\tending\n");
    EXPECT_EQ(lexicon.faults(), (std::vector<std::string>{"repeated dormir"}));
    EXPECT_EQ(lexicon.find("dormir"), (tLexiconSetting{STEM_CHANGE_O_UE, RULE_BY_ENDING}));
}

// Reads each value's name back. Starting from -1 catches a parser that reports success without
// writing its result, and the cast to int makes a failure print a number, since an int8_t would be
// streamed as a character.
TEST(Lexicon, NamesReadBackToTheirValues) {
    for (std::int8_t stem = 0; stem < STEM_CHANGE_KIND_COUNT; ++stem) {
        std::int8_t read = -1;
        EXPECT_TRUE(parseLexiconStem(lexiconStemName(stem), read)) << int(stem);
        EXPECT_EQ(read, stem);
    }
    for (std::int8_t rule = 0; rule < RULE_COUNT; ++rule) {
        std::int8_t read = -1;
        EXPECT_TRUE(parseLexiconRule(lexiconRuleName(rule), read)) << int(rule);
        EXPECT_EQ(read, rule);
    }
    // The round trip above would still pass if both directions changed their spelling together, so
    // two names are pinned to their literal text.
    EXPECT_EQ(lexiconStemName(STEM_CHANGE_U_ACCENT), "u>ú");
    EXPECT_EQ(lexiconRuleName(RULE_LIKE_REIR), "reír");
}

// Well-known verbs of every kind the generator has to tell apart.
class BundledLexiconTest : public testing::TestWithParam<LookupCase> {};

// Compares the names rather than the numbers, so that a failure reads as "o>ue" against "-". This
// loses nothing, because names that read back to their values are distinct.
TEST_P(BundledLexiconTest, HoldsTheSettingThatConjugatesTheVerb) {
    const LookupCase& row = GetParam();
    const auto found = tLexicon::bundled().find(cp(row.infinitive));
    ASSERT_TRUE(found.has_value()) << row.infinitive;
    EXPECT_EQ(lexiconStemName(found->stemChange), lexiconStemName(row.stemChange));
    EXPECT_EQ(lexiconRuleName(found->rule), lexiconRuleName(row.rule));
}

// The stem change names a kind, not the letter in the verb: jugar is listed under o>ue for juego
// and adquirir under e>ie for adquiero. Enviar has no stem change here, unlike in the small
// lexicon, whose settings are only test text.
const LookupCase bundledCases[] = {
    {"Hablar", "hablar", true, STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"Dormir", "dormir", true, STEM_CHANGE_O_UE, RULE_BY_ENDING},
    {"Pensar", "pensar", true, STEM_CHANGE_E_IE, RULE_BY_ENDING},
    {"Pedir", "pedir", true, STEM_CHANGE_E_I, RULE_BY_ENDING},
    {"Jugar", "jugar", true, STEM_CHANGE_O_UE, RULE_BY_ENDING},
    {"Adquirir", "adquirir", true, STEM_CHANGE_E_IE, RULE_BY_ENDING},
    // The ending's own rule stresses -iar and -uar (envío, actúo); cambio is regular.
    {"Enviar", "enviar", true, STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"Cambiar", "cambiar", true, STEM_CHANGE_NONE, RULE_REGULAR},
    {"Actuar", "actuar", true, STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"Averiguar", "averiguar", true, STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"Ahusar", "ahusar", true, STEM_CHANGE_U_ACCENT, RULE_BY_ENDING},
    {"Contener", "contener", true, STEM_CHANGE_NONE, RULE_LIKE_TENER},
    {"Oir", "oír", true, STEM_CHANGE_NONE, RULE_LIKE_OIR},
    {"Sonreir", "sonreír", true, STEM_CHANGE_NONE, RULE_LIKE_REIR},
    {"Estar", "estar", true, STEM_CHANGE_NONE, RULE_LIKE_ESTAR},
    {"Soler", "soler", true, STEM_CHANGE_O_UE, RULE_BY_ENDING},
    {"ReflexiveBase", "dormirse", true, STEM_CHANGE_O_UE, RULE_BY_ENDING},
};
INSTANTIATE_TEST_SUITE_P(Lexicon, BundledLexiconTest, testing::ValuesIn(bundledCases),
                         caseLabel<LookupCase>);

} // namespace
