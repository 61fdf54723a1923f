#pragma once
// The text of quelvora-conjugate --help and --version.

#define QUELVORA_TOOL_NAME "quelvora-conjugate"

extern const char* const conjugateHelpText;
extern const char* const conjugateVersionText; // "quelvora-conjugate 1.1\n"
