#pragma once
// The public face of the conjugation engine and the verb database: the
// window, the edit controls and the terminal tool include this header,
// never the parts behind it. It gathers:
//   Vocabulary.h        tenses, subjects, ending types, stem-change kinds, rules
//   StemChanges.h       one row per stem-change kind: caption, abbreviation, tool name, vowels
//   ModelVerbs.h        one row per irregular model verb: name, rule, routine
//   SpellingFamilies.h  one row per spelling routine an ending selects: its caption
//   ConjugationPages.h  the five conjugation pages and their tense groups
//   SpellingRules.h     the 1999 or 2010 accent rules applied to finished forms
//   Voseo.h             the vos forms of the present and the affirmative command
//   InfinitiveText.h    infinitive tests and the shared text helpers
//   EnglishInflection.h the English forms Auto Fill proposes
//   DifficultySuggestion.h  how irregular a conjugation is; a suggested difficulty
//   VerbCollection.h    duplicate verbs and merging two databases
//   FormSearch.h        finding verbs by infinitive, English text or any form shown
//   FormLookup.h        the verbs of a list or of the lexicon behind one typed form
//   VerbForms.h         every form of one verb at once, in a reused buffer
//   DefectiveVerbs.h    the forms of soler, llover and the like that are not in use
//   NearestVerbs.h      the verbs nearest a word that is no form of any
//   VerbPrefixes.h      the setting proposed for a new verb: lexicon, prefix, rules
//   Letters.h, Codepage.h, ComplexVerb.h, SpanishVerb.h, ModelDetect.h,
//   VerbRecord.h, VerbFile.h, FileSystem.h, SpanAssert.h

#include "Codepage.h"
#include "ComplexVerb.h"
#include "ConjugationPages.h"
#include "DefectiveVerbs.h"
#include "DifficultySuggestion.h"
#include "EnglishInflection.h"
#include "FileSystem.h"
#include "FormLookup.h"
#include "FormSearch.h"
#include "InfinitiveText.h"
#include "Letters.h"
#include "Lexicon.h"
#include "ModelDetect.h"
#include "ModelVerbs.h"
#include "NearestVerbs.h"
#include "SpanAssert.h"
#include "SpanishVerb.h"
#include "SpellingFamilies.h"
#include "SpellingRules.h"
#include "StemChanges.h"
#include "VerbCollection.h"
#include "VerbFile.h"
#include "VerbForms.h"
#include "VerbPrefixes.h"
#include "VerbRecord.h"
#include "Vocabulary.h"
#include "Voseo.h"
