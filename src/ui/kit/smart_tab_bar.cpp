/*
 * Draws a row of tabs with a sliding indicator and turns clicks and moving keys into calls of
 * select_. rowLayout() computes the geometry from the font and the titles in row coordinates, and
 * rowOrigin() gives the shift into the bar, centred or scrolled, that painting and hit testing
 * share. The selection changes only in setSelection(), which restarts the indicator's slide and,
 * when the row is wider than the bar, scrolls it. The animated values request a repaint whenever
 * they change.
 */
#include "ui/kit/smart_tab_bar.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/radio_group_keys.h"
#include "ui/kit/smart_tab_bar_accessible.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

constexpr auto sections = TextEnum<SmartSection>::allCases;

// The result indexes the layout and hover_ unchecked, so the section must be in the list: for one
// that is not, the search ends one past the last element.
size_t indexOf(SmartSection section)
{
    return size_t(std::find(sections.begin(), sections.end(), section) - sections.begin());
}

// Mixes each edge on its own, so position and size change together: t = 0 gives `from`, t = 1
// gives `to`, and a left edge going from 2 to 64 is at 33 when t is 0.5.
QRectF lerp(const QRectF &from, const QRectF &to, qreal t)
{
    const auto mix = [t](qreal a, qreal b) { return a + (b - a) * t; };
    return QRectF(QPointF(mix(from.left(), to.left()), mix(from.top(), to.top())),
                  QPointF(mix(from.right(), to.right()), mix(from.bottom(), to.bottom())));
}

} // namespace

SmartTabBar::SmartTabBar(SmartSection selection, std::function<void(SmartSection)> select, QWidget *parent)
    : QWidget(parent)
    , selection_(selection)
    , select_(std::move(select))
{
    // Done before anything can ask for this bar's accessible interface, so that the tabs are there
    // from the first query.
    installSmartTabBarAccessibility();
    // Hovering needs moves that arrive with no button held.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Tab reaches it; a click chooses a tab without taking the focus.
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, barCornerRadius);
    setAccessibleName(localize(QStringLiteral("Smart tools")));
    connect(&indicatorProgress_, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&scroll_, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    for (AnimatedValue &hover : hover_)
        connect(&hover, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    // The progress starts at 1, so the indicator already rests on the selected tab; this only
    // gives the start of the slide a valid place.
    indicatorFrom_ = rowLayout()[indexOf(selection_)];
}

const MotionCurve &SmartTabBar::selectionCurve() const
{
    return Motion::reduceMotion() ? quickEaseOut() : Motion::hover();
}

void SmartTabBar::setSelection(SmartSection selection)
{
    if (selection == selection_)
        return;
    // Start from wherever the indicator is drawn now, mid-slide included.
    indicatorFrom_ = lerp(indicatorFrom_, rowLayout()[indexOf(selection_)], indicatorProgress_.value());
    // Changed between two steps that depend on it: the line above needs the old selection as the
    // end of the interrupted slide, and offsetCentring() below needs the new one, because
    // restingOffset() reads selection_.
    selection_ = selection;
    indicatorProgress_.jumpTo(0);
    indicatorProgress_.animateTo(1, selectionCurve(), AnimatedValue::UnderReduceMotion::animate);
    if (isScrolling())
        scroll_.animateTo(offsetCentring(selection), selectionCurve(), AnimatedValue::UnderReduceMotion::animate);
    update();
}

void SmartTabBar::setHoveredSection(std::optional<SmartSection> section)
{
    if (section == hovered_)
        return;
    // Every tab has its own hover value, so the tab left behind fades out while the new one fades
    // in.
    if (hovered_)
        hover_[indexOf(*hovered_)].animateTo(0, quickEaseOut());
    hovered_ = section;
    if (hovered_)
        hover_[indexOf(*hovered_)].animateTo(1, quickEaseOut());
}

QFont SmartTabBar::labelFont(bool selected) const
{
    return kitFont(labelSize, selected ? QFont::DemiBold : QFont::Medium);
}

// Lays the segments out from left to right. With labels 40 wide the first segment runs from 2 to
// 62 (40 plus 10 on both sides), the second from 64 to 124, and so on.
std::array<QRectF, SmartTabBar::sectionCount> SmartTabBar::rowLayout() const
{
    std::array<QRectF, sectionCount> rects;
    const qreal segmentHeight = QFontMetricsF(labelFont(true)).height() + 2 * labelVerticalPadding;
    qreal x = rowPadding;
    const QFontMetricsF widest(labelFont(true));
    for (size_t index = 0; index < sectionCount; ++index) {
        // Each label keeps its ideal width, never cut or wrapped. Segments
        // are measured in the selected (bolder) weight, so the row keeps
        // its size, and its fit, whichever tab is selected.
        const qreal labelWidth = std::ceil(widest.horizontalAdvance(title(sections[index])));
        rects[index] = QRectF(x, rowPadding, labelWidth + 2 * labelHorizontalPadding, segmentHeight);
        x = rects[index].right() + segmentSpacing;
    }
    return rects;
}

qreal SmartTabBar::plainRowWidth() const
{
    return rowLayout().back().right() + rowPadding;
}

qreal SmartTabBar::rowHeight() const
{
    return rowLayout().front().height() + 2 * rowPadding;
}

bool SmartTabBar::isScrolling() const
{
    return plainRowWidth() > width();
}

// The extra trailing padding lets the last tab move further out of the faded end. For a row of 400
// in a bar of 300 the limit is 112, which puts the last segment's right edge, 398 in the row, at
// 286. A row that fits with less than that padding to spare also gives a value above 0, but
// rowOrigin() ignores the scroll then.
qreal SmartTabBar::maximumOffset() const
{
    return std::max<qreal>(0, plainRowWidth() + scrollingTrailingPadding - width());
}

QPointF SmartTabBar::rowOrigin() const
{
    const qreal top = (height() - rowHeight()) / 2;
    if (isScrolling())
        return { -scroll_.value(), top };
    return { (width() - plainRowWidth()) / 2, top };
}

QRectF SmartTabBar::segmentRect(SmartSection section) const
{
    return rowLayout()[indexOf(section)].translated(rowOrigin());
}

QRectF SmartTabBar::indicatorRect() const
{
    const QRectF target = rowLayout()[indexOf(selection_)];
    // Mixed in row coordinates and shifted afterwards, so the slide keeps its course while the row
    // scrolls under it.
    return lerp(indicatorFrom_, target, indicatorProgress_.value()).translated(rowOrigin());
}

QColor SmartTabBar::labelColor(SmartSection section) const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    if (section == selection_)
        return Palette::onAccent().resolved(appearance);
    // A disabled bar shows no hover, even if a hover value is still above 0.
    const qreal hover = isEnabled() ? hover_[indexOf(section)].value() : 0;
    return mixedColor(SystemColors::secondaryLabel().resolved(appearance), SystemColors::primaryLabel().resolved(appearance), hover);
}

QSize SmartTabBar::sizeHint() const
{
    return { int(std::ceil(plainRowWidth())), int(std::ceil(rowHeight())) };
}

QSize SmartTabBar::minimumSizeHint() const
{
    // Room for the first tab is enough, since a bar narrower than its row scrolls.
    return { int(std::ceil(rowLayout().front().width() + 2 * rowPadding)), int(std::ceil(rowHeight())) };
}

void SmartTabBar::paintSegments(QPainter &painter) const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const std::array<QRectF, sectionCount> layout = rowLayout();
    const QPointF origin = rowOrigin();
    // The indicator goes first, so that the hover fills and the labels lie on top of it while it
    // slides across other tabs.
    paintContinuousRoundedRect(painter, indicatorRect(), segmentCornerRadius, Palette::accent().resolved(appearance));
    for (size_t index = 0; index < sectionCount; ++index) {
        const SmartSection section = sections[index];
        const QRectF segment = layout[index].translated(origin);
        const bool selected = section == selection_;
        if (!selected && isEnabled() && hover_[index].value() > 0)
            paintContinuousRoundedRect(painter, segment, segmentCornerRadius,
                                       withOpacity(Palette::subtleFill().resolved(appearance), hover_[index].value()));
        painter.setFont(labelFont(selected));
        painter.setPen(labelColor(section));
        painter.drawText(segment, Qt::AlignCenter | Qt::TextSingleLine, title(section));
    }
}

void SmartTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor fill = Palette::subtleFill().resolved(appearance);
    const QColor border = Palette::border().resolved(appearance);
    const qreal top = (height() - rowHeight()) / 2;
    if (!isScrolling()) {
        // The frame hugs the centred row here, not the whole widget; a scrolling bar's frame spans
        // the full width and stays put.
        paintContinuousRoundedRect(painter, QRectF(rowOrigin().x(), top, plainRowWidth(), rowHeight()), barCornerRadius, fill, border, 1);
        paintSegments(painter);
        return;
    }
    const QRectF barRect(0, top, width(), rowHeight());
    paintContinuousRoundedRect(painter, barRect, barCornerRadius, fill, border, 1);
    // The scrolled row is drawn apart and faded out over its last 7 %.
    // At the resolution of the target (a gallery image may be sharper
    // than the screen).
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    const qreal ratio = std::max(target->devicePixelRatioF(), devicePixelRatioF());
    // The image is sized in device pixels and then told its ratio, so the painting below keeps
    // using the bar's coordinates: a bar of 300 by 30 at ratio 2 gets 600 by 60 pixels.
    QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is drawn into the bar.
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        paintSegments(layerPainter);
        QLinearGradient fade(0, 0, width(), 0);
        fade.setColorAt(0, Qt::black);
        fade.setColorAt(fadeStart, Qt::black);
        fade.setColorAt(1, QColor(0, 0, 0, 0));
        // This mode keeps what is already in the layer and multiplies it by the gradient's alpha,
        // so only the alpha of the fade counts, not its black. In a bar 300 wide the row is whole
        // up to 279 and gone at 300.
        layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layerPainter.fillRect(QRectF(rect()), fade);
    }
    painter.drawImage(QPointF(0, 0), layer);
}

std::optional<SmartSection> SmartTabBar::sectionAt(const QPointF &position) const
{
    // While a button is held, moves and releases also arrive from outside the bar, where tabs
    // scrolled out of view still have their rectangles; those must not be hit.
    if (isScrolling() && !QRectF(rect()).contains(position))
        return std::nullopt;
    for (const SmartSection section : sections)
        if (continuousRoundedRect(segmentRect(section), segmentCornerRadius).contains(position))
            return section;
    return std::nullopt;
}

void SmartTabBar::keyPressEvent(QKeyEvent *event)
{
    if (!isRadioGroupMovingKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The keys step from the selected tab; the owner moves the selection.
    const int from = int(indexOf(selection_));
    const int to = radioGroupTarget(from, int(sectionCount), int(sectionCount), event->key(),
                                    layoutDirection() == Qt::RightToLeft);
    // A negative target or the tab already selected reports nothing, yet the key is still consumed
    // below.
    if (to >= 0 && to != from && select_)
        select_(sections[size_t(to)]);
    event->accept();
}

void SmartTabBar::mouseMoveEvent(QMouseEvent *event)
{
    setHoveredSection(sectionAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void SmartTabBar::mousePressEvent(QMouseEvent *event)
{
    // A press on a tab stays accepted, so the release comes here as well; any other press goes to
    // the base class.
    pressed_ = event->button() == Qt::LeftButton ? sectionAt(event->position()) : std::nullopt;
    if (!pressed_)
        QWidget::mousePressEvent(event);
}

void SmartTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<SmartSection> released = sectionAt(event->position());
    // pressed_ is checked by itself because two empty values also compare equal: a press and a
    // release both off the tabs are no tap.
    const bool tapped = pressed_ && event->button() == Qt::LeftButton && released == pressed_;
    // Cleared before the callback, so the owner's code runs with no press pending.
    pressed_.reset();
    // Selecting the selected segment again is reported too.
    if (tapped && select_)
        select_(*released);
    else if (!tapped)
        QWidget::mouseReleaseEvent(event);
}

void SmartTabBar::leaveEvent(QEvent *event)
{
    setHoveredSection(std::nullopt);
    QWidget::leaveEvent(event);
}

void SmartTabBar::wheelEvent(QWheelEvent *event)
{
    if (!isScrolling()) {
        QWidget::wheelEvent(event);
        return;
    }
    // Vertical wheels scroll the row too: it only moves sideways.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    qreal delta = 0;
    if (!pixels.isNull())
        delta = std::abs(pixels.x()) >= std::abs(pixels.y()) ? pixels.x() : pixels.y();
    else
        delta = (std::abs(angle.x()) >= std::abs(angle.y()) ? angle.x() : angle.y()) / 120.0 * 40;
    // A positive delta lowers the offset: from 50, one step of 120 leads to 10 and the next stops
    // at 0.
    scroll_.jumpTo(std::clamp(scroll_.value() - delta, 0.0, maximumOffset()));
    event->accept();
}

// Callers pass the current selection, as restingOffset() weighs selection_ and not `section`. Take
// five segments 60 wide in a bar of 200: the fourth runs from 188 to 248, its centre 218 gives
// 118, and restingOffset() turns that into 63.
qreal SmartTabBar::offsetCentring(SmartSection section) const
{
    const QRectF target = rowLayout()[indexOf(section)];
    return restingOffset(std::clamp(target.center().x() - width() / 2.0, 0.0, maximumOffset()));
}

qreal SmartTabBar::restingOffset(qreal offset) const
{
    // The leading edge, which does not fade, rests between two tabs: a tab
    // it cut would show only the end of its label ("理" of "未整理"). The
    // tab cut there shows whole where the selected one stays in view,
    // else it is scrolled out of sight.
    const std::array<QRectF, sectionCount> layout = rowLayout();
    const QRectF selected = layout[indexOf(selection_)];
    for (size_t index = 0; index < sectionCount; ++index) {
        // Borders lie in the middle of the gaps, except that the first tab's span starts at 0 to
        // include the row's padding. An offset exactly on a border cuts nothing and is kept.
        const qreal start = index == 0 ? 0 : layout[index].left() - segmentSpacing / 2;
        const qreal next = layout[index].right() + segmentSpacing / 2;
        if (offset <= start || offset >= next)
            continue;
        // In the example above, 118 cuts the second tab, which spans 63 to 125. Starting at 63
        // leaves 186 unfaded points, up to 249, so the fourth tab's right edge at 248 still fits
        // and the result is 63. In a bar of 190 the limit is 239.7, so the second tab is scrolled
        // away and the result is 125.
        return selected.right() <= start + width() * fadeStart ? start : next;
    }
    return offset;
}

void SmartTabBar::resizeEvent(QResizeEvent *event)
{
    // Starts from where a running scroll is heading, not from where it is drawn, so a resize in
    // mid-animation does not settle halfway.
    qreal offset = std::clamp(scroll_.target(), 0.0, maximumOffset());
    // A bar that narrows keeps its selected tab in view: one chosen while the
    // row still fitted (or before the bar had its width) would otherwise stay
    // scrolled out of sight.
    if (isScrolling()) {
        const QRectF target = rowLayout()[indexOf(selection_)];
        if (target.left() < offset || target.right() > offset + width())
            offset = offsetCentring(selection_);
        offset = restingOffset(offset);
    }
    scroll_.jumpTo(offset);
    QWidget::resizeEvent(event);
}

void SmartTabBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(localize(QStringLiteral("Smart tools")));
        // With both ends of the slide on the same rectangle the indicator sits on the selected tab
        // at any progress; the old start was measured with the former titles.
        indicatorFrom_ = rowLayout()[indexOf(selection_)];
        // The tabs have other widths now: a bar that scrolls keeps its
        // selected tab centred, where the old offset would leave it anywhere.
        if (isScrolling())
            scroll_.jumpTo(offsetCentring(selection_));
        updateGeometry();
    }
    // Colours are resolved while painting, so a repaint is enough to pick up a new palette.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace glimora
