#include "Cp1252Validator.h"

#include "Spanlib.h"

namespace {

// A line of the verb file ends at a line feed, the reader drops a carriage
// return before it, and the writer's C strings end at NUL.
bool breaksTheLine(char32_t codePoint) {
    return codePoint == U'\0' || codePoint == U'\n' || codePoint == U'\r';
}

} // namespace

TCp1252Validator::TCp1252Validator(QObject* parent) : QValidator(parent) {}

QValidator::State TCp1252Validator::validate(QString& input, int&) const {
    return canStore(input) ? Acceptable : Invalid;
}

bool TCp1252Validator::canStore(const QString& text) {
    for (const QChar c : text) {
        // A surrogate half is never a Windows-1252 character.
        const char32_t codePoint = c.unicode();
        if (breaksTheLine(codePoint) || cp1252ByteOf(codePoint) < 0)
            return false;
    }
    return true;
}
