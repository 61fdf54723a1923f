#include "gui/common/WindowFonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>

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

// A family that is neither installed nor listed comes back unchanged. With Arial and Liberation
// Sans absent but Arimo present, "Arial" gives "Arimo".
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

QFont scaledWindowFont(const QString& family, int designPixelSize) {
    const QFontInfo desktop(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    const QFontInfo application(QGuiApplication::font());
    // A desktop font of 15 pixels and an application font of 18 give 1.2, so a design size of 11
    // becomes 13. The cast keeps the division from dropping the fraction.
    const qreal scale = desktop.pixelSize() > 0
                            ? static_cast<qreal>(application.pixelSize()) / desktop.pixelSize()
                            : 1.0;
    // setPixelSize() takes only sizes above zero, hence the floor of 1.
    return windowFont(family, std::max(1, qRound(designPixelSize * scale)));
}

QFont windowFont(const QString& family, int pixelSize) {
    static QHash<QString, QString> resolved; // the font list does not change while we run
    auto found = resolved.find(family);
    if (found == resolved.end())
        found = resolved.insert(family, installedFamily(family));
    QFont font(found.value());
    font.setPixelSize(pixelSize);
    return font;
}
