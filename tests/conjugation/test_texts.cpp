// The table of texts: every id has its own English text, and the texts the
// terminal tool prints read as they always did (scripts match them).

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "conjugation/Codepage.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/SpellingFamilies.h"
#include "conjugation/Texts.h"
#include "conjugation/Vocabulary.h"

namespace {

// Row i must hold id i, so that an id can serve directly as an index into textTable. A new id
// therefore needs its row at the same position, with a text no other row has.
TEST(TextTable, EveryIdHasItsOwnRowAndText) {
    // Maps each text to the first row that used it, so a duplicate can be reported with both row
    // numbers.
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < TEXT_COUNT; ++i) {
        const tTextRow& row = textTable[i];
        EXPECT_EQ(static_cast<std::size_t>(row.id), i) << "row " << i << " is out of order";
        // Has to stop the test here: building a std::string from a null pointer is undefined
        // behaviour.
        ASSERT_NE(row.english, nullptr) << i;
        const std::string english = row.english;
        EXPECT_FALSE(english.empty()) << i;
        // A translation is looked up by its English: two ids with one text
        // could not be told apart.
        const auto [at, fresh] = seen.emplace(english, i);
        // When the text is already there, emplace stores nothing and returns the earlier entry, so
        // at->second is the first row and i the second.
        EXPECT_TRUE(fresh) << "\"" << english << "\" stands in rows " << at->second << " and " << i;
        std::string cp1252;
        // The conversion fails for a character Windows-1252 does not have, so this keeps such
        // characters out of the table.
        EXPECT_TRUE(utf8ToCp1252(english, cp1252)) << i << ": " << english;
    }
}

// The page, group and family tables hold ids instead of texts. As the test above ties ids to rows,
// an id below TEXT_COUNT is enough to prove that it has a text.
TEST(TextTable, RowsOfTheConceptsNameIdsOfTheTable) {
    // The cast to an unsigned type also turns a negative value into a huge one, which then fails
    // the same comparison.
    const auto inTable = [](tTextId id) { return static_cast<std::size_t>(id) < TEXT_COUNT; };
    for (const tTextId page : conjugationPages)
        EXPECT_TRUE(inTable(page));
    for (const tTenseGroupSpec& group : tenseGroups) {
        EXPECT_TRUE(inTable(group.caption)) << group.name;
        EXPECT_TRUE(inTable(group.page)) << group.name;
    }
    for (const tSpellingFamily& family : spellingFamilies)
        EXPECT_TRUE(inTable(family.caption)) << family.routine;
    // insert reports false for a name already held, so two tenses with one name are caught.
    std::set<std::string> names;
    for (const char* name : tenseNames)
        EXPECT_TRUE(names.insert(name).second) << name;
}

// What the terminal tool prints, word for word.
struct tPrinted {
    // The text is looked up by id, so moving a row together with its id does not disturb these
    // cases.
    tTextId id;
    const char* english;
};

// One test per text, so a changed wording is reported without hiding others.
class PrintedText : public testing::TestWithParam<tPrinted> {};

// STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
TEST_P(PrintedText, ReadsAsBefore) {
    EXPECT_STREQ(englishText(GetParam().id), GetParam().english);
}

// Upper and lower case matter: Present gives "Present" as a caption, while TensePresent gives
// "present" as the name of the tense. Both may stand in the table because the texts differ.
// Without a name generator the tests are numbered by position.
INSTANTIATE_TEST_SUITE_P(
    TerminalTool, PrintedText,
    testing::Values(
        tPrinted{tTextId::PageIndicative, "Indicative"}, tPrinted{tTextId::PageCommand, "Command"},
        tPrinted{tTextId::Progressive, "Progressive"}, tPrinted{tTextId::Present, "Present"},
        tPrinted{tTextId::ImperfectSubjunctive1, "Imperfect Subjunctive #1"},
        tPrinted{tTextId::AffirmativeCommand, "Affirmative command"},
        tPrinted{tTextId::PluperfectSubjunctive, "Pluperfect Subjunctive"},
        tPrinted{tTextId::TensePresent, "present"},
        tPrinted{tTextId::TenseImperfectSubjunctive, "imperfect subjunctive"},
        tPrinted{tTextId::TensePastParticiple, "past participle"},
        tPrinted{tTextId::HandoutVerbColumn, "Verb"},
        tPrinted{tTextId::HandoutEnglishColumn, "English"},
        tPrinted{tTextId::HandoutAnswerKey, "Answer key"},
        tPrinted{tTextId::HandoutNotUsed, "not used"}, tPrinted{tTextId::HandoutTitle, "Verbs"}));

// Ties fixed positions to their texts: group 10 is captioned "Imperfect Subjunctive #1" but stands
// on the page "Subjunctive", and the last page is "Progressive". Inserting a group before position
// 10 breaks this test.
TEST(TextTable, TheRowsGiveTheirCaptions) {
    EXPECT_STREQ(englishText(tenseGroups[10].caption), "Imperfect Subjunctive #1");
    EXPECT_STREQ(englishText(tenseGroups[10].page), "Subjunctive");
    EXPECT_STREQ(tenseNames[TENSE_GERUND], "gerund");
    EXPECT_STREQ(englishText(conjugationPages[CONJUGATION_PAGE_COUNT - 1]), "Progressive");
}

// The words of a record and the texts in the places, Windows-1252 as the
// engine's texts are.
struct tFilledCase {
    // An id with its arguments; left empty, as in the first case, it must give an empty text.
    tFilledText text;
    const char* english;
};

// Each case is filled on its own; nothing is carried over between them.
class FilledText : public testing::TestWithParam<tFilledCase> {};

// The result is compared as Windows-1252 bytes, which is why the expected texts write accented
// letters as hex escapes.
TEST_P(FilledText, GivesTheEnglishWithItsPlacesFilled) {
    EXPECT_EQ(englishCp1252(GetParam().text), GetParam().english);
}

// An argument can be plain words or another row of the table. In the RuleWithParticiple case the
// caption of SpellingAir goes into the first place and the participle into the second. The table's
// UTF-8 "í" must arrive as the single byte \xED, while the words, already Windows-1252, keep their
// \xF1.
INSTANTIATE_TEST_SUITE_P(
    RuleCaptions, FilledText,
    testing::Values(
        tFilledCase{{}, ""},
        tFilledCase{{tTextId::SpellingCar, {}}, "Change 'c' to 'qu' when followed by a weak vowel"},
        tFilledCase{{tTextId::RuleIrregularParticiple, {tTextArg::ofWords("abierto")}},
                    "Irregular past participle: abierto"},
        tFilledCase{{tTextId::RuleWithParticiple,
                     {tTextArg::ofText(tTextId::SpellingAir), tTextArg::ofWords("pre\xF1ido")}},
                    "Conjugate like the irregular verb 'emba\xEDr'; Past participle: pre\xF1ido"},
        tFilledCase{{tTextId::RuleRegular, {tTextArg::ofWords("ar")}},
                    "Conjugate like a regular --ar verb"},
        // A place without its argument stays as it is.
        tFilledCase{{tTextId::RuleRegular, {}}, "Conjugate like a regular --%1 verb"}));

} // namespace
