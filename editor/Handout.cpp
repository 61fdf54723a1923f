/*
 * Turns verb records and a choice of tenses, persons and layout into handouts, worksheets with an
 * answer key, table rows and flashcards. makeHandout conjugates each record into a block of groups
 * and lines and marks the blanks there; the text, Markdown, HTML and row writers then only read
 * that structure. An answer key is the same structure cut down to its blanked lines, so it passes
 * through the same writers. A person is numbered from 0 to SUBJECT_COUNT, where the last value
 * stands for vos. Flashcards are written straight from the blocks, one card for each line.
 */
#include "Handout.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "Codepage.h"
#include "ComplexVerb.h"
#include "EnglishMeaning.h"
#include "InfinitiveText.h"
#include "ModelVerbs.h"
#include "Voseo.h"

// Every writer builds Windows-1252 text, where one byte is one letter (the
// grid's columns are measured so), and converts the whole at the end.

namespace {

// Has to stay a single byte so that it counts as one letter in the column widths; cp1252ToUtf8
// turns it into the real dash at the end.
const char* const emDash = "\x97";      // U+2014 in Windows-1252
const char* const textBlank = "______"; // a blank in text and in the grid
// This is finished markup, so it must not go through htmlEscaped, which would show the tags as
// text.
const char* const htmlBlank = "<span class=\"blank\">______________</span>";

// The persons in the order the lines stand: vos right after tú.
constexpr std::int8_t personOrder[SUBJECT_COUNT + 1] = {
    SUBJECT_YO,       SUBJECT_TU,       SUBJECT_COUNT, SUBJECT_EL,
    SUBJECT_NOSOTROS, SUBJECT_VOSOTROS, SUBJECT_ELLOS,
};

const char* personName(std::int8_t person) {
    // SUBJECT_COUNT is one past the last index of subjectNames, so the range check both picks the
    // vos name and keeps the array access in bounds.
    return person >= 0 && person < SUBJECT_COUNT ? subjectNames[person] : vosSubjectName;
}

// A page line split into its pronoun and its form. The commands have none.
tHandoutLine handoutLine(const tConjugationLine& line, std::int8_t person) {
    tHandoutLine out;
    out.person = person;
    out.text = line.text;
    out.irregular = line.bold;
    const std::string pronoun = personName(person);
    // The text must be longer than the pronoun, which makes the index on the next line valid, and
    // a blank must follow, so that a word merely starting with the same letters is not cut. With
    // the pronoun "yo", "yo tengo" gives the form "tengo", taken from position 3.
    if (line.text.size() > pronoun.size() && line.text.compare(0, pronoun.size(), pronoun) == 0 &&
        line.text[pronoun.size()] == ' ') {
        out.pronoun = pronoun;
        out.form = line.text.substr(pronoun.size() + 1);
    } else {
        // Without a leading pronoun the whole text is the form and pronoun stays empty, which the
        // writers test before they print it.
        out.form = line.text;
    }
    return out;
}

bool isBlank(const tHandoutLine& line, tWorksheet worksheet) {
    // With tWorksheet::None both halves are false, so nothing is blanked. AllForms ignores the
    // irregular flag.
    return worksheet == tWorksheet::AllForms ||
           (worksheet == tWorksheet::IrregularForms && line.irregular);
}

// The block of one record in the given groups; false for an invalid infinitive.
bool makeBlock(const tVerbContainer& record, const tHandoutChoice& choice,
               const std::vector<int>& groups, tHandoutBlock& block) {
    // The check comes before any conjugating and before block is touched; callers drop the record
    // when it fails.
    if (!isValidInfinitive(record.spanish.infinitive))
        return false;
    const tComplexSpanishVerb verb(record);
    // The regular conjugation of the same infinitive, as the pages compare with.
    const tComplexSpanishVerb reference(record.spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                                        std::string());
    block.infinitive = record.spanish.infinitive;
    // An empty meaning is how a block says "no English": the headings and the grid's English
    // column go by it and not by the choice.
    block.english = choice.english ? handoutEnglish(record.english) : std::string();
    tGroupLines lines;
    tConjugationLine vos;
    for (const int index : groups) {
        // An index outside the table is skipped without a group, so a block may end up with fewer
        // groups than were asked for, or none.
        if (index < 0 || index >= TENSE_GROUP_COUNT)
            continue;
        const tTenseGroupSpec& definition = tenseGroups[index];
        conjugationLines(verb, reference, definition, lines, choice.forms);
        vosConjugationLine(verb, reference, definition, choice.forms, vos);
        tHandoutGroup group;
        group.group = index;
        group.caption = definition.caption;
        // Sorts a chosen form into one of two lists: a form in use becomes a line, one not in use
        // leaves only its person, for the dash or the "not used" note. A person therefore stands
        // in at most one of them.
        const auto take = [&group](const tConjugationLine& line, std::int8_t person) {
            if (line.used)
                group.lines.push_back(handoutLine(line, person));
            else
                group.unused.push_back(person);
        };
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject) {
            // A form that is not shown, or whose person was not chosen, is left out of both lists,
            // so it gets neither a line nor a dash.
            if (lines[subject].shown && choice.persons[subject])
                take(lines[subject], subject);
            // Vos has no choice of its own and follows that of tú. It is taken inside the loop so
            // that its line stands right after the one for tú, under the person number
            // SUBJECT_COUNT.
            if (subject == SUBJECT_TU && vos.shown && choice.persons[SUBJECT_TU])
                take(vos, SUBJECT_COUNT);
        }
        // Needs the irregular flag that handoutLine has set. Persons in the unused list have no
        // line and so can't become blanks.
        for (tHandoutLine& line : group.lines)
            line.blank = isBlank(line, choice.worksheet);
        // Added even when it has no lines, so that a group with nothing but unused forms still
        // shows its caption and note.
        block.groups.push_back(std::move(group));
    }
    return true;
}

// The groups a layout shows: the grid only the first.
std::vector<int> shownGroups(const tHandoutChoice& choice) {
    std::vector<int> groups = choice.groups;
    // gridCell and its companions look at the first group of a block only, so further groups would
    // be conjugated for nothing.
    if (choice.layout == tHandoutLayout::Grid && groups.size() > 1)
        groups.resize(1);
    return groups;
}

// The answer key as a handout of its own: the blanked lines filled in, and
// only the groups and blocks that hold one.
tHandout keyOf(const tHandout& handout) {
    tHandout key;
    key.choice = handout.choice;
    // With the worksheet switched off the choice agrees with the lines, whose blank flags are
    // cleared below.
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
                    // The line is copied whole, then unblanked in the copy, so the writers print
                    // its form and may mark it as irregular. The handout itself keeps its blank.
                    keyGroup.lines.push_back(line);
                    keyGroup.lines.back().blank = false;
                }
            // The unused persons are not carried over. If a worksheet blanks only irregular forms,
            // a group with one irregular line out of six gives a key group of one line, and a
            // group with none disappears.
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

bool marked(const tHandout& handout, const tHandoutLine& line) {
    // A blanked line gets no mark, since a star or bold type would tell the pupil that the missing
    // form is irregular. In the key the blank flag is off, so the mark comes back.
    return handout.choice.boldIrregular && line.irregular && !line.blank;
}

// Said under the caption of a group whose chosen forms are none of them in use.
const char* const notUsed = "not used";

bool onlyUnused(const tHandoutGroup& group) {
    // A group with neither lines nor unused persons, for instance because no person was chosen, is
    // not covered: it shows its caption alone.
    return group.lines.empty() && !group.unused.empty();
}

// ---------------------------------------------------------------------------
// The grid: one row per verb, one column per person some verb has a line for.

struct tGrid {
    std::string caption;
    bool english = false;                   // a column for the English meaning
    std::vector<std::int8_t> persons;       // the columns after Verb (and English)
    // These point into the handout's own blocks, so the handout must outlive the grid and its
    // blocks must not change meanwhile.
    std::vector<const tHandoutBlock*> rows; // blocks with the group
};

tGrid gridOf(const tHandout& handout) {
    tGrid grid;
    // The caption comes from the choice and not from a block, so it is there even when no verb
    // gave a row. An index out of range leaves it empty.
    if (!handout.choice.groups.empty()) {
        const int group = handout.choice.groups.front();
        if (group >= 0 && group < TENSE_GROUP_COUNT)
            grid.caption = tenseGroups[group].caption;
    }
    // One slot for each person, with the extra one at SUBJECT_COUNT for vos.
    bool has[SUBJECT_COUNT + 1] = {};
    for (const tHandoutBlock& block : handout.blocks) {
        // The functions that read a row call groups.front(), which needs at least one group;
        // leaving such blocks out here is what makes that valid.
        if (block.groups.empty())
            continue;
        grid.rows.push_back(&block);
        // A single verb with a meaning is enough for the column; the other rows then have an empty
        // cell in it.
        grid.english = grid.english || !block.english.empty();
        for (const tHandoutLine& line : block.groups.front().lines)
            has[line.person] = true;
        // Unused persons count too, so a column can consist of dashes alone.
        for (const std::int8_t person : block.groups.front().unused)
            has[person] = true;
    }
    // Columns follow personOrder and not the order in which the verbs brought them up, which keeps
    // vos beside tú.
    for (const std::int8_t person : personOrder)
        if (has[person])
            grid.persons.push_back(person);
    return grid;
}

// The line of a row's block for a person, or nullptr.
const tHandoutLine* gridCell(const tHandoutBlock& block, std::int8_t person) {
    // Call this for blocks from tGrid::rows only, as it relies on a first group being there.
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

// ---------------------------------------------------------------------------
// Text

void appendTextBlocks(const tHandout& handout, std::string& out) {
    bool first = true;
    for (const tHandoutBlock& block : handout.blocks) {
        // The empty line goes before each block but the first, so the text doesn't end in one.
        if (!first)
            out += '\n';
        first = false;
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
                // Both prefixes are six characters wide, so marked and unmarked forms start in the
                // same column.
                out += marked(handout, line) ? "    * " : "      ";
                if (line.blank) {
                    // The pronoun stays in front of the blank to say which form is wanted.
                    // Commands have none, so their blank stands alone.
                    if (!line.pronoun.empty())
                        out += line.pronoun + " ";
                    out += textBlank;
                } else {
                    out += line.text;
                }
                out += '\n';
            }
        }
    }
}

std::string textCell(const tHandout& handout, const tHandoutLine* line) {
    // No line means that this verb has nothing for a person whose column exists because of another
    // verb; the cell stays empty.
    if (line == nullptr)
        return std::string();
    if (line->blank)
        return textBlank;
    // The form goes in without its pronoun, which the column header already gives.
    return marked(handout, *line) ? "*" + line->form : line->form;
}

// Columns two spaces apart, each as wide as its widest cell; no trailing blanks.
void appendTextTable(const std::vector<std::vector<std::string>>& table, std::string& out) {
    std::vector<std::size_t> widths;
    for (const auto& row : table)
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Rows may differ in length. Columns are visited from the left, so widths is at most
            // one entry short here and a single push is enough.
            if (widths.size() <= column)
                widths.push_back(0);
            // size() counts bytes, which equals letters only while the text is Windows-1252. After
            // conversion to UTF-8 an accented letter would count twice and push the columns out of
            // line.
            widths[column] = std::max(widths[column], row[column].size());
        }
    for (const auto& row : table) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                line += "  ";
            line += row[column];
            // In a column 8 wide, the two-letter cell "tú" gets 6 blanks here, and the next cell
            // adds the 2 that separate the columns.
            line.append(widths[column] - row[column].size(), ' ');
        }
        // Takes off the padding of the last cell, and where the last cells are empty also the
        // separators before them.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line;
        out += '\n';
    }
}

void appendTextGrid(const tHandout& handout, std::string& out) {
    const tGrid grid = gridOf(handout);
    out += grid.caption;
    out += '\n';
    // Starts with one row, the header. Header and rows must get their cells under the same
    // conditions, as the rule below indexes each row by the header's columns.
    std::vector<std::vector<std::string>> table(1);
    table[0].push_back("Verb");
    if (grid.english)
        table[0].push_back("English");
    for (const std::int8_t person : grid.persons)
        table[0].push_back(personName(person));
    for (const tHandoutBlock* block : grid.rows) {
        table.emplace_back();
        table.back().push_back(block->infinitive);
        if (grid.english)
            table.back().push_back(block->english);
        // The unused test comes first because gridCell returns nullptr for an unused form as well,
        // and textCell would turn that into an empty cell instead of a dash.
        for (const std::int8_t person : grid.persons)
            table.back().push_back(unusedCell(*block, person)
                                       ? std::string(emDash)
                                       : textCell(handout, gridCell(*block, person)));
    }
    // A rule under the header row, as wide as each column.
    std::vector<std::string> rule;
    for (std::size_t column = 0; column < table[0].size(); ++column) {
        std::size_t width = 0;
        for (const auto& row : table)
            width = std::max(width, row[column].size());
        // Builds a string of width dashes: a column whose widest cell has 8 letters gets 8 of
        // them. The rule therefore never widens a column.
        rule.emplace_back(width, '-');
    }
    // Inserted only after all widths are known, and at index 1, so the header stays the first row.
    table.insert(table.begin() + 1, rule);
    appendTextTable(table, out);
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
            // Only adds the backslash; the character itself follows after the switch, as it does
            // for all others. "a|b" becomes "a\|b", which keeps a cell from being split in two.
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
    // The underscores need escaping too, or Markdown could take the run as emphasis or as a rule
    // and not show a blank.
    if (line.blank)
        return markdownEscaped(textBlank);
    // The form is escaped before the stars go round it; the other way round the stars would be
    // escaped and show as text.
    if (marked(handout, line))
        return "**" + markdownEscaped(line.form) + "**";
    return markdownEscaped(line.form);
}

// Paragraphs one blank line apart.
void appendMarkdownBlocks(const tHandout& handout, std::string& out) {
    bool first = true;
    for (const tHandoutBlock& block : handout.blocks) {
        if (!first)
            out += '\n';
        first = false;
        out += "## " + markdownEscaped(blockHeading(block)) + "\n";
        for (const tHandoutGroup& group : block.groups) {
            // The leading line break separates the caption from the heading or list above it, and
            // the two at the end separate it from its own list.
            out += "\n### " + markdownEscaped(group.caption) + "\n\n";
            if (onlyUnused(group))
                out += std::string("- ") + notUsed + "\n";
            for (const tHandoutLine& line : group.lines) {
                out += "- ";
                if (!line.pronoun.empty())
                    out += markdownEscaped(line.pronoun) + " ";
                out += markdownForm(handout, line);
                out += '\n';
            }
        }
    }
}

void appendMarkdownGrid(const tHandout& handout, std::string& out) {
    const tGrid grid = gridOf(handout);
    out += "## " + markdownEscaped(grid.caption) + "\n\n| Verb |";
    // The delimiter row is built next to the header, one cell for each header cell, because
    // Markdown takes the lines for a table only if the two counts match.
    std::string rule = "| --- |";
    if (grid.english) {
        out += " English |";
        rule += " --- |";
    }
    for (const std::int8_t person : grid.persons) {
        out += " " + markdownEscaped(personName(person)) + " |";
        rule += " --- |";
    }
    out += "\n" + rule + "\n";
    for (const tHandoutBlock* block : grid.rows) {
        out += "| " + markdownEscaped(block->infinitive) + " |";
        if (grid.english)
            out += " " + markdownEscaped(block->english) + " |";
        for (const std::int8_t person : grid.persons) {
            const tHandoutLine* line = gridCell(*block, person);
            // Three cases: a dash for a form not in use, the form or its blank when there is a
            // line, and an empty cell when the verb has nothing for this person. Each ends in a
            // bar, so all rows keep the header's number of cells.
            if (unusedCell(*block, person))
                out += std::string(" ") + emDash + " |";
            else
                out += line != nullptr ? " " + markdownForm(handout, *line) + " |" : " |";
        }
        out += '\n';
    }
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
    std::string out;
    // Going character by character means that the ampersands written here are not escaped again:
    // "a<b" becomes "a&lt;b", not "a&amp;lt;b".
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

// The charset named here holds because the writers convert the finished page to UTF-8 in one go.
// The text of this constant is plain ASCII, which that conversion leaves as it is.
const char* const htmlStart = "<!DOCTYPE html>\n"
                              "<html>\n"
                              "<head>\n"
                              "<meta charset=\"utf-8\">\n"
                              "<title>Verbs</title>\n"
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

std::string htmlForm(const tHandout& handout, const tHandoutLine& line) {
    if (line.blank)
        return htmlBlank;
    // The tags go round the escaped form, so they stay markup while the form's own characters
    // can't become any.
    if (marked(handout, line))
        return "<b>" + htmlEscaped(line.form) + "</b>";
    return htmlEscaped(line.form);
}

// skipGroups leaves out the first block's heading and its first groups: a
// printed part that goes on with a verb begun before.
void appendHtmlBlocks(const tHandout& handout, std::string& out, std::size_t skipGroups = 0) {
    for (const tHandoutBlock& block : handout.blocks) {
        // The first block is recognised by its address. With skipGroups 2 it loses its heading and
        // groups 0 and 1 and starts at index 2; later blocks have skip 0 and come out whole. A
        // skip past the last group writes an empty section.
        const std::size_t skip = &block == &handout.blocks.front() ? skipGroups : 0;
        out += "<section class=\"verb\">\n";
        if (skip == 0)
            out += "<h2>" + htmlEscaped(blockHeading(block)) + "</h2>\n";
        for (std::size_t index = skip; index < block.groups.size(); ++index) {
            const tHandoutGroup& group = block.groups[index];
            out += "<h3>" + htmlEscaped(group.caption) + "</h3>\n<table class=\"forms\">\n";
            // The empty first cell puts the note in the column of the forms, not in that of the
            // pronouns.
            if (onlyUnused(group))
                out += std::string("<tr><td></td><td>") + notUsed + "</td></tr>\n";
            for (const tHandoutLine& line : group.lines)
                out += "<tr><td>" + htmlEscaped(line.pronoun) + "</td><td>" +
                       htmlForm(handout, line) + "</td></tr>\n";
            out += "</table>\n";
        }
        out += "</section>\n";
    }
}

void appendHtmlGrid(const tHandout& handout, std::string& out) {
    const tGrid grid = gridOf(handout);
    out += "<h2>" + htmlEscaped(grid.caption) + "</h2>\n<table class=\"grid\">\n<thead>\n<tr>";
    out += "<th>Verb</th>";
    if (grid.english)
        out += "<th>English</th>";
    for (const std::int8_t person : grid.persons)
        out += "<th>" + htmlEscaped(personName(person)) + "</th>";
    out += "</tr>\n</thead>\n<tbody>\n";
    for (const tHandoutBlock* block : grid.rows) {
        out += "<tr><td>" + htmlEscaped(block->infinitive) + "</td>";
        if (grid.english)
            out += "<td>" + htmlEscaped(block->english) + "</td>";
        for (const std::int8_t person : grid.persons) {
            // As in the other grids, the dash takes precedence over a missing line, and a person
            // without either gets an empty cell so that the columns stay aligned.
            const tHandoutLine* line = gridCell(*block, person);
            out += "<td>" +
                   (unusedCell(*block, person) ? std::string(emDash)
                    : line != nullptr          ? htmlForm(handout, *line)
                                               : std::string()) +
                   "</td>";
        }
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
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
    // A field without these characters is returned unchanged, so most rows carry no quotes.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char c : text) {
        // Each inner quote is written twice: a "b" becomes "a ""b""" with the outer quotes.
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// A tab-separated field cannot hold a tab or a line break: they become blanks.
std::string tsvField(const std::string& text) {
    // Each such character becomes one blank, so a carriage return with a line feed leaves two.
    std::string out = text;
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return out;
}

void appendRows(const tHandout& handout, tHandoutFormat format, std::string& out) {
    const bool csv = format == tHandoutFormat::Csv;
    const char separator = csv ? ',' : '\t';
    // One function for both formats, so that the rows below differ only in separator and quoting.
    const auto field = [csv](const std::string& text) {
        return csv ? csvField(text) : tsvField(text);
    };
    out += csv ? "verb,english,tense,person,form,irregular\n"
               : "verb\tenglish\ttense\tperson\tform\tirregular\n";
    for (const tHandoutBlock& block : handout.blocks)
        for (const tHandoutGroup& group : block.groups)
            for (const tHandoutLine& line : group.lines) {
                // One row for each line. The blank flag is not looked at, so a worksheet's rows
                // hold the forms in full, and persons in the unused list get no row.
                out += field(block.infinitive);
                out += separator;
                out += field(block.english);
                out += separator;
                out += field(group.caption);
                out += separator;
                out += field(personName(line.person));
                out += separator;
                out += field(line.form);
                out += separator;
                // The last field also ends the row, so no separator follows it.
                out += line.irregular ? "yes\n" : "no\n";
            }
}

// The key, headed, in one format; Windows-1252.
void appendKey(const tHandout& key, tHandoutFormat format, std::string& out) {
    switch (format) {
    case tHandoutFormat::Text:
        out += "Answer key\n\n";
        appendTextBody(key, out);
        break;
    case tHandoutFormat::Markdown:
        out += "# Answer key\n\n";
        appendMarkdownBody(key, out);
        break;
    case tHandoutFormat::Html:
        out += "<h1>Answer key</h1>\n";
        appendHtmlBody(key, out);
        break;
    case tHandoutFormat::Tsv:
    case tHandoutFormat::Csv:
        // Rows get no "Answer key" heading, because the first line has to be the one with the
        // column names.
        appendRows(key, format, out);
        break;
    }
}

// ---------------------------------------------------------------------------
// Flashcards

// "imperfect-subjunctive-1 model-tener difficulty-4"
std::string cardTags(const tVerbContainer& record, int group) {
    // Stays in place when modelVerbOfRule finds no row for the verb's rule.
    std::string model = "regular";
    if (const tModelVerb* row = modelVerbOfRule(record.spanish.rule))
        model = row->name;
    // Anki separates tags by blanks, so these are three tags, and the words within each are joined
    // by hyphens.
    std::string tags = tenseGroupKey(group) + " model-" + model + " difficulty-" +
                       std::to_string(record.difficulty);
    // Lowers A to Z only; accented letters, which lie outside that range, keep their case.
    for (char& c : tags)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return tags;
}

// An Anki field: no tab or line break, and in quotes when it holds one, as
// its importer reads quotes.
std::string ankiField(const std::string& text) {
    // Tabs and line breaks go first, so a quote is the one thing left that can call for quoting.
    // csvField then adds the outer quotes and doubles the inner ones.
    const std::string field = tsvField(text);
    return field.find('"') == std::string::npos ? field : csvField(field);
}

} // namespace

bool tHandout::hasBlanks() const {
    // writeHandout adds an answer key exactly when this finds a blank, whatever the choice says
    // about a worksheet.
    for (const tHandoutBlock& block : blocks)
        for (const tHandoutGroup& group : block.groups)
            for (const tHandoutLine& line : group.lines)
                if (line.blank)
                    return true;
    return false;
}

std::string handoutEnglish(const tEnglishContainer& english) {
    // Without this test a verb lacking a meaning would be headed "to " with nothing after it. With
    // "have" and the clarifier "own" the result is "to have (own)".
    if (english.infinitive.empty())
        return std::string();
    std::string text = "to " + english.infinitive;
    if (!english.clarifier.empty())
        text += " (" + english.clarifier + ")";
    return text;
}

std::string tenseGroupKey(int group) {
    if (group < 0 || group >= TENSE_GROUP_COUNT)
        return std::string();
    std::string key;
    for (const char* c = tenseGroups[group].caption; *c != '\0'; ++c) {
        // isalnum and tolower need a value in the unsigned char range; a negative char would be
        // undefined behaviour.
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

tHandout makeHandout(const std::vector<tVerbContainer>& verbs, const tHandoutChoice& choice) {
    tHandout handout;
    // The choice is kept in full with the handout, as the writers later read the layout, the
    // marking and the grid's group from it.
    handout.choice = choice;
    const std::vector<int> groups = shownGroups(choice);
    for (const tVerbContainer& record : verbs) {
        tHandoutBlock block;
        // A record with an invalid infinitive leaves no block; the others keep the order of the
        // input.
        if (makeBlock(record, choice, groups, block))
            handout.blocks.push_back(std::move(block));
    }
    return handout;
}

std::string writeHandout(const tHandout& handout, tHandoutFormat format) {
    std::string out;
    // Decided once for the page formats. The key is appended with appendKey and not by a second
    // call of this function, so page start, page end and conversion happen once.
    const bool key = handout.hasBlanks();
    switch (format) {
    case tHandoutFormat::Text:
        appendTextBody(handout, out);
        if (key) {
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
            // The key belongs inside the body, before htmlEnd, and its own division starts it on a
            // new page when printed.
            out += "<div style=\"page-break-before: always\">\n";
            appendKey(keyOf(handout), format, out);
            out += "</div>\n";
        }
        out += htmlEnd;
        break;
    case tHandoutFormat::Tsv:
    case tHandoutFormat::Csv:
        // The rows are not followed by a key, which would put a second line of column names among
        // the data.
        appendRows(handout, format, out);
        break;
    }
    // The one conversion for the whole output. Converting a piece earlier would encode its
    // accented letters twice.
    return cp1252ToUtf8(out);
}

tHandout answerKeyOf(const tHandout& handout) {
    // The result has no blanks left, so a further answer key made from it would be empty.
    return keyOf(handout);
}

std::string writeHtmlPart(const tHandout& handout, std::size_t skipGroups, bool keyHeading) {
    // Writes the handout as it stands and adds no key. keyHeading only puts the heading on top, so
    // a part of the key needs a handout that answerKeyOf has already filled in.
    std::string out = htmlStart;
    if (keyHeading)
        out += "<h1>Answer key</h1>\n";
    if (handout.choice.layout == tHandoutLayout::Grid)
        appendHtmlGrid(handout, out);
    else
        appendHtmlBlocks(handout, out, skipGroups);
    out += htmlEnd;
    return cp1252ToUtf8(out);
}

std::string writeAnswerKey(const tHandout& handout, tHandoutFormat format) {
    std::string out;
    if (format == tHandoutFormat::Html)
        out += htmlStart;
    // Expects the handout with its blanks. From one without any, keyOf keeps no block, and only
    // headings or column names come out.
    appendKey(keyOf(handout), format, out);
    if (format == tHandoutFormat::Html)
        out += htmlEnd;
    return cp1252ToUtf8(out);
}

std::string writeFlashcards(const std::vector<tVerbContainer>& verbs, const tHandoutChoice& choice,
                            tFlashcardFormat format) {
    tHandoutChoice cards = choice;
    // Cards show each form in full, so no line is blanked.
    cards.worksheet = tWorksheet::None;
    const bool anki = format == tFlashcardFormat::AnkiTsv;
    // Header lines for Anki's importer: tabs between fields, text taken literally and not as HTML,
    // and tags in the third field, which is where the rows below put them. The CSV cards have
    // neither a header nor tags.
    std::string out = anki ? "#separator:tab\n#html:false\n#tags column:3\n" : "";
    for (const tVerbContainer& record : verbs) {
        tHandoutBlock block;
        // Takes choice.groups and not shownGroups, so the cards cover all chosen groups even when
        // the layout is a grid.
        if (!makeBlock(record, cards, choice.groups, block))
            continue;
        // Checked here as well because the meaning on a card is made from the record for its tense
        // and person, not taken from block.english.
        const bool english = choice.english && !record.english.infinitive.empty();
        for (const tHandoutGroup& group : block.groups) {
            // The index is valid, since makeBlock skips groups outside the table.
            const std::int8_t tense = tenseGroups[group.group].tense;
            for (const tHandoutLine& line : group.lines) {
                // The front asks for one form, as in "tener — Present, yo", followed by the
                // English in brackets if wanted; the back is the form without its pronoun. Forms
                // not in use have no line and so no card.
                std::string front = block.infinitive + " " + emDash + " " + group.caption + ", " +
                                    personName(line.person);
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
