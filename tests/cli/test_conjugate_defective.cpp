// quelvora-conjugate and the forms Spanish does not use (soleré, yo
// lluevo): the pages mark them, --find names their verb with a note,
// --tsv keeps its seven columns unless --defective adds the eighth, and the
// handouts leave them out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/CliTestSupport.h"

namespace {

// GoogleTest takes the returned text as the last part of a parameterized test's name, so a label
// must be unique in its suite and hold no spaces or punctuation.
template <typename Case> std::string caseLabel(const testing::TestParamInfo<Case>& row) {
    return row.param.label;
}

const std::string tool = "quelvora-conjugate: ";
const std::string seeHelp = " (see quelvora-conjugate --help)\n";
// The text ends with its own newline, so the next note can be joined on directly, beginning with
// the tool prefix.
const std::string weatherReason = "llover is a weather verb, impersonal: used only in the third "
                                  "person singular, and without commands\n";

// Columns are one more than tabs: seven columns give 6, eight give 7. An empty last column still
// counts, because the tab before it is there.
std::size_t tabs(const std::string& row) {
    return static_cast<std::size_t>(std::count(row.begin(), row.end(), '\t'));
}

// Compares whole rows, so "llueve" followed by a tab and nothing does not match a row that ends in
// "not used".
bool hasRow(const std::vector<std::string>& rows, const std::string& row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

TEST(ConjugateDefective, PagesKeepTheLineAndSayNotUsed) {
    for (const bool terminal : {false, true}) {
        const ToolResult result =
            runTool({"--tense", "present", "--person", "yo,el", "llover"}, "", terminal);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, "");
        // A terminal gets bold escapes where plain output gets an asterisk; the person starts
        // after six columns in both. The yo line has neither mark, although its stem changes too.
        const std::string el = terminal ? "      \x1B[1mél llueve\x1B[0m\n" : "    * él llueve\n";
        EXPECT_EQ(result.out, "llover: stem o-ue (1), rule by-ending (0), from the lexicon\n"
                              "\n"
                              "Indicative\n"
                              "  Present\n"
                              "      yo lluevo (not used)\n" +
                                  el);
    }
    // The vos line follows tú; --no-marks leaves the words.
    const ToolResult soler =
        runTool({"--tense", "affirmative-command", "--vos", "--no-marks", "soler"});
    // The block is searched for as one string, so the order tú, vos, él is checked, and that no
    // line stands between them, without repeating the heading.
    EXPECT_NE(soler.out.find("  Affirmative command\n"
                             "      ¡suele! (not used)\n"
                             "      ¡solé! (not used)\n"
                             "      ¡suela! (not used)\n"),
              std::string::npos)
        << soler.out;
}

TEST(ConjugateDefective, FindNamesTheVerbAndNotesWhyTheFormIsNotInUse) {
    // Notes go by reading, not by word: "llovía" has two rows but a note for yo alone, and
    // "llueve" is in use as the present of él but not as the command for tú.
    const ToolResult result = runTool({"--find", "lluevo", "llovía", "soleré", "llueve"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "lluevo\tllover\to-ue\tby-ending\tpresent\tyo\t0\texact\n"
                          "llovía\tllover\to-ue\tby-ending\timperfect\tyo\t0\texact\n"
                          "llovía\tllover\to-ue\tby-ending\timperfect\tél\t0\texact\n"
                          "soleré\tsoler\to-ue\tby-ending\tfuture\tyo\t0\texact\n"
                          "llueve\tllover\to-ue\tby-ending\tpresent\tél\t0\texact\n"
                          "llueve\tllover\to-ue\tby-ending\taffirmative command\ttú\t0\texact\n");
    // Six rows give four notes, in the order of the rows. They go to standard error, so standard
    // output holds nothing but rows.
    EXPECT_EQ(result.err,
              tool + "\"lluevo\" (llover, present, yo) is not in use: " + weatherReason + tool +
                  "\"llovía\" (llover, imperfect, yo) is not in use: " + weatherReason + tool +
                  "\"soleré\" (soler, future, yo) is not in use: soler is defective: no future, "
                  "conditional, commands or progressive; used in the present (suelo), the "
                  "imperfect (solía), the subjunctive (suela), the perfect tenses (he solido) "
                  "and, rarely, the preterite\n" +
                  tool +
                  "\"llueve\" (llover, affirmative command, tú) is not in use: " + weatherReason);
}

TEST(ConjugateDefective, FindOfAFormInUseAddsNoNote) {
    // "suelo" belongs to a defective verb but is one of its forms in use, so the verb alone must
    // not bring on a note.
    const ToolResult result = runTool({"--find", "hablo", "suelo"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

TEST(ConjugateDefective, TsvKeepsSevenColumnsWithoutTheOption) {
    const std::vector<std::string> rows = splitLines(runTool({"--tsv", "soler"}).out);
    // An empty output would otherwise pass the loop below without a single check.
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows)
        EXPECT_EQ(tabs(row), 6u) << row;
    // The form stays among the rows though nothing marks it; tense 3 is the future, person 0 is
    // yo.
    EXPECT_TRUE(hasRow(rows, "soler\t1\t0\t3\t0\t0\tsoleré"));
}

TEST(ConjugateDefective, DefectiveAddsAColumnToEveryRow) {
    const std::vector<std::vector<std::string>> ways = {
        {"--tsv", "--defective", "--vos", "llover"},
        {"--format", "tsv", "--defective", "--vos", "llover"},
    };
    for (const std::vector<std::string>& arguments : ways) {
        const ToolResult result = runTool(arguments);
        EXPECT_EQ(result.status, 0);
        const std::vector<std::string> rows = splitLines(result.out);
        ASSERT_FALSE(rows.empty());
        for (const std::string& row : rows)
            EXPECT_EQ(tabs(row), 7u) << row;
        // A form in use has an empty eighth column, hence the trailing tab. The mark goes by
        // person: "ha llovido" (person 2) is in use, "han llovido" (person 5) is not.
        for (const char* row :
             {"llover\t1\t0\t0\t0\t0\tlluevo\tnot used", "llover\t1\t0\t0\t2\t0\tllueve\t",
              "llover\t1\t0\t0\t6\t0\tllovés\tnot used", "llover\t1\t0\t7\t2\t0\tha llovido\t",
              "llover\t1\t0\t7\t5\t0\than llovido\tnot used",
              "llover\t1\t0\t14\t2\t0\tllueva\tnot used", "llover\t1\t0\t18\t0\t0\tllovido\t"})
            EXPECT_TRUE(hasRow(rows, row)) << row;
    }
    const std::vector<std::string> batch =
        splitLines(runTool({"--batch", "--tsv", "--defective"}, "soler\n").out);
    EXPECT_TRUE(hasRow(batch, "soler\t1\t0\t3\t0\t0\tsoleré\tnot used"));
    EXPECT_TRUE(hasRow(batch, "soler\t1\t0\t0\t0\t0\tsuelo\t"));
}

// The handouts, as the program exports them, leave the form out.
TEST(ConjugateDefective, HandoutsLeaveTheFormOut) {
    const ToolResult csv = runTool({"--format", "csv", "--tense", "present", "llover"});
    EXPECT_EQ(csv.out, "verb,english,tense,person,form,irregular\n"
                       "llover,,Present,él,llueve,yes\n");
    // A grid keeps the row of a verb whose cells are all out of use and puts a dash in each, where
    // CSV drops the row.
    const ToolResult grid = runTool(
        {"--grid", "--tense", "future", "--person", "yo,el", "--no-marks", "soler", "hablar"});
    EXPECT_EQ(grid.out, "Future\n"
                        "Verb    yo       él\n"
                        "------  -------  -------\n"
                        "soler   —        —\n"
                        "hablar  hablaré  hablará\n");
}

struct tUsageCase {
    const char* label;
    std::vector<std::string> arguments;
    // Holds the middle of the line; the test adds the tool prefix and the pointer to --help.
    std::string message;
};

class DefectiveUsageTest : public testing::TestWithParam<tUsageCase> {};

TEST_P(DefectiveUsageTest, OneLineAndStatusTwo) {
    // The verb on standard input gives the --batch case work it could do, and it must still print
    // nothing.
    const ToolResult result = runTool(GetParam().arguments, "soler\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, tool + GetParam().message + seeHelp);
    EXPECT_EQ(result.out, "");
}

// The Value case has --tsv as well, so the value is the one thing wrong with its command line.
const tUsageCase usageCases[] = {
    {"Pages", {"--defective", "soler"}, "--defective needs --tsv or --format tsv"},
    {"Csv", {"--defective", "--format", "csv", "soler"}, "--defective needs --tsv or --format tsv"},
    {"BatchPages", {"--batch", "--defective"}, "--defective needs --tsv or --format tsv"},
    {"Difficulty",
     {"--difficulty", "--defective", "soler"},
     "--defective cannot be used with --difficulty"},
    {"Find", {"--find", "--defective", "soler\xC3\xA9"}, "--defective cannot be used with --find"},
    {"Value", {"--tsv", "--defective=yes", "soler"}, "--defective takes no value"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, DefectiveUsageTest, testing::ValuesIn(usageCases),
                         caseLabel<tUsageCase>);

} // namespace
