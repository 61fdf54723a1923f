#pragma once
// Defective verbs: the few verbs Spanish conjugates only in part, as the
// RAE's grammar and its guide to doubtful usage describe them. The engine
// still builds every form (the pattern gives soleré, yo lluevo); this table
// says which of them are not in use, so the pages can grey them and
// practice, worksheets and flashcards can leave them out. Nothing of it is
// stored in the data file: the infinitive alone decides.
//
//   soler          no future, conditional, commands or progressive
//   concernir, atañer, acaecer, acontecer
//                  the third persons only, and no commands
//   llover, nevar and the other weather verbs
//                  the third person singular only, and no commands
//   balbucir       none of the forms with -zc- (balbuzco, balbuzca ...):
//                  balbucear gives them
//
// A reflexive use (lloverse) follows its base. The infinitive, the gerund
// and the participle of every verb are in use. A compound tense is in use
// for a person when the verb uses that person (he solido, ha llovido; not
// he llovido).

#include <cstdint>
#include <string_view>

struct tDefectiveVerb;

// The entry of a defective verb (Windows-1252, lower case, "se" allowed), or
// nullptr for a verb whose every form is in use.
const tDefectiveVerb* defectiveVerb(std::string_view infinitive);

// Why the verb lacks forms, in English words that complete "<infinitive>
// is": "a weather verb, impersonal: used only in the third person singular,
// and without commands". Empty for nullptr.
const char* defectiveReason(const tDefectiveVerb* verb);

// Whether Spanish uses the form of the tense (a TENSE_ value) and subject (a
// SUBJECT_ value; SUBJECT_COUNT for vos, which follows tú). Always true for
// nullptr, for a form of no person and for a tense or subject out of range.
bool formInUse(const tDefectiveVerb* verb, std::int8_t tense, std::int8_t subject);
bool formInUse(std::string_view infinitive, std::int8_t tense, std::int8_t subject);

// The defective verbs of the table, in its order, for listing and for tests.
int defectiveVerbCount();
std::string_view defectiveVerbInfinitive(int index);
