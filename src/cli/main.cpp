// quelvora-conjugate: see Conjugate.h.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Conjugate.h"
#include "cli/DescriptorStreams.h"

// Standard input and output go through buffers of their own, which keep the
// errno of a failed read or write for the error line.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    tDescriptorInputBuffer inBuffer(STDIN_FILENO);
    tDescriptorOutputBuffer outBuffer(STDOUT_FILENO);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    tToolStreams streams{in, out, std::cerr, isatty(STDOUT_FILENO) == 1};
    streams.inError = [&inBuffer] { return inBuffer.error(); };
    streams.outError = [&outBuffer] { return outBuffer.error(); };
    return runConjugateTool(arguments, streams);
}
