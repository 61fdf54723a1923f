// The conjugation core: regular forms from the roots and the ending table,
// the forms derived from other forms, the compound tenses and the
// progressive, and the stem changes placed on the right subjects.

#include "support/conjugation_line.h"

namespace {

// Conjugated forms are checked here a whole tense at a time, and after them the texts that
// accompany a question. Each conjugation row names an infinitive, a stem change, a rule, a tense
// and a variant, and is turned into one line of forms in the order yo, tú, él, nosotros, vosotros,
// ellos. Commands put a dash in the yo place, and the infinitive and participles yield a single
// form. The later tables ask a verb for its hint and its mood prompt, which depend on tense and,
// for hints, on subject, variant and infinitive.
TEST_P(ConjugationLine, MatchesTheTable) {
    // One comparison covers the whole line, so a failure shows all the forms side by side. That
    // makes it plain whether one subject is wrong or a root has gone to the wrong group, as with
    // duermo beside dormimos. Separators count too: a comma and a blank between forms.
    EXPECT_EQ(conjugationLine(GetParam()), GetParam().forms);
}

// Under this rule no routine is installed, as the analysis tests check, so these rows see only the
// roots, the ending table and the forms derived from them. Spelling changes do not occur: rows for
// a verb such as jugar must keep to tenses where its g needs none.
constexpr int R = RULE_REGULAR;
// Used where a routine may be chosen by the ending. The row for xyzar takes it, and its forms
// still keep the z, because no ending of the present tense of an -ar verb begins with e, the vowel
// before which z is respelled.
constexpr int B = RULE_BY_ENDING;
// With no stem change the three roots are equal, com in all cases for comer, so a wrong form in
// these rows points at the ending or the derivation and not at the choice of root.
constexpr int NONE = STEM_CHANGE_NONE;

// hablar: every tense of a regular -ar verb.
INSTANTIATE_TEST_SUITE_P(
    RegularAr, ConjugationLine,
    testing::Values(
        tLineRow{"hablar", NONE, R, TENSE_PRESENT, 0,
                 "hablo, hablas, habla, hablamos, habláis, hablan"},
        tLineRow{"hablar", NONE, R, TENSE_IMPERFECT, 0,
                 "hablaba, hablabas, hablaba, hablábamos, hablabais, hablaban"},
        tLineRow{"hablar", NONE, R, TENSE_PRETERITE, 0,
                 "hablé, hablaste, habló, hablamos, hablasteis, hablaron"},
        tLineRow{"hablar", NONE, R, TENSE_FUTURE, 0,
                 "hablaré, hablarás, hablará, hablaremos, hablaréis, hablarán"},
        tLineRow{"hablar", NONE, R, TENSE_CONDITIONAL, 0,
                 "hablaría, hablarías, hablaría, hablaríamos, hablaríais, hablarían"},
        tLineRow{"hablar", NONE, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "hable, hables, hable, hablemos, habléis, hablen"},
        tLineRow{"hablar", NONE, R, TENSE_IMPERFECT_SUBJUNCTIVE, 0,
                 "hablara, hablaras, hablara, habláramos, hablarais, hablaran"},
        tLineRow{"hablar", NONE, R, TENSE_IMPERFECT_SUBJUNCTIVE, 1,
                 "hablase, hablases, hablase, hablásemos, hablaseis, hablasen"},
        tLineRow{"hablar", NONE, R, TENSE_PRESENT_PERFECT, 0,
                 "he hablado, has hablado, ha hablado, hemos hablado, habéis hablado, han hablado"},
        tLineRow{"hablar", NONE, R, TENSE_PLUPERFECT, 0,
                 "había hablado, habías hablado, había hablado, habíamos hablado, habíais "
                 "hablado, habían hablado"},
        tLineRow{"hablar", NONE, R, TENSE_FUTURE_PERFECT, 0,
                 "habré hablado, habrás hablado, habrá hablado, habremos hablado, habréis "
                 "hablado, habrán hablado"},
        tLineRow{"hablar", NONE, R, TENSE_CONDITIONAL_PERFECT, 0,
                 "habría hablado, habrías hablado, habría hablado, habríamos hablado, habríais "
                 "hablado, habrían hablado"},
        tLineRow{"hablar", NONE, R, TENSE_PERFECT_SUBJUNCTIVE, 0,
                 "haya hablado, hayas hablado, haya hablado, hayamos hablado, hayáis hablado, "
                 "hayan hablado"},
        tLineRow{"hablar", NONE, R, TENSE_PLUPERFECT_SUBJUNCTIVE, 0,
                 "hubiera hablado, hubieras hablado, hubiera hablado, hubiéramos hablado, "
                 "hubierais hablado, hubieran hablado"},
        tLineRow{"hablar", NONE, R, TENSE_PLUPERFECT_SUBJUNCTIVE, 1,
                 "hubiese hablado, hubieses hablado, hubiese hablado, hubiésemos hablado, "
                 "hubieseis hablado, hubiesen hablado"},
        tLineRow{"hablar", NONE, R, TENSE_GERUND, 0,
                 "estoy hablando, estás hablando, está hablando, estamos hablando, estáis "
                 "hablando, están hablando"},
        tLineRow{"hablar", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, habla, hable, hablemos, hablad, hablen"},
        tLineRow{"hablar", NONE, R, TENSE_NEGATIVE_COMMAND, 0,
                 "-, no hables, no hable, no hablemos, no habléis, no hablen"},
        tLineRow{"hablar", NONE, R, TENSE_INFINITIVE, 0, "hablar"},
        tLineRow{"hablar", NONE, R, TENSE_PRESENT_PARTICIPLE, 0, "hablando"},
        tLineRow{"hablar", NONE, R, TENSE_PAST_PARTICIPLE, 0, "hablado"}));

// comer and vivir differ only where the ending table differs.
INSTANTIATE_TEST_SUITE_P(
    RegularErAndIr, ConjugationLine,
    testing::Values(
        tLineRow{"comer", NONE, R, TENSE_PRESENT, 0, "como, comes, come, comemos, coméis, comen"},
        tLineRow{"vivir", NONE, R, TENSE_PRESENT, 0, "vivo, vives, vive, vivimos, vivís, viven"},
        tLineRow{"comer", NONE, R, TENSE_PRETERITE, 0,
                 "comí, comiste, comió, comimos, comisteis, comieron"},
        tLineRow{"vivir", NONE, R, TENSE_IMPERFECT, 0,
                 "vivía, vivías, vivía, vivíamos, vivíais, vivían"},
        tLineRow{"comer", NONE, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "coma, comas, coma, comamos, comáis, coman"},
        tLineRow{"vivir", NONE, R, TENSE_IMPERFECT_SUBJUNCTIVE, 1,
                 "viviese, vivieses, viviese, viviésemos, vivieseis, viviesen"},
        tLineRow{"vivir", NONE, R, TENSE_FUTURE, 0,
                 "viviré, vivirás, vivirá, viviremos, viviréis, vivirán"},
        tLineRow{"comer", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, come, coma, comamos, comed, coman"},
        tLineRow{"vivir", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, vive, viva, vivamos, vivid, vivan"},
        tLineRow{"comer", NONE, R, TENSE_PRESENT_PARTICIPLE, 0, "comiendo"},
        tLineRow{"vivir", NONE, R, TENSE_PAST_PARTICIPLE, 0, "vivido"},
        // the future is built from the bare ending letters: the accent of oír goes
        tLineRow{"oír", NONE, R, TENSE_FUTURE, 0, "oiré, oirás, oirá, oiremos, oiréis, oirán"},
        // an infinitive given in capitals conjugates in lower case
        tLineRow{"HABLAR", NONE, R, TENSE_PRESENT, 0,
                 "hablo, hablas, habla, hablamos, habláis, hablan"}));

// dormir (O -> UE): the stressed root in the present, the -ir root in the
// preterite third persons, the subjunctive plurals and the participle.
INSTANTIATE_TEST_SUITE_P(
    StemChangeOUe, ConjugationLine,
    testing::Values(
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_PRESENT, 0,
                 "duermo, duermes, duerme, dormimos, dormís, duermen"},
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_PRETERITE, 0,
                 "dormí, dormiste, durmió, dormimos, dormisteis, durmieron"},
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "duerma, duermas, duerma, durmamos, durmáis, duerman"},
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_IMPERFECT_SUBJUNCTIVE, 0,
                 "durmiera, durmieras, durmiera, durmiéramos, durmierais, durmieran"},
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_PRESENT_PARTICIPLE, 0, "durmiendo"},
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_PAST_PARTICIPLE, 0, "dormido"},
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_FUTURE, 0,
                 "dormiré, dormirás, dormirá, dormiremos, dormiréis, dormirán"},
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_AFFIRMATIVE_COMMAND, 0,
                 "-, duerme, duerma, durmamos, dormid, duerman"},
        tLineRow{"dormir", STEM_CHANGE_O_UE, R, TENSE_GERUND, 0,
                 "estoy durmiendo, estás durmiendo, está durmiendo, estamos durmiendo, estáis "
                 "durmiendo, están durmiendo"},
        tLineRow{"oler", STEM_CHANGE_O_HUE, R, TENSE_PRESENT, 0,
                 "huelo, hueles, huele, olemos, oléis, huelen"},
        tLineRow{"oler", STEM_CHANGE_O_HUE, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "huela, huelas, huela, olamos, oláis, huelan"},
        tLineRow{"jugar", STEM_CHANGE_O_UE, R, TENSE_PRESENT, 0,
                 "juego, juegas, juega, jugamos, jugáis, juegan"}));

// The preterite root is never used for an -ar or -er verb.
INSTANTIATE_TEST_SUITE_P(
    StemChangeE, ConjugationLine,
    testing::Values(
        tLineRow{"pensar", STEM_CHANGE_E_IE, R, TENSE_PRESENT, 0,
                 "pienso, piensas, piensa, pensamos, pensáis, piensan"},
        tLineRow{"pensar", STEM_CHANGE_E_IE, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "piense, pienses, piense, pensemos, penséis, piensen"},
        tLineRow{"pensar", STEM_CHANGE_E_IE, R, TENSE_PRETERITE, 0,
                 "pensé, pensaste, pensó, pensamos, pensasteis, pensaron"},
        tLineRow{"pensar", STEM_CHANGE_E_IE, R, TENSE_PRESENT_PARTICIPLE, 0, "pensando"},
        tLineRow{"entender", STEM_CHANGE_E_IE, R, TENSE_PRETERITE, 0,
                 "entendí, entendiste, entendió, entendimos, entendisteis, entendieron"},
        tLineRow{"sentir", STEM_CHANGE_E_IE, R, TENSE_PRETERITE, 0,
                 "sentí, sentiste, sintió, sentimos, sentisteis, sintieron"},
        tLineRow{"sentir", STEM_CHANGE_E_IE, R, TENSE_PRESENT_PARTICIPLE, 0, "sintiendo"},
        tLineRow{"pedir", STEM_CHANGE_E_I, R, TENSE_PRESENT, 0,
                 "pido, pides, pide, pedimos, pedís, piden"},
        tLineRow{"pedir", STEM_CHANGE_E_I, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "pida, pidas, pida, pidamos, pidáis, pidan"},
        tLineRow{"pedir", STEM_CHANGE_E_I, R, TENSE_IMPERFECT_SUBJUNCTIVE, 1,
                 "pidiese, pidieses, pidiese, pidiésemos, pidieseis, pidiesen"},
        tLineRow{"errar", STEM_CHANGE_E_YE, R, TENSE_PRESENT, 0,
                 "yerro, yerras, yerra, erramos, erráis, yerran"},
        tLineRow{"discernir", STEM_CHANGE_E_IE, R, TENSE_PRESENT, 0,
                 "discierno, disciernes, discierne, discernimos, discernís, disciernen"},
        tLineRow{"discernir", STEM_CHANGE_E_IE, R, TENSE_PRETERITE, 0,
                 "discerní, discerniste, discernió, discernimos, discernisteis, discernieron"},
        tLineRow{"discernir", STEM_CHANGE_E_IE, R, TENSE_PRESENT_PARTICIPLE, 0, "discerniendo"},
        tLineRow{"hendir", STEM_CHANGE_E_IE, R, TENSE_PRESENT, 0,
                 "hiendo, hiendes, hiende, hendimos, hendís, hienden"},
        tLineRow{"hendir", STEM_CHANGE_E_IE, R, TENSE_PRETERITE, 0,
                 "hendí, hendiste, hendió, hendimos, hendisteis, hendieron"},
        tLineRow{"hendir", STEM_CHANGE_E_IE, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "hienda, hiendas, hienda, hendamos, hendáis, hiendan"},
        tLineRow{"hendir", STEM_CHANGE_E_IE, R, TENSE_PRESENT_PARTICIPLE, 0, "hendiendo"},
        // o>hue after a prefix, as in oler: deshueso
        tLineRow{"desosar", STEM_CHANGE_O_HUE, R, TENSE_PRESENT, 0,
                 "deshueso, deshuesas, deshuesa, desosamos, desosáis, deshuesan"},
        tLineRow{"desosar", STEM_CHANGE_O_HUE, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                 "deshuese, deshueses, deshuese, desosemos, desoséis, deshuesen"}));

// The accent kinds move the stress onto a weak vowel.
INSTANTIATE_TEST_SUITE_P(
    StemChangeAccent, ConjugationLine,
    testing::Values(tLineRow{"prohibir", STEM_CHANGE_I_ACCENT, R, TENSE_PRESENT, 0,
                             "prohíbo, prohíbes, prohíbe, prohibimos, prohibís, prohíben"},
                    tLineRow{"prohibir", STEM_CHANGE_I_ACCENT, R, TENSE_PRESENT_SUBJUNCTIVE, 0,
                             "prohíba, prohíbas, prohíba, prohibamos, prohibáis, prohíban"},
                    tLineRow{
                        "prohibir", STEM_CHANGE_I_ACCENT, R, TENSE_PRETERITE, 0,
                        "prohibí, prohibiste, prohibió, prohibimos, prohibisteis, prohibieron"},
                    tLineRow{"reunir", STEM_CHANGE_U_ACCENT, R, TENSE_PRESENT, 0,
                             "reúno, reúnes, reúne, reunimos, reunís, reúnen"},
                    tLineRow{"reunir", STEM_CHANGE_U_ACCENT, R, TENSE_AFFIRMATIVE_COMMAND, 0,
                             "-, reúne, reúna, reunamos, reunid, reúnan"}));

// Stored data that cannot give a stem change conjugates without one.
INSTANTIATE_TEST_SUITE_P(
    UnusableStemChange, ConjugationLine,
    testing::Values(tLineRow{"dormir", 8, R, TENSE_PRESENT, 0,
                             "dormo, dormes, dorme, dormimos, dormís, dormen"},
                    tLineRow{"dormir", -5, R, TENSE_PRETERITE, 0,
                             "dormí, dormiste, dormió, dormimos, dormisteis, dormieron"},
                    tLineRow{"ir", STEM_CHANGE_E_IE, R, TENSE_PRESENT, 0, "o, es, e, imos, ís, en"},
                    tLineRow{"arse", STEM_CHANGE_O_UE, R, TENSE_PRESENT, 0,
                             "me o, te as, se a, nos amos, os áis, se an"},
                    tLineRow{"xyzar", STEM_CHANGE_E_IE, B, TENSE_PRESENT, 0,
                             "xyzo, xyzas, xyza, xyzamos, xyzáis, xyzan"}));

// The bare endings make a verb too: every derived form still has its letters.
INSTANTIATE_TEST_SUITE_P(
    BareEndings, ConjugationLine,
    testing::Values(
        tLineRow{"ar", NONE, R, TENSE_PRESENT_SUBJUNCTIVE, 0, "e, es, e, emos, éis, en"},
        tLineRow{"ar", NONE, R, TENSE_IMPERFECT_SUBJUNCTIVE, 0,
                 "ara, aras, ara, áramos, arais, aran"},
        tLineRow{"er", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0, "a, e, a, amos, ed, an"},
        tLineRow{"ír", NONE, R, TENSE_AFFIRMATIVE_COMMAND, 0, "a, e, a, amos, íd, an"},
        tLineRow{"ír", NONE, R, TENSE_FUTURE, 0, "iré, irás, irá, iremos, iréis, irán"}));

// ---------------------------------------------------------------------------
// Question texts

struct tHintRow {
    // Must be the exact verb when an example phrase is expected: crear has one, while recrear,
    // which merely ends in the same letters, has none. The reflexive sentarse is listed beside
    // sentar and expects the same phrase.
    const char* infinitive;
    // Held as an int and narrowed at the call. The tense decides which kinds of hint are possible:
    // nosotros gets " (ahora)" in the present of hablar and " (ayer)" in its preterite.
    int tense;
    // In commands SUBJECT_EL and SUBJECT_ELLOS stand for the polite address, hence Ud. and Uds.
    // instead of a pronoun. For a participle, which has no person, the row for creer still has to
    // pass some subject.
    int subject;
    // In the commands it picks the abbreviation, 0 for Ud. and 1 for Vd. Elsewhere it need not
    // alter the hint: the pluperfect subjunctive with variant 1, hubiese hablado, is still told
    // apart by " (él)".
    int variant;
    // The full text with its leading blank, so that it can follow other text directly and several
    // hints can be joined: ir in the nosotros preterite expects " (ayer) (al cine)". An empty
    // string means the form needs no help.
    const char* hint;
};

// All four inputs are printed because rows may differ in just one of them: the first two command
// rows share infinitive, tense and subject, and only the variant separates them. Being ints, they
// print as numbers; as eight-bit values they would come out as characters.
std::ostream& operator<<(std::ostream& out, const tHintRow& row) {
    return out << row.infinitive << " tense " << row.tense << " subject " << row.subject
               << " variant " << row.variant;
}

// Carries no state. Each row builds its own verb in the test, so a hint cannot depend on what was
// asked before.
class Hint : public testing::TestWithParam<tHintRow> {};

// A hint is needed where the form alone does not tell which question was meant. The expected text
// can gather more than one piece, in a fixed order: the pronoun or the time word comes first and
// the example phrase last, as in " (él) (una casa)" for crear.
TEST_P(Hint, TellsApartFormsThatCoincide) {
    const tHintRow& row = GetParam();
    // Each verb gets the same plain settings, even ir, ser and sentir, which are irregular. The
    // phrases are expected all the same, so they must come from the infinitive, tense and subject
    // and not from a model rule or a stem change.
    const tComplexSpanishVerb verb(cp(row.infinitive), STEM_CHANGE_NONE, RULE_BY_ENDING, "");
    // Tense and subject are narrowed to the eight-bit types of the call, while the variant is
    // passed on as an int. The answer is converted before the comparison because " (él)" has a
    // letter outside ASCII.
    EXPECT_EQ(utf8(verb.hint(static_cast<std::int8_t>(row.tense),
                             static_cast<std::int8_t>(row.subject), row.variant)),
              row.hint);
}

// The tú command habla is also the él form of the present, so " (por favor)" marks it as a
// request, and the same words serve vosotros. The polite subjects are named by their abbreviation
// instead, singular or plural. The nosotros command gets nothing, which shows that being a command
// is not enough for a hint.
INSTANTIATE_TEST_SUITE_P(
    Commands, Hint,
    testing::Values(tHintRow{"hablar", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL, 0, " Ud."},
                    tHintRow{"hablar", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_EL, 1, " Vd."},
                    tHintRow{"hablar", TENSE_NEGATIVE_COMMAND, SUBJECT_ELLOS, 0, " Uds."},
                    tHintRow{"hablar", TENSE_NEGATIVE_COMMAND, SUBJECT_ELLOS, 1, " Vds."},
                    tHintRow{"hablar", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, 1, " (por favor)"},
                    tHintRow{"hablar", TENSE_NEGATIVE_COMMAND, SUBJECT_VOSOTROS, 0, " (por favor)"},
                    tHintRow{"hablar", TENSE_AFFIRMATIVE_COMMAND, SUBJECT_NOSOTROS, 0, ""}));

// A pronoun is given where yo and él share a form: hablaba, habría hablado, hubiese hablado. It is
// left out where they differ, as hablo and habla do, or he hablado and ha hablado. For nosotros
// the clash is between tenses: hablamos and vivimos are both present and preterite and need a time
// word, but comemos and comimos differ, so the two -er rows expect an empty hint.
INSTANTIATE_TEST_SUITE_P(
    CoincidingForms, Hint,
    testing::Values(tHintRow{"hablar", TENSE_IMPERFECT, SUBJECT_YO, 0, " (yo)"},
                    tHintRow{"hablar", TENSE_PLUPERFECT_SUBJUNCTIVE, SUBJECT_EL, 1, " (él)"},
                    tHintRow{"hablar", TENSE_CONDITIONAL_PERFECT, SUBJECT_YO, 0, " (yo)"},
                    tHintRow{"hablar", TENSE_PRESENT, SUBJECT_YO, 0, ""},
                    tHintRow{"hablar", TENSE_PRESENT_PERFECT, SUBJECT_EL, 0, ""},
                    tHintRow{"hablar", TENSE_PRESENT, SUBJECT_NOSOTROS, 0, " (ahora)"},
                    tHintRow{"hablar", TENSE_PRETERITE, SUBJECT_NOSOTROS, 0, " (ayer)"},
                    tHintRow{"vivir", TENSE_PRETERITE, SUBJECT_NOSOTROS, 0, " (ayer)"},
                    tHintRow{"comer", TENSE_PRETERITE, SUBJECT_NOSOTROS, 0, ""},
                    tHintRow{"comer", TENSE_PRESENT, SUBJECT_NOSOTROS, 0, ""}));

// The example phrases compare the infinitive exactly; several may add up.
INSTANTIATE_TEST_SUITE_P(
    ExamplePhrases, Hint,
    testing::Values(tHintRow{"sentar", TENSE_PRESENT, SUBJECT_YO, 0, " (en aquella silla)"},
                    tHintRow{"sentarse", TENSE_PRESENT, SUBJECT_YO, 0, " (en aquella silla)"},
                    tHintRow{"sentir", TENSE_PRESENT, SUBJECT_YO, 0, " (mal)"},
                    tHintRow{"sentir", TENSE_PRESENT, SUBJECT_TU, 0, ""},
                    tHintRow{"ir", TENSE_PRETERITE, SUBJECT_TU, 0, " (al cine)"},
                    tHintRow{"ir", TENSE_PRETERITE, SUBJECT_NOSOTROS, 0, " (ayer) (al cine)"},
                    tHintRow{"ser", TENSE_PRETERITE, SUBJECT_YO, 0, " (rico(s))"},
                    tHintRow{"ser", TENSE_IMPERFECT, SUBJECT_YO, 0, " (yo)"},
                    tHintRow{"crear", TENSE_IMPERFECT, SUBJECT_EL, 0, " (él) (una casa)"},
                    tHintRow{"creer", TENSE_PRESENT_PARTICIPLE, SUBJECT_TU, 0, " (al estudiante)"},
                    tHintRow{"recrear", TENSE_PRESENT, SUBJECT_TU, 0, ""}));

// There is no infinitive in the row because the prompt is a matter of the tense alone; one verb
// serves for all of them.
struct tPromptRow {
    // Subjunctive and other tenses are mixed on purpose, since a prompt shown for the wrong mood
    // would be as misleading as a missing one.
    int tense;
    // Ends in a blank, so that the question can be set straight after it; empty for a tense that
    // needs no lead-in. The comparison is exact, so the blank is part of what is tested.
    const char* prompt;
};

// The tense number is enough to find the row, as no tense occurs twice in the table.
std::ostream& operator<<(std::ostream& out, const tPromptRow& row) {
    return out << "tense " << row.tense;
}

// Separate from Hint because its rows have another type, and because the prompt leads into a
// question while a hint follows one.
class MoodPrompt : public testing::TestWithParam<tPromptRow> {};

// Checks the clause that calls for the subjunctive. Without it hable, for instance, could be taken
// for the polite command, which the conjugation table shows to have the same form.
TEST_P(MoodPrompt, LeadsIntoTheSubjunctive) {
    // A regular verb without stem change is enough, as nothing about its roots or routine should
    // reach the prompt.
    const tComplexSpanishVerb verb("hablar", STEM_CHANGE_NONE, RULE_REGULAR, "");
    // Compared without conversion to UTF-8, unlike the hints: the prompts contain only ASCII,
    // which has the same bytes in both encodings. A prompt with an accented letter would need the
    // conversion.
    EXPECT_EQ(verb.moodPrompt(static_cast<std::int8_t>(GetParam().tense)), GetParam().prompt);
}

// The main clause agrees in time with the subjunctive after it: Es for the present and the perfect
// subjunctive, Era for the imperfect and the pluperfect. The empty rows guard the borders. The
// present perfect is an indicative despite its compound form, and the negative command borrows
// subjunctive forms, as in no hables, but is no dependent clause and so gets no prompt.
INSTANTIATE_TEST_SUITE_P(
    Tenses, MoodPrompt,
    testing::Values(tPromptRow{TENSE_PRESENT_SUBJUNCTIVE, "(Es posible que...) "},
                    tPromptRow{TENSE_PERFECT_SUBJUNCTIVE, "(Es posible que...) "},
                    tPromptRow{TENSE_IMPERFECT_SUBJUNCTIVE, "(Era posible que...) "},
                    tPromptRow{TENSE_PLUPERFECT_SUBJUNCTIVE, "(Era posible que...) "},
                    tPromptRow{TENSE_PRESENT_PERFECT, ""}, tPromptRow{TENSE_PRESENT, ""},
                    tPromptRow{TENSE_NEGATIVE_COMMAND, ""}));

} // namespace
