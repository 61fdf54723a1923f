// The main window's settings between runs.
#include "gui/main/WindowSettings.h"

#include <QSettings>

#include "gui/common/TextCodec.h"
#include "gui/main/VerbListModel.h" // SORT_COUNT
#include "verbfile/VerbCollection.h"

namespace {

const char* const geometryKey = "window/geometry";
const char* const sortOrderKey = "list/sortOrder";
const char* const selectedSpanishKey = "list/selectedSpanish";
const char* const selectedEnglishKey = "list/selectedEnglish";

} // namespace

// Starts from the struct's defaults and replaces only what the settings hold in usable form, so a
// first run returns an empty geometry, sort order -1 and no selected verb.
tWindowSettings tWindowSettings::read() {
    const QSettings settings;
    tWindowSettings kept;
    kept.geometry = settings.value(QLatin1String(geometryKey)).toByteArray();
    bool known = false;
    const int order = settings.value(QLatin1String(sortOrderKey)).toInt(&known);
    // A missing or non-numeric value clears known, and SORT_COUNT is 6, so 0 to 5 are accepted
    // while a stored 6 leaves sortOrder at -1.
    if (known && order >= 0 && order < SORT_COUNT)
        kept.sortOrder = order;
    // The Spanish key alone decides whether a verb was kept; a missing English entry gives an
    // empty string.
    if (settings.contains(QLatin1String(selectedSpanishKey)))
        kept.selected =
            tSelectedVerb{toCp1252(settings.value(QLatin1String(selectedSpanishKey)).toString()),
                          toCp1252(settings.value(QLatin1String(selectedEnglishKey)).toString())};
    return kept;
}

void tWindowSettings::write(const QByteArray& geometry, int sortOrder,
                            const tVerbContainer* selected) {
    QSettings settings;
    settings.setValue(QLatin1String(geometryKey), geometry);
    settings.setValue(QLatin1String(sortOrderKey), sortOrder);
    if (selected) {
        // Stored as Unicode text; read() turns both names back into Windows-1252.
        settings.setValue(QLatin1String(selectedSpanishKey),
                          fromCp1252(selected->spanish.infinitive));
        settings.setValue(QLatin1String(selectedEnglishKey),
                          fromCp1252(englishListText(selected->english)));
    }
}
