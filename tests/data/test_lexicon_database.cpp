// The bundled database and the lexicon conjugate each verb they share the
// same way: the words the pages show with the stored setting are those shown
// with the lexicon's, unless data/lexicon-database-differences.tsv lists the
// verb with the reason the two differ on purpose. Every listed verb must
// still differ, so the file never keeps stale lines.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/ShownWords.h"
#include "lexicon/Lexicon.h"
#include "support/BundledDatabase.h"

namespace {

struct tDifferences {
    std::map<std::string, std::string> reasons; // UTF-8 infinitive as stored -> reason
    std::vector<std::string> faults;
};

tDifferences readDifferences() {
    tDifferences differences;
    std::ifstream file(std::string(QUELVORA_DATA_DIR) + "/lexicon-database-differences.tsv");
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string verb, reason;
        if (!std::getline(fields, verb, '\t') || !std::getline(fields, reason) || reason.empty())
            differences.faults.push_back("line " + std::to_string(number) + ": " + line);
        else if (!differences.reasons.emplace(verb, reason).second)
            differences.faults.push_back("line " + std::to_string(number) + " repeats " + verb);
    }
    return differences;
}

std::string settingText(std::int8_t stemChange, std::int8_t rule) {
    return lexiconStemName(stemChange) + " " + lexiconRuleName(rule);
}

TEST(LexiconDatabase, DifferencesFileIsWellFormed) {
    for (const std::string& fault : readDifferences().faults)
        ADD_FAILURE() << "lexicon-database-differences.tsv " << fault;
}

// A verb the database holds twice (two senses) is listed when either differs.
TEST(LexiconDatabase, SharedVerbsShowTheSameWordsOrAreListed) {
    ASSERT_FALSE(bundledVerbs().empty());
    const std::map<std::string, std::string> listed = readDifferences().reasons;
    std::set<std::string> differing; // listed verbs found to differ
    for (const tVerbContainer& record : bundledVerbs()) {
        const tSpanishContainer& spanish = record.spanish;
        const auto setting = tLexicon::bundled().find(spanish.infinitive);
        if (!setting)
            continue; // outside the lexicon: nothing to agree with
        const std::string base = withoutReflexiveSe(spanish.infinitive);
        if (shownWords(base, spanish.stemChange, spanish.rule) ==
            shownWords(base, setting->stemChange, setting->rule))
            continue;
        const std::string verb = cp1252ToUtf8(spanish.infinitive);
        if (listed.count(verb))
            differing.insert(verb);
        else
            ADD_FAILURE() << verb << ": the database has "
                          << settingText(spanish.stemChange, spanish.rule) << ", the lexicon "
                          << settingText(setting->stemChange, setting->rule)
                          << "; list it with a reason if that is meant";
    }
    for (const auto& entry : listed)
        EXPECT_TRUE(differing.count(entry.first))
            << entry.first << " is listed as differing but the database and lexicon agree on it "
            << "(or do not share it)";
}

} // namespace
