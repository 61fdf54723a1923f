#pragma once
// A suggested difficulty for a verb, from how far its conjugation strays
// from the regular one and from its rule.
//
// The measure is the one the conjugation pages already show: of the 100
// lines on the five pages (17 tense groups, no yo line in the two commands),
// the lines printed bold because they differ from the regular conjugation of
// the same infinitive. An irregular participle alone marks the 24 perfect
// and 12 compound subjunctive lines, a changed gerund the 6 progressive
// lines, so the count weighs those two forms heavily: leer (59) and morir
// (75) outnumber ser (45). The rule therefore decides what a high count
// means: only a verb conjugated like one of the irregular model verbs (rule
// andar .. ver) is suggested as hard.
//
//   differing lines   other rules      model rule      measured
//   0                 1 Regular        3 Medium        hablar 0
//   1 .. 29           2 Easy           3 Medium        enviar, reunir, pensar, volar,
//                                                      errar, oler 14; buscar, conocer,
//                                                      coger 15; jugar, empezar,
//                                                      gruñir 20; asir 15, andar 18,
//                                                      dar 26, salir 28
//   30 and more       3 Medium         4 Hard          conducir 33, escribir 36,
//                                                      dormir, sentir, pedir, seguir,
//                                                      construir 39, volver 50, leer 59,
//                                                      morir 75; estar 32, ser 45,
//                                                      tener 49, ir 51, hacer 82,
//                                                      poner 82, decir 91
//
// Measured over the 1,119 bundled verbs, the verbs without a model rule
// fall in two clusters: 14 .. 20 lines (a spelling change, an accent on the
// stem, an -ar/-er stem change, or one of these with another) and 33 .. 75
// (the -ir stem changes, the -uir and -eer y, the -ducir preterite, an
// irregular participle). None has 21 .. 32 lines, so the threshold sits in
// that gap. Of the model verbs asir, andar, dar, salir and valer stay below
// it (one or two irregular tenses) and estar (32) lies just above.
// Levels 1 / 2 / 3 / 4: 554 / 394 / 114 / 57 verbs.
//
// Cost: two verbs built and 100 lines compared, about 140 us a verb
// (RelWithDebInfo, one core): the 1,119 bundled verbs take about 0.15 s, so a
// whole database is better measured once than on every redraw.

#include "VerbRecord.h"

// The lowest count that moves a verb one level up: 3 for a verb with its own
// rule or a stem change, 4 for a verb following an irregular model.
constexpr int MANY_IRREGULAR_FORMS = 30;

// The number of bold lines on the five conjugation pages; 0 when the
// infinitive is not valid.
int irregularFormCount(const tSpanishContainer& spanish);

// 1 .. 4 as in the table above.
int suggestedDifficulty(const tSpanishContainer& spanish);
