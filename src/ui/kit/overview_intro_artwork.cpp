/*
 * Paints a decorative illustration in a single paintEvent(): a plain layer tilted one way, a
 * padded layer of sample screenshots tilted the other way over it, and an upright badge on top.
 * The style picks the outline and the glyph, and both layers take their outline from layerShape().
 * Everything is placed from the widget's centre at sizes that don't depend on the widget, so
 * resizing it moves the drawing without scaling it.
 */
#include "ui/kit/overview_intro_artwork.h"

#include "foundation/palette.h"
#include "ui/kit/container_shape.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/intro_screenshot_mosaic.h"
#include "ui/kit/soft_shadow.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"
#include "ui/vector/phosphor_image.h"

#include <QPainter>

namespace glimora {

namespace {
constexpr qreal desktopCorner = 12;
constexpr qreal frontBorderOpacity = 0.5;
constexpr qreal frontShadowOpacity = 0.15;
constexpr qreal frontShadowRadius = 18;

// A pen is centred on its path, so the outline is inset by half the pen width: with width 1 it
// moves in by 0.5 and the stroke stays inside `rect`. The painter keeps the changed pen and brush
// until the caller restores it.
void strokeInside(QPainter &painter, const AnyInsettableShape &shape, const QRectF &rect, const QColor &colour, qreal width)
{
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.inset(width / 2).path(rect));
}
} // namespace

OverviewIntroArtwork::OverviewIntroArtwork(Style style, QSizeF layerSize, qreal tabHeight, qreal corner, QWidget *parent)
    : QWidget(parent)
    , style_(style)
    , layerSize_(layerSize)
    , tabHeight_(tabHeight)
    , corner_(corner)
{
    hideFromAccessibility(this);
}

AnyInsettableShape OverviewIntroArtwork::layerShape() const
{
    // The desktop style ignores the tab height and corner given to the constructor.
    if (style_ == Style::desktop)
        return AnyInsettableShape::continuousRectangle(desktopCorner);
    return AnyInsettableShape::container(ContainerShape{ tabHeight_, corner_, 13, 0 });
}

PhosphorIcon OverviewIntroArtwork::badgeIcon(Style style)
{
    switch (style) {
    case Style::collection:
        return PhosphorIcon::bookmarkSimple;
    case Style::project:
        return PhosphorIcon::folderSimple;
    case Style::desktop:
        return PhosphorIcon::desktopTower;
    }
    return PhosphorIcon::folderSimple;
}

QRectF OverviewIntroArtwork::mosaicFrame() const
{
    // The result already includes the front padding. A 170 by 118 layer with a tab of 22 gives (6,
    // 28) and 170 by 96, which ends at 124, 6 short of the 130 tall front layer.
    const qreal strip = style_ == Style::desktop ? 0 : tabHeight_;
    return QRectF(frontPadding, frontPadding + strip, layerSize_.width(), layerSize_.height() - strip);
}

void OverviewIntroArtwork::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor cardFill = Palette::cardFill().resolved(appearance);
    const QColor accent = Palette::accent().resolved(appearance);
    const AnyInsettableShape shape = layerShape();
    const QPointF centre = QRectF(rect()).center();

    // Back layer: tilted back, then moved.
    painter.save();
    painter.translate(centre + backOffset);
    painter.rotate(backRotation);
    const QRectF back(-layerSize_.width() / 2, -layerSize_.height() / 2, layerSize_.width(), layerSize_.height());
    painter.fillPath(shape.path(back), cardFill);
    strokeInside(painter, shape, back, Palette::border().resolved(appearance), 1);
    painter.restore();

    // Front layer: the mosaic in a padded layer, tilted forward.
    painter.save();
    const QSizeF frontSize = layerSize_ + QSizeF(2 * frontPadding, 2 * frontPadding);
    painter.translate(centre);
    painter.rotate(frontRotation);
    // After the turn about the centre, the origin moves to the layer's top left corner, which
    // mosaicFrame() counts from.
    painter.translate(-frontSize.width() / 2, -frontSize.height() / 2);
    const QRectF front(QPointF(0, 0), frontSize);
    // The shadow goes down first so that the fill and the mosaic are painted over it.
    SoftShadow(frontShadowRadius).paint(painter, shape.path(front), withOpacity(accent, frontShadowOpacity), QPointF());
    painter.fillPath(shape.path(front), cardFill);
    IntroScreenshotMosaic::paint(painter, mosaicFrame(), mosaicCorner, sharedSampleImages(), palette());
    strokeInside(painter, shape, front, withOpacity(accent, frontBorderOpacity), 1);
    painter.restore();

    // Badge.
    const QRectF badge(centre + badgeOffset - QPointF(badgeSize / 2, badgeSize / 2), QSizeF(badgeSize, badgeSize));
    paintContinuousRoundedRect(painter, badge, badgeCorner, accent);
    PhosphorImage::paint(painter, QRectF(badge.center() - QPointF(badgeGlyph / 2, badgeGlyph / 2), QSizeF(badgeGlyph, badgeGlyph)),
                         badgeIcon(style_), Palette::onAccent().resolved(appearance));
}

} // namespace glimora
