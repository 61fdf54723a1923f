#pragma once
// The verbs behind one form: every verb of a list (a database, the
// lexicon) with a form equal to the typed word, accents aside. What the
// terminal tool's --find prints, and what the window offers to add when its
// database has no verb with that form.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/VerbRecord.h"

class tLexicon;

struct tFoundForm {
    std::string form;       // the verb's form as conjugated (Windows-1252): "comió"
    std::string infinitive; // as the record or the lexicon gives it
    std::int8_t stemChange = 0;
    std::int8_t rule = 0;
    // TENSE_ value: a simple tense, a command, a participle or the infinitive
    std::int8_t tense = 0;
    // SUBJECT_ value, tFormPlace::SUBJECT_VOS for the vos present and
    // command, 0 for a form of no person (the participles, the infinitive,
    // unless a reflexive verb attaches its pronoun to them)
    std::int8_t subject = 0;
    std::int32_t variant = 0;
    bool accentBlind = false; // equal only with accents (and case) aside
};

// One row per verb, tense, subject and variant whose form is the typed
// word, in the order of verbs, then tense, subject and variant. Two words
// are a compound form: a form of haber and a participle ("hubiera cabido":
// the pluperfect subjunctive, yo and él), or the progressive, a present of
// estar and a gerund ("estoy comiendo").
std::vector<tFoundForm> findForm(std::string_view typed, const std::vector<tVerbContainer>& verbs);
// The lexicon's verbs are without "se": each is followed by its reflexive
// use ("sentarse"), for the forms that carry the pronoun attached
// (siéntate, sentándome, sentarme).
std::vector<tFoundForm> findFormInLexicon(std::string_view typed, const tLexicon& lexicon);
// The verbs the lexicon lacks that are a prefix and a lexicon verb, behind
// the typed form: "desapruebo" is desaprobar's, conjugated like aprobar
// (see VerbPrefixes.h). The rows name the prefixed verb and its setting.
std::vector<tFoundForm> findFormOfPrefixedVerb(std::string_view typed, const tLexicon& lexicon);

// What the window's status line says of a verb found by a compound form or
// progressive typed whole: "hubiera cabido \x97 Pluperfect Subjunctive, yo /
// él" (Windows-1252); empty when typed is not one of the record's.
std::string compoundFormDescription(const tVerbContainer& record, std::string_view typed);
