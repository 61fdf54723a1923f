#pragma once
// The texts of the Conjugation Rule group, free of widgets: from the
// infinitive typed into the box, the special rule its ending calls for and
// its irregular past participle (the caption of the "enable" option), and
// the regular rule of its ending (the caption of the "disable" option).
// All texts are Windows-1252.

#include <string>

#include "conjugation/Texts.h"

struct tRuleOptions {
    bool validInfinitive = false; // when false the captions are empty and not to be shown
    std::string enableCaption;    // empty when the ending offers no special rule
    std::string disableCaption;   // "Conjugate like a regular --ar verb"
    // The same captions as texts of the table with their words, for the
    // window to translate: englishCp1252 gives the captions above.
    tFilledText enableText;
    tFilledText disableText;
    bool unknownVerb = false; // neither in the lexicon nor following a model: check its forms
    // Not in the lexicon but a prefix and a lexicon verb, whose setting it
    // takes: that verb ("aprobar" for desaprobar); else empty.
    std::string followedVerb;
};

// boxText: the box's text normalised as every editor box normalises it.
tRuleOptions ruleOptionsFor(const std::string& boxText);

// The spelling rule that the ending of an infinitive without "se" calls for,
// or the empty text; the engine's own ending tests decide it.
std::string specialRuleCaption(const std::string& infinitive);
