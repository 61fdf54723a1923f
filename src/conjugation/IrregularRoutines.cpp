// The routines of the irregular model verbs and of the spelling families.
// Each answers with the pieces of a finished one-word form where its verb
// departs from the regular conjugation, and with no pieces everywhere else,
// so that the core goes on with the regular form. The pieces are views of
// the verb's roots and of constant texts: a routine builds no text itself.

#include <algorithm>
#include <array>
#include <string_view>

#include "conjugation/AccentedLetters.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanAssert.h"
#include "conjugation/SpanishVerb.h"

namespace {

// What a routine puts after its stem for one subject: a literal, or a
// literal followed by the regular ending. A piece that does not exist means
// the routine has no form for that subject.
struct tPiece {
    // Points at a string literal in the tables below, so a piece owns nothing and can be copied
    // freely.
    std::string_view text;
    // When false, text closes the form. When true, the regular ending of the tense and person
    // follows it.
    bool takesEnding;
    // Keeps "no form here" apart from an empty text: plusEnding("") exists and means the stem with
    // the regular ending straight after it, as in d + es = des.
    bool exists;
};
constexpr tPiece lit(std::string_view text) {
    return {text, false, true};
}
constexpr tPiece plusEnding(std::string_view text) {
    return {text, true, true};
}
// In a table this leaves the person to the regular conjugation: darPresent has it for tú, since
// das needs no help.
constexpr tPiece none{std::string_view(), false, false};

// One piece per subject: yo, tú, él, nosotros, vosotros, ellos.
using tSubjectPieces = std::array<tPiece, SUBJECT_COUNT>;

// Closes the forms of all six persons, so no regular ending is added to them. Suits tenses whose
// endings differ from the regular ones, such as the strong preterites.
constexpr tSubjectPieces literals(std::string_view yo, std::string_view tu, std::string_view el,
                                  std::string_view nosotros, std::string_view vosotros,
                                  std::string_view ellos) {
    return {lit(yo), lit(tu), lit(el), lit(nosotros), lit(vosotros), lit(ellos)};
}
// For a tense where just the stem is irregular: haber passes "ay", and h + ay + a gives haya, h +
// ay + amos gives hayamos.
constexpr tSubjectPieces everySubjectPlusEnding(std::string_view text) {
    return {plusEnding(text), plusEnding(text), plusEnding(text),
            plusEnding(text), plusEnding(text), plusEnding(text)};
}

// The preterites that several routines share.
constexpr tSubjectPieces uvePreterite =
    literals("uve", "uviste", "uvo", "uvimos", "uvisteis", "uvieron"); // anduve, estuve, tuve
// These endings follow a stem that ends in a vowel. The accent keeps the i a syllable of its own
// (ca + íste = caíste), and between two vowels the i is written y (ca + yó = cayó).
constexpr tSubjectPieces yPreterite =
    literals(I_ACUTE, I_ACUTE "ste", "y" O_ACUTE, I_ACUTE "mos", I_ACUTE "steis",
             "yeron"); // caí, oí, leí, embaí
// Without accents because the yo and él forms have one syllable: d + i, v + io. Prefixed verbs
// need other forms and must not use this table.
constexpr tSubjectPieces plainIPreterite =
    literals("i", "iste", "io", "imos", "isteis", "ieron"); // di, vi
// Holds whole words, so the stem put before it has to be empty for the bare verbs; irregularSer
// cuts the s of its root for that reason.
constexpr tSubjectPieces fuiPreterite =
    literals("fui", "fuiste", "fue", "fuimos", "fuisteis", "fueron"); // ir, ser

// The model verbs.
constexpr tSubjectPieces caberPreterite =
    literals("cupe", "cupiste", "cupo", "cupimos", "cupisteis", "cupieron");
// d + oy and d + ais; the second is listed because the regular ending would write áis, and dais
// has one syllable. The four gaps are regular: das, da, damos, dan.
constexpr tSubjectPieces darPresent = {lit("oy"), none, none, none, lit("ais"), none};
// The accent sets dé apart from the preposition de. The entries with an empty text put the regular
// ending directly on the stem (d + emos = demos), so those persons do not depend on the irregular
// yo form doy.
constexpr tSubjectPieces darPresentSubjunctive = {
    lit(E_ACUTE), plusEnding(""), lit(E_ACUTE), plusEnding(""), lit("eis"), plusEnding(""),
};
// desdar: the prefix gives the one-syllable forms of dar a second syllable,
// so they are stressed on the last and write the accent (desdás, desdé, desdió).
constexpr tSubjectPieces prefixedDarPresent = {
    lit("oy"), lit(A_ACUTE "s"), lit(A_ACUTE), none, lit(A_ACUTE "is"), lit(A_ACUTE "n"),
};
// With the stem desd this gives desdí and desdió, where the bare verb writes di and dio.
constexpr tSubjectPieces prefixedDarPreterite =
    literals(I_ACUTE, "iste", "i" O_ACUTE, "imos", "isteis", "ieron");
// Nosotros alone keeps the regular ending here, desd + emos, because its stress falls on the
// syllable before the last and needs no accent.
constexpr tSubjectPieces prefixedDarPresentSubjunctive = {
    lit(E_ACUTE),   lit(E_ACUTE "s"),  lit(E_ACUTE),
    plusEnding(""), lit(E_ACUTE "is"), lit(E_ACUTE "n"),
};
// The stem is the root without its last two letters: d + igo, d + ic + es = dices. Nosotros and
// vosotros keep the e of the root and are left regular: decimos, decís.
constexpr tSubjectPieces decirPresent = {
    lit("igo"), plusEnding("ic"), plusEnding("ic"), none, none, plusEnding("ic"),
};
// Ellos ends in jeron, not jieron: after this j the i of the ending is not written. The tables for
// traer and -ducir do the same.
constexpr tSubjectPieces decirPreterite =
    literals("ije", "ijiste", "ijo", "ijimos", "ijisteis", "ijeron");
// The stress is on the last syllable, hence est + ás and est + án. The regular forms estamos and
// estáis already have it there and are left out.
constexpr tSubjectPieces estarPresent = {
    lit("oy"), lit(A_ACUTE "s"), lit(A_ACUTE), none, none, lit(A_ACUTE "n"),
};
// Nosotros and vosotros take the regular ending right after the stem, est + emos and est + éis,
// instead of being left out, so they do not rest on the yo form estoy.
constexpr tSubjectPieces estarPresentSubjunctive = {
    lit(E_ACUTE), lit(E_ACUTE "s"), lit(E_ACUTE), plusEnding(""), plusEnding(""), lit(E_ACUTE "n"),
};
// The stem is h alone, so habéis has to bring back the ab of the root while hemos does without it.
constexpr tSubjectPieces haberPresent = literals("e", "as", "a", "emos", "ab" E_ACUTE "is", "an");
constexpr tSubjectPieces haberPreterite =
    literals("ube", "ubiste", "ubo", "ubimos", "ubisteis", "ubieron");
// The él form is spelled with z because c before o would have the sound of k: h + izo. The other
// persons have e or i after the consonant and keep c.
constexpr tSubjectPieces hacerPreterite =
    literals("ice", "iciste", "izo", "icimos", "icisteis", "icieron");
// rehíce, rehízo: the stressed i after a vowel and the h of the prefix.
constexpr tSubjectPieces hacerPreteriteInHiatus =
    literals(I_ACUTE "ce", "iciste", I_ACUTE "zo", "icimos", "icisteis", "icieron");
// Whole words, as the root of ir is empty; vais has one syllable and so lacks the accent of a
// regular áis.
constexpr tSubjectPieces irPresent = literals("voy", "vas", "va", "vamos", "vais", "van");
// Only nosotros is stressed on the third syllable from the end, which makes its accent obligatory:
// íbamos.
constexpr tSubjectPieces irImperfect =
    literals("iba", "ibas", "iba", I_ACUTE "bamos", "ibais", "iban");
// Gives ve and vamos; for the other persons the routine returns no parts and the core supplies the
// command.
constexpr tSubjectPieces irAffirmativeCommand = {none, lit("ve"), none, lit("vamos"), none, none};
// With the root o: o + igo, o + yes. Nosotros needs its accent to keep o and i in separate
// syllables, oímos, and vosotros gets one from the regular ending, o + ís.
constexpr tSubjectPieces oirPresent = {
    lit("igo"), lit("yes"), lit("ye"), lit(I_ACUTE "mos"), none, lit("yen"),
};
constexpr tSubjectPieces poderPreterite =
    literals("ude", "udiste", "udo", "udimos", "udisteis", "udieron");
constexpr tSubjectPieces ponerPreterite =
    literals("use", "usiste", "uso", "usimos", "usisteis", "usieron");
constexpr tSubjectPieces quererPreterite =
    literals("ise", "isiste", "iso", "isimos", "isisteis", "isieron");
// The stem is the root without its e: r + í + o = río, r + í + es = ríes. Nosotros writes that e
// back, r + eímos, and vosotros is regular on the full root, re + ís.
constexpr tSubjectPieces reirPresent = {
    plusEnding(I_ACUTE), plusEnding(I_ACUTE), plusEnding(I_ACUTE), lit("e" I_ACUTE "mos"), none,
    plusEnding(I_ACUTE),
};
// The third persons lose the e of the root: r + ió, r + ieron. The other persons write it again
// and accent the i that follows it, as in r + eíste = reíste.
constexpr tSubjectPieces reirPreterite = literals("e" I_ACUTE, "e" I_ACUTE "ste", "i" O_ACUTE,
                                                  "e" I_ACUTE "mos", "e" I_ACUTE "steis", "ieron");
// riamos and riáis are not stressed on the i, so they are built here as r + i + amos and r + i +
// áis. The remaining persons, ría and the like, are left to the regular path.
constexpr tSubjectPieces reirPresentSubjunctive = {
    none, none, none, plusEnding("i"), plusEnding("i"), none,
};
constexpr tSubjectPieces saberPreterite =
    literals("upe", "upiste", "upo", "upimos", "upisteis", "upieron");
// Whole words: the stem that goes before them is the root with its s cut off, which is empty for
// ser.
constexpr tSubjectPieces serPresent = literals("soy", "eres", "es", "somos", "sois", "son");
// éramos is stressed on the third syllable from the end and takes the accent; the other persons do
// not need one.
constexpr tSubjectPieces serImperfect =
    literals("era", "eras", "era", E_ACUTE "ramos", "erais", "eran");
// Serves both verbs because the first consonant stays in the stem: t + engo and v + engo, t + ien
// + es and v + ien + es. Nosotros and vosotros have neither change and stay regular.
constexpr tSubjectPieces tenerVenirPresent = {
    lit("engo"), plusEnding("ien"), plusEnding("ien"), none, none, plusEnding("ien"),
};
// Unlike most strong preterites here, this one follows the uncut root: tra + je, tra + jeron.
constexpr tSubjectPieces traerPreterite =
    literals("je", "jiste", "jo", "jimos", "jisteis", "jeron");
constexpr tSubjectPieces venirPreterite =
    literals("ine", "iniste", "ino", "inimos", "inisteis", "inieron");
// veis is listed to avoid the accent of the regular éis on a word of one syllable. ves, ve, vemos
// and ven are regular.
constexpr tSubjectPieces verPresent = {lit("eo"), none, none, none, lit("eis"), none};
// prevés, prevé, prevén; prevéis is regular.
constexpr tSubjectPieces prefixedVerPresent = {
    lit("eo"), lit(E_ACUTE "s"), lit(E_ACUTE), none, none, lit(E_ACUTE "n"),
};

// The spelling families.
constexpr tSubjectPieces ducirPreterite =
    literals("duje", "dujiste", "dujo", "dujimos", "dujisteis", "dujeron");
// Expects a stem that has already lost its final i: env + í + o = envío. Given the whole root it
// would write the letter twice. enviamos and enviáis are stressed on the ending and stay regular.
constexpr tSubjectPieces accentedIPresent = {
    plusEnding(I_ACUTE), plusEnding(I_ACUTE), plusEnding(I_ACUTE), none, none, plusEnding(I_ACUTE),
};
// The same arrangement for u: act + ú + o = actúo, with actuamos and actuáis left regular.
constexpr tSubjectPieces accentedUPresent = {
    plusEnding(U_ACUTE), plusEnding(U_ACUTE), plusEnding(U_ACUTE), none, none, plusEnding(U_ACUTE),
};
// Takes the whole root, not the shortened one of the present tables: envi + emos = enviemos, actu
// + éis = actuéis.
constexpr tSubjectPieces unstressedPresentSubjunctive = {
    none, none, none, plusEnding(""), plusEnding(""), none,
};
// After ll or ñ the i of ió and ieron is not written: bull + ó = bulló, gruñ + eron = gruñeron.
// The other persons keep their i, as in bulliste, and are regular.
constexpr tSubjectPieces llirPreterite = {none, none, lit(O_ACUTE), none, none, lit("eron")};
// The u comes before these pieces as the second part of the stem: constr + u + y + o = construyo.
// construimos and construís have no y and are left out.
constexpr tSubjectPieces uirPresent = {
    plusEnding("y"), plusEnding("y"), plusEnding("y"), none, none, plusEnding("y"),
};
// Only the third persons put the i between two vowels and turn it into y: constr + u + yó, constr
// + u + yeron.
constexpr tSubjectPieces uirPreterite = {none, none, lit("y" O_ACUTE), none, none, lit("yeron")};
// The unstressed persons of the present subjunctive, which cannot follow a
// yo form that writes the accent: rehúyo, but rehuyamos.
constexpr tSubjectPieces uirPresentSubjunctive = {
    none, none, none, plusEnding("y"), plusEnding("y"), none,
};

// Gives one form as a stem and a piece of a table, with the regular ending
// of the given type where the piece asks for it. The stem may come in two
// parts (argu- is argü- without its last letter, then "u").
class tFormMaker {
  public:
    tFormMaker(std::int8_t type, std::int8_t tense, std::int8_t subject,
               std::int32_t subjunctiveVariant)
        : type_(type), tense_(tense), subject_(subject), subjunctiveVariant_(subjunctiveVariant) {}

    // For a stem in one part; the empty second part adds no letters to the form.
    tFormParts operator()(std::string_view stem, const tSubjectPieces& pieces) const {
        return (*this)(stem, std::string_view(), pieces);
    }
    // Assembles up to four parts without joining them: arg, u, y, o stand for arguyo. The parts
    // are views, so the verb that owns the stem has to outlive their use.
    tFormParts operator()(std::string_view stem, std::string_view stemEnd,
                          const tSubjectPieces& pieces) const {
        // This test must stay ahead of the lookup, because the table has entries for subjects 0 to
        // SUBJECT_COUNT - 1 and nothing beyond.
        if (subject_ < 0 || subject_ >= SUBJECT_COUNT)
            return {}; // the regular path reports the bad subject
        const tPiece& piece = pieces[subjectSlot(subject_)];
        // Empty parts are the agreed sign for "regular here", so a gap in a table needs no
        // handling in the routines.
        if (!piece.exists)
            return {};
        if (!piece.takesEnding)
            return {stem, stemEnd, piece.text};
        return {stem, stemEnd, piece.text, ending(type_)};
    }
    // For a stem shared by every person of a tense: s, abr and é give sabré. The subject is not
    // tested here as it is in the table lookup; it goes to regularEndingView as received.
    tFormParts withEnding(std::string_view stem, std::string_view stemEnd = {}) const {
        return {stem, stemEnd, ending(type_)};
    }
    // andar, dar and estar take the -er imperfect subjunctive: anduviera.
    tFormParts withErEnding(std::string_view stem, std::string_view stemEnd = {}) const {
        // The type is fixed because the verb's own would choose the -ar ending: and + uvi + era
        // has to give anduviera, not a form in -ara.
        return {stem, stemEnd, ending(TYPE_ER)};
    }

  private:
    // The type is a parameter so that a form can borrow the ending of another conjugation while
    // tense, person and subjunctive variant stay those of the form being made.
    std::string_view ending(std::int8_t type) const {
        return regularEndingView(type, tense_, subject_, subjunctiveVariant_);
    }

    std::int8_t type_;
    std::int8_t tense_;
    std::int8_t subject_;
    // Not interpreted here: it is handed on so that the ending matches the variant of the
    // subjunctive that was requested.
    std::int32_t subjunctiveVariant_;
};

// The two tenses share one shortened stem in these verbs, so a routine answers them together: cabr
// + é and cabr + ía.
bool isFutureOrConditional(std::int8_t tense) {
    return tense == TENSE_FUTURE || tense == TENSE_CONDITIONAL;
}

// Text without its last letters; the ending that chose the routine
// guarantees they are there.
std::string_view withoutLast(std::string_view text, std::size_t letters) {
    // Cutting at most the size of the text gives an empty view for a text that is too short; a
    // plain subtraction of unsigned sizes would wrap round.
    return text.substr(0, text.size() - std::min(letters, text.size()));
}

// Tells a bare verb of one syllable from a prefixed one by its root: d and v hold no vowel, while
// desd and prev do. An empty text gives false.
bool holdsVowel(std::string_view text) {
    return std::any_of(text.begin(), text.end(), isVowel);
}

// The tú command of tener, venir, poner: ten, ven, pon, but a prefixed
// verb is stressed on the last syllable and writes the accent (contén,
// prevén, compón).
tFormParts tuCommand(std::string_view base, std::string_view plain, std::string_view accented) {
    // The base of the bare verbs is one letter, t, v or p. contener leaves cont, four letters, so
    // the accented piece is taken: cont + én.
    return {base, (base.size() > 1 ? accented : plain)};
}

} // namespace

// Gives the part of the root that an irregular table builds on: cutting 2 from ten leaves t. The
// result is a view into defaultRoot_, not a text of its own, and is valid no longer than that
// root.
std::string_view tSpanishVerb::cutDefaultRoot(std::size_t letters,
                                              const char* conditionText) const {
    // Has to precede the cut: with a root shorter than letters the subtraction below would wrap
    // and the view would not be shortened as intended.
    SPAN_ASSERT(defaultRoot_.size() >= letters, conditionText);
    // The cut is made on a view so that the result refers to the verb's own root; a view of a
    // temporary string would dangle after the return.
    return std::string_view(defaultRoot_).substr(0, defaultRoot_.size() - letters);
}

// The position in the table is the ROUTINE_ value, so the rows must keep the order of those
// constants. A row too few would leave a null pointer at the end without a compile error. -llir
// and -ñir verbs share one routine, and the families that only respell the root each get an
// instance of one template.
const tSpanishVerb::Routine tSpanishVerb::irregularRoutineTable[ROUTINE_COUNT] = {
    &tSpanishVerb::irregularAndar,                   // ROUTINE_ANDAR
    &tSpanishVerb::irregularAsir,                    // ROUTINE_ASIR
    &tSpanishVerb::irregularCaer,                    // ROUTINE_CAER
    &tSpanishVerb::irregularDar,                     // ROUTINE_DAR
    &tSpanishVerb::irregularEstar,                   // ROUTINE_ESTAR
    &tSpanishVerb::irregularIr,                      // ROUTINE_IR
    &tSpanishVerb::irregularOir,                     // ROUTINE_OIR
    &tSpanishVerb::irregularSalir,                   // ROUTINE_SALIR
    &tSpanishVerb::irregularTraer,                   // ROUTINE_TRAER
    &tSpanishVerb::irregularVer,                     // ROUTINE_VER
    &tSpanishVerb::irregularSer,                     // ROUTINE_SER
    &tSpanishVerb::irregularReir,                    // ROUTINE_REIR
    &tSpanishVerb::irregularDecir,                   // ROUTINE_DECIR
    &tSpanishVerb::irregularHaber,                   // ROUTINE_HABER
    &tSpanishVerb::irregularHacer,                   // ROUTINE_HACER
    &tSpanishVerb::irregularPoder,                   // ROUTINE_PODER
    &tSpanishVerb::irregularPoner,                   // ROUTINE_PONER
    &tSpanishVerb::irregularQuerer,                  // ROUTINE_QUERER
    &tSpanishVerb::irregularSaber,                   // ROUTINE_SABER
    &tSpanishVerb::irregularTener,                   // ROUTINE_TENER
    &tSpanishVerb::irregularVenir,                   // ROUTINE_VENIR
    &tSpanishVerb::irregularCaber,                   // ROUTINE_CABER
    &tSpanishVerb::spellingDucir,                    // ROUTINE_DUCIR
    &tSpanishVerb::spellingRootEnd<ROUTINE_GUAR>,    // ROUTINE_GUAR
    &tSpanishVerb::spellingRootEnd<ROUTINE_GUIR>,    // ROUTINE_GUIR
    &tSpanishVerb::spellingRootEnd<ROUTINE_QUIR>,    // ROUTINE_QUIR
    &tSpanishVerb::spellingLlir,                     // ROUTINE_LLIR
    &tSpanishVerb::spellingRootEnd<ROUTINE_CER_ZO>,  // ROUTINE_CER_ZO
    &tSpanishVerb::spellingRootEnd<ROUTINE_CER_ZCO>, // ROUTINE_CER_ZCO
    &tSpanishVerb::spellingAir,                      // ROUTINE_AIR
    &tSpanishVerb::spellingRootEnd<ROUTINE_CAR>,     // ROUTINE_CAR
    &tSpanishVerb::spellingRootEnd<ROUTINE_GAR>,     // ROUTINE_GAR
    &tSpanishVerb::spellingRootEnd<ROUTINE_ZAR>,     // ROUTINE_ZAR
    &tSpanishVerb::spellingRootEnd<ROUTINE_GER>,     // ROUTINE_GER
    &tSpanishVerb::spellingEer,                      // ROUTINE_EER
    &tSpanishVerb::spellingIar,                      // ROUTINE_IAR
    &tSpanishVerb::spellingUar,                      // ROUTINE_UAR
    &tSpanishVerb::spellingLlir,                     // ROUTINE_NIR
    &tSpanishVerb::spellingUir,                      // ROUTINE_UIR
};

// ---------------------------------------------------------------------------
// The irregular model verbs

tFormParts tSpanishVerb::irregularAndar(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    // The pieces go on the whole root: and + uve, and + uvi + era. Outside the two tenses below no
    // parts are returned, so ando and andaré come from the regular path.
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    if (tense == TENSE_PRETERITE)
        return make(defaultRoot_, uvePreterite);
    if (tense == TENSE_IMPERFECT_SUBJUNCTIVE)
        return make.withErEnding(defaultRoot_, "uvi");
    return {};
}

// One form departs from the regular present: as + go = asgo. It is built on the root argument, not
// on defaultRoot_ as in most of the model verbs.
tFormParts tSpanishVerb::irregularAsir(std::int8_t tense, std::int8_t subject,
                                       std::int32_t /*subjunctiveVariant*/,
                                       std::string_view root) const {
    if (tense == TENSE_PRESENT && subject == SUBJECT_YO)
        return {root, "go"};
    return {};
}

// Three letters are cut because even the first consonant changes its spelling, from c to qu. For
// caber the base is then empty and the pieces are whole words: quepo, cupe, cabr + é.
tFormParts tSpanishVerb::irregularCaber(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(3, "STRLEN(defaultRoot)>=3");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    if (tense == TENSE_PRESENT && subject == SUBJECT_YO)
        return {base, "quepo"};
    if (tense == TENSE_PRETERITE)
        return make(base, caberPreterite);
    if (isFutureOrConditional(tense))
        return make.withEnding(base, "cabr");
    return {};
}

// Works on the uncut root, so compounds follow by themselves: ca + igo = caigo, deca + igo =
// decaigo. The accent of ca + ído keeps the two vowels in separate syllables.
tFormParts tSpanishVerb::irregularCaer(std::int8_t tense, std::int8_t subject,
                                       std::int32_t subjunctiveVariant,
                                       std::string_view /*root*/) const {
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        // Both branches name tFormParts because a conditional expression cannot take a bare pair
        // of braces as an operand; the same holds in the routines that follow.
        return subject == SUBJECT_YO ? tFormParts(defaultRoot_, "igo") : tFormParts();
    case TENSE_PRETERITE:
        return make(defaultRoot_, yPreterite);
    case TENSE_PRESENT_PARTICIPLE:
        return {defaultRoot_, "yendo"};
    case TENSE_PAST_PARTICIPLE:
        return {defaultRoot_, I_ACUTE "do"};
    default:
        return {};
    }
}

// Chooses between the tables for dar and for a prefixed verb by the vowel test on the root: d
// gives d + io = dio, desd gives desd + ió = desdió.
tFormParts tSpanishVerb::irregularDar(std::int8_t tense, std::int8_t subject,
                                      std::int32_t subjunctiveVariant,
                                      std::string_view /*root*/) const {
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    const bool prefixed = holdsVowel(defaultRoot_);
    switch (tense) {
    case TENSE_PRESENT:
        return make(defaultRoot_, prefixed ? prefixedDarPresent : darPresent);
    case TENSE_PRETERITE:
        return make(defaultRoot_, prefixed ? prefixedDarPreterite : plainIPreterite);
    case TENSE_PRESENT_SUBJUNCTIVE:
        return make(defaultRoot_, prefixed ? prefixedDarPresentSubjunctive : darPresentSubjunctive);
    case TENSE_IMPERFECT_SUBJUNCTIVE:
        // One piece serves bare and prefixed verbs, since the stress lies in the ending: d + i +
        // era, desd + i + era.
        return make.withErEnding(defaultRoot_, "i");
    default:
        return {};
    }
}

// Cutting two letters turns dec into d and bendec into bend, so one set of tables gives digo and
// bendigo, dije and bendije. The whole infinitive then decides the few forms in which the
// compounds part from decir.
tFormParts tSpanishVerb::irregularDecir(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    // bendecir and maldecir keep the regular future and past participle.
    const bool blessOrCurse = infinitive_ == "bendecir" || infinitive_ == "maldecir";
    switch (tense) {
    case TENSE_PRESENT:
        return make(base, decirPresent);
    case TENSE_PRETERITE:
        return make(base, decirPreterite);
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        // decir shortens its stem, d + ir + é = diré; for the two exceptions the empty parts let
        // the regular path build bendeciré.
        return blessOrCurse ? tFormParts() : make.withEnding(base, "ir");
    case TENSE_AFFIRMATIVE_COMMAND:
        // Compares the infinitive itself because di belongs to decir alone; a compound such as
        // predecir gets no parts here and says predice.
        return (subject == SUBJECT_TU && infinitive_ == "decir") ? tFormParts("di") : tFormParts();
    case TENSE_PRESENT_PARTICIPLE:
        return {base, "iciendo"};
    case TENSE_PAST_PARTICIPLE:
        return blessOrCurse ? tFormParts() : tFormParts(base, "icho");
    default:
        return {};
    }
}

// The accents lie on the last syllable (est + oy has none, as it ends in y). The preterite and the
// imperfect subjunctive use the same uv- pieces as andar: est + uve, est + uvi + era.
tFormParts tSpanishVerb::irregularEstar(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return make(defaultRoot_, estarPresent);
    case TENSE_PRESENT_SUBJUNCTIVE:
        return make(defaultRoot_, estarPresentSubjunctive);
    case TENSE_PRETERITE:
        return make(defaultRoot_, uvePreterite);
    case TENSE_IMPERFECT_SUBJUNCTIVE:
        return make.withErEnding(defaultRoot_, "uvi");
    default:
        return {};
    }
}

// Cuts hab to h, as the vowel after it varies: h + e, h + ube, h + ay + a.
tFormParts tSpanishVerb::irregularHaber(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return make(base, haberPresent);
    case TENSE_PRESENT_SUBJUNCTIVE:
        return make(base, everySubjectPlusEnding("ay"));
    case TENSE_PRETERITE:
        return make(base, haberPreterite);
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        // The stem lacks the e of the infinitive: h + abr + é = habré.
        return make.withEnding(base, "abr");
    case TENSE_AFFIRMATIVE_COMMAND:
        return subject == SUBJECT_TU ? tFormParts(base, "e") : tFormParts();
    default:
        return {};
    }
}

// The cut leaves the consonant before the a in the base, which lets verbs in -facer use the same
// pieces: satisf + ago = satisfago, satisf + echo = satisfecho.
tFormParts tSpanishVerb::irregularHacer(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return subject == SUBJECT_YO ? tFormParts(base, "ago") : tFormParts();
    case TENSE_PRETERITE:
        // rehacer leaves reh, a strong vowel and h, and needs the accent: reh + ízo. deshacer
        // leaves desh, with s before the h, and takes the plain table: desh + izo.
        return make(base, endsInStrongVowelAndH(base) ? hacerPreteriteInHiatus : hacerPreterite);
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        return make.withEnding(base, "ar");
    case TENSE_AFFIRMATIVE_COMMAND:
        return subject == SUBJECT_TU ? tFormParts(base, "az") : tFormParts();
    case TENSE_PAST_PARTICIPLE:
        return {base, "echo"};
    default:
        return {};
    }
}

// The root of ir is empty, so the pieces carry the complete word: vay + a = vaya, and yendo
// instead of a form beginning with i. The future and the past participle get no parts and stay
// regular.
tFormParts tSpanishVerb::irregularIr(std::int8_t tense, std::int8_t subject,
                                     std::int32_t subjunctiveVariant,
                                     std::string_view /*root*/) const {
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return make(defaultRoot_, irPresent);
    case TENSE_IMPERFECT:
        return make(defaultRoot_, irImperfect);
    case TENSE_PRETERITE:
        return make(defaultRoot_, fuiPreterite);
    case TENSE_PRESENT_SUBJUNCTIVE:
        return make(defaultRoot_, everySubjectPlusEnding("vay"));
    case TENSE_AFFIRMATIVE_COMMAND:
        return make(defaultRoot_, irAffirmativeCommand);
    case TENSE_PRESENT_PARTICIPLE:
        return {defaultRoot_, "yendo"};
    default:
        return {};
    }
}

// Shares its preterite table with caer, since both roots end in a strong vowel: o + í, o + yó.
// Compounds keep their prefix in the root: deso + igo = desoigo.
tFormParts tSpanishVerb::irregularOir(std::int8_t tense, std::int8_t subject,
                                      std::int32_t subjunctiveVariant,
                                      std::string_view /*root*/) const {
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return make(defaultRoot_, oirPresent);
    case TENSE_PRETERITE:
        return make(defaultRoot_, yPreterite);
    case TENSE_PRESENT_PARTICIPLE:
        return {defaultRoot_, "yendo"};
    case TENSE_PAST_PARTICIPLE:
        return {defaultRoot_, I_ACUTE "do"};
    default:
        return {};
    }
}

// Cuts pod to p because the vowel differs between the tenses: p + ude, p + odr + é, p + udiendo.
// The present is not answered here.
tFormParts tSpanishVerb::irregularPoder(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRETERITE:
        return make(base, poderPreterite);
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        return make.withEnding(base, "odr");
    case TENSE_PRESENT_PARTICIPLE:
        return {base, "udiendo"};
    default:
        return {};
    }
}

// Cuts pon to p, and a compound such as compon to comp: p + ongo, comp + ongo. In the future a d
// takes the place of the e: p + ondr + é = pondré.
tFormParts tSpanishVerb::irregularPoner(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return subject == SUBJECT_YO ? tFormParts(base, "ongo") : tFormParts();
    case TENSE_PRETERITE:
        return make(base, ponerPreterite);
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        return make.withEnding(base, "ondr");
    case TENSE_AFFIRMATIVE_COMMAND:
        // The length of the base decides on the accent: p gives pon, comp gives compón.
        return subject == SUBJECT_TU ? tuCommand(base, "on", O_ACUTE "n") : tFormParts();
    case TENSE_PAST_PARTICIPLE:
        return {base, "uesto"};
    default:
        return {};
    }
}

// The present, the present subjunctive and the commands come from the
// regular process with the verb's stem change: quiero, quiera.
tFormParts tSpanishVerb::irregularQuerer(std::int8_t tense, std::int8_t subject,
                                         std::int32_t subjunctiveVariant,
                                         std::string_view /*root*/) const {
    // quer is cut to qu: qu + ise = quise. The future joins two r, one from the root and one from
    // the infinitive: qu + err + é = querré.
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    if (tense == TENSE_PRETERITE)
        return make(base, quererPreterite);
    if (isFutureOrConditional(tense))
        return make.withEnding(base, "err");
    return {};
}

// Cutting the e leaves r for reír and sonr for sonreír. The i of the gerund is written once, r +
// iendo, and the participle puts the e back with an accented i: r + eído.
tFormParts tSpanishVerb::irregularReir(std::int8_t tense, std::int8_t subject,
                                       std::int32_t subjunctiveVariant,
                                       std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(1, "STRLEN(defaultRoot)>=1");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return make(base, reirPresent);
    case TENSE_PRETERITE:
        return make(base, reirPreterite);
    case TENSE_PRESENT_SUBJUNCTIVE:
        return make(base, reirPresentSubjunctive);
    case TENSE_PRESENT_PARTICIPLE:
        return {base, "iendo"};
    case TENSE_PAST_PARTICIPLE:
        return {base, "e" I_ACUTE "do"};
    default:
        return {};
    }
}

// Cuts sab to s: s + é, s + upe, s + abr + é. The other persons of the present get no parts and
// are regular: sabes, saben.
tFormParts tSpanishVerb::irregularSaber(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return subject == SUBJECT_YO ? tFormParts(base, E_ACUTE) : tFormParts();
    case TENSE_PRESENT_SUBJUNCTIVE: // sepa cannot come from "sé"
        return make(base, everySubjectPlusEnding("ep"));
    case TENSE_PRETERITE:
        return make(base, saberPreterite);
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        return make.withEnding(base, "abr");
    default:
        return {};
    }
}

// Builds on the whole root, which lets valer follow the same model: sal + go and val + go, sal +
// dr + é and val + dr + é.
tFormParts tSpanishVerb::irregularSalir(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return subject == SUBJECT_YO ? tFormParts(defaultRoot_, "go") : tFormParts();
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        return make.withEnding(defaultRoot_, "dr");
    case TENSE_AFFIRMATIVE_COMMAND:
        // sal, sobresal; an empty root gives no answer, and the regular
        // command stands. valer and its compounds, the -er verbs of this
        // model, say vale.
        return (subject == SUBJECT_TU && type_ == TYPE_IR) ? tFormParts(defaultRoot_)
                                                           : tFormParts();
    default:
        return {};
    }
}

// Cutting one letter empties the root of ser, and the pieces bring the s where it belongs: se + a
// = sea, but era and fui. The preterite table is the one ir uses.
tFormParts tSpanishVerb::irregularSer(std::int8_t tense, std::int8_t subject,
                                      std::int32_t subjunctiveVariant,
                                      std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(1, "STRLEN(defaultRoot)>=1");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return make(base, serPresent);
    case TENSE_IMPERFECT:
        return make(base, serImperfect);
    case TENSE_PRETERITE:
        return make(base, fuiPreterite);
    case TENSE_PRESENT_SUBJUNCTIVE:
        return make(base, everySubjectPlusEnding("se"));
    case TENSE_AFFIRMATIVE_COMMAND:
        return subject == SUBJECT_TU ? tFormParts(base, "s" E_ACUTE) : tFormParts();
    default:
        return {};
    }
}

// Cuts ten to t: t + engo, t + uve, t + endr + é. irregularVenir calls this routine for the tenses
// it does not answer itself, so a change here reaches venir and its compounds too.
tFormParts tSpanishVerb::irregularTener(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return make(base, tenerVenirPresent);
    case TENSE_PRETERITE:
        return make(base, uvePreterite);
    case TENSE_FUTURE:
    case TENSE_CONDITIONAL:
        return make.withEnding(base, "endr");
    case TENSE_AFFIRMATIVE_COMMAND:
        return subject == SUBJECT_TU ? tuCommand(base, "en", E_ACUTE "n") : tFormParts();
    default:
        return {};
    }
}

// tra + igo, tra + yendo and tra + ído match caer; the preterite in j is what needs a routine of
// its own.
tFormParts tSpanishVerb::irregularTraer(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view /*root*/) const {
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT:
        return subject == SUBJECT_YO ? tFormParts(defaultRoot_, "igo") : tFormParts();
    case TENSE_PRETERITE:
        return make(defaultRoot_, traerPreterite);
    case TENSE_PRESENT_PARTICIPLE:
        return {defaultRoot_, "yendo"};
    case TENSE_PAST_PARTICIPLE:
        return {defaultRoot_, I_ACUTE "do"};
    default:
        return {};
    }
}

// venir follows tener but for its preterite and its present participle.
tFormParts tSpanishVerb::irregularVenir(std::int8_t tense, std::int8_t subject,
                                        std::int32_t subjunctiveVariant,
                                        std::string_view root) const {
    const std::string_view base = cutDefaultRoot(2, "STRLEN(defaultRoot)>=2");
    switch (tense) {
    case TENSE_PRETERITE:
        // The preterite has to be caught before the hand-over below, or irregularTener would
        // answer with its own table and put uve after the v.
        return tFormMaker(type_, tense, subject, subjunctiveVariant)(base, venirPreterite);
    case TENSE_PRESENT_PARTICIPLE:
        return {base, "iniendo"};
    default:
        // The call works for venir because irregularTener cuts the same defaultRoot_ again: ven
        // leaves v, which gives v + engo, v + endr + é and the command ven.
        return irregularTener(tense, subject, subjunctiveVariant, root);
    }
}

// prever, entrever: the prefix gives the forms that ver writes without an
// accent a second syllable, and the accent that goes with it (prevé, previó).
tFormParts tSpanishVerb::irregularVer(std::int8_t tense, std::int8_t subject,
                                      std::int32_t subjunctiveVariant,
                                      std::string_view /*root*/) const {
    // The vowel test tells v from prev: v + es stays regular, while prev + és takes its accent
    // from the other table.
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    const bool prefixed = holdsVowel(defaultRoot_);
    switch (tense) {
    case TENSE_PRESENT:
        return make(defaultRoot_, prefixed ? prefixedVerPresent : verPresent);
    case TENSE_IMPERFECT:
        // The e of the infinitive stays before the regular ending: v + e + ía = veía, not vía.
        return make.withEnding(defaultRoot_, "e");
    case TENSE_PRETERITE: // preví, previó are regular
        return prefixed ? tFormParts() : make(defaultRoot_, plainIPreterite);
    case TENSE_PAST_PARTICIPLE:
        return {defaultRoot_, "isto"};
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------
// The spelling families. Where they build on the root argument, the verb's
// stem change is already in it (empiece, elijo, cuezo).

namespace {

// The forms in which -car, -gar, -zar and -guar change their last
// consonant: every present subjunctive and the yo preterite.
bool beforeE(std::int8_t tense, std::int8_t subject) {
    // The other endings of the preterite do not begin with e, so their consonant keeps its
    // spelling: busqué, but buscaste and buscó.
    return tense == TENSE_PRESENT_SUBJUNCTIVE ||
           (tense == TENSE_PRETERITE && subject == SUBJECT_YO);
}

// The vos form and the rest of the present do not match: the test is for the one form these
// families respell before o.
bool isYoPresent(std::int8_t tense, std::int8_t subject) {
    return tense == TENSE_PRESENT && subject == SUBJECT_YO;
}

// The families that only respell the end of the root, in one of two sets of
// forms: every present subjunctive and the yo preterite, where the letters
// written go before the regular ending (busque, pague, empiece, averigüe),
// or the yo present, where they are the whole ending (venzo, conozco, cojo,
// distingo, delinco).
struct tRootEnd {
    // The key rootEndOf searches for, so a family should have one row; with two the first would
    // win.
    int routine;
    bool yoPresent;      // else before the e of the subjunctive and yo preterite
    std::size_t dropped; // letters cut from the end of the root
    // With yoPresent this includes the ending o, and nothing is added after it; otherwise the
    // regular ending follows.
    const char* written; // what takes their place
};

// The cut comes first, then the new letters: busc loses c and takes qu, busqu + e; distingu loses
// u and takes o, distingo; delinqu loses qu and takes co, delinco. -gar cuts nothing: pag + u + e
// = pague.
constexpr tRootEnd rootEnds[] = {
    {ROUTINE_CAR, false, 1, "qu"},   {ROUTINE_GAR, false, 0, "u"},
    {ROUTINE_ZAR, false, 1, "c"},    {ROUTINE_GUAR, false, 1, U_DIAERESIS},
    {ROUTINE_CER_ZO, true, 1, "zo"}, {ROUTINE_CER_ZCO, true, 1, "zco"},
    {ROUTINE_GER, true, 1, "jo"},    {ROUTINE_GUIR, true, 1, "o"},
    {ROUTINE_QUIR, true, 2, "co"},
};

// The search has no test for the end of the table. The template below calls it in a constant
// expression, where running past the last row does not compile, so a family without a row is
// caught at build time. A call at run time would lose that protection.
constexpr const tRootEnd& rootEndOf(int routine) {
    std::size_t row = 0;
    while (rootEnds[row].routine != routine)
        ++row;
    return rootEnds[row];
}

} // namespace

// Each instance serves one family and finds its row during compilation, so no search is made when
// a form is built.
template <int routine>
tFormParts tSpanishVerb::spellingRootEnd(std::int8_t tense, std::int8_t subject,
                                         std::int32_t subjunctiveVariant,
                                         std::string_view root) const {
    constexpr const tRootEnd& change = rootEndOf(routine);
    // Cuts the root argument and not defaultRoot_, to keep a stem change: empiez becomes empie,
    // and empie + c + e gives empiece.
    const std::string_view stem = withoutLast(root, change.dropped);
    if (change.yoPresent)
        return isYoPresent(tense, subject) ? tFormParts(stem, change.written) : tFormParts();
    if (!beforeE(tense, subject))
        return {};
    return tFormMaker(type_, tense, subject, subjunctiveVariant).withEnding(stem, change.written);
}

// Cuts duc, so conduc leaves con and the pieces bring the d back: con + duzco, con + dujeron.
// Other persons of the present are regular: conduces.
tFormParts tSpanishVerb::spellingDucir(std::int8_t tense, std::int8_t subject,
                                       std::int32_t subjunctiveVariant,
                                       std::string_view /*root*/) const {
    const std::string_view base = cutDefaultRoot(3, "STRLEN(defaultRoot)>=3");
    if (isYoPresent(tense, subject))
        return {base, "duzco"};
    if (tense == TENSE_PRETERITE)
        return tFormMaker(type_, tense, subject, subjunctiveVariant)(base, ducirPreterite);
    return {};
}

// For roots ending in a strong vowel: le + yó, le + yendo, le + ído. spellingAir passes its own
// verbs on to this routine for everything but the present.
tFormParts tSpanishVerb::spellingEer(std::int8_t tense, std::int8_t subject,
                                     std::int32_t subjunctiveVariant,
                                     std::string_view /*root*/) const {
    switch (tense) {
    case TENSE_PRETERITE:
        return tFormMaker(type_, tense, subject, subjunctiveVariant)(defaultRoot_, yPreterite);
    case TENSE_PRESENT_PARTICIPLE:
        return {defaultRoot_, "yendo"};
    case TENSE_PAST_PARTICIPLE:
        return {defaultRoot_, I_ACUTE "do"};
    default:
        return {};
    }
}

tFormParts tSpanishVerb::spellingAir(std::int8_t tense, std::int8_t subject,
                                     std::int32_t subjunctiveVariant, std::string_view root) const {
    // emba + ímos needs the accent to keep a and i apart. The present returns here in each case,
    // with no parts for the other persons.
    if (tense == TENSE_PRESENT)
        return subject == SUBJECT_NOSOTROS ? tFormParts(defaultRoot_, I_ACUTE "mos") : tFormParts();
    return spellingEer(tense, subject, subjunctiveVariant, root);
}

// envío, envías ..., but enviemos, enviéis: the subjunctive derived from
// "envío" would keep the accent where the stress has moved on.
tFormParts tSpanishVerb::spellingIar(std::int8_t tense, std::int8_t subject,
                                     std::int32_t subjunctiveVariant, std::string_view root) const {
    // The present drops the i of the root and writes it accented, env + í + o; the subjunctive
    // uses the root uncut, envi + emos. Only nosotros and vosotros of the subjunctive are answered
    // here.
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    if (tense == TENSE_PRESENT)
        return make(withoutLast(root, 1), accentedIPresent);
    if (tense == TENSE_PRESENT_SUBJUNCTIVE)
        return make(root, unstressedPresentSubjunctive);
    return {};
}

// Works as spellingIar does, with u for i: act + ú + as = actúas, and actuemos from the uncut
// root, where the accent of actúo would be wrong.
tFormParts tSpanishVerb::spellingUar(std::int8_t tense, std::int8_t subject,
                                     std::int32_t subjunctiveVariant, std::string_view root) const {
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    if (tense == TENSE_PRESENT)
        return make(withoutLast(root, 1), accentedUPresent);
    if (tense == TENSE_PRESENT_SUBJUNCTIVE)
        return make(root, unstressedPresentSubjunctive);
    return {};
}

// Builds on the root argument, so a stem change already made stays in the form: tiñ + ó = tiñó,
// tiñ + endo = tiñendo. The imperfect subjunctive gets no parts here.
tFormParts tSpanishVerb::spellingLlir(std::int8_t tense, std::int8_t subject,
                                      std::int32_t subjunctiveVariant,
                                      std::string_view root) const {
    if (tense == TENSE_PRETERITE)
        return tFormMaker(type_, tense, subject, subjunctiveVariant)(root, llirPreterite);
    if (tense == TENSE_PRESENT_PARTICIPLE)
        return {root, "endo"};
    return {};
}

tFormParts tSpanishVerb::spellingUir(std::int8_t tense, std::int8_t subject,
                                     std::int32_t subjunctiveVariant, std::string_view root) const {
    const std::string_view stem = withoutLast(root, 1); // argü- writes argu-: arguyo
    // The u cut from the root is given back as the second part of the stem in each case below,
    // which lets it carry an accent or lose its diaeresis without building a new text.
    const tFormMaker make(type_, tense, subject, subjunctiveVariant);
    switch (tense) {
    case TENSE_PRESENT: // stressed on the u: construyo, and rehúyo after a vowel and h
        // rehuir leaves reh and gets the accent, reh + ú + y + o = rehúyo; construir leaves constr
        // and does not.
        return make(stem, endsInStrongVowelAndH(stem) ? U_ACUTE : "u", uirPresent);
    case TENSE_PRESENT_SUBJUNCTIVE:
        // The u is plain even after a vowel and h, because the table answers only persons stressed
        // on the ending: reh + u + y + amos = rehuyamos.
        return make(stem, "u", uirPresentSubjunctive);
    case TENSE_PRETERITE:
        return make(stem, "u", uirPreterite);
    case TENSE_PRESENT_PARTICIPLE:
        return {stem, "u", "yendo"};
    default:
        return {};
    }
}
