#pragma once
// The outputs of the terminal tool for one verb: the tense groups of the
// conjugation pages for people, one tab-separated row per form for scripts,
// or one row with how irregular the verb is. All are appended to a caller's buffer as UTF-8, so a
// verb is written whole or not at all.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/Lexicon.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"

// Where a verb's stem change and rule came from.
enum class tSettingSource {
    Given,   // the command line, the batch line or the data file
    Lexicon, // the lexicon of dictionary verbs
    Prefix,  // not in the lexicon, but a prefix and a lexicon verb: that verb's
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
    std::string base;    // UTF-8: for a Prefix source, the lexicon verb followed
    std::string english; // UTF-8 meaning put after the heading ("to have"), or empty
};

// What the pages and rows show: --tense, --person, --no-marks and
// --defective. The default shows everything, marked, as without those options.
struct tVerbSelection {
    std::vector<int> groups; // indices into tenseGroups, in the order shown; empty: all
    std::array<bool, SUBJECT_COUNT> persons{true, true, true, true, true, true}; // vos with tú
    bool marks = true;         // differing lines in bold or with "* "
    bool unusedColumn = false; // rows: an eighth column, "not used" for a form not in use
};

// How a line that differs from the regular conjugation stands out.
enum class tLineMarking {
    Bold,  // ANSI bold, for a terminal
    Marker // a leading "* ", for a file or a pipe
};

enum class tVerbOutput {
    Pages,     // the conjugation pages
    Rows,      // --tsv: one row per form
    Difficulty // --difficulty: one row per verb
};

class tVerbWriter {
  public:
    tVerbWriter(tVerbOutput output, tLineMarking marking,
                const tConjugationOptions& options = tConjugationOptions(),
                const tVerbSelection& selection = tVerbSelection())
        : output_(output), marking_(marking), options_(options), selection_(selection) {}

    // Appends the output for one verb to out.
    void append(const tVerbRequest& request, std::string& out);

  private:
    void appendRows(const tVerbRequest& request, std::string& out);
    void appendPages(const tVerbRequest& request, std::string& out);
    void appendDifficulty(const tVerbRequest& request, std::string& out) const;
    void appendLine(const tConjugationLine& line, std::string& out) const;
    void appendRow(std::int8_t tense, int subject, int variant, const std::string& form, bool used,
                   std::string& out) const;
    bool tenseChosen(std::int8_t tense, int variant) const;
    bool personChosen(int subject) const;

    tVerbOutput output_;
    tLineMarking marking_;
    tConjugationOptions options_; // spelling, and vos rows and lines
    tVerbSelection selection_;
    bool firstVerb_ = true;
    std::string rowPrefix_; // reused from verb to verb
    tGroupLines lines_;
    tConjugationLine vosLine_;
};

// The words a page line or a row adds for a form Spanish does not use
// (soleré, yo lluevo: DefectiveVerbs.h).
extern const char* const notUsedText; // "not used"

// One --find row, UTF-8: form, infinitive, stem, rule, tense, subject,
// variant and "exact" or "accent-blind", tab-separated. Stem and rule are
// the names --stem and --rule take; tense is its name ("preterite", "past
// participle"), subject its pronoun, "vos", or "-" for a form of no person.
void appendFoundForm(const tFoundForm& row, std::string& out);

// "contener: stem none (0), rule tener (20)", the suffix when there is one,
// and ", from the lexicon", ", prefix of seguir" or ", from the rules" when
// none was given.
std::string verbHeading(const tVerbRequest& request);
// Where the setting came from, as --detect names it: "lexicon", "prefix of
// seguir" or "rules"; "" for a given setting.
std::string settingSourceName(const tVerbRequest& request);
