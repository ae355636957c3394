/*
 * Draws a choice card and reports its clicks without changing the choice itself. One layout
 * calculation, geometryFor, serves painting, size hints, the tooltip area and the shortening of
 * the detail value, so these agree for a given width. Colours are worked out from the checked,
 * hovered and destructive states and the palette whenever they are asked for. A click emits the
 * button's signal but leaves the checked state alone; the owner answers by calling setSelected.
 */
#include "ui/kit/option_card.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

// Shared by measuring and painting: with different flags the text could wrap differently from the
// height reserved for it.
constexpr int wrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// The text width a card asks for before it is given one.
constexpr qreal preferredTextWidth = 360;

QFont titleFont()
{
    return kitFont(OptionCard::titleSize, QFont::DemiBold);
}

QFont descriptionFont()
{
    return kitFont(OptionCard::descriptionSize);
}

QFont detailFont()
{
    return kitFont(OptionCard::detailSize);
}

qreal wrappedHeight(const QFont &font, const QString &text, qreal width)
{
    // The height of 1e6 leaves the text free to wrap onto as many lines as it needs, and a width
    // of at least 1 keeps the rectangle valid.
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, std::max<qreal>(width, 1), 1e6), wrapFlags, text).height();
}

} // namespace

OptionCard::OptionCard(const QString &title, const QString &description, std::optional<QString> detailLabel,
                       std::optional<QString> detailValue, bool isSelected, bool isDestructive, QWidget *parent)
    : QAbstractButton(parent)
    , title_(title)
    , description_(description)
    , detailLabel_(std::move(detailLabel))
    , detailValue_(std::move(detailValue))
    , isDestructive_(isDestructive)
{
    // Selection is the button's own checked state. The button has to be checkable first, because
    // setChecked is ignored on one that is not.
    setCheckable(true);
    setChecked(isSelected);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    FocusRing::attach(this, cornerRadius);
    // As wide as offered; as tall as its content, never stretched.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Makes layouts ask heightForWidth, since the wrapped texts grow taller as the card gets
    // narrower.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(localize(QStringLiteral("%@, %@"), { title_, description_ }));
}

void OptionCard::setSelected(bool selected)
{
    // This can emit toggled but not clicked, so an owner that sets the selection from its clicked
    // handler does not call itself again.
    setChecked(selected);
    update();
}

void OptionCard::setHovering(bool hovering)
{
    if (hovering == isHovering_)
        return;
    isHovering_ = hovering;
    update();
}

QColor OptionCard::tint() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return isDestructive_ ? SystemColors::red().resolved(appearance) : Palette::accent().resolved(appearance);
}

QColor OptionCard::fillColor() const
{
    // Selection is tested before hover, so a selected card keeps its fill under the pointer.
    if (isSelected())
        return withOpacity(tint(), selectedFillOpacity);
    if (isHovering_)
        return Palette::subtleFill().resolved(Palette::appearanceOf(palette()));
    return Qt::transparent;
}

QColor OptionCard::borderColor() const
{
    if (isSelected())
        return withOpacity(tint(), selectedBorderOpacity);
    return Palette::border().resolved(Palette::appearanceOf(palette()));
}

qreal OptionCard::borderWidth() const
{
    return isSelected() ? selectedBorderWidth : 1;
}

QColor OptionCard::markColor() const
{
    if (isSelected())
        return tint();
    return SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette()));
}

QColor OptionCard::titleColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return isDestructive_ ? SystemColors::red().resolved(appearance) : SystemColors::primaryLabel().resolved(appearance);
}

// Places everything from the top down for a given card width. At width 300 the text starts at 14 +
// 15 + 12 = 41 and is 300 - 41 - 14 = 245 wide; a card too narrow for any text still gets a text
// width of 1.
OptionCard::Geometry OptionCard::geometryFor(qreal width) const
{
    Geometry geometry;
    geometry.mark = QRectF(padding, padding + markTopPadding, markSize, markSize);
    const qreal textLeft = padding + markSize + markSpacing;
    const qreal textWidth = std::max<qreal>(width - textLeft - padding, 1);
    qreal y = padding;
    geometry.title = QRectF(textLeft, y, textWidth, wrappedHeight(titleFont(), title_, textWidth));
    y = geometry.title.bottom() + textSpacing;
    geometry.description = QRectF(textLeft, y, textWidth, wrappedHeight(descriptionFont(), description_, textWidth));
    y = geometry.description.bottom();
    if (hasDetailLine()) {
        const QFontMetricsF metrics(detailFont());
        y += textSpacing + detailTopPadding;
        // The label takes what it needs, up to the whole line; the value gets the rest, down to a
        // width of 0.
        const qreal labelWidth = std::min(metrics.horizontalAdvance(*detailLabel_), textWidth);
        geometry.detailLabel = QRectF(textLeft, y, labelWidth, metrics.height());
        const qreal valueLeft = geometry.detailLabel.right() + textSpacing;
        geometry.detailValue = QRectF(valueLeft, y, std::max<qreal>(textLeft + textWidth - valueLeft, 0), metrics.height());
        y += metrics.height();
    }
    // The mark ends at 14 + 1 + 15 = 30, so even with very short texts the card is at least 44
    // high.
    const qreal contentBottom = std::max(y, geometry.mark.bottom());
    // Rounded up so that the conversion to int in heightForWidth cuts nothing off.
    geometry.height = std::ceil(contentBottom + padding);
    return geometry;
}

QString OptionCard::shownDetailValue() const
{
    if (!hasDetailLine())
        return {};
    // Uses the font and rectangle that paintEvent draws with, so the result changes with the
    // card's current width.
    return elidedText(QFontMetricsF(detailFont()), *detailValue_, Qt::ElideMiddle, geometryFor(width()).detailValue.width(), this);
}

QSize OptionCard::sizeHint() const
{
    // The wider of the two texts on a single line, up to the preferred width; beyond that they
    // wrap. The hint is therefore at most 2 * 14 + 15 + 12 + 360 = 415 wide.
    const qreal textWidth = std::min(preferredTextWidth,
                                     std::max(QFontMetricsF(titleFont()).horizontalAdvance(title_),
                                              QFontMetricsF(descriptionFont()).horizontalAdvance(description_)));
    const int width = int(std::ceil(2 * padding + markSize + markSpacing + textWidth));
    return QSize(width, heightForWidth(width));
}

QSize OptionCard::minimumSizeHint() const
{
    // Leaves 40 for the text, which makes 95 in all.
    const int width = int(std::ceil(2 * padding + markSize + markSpacing + 40));
    return QSize(width, heightForWidth(width));
}

int OptionCard::heightForWidth(int width) const
{
    return int(geometryFor(width).height);
}

bool OptionCard::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Only the value has a tooltip, as it may be shortened on the card. The full text is
        // escaped so that characters such as < are shown and not read as markup.
        if (hasDetailLine() && geometryFor(width()).detailValue.contains(help->pos()))
            QToolTip::showText(help->globalPos(), detailValue_->toHtmlEscaped(), this);
        else
            QToolTip::hideText();
        // The event ends here, which keeps the base class from showing a tooltip of its own.
        return true;
    }
    return QAbstractButton::event(event);
}

void OptionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    paintContinuousRoundedRect(painter, QRectF(rect()), cornerRadius, fillColor(), borderColor(), borderWidth());

    const Geometry geometry = geometryFor(width());
    // The radio mark: a ring, with a large dot inside when selected.
    const qreal ringWidth = 1.4;
    painter.setPen(QPen(markColor(), ringWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen draws half its width to either side of the line; moving the ring in by 0.7 keeps its
    // outer edge within the mark's rectangle.
    painter.drawEllipse(geometry.mark.adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2));
    if (isSelected()) {
        // The dot is 15 * 0.56 = 8.4 across. It is filled without a pen, which would otherwise
        // make it larger.
        const qreal dot = markSize * 0.56;
        painter.setPen(Qt::NoPen);
        painter.setBrush(markColor());
        painter.drawEllipse(QRectF(geometry.mark.center() - QPointF(dot / 2, dot / 2), QSizeF(dot, dot)));
    }

    painter.setFont(titleFont());
    painter.setPen(titleColor());
    painter.drawText(geometry.title, wrapFlags, title_);
    painter.setFont(descriptionFont());
    painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
    painter.drawText(geometry.description, wrapFlags, description_);
    if (hasDetailLine()) {
        painter.setFont(detailFont());
        painter.setPen(SystemColors::tertiaryLabel().resolved(appearance));
        painter.drawText(geometry.detailLabel, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, *detailLabel_);
        painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
        painter.drawText(geometry.detailValue, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownDetailValue());
    }
}

bool OptionCard::hitButton(const QPoint &position) const
{
    // A position names a pixel by its top left corner; adding 0.5 tests the pixel's centre. Clicks
    // in the corners outside the rounding do not count.
    return continuousRoundedRect(QRectF(rect()), cornerRadius).contains(QPointF(position) + QPointF(0.5, 0.5));
}

void OptionCard::enterEvent(QEnterEvent *event)
{
    setHovering(true);
    QAbstractButton::enterEvent(event);
}

void OptionCard::leaveEvent(QEvent *event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

} // namespace glimora
