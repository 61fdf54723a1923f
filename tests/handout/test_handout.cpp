// Handouts and flashcards: the exact text of every writer for a small list,
// worksheet blanks against the answer key, the grid, and the choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conjugation/Codepage.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "handout/Handout.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "verbfile/FileSystem.h"

namespace {

// Index of a tense group, as given in a choice's group list and read back from a group of the
// model. It must match the numbering that makeHandout and tenseGroupKey use: the tests expect 0 to
// carry the caption "Present", 2 "Preterite" and 14 "Affirmative command".
constexpr int PRESENT = 0;
constexpr int PRETERITE = 2;
constexpr int AFFIRMATIVE_COMMAND = 14;

tVerbContainer verb(const std::string& infinitive, std::int8_t rule, const std::string& english,
                    const std::string& clarifier, int difficulty) {
    tVerbContainer record;
    record.spanish = {infinitive, STEM_CHANGE_NONE, rule};
    record.english.infinitive = english;
    record.english.clarifier = clarifier;
    record.difficulty = difficulty;
    return record;
}

// tener is irregular; averiguar only in its yo preterite (averigüé), and its
// clarifier holds a comma; añadir is regular with a ñ.
std::vector<tVerbContainer> fixture() {
    // The order matters, since worksheet and part tests take element 0 as tener and the expected
    // texts list the verbs in this sequence. The ñ literal is cut in two because a hex escape
    // takes every hex digit that follows: a and d are hex digits, so in one piece \xF1 would
    // swallow them.
    return {verb("tener", RULE_LIKE_TENER, "have", "", 4),
            verb("averiguar", RULE_BY_ENDING, "find out", "check, verify", 2),
            verb("a\xF1"
                 "adir",
                 RULE_REGULAR, "add", "", 1)};
}

// The preterite of yo and ellos: short texts that still show every case.
tHandoutChoice yoAndEllosPreterite() {
    // The six flags stand for yo, tú, él, nosotros, vosotros and ellos, in that order, so the
    // first and last are on. There is no flag for vos, which follows the tú flag when voseo is on.
    // With the three fixture verbs this choice gives six lines, two a verb.
    tHandoutChoice choice;
    choice.groups = {PRETERITE};
    choice.persons = {true, false, false, false, false, true};
    return choice;
}

// Takes the whole path from records to text: makeHandout decides which lines, blanks and marks
// exist, and writeHandout only lays them out. Tests that look at the model, or need one model for
// several calls, call the two steps themselves. The expected texts hold accents as plain UTF-8
// literals, so this source has to stay saved and compiled as UTF-8.
std::string write(const tHandoutChoice& choice, tHandoutFormat format) {
    return writeHandout(makeHandout(fixture(), choice), format);
}

// Every HTML expectation starts with this text, so a change to the page's head or styles is made
// here once. The table.grid rule draws borders on the grid layout's table and leaves the pronoun
// and form tables of the blocks layout without them.
const std::string htmlHead = "<!DOCTYPE html>\n"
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
const std::string htmlTail = "</body>\n</html>\n";

// ---------------------------------------------------------------------------
// The model

TEST(HandoutModel, LinesSplitIntoPronounAndForm) {
    // Only the groups are set here, so the test also rests on the defaults: every person chosen,
    // English on, voseo off and no worksheet.
    tHandoutChoice choice;
    choice.groups = {PRESENT, AFFIRMATIVE_COMMAND};
    tVerbContainer lavarse = verb("lavarse", RULE_REGULAR, "wash", "", 1);
    const tHandout handout = makeHandout({lavarse}, choice);
    ASSERT_EQ(handout.blocks.size(), 1u);
    const tHandoutBlock& block = handout.blocks[0];
    EXPECT_EQ(block.infinitive, "lavarse");
    EXPECT_EQ(block.english, "to wash");
    ASSERT_EQ(block.groups.size(), 2u);
    EXPECT_EQ(block.groups[0].caption, "Present");
    // The reflexive "me" belongs to the form, not to the pronoun, so a blank or a bold mark covers
    // "me lavo" as a whole. The text field is the pronoun, a space and the form; at(0) throws on
    // an empty list instead of reading past it.
    const tHandoutLine& yo = block.groups[0].lines.at(0);
    EXPECT_EQ(yo.person, SUBJECT_YO);
    EXPECT_EQ(yo.pronoun, "yo");
    EXPECT_EQ(yo.form, "me lavo");
    EXPECT_EQ(yo.text, "yo me lavo");
    // The commands have no yo line and no pronoun.
    const tHandoutGroup& command = block.groups[1];
    // Six persons less yo leaves five, so index 0 is tú here and yo in the present group. Code
    // that needs the person must read the person field and not the line's position.
    ASSERT_EQ(command.lines.size(), 5u);
    EXPECT_EQ(command.lines[0].person, SUBJECT_TU);
    EXPECT_EQ(command.lines[0].pronoun, "");
    // The model still holds Windows-1252, where A1 is ¡ and E1 is á; the change to UTF-8 belongs
    // to the writers. Without a pronoun the text has no leading space and equals the form.
    EXPECT_EQ(command.lines[0].form, "\xA1l\xE1vate!");
    EXPECT_EQ(command.lines[0].form, command.lines[0].text);
}

// A verb that cannot be conjugated gives no block at all, not an empty one. Block positions
// therefore need not match record positions: hablar is record 1 here but block 0.
TEST(HandoutModel, InvalidInfinitiveIsLeftOut) {
    tHandoutChoice choice;
    choice.groups = {PRESENT};
    const tHandout handout = makeHandout(
        {verb("xyz", RULE_REGULAR, "", "", 1), verb("hablar", RULE_REGULAR, "", "", 1)}, choice);
    ASSERT_EQ(handout.blocks.size(), 1u);
    EXPECT_EQ(handout.blocks[0].infinitive, "hablar");
    // The "to " is added only when there is a verb to follow it, so a record without English gives
    // an empty string and not a lone "to". The writers can then test for empty to drop the dash
    // from the heading.
    EXPECT_EQ(handout.blocks[0].english, ""); // no English in the record
}

// The choice's order is kept and not sorted by group number: 14 stays ahead of 0.
TEST(HandoutModel, GroupsInTheOrderGiven) {
    tHandoutChoice choice;
    choice.groups = {AFFIRMATIVE_COMMAND, PRESENT};
    const tHandout handout = makeHandout(fixture(), choice);
    ASSERT_EQ(handout.blocks[0].groups.size(), 2u);
    EXPECT_EQ(handout.blocks[0].groups[0].group, AFFIRMATIVE_COMMAND);
    EXPECT_EQ(handout.blocks[0].groups[1].group, PRESENT);
}

// Switching English off empties the field in the model, so each writer drops it by the same path
// as for a record that has none.
TEST(HandoutModel, WithoutEnglish) {
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.english = false;
    const tHandout handout = makeHandout(fixture(), choice);
    for (const tHandoutBlock& block : handout.blocks)
        EXPECT_EQ(block.english, "") << block.infinitive;
    // A reverse search with start 0 can match only at position 0, so the result 0 means the text
    // begins with this string. The heading is then the bare infinitive, with no dash after it.
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Text).rfind("tener\n  Preterite\n", 0), 0u);
}

// The persons chosen, vosotros left out; vos after tú when voseo is on.
TEST(HandoutModel, PersonsAndVos) {
    // Each case turns one person flag and the voseo option, and leaves the other persons at their
    // default of chosen. The first gives six persons less vosotros, five lines; the second gives
    // all six plus vos, seven lines.
    struct Case {
        bool voseo;
        bool vosotros;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {false,
         false,
         {"yo hablo", "t\xFA hablas", "\xE9l habla", "nosotros hablamos", "ellos hablan"}},
        {true,
         true,
         {"yo hablo", "t\xFA hablas", "vos habl\xE1s", "\xE9l habla", "nosotros hablamos",
          "vosotros habl\xE1is", "ellos hablan"}},
    };
    for (const Case& c : cases) {
        tHandoutChoice choice;
        choice.groups = {PRESENT};
        choice.persons[SUBJECT_VOSOTROS] = c.vosotros;
        choice.forms.voseo = c.voseo;
        const tHandout handout = makeHandout({verb("hablar", RULE_REGULAR, "", "", 1)}, choice);
        std::vector<std::string> lines;
        for (const tHandoutLine& line : handout.blocks.at(0).groups.at(0).lines)
            lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines) << c.voseo;
    }
}

// Voseo alone does not add a line. Vos appears only where tú is chosen too, so a choice of yo with
// voseo on still gives one line and not two.
TEST(HandoutModel, VosGoesWithTu) {
    tHandoutChoice choice;
    choice.groups = {PRESENT};
    choice.persons = {true, false, false, false, false, false};
    choice.forms.voseo = true;
    const tHandout handout = makeHandout({verb("hablar", RULE_REGULAR, "", "", 1)}, choice);
    ASSERT_EQ(handout.blocks.at(0).groups.at(0).lines.size(), 1u);
    EXPECT_EQ(handout.blocks[0].groups[0].lines[0].pronoun, "yo");
}

// Blanks are set for each line and not for each verb. Under IrregularForms tener loses both forms,
// averiguar only its yo form, and añadir none, which gives true, true, true, false, false, false
// when the lines are read verb by verb.
TEST(HandoutModel, WorksheetBlanks) {
    struct Case {
        tWorksheet worksheet;
        std::vector<bool> blanks; // tener yo, ellos; averiguar yo, ellos; añadir yo, ellos
    };
    const Case cases[] = {
        {tWorksheet::None, {false, false, false, false, false, false}},
        {tWorksheet::AllForms, {true, true, true, true, true, true}},
        {tWorksheet::IrregularForms, {true, true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        tHandoutChoice choice = yoAndEllosPreterite();
        choice.worksheet = c.worksheet;
        const tHandout handout = makeHandout(fixture(), choice);
        std::vector<bool> blanks;
        for (const tHandoutBlock& block : handout.blocks)
            for (const tHandoutLine& line : block.groups.at(0).lines)
                blanks.push_back(line.blank);
        EXPECT_EQ(blanks, c.blanks);
        // hasBlanks looks at the result for the whole handout: one blanked line is enough, as with
        // the three of six under IrregularForms. The writers add an answer key in the same cases.
        EXPECT_EQ(handout.hasBlanks(), c.worksheet != tWorksheet::None);
    }
}

// A grid is one table for one tense, so the further groups are dropped when the model is built and
// not when it is written. With PRETERITE listed first, PRESENT is gone from each block.
TEST(HandoutModel, GridTakesTheFirstGroup) {
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.groups = {PRETERITE, PRESENT};
    choice.layout = tHandoutLayout::Grid;
    const tHandout handout = makeHandout(fixture(), choice);
    for (const tHandoutBlock& block : handout.blocks) {
        ASSERT_EQ(block.groups.size(), 1u);
        EXPECT_EQ(block.groups[0].group, PRETERITE);
    }
}

// The key is the caption in lower case with hyphens, and "Imperfect Subjunctive #1" becomes
// imperfect-subjunctive-1. It holds no space because it is written as a flashcard tag, and spaces
// part the tags. An index below 0, or equal to the group count, gives an empty string instead of
// reading outside the table.
TEST(HandoutModel, TenseGroupKeys) {
    EXPECT_EQ(tenseGroupKey(PRETERITE), "preterite");
    EXPECT_EQ(tenseGroupKey(9), "present-subjunctive");
    EXPECT_EQ(tenseGroupKey(10), "imperfect-subjunctive-1");
    EXPECT_EQ(tenseGroupKey(AFFIRMATIVE_COMMAND), "affirmative-command");
    EXPECT_EQ(tenseGroupKey(-1), "");
    EXPECT_EQ(tenseGroupKey(TENSE_GROUP_COUNT), "");
}

// ---------------------------------------------------------------------------
// The writers: exact text

TEST(HandoutText, Blocks) {
    // An irregular line has four spaces and "* " before the pronoun, and a regular one six spaces,
    // so the pronouns line up either way. Blank lines stand between blocks and not after the last,
    // which is why a writer has to know whether a block came before. Averiguar shows the mark
    // going by line: averigüé has it, averiguaron does not.
    EXPECT_EQ(write(yoAndEllosPreterite(), tHandoutFormat::Text),
              "tener — to have\n"
              "  Preterite\n"
              "    * yo tuve\n"
              "    * ellos tuvieron\n"
              "\n"
              "averiguar — to find out (check, verify)\n"
              "  Preterite\n"
              "    * yo averigüé\n"
              "      ellos averiguaron\n"
              "\n"
              "añadir — to add\n"
              "  Preterite\n"
              "      yo añadí\n"
              "      ellos añadieron\n");
}

// The bold marks wrap the form and leave the pronoun plain. Each heading has an empty line after
// it, and the blocks are parted by one empty line, with none after the last item.
TEST(HandoutMarkdown, Blocks) {
    EXPECT_EQ(write(yoAndEllosPreterite(), tHandoutFormat::Markdown),
              "## tener — to have\n"
              "\n"
              "### Preterite\n"
              "\n"
              "- yo **tuve**\n"
              "- ellos **tuvieron**\n"
              "\n"
              "## averiguar — to find out (check, verify)\n"
              "\n"
              "### Preterite\n"
              "\n"
              "- yo **averigüé**\n"
              "- ellos averiguaron\n"
              "\n"
              "## añadir — to add\n"
              "\n"
              "### Preterite\n"
              "\n"
              "- yo añadí\n"
              "- ellos añadieron\n");
}

// Each verb is a section of its own and each group a table of its own, with the pronoun and the
// form in separate cells. The bold tag sits inside the form's cell.
TEST(HandoutHtml, Blocks) {
    EXPECT_EQ(write(yoAndEllosPreterite(), tHandoutFormat::Html),
              htmlHead +
                  "<section class=\"verb\">\n"
                  "<h2>tener — to have</h2>\n"
                  "<h3>Preterite</h3>\n"
                  "<table class=\"forms\">\n"
                  "<tr><td>yo</td><td><b>tuve</b></td></tr>\n"
                  "<tr><td>ellos</td><td><b>tuvieron</b></td></tr>\n"
                  "</table>\n"
                  "</section>\n"
                  "<section class=\"verb\">\n"
                  "<h2>averiguar — to find out (check, verify)</h2>\n"
                  "<h3>Preterite</h3>\n"
                  "<table class=\"forms\">\n"
                  "<tr><td>yo</td><td><b>averigüé</b></td></tr>\n"
                  "<tr><td>ellos</td><td>averiguaron</td></tr>\n"
                  "</table>\n"
                  "</section>\n"
                  "<section class=\"verb\">\n"
                  "<h2>añadir — to add</h2>\n"
                  "<h3>Preterite</h3>\n"
                  "<table class=\"forms\">\n"
                  "<tr><td>yo</td><td>añadí</td></tr>\n"
                  "<tr><td>ellos</td><td>añadieron</td></tr>\n"
                  "</table>\n"
                  "</section>\n" +
                  htmlTail);
}

// The clarifier's comma puts the English field in quotes.
TEST(HandoutCsv, RowsQuotedWhereNeeded) {
    EXPECT_EQ(write(yoAndEllosPreterite(), tHandoutFormat::Csv),
              "verb,english,tense,person,form,irregular\n"
              "tener,to have,Preterite,yo,tuve,yes\n"
              "tener,to have,Preterite,ellos,tuvieron,yes\n"
              "averiguar,\"to find out (check, verify)\",Preterite,yo,averigüé,yes\n"
              "averiguar,\"to find out (check, verify)\",Preterite,ellos,averiguaron,no\n"
              "añadir,to add,Preterite,yo,añadí,no\n"
              "añadir,to add,Preterite,ellos,añadieron,no\n");
}

// The two row formats treat the same text differently. The English becomes: to say "hi" (a, line
// break, b). CSV keeps every character by quoting the field and doubling its quotes. TSV does not
// quote, so the line break turns into a space and the quotes stay as they are.
TEST(HandoutCsv, QuotesAndLineBreaks) {
    tVerbContainer record = verb("hablar", RULE_REGULAR, "say \"hi\"", "a\nb", 1);
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.persons = {true, false, false, false, false, false};
    const tHandout handout = makeHandout({record}, choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Csv),
              "verb,english,tense,person,form,irregular\n"
              "hablar,\"to say \"\"hi\"\" (a\nb)\",Preterite,yo,hablé,no\n");
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Tsv),
              "verb\tenglish\ttense\tperson\tform\tirregular\n"
              "hablar\tto say \"hi\" (a b)\tPreterite\tyo\thablé\tno\n");
}

// A comma needs no care here because only tabs and line breaks part the fields. That is why the
// averiguar rows are unquoted, unlike in the CSV.
TEST(HandoutTsv, Rows) {
    EXPECT_EQ(write(yoAndEllosPreterite(), tHandoutFormat::Tsv),
              "verb\tenglish\ttense\tperson\tform\tirregular\n"
              "tener\tto have\tPreterite\tyo\ttuve\tyes\n"
              "tener\tto have\tPreterite\tellos\ttuvieron\tyes\n"
              "averiguar\tto find out (check, verify)\tPreterite\tyo\taverigüé\tyes\n"
              "averiguar\tto find out (check, verify)\tPreterite\tellos\taveriguaron\tno\n"
              "añadir\tto add\tPreterite\tyo\tañadí\tno\n"
              "añadir\tto add\tPreterite\tellos\tañadieron\tno\n");
}

// Rows carry vos by its name and the commands' person though their lines
// have no pronoun.
TEST(HandoutCsv, VosAndCommandPersons) {
    // Two groups with tú and vos each give four rows. The person column is filled from the line's
    // person, not from its pronoun, which is empty for commands; otherwise the two command rows
    // could not be told apart by person. The missing English leaves an empty field, so the column
    // count stays at six.
    tHandoutChoice choice;
    choice.groups = {PRESENT, AFFIRMATIVE_COMMAND};
    choice.persons = {false, true, false, false, false, false};
    choice.forms.voseo = true;
    const tHandout handout = makeHandout({verb("hablar", RULE_REGULAR, "", "", 1)}, choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Csv),
              "verb,english,tense,person,form,irregular\n"
              "hablar,,Present,tú,hablas,no\n"
              "hablar,,Present,vos,hablás,no\n"
              "hablar,,Affirmative command,tú,¡habla!,no\n"
              "hablar,,Affirmative command,vos,¡hablá!,no\n");
}

// Vos is put straight after tú, before él, and is judged on its own: tenés carries no mark
// although tienes, the line above it, does.
TEST(HandoutText, VosLineFollowsTu) {
    tHandoutChoice choice;
    choice.groups = {PRESENT};
    choice.persons = {false, true, true, false, false, false};
    choice.forms.voseo = true;
    const tHandout handout = makeHandout({verb("tener", RULE_LIKE_TENER, "have", "", 4)}, choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Text), "tener — to have\n"
                                                           "  Present\n"
                                                           "    * tú tienes\n"
                                                           "      vos tenés\n"
                                                           "    * él tiene\n");
}

// Without bold, no writer marks a line.
TEST(HandoutMarks, BoldIrregularOff) {
    // The option removes the marks and keeps the layout, so "yo tuve" is indented by the six
    // spaces of a regular line. The grid is searched for a bare star because there the mark
    // touches the form, as in "*tuve", with no space between.
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.boldIrregular = false;
    const std::string text = write(choice, tHandoutFormat::Text);
    EXPECT_EQ(text.find("* "), std::string::npos);
    EXPECT_NE(text.find("\n      yo tuve\n"), std::string::npos);
    EXPECT_EQ(write(choice, tHandoutFormat::Markdown).find("**"), std::string::npos);
    EXPECT_EQ(write(choice, tHandoutFormat::Html).find("<b>"), std::string::npos);
    choice.layout = tHandoutLayout::Grid;
    EXPECT_EQ(write(choice, tHandoutFormat::Text).find('*'), std::string::npos);
    // The rows still say which forms are irregular.
    EXPECT_NE(write(choice, tHandoutFormat::Csv).find(",tuve,yes\n"), std::string::npos);
}

// Every format writes ñ and ü as UTF-8, never as the Windows-1252 bytes.
TEST(HandoutUtf8, EveryFormat) {
    // The layout is varied for the row formats too, which must accept a grid choice. The check has
    // force because a lone Windows-1252 byte does not form valid UTF-8: ñ is F1 there, followed in
    // añadí by a plain letter, while in UTF-8 it is the pair C3 B1.
    const tHandoutChoice choice = yoAndEllosPreterite();
    for (const tHandoutFormat format :
         {tHandoutFormat::Text, tHandoutFormat::Markdown, tHandoutFormat::Html, tHandoutFormat::Csv,
          tHandoutFormat::Tsv}) {
        for (const tHandoutLayout layout : {tHandoutLayout::Blocks, tHandoutLayout::Grid}) {
            tHandoutChoice shown = choice;
            shown.layout = layout;
            const std::string out = write(shown, format);
            EXPECT_TRUE(looksLikeUtf8(out)) << static_cast<int>(format);
            EXPECT_NE(out.find("añadí"), std::string::npos) << static_cast<int>(format);
            EXPECT_NE(out.find("averigüé"), std::string::npos) << static_cast<int>(format);
        }
    }
    const std::vector<tVerbContainer> verbs = fixture();
    for (const tFlashcardFormat format :
         {tFlashcardFormat::AnkiTsv, tFlashcardFormat::QuizletCsv}) {
        const std::string out = writeFlashcards(verbs, choice, format);
        EXPECT_TRUE(looksLikeUtf8(out));
        // One search serves both card formats: the CSV puts quotes around the front of the card,
        // but the text within them is the same.
        EXPECT_NE(out.find("añadir — Preterite, yo (I added)"), std::string::npos);
        EXPECT_NE(out.find("averigüé"), std::string::npos);
    }
}

// Each format escapes its own special characters in text from a record. HTML replaces the angle
// brackets, the ampersand and the double quotes. Markdown puts a backslash before the brackets,
// the ampersand and the underscore, and leaves the quotes alone.
TEST(HandoutEscaping, HtmlAndMarkdown) {
    const tHandout handout = makeHandout(
        {verb("hablar", RULE_REGULAR, "say <b> & \"so_on\"", "", 1)}, yoAndEllosPreterite());
    EXPECT_NE(writeHandout(handout, tHandoutFormat::Html)
                  .find("<h2>hablar — to say &lt;b&gt; &amp; &quot;so_on&quot;</h2>"),
              std::string::npos);
    EXPECT_NE(writeHandout(handout, tHandoutFormat::Markdown)
                  .find("## hablar — to say \\<b\\> \\& \"so\\_on\"\n"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// The grid

tHandoutChoice gridChoice() {
    // Same persons and tense as the block tests, so the grid tests can be compared with them cell
    // by cell.
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.layout = tHandoutLayout::Grid;
    return choice;
}

// Each column is as wide as its widest cell, counted in characters and not bytes, with the star
// included. "*averigüé" is 9 characters but 11 bytes in UTF-8, and the rule under yo has 9 dashes.
// Two spaces part the columns. The last cell of a row is not padded, so lines have no trailing
// spaces.
TEST(HandoutGrid, Text) {
    EXPECT_EQ(write(gridChoice(), tHandoutFormat::Text),
              "Preterite\n"
              "Verb       English                      yo         ellos\n"
              "---------  ---------------------------  ---------  -----------\n"
              "tener      to have                      *tuve      *tuvieron\n"
              "averiguar  to find out (check, verify)  *averigüé  averiguaron\n"
              "añadir     to add                       añadí      añadieron\n");
}

// The cells are not padded, so no widths have to be known before the first row is written. The
// bold marks replace the star of the text grid.
TEST(HandoutGrid, Markdown) {
    EXPECT_EQ(write(gridChoice(), tHandoutFormat::Markdown),
              "## Preterite\n"
              "\n"
              "| Verb | English | yo | ellos |\n"
              "| --- | --- | --- | --- |\n"
              "| tener | to have | **tuve** | **tuvieron** |\n"
              "| averiguar | to find out (check, verify) | **averigüé** | averiguaron |\n"
              "| añadir | to add | añadí | añadieron |\n");
}

// The pronouns move to the header row, so the cells hold forms only. The table's class ties it to
// the border rule in the page head.
TEST(HandoutGrid, Html) {
    EXPECT_EQ(write(gridChoice(), tHandoutFormat::Html),
              htmlHead +
                  "<h2>Preterite</h2>\n"
                  "<table class=\"grid\">\n"
                  "<thead>\n"
                  "<tr><th>Verb</th><th>English</th><th>yo</th><th>ellos</th></tr>\n"
                  "</thead>\n"
                  "<tbody>\n"
                  "<tr><td>tener</td><td>to have</td><td><b>tuve</b></td>"
                  "<td><b>tuvieron</b></td></tr>\n"
                  "<tr><td>averiguar</td><td>to find out (check, verify)</td>"
                  "<td><b>averigüé</b></td><td>averiguaron</td></tr>\n"
                  "<tr><td>añadir</td><td>to add</td><td>añadí</td>"
                  "<td>añadieron</td></tr>\n"
                  "</tbody>\n"
                  "</table>\n" +
                  htmlTail);
}

// A command has no yo column; vos has one when voseo is on; no English
// column when no verb has English.
TEST(HandoutGrid, ColumnsAreThePersonsWithLines) {
    // The columns come from the lines found and not from the persons asked for: yo is chosen here
    // but a command has no such line, so it gets no column and no row of empty cells. Vos stands
    // right after tú, as it does in the blocks.
    tHandoutChoice choice;
    choice.groups = {AFFIRMATIVE_COMMAND};
    choice.persons = {true, true, false, false, false, true};
    choice.layout = tHandoutLayout::Grid;
    choice.forms.voseo = true;
    const tHandout handout = makeHandout({verb("hablar", RULE_REGULAR, "", "", 1)}, choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Text), "Affirmative command\n"
                                                           "Verb    tú       vos      ellos\n"
                                                           "------  -------  -------  --------\n"
                                                           "hablar  ¡habla!  ¡hablá!  ¡hablen!\n");
}

TEST(HandoutGrid, WorksheetAndKey) {
    // The key is laid out as a table of its own, with its own widths. On the sheet the yo column
    // is 6 wide, the length of a blank, and in the key 9, for "*averigüé". The ellos column
    // shrinks from 11 to 9 because averiguaron was printed on the sheet and is left out of the
    // key. Its empty cell also loses its padding, and añadir, with nothing blanked, has no row.
    tHandoutChoice choice = gridChoice();
    choice.worksheet = tWorksheet::IrregularForms;
    const tHandout handout = makeHandout(fixture(), choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Text),
              "Preterite\n"
              "Verb       English                      yo      ellos\n"
              "---------  ---------------------------  ------  -----------\n"
              "tener      to have                      ______  ______\n"
              "averiguar  to find out (check, verify)  ______  averiguaron\n"
              "añadir     to add                       añadí   añadieron\n"
              "\n"
              "Answer key\n"
              "\n"
              "Preterite\n"
              "Verb       English                      yo         ellos\n"
              "---------  ---------------------------  ---------  ---------\n"
              "tener      to have                      *tuve      *tuvieron\n"
              "averiguar  to find out (check, verify)  *averigüé\n");
}

// ---------------------------------------------------------------------------
// Worksheets and the answer key

TEST(HandoutWorksheet, TextSheetThenKey) {
    // A blank is six underscores whatever the length of the form, so it does not hint at the
    // answer, and it carries no star on the sheet. The marks come back in the key.
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.worksheet = tWorksheet::IrregularForms;
    const tHandout handout = makeHandout(fixture(), choice);
    // The key lists blanked lines only: averiguar keeps yo without ellos, and añadir has no block
    // at all.
    const std::string key = "Answer key\n"
                            "\n"
                            "tener — to have\n"
                            "  Preterite\n"
                            "    * yo tuve\n"
                            "    * ellos tuvieron\n"
                            "\n"
                            "averiguar — to find out (check, verify)\n"
                            "  Preterite\n"
                            "    * yo averigüé\n";
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Text),
              "tener — to have\n"
              "  Preterite\n"
              "      yo ______\n"
              "      ellos ______\n"
              "\n"
              "averiguar — to find out (check, verify)\n"
              "  Preterite\n"
              "      yo ______\n"
              "      ellos averiguaron\n"
              "\n"
              "añadir — to add\n"
              "  Preterite\n"
              "      yo añadí\n"
              "      ellos añadieron\n"
              "\n" +
                  key);
    // The key written alone is the same text that ends the whole handout, heading included, so the
    // sheet and its key can be written apart and still agree.
    EXPECT_EQ(writeAnswerKey(handout, tHandoutFormat::Text), key);
}

// The underscores of a blank are escaped like those in a record's text, so each gets a backslash.
// The key's heading is one level above the verb headings, which puts the verbs after it under the
// key. The regular forms would be blanked as well here, but tener has none in these two persons.
TEST(HandoutWorksheet, MarkdownSheetThenKey) {
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.worksheet = tWorksheet::AllForms;
    const tHandout handout = makeHandout({fixture()[0]}, choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Markdown), "## tener — to have\n"
                                                               "\n"
                                                               "### Preterite\n"
                                                               "\n"
                                                               "- yo \\_\\_\\_\\_\\_\\_\n"
                                                               "- ellos \\_\\_\\_\\_\\_\\_\n"
                                                               "\n"
                                                               "# Answer key\n"
                                                               "\n"
                                                               "## tener — to have\n"
                                                               "\n"
                                                               "### Preterite\n"
                                                               "\n"
                                                               "- yo **tuve**\n"
                                                               "- ellos **tuvieron**\n");
}

TEST(HandoutWorksheet, HtmlKeyOnAPageOfItsOwn) {
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.worksheet = tWorksheet::AllForms;
    choice.persons = {true, false, false, false, false, false};
    const tHandout handout = makeHandout({fixture()[0]}, choice);
    // The sheet and the key open a verb in the same way; only the rows differ. Keeping the opening
    // in one string makes the expected texts below show that difference.
    const std::string section = "<section class=\"verb\">\n"
                                "<h2>tener — to have</h2>\n"
                                "<h3>Preterite</h3>\n"
                                "<table class=\"forms\">\n";
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Html),
              htmlHead + section +
                  "<tr><td>yo</td><td><span class=\"blank\">______________</span></td></tr>\n"
                  "</table>\n"
                  "</section>\n"
                  "<div style=\"page-break-before: always\">\n"
                  "<h1>Answer key</h1>\n" +
                  section +
                  "<tr><td>yo</td><td><b>tuve</b></td></tr>\n"
                  "</table>\n"
                  "</section>\n"
                  "</div>\n" +
                  htmlTail);
    // The div that forces a new page is written only when the key follows a sheet. A key alone
    // already starts its document, so the heading stands directly in the body.
    EXPECT_EQ(writeAnswerKey(handout, tHandoutFormat::Html),
              htmlHead + "<h1>Answer key</h1>\n" + section +
                  "<tr><td>yo</td><td><b>tuve</b></td></tr>\n"
                  "</table>\n"
                  "</section>\n" +
                  htmlTail);
}

// The key holds exactly the blanked forms, in the sheet's order; the rows
// of the sheet itself never have blanks.
TEST(HandoutWorksheet, KeyHoldsExactlyTheBlankedForms) {
    // Two lists are built by separate routes and compared: one walks the model and takes each line
    // marked blank, the other reads the written key back. A form missing, added or out of order in
    // the key makes them differ.
    for (const tWorksheet worksheet : {tWorksheet::AllForms, tWorksheet::IrregularForms}) {
        tHandoutChoice choice;
        choice.groups = {PRESENT, PRETERITE, AFFIRMATIVE_COMMAND};
        choice.worksheet = worksheet;
        const tHandout handout = makeHandout(fixture(), choice);
        // The header line is only a common start for both strings. The entries under it have three
        // fields, verb, tense and form, changed to UTF-8 because the key they are compared with
        // has been converted already.
        std::string blanked = "verb,english,tense,person,form,irregular\n";
        for (const tHandoutBlock& block : handout.blocks)
            for (const tHandoutGroup& group : block.groups)
                for (const tHandoutLine& line : group.lines)
                    if (line.blank)
                        blanked +=
                            cp1252ToUtf8(block.infinitive + "," + group.caption + "," + line.form) +
                            "\n";
        // TSV is read back and not CSV because its fields are not quoted. The clarifier of
        // averiguar holds a comma, which would break a plain split at commas.
        std::string keyed = "verb,english,tense,person,form,irregular\n";
        const std::string key = writeAnswerKey(handout, tHandoutFormat::Tsv);
        // Starts after the key's own header line, so only its data rows are read.
        std::size_t start = key.find('\n') + 1;
        for (std::size_t end; (end = key.find('\n', start)) != std::string::npos; start = end + 1) {
            std::vector<std::string> fields;
            std::size_t from = start;
            // Collects the fields that end in a tab before the row's end. A row has six fields and
            // five tabs, so the last one, the irregular flag, is not taken. On the last row the
            // search finds nothing and returns npos, which is larger than any row end and stops
            // the loop.
            for (std::size_t tab; (tab = key.find('\t', from)) < end; from = tab + 1)
                fields.push_back(key.substr(from, tab - from));
            // The assertion guards the reads below it, which go up to index 4. A row for
            // averiguar, yo, in the preterite yields "averiguar,Preterite,averigüé".
            ASSERT_EQ(fields.size(), 5u);
            keyed += fields[0] + "," + fields[2] + "," + fields[4] + "\n";
        }
        EXPECT_EQ(keyed, blanked);
        // The rows are data for other tools, so they give the full form even where the line is
        // blanked for the sheet.
        EXPECT_EQ(writeHandout(handout, tHandoutFormat::Csv).find("______"), std::string::npos);
    }
}

// The two writers differ when nothing is blanked: the whole handout leaves the key out, heading
// and all, while asking for the key alone still gives the heading with nothing under it.
TEST(HandoutWorksheet, NoBlanksNoKey) {
    const tHandout handout = makeHandout(fixture(), yoAndEllosPreterite());
    EXPECT_EQ(write(yoAndEllosPreterite(), tHandoutFormat::Text).find("Answer key"),
              std::string::npos);
    EXPECT_EQ(writeAnswerKey(handout, tHandoutFormat::Markdown), "# Answer key\n\n");
}

// ---------------------------------------------------------------------------
// Written a verb at a time

// Start, each verb and end give the whole handout's text, in every format,
// with an invalid infinitive (left out) first so the blank line between
// blocks is counted from the first block written.
TEST(HandoutStream, SameAsTheWholeHandout) {
    // With xyz put in front there are four records, and the counts cover an empty list, a list of
    // xyz alone and the full list. The first two give no block, so start and end by themselves
    // must make up the text of an empty handout.
    std::vector<tVerbContainer> verbs = fixture();
    verbs.insert(verbs.begin(), verb("xyz", RULE_REGULAR, "", "", 1));
    tHandoutChoice choice;
    choice.groups = {PRESENT, PRETERITE, AFFIRMATIVE_COMMAND};
    choice.forms.voseo = true;
    for (const tHandoutFormat format :
         {tHandoutFormat::Text, tHandoutFormat::Tsv, tHandoutFormat::Csv, tHandoutFormat::Markdown,
          tHandoutFormat::Html})
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, verbs.size()}) {
            // The iterator offset is a signed type, hence the cast from the unsigned count.
            const std::vector<tVerbContainer> some(verbs.begin(),
                                                   verbs.begin() + static_cast<long>(count));
            // The writer keeps state between calls, so it is made afresh for each format and count
            // and called in the order start, each verb once, end. The pieces joined in that order
            // are the text; a verb that is left out adds nothing.
            tHandoutStreamWriter writer(choice, format);
            std::string streamed = writer.start();
            for (const tVerbContainer& record : some)
                streamed += writer.verb(record);
            streamed += writer.end();
            EXPECT_EQ(streamed, writeHandout(makeHandout(some, choice), format))
                << static_cast<int>(format) << ", " << count << " verbs";
        }
}

// The grid's verbs given twice, measured then written: the columns (the
// English one, vos, the text widths) are those of every verb, not of the
// first one.
TEST(HandoutStream, GridSameAsTheWholeGrid) {
    // The records become xyz, ir, tener, averiguar, añadir. Ir has no English, so a count of 2
    // gives a grid without the English column and the full count gives one with it, though its
    // first written verb has none to show. That would come out wrong if the columns were fixed at
    // the first verb.
    std::vector<tVerbContainer> verbs = fixture();
    verbs.insert(verbs.begin(), verb("xyz", RULE_REGULAR, "", "", 1));
    verbs.insert(verbs.begin() + 1, verb("ir", RULE_LIKE_IR, "", "", 4));
    for (const int group : {PRESENT, AFFIRMATIVE_COMMAND}) {
        tHandoutChoice choice;
        // The second group is there to be ignored: a grid takes the first only, and the writer fed
        // verb by verb has to do the same as makeHandout.
        choice.groups = {group, PRETERITE};
        choice.layout = tHandoutLayout::Grid;
        choice.forms.voseo = true;
        for (const tHandoutFormat format : {tHandoutFormat::Text, tHandoutFormat::Csv,
                                            tHandoutFormat::Markdown, tHandoutFormat::Html})
            for (const std::size_t count : {std::size_t{0}, std::size_t{2}, verbs.size()}) {
                const std::vector<tVerbContainer> some(verbs.begin(),
                                                       verbs.begin() + static_cast<long>(count));
                tHandoutGridWriter writer(choice, format);
                // Every verb must be measured before start, since start writes the header and its
                // columns and widths cannot be changed afterwards. The second pass then gives the
                // same records in the same order.
                for (const tVerbContainer& record : some)
                    writer.measure(record);
                std::string streamed = writer.start();
                for (const tVerbContainer& record : some)
                    streamed += writer.verb(record);
                streamed += writer.end();
                EXPECT_EQ(streamed, writeHandout(makeHandout(some, choice), format))
                    << group << ", " << static_cast<int>(format) << ", " << count << " verbs";
            }
    }
}

// ---------------------------------------------------------------------------
// Flashcards

TEST(HandoutFlashcards, Anki) {
    EXPECT_EQ(writeFlashcards(fixture(), yoAndEllosPreterite(), tFlashcardFormat::AnkiTsv),
              "#separator:tab\n"
              "#html:false\n"
              "#tags column:3\n"
              "tener — Preterite, yo (I had)\ttuve\tpreterite model-tener difficulty-4\n"
              "tener — Preterite, ellos (they had)\ttuvieron\tpreterite model-tener difficulty-4\n"
              "averiguar — Preterite, yo (I found out (check, verify))\taverigüé\t"
              "preterite model-regular difficulty-2\n"
              "averiguar — Preterite, ellos (they found out (check, verify))\taveriguaron\t"
              "preterite model-regular difficulty-2\n"
              "añadir — Preterite, yo (I added)\tañadí\tpreterite model-regular difficulty-1\n"
              "añadir — Preterite, ellos (they added)\tañadieron\t"
              "preterite model-regular difficulty-1\n");
}

// There are no settings lines and no tags here, just front and back. The front has a comma between
// tense and person, so it is quoted even when the English has none; the backs need no quotes.
TEST(HandoutFlashcards, Quizlet) {
    EXPECT_EQ(writeFlashcards(fixture(), yoAndEllosPreterite(), tFlashcardFormat::QuizletCsv),
              "\"tener — Preterite, yo (I had)\",tuve\n"
              "\"tener — Preterite, ellos (they had)\",tuvieron\n"
              "\"averiguar — Preterite, yo (I found out (check, verify))\",averigüé\n"
              "\"averiguar — Preterite, ellos (they found out (check, verify))\",averiguaron\n"
              "\"añadir — Preterite, yo (I added)\",añadí\n"
              "\"añadir — Preterite, ellos (they added)\",añadieron\n");
}

// Vos cards, commands, tags of a multi-word group, a record without English.
TEST(HandoutFlashcards, VosCommandsAndNoEnglish) {
    // Each verb gives three cards: two commands, for tú and vos, and one for group 10, where voseo
    // adds no vos card. The command prompt is "have!" with no subject, so the person's name in
    // front is what tells the two command cards apart.
    tHandoutChoice choice;
    choice.groups = {AFFIRMATIVE_COMMAND, 10};
    choice.persons = {false, true, false, false, false, false};
    choice.forms.voseo = true;
    const std::vector<tVerbContainer> verbs = {verb("tener", RULE_LIKE_TENER, "have", "", 3),
                                               verb("hablar", RULE_REGULAR, "", "", 1)};
    EXPECT_EQ(writeFlashcards(verbs, choice, tFlashcardFormat::AnkiTsv),
              "#separator:tab\n"
              "#html:false\n"
              "#tags column:3\n"
              "tener — Affirmative command, tú (have!)\t¡ten!\t"
              "affirmative-command model-tener difficulty-3\n"
              "tener — Affirmative command, vos (have!)\t¡tené!\t"
              "affirmative-command model-tener difficulty-3\n"
              "tener — Imperfect Subjunctive #1, tú (you might have)\ttuvieras\t"
              "imperfect-subjunctive-1 model-tener difficulty-3\n"
              "hablar — Affirmative command, tú\t¡habla!\taffirmative-command model-regular "
              "difficulty-1\n"
              "hablar — Affirmative command, vos\t¡hablá!\taffirmative-command model-regular "
              "difficulty-1\n"
              "hablar — Imperfect Subjunctive #1, tú\thablaras\timperfect-subjunctive-1 "
              "model-regular difficulty-1\n");
    // Switching English off drops the bracketed phrase even though the record for tener has one,
    // just as for hablar, which has none. Only the first card is compared, by a search that can
    // match at the very start alone.
    choice.english = false;
    EXPECT_EQ(writeFlashcards(verbs, choice, tFlashcardFormat::QuizletCsv)
                  .rfind("\"tener — Affirmative command, tú\",¡ten!\n", 0),
              0u);
}

// A card field that holds a double quote is quoted and its quotes doubled, even though the
// separator is a tab. This differs from the handout's TSV rows, which leave quotes untouched. The
// back and the tags hold none and stay bare.
TEST(HandoutFlashcards, AnkiFieldWithAQuote) {
    tHandoutChoice choice = yoAndEllosPreterite();
    choice.persons = {true, false, false, false, false, false};
    EXPECT_EQ(writeFlashcards({verb("hablar", RULE_REGULAR, "say", "\"hi\"", 1)}, choice,
                              tFlashcardFormat::AnkiTsv),
              "#separator:tab\n"
              "#html:false\n"
              "#tags column:3\n"
              "\"hablar — Preterite, yo (I said (\"\"hi\"\"))\"\thablé\t"
              "preterite model-regular difficulty-1\n");
}

// ---------------------------------------------------------------------------
// Forms not in use: soler has no future, llover only its third person
// singular. A handout never prints them; the grid keeps their cells as a
// dash and a group left empty says so.

constexpr int FUTURE = 3;

// Both verbs take the o to ue change, as in suelo and llueve, which verb() leaves unset. Rule,
// stem change and difficulty are the same for the two, so the different gaps in their forms follow
// from the infinitive and not from a setting made here.
std::vector<tVerbContainer> defectiveFixture() {
    tVerbContainer soler = verb("soler", RULE_BY_ENDING, "tend", "", 1);
    soler.spanish.stemChange = STEM_CHANGE_O_UE;
    tVerbContainer llover = verb("llover", RULE_BY_ENDING, "rain", "", 1);
    llover.spanish.stemChange = STEM_CHANGE_O_UE;
    return {soler, llover};
}

// Yo, él and ellos are chosen, which covers the person llover has and two that it lacks. English
// is off to keep the headings to the bare infinitive.
tHandoutChoice presentAndFuture() {
    tHandoutChoice choice;
    choice.groups = {PRESENT, FUTURE};
    choice.persons = {true, false, true, false, false, true};
    choice.english = false;
    return choice;
}

// For every group checked here, the lines and the unused persons add up to the three chosen: soler
// has 3 and 0 in the present and 0 and 3 in the future, and llover 1 and 2 in both. A group
// without lines stays in the block, so a writer can tell "not in use" from "not asked for".
TEST(HandoutDefective, ModelKeepsOnlyFormsInUse) {
    const tHandout handout = makeHandout(defectiveFixture(), presentAndFuture());
    ASSERT_EQ(handout.blocks.size(), 2u);
    const tHandoutBlock& soler = handout.blocks[0];
    EXPECT_EQ(soler.groups[0].lines.size(), 3u);
    EXPECT_TRUE(soler.groups[0].unused.empty());
    EXPECT_TRUE(soler.groups[1].lines.empty());
    // The extra parentheses are needed: without them the preprocessor would split the braced list
    // at its commas and hand the macro too many arguments. The persons are listed in the order of
    // the choice.
    EXPECT_EQ(soler.groups[1].unused,
              (std::vector<std::int8_t>{SUBJECT_YO, SUBJECT_EL, SUBJECT_ELLOS}));
    const tHandoutBlock& llover = handout.blocks[1];
    for (const tHandoutGroup& group : llover.groups) {
        ASSERT_EQ(group.lines.size(), 1u);
        EXPECT_EQ(group.lines[0].person, SUBJECT_EL);
        EXPECT_EQ(group.unused, (std::vector<std::int8_t>{SUBJECT_YO, SUBJECT_ELLOS}));
    }
}

// The words "not used" stand only for a group with no line at all, as in soler's future. Where
// some person is left, as él is for llover, the others are dropped without a note. Lloverá has no
// star because the mark tells of irregular forms, not of missing ones.
TEST(HandoutDefective, TextBlocks) {
    const tHandout handout = makeHandout(defectiveFixture(), presentAndFuture());
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Text), "soler\n"
                                                           "  Present\n"
                                                           "    * yo suelo\n"
                                                           "    * él suele\n"
                                                           "    * ellos suelen\n"
                                                           "  Future\n"
                                                           "      not used\n"
                                                           "\n"
                                                           "llover\n"
                                                           "  Present\n"
                                                           "    * él llueve\n"
                                                           "  Future\n"
                                                           "      él lloverá\n");
}

// In HTML the note takes the form's cell and the pronoun's cell is left empty, so the table keeps
// its two columns.
TEST(HandoutDefective, MarkdownAndHtmlSayNotUsed) {
    tHandoutChoice choice = presentAndFuture();
    choice.groups = {FUTURE};
    const tHandout handout = makeHandout({defectiveFixture()[0]}, choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Markdown), "## soler\n"
                                                               "\n"
                                                               "### Future\n"
                                                               "\n"
                                                               "- not used\n");
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Html),
              htmlHead +
                  "<section class=\"verb\">\n<h2>soler</h2>\n<h3>Future</h3>\n"
                  "<table class=\"forms\">\n<tr><td></td><td>not used</td></tr>\n</table>\n"
                  "</section>\n" +
                  htmlTail);
}

// A grid row cannot leave a person out without shifting the cells after it, so a dash holds the
// place. The dash counts as one character, though it is three bytes in UTF-8: the yo column is 7
// wide for hablaré, so six spaces of padding and two between columns follow it. Hablar shows the
// same columns filled, and soler keeps its row though it has no form at all.
TEST(HandoutDefective, GridCellsOfFormsNotInUseAreDashes) {
    tHandoutChoice choice = presentAndFuture();
    choice.groups = {FUTURE};
    choice.layout = tHandoutLayout::Grid;
    std::vector<tVerbContainer> verbs = defectiveFixture();
    verbs.push_back(verb("hablar", RULE_REGULAR, "", "", 1));
    const tHandout handout = makeHandout(verbs, choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Text), "Future\n"
                                                           "Verb    yo       él       ellos\n"
                                                           "------  -------  -------  --------\n"
                                                           "soler   —        —        —\n"
                                                           "llover  —        lloverá  —\n"
                                                           "hablar  hablaré  hablará  hablarán\n");
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Markdown),
              "## Future\n"
              "\n"
              "| Verb | yo | él | ellos |\n"
              "| --- | --- | --- | --- |\n"
              "| soler | — | — | — |\n"
              "| llover | — | lloverá | — |\n"
              "| hablar | hablaré | hablará | hablarán |\n");
    const std::string html = writeHandout(handout, tHandoutFormat::Html);
    EXPECT_NE(html.find("<tr><td>llover</td><td>—</td><td>lloverá</td><td>—</td></tr>"),
              std::string::npos)
        << html;
}

// No blank and no key line for a form not in use, and no row for other tools.
TEST(HandoutDefective, WorksheetKeyAndRowsLeaveThemOut) {
    // AllForms blanks every line the model has, and llover has one in each tense, so the sheet
    // shows two blanks and the key two answers. A blank for yo would ask for a form that the key
    // could not give.
    tHandoutChoice choice = presentAndFuture();
    choice.worksheet = tWorksheet::AllForms;
    const tHandout handout = makeHandout({defectiveFixture()[1]}, choice);
    EXPECT_EQ(writeHandout(handout, tHandoutFormat::Text), "llover\n"
                                                           "  Present\n"
                                                           "      él ______\n"
                                                           "  Future\n"
                                                           "      él ______\n"
                                                           "\n"
                                                           "Answer key\n"
                                                           "\n"
                                                           "llover\n"
                                                           "  Present\n"
                                                           "    * él llueve\n"
                                                           "  Future\n"
                                                           "      él lloverá\n");
    // Three rows for soler and two for llover. The note and the dashes are for readers of a page
    // and get no row, so each row here holds a real form.
    EXPECT_EQ(
        writeHandout(makeHandout(defectiveFixture(), presentAndFuture()), tHandoutFormat::Csv),
        "verb,english,tense,person,form,irregular\n"
        "soler,,Present,yo,suelo,yes\n"
        "soler,,Present,él,suele,yes\n"
        "soler,,Present,ellos,suelen,yes\n"
        "llover,,Present,él,llueve,yes\n"
        "llover,,Future,él,lloverá,no\n");
}

// Of the twelve pairs of verb, tense and person chosen, five are in use and give a card. Soler's
// future gives none, not even one that says the form is missing.
TEST(HandoutDefective, FlashcardsOnlyForFormsInUse) {
    tHandoutChoice choice = presentAndFuture();
    EXPECT_EQ(writeFlashcards(defectiveFixture(), choice, tFlashcardFormat::QuizletCsv),
              "\"soler — Present, yo\",suelo\n"
              "\"soler — Present, él\",suele\n"
              "\"soler — Present, ellos\",suelen\n"
              "\"llover — Present, él\",llueve\n"
              "\"llover — Future, él\",lloverá\n");
}

} // namespace

// ---------------------------------------------------------------------------
// Parts of a long handout, as the window prints it

// A part that goes on with a verb has no heading and starts at the group
// given; the key's first part is headed, and no part carries a key.
TEST(HandoutHtmlPart, GoesOnWithAVerbBegunBefore) {
    // Tener with yo alone gives one line in each of two tenses, the smallest handout that can be
    // cut between two groups of the same verb.
    tHandoutChoice choice;
    choice.groups = {PRESENT, PRETERITE};
    choice.persons = {true, false, false, false, false, false};
    choice.worksheet = tWorksheet::AllForms;
    const tHandout handout = makeHandout({fixture()[0]}, choice);
    const std::string sheetRow =
        "<tr><td>yo</td><td><span class=\"blank\">______________</span></td></tr>\n";
    // The second argument is the index of the first group to write and the third asks for the
    // "Answer key" heading. From group 0 the verb's heading is there. Each part is a full HTML
    // document with its own head and tail, and no key follows even though the handout has blanks,
    // as writeHandout would add.
    EXPECT_EQ(writeHtmlPart(handout, 0, false),
              htmlHead +
                  "<section class=\"verb\">\n<h2>tener — to have</h2>\n"
                  "<h3>Present</h3>\n<table class=\"forms\">\n" +
                  sheetRow + "</table>\n<h3>Preterite</h3>\n<table class=\"forms\">\n" + sheetRow +
                  "</table>\n</section>\n" + htmlTail);
    EXPECT_EQ(writeHtmlPart(handout, 1, false),
              htmlHead + "<section class=\"verb\">\n<h3>Preterite</h3>\n<table class=\"forms\">\n" +
                  sheetRow + "</table>\n</section>\n" + htmlTail);
    // answerKeyOf gives the key as a handout of its own, with the forms in place of the blanks, so
    // the same function cuts it into parts. The key's heading and the verb's are decided apart:
    // this part has the first because it was asked for, and lacks the second because it starts at
    // group 1.
    EXPECT_EQ(writeHtmlPart(answerKeyOf(handout), 1, true),
              htmlHead + "<h1>Answer key</h1>\n" +
                  "<section class=\"verb\">\n<h3>Preterite</h3>\n<table class=\"forms\">\n"
                  "<tr><td>yo</td><td><b>tuve</b></td></tr>\n</table>\n</section>\n" +
                  htmlTail);
}
