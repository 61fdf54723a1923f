#pragma once
// The irregular model that a newly typed infinitive follows.

#include "VerbRecord.h"

// The rule of the irregular model the record's infinitive follows, RULE_BY_ENDING
// when none applies, RULE_REGULAR when the text is not an infinitive.
int detectModelRule(const tVerbContainer& record);
