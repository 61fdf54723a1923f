#pragma once
// A suggested difficulty for a verb, from how many irregular forms a
// learner meets in its conjugation and from its rule.
//
// The count starts from what the conjugation pages show: of the 100 lines
// on the five pages (17 tense groups, no yo line in the two commands), the
// lines printed bold because they differ from the regular conjugation of the
// same infinitive. A line of the simple tenses and the commands is a form of
// its own and counts once. The 36 perfect and compound subjunctive lines
// all repeat the participle after haber, and the 6 progressive lines the
// gerund after estar, so the participle counts once when any of its lines
// differs and the gerund likewise: at most 58 + 2. An optional irregular
// participle (impreso, provisto) or an accent on it (leído) is one form, not
// 36 lines.
//
//   irregular forms   other rules      model rule      measured
//   0                 1 Regular        3 Medium        hablar 0
//   1 .. 20           2 Easy           3 Medium        escribir, imprimir, abrir 1;
//                                                      enviar, reunir, pensar, volar,
//                                                      errar, oler 14; buscar, conocer,
//                                                      coger, volver, gruñir 15; leer,
//                                                      creer, proveer 19; jugar,
//                                                      empezar 20; asir 15, andar 18
//   21 and more       3 Medium         4 Hard          conducir 33, dormir, sentir,
//                                                      pedir, seguir, construir 34,
//                                                      morir 35; ver 25, dar 26,
//                                                      valer 27, salir 28, estar 32,
//                                                      oír 39, ser 45, ir 46, hacer,
//                                                      poner 47, tener 49, decir 51
//
// Measured over the 1,119 bundled verbs, the verbs without a model rule
// fall in two clusters: 1 .. 20 forms (an irregular participle, a spelling
// change, an accent on the stem, an -ar/-er stem change, the -eer y of the
// preterite and its subjunctive, or two of these: jugar and empezar add a
// spelling change to the stem change) and 33 .. 35 (the -ir stem changes,
// the -uir y, the -ducir preterite). The threshold is the first count above
// the most two such light changes give. Of the model verbs asir and andar
// (one irregular stem) stay below it; dar, ver, valer and salir, with an
// irregular present and a second irregular tense or stem, lie above it with
// estar. Levels 1 / 2 / 3 / 4: 554 / 419 / 83 / 63 verbs.
//
// Cost: two verbs built and 100 lines compared, about 140 us a verb
// (RelWithDebInfo, one core): the 1,119 bundled verbs take about 0.15 s, so a
// whole database is better measured once than on every redraw.

#include "conjugation/VerbRecord.h"

// The lowest count that moves a verb one level up: 3 for a verb with its own
// rule or a stem change, 4 for a verb following an irregular model.
constexpr int MANY_IRREGULAR_FORMS = 21;

// The number of irregular forms: the bold lines of the five conjugation
// pages outside the compound and progressive groups, and one each for the
// participle and the gerund when their lines are bold; 0 when the infinitive
// is not valid.
int irregularFormCount(const tSpanishContainer& spanish);

// 1 .. 4 as in the table above.
int suggestedDifficulty(const tSpanishContainer& spanish);
