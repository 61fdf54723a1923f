// A verb with two accepted presents (erguir: irgo and yergo): variant 1 of
// the present, the present subjunctive and the commands in the persons that
// have a second form, and nowhere else; every list of forms, the pages, the
// lookup of a form and the search index take both.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/ShownWords.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/NearestVerbs.h"
#include "support/conjugation_line.h"
#include "support/page_test_support.h"

namespace {

// Short names keep the table rows readable. They are int, as in the rows; calls that take the
// narrower type cast the value.
constexpr int E_I = STEM_CHANGE_E_I;
constexpr int B = RULE_BY_ENDING;

// Compares all persons of a line as one string, so a failure shows the wrong person next to its
// neighbours.
TEST_P(ConjugationLine, MatchesTheTable) {
    EXPECT_EQ(conjugationLine(GetParam()), GetParam().forms);
}

// Variant 1 of a person without a second form repeats variant 0.
INSTANTIATE_TEST_SUITE_P(
    Erguir, ConjugationLine,
    testing::Values(tLineRow{"erguir", E_I, B, TENSE_PRESENT, 0,
                             "irgo, irgues, irgue, erguimos, erguís, irguen"},
                    tLineRow{"erguir", E_I, B, TENSE_PRESENT, 1,
                             "yergo, yergues, yergue, erguimos, erguís, yerguen"},
                    tLineRow{"erguir", E_I, B, TENSE_PRESENT_SUBJUNCTIVE, 0,
                             "irga, irgas, irga, irgamos, irgáis, irgan"},
                    tLineRow{"erguir", E_I, B, TENSE_PRESENT_SUBJUNCTIVE, 1,
                             "yerga, yergas, yerga, irgamos, irgáis, yergan"},
                    tLineRow{"erguir", E_I, B, TENSE_AFFIRMATIVE_COMMAND, 1,
                             "-, yergue, yerga, irgamos, erguid, yergan"},
                    tLineRow{"erguir", E_I, B, TENSE_NEGATIVE_COMMAND, 1,
                             "-, no yergas, no yerga, no irgamos, no irgáis, no yergan"},
                    tLineRow{"erguirse", E_I, B, TENSE_AFFIRMATIVE_COMMAND, 1,
                             "-, yérguete, yérgase, irgámonos, erguíos, yérganse"},
                    tLineRow{
                        "erguirse", E_I, B, TENSE_PRESENT, 1,
                        "me yergo, te yergues, se yergue, nos erguimos, os erguís, se yerguen"},
                    // the other stem change of the pair makes yergo the first form
                    tLineRow{"erguir", STEM_CHANGE_E_YE, B, TENSE_PRESENT, 0,
                             "yergo, yergues, yergue, erguimos, erguís, yerguen"},
                    tLineRow{"erguir", STEM_CHANGE_E_YE, B, TENSE_PRESENT, 1,
                             "irgo, irgues, irgue, erguimos, erguís, irguen"},
                    // one form in the other tenses
                    tLineRow{"erguir", E_I, B, TENSE_PRETERITE, 0,
                             "erguí, erguiste, irguió, erguimos, erguisteis, irguieron"},
                    tLineRow{"erguir", E_I, B, TENSE_PRESENT_PARTICIPLE, 0, "irguiendo"}));

// One verb with its stem-change setting and one tense. The number of variants belongs to the tense
// as a whole, while the pattern string tells which persons really have the second one.
struct tVariantRow {
    const char* infinitive;
    int stemChange;
    int tense;
    int variantCount;
    // Indexed by subject, so it needs one character for each of the SUBJECT_COUNT persons. In
    // "xxx..x" yo, tú, él and ellos have a second form, while nosotros and vosotros do not.
    const char* subjectsWithVariant1; // yo .. ellos: 'x' has one, '.' has none, '-' no form
};

class SecondPresentVariants : public testing::TestWithParam<tVariantRow> {};

// Rebuilds the pattern from hasVariant, one character per person, and compares it with the row as
// a whole. A tense can report two variants although some of its persons have only one, so callers
// need hasVariant as well as variantCount.
TEST_P(SecondPresentVariants, OnlyThePersonsWithASecondForm) {
    const tVariantRow& row = GetParam();
    const tComplexSpanishVerb verb(cp(row.infinitive), static_cast<std::int8_t>(row.stemChange),
                                   RULE_BY_ENDING, "");
    const auto tense = static_cast<std::int8_t>(row.tense);
    EXPECT_EQ(verb.variantCount(tense), row.variantCount);
    std::string persons;
    for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject) {
        // The dash is copied from the expected pattern, so hasVariant is not asked about these
        // persons and the final comparison cannot fail on them.
        if (row.subjectsWithVariant1[subject] == '-') { // the commands have no yo form
            persons += '-';
            continue;
        }
        // Variant 0 must exist for every person that has a form, and variant 2 for none, so the
        // loop leaves only variant 1 open.
        EXPECT_TRUE(verb.hasVariant(tense, subject, 0));
        EXPECT_FALSE(verb.hasVariant(tense, subject, 2));
        persons += verb.hasVariant(tense, subject, 1) ? 'x' : '.';
    }
    EXPECT_EQ(persons, row.subjectsWithVariant1);
}

// Variant 1 is not reserved for the second present: the imperfect subjunctive of erguir and the
// gerund of sentarse have it in all six persons. The rows with one variant show that both the verb
// and its stem change decide: seguir with the same setting as erguir has no second present, nor
// has erguir without a stem change.
INSTANTIATE_TEST_SUITE_P(
    Tenses, SecondPresentVariants,
    testing::Values(tVariantRow{"erguir", E_I, TENSE_PRESENT, 2, "xxx..x"},
                    tVariantRow{"erguir", E_I, TENSE_PRESENT_SUBJUNCTIVE, 2, "xxx..x"},
                    tVariantRow{"erguir", E_I, TENSE_AFFIRMATIVE_COMMAND, 2, "-xx..x"},
                    tVariantRow{"erguir", E_I, TENSE_NEGATIVE_COMMAND, 2, "-xx..x"},
                    tVariantRow{"erguirse", E_I, TENSE_PRESENT, 2, "xxx..x"},
                    tVariantRow{"erguir", E_I, TENSE_IMPERFECT_SUBJUNCTIVE, 2, "xxxxxx"},
                    tVariantRow{"erguir", E_I, TENSE_PRETERITE, 1, "......"},
                    // a setting outside the pair, and other verbs, have one present
                    tVariantRow{"erguir", STEM_CHANGE_NONE, TENSE_PRESENT, 1, "......"},
                    tVariantRow{"seguir", E_I, TENSE_PRESENT, 1, "......"},
                    tVariantRow{"hablar", STEM_CHANGE_NONE, TENSE_PRESENT, 1, "......"},
                    tVariantRow{"sentarse", STEM_CHANGE_E_IE, TENSE_GERUND, 2, "xxxxxx"}));

// Every form in tVerbForms: the second forms after the first, and no
// repeated form for the persons without one.
TEST(SecondPresent, VerbFormsListEachFormOnce) {
    // The literal needs no conversion to Windows-1252 because erguir is plain ASCII.
    const tComplexSpanishVerb verb("erguir", STEM_CHANGE_E_I, RULE_BY_ENDING, "");
    tVerbForms forms;
    forms.fill(verb);
    std::vector<std::string> present;
    // Keeps the present only, in the order in which fill stored it, and appends the variant
    // number. Four persons with two forms and two with one give ten entries; an eleventh would
    // mean that erguimos or erguís was repeated as variant 1.
    for (std::size_t i = 0; i < forms.size(); ++i)
        if (forms.key(i).tense == TENSE_PRESENT)
            present.push_back(utf8(std::string(forms.form(i))) + " " +
                              std::to_string(forms.key(i).variant));
    EXPECT_EQ(present, (std::vector<std::string>{"irgo 0", "yergo 1", "irgues 0", "yergues 1",
                                                 "irgue 0", "yergue 1", "erguimos 0", "erguís 0",
                                                 "irguen 0", "yerguen 1"}));
}

// The page line shows both forms, as the practice joins -ra and -se.
TEST(SecondPresent, PageLinesShowBothForms) {
    const tVerbContainer record = makeRecord("erguirse", STEM_CHANGE_E_I, RULE_BY_ENDING);
    // Collects the shown lines of a named group as UTF-8 and marks a bold one with a trailing
    // asterisk, so that text, order and emphasis are checked in one comparison.
    const auto lines = [&record](const char* group) {
        tGroupLines groupLines;
        EXPECT_TRUE(conjugationLines(record, groupNamed(group), groupLines));
        std::vector<std::string> texts;
        for (const tConjugationLine& line : groupLines)
            if (line.shown)
                texts.push_back(utf8(line.text) + (line.bold ? " *" : ""));
        return texts;
    };
    EXPECT_EQ(lines("Present"),
              (std::vector<std::string>{"yo me irgo / me yergo *", "tú te irgues / te yergues *",
                                        "él se irgue / se yergue *", "nosotros nos erguimos",
                                        "vosotros os erguís", "ellos se irguen / se yerguen *"}));
    // There is no yo command, so the list starts with tú and has five entries. Bold does not
    // depend on a second form: ¡irgámonos! is bold with a single form, while ¡erguíos! is not.
    EXPECT_EQ(lines("Command"),
              (std::vector<std::string>{"¡írguete! / ¡yérguete! *", "¡írgase! / ¡yérgase! *",
                                        "¡irgámonos! *", "¡erguíos!", "¡írganse! / ¡yérganse! *"}));
    // Entry 0 is the tú line here too. Each half carries its own no, pronoun and exclamation
    // marks, so the two commands can be read separately.
    EXPECT_EQ(lines("NegCommand")[0], "¡no te irgas! / ¡no te yergas! *");
}

// Vos keeps its one form: erguís, ¡erguí!
TEST(SecondPresent, VosHasOneForm) {
    const tComplexSpanishVerb verb("erguir", STEM_CHANGE_E_I, RULE_BY_ENDING, "");
    // The last argument is the variant. Vos has its own form for variant 0 only, so a caller going
    // through the variants does not list erguís a second time beside yergo.
    EXPECT_TRUE(hasOwnVosForm(verb, TENSE_PRESENT, 0));
    EXPECT_FALSE(hasOwnVosForm(verb, TENSE_PRESENT, 1));
    EXPECT_FALSE(hasOwnVosForm(verb, TENSE_AFFIRMATIVE_COMMAND, 1));
    EXPECT_EQ(utf8(vosForm(verb, TENSE_PRESENT, 0)), "erguís");
}

// The words the dictionary checks: both forms of a line, without its marks.
TEST(SecondPresent, ShownWordsHoldBothForms) {
    // The set holds Windows-1252 words, so the expected ones go through cp before the lookup;
    // irguió would not be found as UTF-8.
    const std::set<std::string> words = shownWords("erguir", STEM_CHANGE_E_I, RULE_BY_ENDING);
    for (const char* word : {"irgo", "yergo", "yergues", "yerguen", "irga", "yerga", "yergan",
                             "yergue", "irgue", "erguimos", "irgamos", "erguid", "irguió"})
        EXPECT_EQ(words.count(cp(word)), 1u) << word;
    // A joined line such as "irgo / yergo" must be split into its words: neither the slash nor an
    // exclamation mark may remain. The byte 0xA1 is the inverted exclamation mark in Windows-1252.
    for (const std::string& word : words)
        EXPECT_EQ(word.find_first_of("/!\xA1"), std::string::npos) << utf8(word);
    // The negative commands are shown with no in front, but that word is not part of the verb form
    // and is left out.
    EXPECT_EQ(words.count("no"), 0u);
}

// Writes each row found as infinitive, tense, subject and variant, all in the order findForm
// returned them. "erguir 0 0 1" is thus the yo form of the present in variant 1, which is yergo.
std::vector<std::string> foundRows(const char* typed, const std::vector<tVerbContainer>& verbs) {
    std::vector<std::string> texts;
    for (const tFoundForm& row : findForm(cp(typed), verbs))
        texts.push_back(utf8(row.infinitive) + " " + std::to_string(row.tense) + " " +
                        std::to_string(row.subject) + " " + std::to_string(row.variant));
    return texts;
}

TEST(SecondPresent, EitherFormNamesTheVerb) {
    const std::vector<tVerbContainer> verbs = {
        makeRecord("erguir", STEM_CHANGE_E_I, RULE_BY_ENDING)};
    EXPECT_EQ(foundRows("yergo", verbs), (std::vector<std::string>{"erguir 0 0 1"}));
    EXPECT_EQ(foundRows("irgo", verbs), (std::vector<std::string>{"erguir 0 0 0"}));
    // One spelling can stand for several forms, and each gets its row: yergue is the él form of
    // the present and the tú command.
    EXPECT_EQ(foundRows("yergue", verbs),
              (std::vector<std::string>{"erguir 0 2 1", "erguir 14 1 1"}));
    // The ellos form is the same in the present subjunctive and both commands, hence three rows.
    // The negative command is found without its no.
    EXPECT_EQ(foundRows("yergan", verbs),
              (std::vector<std::string>{"erguir 5 5 1", "erguir 14 5 1", "erguir 15 5 1"}));
    // Present and preterite share erguimos, which gives two rows. Both are variant 0: the repeated
    // present form adds no row for variant 1.
    EXPECT_EQ(foundRows("erguimos", verbs),
              (std::vector<std::string>{"erguir 0 3 0", "erguir 2 3 0"}));
    // The same lookup over the bundled verbs must put erguir first; the assertion below guards the
    // access to row 0.
    const std::vector<tFoundForm> lexiconRows = findFormInLexicon("yergo", tLexicon::bundled());
    ASSERT_FALSE(lexiconRows.empty());
    EXPECT_EQ(lexiconRows[0].infinitive, "erguir");
}

TEST(SecondPresent, SearchFindsBothFormsOnTheirLine) {
    // hablar matches none of the typed forms and shows what the index reports for such a verb.
    const std::vector<tVerbContainer> verbs = {
        makeRecord("erguir", STEM_CHANGE_E_I, RULE_BY_ENDING),
        makeRecord("hablar", STEM_CHANGE_NONE, RULE_BY_ENDING)};
    const tFormIndex index(verbs);
    std::vector<tSearchMatch> matches;
    for (const char* typed : {"irgo", "yergo", "yergan"}) {
        SCOPED_TRACE(typed);
        const tSearchQuery query(cp(typed));
        index.search(query, matches);
        // The result has one entry per verb, in the order of verbs, and a verb that does not match
        // stays in it with kind None. The vector is reused in each round, so a size of two also
        // shows that search replaces the old results.
        ASSERT_EQ(matches.size(), 2u);
        EXPECT_EQ(matches[0].kind, tMatchKind::Exact);
        EXPECT_EQ(matches[0].place, tMatchPlace::Form);
        EXPECT_EQ(matches[1].kind, tMatchKind::None);
        // Matching the verb directly, without the index, must agree with it on the kind of match
        // and on the group and person of the line.
        const tSearchMatch direct = matchVerb(query, verbs[0]);
        EXPECT_EQ(direct.kind, matches[0].kind);
        EXPECT_EQ(direct.form.group, matches[0].form.group);
        EXPECT_EQ(direct.form.subject, matches[0].form.subject);
    }
    // After the loop matches still holds the result for yergan, so yergo is searched again. The
    // description gives the whole line, with irgo first, although only the second form was typed.
    index.search(tSearchQuery("yergo"), matches);
    EXPECT_EQ(utf8(matchDescription(verbs[0], matches[0])), "irgo / yergo — Present, yo");
}

} // namespace
