#pragma once
// quelvora-conjugate: the conjugation engine on the terminal. The whole
// tool runs on the streams it is given, so tests run it in-process.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

enum : int {
    EXIT_STATUS_OK = 0,
    EXIT_STATUS_REJECTED = 1, // something was rejected, or the input or output failed
    EXIT_STATUS_USAGE = 2     // the command line itself is wrong; nothing was done
};

struct tToolStreams {
    std::istream& in;   // the lines --batch reads
    std::ostream& out;  // conjugations, help, version (UTF-8)
    std::ostream& err;  // one line per rejected argument or usage error
    bool outIsTerminal; // differing lines in ANSI bold instead of marked with "* "
    // The errno of a failed read of in or write to out, or 0, when the
    // streams can tell (main's descriptor streams can, string streams cannot).
    std::function<int()> inError = nullptr;
    std::function<int()> outError = nullptr;
};

// How much --batch reads. A longer line, or more input in all, is taken for
// something other than a list of verbs (a device, a binary file, a runaway
// program) and ends the batch with an error; a line is never held whole
// beyond lineBytes.
struct tInputLimits {
    std::size_t lineBytes = std::size_t{1} << 20;      // 1 MiB
    std::uint64_t inputBytes = std::uint64_t{1} << 30; // 1 GiB
};

// Runs the tool with its arguments (without the program name); returns the exit status.
int runConjugateTool(const std::vector<std::string>& arguments, const tToolStreams& streams,
                     const tInputLimits& limits = tInputLimits());
