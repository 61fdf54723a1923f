#pragma once
// The English meaning of one Spanish form, built from a record's English
// forms, for the practice mode's questions: "they may have" for the present
// subjunctive of tener with ellos, "we will have eaten", "let's not go".
// Windows-1252, like every record text.

#include <cstdint>
#include <string>

#include "conjugation/VerbRecord.h"

// person: SUBJECT_YO .. SUBJECT_ELLOS, or SUBJECT_COUNT for vos (English
// "you", as for tú). The English subject ("I", "you", "he", "we", "you all",
// "they") starts the text, except in the commands ("speak!", "let's speak",
// "don't speak!"). A reflexive record adds "myself" .. "themselves"; the
// clarifier, when there is one, follows in brackets. The generic "one's"
// and "oneself" of the English are said by the person ("he combs his hair",
// "comb your hair!", "we enjoy ourselves") wherever there is one.
std::string englishMeaning(const tEnglishContainer& english, std::int8_t tense, std::int8_t person);
