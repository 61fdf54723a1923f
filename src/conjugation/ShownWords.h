#pragma once
// The words the conjugation pages show for a verb: each line without its
// subject, the "¡" "!" of a command and the "no " of the negative command,
// split at spaces (so "he hablado" gives "he" and "hablado"); both forms of
// a line with two ("yo irgo / yergo"). What the
// dictionary checks of the lexicon look at.

#include <set>
#include <string>

#include "conjugation/VerbRecord.h"

// Every distinct word (Windows-1252) the pages show for the stem change and
// rule given; the infinitive must pass isValidInfinitive.
std::set<std::string> shownWords(const std::string& infinitive, std::int8_t stemChange,
                                 std::int8_t rule);
