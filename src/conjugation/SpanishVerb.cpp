#include "conjugation/SpanishVerb.h"

#include "conjugation/AccentedLetters.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/SpanAssert.h"
#include "conjugation/StemChanges.h"

namespace {

// ---------------------------------------------------------------------------
// Analysis tables

// After a "g" the diphthong keeps the "u" sounded: avergüenzo, agüero.
const char* const diaeresisDiphthong = U_DIAERESIS "e";

// The ending tests, in the order they are made. An entry applies only to an
// infinitive of at least minimumLetters letters, so the three stages (five
// letters, four, three) fall out of the order. The order settles the
// overlaps: "ducir" before "cir", "guar" before "uar", "guir" and "quir"
// before "uir".
constexpr int CHOOSE_CER_ROUTINE = -2; // -zo or -zco: decided by chooseCerRoutine
struct tEndingTest {
    std::size_t minimumLetters;
    std::string_view ending;
    int routine;
};
const tEndingTest endingTests[] = {
    {5, "ducir", ROUTINE_DUCIR},        // conducir
    {4, "guar", ROUTINE_GUAR},          // averiguar
    {4, "guir", ROUTINE_GUIR},          // seguir
    {4, "quir", ROUTINE_QUIR},          // delinquir
    {4, "llir", ROUTINE_LLIR},          // bullir
    {4, "ller", ROUTINE_LLIR},          // (rare)
    {4, "cer", CHOOSE_CER_ROUTINE},     // vencer, conocer
    {4, "cir", CHOOSE_CER_ROUTINE},     // esparcir, lucir
    {3, "a" I_ACUTE "r", ROUTINE_AIR},  // embaír
    {3, "car", ROUTINE_CAR},            // buscar
    {3, "gar", ROUTINE_GAR},            // pagar
    {3, "zar", ROUTINE_ZAR},            // empezar
    {3, "gir", ROUTINE_GER},            // elegir
    {3, "ger", ROUTINE_GER},            // coger
    {3, "eer", ROUTINE_EER},            // leer
    {3, "oer", ROUTINE_EER},            // roer
    {3, "iar", ROUTINE_IAR},            // enviar
    {3, "uar", ROUTINE_UAR},            // continuar
    {3, N_TILDE "ir", ROUTINE_NIR},     // reñir
    {3, N_TILDE "er", ROUTINE_NIR},     // tañer
    {3, "uir", ROUTINE_UIR},            // construir
    {3, U_DIAERESIS "ir", ROUTINE_UIR}, // argüir
};

// The stem vowel: the vowel nearest the end of the root, never its last
// letter (prohib- yields its "i", reun- its "u"). The root has two letters
// at least.
std::size_t findStemVowel(const std::string& root) {
    for (std::size_t i = root.size() - 1; i-- > 0;)
        if (isVowel(root[i]))
            return i;
    return std::string::npos;
}

// The root split around its stem vowel, for a stem change of the given
// value. Stored data may hold any value: a kind without vowels (8 or a value
// outside the kinds), a root too short to hold a stem vowel before its last
// letter, or a root without one give no split.
struct tStemSplit {
    const tStemChangeKind* kind = nullptr;
    std::string before;
    std::string after;
};
bool splitAtStemVowel(const std::string& root, std::int8_t stemChange, tStemSplit& split) {
    split.kind = stemChangeKind(stemChange);
    if (split.kind == nullptr || split.kind->kind == STEM_CHANGE_NONE)
        return false;
    if (root.size() < 2)
        return false;
    const std::size_t position = findStemVowel(root);
    if (position == std::string::npos)
        return false;
    split.before = root.substr(0, position);
    split.after = root.substr(position + 1);
    return true;
}

// The root of the stressed present forms: "üe" after a g (avergüenzo), and
// a lone i stressed after a vowel and an h is in hiatus (rehíncho).
std::string stressedRoot(const tStemSplit& split, std::int8_t stemChange) {
    const bool afterG = !split.before.empty() && split.before.back() == 'g';
    const char* stressed = (stemChange == STEM_CHANGE_O_UE && afterG) ? diaeresisDiphthong
                                                                      : split.kind->stressedVowels;
    if (stemChange == STEM_CHANGE_E_I && endsInStrongVowelAndH(split.before))
        stressed = I_ACUTE;
    return split.before + stressed + split.after;
}

// The verbs with two accepted forms in the stressed persons of the present
// (and so of the present subjunctive and the commands): the verb's own
// stem change, one of the pair, gives variant 0, the other variant 1.
struct tSecondPresent {
    std::string_view infinitive;
    std::int8_t oneChange;
    std::int8_t otherChange;
};
const tSecondPresent secondPresents[] = {
    {"erguir", STEM_CHANGE_E_I, STEM_CHANGE_E_YE}, // irgo, yergo
};

// The tenses in which a second present gives a second form.
bool isSecondPresentTense(std::int8_t tense) {
    return tense == TENSE_PRESENT || tense == TENSE_PRESENT_SUBJUNCTIVE ||
           tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

// -cer/-cir: a consonant before the ending gives venzo, a vowel gives
// conozco, except for mecer, remecer and the -cocer verbs (mezo, cuezo).
// After an s the c already sounds as in -sco: evanesco, evanesca.
int chooseCerRoutine(const std::string& infinitive) {
    const char letterBeforeEnding = infinitive[infinitive.size() - 4];
    if (letterBeforeEnding == 's')
        return ROUTINE_NONE;
    if (!isVowel(letterBeforeEnding))
        return ROUTINE_CER_ZO;
    if (infinitive == "mecer" || infinitive == "remecer")
        return ROUTINE_CER_ZO;
    if (infinitive.size() < 5)
        return ROUTINE_CER_ZCO;
    if (endsWith(infinitive, "cocer"))
        return ROUTINE_CER_ZO;
    return ROUTINE_CER_ZCO;
}

// The ending type from the second-to-last letter. A text that is not an
// infinitive has no type; it is read as -ar so that every lookup stays valid.
std::int8_t endingTypeOf(const std::string& infinitive) {
    switch (infinitive[infinitive.size() - 2]) {
    case 'e':
    case letter::eAcute:
        return TYPE_ER;
    case 'i':
    case letter::iAcute:
        return TYPE_IR;
    default:
        return TYPE_AR;
    }
}

// The tense of haber in each compound tense, from the present perfect on.
const std::int8_t haberTenses[] = {
    TENSE_PRESENT,     TENSE_IMPERFECT,           TENSE_FUTURE,
    TENSE_CONDITIONAL, TENSE_PRESENT_SUBJUNCTIVE, TENSE_IMPERFECT_SUBJUNCTIVE,
};

// ---------------------------------------------------------------------------
// Question texts

const char* const presentSubjunctivePrompt = "(Es posible que...) ";
const char* const pastSubjunctivePrompt = "(Era posible que...) ";

constexpr unsigned tenseBit(int tense) {
    return 1u << tense;
}
constexpr unsigned anyTense = 0;
constexpr int anySubject = -1;
constexpr unsigned commandTenses =
    tenseBit(TENSE_AFFIRMATIVE_COMMAND) | tenseBit(TENSE_NEGATIVE_COMMAND);
// The tenses whose yo and él forms coincide.
constexpr unsigned sameYoAndElTenses =
    tenseBit(TENSE_IMPERFECT) | tenseBit(TENSE_CONDITIONAL) | tenseBit(TENSE_PRESENT_SUBJUNCTIVE) |
    tenseBit(TENSE_IMPERFECT_SUBJUNCTIVE) | tenseBit(TENSE_PLUPERFECT) |
    tenseBit(TENSE_CONDITIONAL_PERFECT) | tenseBit(TENSE_PERFECT_SUBJUNCTIVE) |
    tenseBit(TENSE_PLUPERFECT_SUBJUNCTIVE);

// One addition of hint: made when the tense is in tenses (or tenses is
// anyTense), the subject matches, the infinitive matches (nullptr: any) and,
// for notTypeEr rows, the verb is not an -er verb. variantText, when given,
// replaces text for every variant other than 0.
struct tHintRow {
    unsigned tenses;
    int subject;
    const char* infinitive;
    bool notTypeEr;
    const char* text;
    const char* variantText;
};
const tHintRow hintRows[] = {
    {commandTenses, SUBJECT_EL, nullptr, false, " Ud.", " Vd."},
    {commandTenses, SUBJECT_ELLOS, nullptr, false, " Uds.", " Vds."},
    {commandTenses, SUBJECT_TU, nullptr, false, " (por favor)", nullptr},
    {commandTenses, SUBJECT_VOSOTROS, nullptr, false, " (por favor)", nullptr},
    {sameYoAndElTenses, SUBJECT_YO, nullptr, false, " (yo)", nullptr},
    {sameYoAndElTenses, SUBJECT_EL, nullptr, false, " (" E_ACUTE "l)", nullptr},
    {tenseBit(TENSE_PRESENT), SUBJECT_NOSOTROS, nullptr, true, " (ahora)", nullptr},
    {tenseBit(TENSE_PRETERITE), SUBJECT_NOSOTROS, nullptr, true, " (ayer)", nullptr},
    {tenseBit(TENSE_PRESENT), SUBJECT_YO, "sentar", false, " (en aquella silla)", nullptr},
    {tenseBit(TENSE_PRESENT), SUBJECT_YO, "sentir", false, " (mal)", nullptr},
    {tenseBit(TENSE_PRETERITE), anySubject, "ir", false, " (al cine)", nullptr},
    {tenseBit(TENSE_PRETERITE), anySubject, "ser", false, " (rico(s))", nullptr},
    {anyTense, anySubject, "crear", false, " (una casa)", nullptr},
    {anyTense, anySubject, "creer", false, " (al estudiante)", nullptr},
};

// The tenses a routine may answer for. The others are built from forms of
// those (the compound tenses, the progressive, the negative command) or are
// the infinitive, so no routine is asked for them.
constexpr unsigned routineTenses =
    tenseBit(TENSE_PRESENT) | tenseBit(TENSE_IMPERFECT) | tenseBit(TENSE_PRETERITE) |
    tenseBit(TENSE_FUTURE) | tenseBit(TENSE_CONDITIONAL) | tenseBit(TENSE_PRESENT_SUBJUNCTIVE) |
    tenseBit(TENSE_IMPERFECT_SUBJUNCTIVE) | tenseBit(TENSE_AFFIRMATIVE_COMMAND) |
    tenseBit(TENSE_PRESENT_PARTICIPLE) | tenseBit(TENSE_PAST_PARTICIPLE);

bool tenseMatches(unsigned tenses, std::int8_t tense) {
    if (tenses == anyTense)
        return true;
    return tense >= 0 && tense < TENSE_COUNT && (tenses & tenseBit(tense)) != 0;
}

} // namespace

int routineIndexForEnding(const std::string& infinitive) {
    for (const tEndingTest& test : endingTests) {
        if (infinitive.size() < test.minimumLetters || !endsWith(infinitive, test.ending))
            continue;
        return test.routine == CHOOSE_CER_ROUTINE ? chooseCerRoutine(infinitive) : test.routine;
    }
    return ROUTINE_NONE;
}

// ---------------------------------------------------------------------------
// Analysis

tSpanishVerb::tSpanishVerb(const std::string& infinitive, std::int8_t stemChange, std::int8_t rule)
    : infinitive_(lowerCaseSpanish(infinitive)), rule_(rule), stemChange_(stemChange) {
    SPAN_ASSERT(infinitive_.size() >= 2, "STRLEN(infinitive)>=2");
    type_ = endingTypeOf(infinitive_);
    defaultRoot_ = infinitive_.substr(0, infinitive_.size() - 2);
    // podrir and repodrir keep their o only in the infinitive and the
    // participle: every other form is pudrir's, whatever the stem change.
    const bool pudrirRoot = rule_ != RULE_REGULAR && endsWith(infinitive_, "podrir");
    if (pudrirRoot)
        defaultRoot_[defaultRoot_.size() - 3] = 'u';
    stemChangedRoot_ = defaultRoot_;
    preteriteRoot_ = defaultRoot_;
    if (!pudrirRoot) {
        applyStemChange();
        applySecondPresent();
    }
    routineIndex_ = chooseRoutine();
    // Every compound form ends in the past participle: made once here, and
    // replaced by tComplexSpanishVerb where it has an irregular one.
    tFormBuffer participle;
    tSpanishVerb::writeForm(TENSE_PAST_PARTICIPLE, SUBJECT_YO, 0, participle);
    pastParticiple_ = participle.view();
}

// A stem change the root cannot take leaves the verb without one.
void tSpanishVerb::applyStemChange() {
    tStemSplit split;
    if (!splitAtStemVowel(defaultRoot_, stemChange_, split))
        return;
    stemChangedRoot_ = stressedRoot(split, stemChange_);
    // discernir and hendir keep their root in the -ir forms: discernió, hendió.
    if (!endsWith(infinitive_, "cernir") && !endsWith(infinitive_, "hendir"))
        preteriteRoot_ = split.before + split.kind->preteriteVowels + split.after;
}

void tSpanishVerb::applySecondPresent() {
    for (const tSecondPresent& row : secondPresents) {
        if (infinitive_ != row.infinitive)
            continue;
        std::int8_t other = STEM_CHANGE_NONE;
        if (stemChange_ == row.oneChange)
            other = row.otherChange;
        else if (stemChange_ == row.otherChange)
            other = row.oneChange;
        tStemSplit split;
        if (other != STEM_CHANGE_NONE && splitAtStemVowel(defaultRoot_, other, split))
            secondPresentRoot_ = stressedRoot(split, other);
    }
}

int tSpanishVerb::chooseRoutine() const {
    if (rule_ == RULE_REGULAR)
        return ROUTINE_NONE;
    const tModelVerb* model = modelVerbOfRule(rule_);
    if (model != nullptr && infinitive_.size() >= model->minimumLetters)
        return model->routine;
    // RULE_BY_ENDING, a model too long for this infinitive, or a stored
    // value that is no rule at all.
    return routineIndexForEnding(infinitive_);
}

// ---------------------------------------------------------------------------
// Forms

const std::string& tSpanishVerb::rootFor(std::int8_t tense, std::int8_t subject,
                                         std::int32_t variant) const {
    const bool stressedSubject = subject == SUBJECT_YO || subject == SUBJECT_TU ||
                                 subject == SUBJECT_EL || subject == SUBJECT_ELLOS;
    if ((tense == TENSE_PRESENT || tense == TENSE_PRESENT_SUBJUNCTIVE) && stressedSubject)
        return (variant != 0 && !secondPresentRoot_.empty()) ? secondPresentRoot_
                                                             : stemChangedRoot_;
    if (type_ == TYPE_IR) {
        const bool plural = subject == SUBJECT_NOSOTROS || subject == SUBJECT_VOSOTROS;
        const bool thirdPerson = subject == SUBJECT_EL || subject == SUBJECT_ELLOS;
        if ((tense == TENSE_PRESENT_SUBJUNCTIVE && plural) ||
            (tense == TENSE_PRETERITE && thirdPerson) || tense == TENSE_PRESENT_PARTICIPLE)
            return preteriteRoot_;
    }
    return defaultRoot_;
}

std::string tSpanishVerb::form(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant) const {
    tFormBuffer text;
    writeForm(tense, subject, subjunctiveVariant, text);
    return std::string(text.view());
}

void tSpanishVerb::appendForm(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string& out) const {
    tFormBuffer text;
    writeForm(tense, subject, subjunctiveVariant, text);
    out += text.view();
}

void tSpanishVerb::writeForm(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, tFormBuffer& out) const {
    writeConjugated(tense, subject, subjunctiveVariant, rootFor(tense, subject, subjunctiveVariant),
                    out);
}

std::string tSpanishVerb::conjugate(std::int8_t tense, std::int8_t subject,
                                    std::int32_t subjunctiveVariant,
                                    const std::string& root) const {
    tFormBuffer text;
    writeConjugated(tense, subject, subjunctiveVariant, root, text);
    return std::string(text.view());
}

// The parts of a form are written one after the other; a form that builds
// on another (the subjunctives, the compound tenses, the commands) writes
// that one and trims or extends it where it stands.
void tSpanishVerb::writeConjugated(std::int8_t tense, std::int8_t subject,
                                   std::int32_t subjunctiveVariant, std::string_view root,
                                   tFormBuffer& out) const {
    if (routineIndex_ >= 0 && routineIndex_ < ROUTINE_COUNT && tenseMatches(routineTenses, tense)) {
        const Routine routine = irregularRoutineTable[routineIndex_];
        const tFormParts irregular = (this->*routine)(tense, subject, subjunctiveVariant, root);
        if (!irregular.empty()) {
            irregular.appendTo(out);
            return;
        }
    }
    switch (tense) {
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        out.append(root);
        out.append(regularEndingView(type_, TENSE_INFINITIVE, subject, 0));
        out.append(ending(tense, subject, subjunctiveVariant));
        return;
    case TENSE_PRESENT_SUBJUNCTIVE:
        writePresentSubjunctive(subject, root, out);
        return;
    case TENSE_IMPERFECT_SUBJUNCTIVE:
        writeImperfectSubjunctive(subject, subjunctiveVariant, out);
        return;
    case TENSE_PRESENT_PERFECT:
    case TENSE_PLUPERFECT:
    case TENSE_FUTURE_PERFECT:
    case TENSE_CONDITIONAL_PERFECT:
    case TENSE_PERFECT_SUBJUNCTIVE:
    case TENSE_PLUPERFECT_SUBJUNCTIVE:
        writeCompoundForm(tense, subject, subjunctiveVariant, out);
        return;
    case TENSE_GERUND:
        out.append(estarAuxiliaryForm(TENSE_PRESENT, subject, 0));
        out.append(' ');
        writeForm(TENSE_PRESENT_PARTICIPLE, subject, subjunctiveVariant, out);
        return;
    case TENSE_AFFIRMATIVE_COMMAND:
        writeAffirmativeCommand(subject, subjunctiveVariant, out);
        return;
    case TENSE_NEGATIVE_COMMAND:
        writeForm(TENSE_PRESENT_SUBJUNCTIVE, subject, subjunctiveVariant, out);
        return;
    case TENSE_INFINITIVE:
        out.append(infinitive_);
        return;
    default: // present, imperfect, preterite and the participles
        out.append(root);
        out.append(ending(tense, subject, subjunctiveVariant));
        return;
    }
}

// Follows the yo present of the same root: tengo -> tenga, duermo ->
// duerma, and with the -ir root durmamos.
void tSpanishVerb::writePresentSubjunctive(std::int8_t subject, std::string_view root,
                                           tFormBuffer& out) const {
    const std::size_t start = out.size();
    writeConjugated(TENSE_PRESENT, SUBJECT_YO, 0, root, out);
    SPAN_ASSERT(out.size() > start, "STRLEN(str)>0");
    out.dropLast(1);
    out.append(ending(TENSE_PRESENT_SUBJUNCTIVE, subject, 0));
}

// Follows the ellos preterite (durmieron -> durmiera) with the verb's own ending.
void tSpanishVerb::writeImperfectSubjunctive(std::int8_t subject, std::int32_t subjunctiveVariant,
                                             tFormBuffer& out) const {
    const std::size_t start = out.size();
    writeForm(TENSE_PRETERITE, SUBJECT_ELLOS, 0, out);
    SPAN_ASSERT(out.size() - start >= 4, "STRLEN(str)>=4");
    out.dropLast(4);
    out.append(ending(TENSE_IMPERFECT_SUBJUNCTIVE, subject, subjunctiveVariant));
}

// haber in the matching simple tense, then this verb's own past participle.
void tSpanishVerb::writeCompoundForm(std::int8_t tense, std::int8_t subject,
                                     std::int32_t subjunctiveVariant, tFormBuffer& out) const {
    const std::int8_t haberTense = haberTenses[tense - TENSE_PRESENT_PERFECT];
    out.append(haberAuxiliaryForm(haberTense, subject, subjunctiveVariant));
    out.append(' ');
    out.append(pastParticiple_);
}

// The variant is that of the present the command comes from (¡irgue!, ¡yergue!).
void tSpanishVerb::writeAffirmativeCommand(std::int8_t subject, std::int32_t variant,
                                           tFormBuffer& out) const {
    if (subject == SUBJECT_TU) {
        writeForm(TENSE_PRESENT, SUBJECT_EL, variant, out);
    } else if (subject == SUBJECT_VOSOTROS) {
        // the root and the vowel of the infinitive: hablad, reíd, and pudrid for podrir
        out.append(defaultRoot_);
        out.append(infinitive_[infinitive_.size() - 2]);
        out.append('d');
    } else {
        writeForm(TENSE_PRESENT_SUBJUNCTIVE, subject, variant, out);
    }
}

std::string tSpanishVerb::moodPrompt(std::int8_t tense) const {
    switch (tense) {
    case TENSE_PRESENT_SUBJUNCTIVE:
    case TENSE_PERFECT_SUBJUNCTIVE:
        return presentSubjunctivePrompt;
    case TENSE_IMPERFECT_SUBJUNCTIVE:
    case TENSE_PLUPERFECT_SUBJUNCTIVE:
        return pastSubjunctivePrompt;
    default:
        return std::string();
    }
}

std::string tSpanishVerb::hint(std::int8_t tense, std::int8_t subject, std::int32_t variant) const {
    std::string text;
    for (const tHintRow& row : hintRows) {
        if (!tenseMatches(row.tenses, tense))
            continue;
        if (row.subject != anySubject && row.subject != subject)
            continue;
        if (row.infinitive != nullptr && infinitive_ != row.infinitive)
            continue;
        if (row.notTypeEr && type_ == TYPE_ER)
            continue;
        text += (variant != 0 && row.variantText != nullptr) ? row.variantText : row.text;
    }
    return text;
}

bool tSpanishVerb::hasSecondPresentIn(std::int8_t tense) const {
    return !secondPresentRoot_.empty() && isSecondPresentTense(tense);
}

int tSpanishVerb::variantCount(std::int8_t tense) const {
    if (hasSecondPresentIn(tense))
        return 2;
    return (tense == TENSE_IMPERFECT_SUBJUNCTIVE || tense == TENSE_PLUPERFECT_SUBJUNCTIVE) ? 2 : 1;
}

// Only a second present can give a variant equal to the first (erguimos):
// that one is not a form of its own.
bool tSpanishVerb::hasVariant(std::int8_t tense, std::int8_t subject, std::int32_t variant) const {
    if (variant == 0)
        return true;
    if (variant < 0 || variant >= variantCount(tense))
        return false;
    if (!hasSecondPresentIn(tense))
        return true;
    return form(tense, subject, variant) != form(tense, subject, 0);
}

// ---------------------------------------------------------------------------
// Helpers of the routines

std::string_view tSpanishVerb::ending(std::int8_t tense, std::int8_t subject,
                                      std::int32_t subjunctiveVariant) const {
    return regularEndingView(type_, tense, subject, subjunctiveVariant);
}
