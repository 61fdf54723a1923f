#pragma once
// Shared helpers of the GUI tests (filled in with the window tests).
