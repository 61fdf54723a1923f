#pragma once
// The forms of vos where they differ from those of tú: the present
// (hablás, tenés, sos) and the affirmative command (hablá, tené, andá).
// In every other tense vos takes the tú form, and its reflexive pronoun is
// "te" (vos te lavás, lavate, no te laves). Forms are Windows-1252 and
// written by the 1999 rules like every engine form; spelledText gives
// the 2010 spelling (fiás -> fias).

#include <cstdint>
#include <string>

class tComplexSpanishVerb;

extern const char* const vosSubjectName; // "vos"

// Whether vos has forms of its own in a tense: the present and the
// affirmative command. (A verb may still give vos the tú form there: vas, da.)
bool vosTenseDiffers(std::int8_t tense);

// The vos form of one tense without a pronoun before it, as form() gives
// it for tú: "hablás", "lavate", and the tú form in the other tenses.
std::string vosForm(const tComplexSpanishVerb& verb, std::int8_t tense,
                    std::int32_t subjunctiveVariant);

// The complete text as fullForm gives it for tú: "te lavás", "no te laves",
// the suffix after a space.
std::string vosFullForm(const tComplexSpanishVerb& verb, std::int8_t tense,
                        std::int32_t subjunctiveVariant);

// Whether the vos text of a tense differs from the tú text: true for
// hablás, false for vas (ir) or in the preterite.
bool hasOwnVosForm(const tComplexSpanishVerb& verb, std::int8_t tense,
                   std::int32_t subjunctiveVariant);

// A vos command (stressed on its last vowel) with one pronoun attached:
// the stress falls on the next-to-last syllable and needs no accent
// (lavate, decime), unless its í or ú stands beside a, e or o (reíte).
std::string attachPronounToVosCommand(const std::string& command, const std::string& pronoun);
