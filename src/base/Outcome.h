#pragma once
// How an operation that can fail ended. Reading and saving the data file and
// opening and writing the practice progress file all answer in this one
// shape, returned rather than left in an argument: a kind the caller decides
// on, the plain words the user is shown, and what the operation produced.
//
// Every Kind is an enum class whose first value is complete success, so a
// default outcome has succeeded and `succeeded()` means the same everywhere.

#include <string>

// The result of an operation that produces nothing beyond its kind.
struct tNothing {};

template <typename Kind, typename Result = tNothing> struct [[nodiscard]] tOutcome {
    Kind kind{};
    std::string message; // UTF-8, for the user; empty when there is nothing to say
    Result result{};

    bool succeeded() const { return kind == Kind{}; }
};
