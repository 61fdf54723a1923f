// The installed program: real argv, real standard streams, real exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "CliTestSupport.h"

namespace {

// Runs a shell command line that starts with the program; returns its
// standard output and exit status.
ToolResult runProcess(const std::string& argumentsAndRedirections) {
    const std::string command =
        std::string("'") + QUELVORA_CONJUGATE_PATH + "' " + argumentsAndRedirections;
    ToolResult result{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return result;
    }
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, count);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(ConjugateProcess, Help) {
    const ToolResult result = runProcess("--help");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, runTool({"--help"}).out);
}

TEST(ConjugateProcess, TsvRow) {
    const ToolResult result = runProcess("--tsv hablar");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "hablar\t0\t0\t0\t0\t0\thablo");
    EXPECT_EQ(result.out, runTool({"--tsv", "hablar"}).out);
}

TEST(ConjugateProcess, BatchFromStandardInput) {
    const ToolResult result = runProcess("--batch --tsv < /dev/null");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    const ToolResult rows = runProcess("--batch --tsv <<'EOF'\nvolar\to-ue\t1\nEOF");
    EXPECT_EQ(rows.status, 0);
    EXPECT_EQ(rows.out, runTool({"--tsv", "--stem", "o-ue", "--rule", "1", "volar"}).out);
}

// Standard output is a pipe here, so differing lines carry the marker.
TEST(ConjugateProcess, PipeGetsMarkers) {
    const ToolResult result = runProcess("contener");
    EXPECT_NE(result.out.find("    * yo contengo\n"), std::string::npos);
    EXPECT_EQ(result.out.find('\x1B'), std::string::npos);
}

TEST(ConjugateProcess, ExitStatuses) {
    EXPECT_EQ(runProcess("hola 2>/dev/null").status, 1);
    EXPECT_EQ(runProcess("--bogus 2>/dev/null").status, 2);
}

} // namespace
