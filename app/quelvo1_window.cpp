// TMain: growing with the window, and what the next run remembers (size,
// place, sort order, selected verb).
#include "MainWindow.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTreeView>

#include "VerbCollection.h"
#include "WindowSettings.h"

namespace {

// The list's first two columns share the width the list gains.
const int designColumnWidths[2] = {105, 105};

} // namespace

// The window size that belongs to the recorded design places; placeForSize measures growth from
// it.
QSize TMain::designSize() {
    return {742, 473};
}

// Must run while the widgets still stand at their design places, because their current geometry is
// what gets recorded. After a resize it would take grown places for the design. A name that finds
// no widget is skipped.
void TMain::recordDesignPlaces() {
    const struct {
        const char* name;
        tAcross across;
        bool growsDown;
        bool followsBottom;
    } rules[] = {
        {"searchBar", tAcross::GrowsWithList, false, false},
        {"lvVerbs", tAcross::GrowsWithList, true, false},
        {"laVerbCountLabel", tAcross::FollowsList, false, true},
        {"laStatus", tAcross::Stays, false, true},
        {"laVerbCount", tAcross::Stays, false, true}, // placed by showVerbCount
        {"GroupBox1", tAcross::Stays, false, true},
        {"pcSetup", tAcross::GrowsWithPages, true, false},
        {"btNew", tAcross::Stays, false, true},
        {"btCopy", tAcross::Stays, false, true},
        {"btDelete", tAcross::Stays, false, true},
        {"btPractice", tAcross::Stays, false, true},
        {"btExport", tAcross::Stays, false, true},
        {"btFile", tAcross::FollowsRight, false, true},
        {"btSaveChanges", tAcross::FollowsRight, false, true},
        {"btAbout", tAcross::FollowsRight, false, true},
        {"btExit", tAcross::FollowsRight, false, true},
    };
    anchors_.clear();
    for (const auto& rule : rules)
        if (auto* widget = findChild<QWidget*>(QLatin1String(rule.name)))
            anchors_.push_back(
                {widget, widget->geometry(), rule.across, rule.growsDown, rule.followsBottom});
}

// Starts from the design places each time, so repeated resizing adds up no rounding errors. At 843
// by 500 the extra is 101 by 27: the list gets 50 of the width and the pages 51.
void TMain::placeForSize() {
    // A form smaller than the design counts as no growth, so nothing shrinks below its design
    // size.
    const QSize extra = (form_->size() - designSize()).expandedTo(QSize(0, 0));
    const int listShare = extra.width() / 2;
    const int pageShare = extra.width() - listShare;
    for (const tAnchor& anchor : anchors_) {
        QRect place = anchor.design;
        switch (anchor.across) {
        case tAcross::Stays:
            break;
        case tAcross::GrowsWithList:
            place.setWidth(place.width() + listShare);
            break;
        case tAcross::FollowsList:
            place.translate(listShare, 0);
            break;
        // Moving by the list's share and widening by the rest shifts the right edge by the full
        // extra width, in step with the FollowsRight widgets.
        case tAcross::GrowsWithPages:
            place.translate(listShare, 0);
            place.setWidth(place.width() + pageShare);
            break;
        case tAcross::FollowsRight:
            place.translate(extra.width(), 0);
            break;
        }
        if (anchor.growsDown)
            place.setHeight(place.height() + extra.height());
        else if (anchor.followsBottom)
            place.translate(0, extra.height());
        anchor.widget->setGeometry(place);
    }
    QHeaderView* header = lvVerbs_->header();
    // The second column takes the odd pixel: a share of 51 gives 130 and 131, which is 210 plus
    // 51.
    header->resizeSection(COLUMN_ENGLISH, designColumnWidths[0] + listShare / 2);
    header->resizeSection(COLUMN_SPANISH, designColumnWidths[1] + listShare - listShare / 2);
    // Comes after the loop, which has just put laVerbCount back at its design position across.
    showVerbCount();
}

void TMain::saveWindowSettings() const {
    tWindowSettings::write(saveGeometry(), sortOrder_, selectedRecord());
}

// What the last run left: its size and place, its sort order, and its
// selected verb when the list still holds it.
void TMain::restoreWindowSettings() {
    const tWindowSettings kept = tWindowSettings::read();
    if (!kept.geometry.isEmpty())
        restoreGeometry(kept.geometry);
    // Sorting comes before the search for the verb, so the row selected below is counted in the
    // final order; a negative value leaves the order alone.
    if (kept.sortOrder >= 0)
        sortBy(static_cast<std::int8_t>(kept.sortOrder));
    if (!kept.selected)
        return;
    // Both the infinitive and the English text must agree, and the first such row wins. If none
    // does, the selection is left as it was.
    for (int row = 0; row < rowCount(); ++row)
        if (const tVerbContainer* record = recordAt(row);
            record && record->spanish.infinitive == kept.selected->spanish &&
            englishListText(record->english) == kept.selected->english) {
            selectRow(row);
            return;
        }
}
