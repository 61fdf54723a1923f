#pragma once
// The tense groups the program shows on its five conjugation pages, and the
// lines of one group with the forms that differ from the regular
// conjugation of the same infinitive marked. Shared by the window and the
// terminal tool so both show exactly the same thing.

#include <array>
#include <cstdint>
#include <string>

#include "conjugation/SpellingRules.h"
#include "conjugation/Texts.h"
#include "conjugation/VerbRecord.h"

class tComplexSpanishVerb;

// The tab captions of the five pages, in tab order.
constexpr int CONJUGATION_PAGE_COUNT = 5;
inline constexpr tTextId conjugationPages[CONJUGATION_PAGE_COUNT] = {
    tTextId::PageIndicative, tTextId::PagePerfect, tTextId::PageSubjunctive,
    tTextId::PageCommand,    tTextId::Progressive,
};

struct tTenseGroupSpec {
    tTextId page;     // the caption of its page: an entry of conjugationPages
    const char* name; // name part of its widgets: "Present" gives gbPresent, laPresentS1 ..
    tTextId caption;  // group caption, for example "Imperfect Subjunctive #1"
    std::int8_t tense;
    std::int32_t subjunctiveVariant;
};

constexpr int TENSE_GROUP_COUNT = 17;
// In page order, and within a page in the order the groups stand and are filled.
extern const tTenseGroupSpec tenseGroups[TENSE_GROUP_COUNT];

// The position in conjugationPages of a group's page.
int conjugationPageIndex(const tTenseGroupSpec& group);

struct tConjugationLine {
    bool shown = false; // the commands have no line for yo
    bool bold = false;  // differs from the regular reference line
    bool used = true;   // false for a form Spanish does not use (soler�): DefectiveVerbs.h
    std::string text;   // "yo hablo", or "¡habla!" for the commands (Windows-1252)
};
using tGroupLines = std::array<tConjugationLine, 6>; // indexed by subject

// Fills lines for subjects 0..5; a line of a form not in use (a defective
// verb's) keeps its text, with used false. Returns false, leaving every line unshown,
// when the record's infinitive is not a valid infinitive.
bool conjugationLines(const tVerbContainer& record, const tTenseGroupSpec& group,
                      tGroupLines& lines);

// The same lines for a verb and its regular reference that the caller built
// (the terminal tool gives both the same suffix text).
void conjugationLines(const tComplexSpanishVerb& verb, const tComplexSpanishVerb& reference,
                      const tTenseGroupSpec& group, tGroupLines& lines);

// How the lines are written. The default gives the lines above exactly.
struct tConjugationOptions {
    tSpellingRules spelling = tSpellingRules::Rae1999; // Rae2010: guio, rio, crie
    bool voseo = false; // vosConjugationLine gives the vos line of a group
};

// The lines above written by options.spelling; options.voseo changes none
// of them (the tú lines stay, vos comes from vosConjugationLine).
bool conjugationLines(const tVerbContainer& record, const tTenseGroupSpec& group,
                      tGroupLines& lines, const tConjugationOptions& options);
void conjugationLines(const tComplexSpanishVerb& verb, const tComplexSpanishVerb& reference,
                      const tTenseGroupSpec& group, tGroupLines& lines,
                      const tConjugationOptions& options);

// The vos line of a group, to stand beside or after the tú line: "vos
// hablás", "vos te lavás", or "¡hablá!" for the command. Shown only when
// options.voseo is set and vos has a form of its own in the group (present
// and affirmative command, and not for vas, da ...); bold when it differs
// from the vos line of the regular reference. Written by options.spelling.
// Returns false, leaving the line unshown, when the record's infinitive is
// not a valid infinitive.
bool vosConjugationLine(const tVerbContainer& record, const tTenseGroupSpec& group,
                        const tConjugationOptions& options, tConjugationLine& line);
void vosConjugationLine(const tComplexSpanishVerb& verb, const tComplexSpanishVerb& reference,
                        const tTenseGroupSpec& group, const tConjugationOptions& options,
                        tConjugationLine& line);
