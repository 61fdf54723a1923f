/*
 * Holds the subject and tense names and works out the table of regular endings at compile time.
 * Small tables per tense carry the endings; endingOf picks from them, and endingTable spreads its
 * answers over one flat array, placed by the header's regularEndingIndex. The inline
 * regularEndingView reads that array after checking its arguments, and regularEnding copies the
 * view into a string. A new tense needs its name here at the position of its enumerator, and a
 * case in endingOf if it has endings.
 */
#include "conjugation/Vocabulary.h"

#include <array>
#include <string_view>

#include "conjugation/AccentedLetters.h"
#include "conjugation/SpanAssert.h"
#include "conjugation/Texts.h"

// The accent macros are string literals that join their neighbours: "t" U_ACUTE is one entry, and
// E_ACUTE "l" after the comma is the next.
const char* const subjectNames[SUBJECT_COUNT] = {
    "yo", "t" U_ACUTE, E_ACUTE "l", "nosotros", "vosotros", "ellos",
};

// The names stand in the table of texts, which the window translates.
const char* const tenseNames[TENSE_COUNT] = {
    englishText(tTextId::TensePresent),
    englishText(tTextId::TenseImperfect),
    englishText(tTextId::TensePreterite),
    englishText(tTextId::TenseFuture),
    englishText(tTextId::TenseConditional),
    englishText(tTextId::TensePresentSubjunctive),
    englishText(tTextId::TenseImperfectSubjunctive),
    englishText(tTextId::TensePresentPerfect),
    englishText(tTextId::TensePluperfect),
    englishText(tTextId::TenseFuturePerfect),
    englishText(tTextId::TenseConditionalPerfect),
    englishText(tTextId::TensePerfectSubjunctive),
    englishText(tTextId::TensePluperfectSubjunctive),
    englishText(tTextId::TenseGerund),
    englishText(tTextId::TenseAffirmativeCommand),
    englishText(tTextId::TenseNegativeCommand),
    englishText(tTextId::TenseInfinitive),
    englishText(tTextId::TensePresentParticiple),
    englishText(tTextId::TensePastParticiple),
};

namespace {

// Views, so that a form is built from them without measuring each text.
using Ending = std::string_view;
using SubjectEndings = const Ending[SUBJECT_COUNT];

// The endings that change with the ending type and the subject, one block
// per tense, rows -ar, -er, -ir.
constexpr Ending presentEndings[TYPE_COUNT][SUBJECT_COUNT] = {
    {"o", "as", "a", "amos", A_ACUTE "is", "an"},
    {"o", "es", "e", "emos", E_ACUTE "is", "en"},
    {"o", "es", "e", "imos", I_ACUTE "s", "en"},
};
// The -er and -ir rows are alike, but both are written out so that the type can index the table
// directly.
constexpr Ending imperfectEndings[TYPE_COUNT][SUBJECT_COUNT] = {
    {"aba", "abas", "aba", A_ACUTE "bamos", "abais", "aban"},
    {I_ACUTE "a", I_ACUTE "as", I_ACUTE "a", I_ACUTE "amos", I_ACUTE "ais", I_ACUTE "an"},
    {I_ACUTE "a", I_ACUTE "as", I_ACUTE "a", I_ACUTE "amos", I_ACUTE "ais", I_ACUTE "an"},
};
// Nosotros has the present's ending again for -ar and -ir (-amos, -imos), but not for -er (-emos
// there, -imos here).
constexpr Ending preteriteEndings[TYPE_COUNT][SUBJECT_COUNT] = {
    {E_ACUTE, "aste", O_ACUTE, "amos", "asteis", "aron"},
    {I_ACUTE, "iste", "i" O_ACUTE, "imos", "isteis", "ieron"},
    {I_ACUTE, "iste", "i" O_ACUTE, "imos", "isteis", "ieron"},
};
// The vowels trade places: -ar takes e, the other two take a. Yo and él share one ending.
constexpr Ending presentSubjunctiveEndings[TYPE_COUNT][SUBJECT_COUNT] = {
    {"e", "es", "e", "emos", E_ACUTE "is", "en"},
    {"a", "as", "a", "amos", A_ACUTE "is", "an"},
    {"a", "as", "a", "amos", A_ACUTE "is", "an"},
};

// The same for every ending type: they follow the infinitive ending.
constexpr SubjectEndings futureEndings = {E_ACUTE, A_ACUTE "s",  A_ACUTE,
                                          "emos",  E_ACUTE "is", A_ACUTE "n"};
// The same texts as the -er and -ir imperfect; what they are added to tells them apart: comer + ía
// gives comería, com + ía gives comía.
constexpr SubjectEndings conditionalEndings = {
    I_ACUTE "a", I_ACUTE "as", I_ACUTE "a", I_ACUTE "amos", I_ACUTE "ais", I_ACUTE "an",
};

// Imperfect subjunctive: [variant -ra / -se][type][subject].
constexpr Ending imperfectSubjunctiveEndings[2][TYPE_COUNT][SUBJECT_COUNT] = {
    {
        {"ara", "aras", "ara", A_ACUTE "ramos", "arais", "aran"},
        {"era", "eras", "era", E_ACUTE "ramos", "erais", "eran"},
        {"era", "eras", "era", E_ACUTE "ramos", "erais", "eran"},
    },
    {
        {"ase", "ases", "ase", A_ACUTE "semos", "aseis", "asen"},
        {"ese", "eses", "ese", E_ACUTE "semos", "eseis", "esen"},
        {"ese", "eses", "ese", E_ACUTE "semos", "eseis", "esen"},
    },
};

// The forms that depend on the ending type only.
constexpr Ending infinitiveEndings[TYPE_COUNT] = {"ar", "er", "ir"};
constexpr Ending presentParticipleEndings[TYPE_COUNT] = {"ando", "iendo", "iendo"};
constexpr Ending pastParticipleEndings[TYPE_COUNT] = {"ado", "ido", "ido"};

// variant counts only for the imperfect subjunctive and must be 0 or 1 there. The last three cases
// ignore subject, and the future and conditional ignore type, so the flat table repeats their
// endings.
constexpr std::string_view endingOf(int type, int tense, int subject, int variant) {
    switch (tense) {
    case TENSE_PRESENT:
        return presentEndings[type][subject];
    case TENSE_IMPERFECT:
        return imperfectEndings[type][subject];
    case TENSE_PRETERITE:
        return preteriteEndings[type][subject];
    case TENSE_FUTURE:
        return futureEndings[subject];
    case TENSE_CONDITIONAL:
        return conditionalEndings[subject];
    case TENSE_PRESENT_SUBJUNCTIVE:
        return presentSubjunctiveEndings[type][subject];
    case TENSE_IMPERFECT_SUBJUNCTIVE:
        return imperfectSubjunctiveEndings[variant][type][subject];
    case TENSE_INFINITIVE:
        return infinitiveEndings[type];
    case TENSE_PRESENT_PARTICIPLE:
        return presentParticipleEndings[type];
    case TENSE_PAST_PARTICIPLE:
        return pastParticipleEndings[type];
    // An empty view adds nothing when appended, so callers need no special case for these tenses.
    default: // the compound tenses, the progressive and the commands
        return std::string_view();
    }
}

// Every ending, by variant, type, tense and subject: one read per ending
// asked.
constexpr std::array<std::string_view, REGULAR_ENDING_COUNT> endingTable() {
    std::array<std::string_view, REGULAR_ENDING_COUNT> table{};
    // Runs over every combination, so each of the 2 * 3 * 19 * 6 = 684 places is written once.
    // Variant 1, -er, tense 6, nosotros lands at ((1 * 3 + 1) * 19 + 6) * 6 + 3 = 495 and holds
    // "ésemos".
    for (int variant = 0; variant < 2; ++variant)
        for (int type = 0; type < TYPE_COUNT; ++type)
            for (int tense = 0; tense < TENSE_COUNT; ++tense)
                for (int subject = 0; subject < SUBJECT_COUNT; ++subject)
                    table[regularEndingIndex(type, tense, subject, variant)] =
                        endingOf(type, tense, subject, variant);
    return table;
}

} // namespace

// The extern declaration in the header gives this constant external linkage, which a constexpr
// variable would otherwise lack. The views point at string literals, so they stay valid for the
// whole run.
constexpr std::array<std::string_view, REGULAR_ENDING_COUNT> regularEndingTable = endingTable();

// Gives the caller a string of its own; the range checks are those of regularEndingView.
std::string regularEnding(std::int8_t type, std::int8_t tense, std::int8_t subject,
                          std::int32_t subjunctiveVariant) {
    return std::string(regularEndingView(type, tense, subject, subjunctiveVariant));
}
