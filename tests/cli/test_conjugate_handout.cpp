// quelvora-conjugate's choice of tense groups and persons, --no-marks,
// --english, --format and --grid: exact output and the usage errors.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "handout/Handout.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "support/CliTestSupport.h"
#include "verbfile/VerbFile.h"

namespace {

// Passed to INSTANTIATE_TEST_SUITE_P as the name generator, so a failed case shows up under a word
// and not an index. GoogleTest wants these names unique within a suite and made of letters, digits
// and underscores.
template <typename Case> std::string caseLabel(const testing::TestParamInfo<Case>& row) {
    return row.param.label;
}

// Expected error lines are put together as this prefix, the message and an ending, so the cases
// below hold the message alone.
const std::string tool = "quelvora-conjugate: ";
const std::string seeHelp = " (see quelvora-conjugate --help)\n";

// ---------------------------------------------------------------------------
// --tense and --person on the pages

TEST(ConjugateSelection, GroupsInTheOrderGivenAndOnlyThePersonsChosen) {
    // The list puts the subjunctive (index 9) before the preterite (index 2), and the pages must
    // follow the list, not the index. The persons mix a plain name, an accented one and a number;
    // 3p is ellos.
    const ToolResult result =
        runTool({"--tense", "present-subjunctive,preterite", "--person", "yo,tú,3p", "tener"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "tener: stem none (0), rule tener (20), from the lexicon\n"
                          "\n"
                          "Subjunctive\n"
                          "  Present Subjunctive\n"
                          "    * yo tenga\n"
                          "    * tú tengas\n"
                          "    * ellos tengan\n"
                          "\n"
                          "Indicative\n"
                          "  Preterite\n"
                          "    * yo tuve\n"
                          "    * tú tuviste\n"
                          "    * ellos tuvieron\n");
}

// Groups of one page stand under one page caption; the commands have no yo line.
TEST(ConjugateSelection, OnePageCaptionForItsGroups) {
    // yo is asked for together with 2s, but a command has no form for it. It must drop out without
    // leaving an empty line, so each group shows the tú form alone.
    const ToolResult result =
        runTool({"--tense", "affirmative-command,negative-command", "--person", "yo,2s", "hablar"});
    EXPECT_EQ(result.out, "hablar: stem none (0), rule by-ending (0), from the lexicon\n"
                          "\n"
                          "Command\n"
                          "  Affirmative command\n"
                          "      ¡habla!\n"
                          "  Negative command\n"
                          "      ¡no hables!\n");
}

struct SpellingCase {
    const char* label;
    // The whole value of one option, handed over as a single argument even when it holds spaces or
    // commas.
    std::string list;
};
// GoogleTest prints the parameter of a failed test through this operator; without it the struct
// would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const SpellingCase& c) {
    return os << c.label;
}

class TenseSpellingTest : public testing::TestWithParam<SpellingCase> {};

// Every spelling of a group gives what its index gives.
TEST_P(TenseSpellingTest, SameAsTheIndex) {
    // The run by index is the yardstick for the spellings. It is checked first, for its status and
    // for the caption and form of group 10, because two runs that failed alike, or both picked the
    // wrong group, would also give equal output.
    const ToolResult expected = runTool({"--tense", "10", "--person", "yo", "tener"});
    ASSERT_EQ(expected.status, 0);
    ASSERT_NE(expected.out.find("  Imperfect Subjunctive #1\n    * yo tuviera\n"),
              std::string::npos);
    const ToolResult result = runTool({"--tense", GetParam().list, "--person", "yo", "tener"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected.out);
}

// Case, the separator (hyphen, underscore or space) and the # of the caption make no difference.
// The number at the end does: without it the name fits two groups, and selectionUsageCases expects
// an error.
const SpellingCase tenseSpellings[] = {
    {"Hyphens", "imperfect-subjunctive-1"},
    {"Caption", "Imperfect Subjunctive #1"},
    {"UpperCaseUnderscores", "IMPERFECT_SUBJUNCTIVE_1"},
    {"Spaces", "imperfect subjunctive 1"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, TenseSpellingTest, testing::ValuesIn(tenseSpellings),
                         caseLabel<SpellingCase>);

class PersonSpellingTest : public testing::TestWithParam<SpellingCase> {};

TEST_P(PersonSpellingTest, SameAsTheNames) {
    // As with the tenses, the reference output is checked before anything is compared with it;
    // here it must hold the tú line and then the él line, with nothing in between.
    const ToolResult expected = runTool({"--tense", "0", "--person", "tu,el", "hablar"});
    ASSERT_NE(expected.out.find("  Present\n      tú hablas\n      él habla\n"), std::string::npos);
    const ToolResult result = runTool({"--tense", "0", "--person", GetParam().list, "hablar"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected.out);
}

// Persons work as a set: "él,tu" still prints tú first, and "tu,el,2s" names tú twice without
// harm, whereas a tense named twice is a usage error. The accented capitals need case folding
// beyond ASCII, since Ú and É lie outside it.
const SpellingCase personSpellings[] = {
    {"Accented", "tú,él"},          {"Numbers", "2s,3s"},     {"OtherOrder", "él,tu"},
    {"UpperCase", "TU,El"},         {"Repeated", "tu,el,2s"}, {"AccentedCapitals", "TÚ,ÉL"},
    {"AccentedMixedCase", "Tú,Él"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, PersonSpellingTest, testing::ValuesIn(personSpellings),
                         caseLabel<SpellingCase>);

// vos follows tú, and goes with it.
TEST(ConjugateSelection, VosComesWithTu) {
    // There is no name for vos in --person: --vos adds its line when tú is chosen, right after the
    // tú line.
    EXPECT_EQ(runTool({"--vos", "--tense", "present", "--person", "tu", "hablar"}).out,
              "hablar: stem none (0), rule by-ending (0), from the lexicon\n"
              "\n"
              "Indicative\n"
              "  Present\n"
              "      tú hablas\n"
              "      vos hablás\n");
    // With yo alone chosen, --vos must add nothing. The search for "vos" would also hit
    // "vosotros", which is fine here because that person is not chosen either.
    EXPECT_EQ(runTool({"--vos", "--tense", "present", "--person", "yo", "hablar"}).out.find("vos"),
              std::string::npos);
}

TEST(ConjugateSelection, RowsOfTheChosenTensesAndPersons) {
    // The list names the subjunctive first, yet the present rows come first: rows do not follow
    // the list as pages do. In the tense and person columns 0 and 6 stand for the present and vos.
    // The imperfect subjunctive is tense 6 in a row, not its --tense index, and the 1 after the
    // person tells the -se variant, tuvieses.
    const ToolResult result =
        runTool({"--tsv", "--vos", "--tense", "imperfect-subjunctive-2,present", "--person", "2s",
                 "tener"});
    EXPECT_EQ(result.status, 0);
    // The rows keep their order; the -ra variant belongs to the other group.
    EXPECT_EQ(result.out, "tener\t0\t20\t0\t1\t0\ttienes\n"
                          "tener\t0\t20\t0\t6\t0\ttenés\n"
                          "tener\t0\t20\t6\t1\t1\ttuvieses\n");
    // The same selection through --format tsv must give the same rows, so the two ways of asking
    // cannot drift apart in how they filter.
    EXPECT_EQ(runTool({"--format", "tsv", "--vos", "--tense", "imperfect-subjunctive-2,present",
                       "--person", "2s", "tener"})
                  .out,
              result.out);
}

TEST(ConjugateSelection, FormatTsvIsTheTsvRows) {
    // sentarse is reflexive, so the comparison also covers forms with a pronoun. The second line
    // fixes text as the format used when none is named.
    EXPECT_EQ(runTool({"--format", "tsv", "sentarse"}).out, runTool({"--tsv", "sentarse"}).out);
    EXPECT_EQ(runTool({"--format", "text", "sentarse"}).out, runTool({"sentarse"}).out);
}

// Format names, like the other names the options take, in any case.
TEST(ConjugateSelection, FormatNamesInAnyCase) {
    for (const char* name : {"text", "tsv", "csv", "markdown", "html"}) {
        const ToolResult expected = runTool({"--format", name, "--tense", "0", "hablar"});
        // Stops at a name that fails in lower case; otherwise a spelling that fails in the same
        // way would compare equal on empty output.
        ASSERT_EQ(expected.status, 0) << name << ": " << expected.err;
        std::string upper = name;
        // Shifting each character by 'A' - 'a' works because the names are lower-case ASCII
        // letters and nothing else. A name with a digit or a hyphen added to the list above would
        // be garbled here.
        for (char& c : upper)
            c = static_cast<char>(c - 'a' + 'A');
        // Takes the first letter from the upper-case copy and the rest from the name itself: "csv"
        // is tried as "CSV" and as "Csv".
        std::string mixed = upper.substr(0, 1) + std::string(name).substr(1);
        for (const std::string& spelling : {upper, mixed}) {
            const ToolResult result = runTool({"--format", spelling, "--tense", "0", "hablar"});
            EXPECT_EQ(result.status, 0) << spelling << ": " << result.err;
            EXPECT_EQ(result.out, expected.out) << spelling;
        }
    }
}

// ---------------------------------------------------------------------------
// --no-marks

TEST(ConjugateNoMarks, NeitherMarkerNorBold) {
    // Both forms stand at the six-column indent that a regular form has, though tengo is irregular
    // and would otherwise carry an asterisk.
    const std::string expected = "tener: stem none (0), rule tener (20), from the lexicon\n"
                                 "\n"
                                 "Indicative\n"
                                 "  Present\n"
                                 "      yo tengo\n"
                                 "      nosotros tenemos\n";
    // One expected text serves both runs: on a terminal the option must also take away the bold
    // escapes, not just the asterisk.
    for (const bool terminal : {false, true}) {
        const ToolResult result = runTool(
            {"--no-marks", "--tense", "present", "--person", "yo,nosotros", "tener"}, "", terminal);
        EXPECT_EQ(result.out, expected) << terminal;
    }
}

// ---------------------------------------------------------------------------
// --format csv, markdown and html, --english, --grid

class ConjugateHandout : public testing::Test {
  protected:
    // Writes three records, each a line per field: infinitive, stem change, rule, five English
    // forms, a clarifier that may be empty, and two more numbers. The ñ is the single byte F1, not
    // UTF-8, and the literal is broken after it because "ad" would be read as more hex digits. The
    // stream is a temporary, so the file is flushed and closed before a test reads it.
    void SetUp() override {
        // The test's own name is part of the path, so tests of this fixture that run side by side
        // do not write or remove each other's file.
        path_ = testing::TempDir() + "quelvora_cli_handout_" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + ".dat";
        // tener is irregular; averiguar only in averigüé, with a comma in its
        // clarifier; añadir is regular, with a ñ.
        std::ofstream(path_, std::ios::binary)
            << "tener\n0\n20\nhave\nhas\nhad\nhad\nhaving\n\n0\n4\n"
               "averiguar\n0\n0\nfind out\nfinds out\nfound out\nfound out\nfinding out\n"
               "check, verify\n0\n2\n"
               "a\xF1"
               "adir\n0\n1\nadd\nadds\nadded\nadded\nadding\n\n0\n1\n";
    }
    // Runs after a failed assertion too, so a test that stops early leaves no file behind.
    void TearDown() override { std::remove(path_.c_str()); }

    // Adds the file, the tense and the two persons to what a test asks for, so each test names
    // just the format options it is about. The list is taken by value because it is extended here.
    ToolResult run(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(),
                         {"--file", path_, "--tense", "preterite", "--person", "yo,ellos"});
        return runTool(arguments);
    }

    // Kept as a member because SetUp, run and TearDown share it, and one test reads the file
    // directly to compare with the tool.
    std::string path_;
};

TEST_F(ConjugateHandout, Csv) {
    const ToolResult result = run({"--format", "csv", "--english"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // The English is quoted where the clarifier brings in a comma; unquoted, "check, verify" would
    // split into two columns. Irregularity is judged form by form: averigüé says yes because of
    // its ü, averiguaron of the same verb says no.
    EXPECT_EQ(result.out,
              "verb,english,tense,person,form,irregular\n"
              "tener,to have,Preterite,yo,tuve,yes\n"
              "tener,to have,Preterite,ellos,tuvieron,yes\n"
              "averiguar,\"to find out (check, verify)\",Preterite,yo,averigüé,yes\n"
              "averiguar,\"to find out (check, verify)\",Preterite,ellos,averiguaron,no\n"
              "añadir,to add,Preterite,yo,añadí,no\n"
              "añadir,to add,Preterite,ellos,añadieron,no\n");
}

// The english column stays, empty, when the option is absent, so a reader of the CSV finds the
// form in the fifth column either way.
TEST_F(ConjugateHandout, CsvWithoutEnglish) {
    const ToolResult result = run({"--format", "csv"});
    EXPECT_EQ(result.out, "verb,english,tense,person,form,irregular\n"
                          "tener,,Preterite,yo,tuve,yes\n"
                          "tener,,Preterite,ellos,tuvieron,yes\n"
                          "averiguar,,Preterite,yo,averigüé,yes\n"
                          "averiguar,,Preterite,ellos,averiguaron,no\n"
                          "añadir,,Preterite,yo,añadí,no\n"
                          "añadir,,Preterite,ellos,añadieron,no\n");
}

// Bold falls on single forms, so averiguar has one bold line and one plain one. Blank lines
// separate the blocks, but none follows the last form; text added after a verb has to bring its
// own separator.
TEST_F(ConjugateHandout, Markdown) {
    EXPECT_EQ(run({"--format", "markdown", "--english"}).out,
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

// Irregular forms lose their asterisks while the list stays as it is. Without --english the
// heading ends at the infinitive, with no dash left over.
TEST_F(ConjugateHandout, MarkdownWithoutMarks) {
    EXPECT_EQ(run({"--format", "markdown", "--no-marks"}).out, "## tener\n"
                                                               "\n"
                                                               "### Preterite\n"
                                                               "\n"
                                                               "- yo tuve\n"
                                                               "- ellos tuvieron\n"
                                                               "\n"
                                                               "## averiguar\n"
                                                               "\n"
                                                               "### Preterite\n"
                                                               "\n"
                                                               "- yo averigüé\n"
                                                               "- ellos averiguaron\n"
                                                               "\n"
                                                               "## añadir\n"
                                                               "\n"
                                                               "### Preterite\n"
                                                               "\n"
                                                               "- yo añadí\n"
                                                               "- ellos añadieron\n");
}

TEST_F(ConjugateHandout, Html) {
    const ToolResult result = run({"--format", "html", "--english"});
    EXPECT_EQ(result.status, 0);
    // rfind with position 0 can match at the very start and nowhere else, so this is a test for a
    // prefix: the doctype and the character set must open the document.
    EXPECT_EQ(result.out.rfind("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n", 0),
              0u);
    const std::size_t body = result.out.find("<body>\n");
    // The rest of the head is not compared. The body must be found before the next step, since
    // substr throws when it is given npos.
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(result.out.substr(body), "<body>\n"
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
                                       "</section>\n"
                                       "</body>\n"
                                       "</html>\n");
}

// The tool and the window's exports share the writers: the same text.
TEST_F(ConjugateHandout, SameTextAsTheHandoutWriters) {
    std::vector<tVerbContainer> records;
    // The records come from the same file the tool reads, so any difference below lies in the
    // choice or the writing and not in the verbs.
    ASSERT_TRUE(readVerbFile(path_, records).succeeded());
    tHandoutChoice choice;
    // These lines repeat in code what run() says in options: group 2 is the preterite, and the
    // flags run yo, tú, él, nosotros, vosotros, ellos, so the first and last are set. A change to
    // the options in run() has to be made here as well.
    choice.groups = {2};
    choice.persons = {true, false, false, false, false, true};
    for (const auto& format : {std::make_pair("csv", tHandoutFormat::Csv),
                               std::make_pair("markdown", tHandoutFormat::Markdown),
                               std::make_pair("html", tHandoutFormat::Html)})
        EXPECT_EQ(run({"--format", format.first, "--english"}).out,
                  writeHandout(makeHandout(records, choice), format.second))
            << format.first;
}

TEST_F(ConjugateHandout, EnglishOnThePages) {
    const ToolResult result = run({"--english"});
    // With a verb file the heading ends in the English, where a verb given by name says "from the
    // lexicon". The asterisk takes up two of the six indent columns, so yo and ellos stay aligned
    // in averiguar, where one form is marked and the other is not.
    EXPECT_EQ(result.out, "tener: stem none (0), rule tener (20) — to have\n"
                          "\n"
                          "Indicative\n"
                          "  Preterite\n"
                          "    * yo tuve\n"
                          "    * ellos tuvieron\n"
                          "\n"
                          "averiguar: stem none (0), rule by-ending (0) — to find out (check, "
                          "verify)\n"
                          "\n"
                          "Indicative\n"
                          "  Preterite\n"
                          "    * yo averigüé\n"
                          "      ellos averiguaron\n"
                          "\n"
                          "añadir: stem none (0), rule regular (1) — to add\n"
                          "\n"
                          "Indicative\n"
                          "  Preterite\n"
                          "      yo añadí\n"
                          "      ellos añadieron\n");
}

TEST_F(ConjugateHandout, GridAsText) {
    const ToolResult result = run({"--grid", "--english"});
    EXPECT_EQ(result.status, 0);
    // Each column is as wide as its longest cell, asterisk included, counted in characters:
    // "*averigüé" is 9 wide though ü and é take two bytes each in UTF-8. Columns are two spaces
    // apart, and the last one is not padded, so no line ends in spaces.
    EXPECT_EQ(result.out, "Preterite\n"
                          "Verb       English                      yo         ellos\n"
                          "---------  ---------------------------  ---------  -----------\n"
                          "tener      to have                      *tuve      *tuvieron\n"
                          "averiguar  to find out (check, verify)  *averigüé  averiguaron\n"
                          "añadir     to add                       añadí      añadieron\n");
}

TEST_F(ConjugateHandout, GridAsMarkdown) {
    // Markdown cells are not padded to a common width, and bold replaces the asterisk of the text
    // grid. The English column is absent altogether when not asked for, unlike the one in CSV,
    // which stays empty.
    EXPECT_EQ(run({"--grid", "--format", "markdown"}).out,
              "## Preterite\n"
              "\n"
              "| Verb | yo | ellos |\n"
              "| --- | --- | --- |\n"
              "| tener | **tuve** | **tuvieron** |\n"
              "| averiguar | **averigüé** | averiguaron |\n"
              "| añadir | añadí | añadieron |\n");
}

// Infinitives have no English; a verb the lexicon lacks still gets its note.
TEST(ConjugateHandoutInfinitives, CsvMarkdownHtmlAndGrid) {
    const std::vector<std::string> choice = {"--tense", "preterite", "--person", "yo"};
    // Puts the options of the case first, then the shared tense and person, then the two
    // infinitives. Capturing choice by reference is fine because the lambda does not outlive the
    // test.
    const auto run = [&choice](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), choice.begin(), choice.end());
        arguments.insert(arguments.end(), {"tener", "añadir"});
        return runTool(arguments);
    };
    EXPECT_EQ(run({"--format", "csv"}).out, "verb,english,tense,person,form,irregular\n"
                                            "tener,,Preterite,yo,tuve,yes\n"
                                            "añadir,,Preterite,yo,añadí,no\n");
    EXPECT_EQ(run({"--format", "markdown"}).out, "## tener\n"
                                                 "\n"
                                                 "### Preterite\n"
                                                 "\n"
                                                 "- yo **tuve**\n"
                                                 "\n"
                                                 "## añadir\n"
                                                 "\n"
                                                 "### Preterite\n"
                                                 "\n"
                                                 "- yo añadí\n");
    const std::string html = run({"--format", "html"}).out;
    // The head is cut off before comparing, so what is checked is the two sections and the closing
    // tags. Neither heading has a dash, as there is no English to follow it.
    EXPECT_EQ(html.substr(html.find("<body>\n")), "<body>\n"
                                                  "<section class=\"verb\">\n"
                                                  "<h2>tener</h2>\n"
                                                  "<h3>Preterite</h3>\n"
                                                  "<table class=\"forms\">\n"
                                                  "<tr><td>yo</td><td><b>tuve</b></td></tr>\n"
                                                  "</table>\n"
                                                  "</section>\n"
                                                  "<section class=\"verb\">\n"
                                                  "<h2>añadir</h2>\n"
                                                  "<h3>Preterite</h3>\n"
                                                  "<table class=\"forms\">\n"
                                                  "<tr><td>yo</td><td>añadí</td></tr>\n"
                                                  "</table>\n"
                                                  "</section>\n"
                                                  "</body>\n"
                                                  "</html>\n");
    // The same grid is asked for in two ways: verbs as arguments with names for tense and person,
    // and verbs on standard input with 2 and 1s. The outputs must be equal, so the source of the
    // verbs leaves no trace in the document.
    EXPECT_EQ(run({"--grid", "--format", "html"}).out,
              runTool({"--grid", "--format", "html", "--tense", "2", "--person", "1s", "--batch"},
                      "tener\nañadir\n")
                  .out);
    EXPECT_EQ(run({"--grid"}).out, "Preterite\n"
                                   "Verb    yo\n"
                                   "------  -----\n"
                                   "tener   *tuve\n"
                                   "añadir  añadí\n");
    // "blorpar" is conjugated as a plain -ar verb, giving blorpé, and the run still ends with
    // status 0. The note goes to standard error, so the CSV holds nothing but its header and rows.
    const ToolResult unknown =
        runTool({"--format", "csv", "--tense", "2", "--person", "yo", "blorpar", "hablar"});
    EXPECT_EQ(unknown.status, 0);
    EXPECT_EQ(unknown.out, "verb,english,tense,person,form,irregular\n"
                           "blorpar,,Preterite,yo,blorpé,no\n"
                           "hablar,,Preterite,yo,hablé,no\n");
    EXPECT_EQ(unknown.err, tool + "\"blorpar\" is not in the lexicon: conjugated by the rules; "
                                  "check its forms\n");
}

// An empty --batch input is no error: each format writes its document with
// no verb in it, a CSV file its header, an HTML page its closed body.
TEST(ConjugateHandoutInfinitives, NoVerbsAWellFormedEmptyDocument) {
    // Blank lines count as no verbs, so "\n\n" must give the same as no input at all.
    for (const std::string input : {"", "\n\n"}) {
        const ToolResult csv = runTool({"--format", "csv", "--batch"}, input);
        EXPECT_EQ(csv.status, 0) << csv.err;
        EXPECT_EQ(csv.out, "verb,english,tense,person,form,irregular\n");
        const ToolResult html = runTool({"--format", "html", "--batch"}, input);
        EXPECT_EQ(html.status, 0) << html.err;
        EXPECT_EQ(html.out.rfind("<!DOCTYPE html>\n", 0), 0u) << html.out;
        EXPECT_NE(html.out.find("<body>\n</body>\n</html>\n"), std::string::npos) << html.out;
        // These formats have neither header nor frame, so a document without verbs is an empty
        // string and not a lone newline.
        for (const char* format : {"markdown", "text", "tsv"}) {
            const ToolResult result = runTool({"--format", format, "--batch"}, input);
            EXPECT_EQ(result.status, 0) << format << ": " << result.err;
            EXPECT_EQ(result.out, "") << format;
        }
    }
}

// ---------------------------------------------------------------------------
// --batch handouts are written verb by verb; the document is the export's,
// whole, even when a line is rejected or the batch is cut short.

tVerbContainer record(const std::string& infinitive, std::int8_t stemChange, std::int8_t rule) {
    // Builds a record as a batch line describes it: infinitive, stem change and rule, with the
    // English part left empty. The infinitive has to be in the one-byte encoding of the verb file,
    // not in UTF-8.
    return {{infinitive, stemChange, rule}, {}, 4};
}

// tener irregular, dormir with a stem change, añadir regular with a ñ,
// soler without a future (a group of its says "not used"), fiar with a
// preterite the 2010 spelling writes without its accent (fio).
const std::string batchLines = "tener\tnone\ttener\n"
                               "dormir\to-ue\tregular\n"
                               "\n"
                               "a\xC3\xB1"
                               "adir\tnone\tregular\r\n"
                               "soler\to-ue\tregular\n"
                               "fiar\tnone\tregular\n";
// The verbs of batchLines in the same order, to be kept in step with it. The blank line there
// gives no record, the carriage return after the ñ verb must not become part of its rule, and the
// two UTF-8 bytes of ñ are the single byte F1 here.
std::vector<tVerbContainer> batchVerbs() {
    return {record("tener", STEM_CHANGE_NONE, RULE_LIKE_TENER),
            record("dormir", STEM_CHANGE_O_UE, RULE_REGULAR),
            record("a\xF1"
                   "adir",
                   STEM_CHANGE_NONE, RULE_REGULAR),
            record("soler", STEM_CHANGE_O_UE, RULE_REGULAR),
            record("fiar", STEM_CHANGE_NONE, RULE_REGULAR)};
}

// The tool's choice without options: every group and person, marked, no English.
tHandoutChoice everything() {
    tHandoutChoice choice;
    // Groups are added in index order, which is the order a run without --tense has to show them
    // in.
    for (int group = 0; group < TENSE_GROUP_COUNT; ++group)
        choice.groups.push_back(group);
    // Switched off because a batch line carries no English, and the tool refuses --english
    // together with --batch.
    choice.english = false;
    return choice;
}

// What the program's export writes for the same verbs.
std::string exported(const std::vector<tVerbContainer>& verbs, tHandoutFormat format,
                     const tHandoutChoice& choice = everything()) {
    // Builds the handout from all the verbs at once and writes it in one go, which makes it an
    // independent yardstick for a tool that writes verb by verb.
    return writeHandout(makeHandout(verbs, choice), format);
}

struct BatchDocumentCase {
    const char* label;
    std::vector<std::string> arguments; // besides --batch
    tHandoutFormat format;
    // Must say the same as the arguments above, put as a choice; if only one of the two is
    // changed, the test compares two different documents.
    tHandoutChoice choice;
};
std::ostream& operator<<(std::ostream& os, const BatchDocumentCase& c) {
    return os << c.label;
}

class BatchDocumentTest : public testing::TestWithParam<BatchDocumentCase> {};

TEST_P(BatchDocumentTest, SameAsTheExport) {
    const BatchDocumentCase& c = GetParam();
    // --batch comes first and the options of the case follow, so a case lists just what sets it
    // apart.
    std::vector<std::string> arguments{"--batch"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolResult result = runTool(arguments, batchLines);
    EXPECT_EQ(result.status, 0);
    // The input holds a blank line, a carriage return and a defective verb, and none of them may
    // cause a message.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, exported(batchVerbs(), c.format, c.choice));
}

// Groups 0, 14 and 15 are the present and the two commands; the second flag is tú. vos has no flag
// among the persons, so it is switched on through the form options, as --vos does on the command
// line.
tHandoutChoice presentAndCommandsOfTuAndVos() {
    tHandoutChoice choice = everything();
    choice.groups = {0, 14, 15};
    choice.persons = {false, true, false, false, false, false};
    choice.forms.voseo = true;
    return choice;
}

// Covers two settings at once: no marks, and the 2010 spelling, which changes the forms
// themselves, such as fio in place of fió.
tHandoutChoice unmarkedIn2010Spelling() {
    tHandoutChoice choice = everything();
    choice.boldIrregular = false;
    choice.forms.spelling = tSpellingRules::Rae2010;
    return choice;
}

// A grid shows a single tense, which is why this takes one group and replaces the full list from
// everything(). The persons stay as they were.
tHandoutChoice gridOf(int group) {
    tHandoutChoice choice = everything();
    choice.groups = {group};
    choice.layout = tHandoutLayout::Grid;
    return choice;
}

// Group 14 is the affirmative command, the group where tú and vos differ as in ¡suele! and ¡solé!.
tHandoutChoice commandGridWithVos() {
    tHandoutChoice choice = gridOf(14);
    choice.forms.voseo = true;
    return choice;
}

// The tú and vos choice is used twice, once reached by names and once by the numbers 0,14,15 and
// 2s, so both spellings are held to the same document. The future grid has soler in it, a verb
// with no future, so a row of dashes is written in batch mode too.
const BatchDocumentCase batchDocumentCases[] = {
    {"Csv", {"--format", "csv"}, tHandoutFormat::Csv, everything()},
    {"Markdown", {"--format", "markdown"}, tHandoutFormat::Markdown, everything()},
    {"Html", {"--format", "html"}, tHandoutFormat::Html, everything()},
    {"HtmlTuAndVos",
     {"--format", "html", "--tense", "present,affirmative-command,negative-command", "--person",
      "tu", "--vos"},
     tHandoutFormat::Html,
     presentAndCommandsOfTuAndVos()},
    {"MarkdownUnmarked2010",
     {"--format", "markdown", "--no-marks", "--spelling", "2010"},
     tHandoutFormat::Markdown,
     unmarkedIn2010Spelling()},
    {"CsvTuAndVos",
     {"--format", "csv", "--tense", "0,14,15", "--person", "2s", "--vos"},
     tHandoutFormat::Csv,
     presentAndCommandsOfTuAndVos()},
    {"TextGrid", {"--grid", "--tense", "preterite"}, tHandoutFormat::Text, gridOf(2)},
    {"MarkdownGrid",
     {"--grid", "--tense", "future", "--format", "markdown"},
     tHandoutFormat::Markdown,
     gridOf(3)},
    {"HtmlGridWithVos",
     {"--grid", "--tense", "affirmative-command", "--vos", "--format", "html"},
     tHandoutFormat::Html,
     commandGridWithVos()},
};

INSTANTIATE_TEST_SUITE_P(ConjugateHandoutBatch, BatchDocumentTest,
                         testing::ValuesIn(batchDocumentCases), caseLabel<BatchDocumentCase>);

// A batch cut short or with a rejected line: the lines before (and, after a
// rejected one, after) are in a whole document, HTML closed; standard error
// and the exit status are those of the pages.
struct BatchCutCase {
    const char* label;
    // The first number bounds the length of a line, the second the size of the whole input. Empty
    // braces leave both at their defaults.
    tInputLimits limits;
    std::string input;
    // The verbs that must be in the document: those the batch got through, whether it went on
    // after a bad line or stopped there.
    std::vector<tVerbContainer> done;
};
std::ostream& operator<<(std::ostream& os, const BatchCutCase& c) {
    return os << c.label;
}

class BatchCutTest : public testing::TestWithParam<BatchCutCase> {};

TEST_P(BatchCutTest, DocumentStaysWhole) {
    const BatchCutCase& c = GetParam();
    // Calls the tool's entry point directly so the limits of the case can be passed in. Each run
    // gets fresh streams, because reading uses up the input and the formats must all start from
    // its first line.
    const auto run = [&c](const std::string& format) {
        std::istringstream in(c.input);
        std::ostringstream out;
        std::ostringstream err;
        const int status = runConjugateTool({"--batch", "--format", format},
                                            tToolStreams{in, out, err, false}, c.limits);
        return ToolResult{status, out.str(), err.str()};
    };
    // The text pages set the standard for status and messages. Both are checked for a real failure
    // first, so the equalities below cannot hold just because nothing went wrong.
    const ToolResult pages = run("text");
    EXPECT_EQ(pages.status, 1);
    EXPECT_NE(pages.err, "");
    const struct {
        const char* name;
        tHandoutFormat format;
    } formats[] = {{"csv", tHandoutFormat::Csv},
                   {"markdown", tHandoutFormat::Markdown},
                   {"html", tHandoutFormat::Html}};
    for (const auto& format : formats) {
        const ToolResult result = run(format.name);
        EXPECT_EQ(result.status, pages.status) << format.name;
        EXPECT_EQ(result.err, pages.err) << format.name;
        // Comparing with a whole export of the finished verbs catches a document that breaks off,
        // such as HTML without its closing tags, and one that holds part of the rejected verb.
        EXPECT_EQ(result.out, exported(c.done, format.format)) << format.name;
    }
}

// A rejected line is skipped and the batch goes on, so dormir after "hola" is written. A broken
// limit ends the batch: 17 letters and an r make 18 against 16, and "tener\ndormir\n" is 13 bytes
// against 12, so what follows tener is not written. The other limit is set far out of reach each
// time. In the last case nothing is done, and the document must still be whole.
const BatchCutCase batchCutCases[] = {
    {"RejectedLine",
     {},
     "tener\nhola\ndormir\to-ue\tregular\n",
     {record("tener", STEM_CHANGE_NONE, RULE_LIKE_TENER),
      record("dormir", STEM_CHANGE_O_UE, RULE_REGULAR)}},
    {"LineTooLong",
     {16, std::uint64_t{1} << 30},
     "tener\n" + std::string(17, 'a') + "r\ndormir\n",
     {record("tener", STEM_CHANGE_NONE, RULE_LIKE_TENER)}},
    {"InputPastTheLimit",
     {std::size_t{1} << 20, 12},
     "tener\ndormir\n",
     {record("tener", STEM_CHANGE_NONE, RULE_LIKE_TENER)}},
    {"FirstLineTooLong", {16, std::uint64_t{1} << 30}, std::string(17, 'a') + "r\ntener\n", {}},
};

INSTANTIATE_TEST_SUITE_P(ConjugateHandoutBatch, BatchCutTest, testing::ValuesIn(batchCutCases),
                         caseLabel<BatchCutCase>);

// A grid's verbs wait in a temporary file; without one there is no grid and
// the batch is rejected.
TEST(ConjugateHandoutBatch, GridWithoutATemporaryFile) {
    const char* const folder = std::getenv("TMPDIR");
    // The value is copied because the text getenv points to may change or go away once setenv is
    // called. The pointer itself is used later just to tell an unset variable from an empty one.
    const std::string saved = folder != nullptr ? folder : "";
    // The folder does not exist, so creating a file in it fails with the system's "No such file or
    // directory", the ending of the message expected below.
    setenv("TMPDIR", "/nonexistent/quelvora", 1);
    const ToolResult result =
        runTool({"--batch", "--grid", "--tense", "present", "--format", "html"}, "tener\n");
    // The environment belongs to the whole process, so it is put back before the checks and later
    // tests find it as it was. A variable that was not set is removed, not left empty.
    if (folder != nullptr)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(result.status, 1);
    // The failure must come before any output: not even the opening of the HTML page may have been
    // written.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, tool + "cannot keep the lines for the grid in a temporary file: "
                                 "No such file or directory\n");
}

// ---------------------------------------------------------------------------
// Usage errors

struct UsageCase {
    const char* label;
    std::vector<std::string> arguments;
    // The message without prefix and ending, as the test adds both; where a value is quoted in it,
    // it is the single item at fault and not the whole list.
    std::string message;
};
std::ostream& operator<<(std::ostream& os, const UsageCase& c) {
    return os << c.label;
}

class SelectionUsageTest : public testing::TestWithParam<UsageCase> {};

TEST_P(SelectionUsageTest, OneLineAndStatusTwo) {
    // A verb waits on standard input for the cases with --batch. The tool must refuse the options
    // before it conjugates anything, so standard output stays empty.
    const ToolResult result = runTool(GetParam().arguments, "hablar\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, tool + GetParam().message + seeHelp);
    EXPECT_EQ(result.out, "");
}

// The names stand in the order of their indices: present is 0, preterite 2,
// imperfect-subjunctive-1 10, affirmative-command 14 and progressive 16. These are not the tense
// numbers of the TSV rows, where the present perfect is 7 and not 5.
const std::string tenseChoices =
    "use present, imperfect, preterite, future, conditional, present-perfect, pluperfect, "
    "future-perfect, conditional-perfect, present-subjunctive, imperfect-subjunctive-1, "
    "imperfect-subjunctive-2, perfect-subjunctive, pluperfect-subjunctive, affirmative-command, "
    "negative-command, progressive, or 0..16";
const std::string personChoices =
    "use yo, tu, el, nosotros, vosotros, ellos, or 1s, 2s, 3s, 1p, 2p, 3p";

// A few cases sit on an edge. 17 is one past the last index. The comma at the end of "preterite,"
// makes a second, empty item. "preterite,2" names one group by name and by index, and is caught
// because the items are compared after they are resolved. The cases with x.dat expect a complaint
// about the options, not about the file.
const UsageCase selectionUsageCases[] = {
    {"UnknownTense",
     {"--tense", "preterite,pasado", "hablar"},
     "--tense \"pasado\" is not a tense group; " + tenseChoices},
    {"TenseIndexTooBig",
     {"--tense", "17", "hablar"},
     "--tense \"17\" is not a tense group; " + tenseChoices},
    {"EmptyTenseItem",
     {"--tense", "preterite,", "hablar"},
     "--tense \"\" is not a tense group; " + tenseChoices},
    {"ImperfectSubjunctiveWithoutVariant",
     {"--tense", "imperfect-subjunctive", "hablar"},
     "--tense \"imperfect-subjunctive\" is not a tense group; " + tenseChoices},
    {"TenseTwice", {"--tense", "preterite,2", "hablar"}, "--tense names preterite more than once"},
    {"UnknownPerson",
     {"--person", "yo,usted", "hablar"},
     "--person \"usted\" is not a person; " + personChoices},
    {"EmptyPerson", {"--person=", "hablar"}, "--person \"\" is not a person; " + personChoices},
    {"UnknownFormat",
     {"--format", "pdf", "hablar"},
     "--format \"pdf\" is not a format; use text, tsv, csv, markdown or html"},
    {"GridWithoutTense", {"--grid", "hablar"}, "--grid needs exactly one tense group in --tense"},
    {"GridWithTwoTenses",
     {"--grid", "--tense", "present,preterite", "hablar"},
     "--grid needs exactly one tense group in --tense"},
    {"GridWithCsv",
     {"--grid", "--tense", "present", "--format", "csv", "hablar"},
     "--grid cannot be used with --format csv"},
    {"GridWithTsv",
     {"--grid", "--tense", "present", "--tsv", "hablar"},
     "--grid cannot be used with --tsv"},
    {"TsvWithFormat", {"--tsv", "--format", "csv", "hablar"}, "--format cannot be used with --tsv"},
    {"EnglishWithInfinitives",
     {"--english", "hablar"},
     "--english cannot be used with infinitives"},
    {"EnglishWithBatch", {"--english", "--batch"}, "--english cannot be used with --batch"},
    {"EnglishWithTsv",
     {"--english", "--file", "x.dat", "--tsv"},
     "--english cannot be used with --tsv"},
    {"EnglishWithFormatTsv",
     {"--english", "--file", "x.dat", "--format", "tsv"},
     "--english cannot be used with --format tsv"},
    {"DifficultyWithTense",
     {"--difficulty", "--tense", "present", "hablar"},
     "--tense cannot be used with --difficulty"},
    {"DifficultyWithFormat",
     {"--difficulty", "--format", "csv", "--batch"},
     "--format cannot be used with --difficulty"},
    {"SuffixWithHtml",
     {"--suffix", "x", "--format", "html", "hablar"},
     "--suffix cannot be used with --format html"},
    {"SuffixWithGrid",
     {"--suffix", "x", "--grid", "--tense", "0", "hablar"},
     "--suffix cannot be used with --grid"},
    {"DetectWithTense",
     {"--detect", "--tense", "0", "hablar"},
     "--tense cannot be used with --detect"},
    {"TenseWithoutValue", {"hablar", "--tense"}, "--tense needs a value"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, SelectionUsageTest, testing::ValuesIn(selectionUsageCases),
                         caseLabel<UsageCase>);

TEST(ConjugateHelp, NamesTheSelectionOptions) {
    const std::string help = runTool({"--help"}).out;
    // Looks for the option names and one example of each kind of value, not for the layout, so the
    // help text can be reworded as long as these words stay in it.
    for (const char* text : {"--tense LIST", "--person LIST", "--no-marks", "--english",
                             "--format FORMAT", "--grid", "imperfect-subjunctive-1", "1s, 2s"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

} // namespace
