/*
 * Converts between Windows-1252 bytes and QString. Decoding gives one QChar for each byte;
 * encoding writes '?' for a character the code page lacks, so that direction can lose text.
 */
#include "gui/common/TextCodec.h"

#include "conjugation/Codepage.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"

namespace {

char16_t unicodeOfByte(unsigned char byte) {
    // Only 0x80 to 0x9F need the table; elsewhere byte and code point are equal, as 0xE1 is
    // U+00E1.
    if (byte >= 0x80 && byte < 0xA0)
        return cp1252HighCodePoints[byte - 0x80];
    return byte;
}

} // namespace

QString fromCp1252(const std::string& text) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char c : text)
        *out++ = QChar(unicodeOfByte(static_cast<unsigned char>(c)));
    return result;
}

std::string toCp1252(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is one '?', not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        // A surrogate, paired or alone, gives -1 and so a single '?'.
        const int byte = c.isSurrogate() ? -1 : cp1252ByteOf(c.unicode());
        result += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return result;
}
