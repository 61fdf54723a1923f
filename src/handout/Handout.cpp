/*
 * Conjugates verb records into blocks of groups and lines, then writes them as text, Markdown,
 * HTML, tab- or comma-separated rows, or flashcards. Every route goes through makeBlock, and the
 * format writers read only the blocks it fills. A whole handout is written in one call, with its
 * answer key derived from the blanked lines and sent through the same body writers.
 * tHandoutStreamWriter works verb by verb instead, asking for start, verb and end in that order.
 * tHandoutGridWriter needs two passes over the records, measure for each and then start, verb for
 * each, end, because the columns depend on every row.
 */
#include "handout/Handout.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>

#include "conjugation/Codepage.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/Texts.h"
#include "conjugation/Voseo.h"
#include "lexicon/EnglishMeaning.h"

// Every writer builds Windows-1252 text, where one byte is one letter (the
// grid's columns are measured so), and converts the whole at the end.

namespace {

// One byte here, so a dash cell counts as one column when the text grid is measured; it grows to
// several bytes only in the final conversion to UTF-8.
const char* const emDash = "\x97";      // U+2014 in Windows-1252
const char* const textBlank = "______"; // a blank in text and in the grid
// Already markup, so it must not go through htmlEscaped.
const char* const htmlBlank = "<span class=\"blank\">______________</span>";
// The headings and column titles stand in the table of texts.
const char* const verbColumn = englishText(tTextId::HandoutVerbColumn);
const char* const englishColumn = englishText(tTextId::HandoutEnglishColumn);
const char* const answerKey = englishText(tTextId::HandoutAnswerKey);

// The persons in the order the lines stand: vos right after tú.
constexpr std::int8_t personOrder[SUBJECT_COUNT + 1] = {
    SUBJECT_YO,       SUBJECT_TU,       SUBJECT_COUNT, SUBJECT_EL,
    SUBJECT_NOSOTROS, SUBJECT_VOSOTROS, SUBJECT_ELLOS,
};

// SUBJECT_COUNT, one past the last real subject, stands for vos throughout. Any other value out of
// range also yields the vos name, so no index can run off subjectNames.
const char* personName(std::int8_t person) {
    return person >= 0 && person < SUBJECT_COUNT ? subjectNames[person] : vosSubjectName;
}

// A page line split into its pronoun and its form. The commands have none.
tHandoutLine handoutLine(const tConjugationLine& line, std::int8_t person) {
    tHandoutLine out;
    out.person = person;
    out.text = line.text;
    out.irregular = line.bold;
    // If the name is "yo" and the text "yo tengo", the first two characters match, the third is a
    // blank, and the form is the rest from position 3, "tengo". Requiring the blank keeps a form
    // that merely begins with the same letters whole.
    const std::string pronoun = personName(person);
    if (line.text.size() > pronoun.size() && line.text.compare(0, pronoun.size(), pronoun) == 0 &&
        line.text[pronoun.size()] == ' ') {
        out.pronoun = pronoun;
        out.form = line.text.substr(pronoun.size() + 1);
    } else {
        // The pronoun stays empty here, and the writers test for that to leave it out.
        out.form = line.text;
    }
    return out;
}

// Relies on the irregular flag, which handoutLine copies from the bold mark of the page line. Any
// worksheet other than these two blanks nothing.
bool isBlank(const tHandoutLine& line, tWorksheet worksheet) {
    return worksheet == tWorksheet::AllForms ||
           (worksheet == tWorksheet::IrregularForms && line.irregular);
}

// The block of one record in the given groups; false for an invalid infinitive.
bool makeBlock(const tVerbContainer& record, const tHandoutChoice& choice,
               const std::vector<int>& groups, tHandoutBlock& block) {
    // Tested before a verb is built from the record; on false the block is left as it was, and
    // callers drop it.
    if (!isValidInfinitive(record.spanish.infinitive))
        return false;
    const tComplexSpanishVerb verb(record);
    // The regular conjugation of the same infinitive, as the pages compare with.
    const tComplexSpanishVerb reference(record.spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                                        std::string());
    block.infinitive = record.spanish.infinitive;
    // Empty both when English was not chosen and when the record has none. Headings and the grid's
    // English column test only for the empty string.
    block.english = choice.english ? handoutEnglish(record.english) : std::string();
    tGroupLines lines;
    tConjugationLine vos;
    for (const int index : groups) {
        // A group out of range is passed over, so a block can end up with no groups at all. The
        // grid code therefore tests for that before it calls front().
        if (index < 0 || index >= TENSE_GROUP_COUNT)
            continue;
        const tTenseGroupSpec& definition = tenseGroups[index];
        conjugationLines(verb, reference, definition, lines, choice.forms);
        vosConjugationLine(verb, reference, definition, choice.forms, vos);
        tHandoutGroup group;
        group.group = index;
        group.caption = englishText(definition.caption);
        // A line that is shown but not in use leaves only its person behind. That lets the grid
        // tell a form that does not exist, drawn as a dash, from one that was not asked for, left
        // empty.
        const auto take = [&group](const tConjugationLine& line, std::int8_t person) {
            if (line.used)
                group.lines.push_back(handoutLine(line, person));
            else
                group.unused.push_back(person);
        };
        // Lines are stored by slot but walked by subject, so their order in the group follows the
        // subjects, with vos put in straight after tú.
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject) {
            const std::size_t slot = subjectSlot(subject);
            if (lines[slot].shown && choice.persons[slot])
                take(lines[slot], subject);
            // vos has no choice of its own and goes by the entry for SUBJECT_TU. It stands outside
            // the test above, so it can appear even where the tú line is not shown.
            if (subject == SUBJECT_TU && vos.shown && choice.persons[SUBJECT_TU])
                take(vos, SUBJECT_COUNT);
        }
        // Blanks are set last, in one place, once the group has all its lines, vos included.
        for (tHandoutLine& line : group.lines)
            line.blank = isBlank(line, choice.worksheet);
        // Added even when it has no lines, so its caption still appears and onlyUnused can explain
        // why nothing stands under it.
        block.groups.push_back(std::move(group));
    }
    return true;
}

// The groups a layout shows: the grid only the first.
std::vector<int> shownGroups(const tHandoutChoice& choice) {
    // Works on a copy: the choice keeps its full list. For the grid, groups 3 and 5 become just 3,
    // the same entry tGridMeasure::columns takes the caption from.
    std::vector<int> groups = choice.groups;
    if (choice.layout == tHandoutLayout::Grid && groups.size() > 1)
        groups.resize(1);
    return groups;
}

// The answer key as a handout of its own: the blanked lines filled in, and
// only the groups and blocks that hold one.
tHandout keyOf(const tHandout& handout) {
    // The unused persons are not copied, so a key shows neither dashes nor the note about forms
    // not in use. A key in the grid layout is measured afresh and has columns only for persons
    // with a blanked form.
    tHandout key;
    key.choice = handout.choice;
    key.choice.worksheet = tWorksheet::None;
    for (const tHandoutBlock& block : handout.blocks) {
        tHandoutBlock keyBlock;
        keyBlock.infinitive = block.infinitive;
        keyBlock.english = block.english;
        for (const tHandoutGroup& group : block.groups) {
            tHandoutGroup keyGroup;
            keyGroup.group = group.group;
            keyGroup.caption = group.caption;
            for (const tHandoutLine& line : group.lines)
                if (line.blank) {
                    keyGroup.lines.push_back(line);
                    // With the flag cleared the writers print the form, and marked() may now mark
                    // it as irregular, which it does not do for a blank.
                    keyGroup.lines.back().blank = false;
                }
            // If only irregular forms are blanked, a verb with one irregular form gets a group
            // with that single line, and a verb without any gets no block in the key.
            if (!keyGroup.lines.empty())
                keyBlock.groups.push_back(std::move(keyGroup));
        }
        if (!keyBlock.groups.empty())
            key.blocks.push_back(std::move(keyBlock));
    }
    return key;
}

// "tener — to have", or "tener".
std::string blockHeading(const tHandoutBlock& block) {
    if (block.english.empty())
        return block.infinitive;
    return block.infinitive + " " + emDash + " " + block.english;
}

// A blank is never marked, since the mark itself would give away that the missing form is
// irregular.
bool marked(const tHandout& handout, const tHandoutLine& line) {
    return handout.choice.boldIrregular && line.irregular && !line.blank;
}

// Said under the caption of a group whose chosen forms are none of them in use.
const char* const notUsed = englishText(tTextId::HandoutNotUsed);

// A group with neither lines nor unused persons does not count: there nothing was chosen or shown,
// so only the caption is written.
bool onlyUnused(const tHandoutGroup& group) {
    return group.lines.empty() && !group.unused.empty();
}

// ---------------------------------------------------------------------------
// The grid: one row per verb, one column per person some verb has a line
// for. The columns, and in text their widths, depend on every row, so they
// are measured over all of them before the first is written.

// The line of a row's block for a person, or nullptr.
const tHandoutLine* gridCell(const tHandoutBlock& block, std::int8_t person) {
    // The block must have a group, since front() of an empty vector is undefined; callers check
    // this first. The pointer returned points into the block and lasts no longer than it.
    for (const tHandoutLine& line : block.groups.front().lines)
        if (line.person == person)
            return &line;
    return nullptr;
}

// The cell of a form not in use holds a dash, so it reads as left empty on purpose.
bool unusedCell(const tHandoutBlock& block, std::int8_t person) {
    const std::vector<std::int8_t>& unused = block.groups.front().unused;
    return std::find(unused.begin(), unused.end(), person) != unused.end();
}

// Gives an empty cell for a person the row has no line for. The star is part of the cell, so it is
// counted in the column's width.
std::string textCell(const tHandout& handout, const tHandoutLine* line) {
    if (line == nullptr)
        return std::string();
    if (line->blank)
        return textBlank;
    return marked(handout, *line) ? "*" + line->form : line->form;
}

// The position in this list, not the person's value, picks the slot in the measured widths: entry
// i belongs to widths_[2 + i].
const std::vector<std::int8_t> everyPerson(std::begin(personOrder), std::end(personOrder));

// A row's cells in text: the verb, its English when there is a column for
// it, and one for each person.
std::vector<std::string> textGridCells(const tHandout& handout, const tHandoutBlock& block,
                                       bool english, const std::vector<std::int8_t>& persons) {
    // The order verb, English, persons must match the order of tGridColumns::widths, as
    // appendTextRow pairs cells and widths by position.
    std::vector<std::string> cells{block.infinitive};
    if (english)
        cells.push_back(block.english);
    for (const std::int8_t person : persons)
        cells.push_back(unusedCell(block, person) ? std::string(emDash)
                                                  : textCell(handout, gridCell(block, person)));
    return cells;
}

// In step by construction: widths holds one entry for the verb, one for English if that flag is
// set, and one for each of persons.
struct tGridColumns {
    std::string caption;
    bool english = false;             // a column for the English meaning
    std::vector<std::int8_t> persons; // the columns after Verb (and English)
    std::vector<std::size_t> widths;  // in text, of each column: its widest cell or header
};

// The columns of the rows measured so far. A row is a block with the group.
class tGridMeasure {
  public:
    // Can be called for any number of rows in any order, since it only widens columns and switches
    // flags on. A block without groups makes no row, so it adds nothing.
    void add(const tHandout& handout, const tHandoutBlock& block) {
        if (block.groups.empty())
            return;
        english_ = english_ || !block.english.empty();
        for (const tHandoutLine& line : block.groups.front().lines)
            has_[line.person] = true;
        // Unused forms also claim a column, so a person whose cells are all dashes is still shown.
        for (const std::int8_t person : block.groups.front().unused)
            has_[person] = true;
        // Measured as if every column were present, since later rows may still bring in English or
        // another person. That fixes the slots: 0 for the verb, 1 for English, then SUBJECT_COUNT
        // + 1 persons, which is exactly the size of widths_.
        const std::vector<std::string> cells = textGridCells(handout, block, true, everyPerson);
        for (std::size_t column = 0; column < cells.size(); ++column)
            widths_[column] = std::max(widths_[column], cells[column].size());
    }

    // Leaves out the columns no row has used and widens the rest to their headers: a header of 4
    // letters over a widest cell of 9 gives 9, and over a cell of 3 gives 4. With no rows added
    // only the verb column is left.
    tGridColumns columns(const tHandoutChoice& choice) const {
        tGridColumns columns;
        if (!choice.groups.empty()) {
            const int group = choice.groups.front();
            // With no group chosen, or one out of range, the caption stays empty.
            if (group >= 0 && group < TENSE_GROUP_COUNT)
                columns.caption = englishText(tenseGroups[group].caption);
        }
        columns.english = english_;
        columns.widths.push_back(std::max(std::strlen(verbColumn), widths_[0]));
        if (english_)
            columns.widths.push_back(std::max(std::strlen(englishColumn), widths_[1]));
        for (std::size_t i = 0; i < everyPerson.size(); ++i)
            if (has_[everyPerson[i]]) {
                // The person and the width are added together so that both lists keep the same
                // order.
                columns.persons.push_back(everyPerson[i]);
                columns.widths.push_back(
                    std::max(std::strlen(personName(everyPerson[i])), widths_[2 + i]));
            }
        return columns;
    }

  private:
    bool english_ = false;
    // Indexed by the person's value, with the last entry for vos, unlike widths_, which goes by
    // position in everyPerson.
    bool has_[SUBJECT_COUNT + 1] = {};
    std::size_t widths_[SUBJECT_COUNT + 3] = {}; // verb, English, the persons in their order
};

// For a handout whose blocks are all in memory; tHandoutGridWriter spreads the same two steps over
// separate calls.
tGridColumns measuredColumns(const tHandout& handout) {
    tGridMeasure measure;
    for (const tHandoutBlock& block : handout.blocks)
        measure.add(handout, block);
    return measure.columns(handout.choice);
}

// ---------------------------------------------------------------------------
// Text

// Blocks one blank line apart.
void appendTextBlock(const tHandout& handout, const tHandoutBlock& block, bool first,
                     std::string& out) {
    if (!first)
        out += '\n';
    out += blockHeading(block);
    out += '\n';
    for (const tHandoutGroup& group : block.groups) {
        out += "  ";
        out += group.caption;
        out += '\n';
        if (onlyUnused(group)) {
            out += "      ";
            out += notUsed;
            out += '\n';
        }
        for (const tHandoutLine& line : group.lines) {
            // Both beginnings are six characters wide, so marked and unmarked forms line up.
            out += marked(handout, line) ? "    * " : "      ";
            if (line.blank) {
                // The pronoun stays in front of the blank to say which form is wanted. A command
                // has none, so only the blank is written.
                if (!line.pronoun.empty())
                    out += line.pronoun + " ";
                out += textBlank;
            } else {
                // The text still contains the pronoun, so it is written whole rather than put
                // together from the two parts.
                out += line.text;
            }
            out += '\n';
        }
    }
}

void appendTextBlocks(const tHandout& handout, std::string& out) {
    bool first = true;
    for (const tHandoutBlock& block : handout.blocks) {
        appendTextBlock(handout, block, first, out);
        first = false;
    }
}

// Columns two spaces apart, each as wide as its widest cell; no trailing blanks.
void appendTextRow(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths,
                   std::string& out) {
    std::string line;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0)
            line += "  ";
        line += cells[column];
        // Each width must be at least the cell's size, because the difference is unsigned and
        // would wrap to a huge count. With widths 5 and 8, "ser" gets two blanks, the gap adds two
        // more, and "soy" follows.
        line.append(widths[column] - cells[column].size(), ' ');
    }
    // The last cell was padded like the others, and empty cells at the end are nothing but
    // padding.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    out += line;
    out += '\n';
}

// The caption, the header row and a rule under it, as wide as each column.
void appendTextGridHead(const tGridColumns& columns, std::string& out) {
    out += columns.caption;
    out += '\n';
    std::vector<std::string> header{verbColumn};
    if (columns.english)
        header.push_back(englishColumn);
    for (const std::int8_t person : columns.persons)
        header.push_back(personName(person));
    appendTextRow(header, columns.widths, out);
    // The rule goes through the same row writer as cells that fill their columns exactly, so it
    // breaks at the same places as the header.
    std::vector<std::string> rule;
    for (const std::size_t width : columns.widths)
        rule.emplace_back(width, '-');
    appendTextRow(rule, columns.widths, out);
}

void appendTextGridRow(const tHandout& handout, const tGridColumns& columns,
                       const tHandoutBlock& block, std::string& out) {
    // Cells and widths are both laid out from the same columns, so their counts agree.
    if (!block.groups.empty())
        appendTextRow(textGridCells(handout, block, columns.english, columns.persons),
                      columns.widths, out);
}

void appendTextGrid(const tHandout& handout, std::string& out) {
    // The whole handout is measured before the header is written, since its widths depend on the
    // rows below it.
    const tGridColumns columns = measuredColumns(handout);
    appendTextGridHead(columns, out);
    for (const tHandoutBlock& block : handout.blocks)
        appendTextGridRow(handout, columns, block, out);
}

void appendTextBody(const tHandout& handout, std::string& out) {
    if (handout.choice.layout == tHandoutLayout::Grid)
        appendTextGrid(handout, out);
    else
        appendTextBlocks(handout, out);
}

// ---------------------------------------------------------------------------
// Markdown

// Backslashes before the characters Markdown would read as markup inside a
// line: emphasis, code, links, raw HTML, table cells, strike-through.
std::string markdownEscaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
        case '`':
        case '*':
        case '_':
        case '[':
        case ']':
        case '<':
        case '>':
        case '|':
        case '~':
        case '&':
            // Only the backslash is added here; the character itself follows after the switch, as
            // for any other. The six underscores of a blank thus become twelve characters.
            out += '\\';
            break;
        default:
            break;
        }
        out += c;
    }
    return out;
}

std::string markdownForm(const tHandout& handout, const tHandoutLine& line) {
    if (line.blank)
        return markdownEscaped(textBlank);
    // The stars go round the escaped form, as escaping them too would print them instead of making
    // the form bold.
    if (marked(handout, line))
        return "**" + markdownEscaped(line.form) + "**";
    return markdownEscaped(line.form);
}

// Paragraphs one blank line apart.
void appendMarkdownBlock(const tHandout& handout, const tHandoutBlock& block, bool first,
                         std::string& out) {
    if (!first)
        out += '\n';
    out += "## " + markdownEscaped(blockHeading(block)) + "\n";
    for (const tHandoutGroup& group : block.groups) {
        // The empty line after the heading sets the list apart from it.
        out += "\n### " + markdownEscaped(group.caption) + "\n\n";
        if (onlyUnused(group))
            out += std::string("- ") + notUsed + "\n";
        for (const tHandoutLine& line : group.lines) {
            out += "- ";
            // Pronoun and form are written separately so that the bold marks enclose the form
            // alone.
            if (!line.pronoun.empty())
                out += markdownEscaped(line.pronoun) + " ";
            out += markdownForm(handout, line);
            out += '\n';
        }
    }
}

void appendMarkdownBlocks(const tHandout& handout, std::string& out) {
    bool first = true;
    for (const tHandoutBlock& block : handout.blocks) {
        appendMarkdownBlock(handout, block, first, out);
        first = false;
    }
}

void appendMarkdownGridHead(const tGridColumns& columns, std::string& out) {
    out += "## " + markdownEscaped(columns.caption) + "\n\n| " + verbColumn + " |";
    // Built in step with the header: Markdown takes the lines for a table only if this row has as
    // many cells as the header.
    std::string rule = "| --- |";
    if (columns.english) {
        out += std::string(" ") + englishColumn + " |";
        rule += " --- |";
    }
    for (const std::int8_t person : columns.persons) {
        out += " " + markdownEscaped(personName(person)) + " |";
        rule += " --- |";
    }
    out += "\n" + rule + "\n";
}

void appendMarkdownGridRow(const tHandout& handout, const tGridColumns& columns,
                           const tHandoutBlock& block, std::string& out) {
    if (block.groups.empty())
        return;
    out += "| " + markdownEscaped(block.infinitive) + " |";
    if (columns.english)
        out += " " + markdownEscaped(block.english) + " |";
    for (const std::int8_t person : columns.persons) {
        const tHandoutLine* line = gridCell(block, person);
        // A dash for a form not in use, the form where there is a line, and an empty cell
        // otherwise. The closing bar is written in all three cases, so every row keeps the column
        // count of the header.
        if (unusedCell(block, person))
            out += std::string(" ") + emDash + " |";
        else
            out += line != nullptr ? " " + markdownForm(handout, *line) + " |" : " |";
    }
    out += '\n';
}

void appendMarkdownGrid(const tHandout& handout, std::string& out) {
    const tGridColumns columns = measuredColumns(handout);
    appendMarkdownGridHead(columns, out);
    for (const tHandoutBlock& block : handout.blocks)
        appendMarkdownGridRow(handout, columns, block, out);
}

void appendMarkdownBody(const tHandout& handout, std::string& out) {
    if (handout.choice.layout == tHandoutLayout::Grid)
        appendMarkdownGrid(handout, out);
    else
        appendMarkdownBlocks(handout, out);
}

// ---------------------------------------------------------------------------
// HTML: the subset QTextDocument renders (tables, b, h1-h3, ul/li, p), since
// the window prints it through one.

std::string htmlEscaped(const std::string& text) {
    // Reads the input once and writes to a separate string, so the ampersand of an entity just
    // written is not escaped a second time.
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

// Declares UTF-8 although the text is put together in Windows-1252, because the declaration
// describes the output after the final conversion. It leaves the body open, so whatever follows
// must finish with htmlEnd.
const std::string htmlStart = std::string("<!DOCTYPE html>\n"
                                          "<html>\n"
                                          "<head>\n"
                                          "<meta charset=\"utf-8\">\n"
                                          "<title>") +
                              englishText(tTextId::HandoutTitle) +
                              "</title>\n"
                              "<style>\n"
                              "body { font-family: sans-serif; font-size: 11pt; color: black; }\n"
                              "h1 { font-size: 16pt; }\n"
                              "h2 { font-size: 14pt; margin-top: 14pt; margin-bottom: 4pt; }\n"
                              "h3 { font-size: 12pt; margin-top: 8pt; margin-bottom: 2pt; }\n"
                              "table { border-collapse: collapse; }\n"
                              "td, th { padding: 2px 8px; text-align: left; }\n"
                              "table.grid td, table.grid th { border: 1px solid #808080; }\n"
                              "</style>\n"
                              "</head>\n"
                              "<body>\n";
const char* const htmlEnd = "</body>\n</html>\n";

// Returns finished markup with the form already escaped; callers must not escape it again.
std::string htmlForm(const tHandout& handout, const tHandoutLine& line) {
    if (line.blank)
        return htmlBlank;
    if (marked(handout, line))
        return "<b>" + htmlEscaped(line.form) + "</b>";
    return htmlEscaped(line.form);
}

// skipGroups leaves out the block's heading and its first groups: a printed
// part that goes on with a verb begun before.
void appendHtmlBlock(const tHandout& handout, const tHandoutBlock& block, std::string& out,
                     std::size_t skipGroups = 0) {
    out += "<section class=\"verb\">\n";
    // With skipGroups 2 and five groups, the heading is left out and the groups at index 2, 3 and
    // 4 are written.
    if (skipGroups == 0)
        out += "<h2>" + htmlEscaped(blockHeading(block)) + "</h2>\n";
    for (std::size_t index = skipGroups; index < block.groups.size(); ++index) {
        const tHandoutGroup& group = block.groups[index];
        out += "<h3>" + htmlEscaped(group.caption) + "</h3>\n<table class=\"forms\">\n";
        if (onlyUnused(group))
            out += std::string("<tr><td></td><td>") + notUsed + "</td></tr>\n";
        for (const tHandoutLine& line : group.lines)
            out += "<tr><td>" + htmlEscaped(line.pronoun) + "</td><td>" + htmlForm(handout, line) +
                   "</td></tr>\n";
        out += "</table>\n";
    }
    out += "</section>\n";
}

void appendHtmlBlocks(const tHandout& handout, std::string& out, std::size_t skipGroups = 0) {
    // Only the first block can be one that was begun before, so the count applies to it alone; it
    // is recognised by its address, not by its verb, which might occur twice.
    for (const tHandoutBlock& block : handout.blocks)
        appendHtmlBlock(handout, block, out, &block == &handout.blocks.front() ? skipGroups : 0);
}

void appendHtmlGridHead(const tGridColumns& columns, std::string& out) {
    // Leaves the table and its body open for the rows; htmlGridEnd closes them.
    out += "<h2>" + htmlEscaped(columns.caption) + "</h2>\n<table class=\"grid\">\n<thead>\n<tr>";
    out += std::string("<th>") + verbColumn + "</th>";
    if (columns.english)
        out += std::string("<th>") + englishColumn + "</th>";
    for (const std::int8_t person : columns.persons)
        out += "<th>" + htmlEscaped(personName(person)) + "</th>";
    out += "</tr>\n</thead>\n<tbody>\n";
}

void appendHtmlGridRow(const tHandout& handout, const tGridColumns& columns,
                       const tHandoutBlock& block, std::string& out) {
    if (block.groups.empty())
        return;
    out += "<tr><td>" + htmlEscaped(block.infinitive) + "</td>";
    if (columns.english)
        out += "<td>" + htmlEscaped(block.english) + "</td>";
    for (const std::int8_t person : columns.persons) {
        const tHandoutLine* line = gridCell(block, person);
        // The chained choice tests for an unused form first, then for a line, and still writes an
        // empty cell when there is neither, which keeps later cells under their own headers.
        out += "<td>" +
               (unusedCell(block, person) ? std::string(emDash)
                : line != nullptr         ? htmlForm(handout, *line)
                                          : std::string()) +
               "</td>";
    }
    out += "</tr>\n";
}

const char* const htmlGridEnd = "</tbody>\n</table>\n";

void appendHtmlGrid(const tHandout& handout, std::string& out) {
    const tGridColumns columns = measuredColumns(handout);
    appendHtmlGridHead(columns, out);
    for (const tHandoutBlock& block : handout.blocks)
        appendHtmlGridRow(handout, columns, block, out);
    out += htmlGridEnd;
}

void appendHtmlBody(const tHandout& handout, std::string& out) {
    if (handout.choice.layout == tHandoutLayout::Grid)
        appendHtmlGrid(handout, out);
    else
        appendHtmlBlocks(handout, out);
}

// ---------------------------------------------------------------------------
// Rows for other tools

// RFC 4180: a field with a comma, a quote or a line break stands in quotes,
// its quotes doubled.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    // For example, the text a "b" comes out as "a ""b""": each inner quote is doubled and one more
    // pair encloses the whole.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// A tab-separated field cannot hold a tab or a line break: they become blanks.
std::string tsvField(const std::string& text) {
    std::string out = text;
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return out;
}

// The titles must stay in the order in which appendBlockRows writes its fields.
void appendRowsHeader(tHandoutFormat format, std::string& out) {
    out += format == tHandoutFormat::Csv ? "verb,english,tense,person,form,irregular\n"
                                         : "verb\tenglish\ttense\tperson\tform\tirregular\n";
}

// Blanks do not matter here: the form and its irregular flag are written whatever the worksheet.
// Forms not in use get no row.
void appendBlockRows(const tHandoutBlock& block, tHandoutFormat format, std::string& out) {
    const bool csv = format == tHandoutFormat::Csv;
    const char separator = csv ? ',' : '\t';
    const auto field = [csv](const std::string& text) {
        return csv ? csvField(text) : tsvField(text);
    };
    for (const tHandoutGroup& group : block.groups)
        for (const tHandoutLine& line : group.lines) {
            out += field(block.infinitive);
            out += separator;
            out += field(block.english);
            out += separator;
            out += field(group.caption);
            out += separator;
            // Uses the person's name rather than the line's pronoun, which is empty for commands,
            // so their rows name a person too.
            out += field(personName(line.person));
            out += separator;
            out += field(line.form);
            out += separator;
            out += line.irregular ? "yes\n" : "no\n";
        }
}

void appendRows(const tHandout& handout, tHandoutFormat format, std::string& out) {
    appendRowsHeader(format, out);
    for (const tHandoutBlock& block : handout.blocks)
        appendBlockRows(block, format, out);
}

// The key, headed, in one format; Windows-1252.
void appendKey(const tHandout& key, tHandoutFormat format, std::string& out) {
    // The first three formats put a heading before the key. The row formats have no place for one
    // and write a plain table with its own header row, which only writeAnswerKey asks for.
    switch (format) {
    case tHandoutFormat::Text:
        out += std::string(answerKey) + "\n\n";
        appendTextBody(key, out);
        break;
    case tHandoutFormat::Markdown:
        out += std::string("# ") + answerKey + "\n\n";
        appendMarkdownBody(key, out);
        break;
    case tHandoutFormat::Html:
        out += std::string("<h1>") + answerKey + "</h1>\n";
        appendHtmlBody(key, out);
        break;
    case tHandoutFormat::Tsv:
    case tHandoutFormat::Csv:
        appendRows(key, format, out);
        break;
    }
}

// ---------------------------------------------------------------------------
// Flashcards

// "imperfect-subjunctive-1 model-tener difficulty-4"
std::string cardTags(const tVerbContainer& record, int group) {
    // Stands when the record's rule has no model verb, that is, when the lookup gives nullptr.
    std::string model = "regular";
    if (const tModelVerb* row = modelVerbOfRule(record.spanish.rule))
        model = row->name;
    std::string tags = tenseGroupKey(group) + " model-" + model + " difficulty-" +
                       std::to_string(record.difficulty);
    // Lowers only A to Z, mainly for the model's name; accented Windows-1252 letters pass
    // unchanged, whatever the locale.
    for (char& c : tags)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return tags;
}

// An Anki field: no tab or line break, and in quotes when it holds one, as
// its importer reads quotes.
std::string ankiField(const std::string& text) {
    // Tabs and line breaks are gone before the quoting, so a quote is the only reason left to
    // quote the field. A comma alone needs none, as the separator is a tab.
    const std::string field = tsvField(text);
    return field.find('"') == std::string::npos ? field : csvField(field);
}

} // namespace

// Decides whether writeHandout adds a key. It looks at the lines, not at the worksheet chosen:
// blanking irregular forms in a list of wholly regular verbs leaves no blank, and so no key.
bool tHandout::hasBlanks() const {
    for (const tHandoutBlock& block : blocks)
        for (const tHandoutGroup& group : block.groups)
            for (const tHandoutLine& line : group.lines)
                if (line.blank)
                    return true;
    return false;
}

std::string handoutEnglish(const tEnglishContainer& english) {
    // Without an infinitive there is no meaning to show, even if a clarifier is present.
    if (english.infinitive.empty())
        return std::string();
    // The infinitive "be" with the clarifier "permanent" gives "to be (permanent)".
    std::string text = "to " + english.infinitive;
    if (!english.clarifier.empty())
        text += " (" + english.clarifier + ")";
    return text;
}

std::string tenseGroupKey(int group) {
    if (group < 0 || group >= TENSE_GROUP_COUNT)
        return std::string();
    // Each run of other characters becomes one dash. "Imperfect Subjunctive (1)" gives
    // "imperfect-subjunctive-1": the blank and the bracket before the 1 share a dash, and the one
    // from the closing bracket is cut off at the end.
    std::string key;
    for (const char* c = englishText(tenseGroups[group].caption); *c != '\0'; ++c) {
        // A plain char may be negative for accented letters, and std::isalnum is undefined for
        // such values.
        const unsigned char letter = static_cast<unsigned char>(*c);
        if (std::isalnum(letter)) {
            key += static_cast<char>(std::tolower(letter));
        } else if (!key.empty() && key.back() != '-') {
            key += '-';
        }
    }
    while (!key.empty() && key.back() == '-')
        key.pop_back();
    return key;
}

// Keeps the order of the verbs and any duplicates, but drops records with an invalid infinitive
// without a word, so there may be fewer blocks than verbs.
tHandout makeHandout(const std::vector<tVerbContainer>& verbs, const tHandoutChoice& choice) {
    tHandout handout;
    handout.choice = choice;
    const std::vector<int> groups = shownGroups(choice);
    for (const tVerbContainer& record : verbs) {
        tHandoutBlock block;
        if (makeBlock(record, choice, groups, block))
            handout.blocks.push_back(std::move(block));
    }
    return handout;
}

std::string writeHandout(const tHandout& handout, tHandoutFormat format) {
    std::string out;
    // Read once before writing. The row formats ignore it: their rows already hold every form.
    const bool key = handout.hasBlanks();
    switch (format) {
    case tHandoutFormat::Text:
        appendTextBody(handout, out);
        if (key) {
            // The body ends with a line break, so this one makes an empty line before the key.
            out += '\n';
            appendKey(keyOf(handout), format, out);
        }
        break;
    case tHandoutFormat::Markdown:
        appendMarkdownBody(handout, out);
        if (key) {
            out += '\n';
            appendKey(keyOf(handout), format, out);
        }
        break;
    case tHandoutFormat::Html:
        out += htmlStart;
        appendHtmlBody(handout, out);
        if (key) {
            // Starts the key on a sheet of its own, so the worksheet can be handed out without it.
            out += "<div style=\"page-break-before: always\">\n";
            appendKey(keyOf(handout), format, out);
            out += "</div>\n";
        }
        out += htmlEnd;
        break;
    case tHandoutFormat::Tsv:
    case tHandoutFormat::Csv:
        appendRows(handout, format, out);
        break;
    }
    // Converted once, over everything: text already in UTF-8 would be garbled by a second pass.
    return cp1252ToUtf8(out);
}

// handout_ carries only the choice, which marked() reads; its blocks stay empty. The groups are
// worked out once for all verbs.
tHandoutStreamWriter::tHandoutStreamWriter(const tHandoutChoice& choice, tHandoutFormat format)
    : format_(format), groups_(shownGroups(choice)) {
    handout_.choice = choice;
}

// Text and Markdown need nothing before the first verb, so they give an empty string.
std::string tHandoutStreamWriter::start() const {
    std::string out;
    if (format_ == tHandoutFormat::Html)
        out += htmlStart;
    else if (format_ == tHandoutFormat::Csv || format_ == tHandoutFormat::Tsv)
        appendRowsHeader(format_, out);
    return out;
}

// Writes blocks or rows whatever the layout, as a grid row cannot be written before all are
// measured. Blanks are written as such, but no answer key follows.
std::string tHandoutStreamWriter::verb(const tVerbContainer& record) {
    tHandoutBlock block;
    if (!makeBlock(record, handout_.choice, groups_, block))
        return std::string();
    std::string out;
    switch (format_) {
    case tHandoutFormat::Text:
        appendTextBlock(handout_, block, first_, out);
        break;
    case tHandoutFormat::Markdown:
        appendMarkdownBlock(handout_, block, first_, out);
        break;
    case tHandoutFormat::Html:
        appendHtmlBlock(handout_, block, out);
        break;
    case tHandoutFormat::Tsv:
    case tHandoutFormat::Csv:
        appendBlockRows(block, format_, out);
        break;
    }
    // Cleared only after a block was written. If the first record is refused, the next one still
    // counts as the first and gets no empty line before it.
    first_ = false;
    return cp1252ToUtf8(out);
}

std::string tHandoutStreamWriter::end() const {
    return format_ == tHandoutFormat::Html ? std::string(htmlEnd) : std::string();
}

// Kept behind a pointer because tGridMeasure and tGridColumns are local to this source and the
// header cannot name them.
struct tHandoutGridWriter::tState {
    tHandout handout; // the choice only: the marks are read from it
    tHandoutFormat format;
    std::vector<int> groups;
    tGridMeasure measure;
    tGridColumns columns;
};

tHandoutGridWriter::tHandoutGridWriter(const tHandoutChoice& choice, tHandoutFormat format)
    : state_(std::make_unique<tState>()) {
    state_->handout.choice = choice;
    state_->format = format;
    state_->groups = shownGroups(choice);
}

// Defined here, where tState is complete, since std::unique_ptr needs the full type to delete it.
tHandoutGridWriter::~tHandoutGridWriter() = default;

// Must see every record that verb() will later write, and before start(). An unmeasured row could
// have a cell wider than its column, which appendTextRow cannot pad, or a person with no column.
void tHandoutGridWriter::measure(const tVerbContainer& record) {
    tHandoutBlock block;
    if (makeBlock(record, state_->handout.choice, state_->groups, block))
        state_->measure.add(state_->handout, block);
}

std::string tHandoutGridWriter::start() {
    // Fixes the columns for all rows to come; records measured afterwards change nothing unless
    // start() is called again.
    state_->columns = state_->measure.columns(state_->handout.choice);
    std::string out;
    switch (state_->format) {
    case tHandoutFormat::Text:
        appendTextGridHead(state_->columns, out);
        break;
    case tHandoutFormat::Markdown:
        appendMarkdownGridHead(state_->columns, out);
        break;
    case tHandoutFormat::Html:
        out += htmlStart;
        appendHtmlGridHead(state_->columns, out);
        break;
    case tHandoutFormat::Tsv:
    case tHandoutFormat::Csv:
        appendRowsHeader(state_->format, out);
        break;
    }
    return cp1252ToUtf8(out);
}

std::string tHandoutGridWriter::verb(const tVerbContainer& record) {
    // The block is made a second time rather than kept from measure(), so long lists need not stay
    // in memory. The choice and groups are unchanged, so an unchanged record gives the cells that
    // were measured.
    tHandoutBlock block;
    if (!makeBlock(record, state_->handout.choice, state_->groups, block))
        return std::string();
    std::string out;
    switch (state_->format) {
    case tHandoutFormat::Text:
        appendTextGridRow(state_->handout, state_->columns, block, out);
        break;
    case tHandoutFormat::Markdown:
        appendMarkdownGridRow(state_->handout, state_->columns, block, out);
        break;
    case tHandoutFormat::Html:
        appendHtmlGridRow(state_->handout, state_->columns, block, out);
        break;
    case tHandoutFormat::Tsv:
    case tHandoutFormat::Csv:
        appendBlockRows(block, state_->format, out);
        break;
    }
    return cp1252ToUtf8(out);
}

// Closes the table that start() left open and then the page; the other formats have nothing to
// close.
std::string tHandoutGridWriter::end() const {
    return state_->format == tHandoutFormat::Html ? std::string(htmlGridEnd) + htmlEnd
                                                  : std::string();
}

tHandout answerKeyOf(const tHandout& handout) {
    return keyOf(handout);
}

// Each part is a complete page of its own. It adds no key, even when the handout has blanks: the
// caller passes the result of answerKeyOf and sets keyHeading. A grid is measured over this part's
// blocks alone, and skipGroups has no effect on it.
std::string writeHtmlPart(const tHandout& handout, std::size_t skipGroups, bool keyHeading) {
    std::string out = htmlStart;
    if (keyHeading)
        out += std::string("<h1>") + answerKey + "</h1>\n";
    if (handout.choice.layout == tHandoutLayout::Grid)
        appendHtmlGrid(handout, out);
    else
        appendHtmlBlocks(handout, out, skipGroups);
    out += htmlEnd;
    return cp1252ToUtf8(out);
}

// Expects the handout with its blanks, not the result of answerKeyOf: a key has no blanks left, so
// its own key would come out without any verbs.
std::string writeAnswerKey(const tHandout& handout, tHandoutFormat format) {
    std::string out;
    // appendKey writes only the inside of the page, so HTML needs the frame on both sides.
    if (format == tHandoutFormat::Html)
        out += htmlStart;
    appendKey(keyOf(handout), format, out);
    if (format == tHandoutFormat::Html)
        out += htmlEnd;
    return cp1252ToUtf8(out);
}

std::string writeFlashcards(const std::vector<tVerbContainer>& verbs, const tHandoutChoice& choice,
                            tFlashcardFormat format) {
    tHandoutChoice cards = choice;
    // A card's answer must be there to read, so blanks are switched off whatever worksheet was
    // chosen.
    cards.worksheet = tWorksheet::None;
    const bool anki = format == tFlashcardFormat::AnkiTsv;
    // Tells Anki's importer to split at tabs, to take the fields as plain text and to read the
    // tags from the third column. The other format has no header row.
    std::string out = anki ? "#separator:tab\n#html:false\n#tags column:3\n" : "";
    for (const tVerbContainer& record : verbs) {
        tHandoutBlock block;
        // Takes the full list of groups instead of shownGroups, so a grid layout does not limit
        // the cards to one tense.
        if (!makeBlock(record, cards, choice.groups, block))
            continue;
        const bool english = choice.english && !record.english.infinitive.empty();
        for (const tHandoutGroup& group : block.groups) {
            // The index is within tenseGroups, since makeBlock adds no group that is out of range.
            const std::int8_t tense = tenseGroups[group.group].tense;
            // One card for each line; forms not in use are not among the lines and get none.
            for (const tHandoutLine& line : group.lines) {
                std::string front = block.infinitive + " " + emDash + " " + group.caption + ", " +
                                    personName(line.person);
                // The meaning is worked out for the tense and person of this card, unlike the
                // infinitive's meaning that heads a block.
                if (english)
                    front += " (" + englishMeaning(record.english, tense, line.person) + ")";
                if (anki)
                    out += ankiField(front) + "\t" + ankiField(line.form) + "\t" +
                           ankiField(cardTags(record, group.group)) + "\n";
                else
                    out += csvField(front) + "," + csvField(line.form) + "\n";
            }
        }
    }
    return cp1252ToUtf8(out);
}
