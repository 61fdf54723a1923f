#pragma once
// The --batch input of the tool benchmarks: a mix of regular, stem-changing,
// spelling-change, irregular and reflexive verbs, some with the rule left to
// detection, repeated to lineCount lines.

#include <cstddef>
#include <string>

inline std::string batchInput(long lineCount) {
    static const char* const lines[] = {
        "hablar\t0\t1",   "comer\t0\t0",
        "vivir\tnone\t",  "dormir\to-ue\tby-ending",
        "pedir\te-i\t0",  "buscar",
        "contener",       "sentarse\te-ie",
        "oír\t0\toír",    "prohibir\ti-accent",
        "escribir\t0\t0", "vestirse\t3\t0",
    };
    std::string input;
    for (long i = 0; i < lineCount; ++i) {
        input += lines[static_cast<std::size_t>(i) % (sizeof lines / sizeof *lines)];
        input += '\n';
    }
    return input;
}
