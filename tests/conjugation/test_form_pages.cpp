// The search and the form lookup take the verb's forms from form() rather
// than from the page lines, and skip work where the analysis says the forms
// cannot differ. This sweep holds them against the pages themselves over
// the whole lexicon (and the reflexive use of a third of it) and over a set
// of verbs with every stem change and rule: the words and first places the
// index keeps, the bold lines, and the letters every looked-up form starts with.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/FormWords.h"
#include "lexicon/search/NearestVerbs.h"
#include "support/engine_test_text.h"

namespace {

// Verbs of every routine and stem-change shape, conjugated with every
// stem change and rule value the editor offers.
const char* const combinationInfinitives[] = {
    "hablar",  "comer",  "vivir",    "oler",  "errar",  "erguir",    "seguir", "delinquir",
    "conocer", "vencer", "conducir", "leer",  "huir",   "enviar",    "reunir", "romper",
    "morir",   "abrir",  "prohibir", "tañer", "bullir", "averiguar", "argüir", "freír",
    "reír",    "oír",    "ver",      "caber", "ir",     "ser",       "estar",  "proveer",
};

std::vector<tVerbContainer> sweepRecords() {
    std::vector<tVerbContainer> records;
    const auto add = [&records](const std::string& infinitive, std::int8_t stem, std::int8_t rule) {
        tVerbContainer record;
        record.spanish.infinitive = infinitive;
        record.spanish.stemChange = stem;
        record.spanish.rule = rule;
        records.push_back(record);
    };
    const std::vector<tLexiconEntry>& entries = tLexicon::bundled().entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        add(entries[i].infinitive, entries[i].setting.stemChange, entries[i].setting.rule);
        if (i % 3 == 0)
            add(entries[i].infinitive + "se", entries[i].setting.stemChange,
                entries[i].setting.rule);
    }
    for (const char* infinitive : combinationInfinitives)
        for (std::int8_t stem = 0; stem < STEM_CHANGE_KIND_COUNT; ++stem)
            for (std::int8_t rule = 0; rule < RULE_COUNT; ++rule) {
                add(cp(infinitive), stem, rule);
                add(cp(infinitive) + "se", stem, rule);
            }
    return records;
}

const std::vector<tVerbContainer>& allRecords() {
    static const std::vector<tVerbContainer> records = sweepRecords();
    return records;
}

using tWordPlaces = std::map<std::string, int>; // folded word -> first order

// The verb's word of a page line is its last: after the subject, the
// pronoun, "no" and the auxiliary, before "!". A line with a second present
// has two forms, one each side of " / " (yo irgo / yergo).
void addLastWord(const std::string& line, int order, tWordPlaces& places) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = line.find(" / ", start);
        std::string last;
        forEachWord(std::string_view(line).substr(start, slash - start),
                    [&last](std::string_view word) { last = std::string(word); });
        places.emplace(searchFolded(last), order);
        if (slash == std::string::npos)
            return;
        start = slash + 3;
    }
}

struct tPagesView {
    tWordPlaces words;
    bool bold = false;
};

// What the five pages (with the vos lines) show for the record.
tPagesView readPages(const tVerbContainer& record) {
    tPagesView view;
    forEachWord(record.spanish.infinitive, [&view](std::string_view word) {
        view.words.emplace(searchFolded(word), ORDER_INFINITIVE);
    });
    const tComplexSpanishVerb verb(record);
    const tComplexSpanishVerb reference(record.spanish.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                                        "");
    tConjugationOptions withVos;
    withVos.voseo = true;
    tGroupLines lines;
    tConjugationLine vosLine;
    for (int group = 0; group < TENSE_GROUP_COUNT; ++group) {
        conjugationLines(verb, reference, tenseGroups[group], lines);
        vosConjugationLine(verb, reference, tenseGroups[group], withVos, vosLine);
        for (std::int8_t subject = SUBJECT_YO; subject < SUBJECT_COUNT; ++subject) {
            if (lines[subject].shown) {
                addLastWord(lines[subject].text, formOrder(group, subject), view.words);
                view.bold = view.bold || lines[subject].bold;
            }
            if (subject == SUBJECT_TU && vosLine.shown)
                addLastWord(vosLine.text, formOrder(group, tFormPlace::SUBJECT_VOS), view.words);
        }
    }
    return view;
}

tWordPlaces collectedWords(const tVerbContainer& record, const tComplexSpanishVerb& verb) {
    tVerbWords words;
    words.collect(record, &verb);
    tWordPlaces places;
    for (const tVerbWords::tWord& w : words.words())
        EXPECT_TRUE(places.emplace(std::string(words.word(w)), w.order).second)
            << "twice: " << utf8(std::string(words.word(w)));
    return places;
}

// Every form lookupForms gives, folded, starts with the shared beginning.
void expectSharedBeginning(const tComplexSpanishVerb& verb) {
    const std::size_t shared = sharedBeginningLength(verb);
    ASSERT_LE(shared, verb.defaultRoot().size());
    const std::string beginning = searchFolded(verb.defaultRoot().substr(0, shared));
    std::vector<tLookupForm> forms;
    lookupForms(verb, false, forms);
    for (const tLookupForm& form : forms)
        EXPECT_EQ(searchFolded(form.form).compare(0, shared, beginning), 0)
            << utf8(form.form) << " does not start with " << utf8(beginning);
}

constexpr int SLICES = 8;

class FormPagesSweep : public testing::TestWithParam<int> {};

TEST_P(FormPagesSweep, WordsBoldLinesAndLookedUpFormsAgreeWithThePages) {
    const std::vector<tVerbContainer>& records = allRecords();
    for (std::size_t i = GetParam(); i < records.size(); i += SLICES) {
        const tVerbContainer& record = records[i];
        SCOPED_TRACE(utf8(record.spanish.infinitive) + " stem " +
                     std::to_string(record.spanish.stemChange) + " rule " +
                     std::to_string(record.spanish.rule));
        const tComplexSpanishVerb verb(record);
        const tPagesView pages = readPages(record);
        EXPECT_EQ(collectedWords(record, verb), pages.words);
        EXPECT_EQ(hasIrregularForms(record), pages.bold);
        expectSharedBeginning(verb);
        if (HasFailure())
            return; // one verb's failures say enough
    }
}

INSTANTIATE_TEST_SUITE_P(Slices, FormPagesSweep, testing::Range(0, SLICES));

} // namespace
