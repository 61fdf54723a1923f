// The vos forms: the present and the affirmative command of their own,
// with the pronoun "te" for a reflexive verb; the tú form everywhere else.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/Vocabulary.h"
#include "conjugation/Voseo.h"
#include "lexicon/search/FormSearch.h"
#include "support/engine_test_text.h"

namespace {

// The vos present and command of one verb (UTF-8), and whether each
// differs from the tú form.
struct VosCase {
    // The label also appears in failure messages, so each row needs one of its own.
    const char* label;
    const char* infinitive;
    // Handed to the verb unchanged, even where the vos form ignores it: pensar is built with
    // STEM_CHANGE_E_IE, yet its row expects "pensás", with the plain stem.
    std::int8_t stem;
    std::int8_t rule;
    const char* present;
    // False means the expected text is also the tú form, as in "vas" for ir.
    bool presentOwn;
    const char* command;
    bool commandOwn;
};
// googletest finds this operator through the namespace of VosCase and prints the label for a
// failing row; without it the message would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const VosCase& c) {
    return os << c.label;
}

class VosFormTest : public testing::TestWithParam<VosCase> {};

TEST_P(VosFormTest, PresentAndCommand) {
    const VosCase& c = GetParam();
    // The rows are UTF-8, so the infinitive goes in through cp() and every result comes back
    // through utf8() before it is compared. The empty last argument leaves no suffix after the
    // form.
    const tComplexSpanishVerb verb(cp(c.infinitive), c.stem, c.rule, "");
    EXPECT_EQ(utf8(vosFullForm(verb, TENSE_PRESENT, 0)), c.present);
    // Text and flag are checked apart: ser must give "sos" with true in the present but "sé" with
    // false in the command, so a right text with a wrong flag still fails.
    EXPECT_EQ(hasOwnVosForm(verb, TENSE_PRESENT, 0), c.presentOwn);
    EXPECT_EQ(utf8(vosFullForm(verb, TENSE_AFFIRMATIVE_COMMAND, 0)), c.command);
    EXPECT_EQ(hasOwnVosForm(verb, TENSE_AFFIRMATIVE_COMMAND, 0), c.commandOwn);
}

constexpr std::int8_t NONE = STEM_CHANGE_NONE;
constexpr std::int8_t BY_ENDING = RULE_BY_ENDING;
constexpr bool OWN = true;
constexpr bool AS_TU = false;

// The regular pattern puts the accent on the vowel of the ending: hablar gives "hablás" and,
// without the s, "hablá". The stem-changing and irregular rows show which verbs still follow it
// (tener gives "tenés") and which do not (ser gives "sos", ir takes "andá" as its command).
const VosCase vosCases[] = {
    {"Ar", "hablar", NONE, BY_ENDING, "hablás", OWN, "hablá", OWN},
    {"Er", "comer", NONE, BY_ENDING, "comés", OWN, "comé", OWN},
    {"Ir", "vivir", NONE, BY_ENDING, "vivís", OWN, "viví", OWN},
    {"NoStemChangeEIe", "pensar", STEM_CHANGE_E_IE, BY_ENDING, "pensás", OWN, "pensá", OWN},
    {"NoStemChangeOUe", "dormir", STEM_CHANGE_O_UE, BY_ENDING, "dormís", OWN, "dormí", OWN},
    {"NoStemChangeEI", "pedir", STEM_CHANGE_E_I, BY_ENDING, "pedís", OWN, "pedí", OWN},
    {"Tener", "tener", STEM_CHANGE_E_IE, RULE_LIKE_TENER, "tenés", OWN, "tené", OWN},
    {"PrefixedTener", "contener", NONE, RULE_LIKE_TENER, "contenés", OWN, "contené", OWN},
    {"Venir", "venir", STEM_CHANGE_E_IE, RULE_LIKE_VENIR, "venís", OWN, "vení", OWN},
    {"Poder", "poder", STEM_CHANGE_O_UE, RULE_LIKE_PODER, "podés", OWN, "podé", OWN},
    {"Decir", "decir", STEM_CHANGE_E_I, RULE_LIKE_DECIR, "decís", OWN, "decí", OWN},
    {"Poner", "poner", NONE, RULE_LIKE_PONER, "ponés", OWN, "poné", OWN},
    {"Salir", "salir", NONE, RULE_LIKE_SALIR, "salís", OWN, "salí", OWN},
    {"Sobresalir", "sobresalir", NONE, RULE_LIKE_SALIR, "sobresalís", OWN, "sobresalí", OWN},
    {"PodrirAsPudrir", "podrir", STEM_CHANGE_O_UE, BY_ENDING, "pudrís", OWN, "pudrí", OWN},
    {"Hacer", "hacer", NONE, RULE_LIKE_HACER, "hacés", OWN, "hacé", OWN},
    {"Saber", "saber", NONE, RULE_LIKE_SABER, "sabés", OWN, "sabé", OWN},
    {"Oir", "oír", NONE, RULE_LIKE_OIR, "oís", OWN, "oí", OWN},
    {"Reir", "reír", STEM_CHANGE_E_I, RULE_LIKE_REIR, "reís", OWN, "reí", OWN},
    {"Enviar", "enviar", NONE, BY_ENDING, "enviás", OWN, "enviá", OWN},
    {"Reunir", "reunir", STEM_CHANGE_U_ACCENT, BY_ENDING, "reunís", OWN, "reuní", OWN},
    {"Construir", "construir", NONE, BY_ENDING, "construís", OWN, "construí", OWN},
    {"SerSosButSe", "ser", NONE, RULE_LIKE_SER, "sos", OWN, "sé", AS_TU},
    {"IrVasButAnda", "ir", NONE, RULE_LIKE_IR, "vas", AS_TU, "andá", OWN},
    {"Haber", "haber", NONE, RULE_LIKE_HABER, "has", AS_TU, "he", AS_TU},
    {"Estar", "estar", NONE, RULE_LIKE_ESTAR, "estás", AS_TU, "está", AS_TU},
    {"Dar", "dar", NONE, RULE_LIKE_DAR, "das", AS_TU, "da", AS_TU},
    {"Ver", "ver", NONE, RULE_LIKE_VER, "ves", AS_TU, "ve", AS_TU},
    // Reflexive: "te" before the present, attached to the command.
    {"Lavarse", "lavarse", NONE, BY_ENDING, "te lavás", OWN, "lavate", OWN},
    {"Sentarse", "sentarse", STEM_CHANGE_E_IE, BY_ENDING, "te sentás", OWN, "sentate", OWN},
    {"Vestirse", "vestirse", STEM_CHANGE_E_I, BY_ENDING, "te vestís", OWN, "vestite", OWN},
    {"Ponerse", "ponerse", NONE, RULE_LIKE_PONER, "te ponés", OWN, "ponete", OWN},
    {"ReirseHiatusKeepsAccent", "reírse", STEM_CHANGE_E_I, RULE_LIKE_REIR, "te reís", OWN, "reíte",
     OWN},
    {"Irse", "irse", NONE, RULE_LIKE_IR, "te vas", AS_TU, "andate", OWN},
    {"Darse", "darse", NONE, RULE_LIKE_DAR, "te das", AS_TU, "date", AS_TU},
};

// googletest needs instance names that are unique within the suite and free of blanks and
// punctuation, so keep the label of a new row to letters and digits.
INSTANTIATE_TEST_SUITE_P(Voseo, VosFormTest, testing::ValuesIn(vosCases), caseLabel<VosCase>);

// Outside the present and the affirmative command vos says what tú says.
TEST(Voseo, OtherTensesTakeTheTuForm) {
    // A reflexive verb is used so that the full forms also carry a pronoun to compare.
    const tComplexSpanishVerb verb(cp("lavarse"), STEM_CHANGE_NONE, RULE_BY_ENDING, "");
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense) {
        SCOPED_TRACE(tense);
        // Checked for every tense before the same predicate decides what to skip, so a tense
        // wrongly reported as different cannot drop out of the comparison unnoticed.
        EXPECT_EQ(vosTenseDiffers(tense),
                  tense == TENSE_PRESENT || tense == TENSE_AFFIRMATIVE_COMMAND);
        if (vosTenseDiffers(tense))
            continue;
        for (int variant = 0; variant < verb.variantCount(tense); ++variant) {
            // Both sides come from the engine in the same encoding, so they are compared without
            // utf8().
            EXPECT_EQ(vosFullForm(verb, tense, variant), verb.fullForm(tense, SUBJECT_TU, variant));
            EXPECT_EQ(vosForm(verb, tense, variant), verb.form(tense, SUBJECT_TU, variant));
            EXPECT_FALSE(hasOwnVosForm(verb, tense, variant));
        }
    }
    // The loop only shows that vos and tú agree; these two literals also pin the text itself. The
    // negative command keeps the tú form "laves", with "te" between "no" and the verb.
    EXPECT_EQ(utf8(vosFullForm(verb, TENSE_NEGATIVE_COMMAND, 0)), "no te laves");
    EXPECT_EQ(utf8(vosFullForm(verb, TENSE_PRESENT_PERFECT, 0)), "te has lavado");
}

TEST(Voseo, FormHasNoPronounBeforeAndFullFormKeepsTheSuffix) {
    // The fourth argument is the suffix, which full forms show after the verb and vosForm leaves
    // out.
    const tComplexSpanishVerb verb(cp("lavarse"), STEM_CHANGE_NONE, RULE_BY_ENDING, "las manos");
    EXPECT_EQ(utf8(vosForm(verb, TENSE_PRESENT, 0)), "lavás");
    EXPECT_EQ(utf8(vosFullForm(verb, TENSE_PRESENT, 0)), "te lavás las manos");
    // The pronoun joins the verb before the suffix follows: "lavá" and "te" make "lavate", then
    // comes "las manos".
    EXPECT_EQ(utf8(vosFullForm(verb, TENSE_AFFIRMATIVE_COMMAND, 0)), "lavate las manos");
}

TEST(Voseo, Spelling2010DropsTheAccentOfMonosyllables) {
    struct Case {
        const char* infinitive;
        std::int8_t rule;
        std::int8_t tense;
        const char* rules1999;
        const char* rules2010;
    };
    // The accent goes only where the 2010 spelling counts a single syllable: "fiás" becomes "fias"
    // and "huís" becomes "huis". "reís" keeps it because the accented í forms a syllable apart
    // from the e, and "hablás" because it has two syllables and ends in a stressed vowel plus s.
    const Case cases[] = {
        {"fiar", BY_ENDING, TENSE_PRESENT, "fiás", "fias"},
        {"fiar", BY_ENDING, TENSE_AFFIRMATIVE_COMMAND, "fiá", "fia"},
        {"guiar", BY_ENDING, TENSE_AFFIRMATIVE_COMMAND, "guiá", "guia"},
        {"huir", BY_ENDING, TENSE_PRESENT, "huís", "huis"},
        {"huir", BY_ENDING, TENSE_AFFIRMATIVE_COMMAND, "huí", "hui"},
        {"reír", RULE_LIKE_REIR, TENSE_PRESENT, "reís", "reís"},
        {"hablar", BY_ENDING, TENSE_PRESENT, "hablás", "hablás"},
    };
    for (const Case& c : cases) {
        // Every row passes no stem change, reír included, since the vos forms expected here keep
        // the plain stem.
        const tComplexSpanishVerb verb(cp(c.infinitive), STEM_CHANGE_NONE, c.rule, "");
        const std::string vos = vosFullForm(verb, c.tense, 0);
        // vosFullForm gives the 1999 spelling, and spelledText then respells that finished text.
        // Checking the input first tells a wrong form from a wrong respelling.
        EXPECT_EQ(utf8(vos), c.rules1999);
        EXPECT_EQ(utf8(spelledText(vos, tSpellingRules::Rae2010)), c.rules2010);
    }
}

TEST(Voseo, OnePronounAttachedToTheCommand) {
    struct Case {
        const char* command;
        const char* pronoun;
        const char* attached;
    };
    // With a pronoun added, the stress falls on the last syllable but one of a word ending in a
    // vowel, which needs no written accent: "decí" and "me" give "decime". The accent stays where
    // í stands in hiatus after e or o, as in "reíte" and "oíme", but not after u, as in
    // "construilo". "da" has no accent to lose.
    const Case cases[] = {
        {"decí", "me", "decime"},         {"lavá", "te", "lavate"}, {"poné", "lo", "ponelo"},
        {"reí", "te", "reíte"},           {"oí", "me", "oíme"},     {"da", "me", "dame"},
        {"construí", "lo", "construilo"}, {"andá", "te", "andate"}, {"prohibí", "lo", "prohibilo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(attachPronounToVosCommand(cp(c.command), c.pronoun)), c.attached)
            << c.command;
}

} // namespace
