#pragma once
// Access to the bundled verb database for the tests that check it.

#include <string>
#include <vector>

#include "conjugation/VerbRecord.h"

// The path of the bundled lexidata.dat.
std::string bundledDatabasePath();
// The bundled file's exact bytes; empty when it cannot be read.
std::string bundledDatabaseBytes();
// The records of the bundled file, read with the program's own reader.
const std::vector<tVerbContainer>& bundledVerbs();

// What the list shows in its English column: the infinitive, " oneself"
// when reflexive, and the clarifier in brackets.
std::string englishColumnText(const tVerbContainer& verb);
