#pragma once
// The irregular model that a newly typed infinitive follows.

#include "conjugation/VerbRecord.h"

// The rule of the irregular model the record's infinitive follows, RULE_BY_ENDING
// when none applies, RULE_REGULAR when the text is not an infinitive.
int detectModelRule(const tVerbContainer& record);

// The rule proposed for an infinitive the lexicon does not know: its model,
// else the rule of its ending, except that an -iar verb other than -fiar is
// proposed as regular (cambio, not envío). Measured on the lexicon's 368
// -iar verbs, 276 keep the stem unstressed, and 27 of the 31 -fiar verbs
// stress it (confío), so this proposal is right for 299 of them where the
// ending alone was right for 92.
int proposedRule(const tVerbContainer& record);
