// lexicon-generator: makes data/lexicon.tsv from the es_ES hunspell
// dictionary. Every verb of the dictionary is conjugated with each setting
// it could plausibly take, and each setting is scored by the words that tell
// the settings apart: a word counts for it when the dictionary derives it
// from this verb or lists it as an entry of its own, against it when the
// dictionary lacks it, and not at all when the dictionary derives it only
// from another verb (podo is podar's, never evidence about poder). The best
// score wins; the engine's own proposal stays on a tie. Apertium's analyser,
// when installed, gives a second opinion on the winner against the runner-up.
// Verbs with rejected words, ties, thin evidence, another verb's words or a
// disagreement go to the review file, whose reviewed lines decide the verb's
// setting when the generator runs again.
//
// Usage: lexicon-generator DICTIONARY LEXICON REVIEW
//   DICTIONARY  the dictionary without .dic/.aff (/usr/share/hunspell/es_ES)
//   LEXICON     the lexicon written (data/lexicon.tsv)
//   REVIEW      the review file, read for its decisions and reasons and
//               written anew (data/lexicon-review.tsv)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/Lexicon.h"
#include "tools/LexiconEvidence.h"

namespace {

// Flags of the es_ES affix file that conjugate a verb.
const std::string verbFlags = "REIX";

// A setting that beats the proposal by fewer words than this is thin evidence.
const int clearMargin = 3;

const std::string notReviewed = "not reviewed";
const std::string apertiumGroundStart = "Apertium reads ";

struct tDictionaryVerb {
    bool flagged = false; // conjugated by the affix file, not a bare entry
};

// A line of the review file as it stands.
struct tReviewLine {
    tLexiconSetting setting;
    std::string apertiumGround; // the "Apertium reads ..." ground, if any
    std::string reason;
};

// What the review file gets about one verb, besides its setting.
struct tVerdict {
    tLexiconSetting setting;
    std::vector<std::string> rejected;
    std::vector<std::string> grounds;
    // For Apertium: the runner-up and the words each shows that the other lacks.
    std::optional<tLexiconSetting> runnerUp;
    std::vector<std::string> ownWords, runnerUpWords;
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

// A bare entry counts as a verb when the dictionary knows its own gerund
// and past participle (estar, soler, acaecer); archaic entries and the
// old words far, fer, her come without them.
bool dictionaryConjugates(tDictionary& dictionary, const std::string& infinitive,
                          tLexiconSetting setting) {
    const tComplexSpanishVerb verb(infinitive, setting.stemChange, setting.rule, std::string());
    return dictionary.knows(cp1252ToUtf8(verb.form(TENSE_PRESENT_PARTICIPLE, 0, 0))) &&
           dictionary.knows(cp1252ToUtf8(verb.form(TENSE_PAST_PARTICIPLE, 0, 0)));
}

// verb -> setting and reason, from the review file as it stands (UTF-8).
// Lines written by hand to decide a verb may leave rejected words and
// grounds as "-".
std::map<std::string, tReviewLine> readReview(const tLexiconReview& file) {
    std::map<std::string, tReviewLine> review;
    for (const auto& [verb, line] : file.verbs) {
        tReviewLine reviewed;
        if (parseLexiconStem(line.stem, reviewed.setting.stemChange) &&
            parseLexiconRule(line.rule, reviewed.setting.rule)) {
            reviewed.reason = line.reason;
            const std::size_t ground = line.grounds.find(apertiumGroundStart);
            if (ground != std::string::npos)
                reviewed.apertiumGround =
                    line.grounds.substr(ground, line.grounds.find("; ", ground) - ground);
            review[verb] = reviewed;
        }
    }
    return review;
}

std::string settingName(const tLexiconSetting& setting) {
    return lexiconStemName(setting.stemChange) + " " + lexiconRuleName(setting.rule);
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// Candidate i beats j by fewer words than clearMargin, and not by every word
// that tells them apart (abrir beats abrido by its one word abierto).
bool thin(const tVerbEvidence& evidence, std::size_t i, std::size_t j) {
    const int margin = evidence.candidates[i].score - evidence.candidates[j].score;
    const int differing =
        static_cast<int>(evidence.wordsNotIn(i, j).size() + evidence.wordsNotIn(j, i).size());
    return margin < std::min(clearMargin, differing);
}

// Weighs a verb's settings and names the grounds for reviewing the one kept:
// the reviewed setting when the review file holds a reasoned line for the
// verb, else the best scored.
tVerdict judge(tDictionary& dictionary, const std::string& infinitive,
               const std::optional<tLexiconSetting>& reviewed) {
    std::vector<tLexiconSetting> settings = candidateSettings(infinitive);
    if (reviewed)
        settings.push_back(*reviewed);
    const tVerbEvidence evidence = weighSettings(dictionary, infinitive, settings);
    const tPick pick = pickSetting(evidence);
    std::size_t chosen = pick.chosen;
    tVerdict verdict;
    // The proposal stays unless it is clearly beaten.
    if (chosen != 0 && !pick.twoEntries && thin(evidence, chosen, 0)) {
        verdict.grounds.push_back("thin evidence for " +
                                  settingName(evidence.candidates[chosen].setting) + " (" +
                                  joined(evidence.wordsNotIn(chosen, 0)) + ")");
        chosen = 0;
    }
    if (reviewed) {
        const std::size_t kept = *evidence.find(*reviewed);
        if (kept != chosen)
            verdict.grounds.push_back("kept by review over " +
                                      settingName(evidence.candidates[chosen].setting));
        chosen = kept;
    }
    const tCandidate& candidate = evidence.candidates[chosen];
    verdict.setting = candidate.setting;
    for (const std::string& word : candidate.words)
        if (!dictionary.knows(word))
            verdict.rejected.push_back(word);
    const std::optional<std::size_t> runnerUp = evidence.runnerUp(chosen);
    if (!runnerUp)
        return verdict;
    const tCandidate& second = evidence.candidates[*runnerUp];
    verdict.runnerUp = second.setting;
    verdict.ownWords = evidence.wordsNotIn(chosen, *runnerUp);
    verdict.runnerUpWords = evidence.wordsNotIn(*runnerUp, chosen);
    if (pick.twoEntries && chosen == pick.chosen)
        verdict.grounds.push_back("the dictionary derives both this and " +
                                  settingName(evidence.candidates[pick.plain].setting) +
                                  " from the verb, so the irregular one is kept");
    else if (second.score == candidate.score)
        verdict.grounds.push_back("tie with " + settingName(second.setting));
    else if (thin(evidence, chosen, *runnerUp))
        verdict.grounds.push_back("thin evidence over " + settingName(second.setting));
    std::vector<std::string> others;
    for (const std::string& word : evidence.distinguishingWords(chosen))
        if (evidence.sources.at(word) == tWordSource::OtherVerb)
            others.push_back(word);
    if (!others.empty())
        verdict.grounds.push_back("words the dictionary derives from other verbs: " +
                                  joined(others));
    return verdict;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lexicon-generator DICTIONARY LEXICON REVIEW\n";
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::string path = argv[1];
    const auto verbs = readDictionaryVerbs(path + ".dic");
    if (verbs.empty()) {
        std::cerr << "lexicon-generator: no verbs in " << path << ".dic\n";
        return 1;
    }
    const tLexiconReview reviewFileRead = readLexiconReview(argv[3]);
    if (!reviewFileRead.faults.empty()) {
        for (const std::string& fault : reviewFileRead.faults)
            std::cerr << "lexicon-generator: " << argv[3] << " " << fault << '\n';
        return 1; // a decision or reason would be lost
    }
    const auto review = readReview(reviewFileRead);
    tDictionary dictionary(path);

    std::map<std::string, tVerdict> verdicts; // UTF-8 infinitive
    std::size_t bareLeftOut = 0, keptByReview = 0;
    for (const auto& [infinitive, entry] : verbs) {
        const std::string utf8 = cp1252ToUtf8(infinitive);
        const auto line = review.find(utf8);
        std::optional<tLexiconSetting> reviewed;
        if (line != review.end() && line->second.reason != notReviewed)
            reviewed = line->second.setting;
        tVerdict verdict = judge(dictionary, infinitive, reviewed);
        if (!entry.flagged && !dictionaryConjugates(dictionary, infinitive, verdict.setting)) {
            ++bareLeftOut;
            continue;
        }
        if (!verdict.rejected.empty())
            verdict.grounds.insert(verdict.grounds.begin(), "rejected words");
        for (const std::string& ground : verdict.grounds)
            keptByReview += ground.compare(0, 15, "kept by review ") == 0;
        verdicts.emplace(utf8, std::move(verdict));
    }

    // Apertium reads the words that tell each verb's setting from its runner-up, in one run.
    std::set<std::string> asked;
    for (const auto& [verb, verdict] : verdicts)
        if (verdict.runnerUp) {
            asked.insert(verb);
            asked.insert(verdict.ownWords.begin(), verdict.ownWords.end());
            asked.insert(verdict.runnerUpWords.begin(), verdict.runnerUpWords.end());
        }
    std::string apertiumError;
    const std::optional<tApertiumAnalyses> apertium = analyseWithApertium(asked, apertiumError);
    std::size_t disagreements = 0;
    if (!apertium) {
        // Without Apertium the readings found last time stand, so no reviewed line is lost.
        std::cerr << "lexicon-generator: " << apertiumError
                  << "; Apertium's readings are kept from the review file as it stands\n";
        for (auto& [verb, verdict] : verdicts) {
            const auto line = review.find(verb);
            if (line != review.end() && !line->second.apertiumGround.empty() &&
                line->second.setting == verdict.setting) {
                verdict.grounds.push_back(line->second.apertiumGround);
                ++disagreements;
            }
        }
    } else
        for (auto& [verb, verdict] : verdicts)
            if (verdict.runnerUp &&
                apertium->readsRunnerUp(verb, verdict.ownWords, verdict.runnerUpWords)) {
                verdict.grounds.push_back(apertiumGroundStart + settingName(*verdict.runnerUp) +
                                          " (" + joined(verdict.runnerUpWords) + ")");
                ++disagreements;
            }

    std::ofstream lexicon(argv[2], std::ios::binary);
    std::ofstream reviewFile(argv[3], std::ios::binary);
    lexicon << "# The verbs of the es_ES hunspell dictionary (Debian hunspell-es, GPL-3+ or\n"
               "# LGPL-3+ or MPL-1.1+) with the stem change and rule that conjugate them.\n"
               "# Made by tools/LexiconGenerator.cpp (cmake --build BUILD --target lexicon).\n"
               "# Columns: infinitive, stem (- o>ue e>ie e>i e>ye o>hue i>\xC3\xAD u>\xC3\xBA),\n"
               "# rule (ending, regular, or the model verb andar .. ver). UTF-8.\n";
    reviewFile
        << "# Lexicon verbs whose setting the es_ES dictionary does not settle alone:\n"
           "# words it lacks, a tie or thin evidence, words it derives only from other\n"
           "# verbs, two settings it derives both, or Apertium reading the runner-up.\n"
           "# Made by the lexicon generator. A reviewed line (reason other than\n"
           "# \"" +
               notReviewed +
               "\") decides the verb's setting and keeps its reason when it\n"
               "# runs again. Columns: verb, stem, rule, rejected words (space-separated,\n"
               "# - for none), grounds (written by the generator; \"; \" between), reason.\n";
    std::size_t reviewed = 0, unreviewed = 0;
    for (const auto& [verb, verdict] : verdicts) {
        const std::string stem = lexiconStemName(verdict.setting.stemChange);
        const std::string rule = lexiconRuleName(verdict.setting.rule);
        lexicon << verb << '\t' << stem << '\t' << rule << '\n';
        if (verdict.grounds.empty())
            continue;
        ++reviewed;
        const auto line = review.find(verb);
        const std::string reason = line != review.end() ? line->second.reason : notReviewed;
        unreviewed += reason == notReviewed;
        std::string grounds;
        for (const std::string& ground : verdict.grounds)
            grounds += (grounds.empty() ? "" : "; ") + ground;
        reviewFile << verb << '\t' << stem << '\t' << rule << '\t'
                   << (verdict.rejected.empty() ? "-" : joined(verdict.rejected)) << '\t' << grounds
                   << '\t' << reason << '\n';
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu verbs, %zu to review (%zu not yet reviewed, %zu kept by review over the "
                "score, %zu where Apertium reads the runner-up); %zu bare entries left out; "
                "%.1f s\n",
                verdicts.size(), reviewed, unreviewed, keptByReview, disagreements, bareLeftOut,
                seconds);
    return lexicon && reviewFile ? 0 : 1;
}
