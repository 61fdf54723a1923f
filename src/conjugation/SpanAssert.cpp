/*
 * Reports a failed check, then ends the program.
 */
#include "conjugation/SpanAssert.h"

#include <cstdio>
#include <cstdlib>

void spanAssertionFailed(const char* condition, int line) {
    std::fprintf(stderr, "Assertion failed: %s, file Spanlib, line %d\n", condition, line);
    // abort need not flush open streams.
    std::fflush(stderr);
    std::abort();
}
