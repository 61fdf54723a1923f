#pragma once
// The program's run once the application object exists: build the main
// window, show it and run the event loop. Kept out of main() so that tests
// can run it in-process.

#include <QString>

// Opens dataFile (lexidata.dat of the current folder when empty). Returns
// the exit status: the event loop's (0) after a normal session, 1 when the
// data file could not be opened (the window is never shown).
int runQuelvora(const QString& dataFile = QString());
