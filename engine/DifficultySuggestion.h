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
//   1 .. 29           2 Easy           3 Medium        enviar 14, buscar 15, conocer 15,
//                                                      jugar 20; andar 18, dar 26
//   30 and more       3 Medium         4 Hard          dormir 39, sentir 39, pedir 39,
//                                                      escribir 36, leer 59; estar 32,
//                                                      ser 45, tener 49, ir 51, hacer 82,
//                                                      poner 82, decir 91
//
// Over the bundled database no verb without a model rule has between 21 and
// 32 lines, and of the model verbs only estar (32) lies near the threshold.
//
// Cost: two verbs built and 100 lines compared, about 140 us a verb
// (RelWithDebInfo, one core): the 1,086 bundled verbs take about 0.15 s, so a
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
