// lexicon-generator: makes data/lexicon.tsv from the es_ES hunspell
// dictionary. Every verb of the dictionary is conjugated with each setting
// it could plausibly take, and the simplest setting whose shown words the
// dictionary all accepts is kept. Verbs no setting fits wholly keep the
// one with the fewest rejected words; those words go to the review file.
//
// Usage: lexicon-generator DICTIONARY LEXICON REVIEW
//   DICTIONARY  the dictionary without .dic/.aff (/usr/share/hunspell/es_ES)
//   LEXICON     the lexicon written (data/lexicon.tsv)
//   REVIEW      the review file, read for its reasons and written anew
//               (data/lexicon-review.tsv)

#include <hunspell/hunspell.hxx>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "Codepage.h"
#include "ComplexVerb.h"
#include "InfinitiveText.h"
#include "Lexicon.h"
#include "ModelDetect.h"
#include "ModelVerbs.h"
#include "ShownWords.h"
#include "Vocabulary.h"

namespace {

// Flags of the es_ES affix file that conjugate a verb.
const std::string verbFlags = "REIX";

struct tDictionaryVerb {
    bool flagged = false; // conjugated by the affix file, not a bare entry
};

class tSpeller {
  public:
    explicit tSpeller(const std::string& dictionary)
        : hunspell_((dictionary + ".aff").c_str(), (dictionary + ".dic").c_str()) {}
    bool knows(const std::string& utf8) {
        const auto found = cache_.find(utf8);
        if (found != cache_.end())
            return found->second;
        return cache_[utf8] = hunspell_.spell(utf8);
    }

  private:
    Hunspell hunspell_;
    std::unordered_map<std::string, bool> cache_;
};

struct tJudged {
    tLexiconSetting setting;
    std::vector<std::string> rejected; // UTF-8
};

// The infinitives (Windows-1252, without "se") of the dictionary's verb
// entries; a bare entry has no affix flags (archaic verbs, and verbs whose
// forms the dictionary lists one by one, like estar).
std::map<std::string, tDictionaryVerb> readDictionaryVerbs(const std::string& dicPath) {
    std::map<std::string, tDictionaryVerb> verbs;
    std::ifstream dic(dicPath);
    std::string line;
    std::getline(dic, line); // the entry count
    while (std::getline(dic, line)) {
        const std::size_t slash = line.find('/');
        const std::string flags = slash == std::string::npos ? "" : line.substr(slash + 1);
        std::string word;
        if (!utf8ToCp1252(line.substr(0, slash), word) || lowerCaseSpanish(word) != word ||
            !isValidInfinitive(word))
            continue;
        word = withoutReflexiveSe(word);
        if (!isValidInfinitive(word))
            continue;
        const bool flagged = flags.find_first_of(verbFlags) != std::string::npos;
        if (!flagged && !flags.empty())
            continue; // a noun or adjective in -ar, -er, -ir (alféizar, éter)
        verbs[word].flagged |= flagged;
    }
    return verbs;
}

std::string stemOf(const std::string& infinitive) {
    return infinitive.substr(0, infinitive.size() - 2);
}

// The engine changes the vowel nearest the end of the root (never its last
// letter), so only the kinds that can stand for that vowel are tried, the
// vowel's own kinds first: jugar takes o>ue on its u, adquirir e>ie on its
// i, but ahusar is ahúso, not ahueso.
std::vector<std::int8_t> candidateStemChanges(const std::string& infinitive) {
    const std::string root = stemOf(infinitive);
    char vowel = 0;
    for (std::size_t i = root.size() < 2 ? 0 : root.size() - 1; i-- > 0;)
        if (std::string("aeiou").find(root[i]) != std::string::npos) {
            vowel = root[i];
            break;
        }
    const bool irVerb = endsWith(infinitive, "ir") || endsWith(infinitive, "\xEDr");
    std::vector<std::int8_t> kinds{STEM_CHANGE_NONE};
    switch (vowel) {
    case 'o':
        kinds.insert(kinds.end(), {STEM_CHANGE_O_UE, STEM_CHANGE_O_HUE});
        break;
    case 'e':
        kinds.push_back(STEM_CHANGE_E_IE);
        if (irVerb)
            kinds.push_back(STEM_CHANGE_E_I);
        kinds.push_back(STEM_CHANGE_E_YE);
        break;
    case 'i':
        kinds.insert(kinds.end(), {STEM_CHANGE_I_ACCENT, STEM_CHANGE_E_IE});
        break;
    case 'u':
        kinds.insert(kinds.end(), {STEM_CHANGE_U_ACCENT, STEM_CHANGE_O_UE});
        break;
    default:
        break;
    }
    return kinds;
}

// The detected rule first, then the plain ones, then every model whose
// name ends like the infinitive (bendecir may follow decir or not).
std::vector<std::int8_t> candidateRules(const std::string& infinitive) {
    tVerbContainer record;
    record.spanish.infinitive = infinitive;
    std::vector<std::int8_t> rules{static_cast<std::int8_t>(detectModelRule(record))};
    const auto add = [&rules](std::int8_t rule) {
        for (std::int8_t known : rules)
            if (known == rule)
                return;
        rules.push_back(rule);
    };
    add(RULE_BY_ENDING);
    add(RULE_REGULAR);
    for (const tModelVerb& model : modelVerbs) {
        const std::string name = model.name;
        if (name.size() >= 3 && infinitive.size() >= model.minimumLetters &&
            endsWith(infinitive, name.substr(name.size() - 3)))
            add(model.rule);
    }
    return rules;
}

std::vector<std::string> rejectedWords(tSpeller& speller, const std::string& infinitive,
                                       tLexiconSetting setting, std::size_t enough) {
    std::vector<std::string> rejected;
    for (const std::string& word : shownWords(infinitive, setting.stemChange, setting.rule)) {
        const std::string utf8 = cp1252ToUtf8(word);
        if (!speller.knows(utf8)) {
            rejected.push_back(utf8);
            if (rejected.size() >= enough)
                break;
        }
    }
    return rejected;
}

// The first fully accepted setting in order of simplicity: the detected
// rule with no stem change, then with each stem change, then the other
// rules the same way. Otherwise the one with the fewest rejected words,
// except that a model the detection names (a compound such as desandar)
// keeps its model: the dictionary's gaps in a rare compound's tenses
// (desanduviera) say less than the model it was built on.
tJudged judge(tSpeller& speller, const std::string& infinitive) {
    const std::vector<std::int8_t> stems = candidateStemChanges(infinitive);
    const std::vector<std::int8_t> rules = candidateRules(infinitive);
    const bool modelDetected = rules.front() >= RULE_LIKE_ANDAR;
    tJudged best;
    bool haveBest = false;
    for (std::int8_t rule : rules)
        for (std::int8_t stem : stems) {
            const tLexiconSetting setting{stem, rule};
            // Counting stops once a setting is no better than the best so far.
            const std::size_t enough = haveBest ? best.rejected.size() : std::size_t(-1);
            std::vector<std::string> rejected = rejectedWords(speller, infinitive, setting, enough);
            if (rejected.empty())
                return {setting, {}};
            const bool keepsModel = modelDetected && haveBest && rule != rules.front();
            if (!keepsModel && (!haveBest || rejected.size() < best.rejected.size())) {
                best = {setting, std::move(rejected)};
                haveBest = true;
            }
        }
    return best;
}

// A bare entry counts as a verb when the dictionary knows its own gerund
// and past participle (estar, soler, acaecer); archaic entries and the
// old words far, fer, her come without them.
bool dictionaryConjugates(tSpeller& speller, const std::string& infinitive,
                          tLexiconSetting setting) {
    const tComplexSpanishVerb verb(infinitive, setting.stemChange, setting.rule, std::string());
    return speller.knows(cp1252ToUtf8(verb.form(TENSE_PRESENT_PARTICIPLE, 0, 0))) &&
           speller.knows(cp1252ToUtf8(verb.form(TENSE_PAST_PARTICIPLE, 0, 0)));
}

// verb -> reason, from the review file as it stands.
std::map<std::string, std::string> readReasons(const std::string& path) {
    std::map<std::string, std::string> reasons;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (fields.size() == 5)
            reasons[fields[0]] = fields[4];
    }
    return reasons;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lexicon-generator DICTIONARY LEXICON REVIEW\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string dictionary = argv[1];
    const auto verbs = readDictionaryVerbs(dictionary + ".dic");
    if (verbs.empty()) {
        std::cerr << "lexicon-generator: no verbs in " << dictionary << ".dic\n";
        return 1;
    }
    const auto reasons = readReasons(argv[3]);
    tSpeller speller(dictionary);
    std::ofstream lexicon(argv[2], std::ios::binary);
    std::ofstream review(argv[3], std::ios::binary);
    lexicon << "# The verbs of the es_ES hunspell dictionary (Debian hunspell-es, GPL-3+ or\n"
               "# LGPL-3+ or MPL-1.1+) with the stem change and rule that conjugate them.\n"
               "# Made by tools/LexiconGenerator.cpp (cmake --build BUILD --target lexicon).\n"
               "# Columns: infinitive, stem (- o>ue e>ie e>i e>ye o>hue i>\xC3\xAD u>\xC3\xBA),\n"
               "# rule (ending, regular, or the model verb andar .. ver). UTF-8.\n";
    review << "# Lexicon verbs for which no setting gives only words the es_ES dictionary\n"
              "# knows: the setting kept, the words rejected, and the reason.\n"
              "# Made by the lexicon generator; reasons are kept when it runs again.\n"
              "# Columns: verb, stem, rule, rejected words (space-separated), reason.\n";
    std::size_t kept = 0, accepted = 0, reviewed = 0, bareLeftOut = 0;
    for (const auto& [infinitive, entry] : verbs) {
        const tJudged judged = judge(speller, infinitive);
        if (!entry.flagged && !dictionaryConjugates(speller, infinitive, judged.setting)) {
            ++bareLeftOut;
            continue;
        }
        const std::string utf8 = cp1252ToUtf8(infinitive);
        const std::string stem = lexiconStemName(judged.setting.stemChange);
        const std::string rule = lexiconRuleName(judged.setting.rule);
        lexicon << utf8 << '\t' << stem << '\t' << rule << '\n';
        ++kept;
        if (judged.rejected.empty()) {
            ++accepted;
            continue;
        }
        ++reviewed;
        const auto reason = reasons.find(utf8);
        review << utf8 << '\t' << stem << '\t' << rule << '\t';
        for (std::size_t i = 0; i < judged.rejected.size(); ++i)
            review << (i ? " " : "") << judged.rejected[i];
        review << '\t' << (reason != reasons.end() ? reason->second : "not reviewed") << '\n';
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu verbs, %zu with every shown word accepted, %zu to review; "
                "%zu bare entries left out; %.1f s\n",
                kept, accepted, reviewed, bareLeftOut, seconds);
    return lexicon && review ? 0 : 1;
}
