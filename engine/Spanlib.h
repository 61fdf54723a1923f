#pragma once
// The public face of the conjugation engine and the verb database:
// include this header, never the parts behind it.

#include "Codepage.h"
#include "ComplexVerb.h"
#include "ConjugationPages.h"
#include "InfinitiveText.h"
#include "Letters.h"
#include "SpanAssert.h"
#include "SpanishVerb.h"
#include "VerbFile.h"
#include "VerbRecord.h"
#include "Vocabulary.h"
