#pragma once
// Internal consistency checks of the conjugation engine.
//
// A failed check prints "Assertion failed: <condition>, file Spanlib, line <n>"
// to standard error and stops the program. The checks are active in every
// build type. Stored data must never reach a failing check: every engine
// operation guards its inputs before it asserts.

[[noreturn]] void spanAssertionFailed(const char* condition, int line);

// The condition text is passed explicitly so that it reads exactly as the
// engine's diagnostics name it, whatever the source formatting.
#define SPAN_ASSERT(expression, conditionText)                                                     \
    ((expression) ? static_cast<void>(0) : spanAssertionFailed(conditionText, __LINE__))
