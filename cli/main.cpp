// quelvora-conjugate: see Conjugate.h.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "Conjugate.h"

// Passes the arguments without the program name and the standard streams to runConjugateTool, then
// flushes the output and returns the tool's status to the shell.
int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false); // buffered output: --batch writes many rows
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const tToolStreams streams{std::cin, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1};
    const int status = runConjugateTool(arguments, streams);
    std::cout.flush();
    return status;
}
