// The lexicon against what the dictionary says about where each word comes
// from: no verb keeps its setting on the strength of another verb's words
// (podo is podar's, siego segar's) unless data/lexicon-review.tsv lists it;
// the verbs such homographs once misled show their standard forms; and the
// verbs on which Apertium's analyser reads the runner-up setting rather than
// the lexicon's are exactly those the review file gives that ground for.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/ShownWords.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/Lexicon.h"
#include "tools/LexiconEvidence.h"

namespace {

// What the dictionary says about one lexicon verb and its setting.
struct tVerbCheck {
    std::string verb; // UTF-8
    // The words of its setting some other candidate lacks that the dictionary
    // neither derives from this verb nor lists on their own.
    std::vector<std::string> unsupported;
    // The words telling the setting from the best other candidate, each way.
    std::vector<std::string> ownWords, runnerUpWords;
};

// Weighed once for all the tests: it conjugates every candidate of every verb.
const std::vector<tVerbCheck>& verbChecks() {
    static const std::vector<tVerbCheck> checks = [] {
        std::vector<tVerbCheck> result;
        tDictionary dictionary(QUELVORA_DICTIONARY);
        for (const tLexiconEntry& entry : tLexicon::bundled().entries()) {
            std::vector<tLexiconSetting> settings = candidateSettings(entry.infinitive);
            settings.push_back(entry.setting);
            const tVerbEvidence evidence = weighSettings(dictionary, entry.infinitive, settings);
            const std::size_t kept = *evidence.find(entry.setting);
            tVerbCheck check{cp1252ToUtf8(entry.infinitive), {}, {}, {}};
            for (const std::string& word : evidence.distinguishingWords(kept)) {
                const tWordSource source = evidence.sources.at(word);
                if (source != tWordSource::ThisVerb && source != tWordSource::OwnEntry)
                    check.unsupported.push_back(word);
            }
            if (const auto second = evidence.runnerUp(kept)) {
                check.ownWords = evidence.wordsNotIn(kept, *second);
                check.runnerUpWords = evidence.wordsNotIn(*second, kept);
            }
            result.push_back(std::move(check));
        }
        return result;
    }();
    return checks;
}

tLexiconReview review() {
    return readLexiconReview(std::string(QUELVORA_DATA_DIR) + "/lexicon-review.tsv");
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

TEST(LexiconEvidence, DictionaryTellsWhoseWordItIs) {
    tDictionary dictionary(QUELVORA_DICTIONARY);
    ASSERT_TRUE(dictionary.knows("duermo")) << "install hunspell-es for " << QUELVORA_DICTIONARY;
    struct tCase {
        const char* word;
        const char* verb;
        tWordSource source;
    };
    const tCase cases[] = {
        {"sigo", "seguir", tWordSource::ThisVerb},
        {"podo", "poder", tWordSource::OtherVerb},              // podar's
        {"siego", "seguir", tWordSource::OtherVerb},            // segar's
        {"puedo", "poder", tWordSource::OwnEntry},              // listed on its own
        {"cuelo", "colar", tWordSource::ThisVerb},              // colar has two entries
        {"colo", "colar", tWordSource::ThisVerb},               //
        {"prendido", "prender", tWordSource::ThisVerb},         // also an entry of its own
        {"descompuesto", "descomponer", tWordSource::OwnEntry}, // des- + compuesto
        {"visto", "ver", tWordSource::OtherVerb},               // also vestir's
        {"abduzco", "abducir", tWordSource::ThisVerb},
        {"abduje", "abducir", tWordSource::Missing},
        {"evanesco", "evanescer", tWordSource::Missing},
    };
    for (const tCase& c : cases)
        EXPECT_EQ(static_cast<int>(dictionary.source(c.word, c.verb)), static_cast<int>(c.source))
            << c.word << " for " << c.verb;
}

// erguir shows two presents on one line ("yo irgo / yergo", "¡irgue! / ¡yergue!").
TEST(LexiconEvidence, ShownWordsTakeBothFormsOfALine) {
    const std::set<std::string> words = shownWords("erguir", STEM_CHANGE_E_I, RULE_BY_ENDING);
    for (const char* word : {"irgo", "yergo", "irgue", "yergue", "irgas", "yergas", "irgan"})
        EXPECT_TRUE(words.count(word)) << word;
    for (const std::string& word : words)
        EXPECT_EQ(word.find_first_of("/!\xA1"), std::string::npos) << word;
}

TEST(LexiconEvidence, NoSettingRestsOnAnotherVerbsWordsUnreviewed) {
    const tLexiconReview reviewed = review();
    for (const tVerbCheck& check : verbChecks())
        if (!check.unsupported.empty() && !reviewed.verbs.count(check.verb))
            ADD_FAILURE() << check.verb << " keeps its setting with words the dictionary does not "
                          << "give this verb, and no review line: " << joined(check.unsupported);
}

// Verbs whose words another verb also has, with a word their standard
// conjugation shows and one it must not.
TEST(LexiconEvidence, HomographsNoLongerMislead) {
    struct tCase {
        const char* verb;
        const char* shown;
        const char* notShown;
    };
    const tCase cases[] = {
        {"poder", "puedo", "podo"},
        {"seguir", "sigo", "siego"},
        {"hervir", "hiervo", "hervo"},
        {"moler", "muelo", "molo"},
        {"competir", "compito", "competo"},
        {"escocer", "escuezo", "escozo"},
        {"colar", "cuelo", "colo"},
        {"apostar", "apuesto", "aposto"},
        {"prender", "prendido", "preso"},
        {"rehacer",
         "reh\xC3\xAD"
         "ce",
         "rehice"},
        {"sobresalir", "sobresalgo", "sobresalo"},
        {"pudrir", "podrido", "pudrido"},
        {"abducir", "abduzco", "abduco"},
        {"errar", "yerro", "erro"},
        {"desosar", "deshueso", "desueso"},
        {"reinar", "reino", "re\xC3\xADno"},
        {"empeller", "empell\xC3\xB3", "empelli\xC3\xB3"},
    };
    for (const tCase& c : cases) {
        std::string verb;
        ASSERT_TRUE(utf8ToCp1252(c.verb, verb)) << c.verb;
        const auto setting = tLexicon::bundled().find(verb);
        ASSERT_TRUE(setting) << c.verb << " is not in the lexicon";
        std::set<std::string> words;
        for (const std::string& word : shownWords(verb, setting->stemChange, setting->rule))
            words.insert(cp1252ToUtf8(word));
        EXPECT_TRUE(words.count(c.shown)) << c.verb << " lacks " << c.shown;
        EXPECT_FALSE(words.count(c.notShown)) << c.verb << " shows " << c.notShown;
    }
}

TEST(LexiconEvidence, ApertiumDisagreementsAreTheReviewedOnes) {
    std::set<std::string> asked;
    for (const tVerbCheck& check : verbChecks()) {
        asked.insert(check.verb);
        asked.insert(check.ownWords.begin(), check.ownWords.end());
        asked.insert(check.runnerUpWords.begin(), check.runnerUpWords.end());
    }
    std::string error;
    const std::optional<tApertiumAnalyses> apertium = analyseWithApertium(asked, error);
    if (!apertium)
        GTEST_SKIP() << error;
    ASSERT_TRUE(apertium->knowsVerb("seguir"));

    std::set<std::string> disagreements, reviewed;
    for (const tVerbCheck& check : verbChecks())
        if (apertium->readsRunnerUp(check.verb, check.ownWords, check.runnerUpWords))
            disagreements.insert(check.verb);
    for (const auto& [verb, line] : review().verbs)
        if (line.grounds.find("Apertium reads") != std::string::npos)
            reviewed.insert(verb);
    for (const std::string& verb : disagreements)
        EXPECT_TRUE(reviewed.count(verb)) << "Apertium reads another setting of " << verb
                                          << " and the review file does not say so";
    for (const std::string& verb : reviewed)
        EXPECT_TRUE(disagreements.count(verb))
            << "the review file says Apertium reads another setting of " << verb
            << ", but it no longer does";
}

} // namespace
