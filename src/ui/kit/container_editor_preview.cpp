/*
 * Paints the preview by hand instead of using child widgets. The setters store a value and ask for
 * a repaint; sizes, shortened texts and colours are worked out from the stored values whenever
 * they are needed. The size hint and the painting share the same fonts and text block height, so
 * what is drawn fits the height that was asked for.
 */
#include "ui/kit/container_editor_preview.h"

#include "foundation/localization.h"
#include "ui/kit/container_icon_tile.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"

#include <QPainter>
#include <cmath>

namespace glimora {

namespace {

QFont nameFont()
{
    return kitFont(ContainerEditorPreview::nameSize, QFont::DemiBold);
}

QFont detailFont()
{
    return kitFont(ContainerEditorPreview::detailSize);
}

// Height of both text lines with the gap between them. With lines of 18 and 14 it is 18 + 2 + 14 =
// 34.
qreal textBlockHeight()
{
    return QFontMetricsF(nameFont()).height() + ContainerEditorPreview::textSpacing + QFontMetricsF(detailFont()).height();
}

} // namespace

ContainerEditorPreview::ContainerEditorPreview(ContainerAppearance appearance, const QString &name,
                                               const QString &placeholder, const QString &detail, QWidget *parent)
    : QWidget(parent)
    , appearance_(appearance)
    , name_(name)
    , placeholder_(placeholder)
    , detail_(detail)
{
    // The box takes whatever width it is offered but keeps the height of its size hint, which
    // depends on the fonts and not on the texts.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    updateAccessibleName();
}

void ContainerEditorPreview::setAppearance(ContainerAppearance appearance)
{
    if (appearance == appearance_)
        return;
    appearance_ = appearance;
    update();
}

void ContainerEditorPreview::setDetail(const QString &detail)
{
    if (detail == detail_)
        return;
    detail_ = detail;
    update();
}

void ContainerEditorPreview::setName(const QString &name)
{
    if (name == name_)
        return;
    name_ = name;
    // The accessible name contains the shown name, so it has to follow every change here. The
    // detail is not part of it, which is why setDetail only repaints.
    updateAccessibleName();
    update();
}

QString ContainerEditorPreview::shownName() const
{
    return name_.isEmpty() ? placeholder_ : name_;
}

QColor ContainerEditorPreview::nameColor() const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return showsPlaceholder() ? SystemColors::tertiaryLabel().resolved(appearance)
                              : SystemColors::primaryLabel().resolved(appearance);
}

void ContainerEditorPreview::updateAccessibleName()
{
    setAccessibleName(localize(QStringLiteral("Preview: %@"), { shownName() }));
}

QRectF ContainerEditorPreview::textRect() const
{
    // Text starts after the padding, the tile and the gap: 12 + 40 + 12 = 64. A widget 300 wide
    // leaves 300 - 64 - 12 = 224 for text; below 76 the width stays at 0 instead of turning
    // negative.
    const qreal left = padding + tileSize + spacing;
    return QRectF(left, padding, std::max<qreal>(width() - left - padding, 0), height() - 2 * padding);
}

QString ContainerEditorPreview::elidedName() const
{
    return elidedText(QFontMetricsF(nameFont()), shownName(), Qt::ElideMiddle, textRect().width(), this);
}

QString ContainerEditorPreview::elidedDetail() const
{
    return elidedText(QFontMetricsF(detailFont()), detail_, Qt::ElideLeft, textRect().width(), this);
}

QSize ContainerEditorPreview::sizeHint() const
{
    // Measures the full texts, not the shortened ones, and takes the wider. Rounding up below
    // keeps a fraction of a pixel from being cut off.
    const qreal textWidth = std::max(QFontMetricsF(nameFont()).horizontalAdvance(shownName()),
                                     QFontMetricsF(detailFont()).horizontalAdvance(detail_));
    // The taller of tile and text decides: a text block of 34 is below the tile's 40, so the
    // height is 24 + 40 = 64.
    const qreal height = 2 * padding + std::max(tileSize, textBlockHeight());
    return QSize(int(std::ceil(2 * padding + tileSize + spacing + textWidth)), int(std::ceil(height)));
}

QSize ContainerEditorPreview::minimumSizeHint() const
{
    // Room for the tile, the gap and the padding, 24 + 40 + 12 = 76, with nothing left for text.
    return QSize(int(2 * padding + tileSize + spacing), sizeHint().height());
}

void ContainerEditorPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    paintContinuousRoundedRect(painter, QRectF(rect()), cornerRadius, Palette::subtleFill().resolved(appearance),
                               Palette::border().resolved(appearance), 1);
    const QRectF tile(padding, (height() - tileSize) / 2, tileSize, tileSize);
    ContainerIconTile::paint(painter, tile, appearance_, palette());

    const QRectF text = textRect();
    const QFontMetricsF nameMetrics(nameFont());
    const QFontMetricsF detailMetrics(detailFont());
    // Centres the two lines as one block. At a height of 64 the centre is 32, so a block of 34
    // starts at 15; with a name line of 18 the detail starts at 15 + 18 + 2 = 35.
    const qreal top = text.center().y() - textBlockHeight() / 2;
    painter.setFont(nameFont());
    painter.setPen(nameColor());
    painter.drawText(QRectF(text.left(), top, text.width(), nameMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elidedName());
    painter.setFont(detailFont());
    painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
    painter.drawText(QRectF(text.left(), top + nameMetrics.height() + textSpacing, text.width(), detailMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elidedDetail());
}

} // namespace glimora
