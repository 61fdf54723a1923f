#pragma once
// What the es_ES dictionary (and, as a second opinion, Apertium's Spanish
// analyser) says about the settings a verb could take. The lexicon
// generator picks each verb's setting with it; the data tests hold the
// lexicon against it. Words are UTF-8 here; infinitives and settings go to
// the engine in Windows-1252.

#include <hunspell/hunspell.hxx>

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "lexicon/Lexicon.h"

// Where the dictionary gets a word from, seen from one verb.
enum class tWordSource {
    ThisVerb,  // derived from the verb or its reflexive entry (sigo: seguir)
    OwnEntry,  // an entry of its own no other verb accounts for (puedo; descompuesto,
               // which the dictionary also derives from the adjective compuesto)
    OtherVerb, // derived from another verb only (podo, for poder: podar's)
    Missing    // not a word of the dictionary
};

class tDictionary {
  public:
    // path: the dictionary without .dic/.aff (/usr/share/hunspell/es_ES).
    explicit tDictionary(const std::string& path);
    bool knows(const std::string& word);
    tWordSource source(const std::string& word, const std::string& infinitive);

  private:
    const std::vector<std::string>& stems(const std::string& word);
    Hunspell hunspell_;
    std::unordered_map<std::string, bool> known_;
    std::unordered_map<std::string, std::vector<std::string>> stems_;
};

// The engine's own proposal for an infinitive it does not know (Windows-1252,
// without "se"): no stem change and the proposed rule.
tLexiconSetting proposedSetting(const std::string& infinitive);

// The settings worth weighing: the proposal first, then each stem change the
// engine could apply to the stem vowel with the detected rule, the ending's,
// regular, and every model whose name ends like the verb.
std::vector<tLexiconSetting> candidateSettings(const std::string& infinitive);

struct tCandidate {
    tLexiconSetting setting;
    std::set<std::string> words; // the shown words, UTF-8
    // Among the words not every candidate shows: those of this verb or
    // entries of their own, less those the dictionary lacks.
    int score = 0;
};

struct tVerbEvidence {
    std::string infinitive; // Windows-1252
    // One per distinct set of words, in the order the settings were given:
    // a later setting that shows the same words as an earlier one is dropped.
    std::vector<tCandidate> candidates;
    // The source of every word some candidate lacks.
    std::map<std::string, tWordSource> sources;

    // The candidate showing the same words as the setting, if any.
    std::optional<std::size_t> find(const tLexiconSetting& setting) const;
    // The words of candidate i that some other candidate lacks.
    std::vector<std::string> distinguishingWords(std::size_t i) const;
    // The words of candidate i that candidate j lacks.
    std::vector<std::string> wordsNotIn(std::size_t i, std::size_t j) const;
    // The best candidate other than i (the first of the best on a tie).
    std::optional<std::size_t> runnerUp(std::size_t i) const;
    // Both show only words this verb's entries derive where they differ:
    // the dictionary conjugates it both ways (colar: colo and cuelo).
    bool bothDerived(std::size_t i, std::size_t j) const;
};

// Conjugates every setting given (candidateSettings, and the lexicon's own
// when a test asks) and weighs its words.
tVerbEvidence weighSettings(tDictionary& dictionary, const std::string& infinitive,
                            const std::vector<tLexiconSetting>& settings);

struct tPick {
    std::size_t chosen = 0;
    bool tie = false;        // another candidate scores the same
    bool twoEntries = false; // the irregular one of two the dictionary both derives
    std::size_t plain = 0;   // with twoEntries: the tied candidate it was kept over
};

// The best score wins; on a tie the first candidate (the engine's proposal)
// stays, unless the dictionary derives both it and a tied candidate with a
// stem change or a model from this very verb: then the irregular one wins
// (colar: cuelo, apostar: apuesto), as the dictionary's second entry is the
// regular sense or the regional form.
tPick pickSetting(const tVerbEvidence& evidence);

// data/lexicon-review.tsv: per verb the setting kept, the words the
// dictionary rejects of it, the grounds the generator found for review and
// the reviewer's reason.
struct tLexiconReviewLine {
    std::string stem, rule;
    std::string words; // space-separated, empty for none ("-" in the file)
    std::string grounds, reason;
};

struct tLexiconReview {
    std::map<std::string, tLexiconReviewLine> verbs; // UTF-8 infinitive
    std::vector<std::string> faults;                 // malformed or repeated lines
};

// Reads the review file; a missing file reads as empty.
tLexiconReview readLexiconReview(const std::string& path);

// Apertium's Spanish analyser (lt-proc with the apertium-eng-spa data).
struct tApertiumAnalyses {
    // word -> the lemmas of its verb readings (UTF-8)
    std::map<std::string, std::set<std::string>> verbLemmas;
    bool knowsVerb(const std::string& infinitive) const; // the infinitive reads as itself
    // How many of the words Apertium reads as forms of the infinitive.
    std::size_t formsOf(const std::string& infinitive, const std::vector<std::string>& words) const;
    // Apertium's verdict on a verb's setting against its runner-up, given the
    // words each shows that the other lacks: true when it reads more of the
    // runner-up's words than of the setting's as forms of the verb. False
    // when it does not know the verb.
    bool readsRunnerUp(const std::string& infinitive, const std::vector<std::string>& ownWords,
                       const std::vector<std::string>& runnerUpWords) const;
};

extern const char* const apertiumSpanishAnalyser; // the .bin file lt-proc reads

// Runs lt-proc once over all the words; nullopt with a message in error when
// lt-proc or its data is missing or fails.
std::optional<tApertiumAnalyses> analyseWithApertium(const std::set<std::string>& words,
                                                     std::string& error);
