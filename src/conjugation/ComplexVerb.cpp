#include "conjugation/ComplexVerb.h"

#include "conjugation/AccentedLetters.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanAssert.h"
#include "conjugation/Stress.h"

namespace {

// The irregular past participles. Every row is tested, in this order, and
// a later match replaces an earlier one. An ending row keeps the prefix
// (describir -> descrito); a whole-word row applies to the bare verb only,
// so corromper keeps its regular participle. prender has none: preso is
// only its adjective, the participle is prendido.
struct tParticipleRow {
    bool wholeWord;
    std::string_view pattern;
    std::string_view participle;
};
const tParticipleRow irregularParticiples[] = {
    {false, "morir", "muerto"},   {false, "fre" I_ACUTE "r", "frito"},
    {false, "scribir", "scrito"}, {false, "cubrir", "cubierto"},
    {false, "volver", "vuelto"},  {false, "solver", "suelto"},
    {false, "abrir", "abierto"},  {false, "proveer", "provisto"},
    {true, "romper", "roto"},     {true, "imprimir", "impreso"},
    {false, "pudrir", "podrido"}, {false, "podrir", "podrido"},
};

// The pronouns as views, measured once rather than at every form.
constexpr std::string_view pronounViews[SUBJECT_COUNT] = {
    reflexivePronouns[0], reflexivePronouns[1], reflexivePronouns[2],
    reflexivePronouns[3], reflexivePronouns[4], reflexivePronouns[5],
};

std::string_view reflexivePronoun(std::int8_t subject) {
    return pronounViews[subject];
}

// Every form of an auxiliary in the simple tenses, by tense, subject and
// variant (0, or any other value as the -se imperfect subjunctive).
constexpr int SIMPLE_TENSE_COUNT = TENSE_IMPERFECT_SUBJUNCTIVE + 1;
class tAuxiliaryForms {
  public:
    explicit tAuxiliaryForms(const tComplexSpanishVerb& auxiliary) {
        for (std::int8_t tense = 0; tense < SIMPLE_TENSE_COUNT; ++tense)
            for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
                for (int variant = 0; variant < 2; ++variant)
                    auxiliary.appendForm(tense, subject, variant, forms_[tense][subject][variant]);
    }

    std::string_view form(std::int8_t tense, std::int8_t subject,
                          std::int32_t subjunctiveVariant) const {
        SPAN_ASSERT(tense >= 0 && tense < SIMPLE_TENSE_COUNT,
                    "tense>=0 && tense<=TENSE_IMPERFECT_SUBJUNCTIVE");
        SPAN_ASSERT(subject >= 0 && subject < SUBJECT_COUNT, "subject>=0 && subject<SUBJECT_COUNT");
        return forms_[tense][subject][subjunctiveVariant == 0 ? 0 : 1];
    }

  private:
    std::string forms_[SIMPLE_TENSE_COUNT][SUBJECT_COUNT][2];
};

// Attaches pronoun to the form that fills text from formStart on, keeping
// the stress where the form had it (see attachPronoun).
void attachPronounAt(tFormBuffer& text, std::size_t formStart, std::string_view pronoun) {
    const std::size_t stressed = stressedVowel(text.viewFrom(formStart));
    text.append(pronoun);
    if (stressed != std::string::npos)
        text[formStart + stressed] = letterWithStressOn(text.viewFrom(formStart), stressed);
}

} // namespace

std::string stripReflexive(const std::string& s) {
    SPAN_ASSERT(s.size() >= 2, "STRLEN(s)>=2");
    return withoutReflexiveSe(s);
}

std::string attachPronoun(const std::string& form, const std::string& pronoun) {
    tFormBuffer text;
    text.append(form);
    attachPronounAt(text, 0, pronoun);
    return std::string(text.view());
}

tComplexSpanishVerb::tComplexSpanishVerb(const std::string& fullInfinitive, std::int8_t stemChange,
                                         std::int8_t rule, const std::string& suffix)
    : tSpanishVerb(stripReflexive(lowerCaseSpanish(fullInfinitive)), stemChange, rule),
      suffix_(lowerCaseSpanish(suffix)) {
    setUpParticiple(fullInfinitive);
}

std::string irregularPastParticiple(const std::string& infinitive) {
    std::string participle;
    for (const tParticipleRow& row : irregularParticiples) {
        if (row.wholeWord) {
            if (infinitive == row.pattern)
                participle = row.participle;
        } else if (endsWithNoCase(row.pattern, infinitive)) {
            const std::size_t prefixLength = infinitive.size() - row.pattern.size();
            participle.assign(infinitive, 0, prefixLength);
            participle += row.participle;
        }
    }
    return participle;
}

tComplexSpanishVerb::tComplexSpanishVerb(const tVerbContainer& record)
    : tComplexSpanishVerb(record.spanish.infinitive, record.spanish.stemChange, record.spanish.rule,
                          std::string()) {}

void tComplexSpanishVerb::setUpParticiple(const std::string& fullInfinitive) {
    SPAN_ASSERT(fullInfinitive.size() >= 2, "STRLEN(fullInfinitive)>=2");
    reflexive_ = endsInReflexiveSe(fullInfinitive);
    // The regular reference of the conjugation pages keeps the regular participle.
    if (rule_ == RULE_REGULAR)
        return;
    irregularParticiple_ = irregularPastParticiple(infinitive_);
    if (!irregularParticiple_.empty())
        pastParticiple_ = irregularParticiple_; // as writeForm gives it
}

void tComplexSpanishVerb::writeForm(std::int8_t tense, std::int8_t subject,
                                    std::int32_t subjunctiveVariant, tFormBuffer& out) const {
    SPAN_ASSERT(subject >= 0 && subject < SUBJECT_COUNT, "subject>=0 && subject<SUBJECT_COUNT");
    const std::string_view pronoun = reflexivePronoun(subject);
    if (rule_ != RULE_REGULAR) {
        if (tense == TENSE_PAST_PARTICIPLE && !irregularParticiple_.empty()) {
            out.append(irregularParticiple_);
            return;
        }
        if (tense == TENSE_AFFIRMATIVE_COMMAND && infinitive_ == "ir" && reflexive_ &&
            subject == SUBJECT_VOSOTROS) {
            out.append("idos");
            return;
        }
    }
    const std::size_t start = out.size();
    if (reflexive_ && tense == TENSE_AFFIRMATIVE_COMMAND) {
        writeReflexiveCommand(subject, subjunctiveVariant, out);
    } else if (reflexive_ && tense == TENSE_PRESENT_PARTICIPLE && subjunctiveVariant == 0) {
        tSpanishVerb::writeForm(tense, subject, subjunctiveVariant, out);
        attachPronounAt(out, start, pronoun);
    } else if (reflexive_ && tense == TENSE_INFINITIVE) {
        out.append(infinitive_);
        attachPronounAt(out, start, pronoun); // sentarme, reírse
    } else {
        tSpanishVerb::writeForm(tense, subject, subjunctiveVariant, out);
    }
}

void tComplexSpanishVerb::writeReflexiveCommand(std::int8_t subject,
                                                std::int32_t subjunctiveVariant,
                                                tFormBuffer& out) const {
    const std::string_view pronoun = reflexivePronoun(subject);
    const std::size_t start = out.size();
    tSpanishVerb::writeForm(TENSE_AFFIRMATIVE_COMMAND, subject, subjunctiveVariant, out);
    const std::size_t length = out.size() - start;
    switch (subject) {
    case SUBJECT_NOSOTROS: // sentemos -> sentémonos
        SPAN_ASSERT(length >= 1, "STRLEN(returnString)>=1");
        out.dropLast(1);
        attachPronounAt(out, start, pronoun);
        return;
    case SUBJECT_VOSOTROS: // sentad -> sentaos, vestid -> vestíos
        SPAN_ASSERT(length >= 2, "STRLEN(returnString)>=2");
        out.dropLast(1);
        if (out.back() == 'i')
            out.back() = letter::iAcute;
        out.append(pronoun);
        return;
    default: // sienta -> siéntate
        attachPronounAt(out, start, pronoun);
        return;
    }
}

int tComplexSpanishVerb::variantCount(std::int8_t tense) const {
    if (reflexive_ && (tense == TENSE_GERUND || tense == TENSE_PRESENT_PARTICIPLE))
        return 2; // the pronoun attached or before the verb
    return tSpanishVerb::variantCount(tense);
}

bool tComplexSpanishVerb::pronounStandsBefore(std::int8_t tense, std::int32_t subjunctiveVariant) {
    switch (tense) {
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
    tFormBuffer text;
    writeFullForm(tense, subject, subjunctiveVariant, text);
    return std::string(text.view());
}

void tComplexSpanishVerb::appendFullForm(std::int8_t tense, std::int8_t subject,
                                         std::int32_t subjunctiveVariant, std::string& out) const {
    tFormBuffer text;
    writeFullForm(tense, subject, subjunctiveVariant, text);
    out += text.view();
}

void tComplexSpanishVerb::writeFullForm(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant, tFormBuffer& out) const {
    SPAN_ASSERT(subject >= 0 && subject < SUBJECT_COUNT, "subject>=0 && subject<SUBJECT_COUNT");
    if (tense == TENSE_NEGATIVE_COMMAND)
        out.append("no ");
    if (reflexive_ && pronounStandsBefore(tense, subjunctiveVariant)) {
        out.append(reflexivePronoun(subject));
        out.append(' ');
    }
    writeForm(tense, subject, subjunctiveVariant, out);
    if (!suffix_.empty()) {
        out.append(' ');
        out.append(suffix_);
    }
}

// Built on first use: the compound tenses and the progressive of every verb
// need them, whatever the order in which static objects come to life.
const tComplexSpanishVerb& estarAuxiliary() {
    static const tComplexSpanishVerb estar("estar", STEM_CHANGE_NONE, RULE_LIKE_ESTAR, "");
    return estar;
}

const tComplexSpanishVerb& haberAuxiliary() {
    static const tComplexSpanishVerb haber("haber", STEM_CHANGE_NONE, RULE_LIKE_HABER, "");
    return haber;
}

std::string_view estarAuxiliaryForm(std::int8_t simpleTense, std::int8_t subject,
                                    std::int32_t subjunctiveVariant) {
    static const tAuxiliaryForms forms(estarAuxiliary());
    return forms.form(simpleTense, subject, subjunctiveVariant);
}

std::string_view haberAuxiliaryForm(std::int8_t simpleTense, std::int8_t subject,
                                    std::int32_t subjunctiveVariant) {
    static const tAuxiliaryForms forms(haberAuxiliary());
    return forms.form(simpleTense, subject, subjunctiveVariant);
}
