#pragma once
// quelvora-conjugate: the conjugation engine on the terminal. The whole
// tool runs on the streams it is given, so tests run it in-process.

#include <iosfwd>
#include <string>
#include <vector>

enum : int {
    EXIT_STATUS_OK = 0,
    EXIT_STATUS_REJECTED = 1, // an argument, a record or an input line was rejected
    EXIT_STATUS_USAGE = 2     // the command line itself is wrong; nothing was done
};

struct tToolStreams {
    std::istream& in;   // the lines --batch reads
    std::ostream& out;  // conjugations, help, version (UTF-8)
    std::ostream& err;  // one line per rejected argument or usage error
    bool outIsTerminal; // differing lines in ANSI bold instead of marked with "* "
};

// Runs the tool with its arguments (without the program name); returns the exit status.
int runConjugateTool(const std::vector<std::string>& arguments, const tToolStreams& streams);
