// prefix-measure: how well a prefixed verb is conjugated like its base,
// measured over the lexicon itself. Every lexicon verb that is a prefix and
// another lexicon verb (desatar: des + atar) is predicted from that verb,
// as if it were left out of the lexicon, and the prediction is compared
// with its own stem change and rule. Prints the hit rate of the prefixes
// the program uses, then of each candidate prefix alone, beside the rules'
// proposal (no stem change and proposedRule) for the same verbs.
//
// Usage: prefix-measure [--misses]   (--misses lists every verb missed)
// The lexicon is the one compiled in, so rebuilding after data/lexicon.tsv
// changes measures the new one: cmake --build BUILD --target measure-prefixes

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/ModelDetect.h"
#include "lexicon/Lexicon.h"
#include "lexicon/VerbPrefixes.h"

namespace {

// The prefixes the program uses and others that Spanish verbs are formed
// with, measured alike so that the list can be checked as the lexicon grows.
const std::vector<std::string> candidates = {
    "a",  "ab",    "ad",  "ante", "anti", "auto", "bien", "circun", "co",  "com", "con",   "contra",
    "de", "des",   "di",  "dis",  "e",    "em",   "en",   "entre",  "es",  "ex",  "extra", "im",
    "in", "inter", "mal", "o",    "ob",   "per",  "pos",  "pre",    "pro", "re",  "retro", "semi",
    "so", "sobre", "son", "sor",  "sos",  "su",   "sub",  "super",  "sus", "tra", "trans", "tras",
};

struct tTally {
    int verbs = 0;
    int hits = 0;       // the base's setting is the verb's own
    int ruleHits = 0;   // the rules' proposal is the verb's own
    int differ = 0;     // the base's setting is not the rules' proposal
    int differHits = 0; // ... and is the verb's own
    std::vector<std::string> misses;
};

std::string settingText(const tLexiconSetting& setting) {
    return lexiconStemName(setting.stemChange) + " " + lexiconRuleName(setting.rule);
}

void count(tTally& tally, const tLexiconEntry& entry, const tPrefixSplit& split,
           const tLexicon& lexicon) {
    const tLexiconSetting predicted = *lexicon.find(split.base);
    tVerbContainer record;
    record.spanish.infinitive = entry.infinitive;
    tLexiconSetting byRules;
    byRules.rule = static_cast<std::int8_t>(proposedRule(record));
    ++tally.verbs;
    tally.ruleHits += byRules == entry.setting ? 1 : 0;
    if (!(predicted == byRules)) {
        ++tally.differ;
        tally.differHits += predicted == entry.setting ? 1 : 0;
    }
    if (predicted == entry.setting)
        ++tally.hits;
    else
        tally.misses.push_back(cp1252ToUtf8(entry.infinitive) + " (" + settingText(entry.setting) +
                               ") from " + cp1252ToUtf8(split.base) + " (" +
                               settingText(predicted) + ")");
}

double percent(int part, int whole) {
    return whole == 0 ? 0.0 : 100.0 * part / whole;
}

void print(const std::string& name, const tTally& tally, bool misses) {
    std::printf("%-8s %6d %6d %6.1f%% %6d %6.1f%% %6d %6d  %s\n", name.c_str(), tally.verbs,
                tally.hits, percent(tally.hits, tally.verbs), tally.ruleHits,
                percent(tally.ruleHits, tally.verbs), tally.differ, tally.differHits,
                tally.hits >= tally.ruleHits ? "holds" : "fails");
    if (misses)
        for (const std::string& miss : tally.misses)
            std::printf("         miss: %s\n", miss.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const bool misses = argc > 1 && std::strcmp(argv[1], "--misses") == 0;
    const tLexicon& lexicon = tLexicon::bundled();
    std::printf("lexicon: %zu verbs; a base has at least %zu letters\n\n", lexicon.entries().size(),
                minimumBaseLength);
    std::printf("%-8s %6s %6s %7s %6s %7s %6s %6s\n", "prefix", "verbs", "base", "", "rules", "",
                "differ", "base");

    // The program's own choice: the longest base after any of its prefixes.
    tTally used;
    std::vector<tTally> byPrefix(verbPrefixes().size());
    for (const tLexiconEntry& entry : lexicon.entries())
        if (const auto split = prefixedLexiconVerb(entry.infinitive, lexicon)) {
            count(used, entry, *split, lexicon);
            const auto at = std::find(verbPrefixes().begin(), verbPrefixes().end(), split->prefix);
            count(byPrefix[std::size_t(at - verbPrefixes().begin())], entry, *split, lexicon);
        }
    print("all used", used, false);
    for (std::size_t i = 0; i < verbPrefixes().size(); ++i)
        print(verbPrefixes()[i], byPrefix[i], misses);

    // Each candidate on its own, used by the program or not.
    std::printf("\neach candidate alone:\n");
    for (const std::string& prefix : candidates) {
        tTally tally;
        const std::vector<std::string> one = {prefix};
        for (const tLexiconEntry& entry : lexicon.entries())
            if (const auto split = prefixedLexiconVerb(entry.infinitive, lexicon, one))
                count(tally, entry, *split, lexicon);
        const bool usedPrefix =
            std::find(verbPrefixes().begin(), verbPrefixes().end(), prefix) != verbPrefixes().end();
        print(prefix + (usedPrefix ? "" : " *"), tally, misses && !usedPrefix);
    }
    std::printf("\ncolumns: verbs of the lexicon that are the prefix and another lexicon verb;\n"
                "how many have the setting of that verb, and how many the rules' proposal;\n"
                "where the two differ, how often, and how often the base is right;\n"
                "a prefix holds when its base is right at least as often as the rules;\n"
                "* marks a candidate the program does not use\n");
    return 0;
}
