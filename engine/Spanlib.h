#pragma once
// The public face of the conjugation engine and the verb database:
// include this header, never the parts behind it.

#include "Codepage.h"
#include "ComplexVerb.h"
#include "ConjugationPages.h"
#include "DifficultySuggestion.h"
#include "EnglishInflection.h"
#include "InfinitiveText.h"
#include "Letters.h"
#include "SpanAssert.h"
#include "SpanishVerb.h"
#include "VerbCollection.h"
#include "VerbFile.h"
#include "VerbRecord.h"
#include "Vocabulary.h"
