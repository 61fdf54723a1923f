// Every word the conjugation pages show for a bundled verb must be a word
// of the Spanish dictionary, except the reviewed exceptions listed, with a
// reason, in data/hunspell-exceptions.tsv; and every exception listed must
// still be produced, so the file never keeps stale entries.

#include <gtest/gtest.h>
#include <hunspell/hunspell.hxx>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/Vocabulary.h"
#include "support/BundledDatabase.h"

namespace {

using tVerbWord = std::pair<std::string, std::string>; // infinitive, word (UTF-8)

struct tExceptions {
    // Keyed by verb and word together, so a word excused for one verb is still reported for
    // another.
    std::set<tVerbWord> words;
    std::vector<std::string> faults; // malformed lines
};

// Faults are collected, not reported, because two tests read the file and only
// ExceptionsFileIsWellFormed turns them into failures.
tExceptions readExceptions() {
    tExceptions exceptions;
    std::ifstream file(std::string(QUELVORA_DATA_DIR) + "/hunspell-exceptions.tsv");
    std::string line;
    // Comments and blank lines are counted too, so the number in a fault is the line's place in
    // the file.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string verb, word, reason;
        // The first two fields end at a tab and the reason takes the rest of the line, later tabs
        // included. A line with only a verb and a word is a fault, as is one with an empty reason.
        if (!std::getline(fields, verb, '\t') || !std::getline(fields, word, '\t') ||
            !std::getline(fields, reason) || reason.empty())
            exceptions.faults.push_back("line " + std::to_string(number) + ": " + line);
        else if (!exceptions.words.insert({verb, word}).second)
            exceptions.faults.push_back("line " + std::to_string(number) + " repeats " + verb +
                                        " " + word);
    }
    return exceptions;
}

// The verb part of a page line: without the subject name, the "¡" and "!"
// of a command and the "no " of the negative command.
std::string verbPart(const std::string& line, bool command) {
    if (command) {
        // Dropping one byte at each end works because the text is still in code page 1252, where
        // "¡" is a single byte; in UTF-8 it takes two. "¡no hables!" becomes "no hables", then
        // "hables".
        std::string text = line.substr(1, line.size() - 2);
        return text.compare(0, 3, "no ") == 0 ? text.substr(3) : text;
    }
    // Cuts through the first blank: "yo me lavo" leaves "me lavo". With no blank, npos + 1 wraps
    // to 0 and the whole line is kept.
    return line.substr(line.find(' ') + 1);
}

// Every distinct word the conjugation pages show for the verb, in UTF-8.
std::set<std::string> wordsShown(const tVerbContainer& verb) {
    std::set<std::string> words;
    for (const tTenseGroupSpec& group : tenseGroups) {
        tGroupLines lines;
        conjugationLines(verb, group, lines);
        const bool command =
            group.tense == TENSE_AFFIRMATIVE_COMMAND || group.tense == TENSE_NEGATIVE_COMMAND;
        for (const tConjugationLine& line : lines) {
            if (!line.shown)
                continue;
            // Compound forms and pronouns are split at blanks, so "he hablado" is checked as two
            // words.
            std::istringstream split(verbPart(line.text, command));
            std::string word;
            while (split >> word)
                words.insert(cp1252ToUtf8(word));
        }
    }
    return words;
}

class SpanishDictionary {
  public:
    SpanishDictionary()
        : hunspell_(
              std::make_unique<Hunspell>(QUELVORA_DICTIONARY ".aff", QUELVORA_DICTIONARY ".dic")) {}
    // Answers are remembered because words such as "he" or "me" recur across verbs. Filling the
    // cache is why the method is not const.
    bool knows(const std::string& word) {
        const auto known = cache_.find(word);
        if (known != cache_.end())
            return known->second;
        return cache_[word] = hunspell_->spell(word);
    }

  private:
    std::unique_ptr<Hunspell> hunspell_;
    std::map<std::string, bool> cache_;
};

TEST(BundledSpelling, ExceptionsFileIsWellFormed) {
    for (const std::string& fault : readExceptions().faults)
        ADD_FAILURE() << "hunspell-exceptions.tsv " << fault;
}

TEST(BundledSpelling, DictionaryIsInstalled) {
    std::ifstream dictionary(QUELVORA_DICTIONARY ".dic");
    ASSERT_TRUE(dictionary.good()) << "install hunspell-es for " << QUELVORA_DICTIONARY;
    SpanishDictionary spanish;
    EXPECT_TRUE(spanish.knows("hablo"));
    // A dictionary that accepted everything would let the main test pass without checking
    // anything, so a misspelling must be refused.
    EXPECT_FALSE(spanish.knows("hablamo"));
}

TEST(BundledSpelling, EveryWordShownIsInTheDictionaryOrAnException) {
    const std::set<tVerbWord> exceptions = readExceptions().words;
    std::set<tVerbWord> unknown;
    std::set<tVerbWord> produced;
    SpanishDictionary spanish;
    for (const tVerbContainer& verb : bundledVerbs()) {
        // The exceptions are compared as UTF-8, so the stored infinitive is converted before it
        // becomes half of the key.
        const std::string infinitive = cp1252ToUtf8(verb.spanish.infinitive);
        for (const std::string& word : wordsShown(verb)) {
            const tVerbWord entry{infinitive, word};
            // Recorded before the dictionary is asked, since the stale check below needs every
            // pair shown, known or not.
            produced.insert(entry);
            if (!spanish.knows(word) && exceptions.count(entry) == 0)
                unknown.insert(entry);
        }
    }
    // The verb and word are printed with a tab between them, as in the exceptions file, where a
    // reason must follow.
    for (const auto& [verb, word] : unknown)
        ADD_FAILURE() << "not in the dictionary: " << verb << '\t' << word;
    for (const tVerbWord& entry : exceptions)
        EXPECT_TRUE(produced.count(entry) != 0)
            << "stale exception, no longer produced: " << entry.first << '\t' << entry.second;
}

} // namespace
