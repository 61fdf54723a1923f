#pragma once
// The two outputs of the terminal tool for one verb: the tense groups of
// the conjugation pages for people, and one tab-separated row per form for
// scripts. Both are appended to a caller's buffer as UTF-8, so a verb is
// written whole or not at all.

#include <cstdint>
#include <string>

#include "Spanlib.h"

// One verb, checked and ready for the engine.
struct tVerbRequest {
    std::string shownInfinitive; // as the user or the file gave it, UTF-8
    std::string infinitive;      // Windows-1252, a valid infinitive
    std::int8_t stemChange = STEM_CHANGE_NONE;
    std::int8_t rule = RULE_BY_ENDING;
    std::string suffix; // Windows-1252, may be empty
};

// How a line that differs from the regular conjugation stands out.
enum class tLineMarking {
    Bold,  // ANSI bold, for a terminal
    Marker // a leading "* ", for a file or a pipe
};

class tVerbWriter {
  public:
    tVerbWriter(bool tsv, tLineMarking marking,
                const tConjugationOptions& options = tConjugationOptions())
        : tsv_(tsv), marking_(marking), options_(options) {}

    // Appends the output for one verb to out.
    void append(const tVerbRequest& request, std::string& out);

  private:
    void appendRows(const tVerbRequest& request, std::string& out);
    void appendPages(const tVerbRequest& request, std::string& out);
    void appendLine(const tConjugationLine& line, std::string& out) const;
    void appendRow(std::int8_t tense, int subject, int variant, const std::string& form,
                   std::string& out) const;

    bool tsv_;
    tLineMarking marking_;
    tConjugationOptions options_; // spelling, and vos rows and lines
    bool firstVerb_ = true;
    std::string rowPrefix_; // reused from verb to verb
    tGroupLines lines_;
    tConjugationLine vosLine_;
};

// "contener: stem none (0), rule tener (20)", and the suffix when there is one.
std::string verbHeading(const tVerbRequest& request);
