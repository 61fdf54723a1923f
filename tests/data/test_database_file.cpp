// Checks of the bundled verb database as a file and as a teaching
// resource: it reads back whole, is written the way the program writes it,
// the editor would keep every record as stored, and the English is sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/DifficultySuggestion.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelDetect.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/EnglishInflection.h"
#include "lexicon/EnglishMeaning.h"
#include "support/BundledDatabase.h"
#include "verbfile/VerbFile.h"

namespace {

std::size_t lineCount(const std::string& bytes) {
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

TEST(BundledFile, ReadsBackWithNoRecordDropped) {
    const std::string bytes = bundledDatabaseBytes();
    ASSERT_FALSE(bytes.empty()) << bundledDatabasePath();
    EXPECT_EQ(lineCount(bytes), 11 * bundledVerbs().size());
    EXPECT_EQ(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')),
              lineCount(bytes))
        << "every line ends in CR LF";
}

TEST(BundledFile, WritingWhatWasReadGivesTheSameBytes) {
    EXPECT_TRUE(formatVerbFile(bundledVerbs()) == bundledDatabaseBytes());
}

TEST(BundledFile, IsInFileOrderWithNoInfinitiveTwice) {
    const std::vector<tVerbContainer>& verbs = bundledVerbs();
    for (std::size_t i = 1; i < verbs.size(); ++i)
        EXPECT_LT(compareInfinitives(verbs[i - 1], verbs[i]), 0)
            << verbs[i - 1].spanish.infinitive << " before " << verbs[i].spanish.infinitive;
}

TEST(BundledFile, EveryEnglishColumnTextIsUnique) {
    std::map<std::string, std::string> owner;
    for (const tVerbContainer& verb : bundledVerbs()) {
        const auto [place, added] = owner.emplace(englishColumnText(verb), verb.spanish.infinitive);
        EXPECT_TRUE(added) << '"' << place->first << "\" is shown for both " << place->second
                           << " and " << verb.spanish.infinitive;
    }
}

const tVerbContainer* bundledVerb(const std::string& infinitive) {
    for (const tVerbContainer& verb : bundledVerbs())
        if (verb.spanish.infinitive == infinitive)
            return &verb;
    return nullptr;
}

// The everyday meaning first, where a cognate or a rarer sense once stood
// alone (march, discuss, ignore, count, tidy up, highlight, decay, go
// bankrupt); the clarifier keeps the second sense and tells apart two verbs
// that now share the English infinitive.
TEST(BundledEnglish, GlossesGiveTheEverydayMeaning) {
    const struct {
        const char* spanish;
        const char* shown;
    } glosses[] = {
        {"marchar", "go (leave; march)"},
        {"marcharse", "leave (go away)"},
        {"discutir", "argue (discuss)"},
        {"arg\xFCir", "argue (contend)"},
        {"ignorar", "be unaware of (not know; ignore)"},
        {"contar", "tell (a story; count)"},
        {"ordenar", "order (command; tidy up)"},
        {"destacar", "stand out (highlight)"},
        {"sobresalir", "stand out"},
        {"decaer", "decline (weaken)"},
        {"quebrar", "break (crack; go bankrupt)"},
    };
    for (const auto& gloss : glosses) {
        const tVerbContainer* verb = bundledVerb(gloss.spanish);
        ASSERT_NE(verb, nullptr) << gloss.spanish;
        EXPECT_EQ(englishColumnText(*verb), gloss.shown) << gloss.spanish;
    }
}

// A practice question says the learner's own hair, not "one's".
TEST(BundledEnglish, PossessiveIsThePersons) {
    const tVerbContainer* peinarse = bundledVerb("peinarse");
    ASSERT_NE(peinarse, nullptr);
    EXPECT_EQ(englishMeaning(peinarse->english, TENSE_PRESENT, SUBJECT_YO), "I comb my hair");
    EXPECT_EQ(englishMeaning(peinarse->english, TENSE_PRESENT, SUBJECT_ELLOS),
              "they comb their hair");
}

// The editor shows the ending's option only when the ending calls for a
// spelling rule or an irregular past participle; otherwise it stores rule 1
// the moment the record is selected.
bool endingOffersRule(const tVerbContainer& verb) {
    const std::string& infinitive = verb.spanish.infinitive;
    const tComplexSpanishVerb byEnding(infinitive, verb.spanish.stemChange, RULE_BY_ENDING, "");
    return routineIndexForEnding(stripReflexive(infinitive)) != ROUTINE_NONE ||
           !byEnding.irregularParticiple().empty();
}

TEST(BundledFile, StoredRuleIsTheOneTheEditorKeeps) {
    for (const tVerbContainer& verb : bundledVerbs()) {
        const int rule = verb.spanish.rule;
        EXPECT_TRUE(rule >= RULE_BY_ENDING && rule <= RULE_LIKE_VER) << verb.spanish.infinitive;
        EXPECT_TRUE(rule != RULE_BY_ENDING || endingOffersRule(verb))
            << verb.spanish.infinitive << " keeps rule 0 but its ending offers no rule";
        EXPECT_TRUE(verb.spanish.stemChange >= STEM_CHANGE_NONE &&
                    verb.spanish.stemChange <= STEM_CHANGE_U_ACCENT)
            << verb.spanish.infinitive;
    }
}

TEST(BundledFile, FollowsTheModelTheEditorProposes) {
    for (const tVerbContainer& verb : bundledVerbs()) {
        const int proposed = detectModelRule(verb);
        if (proposed >= RULE_LIKE_ANDAR) {
            EXPECT_EQ(verb.spanish.rule, proposed) << verb.spanish.infinitive;
        }
    }
}

// The stored difficulty is the one the program suggests for a new verb, so
// the bundled verbs and a teacher's own are graded alike; whatever its
// count, a regular verb is level 1 and a verb like an irregular model at
// least Medium.
TEST(BundledFile, DifficultyIsTheSuggestedOne) {
    for (const tVerbContainer& verb : bundledVerbs()) {
        const bool regular =
            verb.spanish.stemChange == STEM_CHANGE_NONE && verb.spanish.rule == RULE_REGULAR;
        const bool model = verb.spanish.rule >= RULE_LIKE_ANDAR;
        EXPECT_EQ(verb.difficulty, suggestedDifficulty(verb.spanish)) << verb.spanish.infinitive;
        EXPECT_EQ(verb.difficulty == 1, regular) << verb.spanish.infinitive;
        EXPECT_TRUE(!model || verb.difficulty >= 3) << verb.spanish.infinitive;
        EXPECT_TRUE(model || verb.difficulty <= 3) << verb.spanish.infinitive;
    }
}

struct tEnglishWords {
    std::string head; // the inflected first word
    std::string tail; // the rest, from the first blank on
};

tEnglishWords splitHead(const std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return {text, ""};
    return {text.substr(0, blank), text.substr(blank)};
}

// What the editor stores: A-Z lowered, no blanks or controls at either end.
bool isEditorNormalised(const std::string& text) {
    const bool hasCapital =
        std::any_of(text.begin(), text.end(), [](unsigned char c) { return c >= 'A' && c <= 'Z'; });
    const bool trimmed = text.empty() || (static_cast<unsigned char>(text.front()) > 32 &&
                                          static_cast<unsigned char>(text.back()) > 32);
    return !hasCapital && trimmed && text.size() <= 254;
}

TEST(BundledEnglish, FieldsAreStoredAsTheEditorStoresThem) {
    for (const tVerbContainer& verb : bundledVerbs()) {
        const tEnglishContainer& e = verb.english;
        for (const std::string* field : {&e.infinitive, &e.presentTense, &e.pastTense,
                                         &e.pastParticiple, &e.presentParticiple, &e.clarifier})
            EXPECT_TRUE(isEditorNormalised(*field))
                << verb.spanish.infinitive << ": \"" << *field << '"';
        EXPECT_FALSE(e.infinitive.empty()) << verb.spanish.infinitive;
    }
}

TEST(BundledEnglish, EveryFormInflectsOnlyTheFirstWord) {
    for (const tVerbContainer& verb : bundledVerbs()) {
        const tEnglishContainer& e = verb.english;
        const std::string tail = splitHead(e.infinitive).tail;
        for (const std::string* form :
             {&e.presentTense, &e.pastTense, &e.pastParticiple, &e.presentParticiple})
            EXPECT_EQ(splitHead(*form).tail, tail) << verb.spanish.infinitive << ": " << *form;
    }
}

// The forms are those the editor's Auto Fill proposes for the infinitive
// (engine/EnglishInflection: be, have and the irregular verbs included).
TEST(BundledEnglish, PresentTenseAndParticipleHaveTheirEndings) {
    for (const tVerbContainer& verb : bundledVerbs()) {
        const tEnglishContainer& e = verb.english;
        const tEnglishForms inflected = inflectEnglish(e.infinitive);
        EXPECT_EQ(e.presentTense, inflected.presentTense) << verb.spanish.infinitive;
        EXPECT_EQ(e.presentParticiple, inflected.presentParticiple) << verb.spanish.infinitive;
        EXPECT_TRUE(endsWith(splitHead(e.presentTense).head, "s"))
            << verb.spanish.infinitive << ": " << e.presentTense;
        EXPECT_TRUE(endsWith(splitHead(e.presentParticiple).head, "ing"))
            << verb.spanish.infinitive << ": " << e.presentParticiple;
    }
}

// A past that is not the regular -ed is the engine's irregular one, and
// the participle follows the same definition.
TEST(BundledEnglish, PastFormsAreRegularOrTheKnownIrregularOnes) {
    for (const tVerbContainer& verb : bundledVerbs()) {
        const tEnglishContainer& e = verb.english;
        const tEnglishForms inflected = inflectEnglish(e.infinitive);
        EXPECT_EQ(e.pastTense, inflected.pastTense) << verb.spanish.infinitive;
        EXPECT_EQ(e.pastParticiple, inflected.pastParticiple) << verb.spanish.infinitive;
    }
}

} // namespace
