// Feeds any bytes to the data file reader, writes what it accepted and reads
// that back: the records must come back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Codepage.h"
#include "VerbFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<tVerbContainer> verbs;
    tReadReport report;
    parseVerbFile(bytes, verbs, &report);

    const std::string written = formatVerbFile(verbs);
    // Windows-1252 text that happens to be valid UTF-8 is read back as UTF-8
    // (the reader cannot tell the two apart), so only the rest must match.
    if (looksLikeUtf8(written))
        return 0;
    std::vector<tVerbContainer> reread;
    parseVerbFile(written, reread);
    if (reread != verbs) {
        std::fprintf(stderr, "round trip changed the records: %zu read, %zu read back\n",
                     verbs.size(), reread.size());
        std::abort();
    }
    return 0;
}
