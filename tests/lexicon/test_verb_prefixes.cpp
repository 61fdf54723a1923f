// The setting proposed for an infinitive: the lexicon's, a prefixed verb's
// base's (desaprobar like aprobar), or the rules'.

#include <gtest/gtest.h>

#include <string>

#include "conjugation/ModelVerbs.h"
#include "conjugation/StemChanges.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormLookup.h"
#include "support/engine_test_text.h"

namespace {

// Built around the splits the cases need. "desatar" can be read as des + atar or de + satar, and
// the two bases have different stem changes, so the setting as well as the base shows which was
// taken. "ver" and "oír" are there as bases that are present but too short to be followed.
const char* const smallLexicon = "aprobar\to>ue\tending\n"
                                 "atar\t-\tending\n"
                                 "satar\to>ue\tending\n"
                                 "restar\t-\tending\n"
                                 "invertir\te>ie\tending\n"
                                 "tentar\te>ie\tending\n"
                                 "poner\t-\tponer\n"
                                 "ver\t-\tver\n"
                                 "o\xC3\xADr\t-\to\xC3\xADr\n"
                                 "seguir\te>i\tending\n";

// What one infinitive should be given: the setting, where it came from and, for a prefixed verb,
// the base it was taken from.
struct ProposalCase {
    const char* label;
    const char* infinitive; // UTF-8
    tSettingOrigin origin;
    const char* base; // UTF-8, empty unless origin is Prefix
    std::int8_t stemChange;
    std::int8_t rule;
};

class ProposalTest : public testing::TestWithParam<ProposalCase> {};

// The setting is compared whatever the origin, so the rules' own proposals are pinned too, not
// just those copied from the lexicon.
TEST_P(ProposalTest, ProposesTheSettingAndItsOrigin) {
    const ProposalCase& row = GetParam();
    const tLexicon lexicon(smallLexicon);
    const tProposedSetting proposal = proposeSetting(cp(row.infinitive), lexicon);
    EXPECT_EQ(proposal.origin, row.origin);
    EXPECT_EQ(utf8(proposal.base), row.base);
    EXPECT_EQ(proposal.setting, (tLexiconSetting{row.stemChange, row.rule}));
}

// The lexicon comes first, then a prefix with a known base, then the rules. "contrarrestar" is
// contra + restar with the r doubled after a vowel, so one r must be dropped to find the base; in
// "subrestar" the b before it keeps the r single. "prever" would be pre + ver, but that base is
// too short, and the rules give the model of ver by themselves. A text that is no infinitive ends
// as RULE_REGULAR.
const ProposalCase proposalCases[] = {
    {"LexiconVerb", "aprobar", tSettingOrigin::Lexicon, "", STEM_CHANGE_O_UE, RULE_BY_ENDING},
    {"LexiconReflexive", "aprobarse", tSettingOrigin::Lexicon, "", STEM_CHANGE_O_UE,
     RULE_BY_ENDING},
    {"PrefixedStemChange", "desaprobar", tSettingOrigin::Prefix, "aprobar", STEM_CHANGE_O_UE,
     RULE_BY_ENDING},
    {"PrefixedReflexive", "desaprobarse", tSettingOrigin::Prefix, "aprobar", STEM_CHANGE_O_UE,
     RULE_BY_ENDING},
    {"CapitalsLowered", "DESAPROBAR", tSettingOrigin::Prefix, "aprobar", STEM_CHANGE_O_UE,
     RULE_BY_ENDING},
    {"IrVerb", "reinvertir", tSettingOrigin::Prefix, "invertir", STEM_CHANGE_E_IE, RULE_BY_ENDING},
    {"Model", "sobreponer", tSettingOrigin::Prefix, "poner", STEM_CHANGE_NONE, RULE_LIKE_PONER},
    {"TwoPrefixes", "reaprobar", tSettingOrigin::Prefix, "aprobar", STEM_CHANGE_O_UE,
     RULE_BY_ENDING},
    // de + satar and des + atar: the longer base wins.
    {"LongestBase", "desatar", tSettingOrigin::Prefix, "satar", STEM_CHANGE_O_UE, RULE_BY_ENDING},
    {"DoubledR", "contrarrestar", tSettingOrigin::Prefix, "restar", STEM_CHANGE_NONE,
     RULE_BY_ENDING},
    {"SingleRAfterAConsonant", "subrestar", tSettingOrigin::Prefix, "restar", STEM_CHANGE_NONE,
     RULE_BY_ENDING},
    // Too short a base to trust (redar, sudar, coser are no compounds);
    // the model verbs' compounds are the rules' anyway.
    {"ShortBase", "prever", tSettingOrigin::Rules, "", STEM_CHANGE_NONE, RULE_LIKE_VER},
    {"ShortAccentedBase", "deso\xC3\xADr", tSettingOrigin::Rules, "", STEM_CHANGE_NONE,
     RULE_LIKE_OIR},
    // in- keeps fewer bases' settings than the rules (intentar, inventar).
    {"LeftOutPrefix", "intentar", tSettingOrigin::Rules, "", STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"NoPrefix", "perseguir", tSettingOrigin::Rules, "", STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"UnknownBase", "deszorbacar", tSettingOrigin::Rules, "", STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"PrefixAlone", "desar", tSettingOrigin::Rules, "", STEM_CHANGE_NONE, RULE_BY_ENDING},
    {"NoInfinitive", "desaprob", tSettingOrigin::Rules, "", STEM_CHANGE_NONE, RULE_REGULAR},
};
INSTANTIATE_TEST_SUITE_P(VerbPrefixes, ProposalTest, testing::ValuesIn(proposalCases),
                         caseLabel<ProposalCase>);

// Verbs the bundled lexicon lacks, whose conjugation is well known.
struct BundledCase {
    const char* label;
    const char* infinitive; // UTF-8
    // The base is never reflexive: desaprobarse is expected to follow aprobar.
    const char* base;
    // There is no column for the rule, because the test compares the whole setting with the base's
    // own entry.
    std::int8_t stemChange;
};

class BundledProposalTest : public testing::TestWithParam<BundledCase> {};

TEST_P(BundledProposalTest, FollowsTheBaseOfTheBundledLexicon) {
    const BundledCase& row = GetParam();
    // The premise of each row: were the verb in the bundled lexicon, its origin would be Lexicon
    // and the prefix would not be tried. A verb added to the lexicon later stops here, with the
    // cause plain to see.
    ASSERT_FALSE(tLexicon::bundled().find(cp(row.infinitive)));
    const tProposedSetting proposal = proposeSetting(cp(row.infinitive));
    EXPECT_EQ(proposal.origin, tSettingOrigin::Prefix);
    EXPECT_EQ(utf8(proposal.base), row.base);
    EXPECT_EQ(proposal.setting.stemChange, row.stemChange);
    // Compares with what the lexicon holds for the base, rule included, so a changed entry for the
    // base needs no change here unless its stem change differs from the row.
    EXPECT_EQ(proposal.setting, *tLexicon::bundled().find(proposal.base));
}

const BundledCase bundledCases[] = {
    {"Desaprobar", "desaprobar", "aprobar", STEM_CHANGE_O_UE},
    {"Desconcertar", "desconcertar", "concertar", STEM_CHANGE_E_IE},
    {"Sobrecalentar", "sobrecalentar", "calentar", STEM_CHANGE_E_IE},
    {"Superpoblar", "superpoblar", "poblar", STEM_CHANGE_O_UE},
    {"Reinvertir", "reinvertir", "invertir", STEM_CHANGE_E_IE},
    {"Reflexive", "desaprobarse", "aprobar", STEM_CHANGE_O_UE},
};
INSTANTIATE_TEST_SUITE_P(VerbPrefixes, BundledProposalTest, testing::ValuesIn(bundledCases),
                         caseLabel<BundledCase>);

// An invented verb without a known prefix or base falls to the rules, and its base stays empty
// rather than holding the verb itself.
TEST(VerbPrefixes, LexiconVerbIsItsOwnAndAnUnknownOneTheRules) {
    EXPECT_EQ(proposeSetting("dormir").origin, tSettingOrigin::Lexicon);
    const tProposedSetting unknown = proposeSetting("zorbacar");
    EXPECT_EQ(unknown.origin, tSettingOrigin::Rules);
    EXPECT_TRUE(unknown.base.empty());
}

} // namespace

// A form of a prefixed verb the lexicon lacks: the rows name it with its
// base's setting; a verb the lexicon has is found by findFormInLexicon.
TEST(VerbPrefixes, FindsTheFormOfAPrefixedVerb) {
    // Traced for "desapruebo": without des- it is "apruebo", the yo present of aprobar with o>ue,
    // and the row is then named after the prefixed verb. Exactly one reading is expected.
    const tLexicon lexicon(smallLexicon);
    const std::vector<tFoundForm> rows = findFormOfPrefixedVerb(cp("desapruebo"), lexicon);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(utf8(rows[0].form), "desapruebo");
    EXPECT_EQ(utf8(rows[0].infinitive), "desaprobar");
    EXPECT_EQ(rows[0].stemChange, STEM_CHANGE_O_UE);
    EXPECT_EQ(rows[0].tense, TENSE_PRESENT);
    EXPECT_EQ(rows[0].subject, SUBJECT_YO);

    // The doubled r must be undone to reach "resto" and restored in the infinitive reported. Only
    // the first row is looked at, so further readings of the form would not fail this.
    const std::vector<tFoundForm> doubled = findFormOfPrefixedVerb(cp("contrarresto"), lexicon);
    ASSERT_FALSE(doubled.empty());
    EXPECT_EQ(utf8(doubled[0].infinitive), "contrarrestar");
    // A command with its pronoun attached: the row names the reflexive infinitive, although the
    // lexicon holds only aprobar.
    const std::vector<tFoundForm> reflexive = findFormOfPrefixedVerb(cp("desapruébate"), lexicon);
    ASSERT_EQ(reflexive.size(), 1u);
    EXPECT_EQ(utf8(reflexive[0].infinitive), "desaprobarse");
    EXPECT_EQ(reflexive[0].tense, TENSE_AFFIRMATIVE_COMMAND);
}

// Each text fails for its own reason: "apruebo" belongs to a verb the lexicon has, in- is no
// prefix to follow, "ver" is too short a base for "desver" and "prevé", "desaprueboo" is no form
// of anything, "des" leaves nothing after the prefix, and the last is empty.
TEST(VerbPrefixes, FindsNoFormWithoutAPrefixedVerbToFollow) {
    const tLexicon lexicon(smallLexicon);
    for (const char* typed : {"apruebo", "inventa", "desver", "prevé", "desaprueboo", "des", ""})
        EXPECT_TRUE(findFormOfPrefixedVerb(cp(typed), lexicon).empty()) << typed;
}
