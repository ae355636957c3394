#pragma once

#include <QProxyStyle>

namespace glimora {

// Darkens scroll bars in the dark appearance: after the base style has drawn
// a scroll bar, its track and knob are multiplied by 30 % grey. In the light
// appearance scroll bars are the base style's own. The appearance is judged
// from the palette each scroll bar is painted with, so a switch takes effect
// with the repaint that the new palette brings, and repeated paints never
// darken twice.
class ScrollerStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr qreal tintLevel = 0.3;

    // Takes ownership of `base`; without one, Fusion.
    explicit ScrollerStyle(QStyle *base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

} // namespace glimora
