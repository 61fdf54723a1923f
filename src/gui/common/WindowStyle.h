#pragma once
// Touches of the classic dialog look that the windows were laid out for:
// group boxes with their caption on the frame line, so that controls a few
// pixels below a box's top edge sit inside its frame, and compact tabs, so
// that the seven tabs of the page control fit its width.

#include <QProxyStyle>

class TWindowStyle : public QProxyStyle {
    Q_OBJECT

  public:
    TWindowStyle();

    // The one instance, owned by the application object.
    static TWindowStyle* instance();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};
