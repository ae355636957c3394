/*
 * Lays out and paints scroll bars itself and passes other controls on to the base style. The
 * geometry is worked out in subControlRect alone, and painting asks it for the groove and the
 * thumb, so the drawn parts match the rectangles it reports. Extra end room is stored on each bar
 * as dynamic properties and read back at every layout, so one style object can serve bars with
 * different insets.
 */
#include "ui/kit/scroller_style.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace glimora {

namespace {

constexpr const char *startInsetProperty = "glimoraScrollerStartInset";
constexpr const char *endInsetProperty = "glimoraScrollerEndInset";

// A property that was never set converts to 0, so a bar without insets gets no extra room;
// negative values count as 0 too.
int insetOf(const QWidget *widget, const char *property)
{
    return widget ? std::max(0, widget->property(property).toInt()) : 0;
}

} // namespace

ScrollerStyle::ScrollerStyle(QStyle *base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QColor ScrollerStyle::thumbColor(EffectiveAppearance appearance, bool active)
{
    const bool dark = appearance == EffectiveAppearance::dark;
    const float alpha = dark ? (active ? 0.55f : 0.36f) : (active ? 0.5f : 0.34f);
    return dark ? QColor::fromRgbF(1, 1, 1, alpha) : QColor::fromRgbF(0, 0, 0, alpha);
}

QColor ScrollerStyle::trackColor(EffectiveAppearance appearance)
{
    return appearance == EffectiveAppearance::dark ? QColor::fromRgbF(1, 1, 1, 0.06f) : QColor::fromRgbF(0, 0, 0, 0.05f);
}

void ScrollerStyle::setEndInsets(QScrollBar &bar, int start, int end)
{
    bar.setProperty(startInsetProperty, start);
    bar.setProperty(endInsetProperty, end);
    // The style reads the insets only when it lays the bar out, so a repaint is asked for to show
    // the new ones.
    bar.update();
}

void ScrollerStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // The thumb thickens under the pointer.
    if (qobject_cast<QScrollBar *>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

int ScrollerStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return extent;
    case PM_ScrollBarSliderMin:
        return minimumThumbLength;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect ScrollerStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                    const QWidget *widget) const
{
    // The cast gives null for an option of another type, which then goes to the base style.
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    // No arrow buttons: the groove is the whole bar less its end room, and
    // the thumb's length stands to the groove as the page to the content.
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect whole = bar->rect;
    const int start = endInset + insetOf(widget, startInsetProperty);
    const int end = endInset + insetOf(widget, endInsetProperty);
    const QRect groove = horizontal ? whole.adjusted(start, 0, -end, 0) : whole.adjusted(0, start, 0, -end);
    // Insets longer than the bar would make this negative; 0 keeps the clamp below valid.
    const int length = std::max(0, horizontal ? groove.width() : groove.height());
    // Widened before subtracting, since the span between two int limits may not fit an int.
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    int thumbLength = length;
    if (range > 0) {
        const qint64 page = std::max(0, bar->pageStep);
        // A groove of 200 with a range of 300 and a page of 100 gives 200 * 100 / 400 = 50. With a
        // range of 9900 it gives 2, which the next line raises to 28.
        thumbLength = int(qint64(length) * page / (range + page));
        // The lower bound must not exceed the upper one: in a groove shorter than the minimum, the
        // thumb fills the groove.
        thumbLength = std::clamp(thumbLength, std::min(minimumThumbLength, length), length);
    }
    // The thumb travels over what it leaves free of the groove: 150 for a thumb of 50 in 200, so
    // the middle of the range puts it at 75.
    const int offset = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - thumbLength,
                                               bar->upsideDown);
    const QRect thumb = horizontal ? QRect(groove.x() + offset, whole.y(), thumbLength, whole.height())
                                   : QRect(whole.x(), groove.y() + offset, whole.width(), thumbLength);
    QRect result;
    switch (subControl) {
    case SC_ScrollBarGroove:
        result = groove;
        break;
    case SC_ScrollBarSlider:
        result = thumb;
        break;
    case SC_ScrollBarSubPage:
        // QRect corners are inclusive, hence the one pixel off the thumb here and in the page area
        // after it; with the thumb at the groove's start this area is empty.
        result = horizontal ? QRect(groove.topLeft(), QPoint(thumb.left() - 1, groove.bottom()))
                            : QRect(groove.topLeft(), QPoint(groove.right(), thumb.top() - 1));
        break;
    case SC_ScrollBarAddPage:
        result = horizontal ? QRect(QPoint(thumb.right() + 1, groove.top()), groove.bottomRight())
                            : QRect(QPoint(groove.left(), thumb.bottom() + 1), groove.bottomRight());
        break;
    default:
        // Arrow buttons and the first and last jumps take no room.
        return {};
    }
    // Everything above is worked out left to right; a right-to-left bar is mirrored as a whole, so
    // its start inset ends up on the right.
    return horizontal ? visualRect(bar->direction, whole, result) : result;
}

void ScrollerStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                       const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (bar->maximum <= bar->minimum)
        return; // nothing to scroll: no thumb
    const EffectiveAppearance appearance = Palette::appearanceOf(bar->palette);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const bool hovered = bar->state.testFlag(State_MouseOver);
    // Holding the thumb keeps the bar active even when the pointer has left it; a press elsewhere
    // on the bar does not count as a drag.
    const bool dragged = bar->state.testFlag(State_Sunken) && bar->activeSubControls.testFlag(SC_ScrollBarSlider);
    const bool active = hovered || dragged;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const qreal thickness = active ? activeThumbThickness : thumbThickness;
    // Centres a strip of the current thickness across the bar. In floating point the middle of a
    // 12 pixel bar is 6, where QRect would round it to 5: the resting thumb covers 3 to 9, the
    // active one 2 to 10.
    const auto across = [&](const QRect &along) {
        const QRectF rect(along);
        if (horizontal)
            return QRectF(rect.left(), rect.center().y() - thickness / 2, rect.width(), thickness);
        return QRectF(rect.center().x() - thickness / 2, rect.top(), thickness, rect.height());
    };
    // Painted before the thumb, which must lie on top of it.
    if (active) {
        painter->setBrush(trackColor(appearance));
        const QRectF track = across(subControlRect(control, option, SC_ScrollBarGroove, widget));
        painter->drawRoundedRect(track, thickness / 2, thickness / 2);
    }
    painter->setBrush(thumbColor(appearance, active));
    const QRectF thumb = across(subControlRect(control, option, SC_ScrollBarSlider, widget));
    painter->drawRoundedRect(thumb, thickness / 2, thickness / 2);
    painter->restore();
}

} // namespace glimora
