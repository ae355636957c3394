#pragma once

#include "foundation/palette.h"

#include <QProxyStyle>

class QScrollBar;

namespace glimora {

// The kit's scroll bars, drawn the same way in every scrolling view: a
// slim rounded thumb with no track and no arrow buttons, which thickens and
// gains a faint track while the pointer is over the bar. The thumb is a
// translucent ink of the opposite lightness (black in the light appearance,
// white in the dark one), so it stands out on every surface of both. The
// appearance is judged from the palette each bar is painted with, so a
// switch takes effect with the repaint that the new palette brings.
//
// The thumb keeps clear of the bar's ends; a bar that runs into a rounded
// corner (a panel's) is given extra room there with setEndInsets().
class ScrollerStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Across the bar: its width (vertical) or height (horizontal).
    static constexpr int extent = 12;
    static constexpr qreal thumbThickness = 6;
    static constexpr qreal activeThumbThickness = 8;
    // Along the bar: the room kept at each end, and the shortest thumb.
    static constexpr int endInset = 3;
    static constexpr int minimumThumbLength = 28;

    // Takes ownership of `base`; without one, Fusion.
    explicit ScrollerStyle(QStyle *base = nullptr);

    // The thumb's colour, at rest or under the pointer (or dragged).
    static QColor thumbColor(EffectiveAppearance appearance, bool active);
    static QColor trackColor(EffectiveAppearance appearance);

    // Extra room before the thumb's first and after its last position
    // (top and bottom of a vertical bar), on top of endInset.
    static void setEndInsets(QScrollBar &bar, int start, int end);

    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

} // namespace glimora
