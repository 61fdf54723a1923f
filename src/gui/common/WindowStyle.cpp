/*
 * Changes how group boxes and tabs are measured and drawn, and leaves the rest to the base style.
 * For a group box without a check box, subControlRect() places the frame, caption and contents,
 * and drawComplexControl() paints from those same rectangles, so layout and painting agree. Both
 * turn to plainGroupBox() to decide whether the box is theirs.
 */
#include "gui/common/WindowStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGroupBox>

namespace {

constexpr int captionIndent = 8; // from the box's left edge to its caption
constexpr int captionPadding = 2;
constexpr int tabTextPadding = 8; // left and right of a tab's caption together

// Null means the base style does the work: the option is of another type, or the box has a check
// box.
const QStyleOptionGroupBox* plainGroupBox(const QStyleOptionComplex* option) {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // A box with a check box keeps the base look.
    return box && !(box->subControls & QStyle::SC_GroupBoxCheckBox) ? box : nullptr;
}

} // namespace

TWindowStyle::TWindowStyle() : QProxyStyle(nullptr) {}

TWindowStyle* TWindowStyle::instance() {
    static QPointer<TWindowStyle> style;
    // The QPointer turns null when the application object deletes the style, so a later call makes
    // a new one instead of returning a dangling pointer.
    if (!style) {
        style = new TWindowStyle;
        style->setParent(qApp);
    }
    return style;
}

int TWindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace)
        return tabTextPadding;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect TWindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const {
    const QStyleOptionGroupBox* box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // In a box 200 by 100 at the origin with text 16 high, the frame starts at y = 8, halfway down
    // the caption, and the contents at y = 16. A caption 40 wide gets a label of 44 at x = 8.
    const QRect& rect = option->rect;
    const int textHeight = option->fontMetrics.height();
    switch (subControl) {
    case SC_GroupBoxFrame:
        return rect.adjusted(0, textHeight / 2, 0, 0);
    case SC_GroupBoxLabel:
        if (box->text.isEmpty())
            return {};
        return {rect.left() + captionIndent, rect.top(),
                option->fontMetrics.horizontalAdvance(box->text) + 2 * captionPadding, textHeight};
    case SC_GroupBoxContents:
        return rect.adjusted(2, textHeight, -2, -2);
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

void TWindowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const QStyleOptionGroupBox* box = control == CC_GroupBox ? plainGroupBox(option) : nullptr;
    if (!box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    // An etched line: dark, with a light line just inside and below it.
    painter->setClipRegion(QRegion(option->rect).subtracted(QRegion(label)));
    painter->setPen(option->palette.color(QPalette::Mid));
    // drawRect() with a thin pen covers one pixel more than the width and height given, so the
    // light rectangle ends exactly on the frame's last pixel.
    painter->drawRect(frame.adjusted(0, 0, -2, -2));
    painter->setPen(option->palette.color(QPalette::Light));
    painter->drawRect(frame.adjusted(1, 1, -1, -1));
    // The clip leaves out the label, so it has to go before the caption is drawn there.
    painter->restore();
    if (!label.isEmpty())
        drawItemText(painter, label.adjusted(captionPadding, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, option->palette,
                     option->state & State_Enabled, box->text, QPalette::WindowText);
}
