#pragma once
// The two outputs of the terminal tool for one verb: the tense groups of
// the conjugation pages for people, and one tab-separated row per form for
// scripts. Both are appended to a caller's buffer as UTF-8, so a verb is
// written whole or not at all.

#include <cstdint>
#include <string>

#include "Spanlib.h"

// Where a verb's stem change and rule came from.
enum class tSettingSource {
    Given,   // the command line, the batch line or the data file
    Lexicon, // the lexicon of dictionary verbs
    Rules    // not in the lexicon: no stem change and the model detected
};

// One verb, checked and ready for the engine.
struct tVerbRequest {
    std::string shownInfinitive; // as the user or the file gave it, UTF-8
    std::string infinitive;      // Windows-1252, a valid infinitive
    std::int8_t stemChange = STEM_CHANGE_NONE;
    std::int8_t rule = RULE_BY_ENDING;
    std::string suffix; // Windows-1252, may be empty
    tSettingSource source = tSettingSource::Given;
};

// How a line that differs from the regular conjugation stands out.
enum class tLineMarking {
    Bold,  // ANSI bold, for a terminal
    Marker // a leading "* ", for a file or a pipe
};

class tVerbWriter {
  public:
    tVerbWriter(bool tsv, tLineMarking marking) : tsv_(tsv), marking_(marking) {}

    // Appends the output for one verb to out.
    void append(const tVerbRequest& request, std::string& out);

  private:
    void appendRows(const tVerbRequest& request, std::string& out);
    void appendPages(const tVerbRequest& request, std::string& out);
    void appendLine(const tConjugationLine& line, std::string& out) const;

    bool tsv_;
    tLineMarking marking_;
    bool firstVerb_ = true;
    std::string rowPrefix_; // reused from verb to verb
    tGroupLines lines_;
};

// "contener: stem none (0), rule tener (20)", the suffix when there is one,
// and ", from the lexicon" or ", from the rules" when none was given.
std::string verbHeading(const tVerbRequest& request);
// ", from the lexicon", ", from the rules", or "" for a given setting.
const char* settingSourceName(tSettingSource source);
