#pragma once
// The text work of the English tab, free of widgets: how every editor box's
// text is normalised before it is stored, the four forms Auto Fill guesses
// from an English infinitive, and the two texts of the Example box.
// All texts are Windows-1252.

#include <string>

#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbRecord.h"

// Capitals lowered (A to Z and the accented ones, À to Þ but not ×), the
// no-break space made a plain blank, then characters with codes up to 32
// trimmed from both ends. Applied by every editor box before it
// compares with and stores into the record.
std::string normaliseEditorText(const std::string& text);

struct tAutoFillForms {
    std::string presentTense;
    std::string pastTense;
    std::string pastParticiple;
    std::string presentParticiple;
};

// The English spelling of the four forms (brushes, stopped, tried), the
// irregular verbs (got, gotten) and phrasal verbs (gets up), from the
// engine's English inflection; "be happy" gives "is happy" .. "being happy".
tAutoFillForms autoFillForms(const std::string& englishInfinitive);

struct tExampleTexts {
    std::string youEnter; // "He washes himself"
    std::string youSee;   // the same with " (clarifier)" when there is one
};

tExampleTexts exampleTexts(const tEnglishContainer& english);
