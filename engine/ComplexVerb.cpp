/*
 * Adds reflexive pronouns, irregular past participles and a trailing text to the plain verb.
 * Construction strips "se" for the base class, then sets the reflexive flag and the participle.
 * fullForm puts "no", a separate pronoun and the suffix around form, while form settles the
 * special cases, attaches a pronoun that joins the verb, and leaves the rest to tSpanishVerb.
 * pronounStandsBefore tells fullForm when the pronoun goes in front.
 */
#include "ComplexVerb.h"

#include <cstring>

#include "AccentedLetters.h"
#include "InfinitiveText.h"
#include "SpanAssert.h"
#include "Stress.h"

// Indexed by subject, so the order must match the SUBJECT_ values; the third persons singular and
// plural share "se".
const char* const reflexivePronouns[SUBJECT_COUNT] = {"me", "te", "se", "nos", "os", "se"};

namespace {

// The irregular past participles. Every row is tested, in this order, and
// a later match replaces an earlier one. An ending row keeps the prefix
// (describir -> descrito); a whole-word row applies to the bare verb only,
// so corromper and sorprender keep their regular participles.
struct tParticipleRow {
    bool wholeWord;
    const char* pattern;
    // In an ending row this replaces just the pattern, so both must start at the same letter:
    // scribir and scrito leave the "de" of describir alone.
    const char* participle;
};
const tParticipleRow irregularParticiples[] = {
    {false, "morir", "muerto"},   {false, "fre" I_ACUTE "r", "frito"},
    {false, "scribir", "scrito"}, {false, "cubrir", "cubierto"},
    {false, "volver", "vuelto"},  {false, "solver", "suelto"},
    {false, "abrir", "abierto"},  {false, "proveer", "provisto"},
    {true, "romper", "roto"},     {true, "imprimir", "impreso"},
    {true, "prender", "preso"},
};

} // namespace

std::string stripReflexive(const std::string& s) {
    SPAN_ASSERT(s.size() >= 2, "STRLEN(s)>=2");
    return withoutReflexiveSe(s);
}

std::string attachPronoun(const std::string& form, const std::string& pronoun) {
    // The stress is found before the pronoun lengthens the word. The pronoun goes on the end, so
    // the index still fits: sienta has its stress at 2, giving siéntate.
    const std::size_t stressed = stressedVowel(form);
    if (stressed == std::string::npos)
        return form + pronoun;
    return spelledWithStressOn(form + pronoun, stressed);
}

tComplexSpanishVerb::tComplexSpanishVerb(const std::string& fullInfinitive, std::int8_t stemChange,
                                         std::int8_t rule, const std::string& suffix)
    : tSpanishVerb(stripReflexive(lowerCaseSpanish(fullInfinitive)), stemChange, rule),
      suffix_(lowerCaseSpanish(suffix)) {
    // Runs after the base is built because it reads rule_ and infinitive_, and takes the full text
    // because infinitive_ has lost its "se".
    setUpParticiple(fullInfinitive);
}

// Returns an empty string when no row matches, which callers read as a regular participle.
std::string irregularPastParticiple(const std::string& infinitive) {
    std::string participle;
    for (const tParticipleRow& row : irregularParticiples) {
        if (row.wholeWord) {
            if (infinitive == row.pattern)
                participle = row.participle;
        } else if (endsWithNoCase(row.pattern, infinitive)) {
            // describir has 9 letters and its pattern 7, so the first 2 are kept: "de" + "scrito".
            const std::size_t prefixLength = infinitive.size() - std::strlen(row.pattern);
            participle = infinitive.substr(0, prefixLength) + row.participle;
        }
    }
    return participle;
}

tComplexSpanishVerb::tComplexSpanishVerb(const tVerbContainer& record)
    : tComplexSpanishVerb(record.spanish.infinitive, record.spanish.stemChange, record.spanish.rule,
                          std::string()) {}

void tComplexSpanishVerb::setUpParticiple(const std::string& fullInfinitive) {
    SPAN_ASSERT(fullInfinitive.size() >= 2, "STRLEN(fullInfinitive)>=2");
    // Set before the early return, so the regular reference of a reflexive verb carries its
    // pronouns too and they don't count as differences.
    reflexive_ = endsInReflexiveSe(fullInfinitive);
    // The regular reference of the conjugation pages keeps the regular participle.
    if (rule_ == RULE_REGULAR)
        return;
    irregularParticiple_ = irregularPastParticiple(infinitive_);
}

std::string tComplexSpanishVerb::form(std::int8_t tense, std::int8_t subject,
                                      std::int32_t subjunctiveVariant) const {
    SPAN_ASSERT(subject >= 0 && subject < SUBJECT_COUNT, "subject>=0 && subject<SUBJECT_COUNT");
    const std::string pronoun = reflexivePronouns[subject];
    if (rule_ != RULE_REGULAR) {
        if (tense == TENSE_PAST_PARTICIPLE && !irregularParticiple_.empty())
            return irregularParticiple_;
        // Must come before reflexiveCommand, whose vosotros case would drop the d.
        if (tense == TENSE_AFFIRMATIVE_COMMAND && infinitive_ == "ir" && reflexive_ &&
            subject == SUBJECT_VOSOTROS)
            return "idos";
    }
    if (reflexive_ && tense == TENSE_AFFIRMATIVE_COMMAND)
        return reflexiveCommand(subject, subjunctiveVariant);
    // Variant 0 attaches the pronoun; any other variant falls through to the bare participle.
    if (reflexive_ && tense == TENSE_PRESENT_PARTICIPLE && subjunctiveVariant == 0)
        return attachPronoun(tSpanishVerb::form(tense, subject, subjunctiveVariant), pronoun);
    if (reflexive_ && tense == TENSE_INFINITIVE)
        return attachPronoun(infinitive_, pronoun); // sentarme, reírse
    return tSpanishVerb::form(tense, subject, subjunctiveVariant);
}

std::string tComplexSpanishVerb::reflexiveCommand(std::int8_t subject,
                                                  std::int32_t subjunctiveVariant) const {
    const std::string pronoun = reflexivePronouns[subject];
    std::string returnString =
        tSpanishVerb::form(TENSE_AFFIRMATIVE_COMMAND, subject, subjunctiveVariant);
    switch (subject) {
    case SUBJECT_NOSOTROS: // sentemos -> sentémonos
        SPAN_ASSERT(returnString.size() >= 1, "STRLEN(returnString)>=1");
        // Drops the s before nos; the stress is then looked up in sentemo.
        returnString.pop_back();
        return attachPronoun(returnString, pronoun);
    case SUBJECT_VOSOTROS: // sentad -> sentaos, vestid -> vestíos
        SPAN_ASSERT(returnString.size() >= 2, "STRLEN(returnString)>=2");
        returnString.pop_back();
        // A final i takes an accent to stay a syllable apart from the o of os; the a of sentaos
        // needs none.
        if (returnString.back() == 'i')
            returnString.back() = letter::iAcute;
        return returnString + pronoun;
    default: // sienta -> siéntate
        return attachPronoun(returnString, pronoun);
    }
}

int tComplexSpanishVerb::variantCount(std::int8_t tense) const {
    if (reflexive_ && (tense == TENSE_GERUND || tense == TENSE_PRESENT_PARTICIPLE))
        return 2; // the pronoun attached or before the verb
    return tSpanishVerb::variantCount(tense);
}

bool tComplexSpanishVerb::pronounStandsBefore(std::int8_t tense, std::int32_t subjunctiveVariant) {
    switch (tense) {
    // form has already attached the pronoun to a command or an infinitive, so another in front
    // would double it.
    case TENSE_AFFIRMATIVE_COMMAND:
    case TENSE_INFINITIVE:
    case TENSE_PRESENT_PARTICIPLE:
    case TENSE_PAST_PARTICIPLE:
        return false;
    case TENSE_GERUND: // me estoy sentando, or estoy sentándome
        return subjunctiveVariant == 1;
    default:
        return true;
    }
}

std::string tComplexSpanishVerb::fullForm(std::int8_t tense, std::int8_t subject,
                                          std::int32_t subjunctiveVariant) const {
    SPAN_ASSERT(subject >= 0 && subject < SUBJECT_COUNT, "subject>=0 && subject<SUBJECT_COUNT");
    std::string text;
    // The order is no, pronoun, verb, suffix, as in "no te sientes".
    if (tense == TENSE_NEGATIVE_COMMAND)
        text = "no ";
    if (reflexive_ && pronounStandsBefore(tense, subjunctiveVariant)) {
        text += reflexivePronouns[subject];
        text += ' ';
    }
    text += form(tense, subject, subjunctiveVariant);
    if (!suffix_.empty())
        text += " " + suffix_;
    return text;
}

// Built on first use: the compound tenses and the progressive of every verb
// need them, whatever the order in which static objects come to life.
const tComplexSpanishVerb& estarAuxiliary() {
    static const tComplexSpanishVerb estar("estar", STEM_CHANGE_NONE, RULE_LIKE_ESTAR, "");
    return estar;
}

const tComplexSpanishVerb& haberAuxiliary() {
    // A function-local static is built once and lives until the program ends, so callers may keep
    // the reference.
    static const tComplexSpanishVerb haber("haber", STEM_CHANGE_NONE, RULE_LIKE_HABER, "");
    return haber;
}
