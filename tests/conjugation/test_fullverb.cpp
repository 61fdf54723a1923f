// The full verb: reflexive pronouns before the verb or attached with an
// accent, the irregular past participles, "no " and the suffix, the
// auxiliary verbs and the variant counts.

#include "support/conjugation_line.h"

#include "conjugation/VerbRecord.h"

namespace {

// Checks the finished text of conjugated verbs, first through tables of whole tenses and then
// through direct calls. A table row names infinitive, stem change, rule, tense and variant, and
// the support helper joins the resulting forms into one line to compare. After the tables,
// attachPronoun and stripReflexive are tested alone, followed by the suffix, the constructors, the
// variant counts and the shared auxiliaries of tComplexSpanishVerb. Engine text has one byte per
// letter, so accented literals pass through cp() on the way in and results through utf8() on the
// way out. The last tests expect the process to stop on a broken precondition.
TEST_P(ConjugationLine, MatchesTheTable) {
    // The whole line is compared as one text, so the order of persons, the accents and the "-" of
    // a person without a form all count. For irse under RULE_BY_ENDING only the fifth place is
    // filled: "-, -, -, -, idos, -".
    EXPECT_EQ(conjugationLine(GetParam()), GetParam().forms);
}

// Plain ints, because the rule column also takes bare numbers: 77 and 100 are expected to behave
// like RULE_BY_ENDING, giving idos and escrito.
constexpr int NONE = STEM_CHANGE_NONE;
// Turns on the irregular participles and spelling changes that follow from the ending: escribir
// gives escrito under this rule.
constexpr int B = RULE_BY_ENDING;
// Switches those off: escribir gives escribido, irse gives íos instead of idos, and podrir keeps
// its o in podro.
constexpr int R = RULE_REGULAR;

// sentarse (E -> IE): the pronoun before the verb, except where it is attached.
INSTANTIATE_TEST_SUITE_P(
    Sentarse, ConjugationLine,
    testing::Values(
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_PRESENT, 0,
                 "me siento, te sientas, se sienta, nos sentamos, os sentáis, se sientan"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_PRESENT_PERFECT, 0,
                 "me he sentado, te has sentado, se ha sentado, nos hemos sentado, os habéis "
                 "sentado, se han sentado"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_IMPERFECT_SUBJUNCTIVE, 1,
                 "me sentase, te sentases, se sentase, nos sentásemos, os sentaseis, se "
                 "sentasen"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_NEGATIVE_COMMAND, 0,
                 "-, no te sientes, no se siente, no nos sentemos, no os sentéis, no se sienten"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, siéntate, siéntese, sentémonos, sentaos, siéntense"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_GERUND, 0,
                 "estoy sentándome, estás sentándote, está sentándose, estamos sentándonos, "
                 "estáis sentándoos, están sentándose"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_GERUND, 1,
                 "me estoy sentando, te estás sentando, se está sentando, nos estamos sentando, "
                 "os estáis sentando, se están sentando"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_PRESENT_PARTICIPLE, 0,
                 "sentándome, sentándote, sentándose, sentándonos, sentándoos, sentándose"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_PRESENT_PARTICIPLE, 1, "sentando"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_INFINITIVE, 0,
                 "sentarme, sentarte, sentarse, sentarnos, sentaros, sentarse"},
        tLineRow{"sentarse", STEM_CHANGE_E_IE, B, TENSE_PAST_PARTICIPLE, 0, "sentado"}));

// The vosotros command drops its d and writes í for a plain i; irse has its
// own form except under the regular rule.
INSTANTIATE_TEST_SUITE_P(
    ReflexiveCommands, ConjugationLine,
    testing::Values(
        tLineRow{"vestirse", STEM_CHANGE_E_I, B, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, vístete, vístase, vistámonos, vestíos, vístanse"},
        tLineRow{"irse", NONE, RULE_LIKE_IR, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, vete, váyase, vámonos, idos, váyanse"},
        tLineRow{"irse", NONE, B, TENSE_AFFIRMATIVE_COMMAND, 0, "-, -, -, -, idos, -"},
        tLineRow{"irse", NONE, 77, TENSE_AFFIRMATIVE_COMMAND, 0, "-, -, -, -, idos, -"},
        tLineRow{"irse", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0, "-, -, -, -, íos, -"},
        tLineRow{"irse", NONE, RULE_LIKE_IR, TENSE_NEGATIVE_COMMAND, 0,
                 "-, no te vayas, no se vaya, no nos vayamos, no os vayáis, no se vayan"},
        tLineRow{"reírse", NONE, RULE_LIKE_REIR, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, ríete, ríase, riámonos, reíos, ríanse"},
        // one syllable, or a last letter other than a vowel, n or s: no accent
        tLineRow{"hacerse", NONE, RULE_LIKE_HACER, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, hazte, hágase, hagámonos, haceos, háganse"},
        tLineRow{"decirse", NONE, RULE_LIKE_DECIR, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, dite, dígase, digámonos, decíos, díganse"},
        tLineRow{"lavarse", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, lávate, lávese, lavémonos, lavaos, lávense"},
        tLineRow{"arse", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0, "eme, ate, ese, émonos, aos, ense"},
        tLineRow{"írse", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "ame, ete, ase, ámonos, íos, anse"}));

// The written accent of the whole word follows the general rules from the
// stress of the bare form: an accent that only marked a last or a single
// syllable goes (detén -> detente, dé -> dese), one that breaks a diphthong
// stays (ríe -> ríete, reír -> reírse).
INSTANTIATE_TEST_SUITE_P(
    AccentOfTheWholeWord, ConjugationLine,
    testing::Values(
        tLineRow{"estarse", NONE, RULE_LIKE_ESTAR, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, estate, estese, estémonos, estaos, estense"},
        tLineRow{"darse", NONE, RULE_LIKE_DAR, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, date, dese, démonos, daos, dense"},
        tLineRow{"detenerse", NONE, RULE_LIKE_TENER, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, detente, deténgase, detengámonos, deteneos, deténganse"},
        tLineRow{"mantenerse", NONE, RULE_LIKE_TENER, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, mantente, manténgase, mantengámonos, manteneos, manténganse"},
        tLineRow{"entretenerse", NONE, RULE_LIKE_TENER, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, entretente, entreténgase, entretengámonos, entreteneos, entreténganse"},
        tLineRow{"abstenerse", NONE, RULE_LIKE_TENER, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, abstente, absténgase, abstengámonos, absteneos, absténganse"},
        tLineRow{"oponerse", NONE, RULE_LIKE_PONER, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, oponte, opóngase, opongámonos, oponeos, opónganse"},
        tLineRow{"prevenirse", NONE, RULE_LIKE_VENIR, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, prevente, prevéngase, prevengámonos, preveníos, prevénganse"},
        tLineRow{"ponerse", NONE, RULE_LIKE_PONER, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, ponte, póngase, pongámonos, poneos, pónganse"},
        tLineRow{"reírse", NONE, RULE_LIKE_REIR, TENSE_PRESENT_PARTICIPLE, 0,
                 "riéndome, riéndote, riéndose, riéndonos, riéndoos, riéndose"},
        tLineRow{"reírse", NONE, RULE_LIKE_REIR, TENSE_INFINITIVE, 0,
                 "reírme, reírte, reírse, reírnos, reíros, reírse"},
        tLineRow{"irse", NONE, RULE_LIKE_IR, TENSE_GERUND, 0,
                 "estoy yéndome, estás yéndote, está yéndose, estamos yéndonos, estáis yéndoos, "
                 "están yéndose"},
        tLineRow{"oírse", NONE, RULE_LIKE_OIR, TENSE_PRESENT_PARTICIPLE, 0,
                 "oyéndome, oyéndote, oyéndose, oyéndonos, oyéndoos, oyéndose"},
        tLineRow{"detenerse", NONE, RULE_LIKE_TENER, TENSE_INFINITIVE, 0,
                 "detenerme, detenerte, detenerse, detenernos, deteneros, detenerse"}));

// Only a lower-case "se" makes the verb reflexive; the base is built
// without it either way.
INSTANTIATE_TEST_SUITE_P(
    ReflexiveFlag, ConjugationLine,
    testing::Values(tLineRow{"Lavarse", NONE, R, TENSE_PRESENT, 0,
                             "me lavo, te lavas, se lava, nos lavamos, os laváis, se lavan"},
                    tLineRow{"LAVARSE", NONE, R, TENSE_PRESENT, 0,
                             "lavo, lavas, lava, lavamos, laváis, lavan"},
                    tLineRow{"lavarse", NONE, R, TENSE_PAST_PARTICIPLE, 0, "lavado"}));

// Irregular past participles, in the participle and the compound tenses.
INSTANTIATE_TEST_SUITE_P(
    IrregularParticiples, ConjugationLine,
    testing::Values(
        tLineRow{"escribir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "escrito"},
        tLineRow{"escribir", NONE, B, TENSE_PRESENT_PERFECT, 0,
                 "he escrito, has escrito, ha escrito, hemos escrito, habéis escrito, han escrito"},
        tLineRow{"escribir", NONE, R, TENSE_PAST_PARTICIPLE, 0, "escribido"},
        tLineRow{"escribir", NONE, 100, TENSE_PAST_PARTICIPLE, 0, "escrito"},
        tLineRow{"describir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "descrito"},
        tLineRow{"ESCRIBIR", NONE, B, TENSE_PAST_PARTICIPLE, 0, "escrito"},
        tLineRow{"morir", STEM_CHANGE_O_UE, B, TENSE_PAST_PARTICIPLE, 0, "muerto"},
        tLineRow{"freír", NONE, RULE_LIKE_REIR, TENSE_PAST_PARTICIPLE, 0, "frito"},
        tLineRow{"sofreír", NONE, RULE_LIKE_REIR, TENSE_PAST_PARTICIPLE, 0, "sofrito"},
        tLineRow{"descubrir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "descubierto"},
        tLineRow{"volver", STEM_CHANGE_O_UE, B, TENSE_PAST_PARTICIPLE, 0, "vuelto"},
        tLineRow{"devolverse", STEM_CHANGE_O_UE, B, TENSE_PLUPERFECT, 0,
                 "me había devuelto, te habías devuelto, se había devuelto, nos habíamos "
                 "devuelto, os habíais devuelto, se habían devuelto"},
        tLineRow{"resolver", STEM_CHANGE_O_UE, B, TENSE_PAST_PARTICIPLE, 0, "resuelto"},
        tLineRow{"abrir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "abierto"},
        tLineRow{"proveer", NONE, B, TENSE_PAST_PARTICIPLE, 0, "provisto"},
        tLineRow{"romper", NONE, B, TENSE_PAST_PARTICIPLE, 0, "roto"},
        tLineRow{"romper", NONE, B, TENSE_PLUPERFECT_SUBJUNCTIVE, 1,
                 "hubiese roto, hubieses roto, hubiese roto, hubiésemos roto, hubieseis roto, "
                 "hubiesen roto"},
        tLineRow{"corromper", NONE, B, TENSE_PAST_PARTICIPLE, 0, "corrompido"},
        tLineRow{"imprimir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "impreso"},
        tLineRow{"reimprimir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "reimprimido"},
        tLineRow{"prender", NONE, B, TENSE_PAST_PARTICIPLE, 0, "prendido"},
        tLineRow{"prender", NONE, B, TENSE_PRESENT_PERFECT, 0,
                 "he prendido, has prendido, ha prendido, hemos prendido, habéis prendido, han "
                 "prendido"},
        tLineRow{"desprender", NONE, B, TENSE_PAST_PARTICIPLE, 0, "desprendido"},
        tLineRow{"emprender", NONE, B, TENSE_PAST_PARTICIPLE, 0, "emprendido"},
        tLineRow{"comprender", NONE, B, TENSE_PAST_PARTICIPLE, 0, "comprendido"},
        tLineRow{"aprender", NONE, B, TENSE_PAST_PARTICIPLE, 0, "aprendido"},
        tLineRow{"sorprender", NONE, B, TENSE_PAST_PARTICIPLE, 0, "sorprendido"}));

// pudrir and podrir: one conjugation on pudr-, the participle podrido; the
// infinitive podrir keeps its o, whatever stem change it is given.
INSTANTIATE_TEST_SUITE_P(
    PudrirAndPodrir, ConjugationLine,
    testing::Values(
        tLineRow{"pudrir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "podrido"},
        tLineRow{"pudrirse", NONE, B, TENSE_PRESENT_PERFECT, 0,
                 "me he podrido, te has podrido, se ha podrido, nos hemos podrido, os habéis "
                 "podrido, se han podrido"},
        tLineRow{"repudrir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "repodrido"},
        tLineRow{"podrir", NONE, B, TENSE_PAST_PARTICIPLE, 0, "podrido"},
        tLineRow{"repodrir", STEM_CHANGE_O_UE, B, TENSE_PAST_PARTICIPLE, 0, "repodrido"},
        tLineRow{"podrir", NONE, B, TENSE_PRESENT, 0,
                 "pudro, pudres, pudre, pudrimos, pudrís, pudren"},
        tLineRow{"podrir", STEM_CHANGE_O_UE, B, TENSE_PRESENT, 0,
                 "pudro, pudres, pudre, pudrimos, pudrís, pudren"},
        tLineRow{"podrir", STEM_CHANGE_O_UE, B, TENSE_IMPERFECT, 0,
                 "pudría, pudrías, pudría, pudríamos, pudríais, pudrían"},
        tLineRow{"podrir", STEM_CHANGE_O_UE, B, TENSE_PRETERITE, 0,
                 "pudrí, pudriste, pudrió, pudrimos, pudristeis, pudrieron"},
        tLineRow{"podrir", STEM_CHANGE_O_UE, B, TENSE_FUTURE, 0,
                 "pudriré, pudrirás, pudrirá, pudriremos, pudriréis, pudrirán"},
        tLineRow{"podrir", STEM_CHANGE_O_UE, B, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "pudra, pudras, pudra, pudramos, pudráis, pudran"},
        tLineRow{"podrir", STEM_CHANGE_O_UE, B, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, pudre, pudra, pudramos, pudrid, pudran"},
        tLineRow{"podrirse", NONE, B, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, púdrete, púdrase, pudrámonos, pudríos, púdranse"},
        tLineRow{"podrir", NONE, B, TENSE_PRESENT_PARTICIPLE, 0, "pudriendo"},
        tLineRow{"podrirse", NONE, B, TENSE_INFINITIVE, 0,
                 "podrirme, podrirte, podrirse, podrirnos, podriros, podrirse"},
        tLineRow{"repodrir", NONE, B, TENSE_PRESENT, 0,
                 "repudro, repudres, repudre, repudrimos, repudrís, repudren"},
        // the regular reference of the pages keeps the written root
        tLineRow{"podrir", NONE, R, TENSE_PRESENT, 0,
                 "podro, podres, podre, podrimos, podrís, podren"},
        tLineRow{"pudrir", NONE, R, TENSE_PAST_PARTICIPLE, 0, "pudrido"}));

// ---------------------------------------------------------------------------
// attachPronoun

struct tAttachRow {
    // The bare command, gerund or infinitive before anything is attached. The nosotros command
    // stands here already without its final s: sentemo + nos gives sentémonos.
    const char* form;
    // One pronoun or two written together, such as "melo". The number of syllables it adds can
    // decide the accent: detén + te gives detente, detén + telo gives deténtelo.
    const char* pronoun;
    // The joined word in UTF-8, compared with the engine's result after that has been converted
    // back.
    const char* result;
};

// Lets GoogleTest show a failing row as readable text instead of the bytes of its three pointers.
std::ostream& operator<<(std::ostream& out, const tAttachRow& row) {
    // Prints for example "sienta" + te. Only the form is quoted, which keeps the row with an empty
    // form recognizable.
    return out << '"' << row.form << "\" + " << row.pronoun;
}

// Carries five tables, split by what happens to the accent: added, dropped, kept in a hiatus,
// placed within a vowel group, or left alone.
class AttachPronoun : public testing::TestWithParam<tAttachRow> {};

// The stress stays on the syllable it had in the bare form, and the accent is decided anew for the
// longer word. está is stressed on its last syllable; with te that becomes the second to last of
// es-ta-te, which ends in a vowel, so no accent is written. With telo it becomes the third to
// last, and estátelo needs one.
TEST_P(AttachPronoun, WritesTheWholeWordByTheGeneralAccentRules) {
    const tAttachRow& row = GetParam();
    // Both arguments are converted because either may hold accented letters, and the result is
    // converted back so that a mismatch prints legibly.
    EXPECT_EQ(utf8(attachPronoun(cp(row.form), cp(row.pronoun))), row.result);
}

// Esdrújulas and sobresdrújulas always write the accent: commands,
// gerunds and infinitives, with one pronoun or two.
INSTANTIATE_TEST_SUITE_P(
    AccentAdded, AttachPronoun,
    testing::Values(
        tAttachRow{"sienta", "te", "siéntate"}, tAttachRow{"siente", "se", "siéntese"},
        tAttachRow{"sienten", "se", "siéntense"}, tAttachRow{"sentemo", "nos", "sentémonos"},
        tAttachRow{"sentando", "me", "sentándome"}, tAttachRow{"diciendo", "lo", "diciéndolo"},
        tAttachRow{"viste", "te", "vístete"}, tAttachRow{"di", "melo", "dímelo"},
        tAttachRow{"haz", "melo", "házmelo"}, tAttachRow{"pon", "telo", "póntelo"},
        tAttachRow{"dando", "selo", "dándoselo"}, tAttachRow{"oyendo", "lo", "oyéndolo"},
        tAttachRow{"riendo", "se", "riéndose"}, tAttachRow{"decir", "telo", "decírtelo"},
        tAttachRow{"dé", "selo", "déselo"}, tAttachRow{"detén", "telo", "deténtelo"},
        tAttachRow{"está", "telo", "estátelo"}));

// A bare form stressed on its last or only syllable makes a llana of the
// whole word: the accent it wrote goes.
INSTANTIATE_TEST_SUITE_P(
    AccentDropped, AttachPronoun,
    testing::Values(tAttachRow{"está", "te", "estate"}, tAttachRow{"dé", "se", "dese"},
                    tAttachRow{"esté", "se", "estese"}, tAttachRow{"estén", "se", "estense"},
                    tAttachRow{"opón", "te", "oponte"}, tAttachRow{"detén", "te", "detente"},
                    tAttachRow{"mantén", "te", "mantente"},
                    tAttachRow{"entretén", "te", "entretente"},
                    tAttachRow{"abstén", "te", "abstente"}));

// An accented í or ú beside a strong vowel breaks the diphthong: it stays
// whatever the length of the word.
INSTANTIATE_TEST_SUITE_P(HiatusKept, AttachPronoun,
                         testing::Values(tAttachRow{"ríe", "te", "ríete"},
                                         tAttachRow{"reír", "se", "reírse"},
                                         tAttachRow{"oír", "lo", "oírlo"},
                                         tAttachRow{"continúa", "te", "continúate"},
                                         tAttachRow{"reúne", "te", "reúnete"}));

// A weak and a strong vowel make one syllable, accented on the strong one;
// two weak vowels make one, accented on the second; two strong vowels make
// two. A silent u (gue, qui) counts as a weak vowel and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    VowelNuclei, AttachPronoun,
    testing::Values(tAttachRow{"peina", "te", "péinate"}, tAttachRow{"caigan", "se", "cáiganse"},
                    tAttachRow{"cuida", "te", "cuídate"}, tAttachRow{"enviuda", "te", "enviúdate"},
                    tAttachRow{"lee", "me", "léeme"}, tAttachRow{"averigua", "lo", "averígualo"},
                    tAttachRow{"siguiendo", "te", "siguiéndote"}, tAttachRow{"ui", "te", "uite"}));

// The result is the plain joining of both texts. In decirte the stress falls on the second to last
// syllable of a word ending in a vowel, so no accent is due. The edge cases are an empty form,
// which leaves just the pronoun, a form without any vowel (nn), and a single syllable made of two
// vowels (ai).
INSTANTIATE_TEST_SUITE_P(
    Unchanged, AttachPronoun,
    testing::Values(tAttachRow{"", "me", "me"}, tAttachRow{"haz", "me", "hazme"},
                    tAttachRow{"decir", "te", "decirte"}, tAttachRow{"doy", "te", "doyte"},
                    tAttachRow{"da", "me", "dame"}, tAttachRow{"pon", "te", "ponte"},
                    tAttachRow{"a", "me", "ame"}, tAttachRow{"ai", "me", "aime"},
                    tAttachRow{"nn", "se", "nnse"},
                    // accentVowel works on lower-case letters only
                    tAttachRow{"HABLA", "te", "HABLAte"}, tAttachRow{"HABLAN", "se", "HABLANse"}));

// ---------------------------------------------------------------------------
// stripReflexive, the suffix, the record constructor

struct tStripRow {
    // Plain ASCII in each row, which is why the test passes it on without cp().
    const char* text;
    // What is left after the cut, or the same text when nothing may be cut.
    const char* stripped;
};

// Shows the row by its text in GoogleTest messages; the expected result appears in the failed
// comparison anyway.
std::ostream& operator<<(std::ostream& out, const tStripRow& row) {
    return out << '"' << row.text << '"';
}

// Separate from the ReflexiveFlag table above, which checks the effect on a whole conjugation:
// here the function is called on its own.
class StripReflexive : public testing::TestWithParam<tStripRow> {};

// Only the last two letters are looked at, not whether an infinitive remains: "ase" becomes "a".
// Upper-case letters in the ending, SE or Se, leave the text as it was.
TEST_P(StripReflexive, RemovesAFinalLowerCaseSe) {
    EXPECT_EQ(stripReflexive(GetParam().text), GetParam().stripped);
}

// "se" is the shortest text the function accepts and yields an empty string, so a caller has to be
// ready for an empty result. Anything shorter stops the program, as the death test at the end
// shows.
INSTANTIATE_TEST_SUITE_P(Texts, StripReflexive,
                         testing::Values(tStripRow{"sentarse", "sentar"}, tStripRow{"se", ""},
                                         tStripRow{"ase", "a"}, tStripRow{"hablar", "hablar"},
                                         tStripRow{"hablarSE", "hablarSE"},
                                         tStripRow{"hablarSe", "hablarSe"}));

// Follows one verb through each way of building a full form, to show that the suffix comes last
// wherever the pronoun stands.
TEST(FullForm, SuffixStandsAfterEveryFormInLowerCase) {
    // \xCD is the single byte for Í in the engine's encoding, written directly instead of through
    // cp().
    const tComplexSpanishVerb verb("sentarse", STEM_CHANGE_E_IE, RULE_BY_ENDING, "AQU\xCD");
    // The accented letter has to be lowered as well; a conversion limited to A to Z would leave
    // "aquÍ".
    EXPECT_EQ(utf8(verb.suffix()), "aquí");
    // Simple tense: pronoun, verb, suffix, each parted by one space.
    EXPECT_EQ(utf8(verb.fullForm(TENSE_PRESENT, SUBJECT_YO, 0)), "me siento aquí");
    // The pronoun is attached and the accent settled on sienta + te alone; the suffix follows as a
    // separate word and has no influence on the accent.
    EXPECT_EQ(utf8(verb.fullForm(TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, 0)), "siéntate aquí");
    // In a negative command "no" goes before the pronoun, which stays detached.
    EXPECT_EQ(utf8(verb.fullForm(TENSE_NEGATIVE_COMMAND, SUBJECT_TU, 0)), "no te sientes aquí");
    // In a compound tense the pronoun stands before the auxiliary, and the suffix after the
    // participle rather than after "ha".
    EXPECT_EQ(utf8(verb.fullForm(TENSE_PRESENT_PERFECT, SUBJECT_EL, 0)), "se ha sentado aquí");
    // Variant 1 of a reflexive gerund puts the pronoun before estar; variant 0 would attach it, as
    // in están sentándose.
    EXPECT_EQ(utf8(verb.fullForm(TENSE_GERUND, SUBJECT_ELLOS, 1)), "se están sentando aquí");
    // the suffix belongs to fullForm only
    EXPECT_EQ(utf8(verb.form(TENSE_PRESENT, SUBJECT_YO, 0)), "siento");
}

// Without a pronoun and suffix, fullForm may add nothing to form() but the "no " of the negative
// command. Since this holds for the compound tenses and the gerund too, form() must already
// include the auxiliary there.
TEST(FullForm, NonReflexiveVerbGetsNoPronoun) {
    // The empty suffix matters: any other would be added by fullForm but not by form(), and the
    // comparison below would fail.
    const tComplexSpanishVerb verb("hablar", STEM_CHANGE_NONE, RULE_BY_ENDING, "");
    EXPECT_FALSE(verb.reflexive());
    // Covers each tense and person, with variantCount setting the limit for the variant, so no
    // variant is requested that the tense does not have.
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense)
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
            for (std::int32_t variant = 0; variant < verb.variantCount(tense); ++variant) {
                // The space belongs to the prefix, so it is absent along with "no" in the other
                // tenses.
                const std::string prefix = tense == TENSE_NEGATIVE_COMMAND ? "no " : "";
                // Both sides are engine text, so they can be compared without conversion.
                EXPECT_EQ(verb.fullForm(tense, subject, variant),
                          prefix + verb.form(tense, subject, variant));
            }
}

// The record constructor must give the same kind of verb as the one taking separate values. The
// verb chosen needs all three fields: "se" for the pronoun, the stem change for devuelvo and the
// rule for devuelto.
TEST(FullForm, RecordConstructorReadsInfinitiveStemAndRule) {
    tVerbContainer record;
    record.spanish.infinitive = "devolverse";
    record.spanish.stemChange = STEM_CHANGE_O_UE;
    record.spanish.rule = RULE_BY_ENDING;
    const tComplexSpanishVerb fromRecord(record);
    EXPECT_TRUE(fromRecord.reflexive());
    // The infinitive is kept without its "se"; whether there was one is answered by reflexive().
    EXPECT_EQ(fromRecord.infinitive(), "devolver");
    // The irregular part replaces the end of the verb and the prefix stays: de + volver gives de +
    // vuelto.
    EXPECT_EQ(fromRecord.irregularParticiple(), "devuelto");
    // The suffix is not among the three values filled in above, so the verb built from this record
    // has none.
    EXPECT_EQ(fromRecord.suffix(), "");
    // The stem change turns devolv- into devuelv-, and the pronoun shows that the reflexive use
    // was noticed.
    EXPECT_EQ(utf8(fromRecord.fullForm(TENSE_PRESENT, SUBJECT_YO, 0)), "me devuelvo");
    // Changes the record only; a new verb is built from it on the next line to see the effect.
    record.spanish.rule = RULE_REGULAR;
    // An empty text means that the verb has no irregular participle, and the regular one is used,
    // like escribido in the table above.
    EXPECT_EQ(tComplexSpanishVerb(record).irregularParticiple(), "");
}

// ---------------------------------------------------------------------------
// variantCount

struct tVariantRow {
    // Ends in "se" or not, which is what makes the counts differ between the two halves of the
    // table.
    const char* infinitive;
    // Kept as int so that the stream operator below prints a number; an 8-bit integer would
    // typically be printed as a character.
    int tense;
    // The variants a caller may ask for run from 0 to this number minus one.
    int count;
};

// Names infinitive and tense, which together identify a row, since the same two verbs come back
// for several tenses.
std::ostream& operator<<(std::ostream& out, const tVariantRow& row) {
    return out << row.infinitive << " tense " << row.tense;
}

// The name is shared with a plain TEST further down in a differently built suite only by text, so
// rows for this fixture belong in the table, not there.
class VariantCount : public testing::TestWithParam<tVariantRow> {};

// The count depends on the tense and on whether the verb is reflexive, so the table asks for the
// same tenses with sentarse and hablar.
TEST_P(VariantCount, CountsTheFormsOfATense) {
    // Each row is built with the regular rule and no stem change; the table therefore says nothing
    // about irregular verbs.
    const tComplexSpanishVerb verb(GetParam().infinitive, STEM_CHANGE_NONE, RULE_REGULAR, "");
    // The cast matches the 8-bit tense parameter; the tense constants in the table fit in it.
    EXPECT_EQ(verb.variantCount(static_cast<std::int8_t>(GetParam().tense)), GetParam().count);
}

// The imperfect and pluperfect subjunctive have two forms for both verbs, one of them in -se
// (sentase, hubiese). The gerund and present participle have a second one only for sentarse, where
// the pronoun can be attached or not: estoy sentándome, me estoy sentando.
INSTANTIATE_TEST_SUITE_P(Tenses, VariantCount,
                         testing::Values(tVariantRow{"sentarse", TENSE_PRESENT_PARTICIPLE, 2},
                                         tVariantRow{"sentarse", TENSE_GERUND, 2},
                                         tVariantRow{"sentarse", TENSE_IMPERFECT_SUBJUNCTIVE, 2},
                                         tVariantRow{"sentarse", TENSE_PLUPERFECT_SUBJUNCTIVE, 2},
                                         tVariantRow{"sentarse", TENSE_PRESENT, 1},
                                         tVariantRow{"hablar", TENSE_PRESENT_PARTICIPLE, 1},
                                         tVariantRow{"hablar", TENSE_GERUND, 1},
                                         tVariantRow{"hablar", TENSE_IMPERFECT_SUBJUNCTIVE, 2},
                                         tVariantRow{"hablar", TENSE_PLUPERFECT_SUBJUNCTIVE, 2},
                                         tVariantRow{"hablar", TENSE_PAST_PARTICIPLE, 1}));

TEST(VariantCount, BaseClassIgnoresReflexives) {
    // Built as tSpanishVerb and without "se", so there is no pronoun whose place could give a
    // second form.
    const tSpanishVerb verb("sentar", STEM_CHANGE_NONE, RULE_REGULAR);
    // One form here against two for sentarse above: the extra variant comes with the reflexive
    // verb of the derived class.
    EXPECT_EQ(verb.variantCount(TENSE_GERUND), 1);
    // The second subjunctive form belongs to the verb itself, so the base class already counts it.
    EXPECT_EQ(verb.variantCount(TENSE_IMPERFECT_SUBJUNCTIVE), 2);
}

// ---------------------------------------------------------------------------
// The auxiliary verbs

TEST(Auxiliaries, AreBuiltOnceWithTheirModelRules) {
    // Held by reference: a copy would have an address of its own and the identity checks below
    // would fail.
    const tComplexSpanishVerb& estar = estarAuxiliary();
    const tComplexSpanishVerb& haber = haberAuxiliary();
    // Equal addresses show that a second call returns the same object instead of building another
    // verb.
    EXPECT_EQ(&estar, &estarAuxiliary());
    EXPECT_EQ(&haber, &haberAuxiliary());
    EXPECT_EQ(estar.infinitive(), "estar");
    // The model rule is needed for the forms: estar without it would not get its irregular ones,
    // and each gerund tense is put together with them.
    EXPECT_EQ(estar.rule(), RULE_LIKE_ESTAR);
    // The routine is chosen from the rule and the infinitive; this makes sure that estar ends up
    // in its own and not in that of the -ar verbs.
    EXPECT_EQ(estar.routineIndex(), ROUTINE_ESTAR);
    EXPECT_EQ(haber.rule(), RULE_LIKE_HABER);
    EXPECT_EQ(haber.routineIndex(), ROUTINE_HABER);
    // Appears as the first word of "estáis sentándoos" in the gerund table, so an error here would
    // spoil that row as well.
    EXPECT_EQ(utf8(estar.form(TENSE_PRESENT, SUBJECT_VOSOTROS, 0)), "estáis");
    // Variant 1 selects the -se form. The compound tenses rely on the same numbering: romper in
    // variant 1 gives "hubiésemos roto".
    EXPECT_EQ(utf8(haber.form(TENSE_IMPERFECT_SUBJUNCTIVE, SUBJECT_NOSOTROS, 1)), "hubiésemos");
    // The conditional drops the e of the infinitive: habr- + ía, not haber- + ía.
    EXPECT_EQ(utf8(haber.form(TENSE_CONDITIONAL, SUBJECT_YO, 0)), "habría");
}

// ---------------------------------------------------------------------------
// Programming errors stop with the condition text.

TEST(FullVerbDeath, SubjectOutOfRange) {
    // Built outside EXPECT_DEATH, so that the expected stop can only come from the call under
    // test.
    const tComplexSpanishVerb verb("hablar", STEM_CHANGE_NONE, RULE_REGULAR, "");
    // SUBJECT_COUNT is the first value past the valid range. EXPECT_DEATH runs the call in a child
    // process and searches its error output for the pattern, so this process goes on, and the
    // pattern may end in the middle of the file name.
    EXPECT_DEATH(verb.fullForm(TENSE_PRESENT, SUBJECT_COUNT, 0),
                 "Assertion failed: subject>=0 && subject<SUBJECT_COUNT, file Spanlib");
    // The lower bound, this time through form(), so both ways to a form are shown to check the
    // person.
    EXPECT_DEATH(verb.form(TENSE_PRESENT, -1, 0), "subject>=0 && subject<SUBJECT_COUNT");
}

TEST(FullVerbDeath, TextShorterThanTwoLetters) {
    // One letter is just below the minimum of two. The parentheses are escaped because the pattern
    // is a regular expression, where they would otherwise form a group.
    EXPECT_DEATH(stripReflexive("s"), "Assertion failed: STRLEN\\(s\\)>=2, file Spanlib");
    // The constructor stops on the same condition, so an empty infinitive must be sorted out
    // before a verb is built. irregularFormCount, by contrast, accepts an empty infinitive and
    // returns 0.
    EXPECT_DEATH(tComplexSpanishVerb("", STEM_CHANGE_NONE, RULE_REGULAR, ""), "STRLEN\\(s\\)>=2");
}

} // namespace
