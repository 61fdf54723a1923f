// Feeds any bytes to the data file reader, writes what it accepted and reads
// that back: the records must come back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "conjugation/Codepage.h"
#include "verbfile/VerbFile.h"

namespace {

// The two texts the format cannot tell from a UTF-8 file: a first infinitive
// that begins with the bytes of a UTF-8 byte-order mark, and text that reads
// as valid UTF-8 showing the pairs UTF-8 leaves when read as Windows-1252.
bool indistinguishableFromUtf8(const std::string& bytes) {
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return true;
    bool tellTale = false;
    for (std::size_t i = 0; i + 1 < bytes.size() && !tellTale; ++i) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        const unsigned char next = static_cast<unsigned char>(bytes[i + 1]);
        tellTale = (lead == 0xC2 || lead == 0xC3) && next >= 0x80 && next <= 0xBF;
    }
    return tellTale && looksLikeUtf8(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<tVerbContainer> verbs;
    parseVerbFile(bytes, verbs);

    const std::string written = formatVerbFile(verbs);
    if (indistinguishableFromUtf8(written))
        return 0;
    std::vector<tVerbContainer> reread;
    const tReadReport rereadReport = parseVerbFile(written, reread);
    if (reread != verbs || !rereadReport.warnings.empty()) {
        std::fprintf(stderr, "round trip changed the records: %zu read, %zu read back\n",
                     verbs.size(), reread.size());
        std::abort();
    }
    return 0;
}
