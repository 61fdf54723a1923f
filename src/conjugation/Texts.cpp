/*
 * Turns a table text and its arguments into one Windows-1252 string, in a single pass that never
 * rescans the words it inserts.
 */
#include "conjugation/Texts.h"

#include "conjugation/Codepage.h"

namespace {

std::string cp1252Of(tTextId id) {
    std::string text;
    utf8ToCp1252(englishText(id), text); // every text of the table is Windows-1252 too
    return text;
}

} // namespace

std::string englishCp1252(const tFilledText& text) {
    // Count is one past the last row, so an empty text must leave before it is used as an index.
    if (text.empty())
        return std::string();
    const std::string pattern = cp1252Of(text.id);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Wraps to a huge number when next is below '1'; the digit test comes before its use. A %2
        // with one argument stays as written.
        const std::size_t place = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && place < text.args.size()) {
            const tTextArg& arg = text.args[place];
            out += arg.isText ? cp1252Of(arg.id) : arg.words;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}
