// quelvora-conjugate run in-process: exact output, error lines and exit statuses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ios>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "cli/ArgumentText.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/DifficultySuggestion.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormSearch.h"
#include "support/CliTestSupport.h"
#include "verbfile/FileSystem.h"

namespace {

// Names the test rows after their label.
template <typename Case> std::string caseLabel(const testing::TestParamInfo<Case>& row) {
    // GoogleTest appends this label to the test name, so a label must be unique within its suite,
    // must not be empty, and may hold only ASCII letters, digits and underscores. A label with a
    // space or a hyphen stops the test program when the suite is registered.
    return row.param.label;
}

// This string and the message parts after it are built at run time, in the order they are defined.
// The case tables further down join them into expected lines while they are being initialized
// themselves, so these strings must stay above the tables; a table placed before them would read
// strings that do not exist yet.
const std::string tool = "quelvora-conjugate: ";
// Starts with a space because it follows the closing quote of the rejected text: "hola" in quotes,
// then this. The line break is not part of it, so a test can put more text after it.
const std::string notAnInfinitive =
    " is not an infinitive: it does not end in -ar, -er, -ir or -ír, with or without \"se\"";
// The upper bound is tested as well: "--stem 8" is rejected with this text. A new stem change
// therefore needs both the wording here and the out-of-range row of the rejection table changed.
const std::string stemChoices =
    " is not a stem change; use none, o-ue, e-ie, e-i, e-ye, o-hue, i-accent, u-accent or 0..7";
// The limit 23 is checked from both sides: "--rule 23" conjugates prever, and "--rule 24" is
// rejected with this text.
const std::string ruleChoices =
    " is not a rule; use by-ending, regular, a model verb from andar to ver, or 0..23";
// Ends a usage error, the kind with exit status 2. Rejected input, with status 1, ends without
// this hint, so the two suffixes also tell the two kinds of error apart.
const std::string seeHelp = " (see quelvora-conjugate --help)\n";

// Text longer than an error line quotes: only its first 200 characters are shown.
const std::string longText(10000, 'a');
// 203 characters: 200 of the text and the three dots. Where the quoted text begins with something
// else, that beginning counts too. "--" and longText is shown as "--" and 198 letters, which the
// tests write as "--" + longTextShown.substr(2).
const std::string longTextShown = std::string(200, 'a') + "...";

// ---------------------------------------------------------------------------
// --tsv rows

// Rows per tense of a verb: six subjects, five for the commands, two
// variants for the imperfect and pluperfect subjunctive, and for a
// reflexive verb for the progressive and the present participle.
std::vector<int> expectedRowsPerTense(bool reflexive) {
    // For a plain verb this adds up to the 124 rows that the hablar test expects: 19 tenses of 6
    // rows are 114, the two doubled subjunctives add 12, and the two commands lose one row each. A
    // reflexive verb gets 12 more, 136 in total.
    std::vector<int> rows(TENSE_COUNT, 6);
    rows[TENSE_IMPERFECT_SUBJUNCTIVE] = rows[TENSE_PLUPERFECT_SUBJUNCTIVE] = 12;
    rows[TENSE_AFFIRMATIVE_COMMAND] = rows[TENSE_NEGATIVE_COMMAND] = 5;
    // These two tenses double because the pronoun has two places or may be absent: "estoy
    // sentándome" is variant 0 and "me estoy sentando" variant 1; in the participle "sentándome"
    // is variant 0 and the bare "sentando" variant 1.
    if (reflexive)
        rows[TENSE_GERUND] = rows[TENSE_PRESENT_PARTICIPLE] = 12;
    return rows;
}

// The three columns that fix a row's place in the output. Within one verb no two rows may share a
// key.
struct RowKey {
    int tense, subject, variant;
    // Compares tense first, then subject, then variant, so {6, 3, 1} sorts after {6, 3, 0} and
    // before {6, 4, 0}. Equal keys compare false both ways; the order test relies on that to catch
    // a row printed twice.
    bool operator<(const RowKey& o) const {
        if (tense != o.tense)
            return tense < o.tense;
        return subject != o.subject ? subject < o.subject : variant < o.variant;
    }
};

// Checks that the row starts with the infinitive and its tab, then reads the numbers behind it.
// The check is an EXPECT because GoogleTest's ASSERT macros return without a value and so cannot
// stand in a function that returns one.
RowKey parseRow(const std::string& row, const std::string& prefix) {
    // A field that the scan does not reach keeps its -1. An unreadable row thus gives {-1, -1,
    // -1}, which sorts before the starting key of the order test and fails there.
    RowKey key{-1, -1, -1};
    EXPECT_EQ(row.compare(0, prefix.size(), prefix), 0) << row;
    // "%*d" reads a number and drops it, which skips the stem and rule columns. From
    // "hablar\t0\t0\t6\t3\t1\thablásemos" the scan starts after "hablar\t" and stores tense 6,
    // subject 3 and variant 1.
    std::sscanf(row.c_str() + prefix.size(), "%*d\t%*d\t%d\t%d\t%d\t", &key.tense, &key.subject,
                &key.variant); // after the stem and rule columns
    return key;
}

// The parameter is a complete argument list whose last element must be the infinitive, since the
// test takes the row prefix and the reflexive check from there.
class TsvOrderTest : public testing::TestWithParam<std::vector<std::string>> {};

// Rows come tense by tense, subject by subject, variant by variant.
TEST_P(TsvOrderTest, RowsStandInTenseSubjectVariantOrder) {
    std::vector<std::string> arguments = GetParam();
    const std::string infinitive = arguments.back();
    const ToolResult result = runTool(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    // Decided from the spelling alone: "sentarse" ends in "se" and has something before it. The
    // size check comes first so that substr is not given a position that wrapped below zero.
    const bool reflexive =
        infinitive.size() > 2 && infinitive.substr(infinitive.size() - 2) == "se";
    std::vector<int> rowsPerTense(TENSE_COUNT, 0);
    // Sorts before the first valid key {0, 0, 0}, so the first row passes the same comparison as
    // the others, and after the {-1, -1, -1} of a row that could not be read.
    RowKey previous{-1, 0, 0};
    for (const std::string& row : splitLines(result.out)) {
        const RowKey key = parseRow(row, infinitive + "\t");
        // Strictly greater, so a repeated row fails as well as one out of place.
        ASSERT_TRUE(previous < key) << row;
        // These two bounds must be fatal and must come before the counter below, which uses the
        // tense as an index into a vector of TENSE_COUNT elements.
        ASSERT_GE(key.tense, 0);
        ASSERT_LT(key.tense, TENSE_COUNT);
        // Tenses 14 and 15 are the affirmative and the negative command. They have no form for
        // subject 0 (yo), so their rows start at subject 1, as in "hablar\t0\t0\t14\t1\t0\thabla".
        const bool command = key.tense == 14 || key.tense == 15;
        EXPECT_GE(key.subject, command ? 1 : 0) << row;
        ++rowsPerTense[key.tense];
        previous = key;
    }
    // The order check alone would accept output with gaps. Comparing the count of every tense
    // finds missing rows, and a failure prints both lists, so the tense at fault can be seen.
    EXPECT_EQ(rowsPerTense, expectedRowsPerTense(reflexive));
}

// One plain verb and one reflexive verb, which take the two branches of expectedRowsPerTense.
INSTANTIATE_TEST_SUITE_P(Conjugate, TsvOrderTest,
                         testing::Values(std::vector<std::string>{"--tsv", "hablar"},
                                         std::vector<std::string>{"--tsv", "--stem", "e-ie",
                                                                  "sentarse"}));

TEST(ConjugateTsv, RowsHoldTheFullForms) {
    const ToolResult result = runTool({"--tsv", "hablar"});
    const std::vector<std::string> rows = splitLines(result.out);
    // Fatal, because the first and last rows are read directly below. The count comes from 19
    // tenses: 17 of them with 6 or 12 rows and the two commands with 5.
    ASSERT_EQ(rows.size(), 124u);
    // The columns are infinitive, stem change, rule, tense, subject, variant and form. This row
    // has tense 0, subject 0 and variant 0.
    EXPECT_EQ(rows[0], "hablar\t0\t0\t0\t0\t0\thablo");
    // Each sample stands for a different way of building a form: the second imperfect subjunctive,
    // a compound with an auxiliary, the progressive, both commands, and an infinitive that is the
    // same for each subject. The search is for the whole row, so a right form under a wrong number
    // fails too.
    for (const char* row :
         {"hablar\t0\t0\t6\t3\t1\thablásemos", "hablar\t0\t0\t12\t0\t1\thubiese hablado",
          "hablar\t0\t0\t13\t0\t0\testoy hablando", "hablar\t0\t0\t14\t1\t0\thabla",
          "hablar\t0\t0\t15\t4\t0\tno habléis", "hablar\t0\t0\t16\t2\t0\thablar"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    // Tense 18 is the last one. The participle does not change with the person but still has a row
    // for each of the six subjects, so the output ends at subject 5.
    EXPECT_EQ(rows.back(), "hablar\t0\t0\t18\t5\t0\thablado");
    EXPECT_EQ(result.err, "");
}

TEST(ConjugateTsv, ReflexiveVerbHasBothPronounPlacements) {
    const ToolResult result = runTool({"--tsv", "--stem", "e-ie", "sentarse"});
    const std::vector<std::string> rows = splitLines(result.out);
    // Variant 0 has the pronoun attached and variant 1 has it in front or leaves it out. The
    // infinitive follows the person as well: tense 16 with subject 3 gives "sentarnos", not
    // "sentarse".
    for (const char* row :
         {"sentarse\t2\t0\t0\t0\t0\tme siento", "sentarse\t2\t0\t13\t0\t0\testoy sentándome",
          "sentarse\t2\t0\t13\t0\t1\tme estoy sentando", "sentarse\t2\t0\t14\t1\t0\tsiéntate",
          "sentarse\t2\t0\t16\t3\t0\tsentarnos", "sentarse\t2\t0\t17\t0\t0\tsentándome",
          "sentarse\t2\t0\t17\t0\t1\tsentando"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

// erguir has two presents: a variant-1 row for each person with a second
// form (yergo beside irgo), none for the persons with one (erguimos).
TEST(ConjugateTsv, SecondPresentRowsOnlyWhereThereIsASecondForm) {
    const ToolResult result = runTool({"--tsv", "--stem", "e-i", "erguir"});
    std::vector<std::string> present;
    // The prefix "erguir\t3\t0\t" is 11 bytes long: six letters, two digits and three tabs. The
    // next two bytes, "0\t", select tense 0, and substr(13) leaves subject, variant and form, for
    // example "0\t1\tyergo".
    for (const std::string& row : splitLines(result.out))
        if (row.compare(0, 11, "erguir\t3\t0\t") == 0 && row.compare(11, 2, "0\t") == 0)
            present.push_back(row.substr(13));
    // The whole list is compared, so an unexpected variant-1 row for subject 3 or 4 would fail
    // just as a missing "yergo" would.
    EXPECT_EQ(present, (std::vector<std::string>{"0\t0\tirgo", "0\t1\tyergo", "1\t0\tirgues",
                                                 "1\t1\tyergues", "2\t0\tirgue", "2\t1\tyergue",
                                                 "3\t0\terguimos", "4\t0\terguís", "5\t0\tirguen",
                                                 "5\t1\tyerguen"}));
    const std::vector<std::string> rows = splitLines(result.out);
    // The second form also reaches the tenses built on the present: the present subjunctive (5)
    // and both commands (14 and 15).
    for (const char* row : {"erguir\t3\t0\t5\t5\t1\tyergan", "erguir\t3\t0\t14\t1\t1\tyergue",
                            "erguir\t3\t0\t15\t2\t1\tno yerga"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
    // The opposite check: persons with a single form must not get it repeated as variant 1,
    // neither in the tenses named above nor in the preterite (2).
    for (const char* row : {"erguir\t3\t0\t5\t3\t1\tirgamos", "erguir\t3\t0\t14\t4\t1\terguid",
                            "erguir\t3\t0\t2\t2\t1\tirguió"})
        EXPECT_EQ(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

// The first row shows which stem change, rule and suffix the tool used.
struct SettingsCase {
    // The first row is enough to check the settings, because its second and third columns are the
    // stem change and the rule in use, and its form shows their effect on the yo of the present.
    const char* label;
    std::vector<std::string> arguments;
    const char* firstRow;
};
// GoogleTest prints a parameter with this operator when a test fails. Without it the report would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SettingsCase& c) {
    return os << c.label;
}

class SettingsTest : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsTest, FirstRow) {
    const ToolResult result = runTool(GetParam().arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // at(0) throws on empty output, which GoogleTest reports as a failure of this one test;
    // operator[] would be undefined behaviour there.
    EXPECT_EQ(splitLines(result.out).at(0), GetParam().firstRow);
}

// A name and its number must give the same row: "o-ue" is 1 and "regular" is 1. Names are matched
// without regard to case, and "reir" finds the model reír. A rule that is given switches detection
// off: contener alone gets rule 20 and "contengo", but with by-ending it gets rule 0 and
// "conteno". The infinitive column keeps the user's capitals while the form is in lower case.
const SettingsCase settingsCases[] = {
    {"StemAndRuleNames",
     {"--tsv", "--stem", "o-ue", "--rule", "regular", "volar"},
     "volar\t1\t1\t0\t0\t0\tvuelo"},
    {"StemAndRuleNumbersWithEquals",
     {"--tsv", "--stem=1", "--rule=1", "volar"},
     "volar\t1\t1\t0\t0\t0\tvuelo"},
    {"StemNameInCapitals", {"--tsv", "--stem", "O-UE", "volar"}, "volar\t1\t0\t0\t0\t0\tvuelo"},
    {"AccentedModelName", {"--tsv", "--rule", "oír", "desoír"}, "desoír\t0\t12\t0\t0\t0\tdesoigo"},
    {"ModelNameWithoutAccent",
     {"--tsv", "--rule", "reir", "sonreír"},
     "sonreír\t0\t16\t0\t0\t0\tsonrío"},
    {"ModelNameInCapitals", {"--tsv", "--rule", "REÍR", "reír"}, "reír\t0\t16\t0\t0\t0\trío"},
    {"RuleNumber", {"--tsv", "--rule", "23", "prever"}, "prever\t0\t23\t0\t0\t0\tpreveo"},
    {"RuleByEndingName",
     {"--tsv", "--rule", "by-ending", "contener"},
     "contener\t0\t0\t0\t0\t0\tconteno"},
    {"DetectedModel", {"--tsv", "contener"}, "contener\t0\t20\t0\t0\t0\tcontengo"},
    {"DetectedInCapitalsKeepsTheTextAsGiven",
     {"--tsv", "CONTENER"},
     "CONTENER\t0\t20\t0\t0\t0\tcontengo"},
    {"Suffix",
     {"--tsv", "--suffix", "de nuevo", "hablar"},
     "hablar\t0\t0\t0\t0\t0\thablo de nuevo"},
    {"SuffixLowerCased",
     {"--tsv", "--suffix=DE NUEVO", "hablar"},
     "hablar\t0\t0\t0\t0\t0\thablo de nuevo"},
    {"OptionsAfterTheInfinitive", {"hablar", "--tsv"}, "hablar\t0\t0\t0\t0\t0\thablo"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, SettingsTest, testing::ValuesIn(settingsCases),
                         caseLabel<SettingsCase>);

TEST(ConjugateTsv, PrefixedTenerCommandIsStressedOnTheLastSyllable) {
    // Tense 14 with subject 1 is the tú command. The prefix makes the word longer than "ten", so
    // the written accent is needed, and the row must carry it.
    const std::vector<std::string> rows = splitLines(runTool({"--tsv", "contener"}).out);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "contener\t0\t20\t14\t1\t0\tcontén"), rows.end());
}

// ---------------------------------------------------------------------------
// The pages

const std::string contenerStart = "contener: stem none (0), rule tener (20), from the lexicon\n"
                                  "\n"
                                  "Indicative\n"
                                  "  Present\n"
                                  "    * yo contengo\n"
                                  "    * tú contienes\n"
                                  "    * él contiene\n"
                                  "      nosotros contenemos\n"
                                  "      vosotros contenéis\n"
                                  "    * ellos contienen\n"
                                  "  Imperfect\n"
                                  "      yo contenía\n";

// The marker "* " takes the place of the last two of the six spaces that indent an unmarked line,
// so marked and unmarked forms stay aligned. In the affirmative command only "contened" is
// unmarked. The output must stop right after the last progressive line, with no blank line behind
// it.
const std::string contenerEnd = "\n"
                                "Command\n"
                                "  Affirmative command\n"
                                "    * ¡contén!\n"
                                "    * ¡contenga!\n"
                                "    * ¡contengamos!\n"
                                "      ¡contened!\n"
                                "    * ¡contengan!\n"
                                "  Negative command\n"
                                "    * ¡no contengas!\n"
                                "    * ¡no contenga!\n"
                                "    * ¡no contengamos!\n"
                                "    * ¡no contengáis!\n"
                                "    * ¡no contengan!\n"
                                "\n"
                                "Progressive\n"
                                "  Progressive\n"
                                "      yo estoy conteniendo\n"
                                "      tú estás conteniendo\n"
                                "      él está conteniendo\n"
                                "      nosotros estamos conteniendo\n"
                                "      vosotros estáis conteniendo\n"
                                "      ellos están conteniendo\n";

// A heading, 5 pages (a blank line and a caption each), 17 group captions,
// 15 groups of six lines and 2 command groups of five.
constexpr std::size_t linesPerVerb = 1 + 5 * 2 + 17 + 15 * 6 + 2 * 5;

// runTool is called here without the terminal argument, so the differing lines are marked with
// text. The start and the end are compared byte for byte, the middle only by its captions and the
// number of lines.
TEST(ConjugatePages, MarkDifferingLinesWhenNotATerminal) {
    const ToolResult result = runTool({"contener"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.substr(0, contenerStart.size()), contenerStart);
    // Without this check the subtraction below would wrap around for a short output and substr
    // would throw instead of giving a readable failure.
    ASSERT_GE(result.out.size(), contenerEnd.size());
    EXPECT_EQ(result.out.substr(result.out.size() - contenerEnd.size()), contenerEnd);
    // 1 + 10 + 17 + 90 + 10 gives 128 lines for one verb. The imperfect subjunctive has two
    // captions and two groups here, though it is a single tense in the rows.
    EXPECT_EQ(splitLines(result.out).size(), linesPerVerb);
    for (const char* caption :
         {"\nPerfect\n  Present Perfect\n", "  Conditional Perfect\n",
          "\nSubjunctive\n  Present Subjunctive\n", "  Imperfect Subjunctive #1\n",
          "  Imperfect Subjunctive #2\n", "  Pluperfect Subjunctive\n"})
        EXPECT_NE(result.out.find(caption), std::string::npos) << caption;
}

// The third argument of runTool makes the output count as a terminal. The escape sequences enclose
// only the words, so the six spaces of indent stay outside the bold text.
TEST(ConjugatePages, BoldOnATerminal) {
    const ToolResult result = runTool({"contener"}, "", true);
    EXPECT_NE(result.out.find("  Present\n"
                              "      \x1B[1myo contengo\x1B[0m\n"
                              "      \x1B[1mtú contienes\x1B[0m\n"
                              "      \x1B[1mél contiene\x1B[0m\n"
                              "      nosotros contenemos\n"),
              std::string::npos);
    // The two kinds of marking exclude each other: with bold text there must be no "* " anywhere
    // in the output.
    EXPECT_EQ(result.out.find("* "), std::string::npos);
}

TEST(ConjugatePages, VerbsAreSeparatedByABlankLine) {
    const ToolResult result = runTool({"hablar", "comer"});
    // rfind with start position 0 can match only at the very beginning, so comparing it with 0 is
    // a test for a prefix. The same idiom is used throughout these tests.
    EXPECT_EQ(result.out.rfind(
                  "hablar: stem none (0), rule by-ending (0), from the lexicon\n\nIndicative\n", 0),
              0u);
    EXPECT_NE(result.out.find("      ellos están hablando\n"
                              "\n"
                              "comer: stem none (0), rule by-ending (0), from the lexicon\n"
                              "\n"
                              "Indicative\n"),
              std::string::npos);
    // 2 * 128 + 1 = 257 lines: the one extra line is the blank line between the verbs. A blank
    // line after the last verb would make it 258.
    EXPECT_EQ(splitLines(result.out).size(), 2 * linesPerVerb + 1);
    EXPECT_EQ(result.out.find("* "), std::string::npos); // both are regular
}

// The reference carries the same suffix, so the suffix marks nothing.
TEST(ConjugatePages, SuffixStandsInEveryLine) {
    const ToolResult result = runTool({"--suffix", "de nuevo", "hablar"});
    EXPECT_EQ(
        result.out.rfind(
            "hablar: stem none (0), rule by-ending (0), suffix \"de nuevo\", from the lexicon\n",
            0),
        0u);
    EXPECT_NE(result.out.find("      yo hablo de nuevo\n"), std::string::npos);
    // In a command the suffix stands inside the exclamation marks, before the closing one.
    EXPECT_NE(result.out.find("      ¡habla de nuevo!\n"), std::string::npos);
    EXPECT_EQ(result.out.find("* "), std::string::npos);
}

// ---------------------------------------------------------------------------
// --spelling and --vos

// Rows of one output: those of vos (subject 6), and all the others.
struct SplitRows {
    // The vos rows are kept apart for an exact comparison. The others are joined again with a line
    // break after each, so that they can be compared with the raw output of a run without --vos.
    std::vector<std::string> vos;
    std::string others;
};
SplitRows splitVosRows(const std::string& out) {
    SplitRows split;
    for (const std::string& row : splitLines(out)) {
        std::vector<std::string> fields;
        std::istringstream stream(row);
        for (std::string field; std::getline(stream, field, '\t');)
            fields.push_back(field);
        // Field 4, counted from 0, is the subject column of the seven. A row with another number
        // of fields goes to the others, where it makes the comparison with the plain output fail
        // instead of being lost.
        if (fields.size() == 7 && fields[4] == "6")
            split.vos.push_back(row);
        else
            split.others += row + "\n";
    }
    return split;
}

// The rows of subject 6 (vos) that --vos adds, and nothing else changes.
struct VosRowsCase {
    // vosRows holds the expected rows in output order, and an empty list states that the verb must
    // gain no row at all.
    const char* label;
    std::vector<std::string> arguments;
    std::vector<std::string> vosRows;
};
std::ostream& operator<<(std::ostream& os, const VosRowsCase& c) {
    return os << c.label;
}

class VosRowsTest : public testing::TestWithParam<VosRowsCase> {};

// Runs the same arguments with and without --vos and takes the difference apart. Comparing the
// remaining rows as one string shows that the option changes neither their text nor their order.
TEST_P(VosRowsTest, AddedRowsOnly) {
    std::vector<std::string> arguments = GetParam().arguments;
    const ToolResult without = runTool(arguments);
    // The arguments are a copy, so inserting the option leaves the parameter as it was. The plain
    // run has to come before this line.
    arguments.insert(arguments.begin(), "--vos");
    const ToolResult with = runTool(arguments);
    EXPECT_EQ(with.status, 0);
    EXPECT_EQ(with.err, "");
    const SplitRows split = splitVosRows(with.out);
    EXPECT_EQ(split.vos, GetParam().vosRows);
    EXPECT_EQ(split.others, without.out);
}

// Rows for vos occur in the present (0) and the affirmative command (14) only. ser has just the
// present "sos", ir just the command "andá", and dar neither. The stem change does not apply, so
// dormir gives "dormís" with stem o-ue still in its column. erguir has two presents but one vos
// row, with variant 0.
const VosRowsCase vosRowsCases[] = {
    {"Regular",
     {"--tsv", "hablar"},
     {"hablar\t0\t0\t0\t6\t0\thablás", "hablar\t0\t0\t14\t6\t0\thablá"}},
    {"NoStemChange",
     {"--tsv", "--stem", "o-ue", "dormir"},
     {"dormir\t1\t0\t0\t6\t0\tdormís", "dormir\t1\t0\t14\t6\t0\tdormí"}},
    {"SerHasNoCommandOfItsOwn", {"--tsv", "ser"}, {"ser\t0\t19\t0\t6\t0\tsos"}},
    {"IrHasNoPresentOfItsOwn", {"--tsv", "ir"}, {"ir\t0\t11\t14\t6\t0\tandá"}},
    {"ReflexiveWithSuffix",
     {"--tsv", "--suffix", "ya", "sentarse"},
     {"sentarse\t2\t0\t0\t6\t0\tte sentás ya", "sentarse\t2\t0\t14\t6\t0\tsentate ya"}},
    {"Spelling2010",
     {"--tsv", "--spelling", "2010", "fiar"},
     {"fiar\t0\t0\t0\t6\t0\tfias", "fiar\t0\t0\t14\t6\t0\tfia"}},
    {"NothingOfItsOwn", {"--tsv", "dar"}, {}},
    {"OneVosFormBesideTwoPresents",
     {"--tsv", "--stem", "e-i", "erguir"},
     {"erguir\t3\t0\t0\t6\t0\terguís", "erguir\t3\t0\t14\t6\t0\terguí"}},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, VosRowsTest, testing::ValuesIn(vosRowsCases),
                         caseLabel<VosRowsCase>);

// A vos row follows every other row of its tense.
TEST(ConjugateVos, RowFollowsItsTense) {
    // Subject 6 sorts after the six other subjects, so the vos row stands between the last row of
    // its own tense and the first row of the next one.
    const std::vector<std::string> rows = splitLines(runTool({"--vos", "--tsv", "tener"}).out);
    const auto present = std::find(rows.begin(), rows.end(), "tener\t0\t20\t0\t6\t0\ttenés");
    // Must be fatal, since the iterator and both its neighbours are dereferenced below.
    ASSERT_NE(present, rows.end());
    EXPECT_EQ(*(present - 1), "tener\t0\t20\t0\t5\t0\ttienen");
    EXPECT_EQ(*(present + 1), "tener\t0\t20\t1\t0\t0\ttenía");
}

// Pages and rows place vos differently: on a page its line comes right after tú, while in the rows
// it comes last in its tense.
TEST(ConjugateVos, PageLineFollowsTheTuLine) {
    const ToolResult result = runTool({"--vos", "ser"});
    EXPECT_NE(result.out.find("  Present\n"
                              "    * yo soy\n"
                              "    * tú eres\n"
                              "    * vos sos\n"
                              "    * él es\n"),
              std::string::npos);
    // ser has no vos command, so "¡sé!" must be followed directly by "¡sea!" with no line between
    // them.
    EXPECT_NE(result.out.find("  Affirmative command\n"
                              "    * ¡sé!\n"
                              "    * ¡sea!\n"),
              std::string::npos);
    // With bold text switched on, a regular vos form must still be plain: "lavás" differs from
    // "lavas" but is the regular form of vos. The accent is also what separates the two commands,
    // "¡lávate!" for tú and "¡lavate!" for vos.
    const ToolResult regular = runTool({"--vos", "lavarse"}, "", true);
    EXPECT_NE(regular.out.find("      tú te lavas\n"
                               "      vos te lavás\n"
                               "      él se lava\n"),
              std::string::npos);
    EXPECT_NE(regular.out.find("      ¡lávate!\n"
                               "      ¡lavate!\n"
                               "      ¡lávese!\n"),
              std::string::npos);
}

// The 2010 spelling drops the accent of "rió" and "riáis" but not the one of "reí". The search for
// "rió" covers the whole output, so no page may keep the older form.
TEST(ConjugateSpelling, PagesAndRows) {
    const ToolResult pages = runTool({"--spelling", "2010", "reír"});
    EXPECT_EQ(pages.status, 0);
    EXPECT_NE(pages.out.find("    * él rio\n"), std::string::npos);
    EXPECT_NE(pages.out.find("    * ¡no riais!\n"), std::string::npos);
    EXPECT_NE(pages.out.find("      yo reí\n"), std::string::npos);
    EXPECT_EQ(pages.out.find("rió"), std::string::npos);
    // The suffix "guión" would itself lose its accent by the 2010 rules. It must come out as
    // typed, which shows that the spelling is applied to the verb form and not to the finished
    // line. "huyó" keeps its accent as well.
    const std::vector<std::string> rows =
        splitLines(runTool({"--spelling=2010", "--tsv", "--suffix", "guión", "huir"}).out);
    for (const char* row : {"huir\t0\t0\t0\t4\t0\thuis guión", "huir\t0\t0\t2\t0\t0\thui guión",
                            "huir\t0\t0\t2\t2\t0\thuyó guión"})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

// --spelling 1999 is the default: the same bytes as without it.
TEST(ConjugateSpelling, Rules1999AreTheDefault) {
    // Both output formats are compared, rows first and then pages, with verbs whose forms do
    // change under the 2010 rules. A wrong default would therefore show.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--tsv", "guiar", "reírse", "huir"}, {"guiar", "reírse", "huir"}}) {
        // Works on a copy so that the list without the option is still there for the second run.
        // The option may stand after the infinitives.
        std::vector<std::string> with1999 = arguments;
        with1999.push_back("--spelling=1999");
        EXPECT_EQ(runTool(with1999).out, runTool(arguments).out);
    }
}

TEST(ConjugateSpelling, BatchAndFileToo) {
    // The rows from the argument form are the reference for the other two ways of giving verbs, so
    // this test checks that they agree and not which forms are right.
    const std::vector<std::string> expected =
        splitLines(runTool({"--spelling", "2010", "--vos", "--tsv", "fiar", "reír"}).out);
    const ToolResult batch =
        runTool({"--batch", "--spelling", "2010", "--vos", "--tsv"}, "fiar\nreír\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(splitLines(batch.out), expected);
    EXPECT_EQ(runTool({"--batch", "--spelling", "2010", "--vos"}, "fiar\nreír\n").out,
              runTool({"--spelling", "2010", "--vos", "fiar", "reír"}).out);

    const std::string path = testing::TempDir() + "quelvora_cli_spelling.dat";
    // The data file is in Windows-1252, where í is the single byte 0xED, while arguments and batch
    // input are UTF-8. The temporary stream is destroyed at the end of the statement, which writes
    // and closes the file before the tool opens it.
    std::ofstream(path, std::ios::binary)
        << "fiar\n0\n0\nto trust\ntrusts\ntrusted\ntrusted\ntrusting\n\n0\n1\n"
           "re\xEDr\n0\n16\nto laugh\nlaughs\nlaughed\nlaughed\nlaughing\n\n0\n1\n";
    const ToolResult file = runTool({"--file", path, "--spelling", "2010", "--vos", "--tsv"});
    std::remove(path.c_str());
    EXPECT_EQ(file.err, "");
    EXPECT_EQ(splitLines(file.out), expected);
}

// The message is only the middle of the error line. The test adds the tool's name in front and the
// pointer to --help behind it.
struct FormOptionUsageCase {
    const char* label;
    std::vector<std::string> arguments;
    std::string message;
};
std::ostream& operator<<(std::ostream& os, const FormOptionUsageCase& c) {
    return os << c.label;
}

class FormOptionUsageTest : public testing::TestWithParam<FormOptionUsageCase> {};

TEST_P(FormOptionUsageTest, OneLineAndStatusTwo) {
    // Standard input holds a valid verb, so a run with --batch would have something to print. The
    // empty output then shows that the usage error ended the run before any input was conjugated.
    const ToolResult result = runTool(GetParam().arguments, "hablar\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, tool + GetParam().message + seeHelp);
    EXPECT_EQ(result.out, "");
}

// "--spelling=" gives an empty value, which is rejected as a value, while "--spelling" as the last
// argument has none and gets another message. A flag such as --vos accepts no value even when one
// is attached with "=".
const FormOptionUsageCase formOptionUsageCases[] = {
    {"UnknownSpelling",
     {"--spelling", "2000", "hablar"},
     "--spelling \"2000\" is not a spelling; use 1999 or 2010"},
    {"EmptySpelling",
     {"--spelling=", "--batch"},
     "--spelling \"\" is not a spelling; use 1999 or 2010"},
    {"SpellingWithoutValue", {"hablar", "--spelling"}, "--spelling needs a value"},
    {"ValueForVos", {"--vos=yes", "hablar"}, "--vos takes no value"},
    {"RepeatedVos", {"--vos", "--vos", "hablar"}, "--vos is given more than once"},
    {"DetectWithVos", {"--detect", "--vos", "hablar"}, "--vos cannot be used with --detect"},
    {"DetectWithSpelling",
     {"--detect", "--spelling", "2010", "hablar"},
     "--spelling cannot be used with --detect"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, FormOptionUsageTest, testing::ValuesIn(formOptionUsageCases),
                         caseLabel<FormOptionUsageCase>);

TEST(ConjugateHelp, NamesSpellingAndVos) {
    const std::string help = runTool({"--help"}).out;
    for (const char* text : {"--spelling YEAR", "--vos", "1999", "2010", "subject 6 is vos"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

// ---------------------------------------------------------------------------
// --detect

TEST(ConjugateDetect, PrintsTheSettingAndWhereItComesFrom) {
    // Each verb is chosen for its source: most are in the lexicon, "zorbacar" is left to the
    // rules, and two are recognized as a prefix and a known verb. Capitals are kept in the first
    // column but do not hinder the search: "Tener" gets rule 20.
    const ToolResult result =
        runTool({"--detect", "contener", "irse", "dormir", "Tener", "oír", "zapear", "zorbacar",
                 "prever", "desandar", "Reinvertir", "sobrecalentarse"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "contener\t0\t20\tlexicon\nirse\t0\t11\tlexicon\ndormir\t1\t0\tlexicon\n"
                          "Tener\t0\t20\tlexicon\noír\t0\t12\tlexicon\nzapear\t0\t0\tlexicon\n"
                          "zorbacar\t0\t0\trules\nprever\t0\t23\tlexicon\n"
                          "desandar\t0\t2\tlexicon\nReinvertir\t2\t0\tprefix of invertir\n"
                          "sobrecalentarse\t2\t0\tprefix of calentar\n");
    // When conjugating, an unknown verb causes a note on the error stream. Here the last column
    // already tells where the setting comes from, so nothing may be written there.
    EXPECT_EQ(result.err, "");
}

// ---------------------------------------------------------------------------
// --find

TEST(ConjugateFind, OneRowPerVerbOfTheLexiconWithTheForm) {
    // The columns are form, infinitive, stem change, rule, tense, person, variant and kind of
    // match. One form may give several rows, as "fui" does for ir and ser. The form is printed as
    // the verb has it: "comio" comes back as "comió", marked accent-blind, and "Tuvo" in lower
    // case. A past participle has "-" for its person.
    const ToolResult result =
        runTool({"--find", "fui", "comio", "Tuvo", "siéntate", "hablado", "tenés", "sentándote"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "fui\tir\tnone\tir\tpreterite\tyo\t0\texact\n"
              "fui\tser\tnone\tser\tpreterite\tyo\t0\texact\n"
              "comió\tcomer\tnone\tby-ending\tpreterite\tél\t0\taccent-blind\n"
              "tuvo\ttener\tnone\ttener\tpreterite\tél\t0\texact\n"
              "siéntate\tsentarse\te-ie\tby-ending\taffirmative command\ttú\t0\texact\n"
              "hablado\thablar\tnone\tby-ending\tpast participle\t-\t0\texact\n"
              "tenés\ttener\tnone\ttener\tpresent\tvos\t0\texact\n"
              "sentándote\tsentarse\te-ie\tby-ending\tpresent participle\ttú\t0\texact\n");
}

// Like a rejected infinitive: one line each, status 1, the others still found.
TEST(ConjugateFind, FormNotFoundOrNotWindows1252) {
    // The one good form stands between bad ones, so the test shows that a rejection before it does
    // not stop the search. The error lines follow the order of the arguments.
    const ToolResult result = runTool({"--find", "hablx", "\xFF", "hablar", "✓"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "hablar\thablar\tnone\tby-ending\tinfinitive\t-\t0\texact\n");
    EXPECT_EQ(result.err, tool +
                              "\"hablx\" is not a form of any verb in the lexicon; the closest: "
                              "hablar (hablo), haber, halar (halo)\n" +
                              tool + "\"\\xFF\" is not valid UTF-8\n" + tool +
                              "\"✓\" holds the character U+2713, which Windows-1252 cannot hold\n");
}

// Two words are a compound form: its tense and persons by the auxiliary.
TEST(ConjugateFind, CompoundFormNamesItsTense) {
    // "hubiera" serves both yo and él and so gives two rows. "hubiese" gives the same tense with
    // variant 1. Spaces around and between the words are reduced and capitals lowered, so "
    // HUBIESE  vuelto " is reported as "hubiese vuelto".
    const ToolResult result =
        runTool({"--find", "hubiera cabido", "he comido", "habrán dicho", "estoy comiendo",
                 " HUBIESE  vuelto ", "habias hablado", "estás sentándote"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "hubiera cabido\tcaber\tnone\tcaber\tpluperfect subjunctive\tyo\t0\texact\n"
              "hubiera cabido\tcaber\tnone\tcaber\tpluperfect subjunctive\tél\t0\texact\n"
              "he comido\tcomer\tnone\tby-ending\tpresent perfect\tyo\t0\texact\n"
              "habrán dicho\tdecir\tnone\tdecir\tfuture perfect\tellos\t0\texact\n"
              "estoy comiendo\tcomer\tnone\tby-ending\tprogressive\tyo\t0\texact\n"
              "hubiese vuelto\tvolver\to-ue\tby-ending\tpluperfect subjunctive\tyo\t1\texact\n"
              "hubiese vuelto\tvolver\to-ue\tby-ending\tpluperfect subjunctive\tél\t1\texact\n"
              "habías hablado\thablar\tnone\tby-ending\tpluperfect\ttú\t0\taccent-blind\n"
              "estás sentándote\tsentarse\te-ie\tby-ending\tprogressive\ttú\t0\texact\n");
}

// An auxiliary the pages do not pair with that word is no compound form;
// the closest verbs are still named.
TEST(ConjugateFind, CompoundFormTheyDoNotShow) {
    // "estaba comiendo" is good Spanish, but the pages build the progressive with "estoy" and its
    // persons only, so it counts as not found. Text of three words is turned down in the same way.
    // Each form still gets its own line with up to three suggestions.
    const ToolResult result =
        runTool({"--find", "estaba comiendo", "he comiendo", "hubiera cabdio", "ha ha ha"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              tool +
                  "\"estaba comiendo\" is not a form of any verb in the lexicon; the closest: "
                  "comer (comiendo), cocer (cociendo), coger (cogiendo)\n" +
                  tool +
                  "\"he comiendo\" is not a form of any verb in the lexicon; the closest: "
                  "comer (comiendo), cocer (cociendo), coger (cogiendo)\n" +
                  tool +
                  "\"hubiera cabdio\" is not a form of any verb in the lexicon; the "
                  "closest: caber (cabido), cablear (cableo), cabrear (cabreo)\n" +
                  tool +
                  "\"ha ha ha\" is not a form of any verb in the lexicon; the closest: "
                  "haber (ha), dar (da), hacer (haz)\n");
}

// A form of a prefixed verb the lexicon lacks: its rows with the base's
// setting, and the note an infinitive of it would have.
TEST(ConjugateFind, PrefixedVerbTheLexiconLacks) {
    // The form counts as found, so the status is 0 even though the error stream is not empty.
    // "reinviertan" fills three rows but causes a single note, because the note belongs to the
    // verb and not to the row.
    const ToolResult result = runTool({"--find", "desapruebo", "reinviertan"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "desapruebo\tdesaprobar\to-ue\tby-ending\tpresent\tyo\t0\texact\n"
              "reinviertan\treinvertir\te-ie\tby-ending\tpresent subjunctive\tellos\t0\texact\n"
              "reinviertan\treinvertir\te-ie\tby-ending\taffirmative command\tellos\t0\texact\n"
              "reinviertan\treinvertir\te-ie\tby-ending\tnegative command\tellos\t0\texact\n");
    EXPECT_EQ(result.err, tool +
                              "\"desaprobar\" is not in the lexicon: conjugated like aprobar; "
                              "check its forms\n" +
                              tool +
                              "\"reinvertir\" is not in the lexicon: conjugated like "
                              "invertir; check its forms\n");
}

// A typing slip finds the verbs by their infinitive or by one of their forms.
TEST(ConjugateFind, NamesTheClosestVerbs) {
    // Each suggestion names the verb and, in parentheses, the form that lies close to the typed
    // one. "xyzzyq" is close to nothing, so its line ends without the list instead of naming
    // far-fetched verbs.
    const ToolResult result = runTool({"--find", "tuvireon", "fuimso", "xyzzyq"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, tool +
                              "\"tuvireon\" is not a form of any verb in the lexicon; the closest: "
                              "tener (tuvieron), atener (atuvieron), tupir (tupieron)\n" +
                              tool +
                              "\"fuimso\" is not a form of any verb in the lexicon; the closest: "
                              "ir (fuimos), ser (fuimos), fluir (fluimos)\n" +
                              tool + "\"xyzzyq\" is not a form of any verb in the lexicon\n");
}

TEST(ConjugateHelp, NamesFind) {
    const std::string help = runTool({"--help"}).out;
    for (const char* text :
         {"--find [--file DATAFILE] FORM...", "accent-blind", "form infinitive stem rule"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

// ---------------------------------------------------------------------------
// --difficulty

// One row per verb: its settings, the differing lines of its pages and the
// level the program suggests, both the engine's own.
struct DifficultyCase {
    // row is the expected output without its line break: infinitive, stem change, rule, number of
    // differing lines and suggested level.
    const char* label;
    std::vector<std::string> arguments;
    const char* row;
};
std::ostream& operator<<(std::ostream& os, const DifficultyCase& c) {
    return os << c.label;
}

class DifficultyTest : public testing::TestWithParam<DifficultyCase> {};

TEST_P(DifficultyTest, OneRowWithTheEnginesMeasure) {
    const ToolResult result = runTool(GetParam().arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // The whole output is compared, so a second row or any page text would fail.
    EXPECT_EQ(result.out, std::string(GetParam().row) + "\n");
}

// hablar with the regular rule differs in no line and gets level 1. buscar is regular in sound but
// differs in 15 lines by its spelling and gets level 2. dormir with 34 lines gets 3, and contener
// with 49 gets 4. Capitals stay in the first column without changing the count.
const DifficultyCase difficultyCases[] = {
    {"Regular", {"--difficulty", "--rule", "regular", "hablar"}, "hablar\t0\t1\t0\t1"},
    {"SpellingOfTheEnding", {"--difficulty", "buscar"}, "buscar\t0\t0\t15\t2"},
    {"StemChangeOfAnIrVerb",
     {"--difficulty", "--stem", "o-ue", "--rule", "regular", "dormir"},
     "dormir\t1\t1\t34\t3"},
    {"DetectedModel", {"contener", "--difficulty"}, "contener\t0\t20\t49\t4"},
    {"ModelWithFewDifferingLines", {"--difficulty", "andar"}, "andar\t0\t2\t18\t3"},
    {"TextAsGiven", {"--difficulty", "--rule", "1", "HABLAR"}, "HABLAR\t0\t1\t0\t1"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, DifficultyTest, testing::ValuesIn(difficultyCases),
                         caseLabel<DifficultyCase>);

// The numbers are those of the engine, which the program itself uses.
TEST(ConjugateDifficulty, RowsAreTheEnginesSuggestion) {
    const tSpanishContainer verbs[] = {{"pedir", STEM_CHANGE_E_I, RULE_REGULAR},
                                       {"leer", STEM_CHANGE_NONE, RULE_BY_ENDING},
                                       {"enviar", STEM_CHANGE_NONE, RULE_BY_ENDING},
                                       {"ser", STEM_CHANGE_NONE, RULE_LIKE_SER}};
    // Both settings are passed as numbers, for instance 3 and 1 for pedir, so the tool looks
    // nothing up and measures exactly the record that is handed to the engine's functions. The
    // expected row is computed, which keeps this test valid if the engine's measure changes; the
    // table above holds the fixed numbers.
    for (const tSpanishContainer& verb : verbs) {
        const ToolResult result =
            runTool({"--difficulty", "--stem", std::to_string(verb.stemChange), "--rule",
                     std::to_string(verb.rule), verb.infinitive});
        EXPECT_EQ(result.out, verb.infinitive + "\t" + std::to_string(verb.stemChange) + "\t" +
                                  std::to_string(verb.rule) + "\t" +
                                  std::to_string(irregularFormCount(verb)) + "\t" +
                                  std::to_string(suggestedDifficulty(verb)) + "\n");
    }
}

TEST(ConjugateDifficulty, BatchAndFileGiveTheSameRows) {
    // The three lines give their settings as numbers, as names and not at all, and the blank line
    // between them is skipped. The rows must match those of the argument form in the table above.
    const ToolResult batch =
        runTool({"--batch", "--difficulty"}, "hablar\t0\t1\ndormir\to-ue\tregular\n\ncontener\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, "");
    EXPECT_EQ(batch.out, "hablar\t0\t1\t0\t1\ndormir\t1\t1\t34\t3\ncontener\t0\t20\t49\t4\n");
}

// ---------------------------------------------------------------------------
// The lexicon

struct LexiconCase {
    // err is the complete expected error stream, so an empty string demands that no note is
    // written.
    const char* label;
    std::vector<std::string> arguments;
    const char* heading; // the first line of the output
    const char* line;    // a line of the output
    const char* err;
};

class LexiconSettingTest : public testing::TestWithParam<LexiconCase> {};

TEST_P(LexiconSettingTest, HeadingNamesWhereTheSettingComesFrom) {
    const LexiconCase& row = GetParam();
    const ToolResult result = runTool(row.arguments);
    EXPECT_EQ(result.status, 0);
    // The first line of a page is the heading. Its last part names the source of the setting, and
    // it is absent when the user gave the stem or the rule.
    EXPECT_EQ(splitLines(result.out).at(0), row.heading);
    EXPECT_NE(result.out.find(row.line), std::string::npos) << row.line;
    EXPECT_EQ(result.err, row.err);
}

// Giving either setting switches the lexicon off for the verb: dormir alone is "duermo", but with
// "--stem none" or "--rule regular" it is "dormo", with no source in the heading and no note. For
// a prefixed verb the stem comes from its base, so desconcertar gets e-ie from concertar, and the
// note names that base. With --rule, "oir" is accepted without its accent.
const LexiconCase lexiconCases[] = {
    {"KnownStemChange",
     {"dormir"},
     "dormir: stem o-ue (1), rule by-ending (0), from the lexicon",
     "* yo duermo\n",
     ""},
    {"KnownReflexive",
     {"dormirse"},
     "dormirse: stem o-ue (1), rule by-ending (0), from the lexicon",
     "* yo me duermo\n",
     ""},
    {"KnownRegularIar",
     {"cambiar"},
     "cambiar: stem none (0), rule regular (1), from the lexicon",
     "  yo cambio\n",
     ""},
    {"Unknown",
     {"zorbacar"},
     "zorbacar: stem none (0), rule by-ending (0), from the rules",
     "* yo zorbaqué\n",
     "quelvora-conjugate: \"zorbacar\" is not in the lexicon: conjugated by the rules; check its "
     "forms\n"},
    {"PrefixedVerbLikeItsBase",
     {"desconcertar"},
     "desconcertar: stem e-ie (2), rule by-ending (0), prefix of concertar",
     "* yo desconcierto\n",
     "quelvora-conjugate: \"desconcertar\" is not in the lexicon: conjugated like concertar; "
     "check its forms\n"},
    {"PrefixedReflexive",
     {"desaprobarse"},
     "desaprobarse: stem o-ue (1), rule by-ending (0), prefix of aprobar",
     "* yo me desapruebo\n",
     "quelvora-conjugate: \"desaprobarse\" is not in the lexicon: conjugated like aprobar; "
     "check its forms\n"},
    {"PrefixedGivenStem",
     {"--stem", "none", "desconcertar"},
     "desconcertar: stem none (0), rule by-ending (0)",
     "  yo desconcerto\n",
     ""},
    {"StemGivenDetectsTheRule",
     {"--stem", "none", "dormir"},
     "dormir: stem none (0), rule by-ending (0)",
     "  yo dormo\n",
     ""},
    {"RuleGiven",
     {"--rule", "regular", "dormir"},
     "dormir: stem none (0), rule regular (1)",
     "  yo dormo\n",
     ""},
    {"RuleGivenKeepsUnaccentedOir",
     {"--rule", "oír", "oir"},
     "oir: stem none (0), rule oír (12)",
     "* yo oigo\n",
     ""},
};
INSTANTIATE_TEST_SUITE_P(Conjugate, LexiconSettingTest, testing::ValuesIn(lexiconCases),
                         caseLabel<LexiconCase>);

// err is the part between the tool's name and the closing hint about --rule, which the test adds
// because it is the same for each case.
struct AccentCase {
    const char* label;
    std::vector<std::string> arguments;
    const char* input;
    const char* err;
};

class AccentHintTest : public testing::TestWithParam<AccentCase> {};

// A missing accent is an error and not a correction made silently: the verb is refused with status
// 1 and no output, and the message shows the accented spelling to use.
TEST_P(AccentHintTest, UnaccentedOirAndReirAreRefused) {
    const AccentCase& row = GetParam();
    const ToolResult result = runTool(row.arguments, row.input);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("quelvora-conjugate: ") + row.err +
                              " (give --rule to conjugate it as written)\n");
}

// Giving --stem does not lift the refusal; the hint names --rule as the way to do that. The
// message quotes the verb as typed, "Desoir", but proposes it in lower case, "desoír". In a batch
// the position in the input comes before the quoted verb.
const AccentCase accentCases[] = {
    {"Oir", {"oir"}, "", "\"oir\" is written with an accent: oír"},
    {"Reir", {"reir"}, "", "\"reir\" is written with an accent: reír"},
    {"Freir", {"freir"}, "", "\"freir\" is written with an accent: freír"},
    {"Sonreirse", {"sonreirse"}, "", "\"sonreirse\" is written with an accent: sonreírse"},
    {"Desoir", {"Desoir"}, "", "\"Desoir\" is written with an accent: desoír"},
    {"StemGivenToo", {"--stem", "none", "oir"}, "", "\"oir\" is written with an accent: oír"},
    {"Detect", {"--detect", "reir"}, "", "\"reir\" is written with an accent: reír"},
    {"BatchLine",
     {"--batch"},
     "oir\n",
     "standard input line 1: \"oir\" is written with an accent: oír"},
};
INSTANTIATE_TEST_SUITE_P(Conjugate, AccentHintTest, testing::ValuesIn(accentCases),
                         caseLabel<AccentCase>);

TEST(ConjugateBatch, LineWithoutSettingsUsesTheLexicon) {
    // The third line leaves the stem field empty but gives a rule. It behaves like --rule alone:
    // the stem change is 0 and not the lexicon's o-ue, so the same verb gives "duermo" on the
    // first line and "dormo" on the third.
    const ToolResult result =
        runTool({"--batch", "--tsv"}, "dormir\nzorbacar\ndormir\t\tregular\n");
    EXPECT_EQ(result.status, 0);
    const std::vector<std::string> lines = splitLines(result.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dormir\t1\t0\t0\t0\t0\tduermo"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "dormir\t0\t1\t0\t0\t0\tdormo"), lines.end());
    EXPECT_EQ(result.err, "quelvora-conjugate: \"zorbacar\" is not in the lexicon: conjugated by "
                          "the rules; check its forms\n");
}

// ---------------------------------------------------------------------------
// --batch

TEST(ConjugateBatch, LinesGiveTheSameRowsAsArguments) {
    // Covers the accepted line forms: numbers, names, a blank line that is skipped, and a line
    // ending in "\r\n" whose "\r" must not become part of the infinitive.
    const ToolResult result =
        runTool({"--batch", "--tsv"}, "hablar\t0\t1\nvolar\to-ue\tregular\n\ncontener\r\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Rows of several verbs follow each other without a separator, unlike pages. The outputs of
    // three separate runs can therefore simply be joined.
    EXPECT_EQ(result.out, runTool({"--tsv", "--rule", "1", "hablar"}).out +
                              runTool({"--tsv", "--stem", "1", "--rule", "1", "volar"}).out +
                              runTool({"--tsv", "contener"}).out);
}

TEST(ConjugateBatch, PagesAsForArguments) {
    // Empty fields count as missing ones, so "hablar\t\t" is conjugated like "hablar" alone. The
    // blank line between two pages must appear here too.
    const ToolResult result = runTool({"--batch"}, "hablar\t\t\ncomer\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, runTool({"hablar", "comer"}).out);
}

TEST(ConjugateBatch, RejectedLineLeavesTheOthers) {
    // The rejected verb leaves no trace in the pages, not even a blank line of its own. The
    // message gives its place in the input, counted from 1.
    const ToolResult result = runTool({"--batch"}, "hablar\nhola\ncomer\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, runTool({"hablar", "comer"}).out);
    EXPECT_EQ(result.err, tool + "standard input line 2: \"hola\"" + notAnInfinitive + "\n");
}

// Unlike a call without arguments, which is a usage error, a batch without lines is a success with
// nothing to do.
TEST(ConjugateBatch, EmptyInputGivesNothing) {
    const ToolResult result = runTool({"--batch", "--tsv"}, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

// What --batch does not read: a line or a whole input past a limit (a
// device, a binary file), and input whose reading fails. The lines before
// are done; nothing after.

struct InputLimitCase {
    // limits holds the greatest number of bytes in a line and then in the whole input; an empty
    // initializer takes the defaults. done lists the verbs whose rows must still be written, and
    // an empty err means that the run has to succeed.
    const char* label;
    tInputLimits limits;
    std::string input;
    std::vector<std::string> done; // the infinitives conjugated
    std::string err;
};
std::ostream& operator<<(std::ostream& os, const InputLimitCase& c) {
    return os << c.label;
}

class InputLimitTest : public testing::TestWithParam<InputLimitCase> {};

// Calls the tool's function directly, because the limits are an argument of it that a command line
// cannot set.
TEST_P(InputLimitTest, StopsAtTheLimit) {
    const InputLimitCase& c = GetParam();
    std::istringstream in(c.input);
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        runConjugateTool({"--batch", "--tsv"}, tToolStreams{in, out, err, false}, c.limits);
    EXPECT_EQ(status, c.err.empty() ? 0 : 1);
    EXPECT_EQ(err.str(), c.err);
    std::vector<std::string> arguments{"--tsv"};
    arguments.insert(arguments.end(), c.done.begin(), c.done.end());
    // With no verb done the expected output is empty text. Running the tool with only "--tsv"
    // would be a usage error and not an empty result, so that case is kept apart.
    EXPECT_EQ(out.str(), c.done.empty() ? "" : runTool(arguments).out);
}

// Large values for whichever limit a case does not test, so that only the other one can be
// reached.
constexpr std::size_t mebibyte = std::size_t{1} << 20;
constexpr std::uint64_t gibibyte = std::uint64_t{1} << 30;

// "hablar\t0" is exactly 8 bytes and passes; one more zero makes 9 and fails, with or without a
// line break behind it. The line break does not count towards the line, but it does towards the
// input: "hablar\ncomer\n" is 7 + 6 = 13 bytes, so a limit of 12 stops within the second line. The
// last case is one byte over 1 MiB and ends in "ar", so only its length can stop it.
const InputLimitCase inputLimitCases[] = {
    {"LineAtTheLimit", {8, gibibyte}, "hablar\t0\ncomer\t0", {"hablar", "comer"}, ""},
    {"LineOverTheLimit",
     {8, gibibyte},
     "hablar\nhablar\t00\ncomer\n",
     {"hablar"},
     tool + "standard input line 2 is longer than 8 bytes\n"},
    {"LastLineOverTheLimit",
     {8, gibibyte},
     "hablar\nhablar\t00",
     {"hablar"},
     tool + "standard input line 2 is longer than 8 bytes\n"},
    {"InputAtTheLimit", {mebibyte, 13}, "hablar\ncomer\n", {"hablar", "comer"}, ""},
    {"InputOverTheLimit",
     {mebibyte, 12},
     "hablar\ncomer\n",
     {"hablar"},
     tool + "standard input holds more than 12 bytes\n"},
    {"EmptyLinesCount",
     {mebibyte, 12},
     std::string(13, '\n'),
     {},
     tool + "standard input holds more than 12 bytes\n"},
    {"DefaultLineLimit",
     {},
     "hablar\n" + std::string(mebibyte, 'a') + "r\ncomer\n",
     {"hablar"},
     tool + "standard input line 2 is longer than 1 MiB\n"},
};

INSTANTIATE_TEST_SUITE_P(ConjugateBatch, InputLimitTest, testing::ValuesIn(inputLimitCases),
                         caseLabel<InputLimitCase>);

// Fails like std::filebuf after a read error: it throws from underflow.
class FailingInput : public std::streambuf {
  public:
    // The read area points into the object's own copy of the text. The member is initialized
    // before the body runs, so the pointers refer to the final string and stay valid as long as
    // the object lives.
    explicit FailingInput(std::string text) : text_(std::move(text)) {
        setg(&text_[0], &text_[0], &text_[0] + text_.size());
    }

  protected:
    // Called once the text is used up. The input stream catches the exception and sets its badbit,
    // so the reader sees a failed stream and not an ordinary end of input.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

  private:
    std::string text_;
};

// A line cut short by the failure is not taken for a whole one.
TEST(ConjugateBatch, ReadErrorEndsTheBatch) {
    // "com" stands for a line that the error cut short, perhaps of "comer". If it were treated as
    // a line, a second message would say that it is not an infinitive; the exact comparison of the
    // error text rules that out.
    FailingInput buffer("hablar\ncom");
    std::istream in(&buffer);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runConjugateTool({"--batch", "--tsv"}, tToolStreams{in, out, err, false}), 1);
    EXPECT_EQ(out.str(), runTool({"--tsv", "hablar"}).out);
    EXPECT_EQ(err.str(), tool + "cannot read standard input\n");
}

// main's input ends at a failed read and keeps the errno.
TEST(ConjugateBatch, ReadErrorNamesTheReasonWhenKnown) {
    std::istringstream in("hablar\ncom");
    std::ostringstream out;
    std::ostringstream err;
    tToolStreams streams{in, out, err, false};
    // Mimics an input that looks like a normal end of file but has an error number behind it. It
    // returns 0 while characters remain and EISDIR after that, so the tool has to ask again at the
    // end of the input to learn of the failure.
    streams.inError = [&in] { return in.rdbuf()->in_avail() > 0 ? 0 : EISDIR; };
    EXPECT_EQ(runConjugateTool({"--batch", "--tsv"}, streams), 1);
    EXPECT_EQ(out.str(), runTool({"--tsv", "hablar"}).out);
    EXPECT_EQ(err.str(), tool + "cannot read standard input: Is a directory\n");
}

// ---------------------------------------------------------------------------
// --file

class ConjugateFile : public testing::Test {
  protected:
    void SetUp() override {
        // The name of the running test is part of the file name, so tests of this fixture that run
        // at the same time do not overwrite each other's file.
        path_ = testing::TempDir() + "quelvora_cli_" +
                testing::UnitTest::GetInstance()->current_test_info()->name() + ".dat";
    }
    // Runs after a failed assertion too, so no file is left behind.
    void TearDown() override { std::remove(path_.c_str()); }

    // One record: infinitive, stem change and rule; the English lines do not matter here.
    static std::string record(const std::string& infinitive, int stem, int rule) {
        return infinitive + "\n" + std::to_string(stem) + "\n" + std::to_string(rule) +
               "\ncontain\ncontains\ncontained\ncontained\ncontaining\n\n0\n1\n";
    }
    // Opening for writing empties the file first, so a test may call this again with new content.
    // Binary mode keeps the line breaks as they are given, and the file is closed at the end of
    // the statement.
    void write(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

    std::string path_;
};

// A record the reader leaves out is rejected like any other: status 1.
TEST_F(ConjugateFile, EveryRecordWithItsOwnSettings) {
    write(record("hablar", 0, 1) + record("contener", 0, 20) + record("xyz", 0, 0));
    const ToolResult result = runTool({"--file", path_, "--tsv"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quelvora-conjugate: \"" + path_ +
                              "\": Line 23: the verb \"xyz\" was left out: its Spanish infinitive "
                              "does not end in -ar, -er or -ir (with or without \"se\").\n"
                              "quelvora-conjugate: \"" +
                              path_ + "\": 1 record was left out\n");
    EXPECT_EQ(result.out,
              runTool({"--tsv", "--rule", "1", "hablar"}).out + runTool({"--tsv", "contener"}).out);
}

TEST_F(ConjugateFile, DifficultyOfEveryRecord) {
    write(record("hablar", 0, 1) + record("dormir", 1, 1) + record("contener", 0, 20));
    const ToolResult result = runTool({"--file", path_, "--difficulty"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "hablar\t0\t1\t0\t1\ndormir\t1\t1\t34\t3\ncontener\t0\t20\t49\t4\n");
}

TEST_F(ConjugateFile, RecordsLeftOutAreCounted) {
    // Two bad records give the plural wording of the count. Only the last line is compared, since
    // the lines before it belong to the single records.
    write(record("xyz", 0, 0) + record("abc", 0, 0));
    const ToolResult result = runTool({"--file", path_});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    const std::vector<std::string> lines = splitLines(result.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), tool + "\"" + path_ + "\": 2 records were left out");
}

// A record that took values of the record before it is named and fails the
// run like a record left out: the user must know what was filled in.
TEST_F(ConjugateFile, RecordsCompletedFromTheOneBeforeAreNamed) {
    std::string notANumber = record("sentir", 0, 0);
    notANumber.replace(notANumber.find("\n0\n"), 3, "\nx\n");
    // The second case ends after 4 of the 11 lines of its record. The file thus has 11 + 4 = 15
    // lines, and the remaining 7 lines keep the values of pensar.
    const struct {
        std::string bytes;
        std::string note;
    } rows[] = {
        {record("pensar", 2, 0) + notANumber,
         "Line 12: the verb \"sentir\" was completed: line 13 (\"x\") is not a number; the value "
         "of the record before it, 2, was kept."},
        {record("pensar", 2, 0) + "hablar\n0\n1\nspeak\n",
         "Line 12: the verb \"hablar\" was completed: the file ends after line 15, so its last 7 "
         "lines keep the values of the record before it."},
    };
    for (const auto& row : rows) {
        // Adds the expected note to any failure below, which shows which of the two cases was
        // running.
        SCOPED_TRACE(row.note);
        write(row.bytes);
        const ToolResult result = runTool({"--file", path_, "--tsv"});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.out, "");
        EXPECT_EQ(result.err, tool + "\"" + path_ + "\": " + row.note + "\n" + tool + "\"" + path_ +
                                  "\": 1 record was completed from the record before\n");
    }
}

TEST_F(ConjugateFile, EmptyFileGivesNothing) {
    write("");
    const ToolResult result = runTool({"--file", path_});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}

TEST_F(ConjugateFile, PagesNameTheStoredSettings) {
    // Values outside the known ranges, -3 and 99, do not reject the record. The heading calls them
    // unknown and still prints the numbers, and the verb is conjugated with status 0. The headings
    // name no source, because the settings come from the file.
    write(record("sentarse", 2, 0) + record("hablar", -3, 99));
    const ToolResult result = runTool({"--file", path_});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.rfind("sentarse: stem e-ie (2), rule by-ending (0)\n", 0), 0u);
    EXPECT_NE(result.out.find("\nhablar: stem unknown (-3), rule unknown (99)\n"),
              std::string::npos);
}

TEST_F(ConjugateFile, RecordWithAControlCharacterIsRejected) {
    // A tab inside an infinitive would add a column to the rows, so the record is refused and the
    // tab is shown as \x09 in the message. The record after it is still done.
    write(record("ha\tblar", 0, 1) + record("hablar", 0, 1));
    const ToolResult result = runTool({"--file", path_, "--tsv"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              tool + "\"" + path_ + "\": record \"ha\\x09blar\" holds a control character\n");
    EXPECT_EQ(result.out, runTool({"--tsv", "--rule", "1", "hablar"}).out);
}

// The records of the file instead of the lexicon, with the reader's notes
// and the count of records left out as for --file alone.
TEST_F(ConjugateFile, FindSearchesTheRecords) {
    write(record("sentarse", 2, 0) + record("hablar", 0, 1) + record("xyz", 0, 0));
    // "hable" finds the accent-blind "hablé" as well as its exact matches, and the rows come in
    // tense order, so the accent-blind row stands first.
    const ToolResult result = runTool({"--find", "--file", path_, "siento", "hable", "fui"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "siento\tsentarse\te-ie\tby-ending\tpresent\tyo\t0\texact\n"
                          "hablé\thablar\tnone\tregular\tpreterite\tyo\t0\taccent-blind\n"
                          "hable\thablar\tnone\tregular\tpresent subjunctive\tyo\t0\texact\n"
                          "hable\thablar\tnone\tregular\tpresent subjunctive\tél\t0\texact\n"
                          "hable\thablar\tnone\tregular\taffirmative command\tél\t0\texact\n"
                          "hable\thablar\tnone\tregular\tnegative command\tél\t0\texact\n");
    const std::vector<std::string> lines = splitLines(result.err);
    // Fatal, because three lines are read by index below. Their order is fixed: the reader's note
    // on the left-out record, then the form that was not found, then the count at the end.
    ASSERT_EQ(lines.size(), 3u) << result.err;
    EXPECT_NE(lines[0].find("the verb \"xyz\" was left out"), std::string::npos);
    EXPECT_EQ(lines[1], tool + "\"fui\" is not a form of any verb in \"" + path_ + "\"");
    EXPECT_EQ(lines[2], tool + "\"" + path_ + "\": 1 record was left out");
}

TEST(ConjugateFind, FileThatCannotBeReadEndsTheRun) {
    const ToolResult result = runTool({"--find", "--file", "/nonexistent/x.dat", "hablar"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // Only the beginning is compared; what follows the colon is the reason why the file could not
    // be read.
    EXPECT_EQ(result.err.rfind(tool + "--file \"/nonexistent/x.dat\": ", 0), 0u) << result.err;
}

// The name stands twice in the line, cut both times.
TEST(ConjugateFileName, LongNameIsCutInTheReasonToo) {
    // The slash counts as one of the 200 characters shown, so 199 letters remain; substr(1)
    // removes one letter from the prepared text to match that.
    const ToolResult result = runTool({"--file", "/" + longText});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind(tool + "--file \"/" + longTextShown.substr(1) + "\": ", 0), 0u)
        << result.err;
    // The name takes 203 characters each time it is shown. Twice that leaves room for the words
    // around it below 600, while a single uncut name of 10001 characters would go far beyond.
    EXPECT_LT(result.err.size(), 600u) << result.err;
    EXPECT_EQ(splitLines(result.err).size(), 1u);
}

// ---------------------------------------------------------------------------
// Quoting a user's text in a message

struct QuotedCase {
    // shown is the expected text between the quotes; the test adds the quotes itself.
    const char* label;
    std::string text;
    std::string shown;
};
std::ostream& operator<<(std::ostream& os, const QuotedCase& c) {
    return os << c.label;
}

class QuotedTest : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTest, AtMost200Characters) {
    EXPECT_EQ(quoted(GetParam().text), "\"" + GetParam().shown + "\"");
}

// The fill constructor of std::string repeats a single byte only, so text such as "ñ", which has
// two bytes in UTF-8, or an escape needs this loop.
std::string repeated(const std::string& text, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += text;
    return out;
}

// The limit counts characters of the input, not bytes and not the characters printed. 200 "ñ" are
// 400 bytes and are shown in full, and 200 tabs become 800 printed characters. A character that
// takes several bytes is not split at the cut. In the last row "b" is a literal of its own because
// it is a hex digit and would otherwise be read as part of the escape before it.
const QuotedCase quotedCases[] = {
    {"Short", "hablar", "hablar"},
    {"AtTheLimit", std::string(200, 'a'), std::string(200, 'a')},
    {"OneOver", std::string(201, 'a'), std::string(200, 'a') + "..."},
    {"TwoByteCharacters", repeated("ñ", 201), repeated("ñ", 200) + "..."},
    {"FourByteCharacterAtTheCut", std::string(199, 'a') + "😀b", std::string(199, 'a') + "😀..."},
    {"EscapesCountAsOneCharacter", std::string(201, '\t'), repeated("\\x09", 200) + "..."},
    {"InvalidBytesCountAsOneCharacter", std::string(201, '\xFF'), repeated("\\xFF", 200) + "..."},
    {"C1ControlCountsAsOneCharacter", std::string(199, 'a') + "\xC2\x81" + "b",
     std::string(199, 'a') + "\\xC2\\x81..."},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, QuotedTest, testing::ValuesIn(quotedCases),
                         caseLabel<QuotedCase>);

// ---------------------------------------------------------------------------
// Rejected input: exit status 1, one line per rejection, the rest still done

struct RejectionCase {
    // input is what the tool finds on standard input, which matters for the batch cases only. err
    // is the entire expected error output.
    const char* label;
    std::vector<std::string> arguments;
    std::string input;
    std::string err;
};
std::ostream& operator<<(std::ostream& os, const RejectionCase& c) {
    return os << c.label;
}

class RejectionTest : public testing::TestWithParam<RejectionCase> {};

// No case here produces output, so a verb that is conjugated in spite of its bad setting would
// fail the last check.
TEST_P(RejectionTest, NamesTheArgumentAndWhatIsWrong) {
    const RejectionCase& c = GetParam();
    const ToolResult result = runTool(c.arguments, c.input);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
}

const RejectionCase rejectionCases[] = {
    {"NotAnInfinitive", {"hola"}, "", tool + "\"hola\"" + notAnInfinitive + "\n"},
    {"Empty", {""}, "", tool + "\"\" is not an infinitive: it is empty\n"},
    {"CharacterOutsideWindows1252",
     {"habl✓ar"},
     "",
     tool + "\"habl✓ar\" holds the character U+2713, which Windows-1252 cannot hold\n"},
    {"InvalidUtf8",
     {"habl\xFF"
      "ar"},
     "",
     tool + "\"habl\\xFFar\" is not valid UTF-8\n"},
    {"ControlCharacter", {"ha\tblar"}, "", tool + "\"ha\\x09blar\" holds a control character\n"},
    {"C1ControlCharacter",
     {"\xC2\x81"
      "ar"},
     "",
     tool + "\"\\xC2\\x81ar\" holds a control character\n"},
    {"UnknownStemName", {"--stem", "x", "hablar"}, "", tool + "--stem \"x\"" + stemChoices + "\n"},
    {"StemNumberOutOfRange",
     {"--stem", "8", "hablar"},
     "",
     tool + "--stem \"8\"" + stemChoices + "\n"},
    {"NegativeStemNumber",
     {"--stem", "-1", "hablar"},
     "",
     tool + "--stem \"-1\"" + stemChoices + "\n"},
    {"UnknownRuleName",
     {"--rule", "oi", "hablar"},
     "",
     tool + "--rule \"oi\"" + ruleChoices + "\n"},
    {"RuleNumberOutOfRange",
     {"--rule", "24", "hablar"},
     "",
     tool + "--rule \"24\"" + ruleChoices + "\n"},
    {"SuffixOutsideWindows1252",
     {"--suffix", "✓", "hablar"},
     "",
     tool + "--suffix \"✓\" holds the character U+2713, which Windows-1252 cannot hold\n"},
    {"BadSettingAndBadInfinitive",
     {"--stem", "x", "hola", "hablar"},
     "",
     tool + "--stem \"x\"" + stemChoices + "\n" + tool + "\"hola\"" + notAnInfinitive + "\n"},
    {"MissingFile",
     {"--file", "/nonexistent/lexidata.dat"},
     "",
     tool +
         "--file \"/nonexistent/lexidata.dat\": There is no file '/nonexistent/lexidata.dat'.\n"},
    {"FolderAsFile",
     {"--file", "/"},
     "",
     tool + "--file \"/\": '/' is a folder, not a verb data file.\n"},
    {"FileNameWithALineBreak",
     {"--file", "/nonexistent/a\nb.dat"},
     "",
     tool + "--file \"/nonexistent/a\\x0Ab.dat\": There is no file '/nonexistent/a\\x0Ab.dat'.\n"},
    {"DetectNotAnInfinitive", {"--detect", "hola"}, "", tool + "\"hola\"" + notAnInfinitive + "\n"},
    {"HelpAfterDoubleDashIsAnInfinitive",
     {"--", "--help"},
     "",
     tool + "\"--help\"" + notAnInfinitive + "\n"},
    {"BatchNotAnInfinitive",
     {"--batch"},
     "hola\t0\t0\n",
     tool + "standard input line 1: \"hola\"" + notAnInfinitive + "\n"},
    {"BatchUnknownStem",
     {"--batch"},
     "hablar\tx\n",
     tool + "standard input line 1: \"x\"" + stemChoices + "\n"},
    {"BatchUnknownRule",
     {"--batch", "--tsv"},
     "hablar\t0\tx\n",
     tool + "standard input line 1: \"x\"" + ruleChoices + "\n"},
    {"BatchTooManyFields",
     {"--batch"},
     "\n\nhablar\t0\t0\t0\n",
     tool + "standard input line 3: has 4 fields; expected infinitive<TAB>stem<TAB>rule\n"},
    {"BatchCharacterOutsideWindows1252",
     {"--batch"},
     "habl✓ar\n",
     tool + "standard input line 1: \"habl✓ar\" holds the character U+2713, which "
            "Windows-1252 cannot hold\n"},
    {"LongInfinitive", {longText}, "", tool + "\"" + longTextShown + "\"" + notAnInfinitive + "\n"},
    {"LongStem",
     {"--stem", longText, "hablar"},
     "",
     tool + "--stem \"" + longTextShown + "\"" + stemChoices + "\n"},
    {"LongBatchLine",
     {"--batch"},
     longText + "\n",
     tool + "standard input line 1: \"" + longTextShown + "\"" + notAnInfinitive + "\n"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, RejectionTest, testing::ValuesIn(rejectionCases),
                         caseLabel<RejectionCase>);

// A bad infinitive affects only itself, unlike a bad --stem or --rule, which leaves nothing to
// conjugate. The status is 1 all the same, so a caller can tell that the output is incomplete.
TEST(ConjugateRejection, OtherInfinitivesAreStillConjugated) {
    const ToolResult result = runTool({"--tsv", "hola", "hablar"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, tool + "\"hola\"" + notAnInfinitive + "\n");
    EXPECT_EQ(result.out, runTool({"--tsv", "hablar"}).out);
}

// ---------------------------------------------------------------------------
// Usage errors: exit status 2, one line, nothing done

struct UsageCase {
    // The message is the middle part of the line, as in the usage table for the spelling options.
    const char* label;
    std::vector<std::string> arguments;
    std::string message;
};
std::ostream& operator<<(std::ostream& os, const UsageCase& c) {
    return os << c.label;
}

class UsageTest : public testing::TestWithParam<UsageCase> {};

// "hablar" waits on standard input so that the cases with --batch would print something if the
// arguments were not checked before the input is processed.
TEST_P(UsageTest, OneLineAndStatusTwo) {
    const ToolResult result = runTool(GetParam().arguments, "hablar\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, tool + GetParam().message + seeHelp);
    EXPECT_EQ(result.out, "");
}

// The file x.dat is not created by these tests, so its cases also show that the arguments are
// judged before a file is opened. Which option a message names does not depend on the order typed:
// "--batch --find" and "--detect --batch" both blame --batch. For a long unknown option the two
// dashes count towards the 200 characters, which leaves 198 letters.
const UsageCase usageCases[] = {
    {"NoArguments", {}, "no infinitive given"},
    {"NoInfinitive", {"--tsv", "--stem", "1"}, "no infinitive given"},
    {"DetectWithoutInfinitive", {"--detect"}, "no infinitive given"},
    {"FindWithoutForm", {"--find", "--file", "x.dat"}, "no form given"},
    {"FindAndDetect", {"--find", "--detect", "fui"}, "--find cannot be used with --detect"},
    {"FindAndBatch", {"--batch", "--find"}, "--batch cannot be used with --find"},
    {"FindWithTsv", {"--find", "--tsv", "fui"}, "--tsv cannot be used with --find"},
    {"FindWithVos", {"--find", "--vos", "fui"}, "--vos cannot be used with --find"},
    {"UnknownOption", {"--foo", "hablar"}, "unknown option \"--foo\""},
    {"UnknownShortOption", {"-x", "hablar"}, "unknown option \"-x\""},
    {"MissingValue", {"hablar", "--stem"}, "--stem needs a value"},
    {"ValueForAFlag", {"--tsv=yes", "hablar"}, "--tsv takes no value"},
    {"RepeatedOption", {"--stem", "1", "--stem", "2", "hablar"}, "--stem is given more than once"},
    {"DetectAndBatch", {"--detect", "--batch"}, "--batch cannot be used with --detect"},
    {"FileAndBatch", {"--file", "x.dat", "--batch"}, "--batch cannot be used with --file"},
    {"FileWithInfinitive",
     {"--file", "x.dat", "hablar"},
     "unexpected argument \"hablar\": --file takes no infinitives"},
    {"BatchWithInfinitive",
     {"--batch", "hablar"},
     "unexpected argument \"hablar\": --batch takes no infinitives"},
    {"DetectWithStem",
     {"--detect", "--stem", "1", "hablar"},
     "--stem cannot be used with --detect"},
    {"DetectWithTsv", {"--detect", "--tsv", "hablar"}, "--tsv cannot be used with --detect"},
    {"DetectWithDifficulty",
     {"--detect", "--difficulty", "hablar"},
     "--difficulty cannot be used with --detect"},
    {"TsvWithDifficulty",
     {"--difficulty", "--tsv", "hablar"},
     "--tsv cannot be used with --difficulty"},
    {"BatchTsvWithDifficulty",
     {"--batch", "--tsv", "--difficulty"},
     "--tsv cannot be used with --difficulty"},
    {"BatchWithSuffix", {"--batch", "--suffix", "x"}, "--suffix cannot be used with --batch"},
    {"FileWithRule", {"--file", "x.dat", "--rule", "1"}, "--rule cannot be used with --file"},
    {"LongUnknownOption",
     {"--" + longText},
     "unknown option \"--" + longTextShown.substr(2) + "\""},
    {"LongUnexpectedArgument",
     {"--batch", longText},
     "unexpected argument \"" + longTextShown + "\": --batch takes no infinitives"},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, UsageTest, testing::ValuesIn(usageCases), caseLabel<UsageCase>);

// ---------------------------------------------------------------------------
// Output that cannot be written

// Takes `capacity` bytes, then refuses every write, as a full disk does.
class FailingBuffer : public std::streambuf {
  public:
    // No write area is set up, so each write reaches overflow or xsputn at once and fails at the
    // exact byte instead of later at a flush.
    explicit FailingBuffer(std::streamsize capacity) : left_(capacity) {}

  protected:
    // Takes a single character. An argument of eof is no character but a request to flush, and it
    // must be answered with something other than eof, because eof is the sign of failure.
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        // Returning eof makes the output stream set its error state, which is how the tool can
        // notice the failure.
        if (left_ == 0)
            return traits_type::eof();
        --left_;
        return c;
    }
    // Takes as much as still fits and returns that number. A number smaller than count tells the
    // stream that the write failed. The bytes themselves are not kept, since these tests look only
    // at the status and the error output.
    std::streamsize xsputn(const char*, std::streamsize count) override {
        const std::streamsize taken = std::min(count, left_);
        left_ -= taken;
        return taken;
    }

  private:
    // The room that is left. It goes down to 0 and not below, because a write takes at most this
    // much.
    std::streamsize left_;
};

// capacity is the number of bytes accepted before the failure; it decides how far the run gets.
struct WriteFailureCase {
    const char* label;
    std::vector<std::string> arguments;
    std::streamsize capacity;
};
std::ostream& operator<<(std::ostream& os, const WriteFailureCase& c) {
    return os << c.label;
}

class WriteFailureTest : public testing::TestWithParam<WriteFailureCase> {};

// The complete error output is compared, so the failure must be reported once, however many writes
// follow it.
TEST_P(WriteFailureTest, OneLineAndStatusOne) {
    FailingBuffer buffer(GetParam().capacity);
    std::ostream out(&buffer);
    std::istringstream in;
    std::ostringstream err;
    EXPECT_EQ(runConjugateTool(GetParam().arguments, tToolStreams{in, out, err, false}), 1);
    EXPECT_EQ(err.str(), tool + "cannot write the output\n");
}

// With "hablar hola" and no room at all, the write fails on the first verb, and the expected
// single line shows that "hola" is not reported any more. The text of --help goes through the same
// check, so a cut help page also ends with status 1.
const WriteFailureCase writeFailureCases[] = {
    {"NothingWritten", {"--tsv", "hablar"}, 0},
    {"FailsWithinTheFirstVerb", {"hablar", "comer"}, 1000},
    {"FailsWithinTheSecondVerb", {"--tsv", "hablar", "comer"}, 5000},
    {"FailsBeforeARejection", {"hablar", "hola"}, 0},
    {"Help", {"--help"}, 10},
};

INSTANTIATE_TEST_SUITE_P(Conjugate, WriteFailureTest, testing::ValuesIn(writeFailureCases),
                         caseLabel<WriteFailureCase>);

// A failed write ends the run: the rest of a long batch is not even read.
TEST(ConjugateWriteFailure, BatchStopsReading) {
    // 2000 lines of 7 bytes make 14000 bytes of input. This has to be much more than the tool may
    // read before it notices the failed write.
    std::string input;
    for (int i = 0; i < 2000; ++i)
        input += "hablar\n";
    FailingBuffer buffer(0);
    std::ostream out(&buffer);
    std::istringstream in(input);
    std::ostringstream err;
    EXPECT_EQ(runConjugateTool({"--batch", "--tsv"}, tToolStreams{in, out, err, false}), 1);
    EXPECT_EQ(err.str(), tool + "cannot write the output\n");
    // The read position must be below 1400 bytes, that is, fewer than 200 lines. If the tool had
    // read to the end and left the stream in a failed state, tellg would return -1, which becomes
    // a huge number in the cast and fails the check too.
    EXPECT_LT(static_cast<std::size_t>(in.tellg()), input.size() / 10);
}

// The reason is given when the stream can tell it (the program's own
// standard output can; see the process tests).
TEST(ConjugateWriteFailure, NamesTheReasonWhenKnown) {
    FailingBuffer buffer(0);
    std::ostream out(&buffer);
    std::istringstream in;
    std::ostringstream err;
    tToolStreams streams{in, out, err, false};
    // The function stands in for asking the system about the last write. Its error number is
    // turned into the text after the colon; without such a function the line ends after "output",
    // as in the tests above.
    streams.outError = [] { return ENOSPC; };
    EXPECT_EQ(runConjugateTool({"hablar"}, streams), 1);
    EXPECT_EQ(err.str(), tool + "cannot write the output: No space left on device\n");
}

// ---------------------------------------------------------------------------
// --help and --version

TEST(ConjugateHelp, ShowsUsageAndExplainsTheMarker) {
    const ToolResult result = runTool({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Only the first usage line is fixed word for word; the rest of the help may change without
    // breaking this test.
    EXPECT_EQ(result.out.rfind("Usage:\n  quelvora-conjugate [--stem KIND] [--rule RULE] "
                               "[--suffix TEXT] [--tsv] INFINITIVE...\n",
                               0),
              0u);
    EXPECT_NE(result.out.find("starts with \"* \""), std::string::npos);
}

// --help is honoured even after an unknown option and a word that is not an infinitive. Each of
// these would otherwise give an error and a status of 2 or 1.
TEST(ConjugateHelp, WinsOverEverythingElse) {
    EXPECT_EQ(runTool({"hola", "--bogus", "--help"}).out, runTool({"--help"}).out);
    EXPECT_EQ(runTool({"hola", "--bogus", "--help"}).status, 0);
}

// -h is the short form of --help, wherever it stands before "--".
TEST(ConjugateHelp, ShortForm) {
    const ToolResult help = runTool({"--help"});
    // The last list puts an unknown option before "-h", so the short form must win over a usage
    // error in the same way as the long one.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"-h"}, {"hablar", "-h"}, {"--bogus", "-h"}}) {
        const ToolResult result = runTool(arguments);
        EXPECT_EQ(result.status, 0) << arguments.back();
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, help.out);
    }
    EXPECT_NE(help.out.find("-h, --help"), std::string::npos);
}

TEST(ConjugateHelp, Version) {
    const ToolResult result = runTool({"--version"});
    EXPECT_EQ(result.status, 0);
    // QUELVORA_VERSION must be a string literal, because it is joined with its neighbours by the
    // compiler.
    EXPECT_EQ(result.out, "quelvora-conjugate " QUELVORA_VERSION "\n");
}

} // namespace
