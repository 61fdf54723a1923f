// The bundled lexicon against the dictionary it was made from: every word
// the conjugation pages show for a lexicon verb, conjugated with its
// lexicon setting, is a word of the dictionary, except the words listed for
// that verb in data/lexicon-review.tsv; and the review file lists exactly
// the words rejected, with the setting the lexicon holds and a reason.

#include <gtest/gtest.h>
#include <hunspell/hunspell.hxx>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/ShownWords.h"
#include "lexicon/Lexicon.h"
#include "tools/LexiconEvidence.h"

namespace {

tLexiconReview readReview() {
    return readLexiconReview(std::string(QUELVORA_DATA_DIR) + "/lexicon-review.tsv");
}

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LexiconSpelling, CompiledInCopyIsTheDataFile) {
    const std::string text = fileText(std::string(QUELVORA_DATA_DIR) + "/lexicon.tsv");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(std::string(bundledLexiconText, bundledLexiconSize), text);
    EXPECT_TRUE(tLexicon::bundled().faults().empty());
}

TEST(LexiconSpelling, ReviewFileIsWellFormed) {
    for (const std::string& fault : readReview().faults)
        ADD_FAILURE() << "lexicon-review.tsv " << fault;
}

TEST(LexiconSpelling, RejectedWordsAreExactlyTheReviewedOnes) {
    Hunspell hunspell(QUELVORA_DICTIONARY ".aff", QUELVORA_DICTIONARY ".dic");
    std::unordered_map<std::string, bool> known;
    const auto knows = [&](const std::string& word) {
        const auto found = known.find(word);
        return found != known.end() ? found->second : (known[word] = hunspell.spell(word));
    };
    ASSERT_TRUE(knows("duermo")) << "install hunspell-es for " << QUELVORA_DICTIONARY;

    std::map<std::string, tLexiconReviewLine> review = readReview().verbs;
    for (const tLexiconEntry& entry : tLexicon::bundled().entries()) {
        const tLexiconSetting setting = entry.setting;
        std::string rejected;
        for (const std::string& word :
             shownWords(entry.infinitive, setting.stemChange, setting.rule)) {
            const std::string utf8 = cp1252ToUtf8(word);
            if (!knows(utf8))
                rejected += (rejected.empty() ? "" : " ") + utf8;
        }
        const std::string verb = cp1252ToUtf8(entry.infinitive);
        const auto reviewed = review.find(verb);
        if (reviewed == review.end()) {
            EXPECT_EQ(rejected, "") << verb << " has rejected words and no review line";
            continue;
        }
        EXPECT_EQ(reviewed->second.words, rejected) << verb;
        EXPECT_EQ(reviewed->second.stem, lexiconStemName(setting.stemChange)) << verb;
        EXPECT_EQ(reviewed->second.rule, lexiconRuleName(setting.rule)) << verb;
        review.erase(reviewed);
    }
    for (const auto& stale : review)
        ADD_FAILURE() << "review line for a verb the lexicon lacks: " << stale.first;
}

} // namespace
