#pragma once
// Tests and conversions applied to infinitive texts (Windows-1252).

#include <string>

// True when the text, lower-cased, ends in -ar, -er, -ir or -ír, optionally followed by "se".
bool isValidInfinitive(const std::string& text);

// A copy with A-Z and the Latin-1 capitals À..Þ (except ×) lowered.
std::string lowerCaseSpanish(const std::string& text);

// True when text ends with suffix, folding only A-Z on both sides.
bool endsWithNoCase(const std::string& suffix, const std::string& text);
