#include "gui/common/WindowFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

struct tFontStandIns {
    const char* family;
    const char* standIns; // comma-separated, nearest first
};

// Metric-compatible families first; then the DejaVu fonts every Debian
// desktop has, in their condensed cut, whose widths come nearest.
const tFontStandIns fontStandIns[] = {
    {"MS Sans Serif",
     "Microsoft Sans Serif,Liberation Sans,Arimo,DejaVu Sans Condensed,DejaVu Sans"},
    {"Arial", "Liberation Sans,Arimo,DejaVu Sans Condensed,DejaVu Sans"},
    {"Times New Roman", "Liberation Serif,Tinos,DejaVu Serif Condensed,DejaVu Serif"},
    {"Courier New", "Liberation Mono,Cousine,DejaVu Sans Mono"},
};

QString installedFamily(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    for (const tFontStandIns& entry : fontStandIns) {
        if (family.compare(QLatin1String(entry.family), Qt::CaseInsensitive) != 0)
            continue;
        const QStringList candidates = QString::fromLatin1(entry.standIns).split(QLatin1Char(','));
        for (const QString& candidate : candidates)
            if (installed.contains(candidate, Qt::CaseInsensitive))
                return candidate;
    }
    return family; // let Qt's own matching choose
}

} // namespace

QFont windowFont(const QString& family, int pixelSize) {
    static QHash<QString, QString> resolved; // the font list does not change while we run
    auto found = resolved.find(family);
    if (found == resolved.end())
        found = resolved.insert(family, installedFamily(family));
    QFont font(found.value());
    font.setPixelSize(pixelSize);
    return font;
}
