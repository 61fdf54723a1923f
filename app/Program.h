#pragma once
// The program's run once the application object exists: build the main
// window, show it and run the event loop. Kept out of main() so that tests
// can run it in-process.

// Returns the exit status: the event loop's (0) after a normal session,
// 1 when lexidata.dat could not be opened (the window is never shown).
int runQuelvora();
