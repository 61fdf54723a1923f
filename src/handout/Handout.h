#pragma once
// What a teacher prints or exports: the conjugation of chosen verbs in
// chosen tense groups and persons, as a block per verb like the pages, or as
// a grid of verbs x persons for one tense group; optionally a worksheet with
// blanks in place of the forms and an answer key. No Qt.
//
// The model holds Windows-1252 texts like the records; every writer gives
// UTF-8. The window's HTML, CSV and Markdown exports and the terminal tool's
// --format use the same writers, so both give the same text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conjugation/ConjugationPages.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"

enum class tHandoutLayout : std::uint8_t {
    Blocks, // a block per verb: its groups, a line per person, as on the pages
    Grid,   // one tense group (the first chosen): a row per verb, a column per person
};

enum class tWorksheet : std::uint8_t {
    None,
    AllForms,       // every form a blank
    IrregularForms, // only the forms that differ from the regular conjugation
};

enum class tHandoutFormat : std::uint8_t { Text, Tsv, Csv, Markdown, Html };

struct tHandoutChoice {
    std::vector<int> groups; // indices into tenseGroups, in the order given
    std::array<bool, SUBJECT_COUNT> persons{true, true, true, true, true, true};
    bool english = true;       // the English meaning beside each infinitive
    bool boldIrregular = true; // irregular forms marked (bold, or "* " in text)
    tWorksheet worksheet = tWorksheet::None;
    tHandoutLayout layout = tHandoutLayout::Blocks;
    tConjugationOptions forms; // spelling; voseo adds the vos line where vos has its own form
};

struct tHandoutLine {
    std::int8_t person = SUBJECT_YO; // SUBJECT_YO .. SUBJECT_ELLOS, or SUBJECT_COUNT for vos
    std::string pronoun;             // "yo", "vos"; empty in the commands
    std::string form;                // the line without its pronoun: "tengo", "¡ten!", "me lavo"
    std::string text;                // the page's whole line: "yo tengo"
    bool irregular = false;          // differs from the regular conjugation
    bool blank = false;              // a worksheet blank
};

// A form Spanish does not use (soleré, yo lluevo: DefectiveVerbs.h) has no
// line: a handout is what learners study from, so it never shows one. Its
// person is kept in unused, so the grid keeps the cell (a dash) and a group
// left without lines says "not used" under its caption.
struct tHandoutGroup {
    int group = 0;       // index into tenseGroups
    std::string caption; // "Imperfect Subjunctive #1"
    std::vector<tHandoutLine> lines;
    std::vector<std::int8_t> unused; // persons chosen whose form is not in use, as line.person
};

struct tHandoutBlock {
    std::string infinitive; // "tener"
    std::string english;    // "to have", with the clarifier; empty without English
    std::vector<tHandoutGroup> groups;
};

struct tHandout {
    tHandoutChoice choice;
    std::vector<tHandoutBlock> blocks; // records with an invalid infinitive are left out
    bool hasBlanks() const;
};

// The vos line stands right after the tú line and is chosen with tú.
tHandout makeHandout(const std::vector<tVerbContainer>& verbs, const tHandoutChoice& choice);

// The whole handout in one format, UTF-8. Text, Markdown and HTML write a
// worksheet's answer key after it (HTML on a page of its own); answerKey
// alone writes only the key. TSV and CSV are one row per form, for other
// tools: verb, English, tense, person, form, irregular (blanks never apply).
//
// The answer key holds exactly the blanked lines, filled in, in the sheet's
// order and layout (groups and verbs without a blank are left out). Forms
// not in use have no row, no blank and no card. Text
// marks an irregular line with a leading "* " and, in the grid, an irregular
// cell with "*"; Markdown and HTML put the form in bold. CSV follows RFC 4180
// with LF line ends; a TSV field's tabs and line breaks become blanks.
std::string writeHandout(const tHandout& handout, tHandoutFormat format);
std::string writeAnswerKey(const tHandout& handout, tHandoutFormat format);

// A handout of blocks written one verb at a time, for more verbs than are
// worth holding (the terminal tool's --batch): start(), verb() for each
// record and end() together give what writeHandout gives for those records.
// Blocks without a worksheet only: a grid's columns and an answer key need
// every verb first. The texts are UTF-8; the start holds the HTML head or the
// TSV and CSV header row, the end the HTML closing tags.
class tHandoutStreamWriter {
  public:
    tHandoutStreamWriter(const tHandoutChoice& choice, tHandoutFormat format);

    std::string start() const;
    std::string verb(const tVerbContainer& record); // empty for an invalid infinitive
    std::string end() const;

  private:
    tHandout handout_; // the choice only: the marks are read from it
    tHandoutFormat format_;
    std::vector<int> groups_;
    bool first_ = true;
};

// A grid of more verbs than are worth holding. Its columns, and in text their
// widths, depend on every verb, so the verbs are given twice: measure() for
// each, then start(), verb() for each in the same order, and end(). Together
// they give what writeHandout gives for those records in the grid layout,
// without a worksheet; memory stays that of one verb.
class tHandoutGridWriter {
  public:
    tHandoutGridWriter(const tHandoutChoice& choice, tHandoutFormat format);
    ~tHandoutGridWriter();
    tHandoutGridWriter(const tHandoutGridWriter&) = delete;
    tHandoutGridWriter& operator=(const tHandoutGridWriter&) = delete;

    void measure(const tVerbContainer& record);
    std::string start();                            // the columns are those measured so far
    std::string verb(const tVerbContainer& record); // empty for an invalid infinitive
    std::string end() const;

  private:
    struct tState;
    std::unique_ptr<tState> state_;
};

// The answer key as a handout of its own: the blanked lines filled in, and
// only the groups and blocks that hold one.
tHandout answerKeyOf(const tHandout& handout);

// One part of the HTML of a long handout, a whole document, for a printer
// that lays out a part at a time: the blocks (or the grid rows) of handout
// and no answer key (the key is printed from answerKeyOf in parts of its
// own; keyHeading heads its first part). In the block layout, skipGroups
// leaves out the first block's heading and as many of its first groups, as
// the part goes on with a verb begun in the part before.
std::string writeHtmlPart(const tHandout& handout, std::size_t skipGroups, bool keyHeading);

// Flashcards of the chosen verbs, groups and persons, one card per form:
// Anki's notes as tab-separated text (front: infinitive, tense and person
// with the English meaning; back: the form; tags: tense, model, difficulty),
// or a comma-separated "term,definition" file as Quizlet-like tools import.
// Anki's text starts with its #separator, #html and #tags column header
// lines; the CSV has no header row. The front carries the English meaning
// when choice.english is set and the record has English; the tags are the
// group's key, "model-" and the model verb (or "regular"), "difficulty-N".
enum class tFlashcardFormat : std::uint8_t { AnkiTsv, QuizletCsv };
std::string writeFlashcards(const std::vector<tVerbContainer>& verbs, const tHandoutChoice& choice,
                            tFlashcardFormat format);

// The English meaning beside an infinitive: "to have (possess)", or empty
// for a record without English.
std::string handoutEnglish(const tEnglishContainer& english);

// A tense group's caption as one lower-case word, for tags and the terminal
// tool's --tense: "preterite", "imperfect-subjunctive-1". Empty for an index
// out of range.
std::string tenseGroupKey(int group);
