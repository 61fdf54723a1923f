/*
 * Feeds a test's arguments and input to runConjugateTool and returns its status with the captured
 * output, which splitLines can cut up for comparison.
 */
#pragma once
// Runs quelvora-conjugate in-process on string streams.

#include <sstream>
#include <string>
#include <vector>

#include "cli/Conjugate.h"

struct ToolResult {
    int status;
    std::string out;
    std::string err;
};

inline ToolResult runTool(const std::vector<std::string>& arguments, const std::string& input = "",
                          bool terminal = false) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runConjugateTool(arguments, tToolStreams{in, out, err, terminal});
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A final newline adds no empty entry: "a\nb\n" gives two lines, "a\n\nb" three, and empty
    // text none.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}
