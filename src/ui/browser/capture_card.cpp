#include "ui/browser/capture_card.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "model/capture_format.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/elided_line_cache.h"
#include "ui/kit/format_badge.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/layer_image.h"
#include "ui/kit/layer_image_cache.h"
#include "ui/kit/rounded_clip.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/thumbnail_view.h"
#include "ui/vector/system_symbol.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

// The card's lines in their fonts, each text elided and shaped once for
// every frame that shows it. Never destroyed: prepared text holds on to
// font engines, which must not outlive the application's fonts.
ElidedLineCache &titleLines()
{
    static auto *lines = new ElidedLineCache(kitFont(13, QFont::DemiBold), Qt::ElideMiddle);
    return *lines;
}

ElidedLineCache &detailLines()
{
    static auto *lines = new ElidedLineCache(kitFont(11), Qt::ElideRight);
    return *lines;
}

qreal rowHeight()
{
    return std::max({ detailLines().lineHeight(), CaptureCard::starFrame.height(), CaptureCard::menuFrame.height() });
}

// The top of the time row within a card placed at `card`.
qreal rowTop(const QRectF &card)
{
    const QRectF thumbnail = CaptureCard::thumbnailRect(card);
    return thumbnail.bottom() + CaptureCard::textTopPadding + titleLines().lineHeight() + CaptureCard::lineSpacing +
           detailLines().lineHeight() + CaptureCard::lineSpacing + CaptureCard::rowTopPadding;
}

} // namespace

qreal CaptureCard::height(qreal width)
{
    const qreal thumbnailHeight = std::max<qreal>(width - 2 * thumbnailInset, 0) / thumbnailAspect;
    return thumbnailInset + thumbnailHeight + textTopPadding + titleLines().lineHeight() + lineSpacing +
           detailLines().lineHeight() + lineSpacing + rowTopPadding + rowHeight() + textBottomPadding;
}

QRectF CaptureCard::thumbnailRect(const QRectF &card)
{
    const qreal width = std::max<qreal>(card.width() - 2 * thumbnailInset, 0);
    return QRectF(card.left() + thumbnailInset, card.top() + thumbnailInset, width, width / thumbnailAspect);
}

QRectF CaptureCard::menuRect(const QRectF &card)
{
    const qreal top = rowTop(card) + (rowHeight() - menuFrame.height()) / 2;
    return QRectF(QPointF(card.right() - textHorizontalPadding - menuFrame.width(), top), menuFrame);
}

QRectF CaptureCard::starRect(const QRectF &card)
{
    const QRectF menu = menuRect(card);
    const qreal top = rowTop(card) + (rowHeight() - starFrame.height()) / 2;
    return QRectF(QPointF(menu.left() - rowSpacing - starFrame.width(), top), starFrame);
}

QString CaptureCard::title(const QString &filename)
{
    const qsizetype dot = filename.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? filename.left(dot) : filename;
}

QString CaptureCard::accessibleText(const Content &content)
{
    return localize(QStringLiteral("%@, %@, %@"), { content.title, formatLabel(content.format), content.time });
}

namespace {

// The cards' shared pieces, kept apart from the other views' so that a grid
// scrolling through cards keeps them all: shell, thumbnail mask, hairline
// and badge plate for a few states and sizes.
LayerImageCache &cardLayers()
{
    static LayerImageCache cache(CaptureCard::sharedImagesCostLimit);
    return cache;
}

// A card lifted by a fraction of a pixel while its hover animates shares
// pieces made for its phase to a quarter pixel.
constexpr int sharedPhaseSteps = 4;
// How finely the shell's selection and hover looks step while they animate.
constexpr qreal shellSteps = 16;

QString rgbaKey(const QColor &colour)
{
    return QString::number(quint64(colour.rgba64()), 16);
}

// The card's look that is alike for every card of its state: fill, selected
// tint, border and selection ring, drawn in `card`'s frame.
void paintShell(QPainter &painter, const QRectF &card, const QColor &fill, const QColor &tint, const QPen &border,
                const QPen &ring)
{
    const QPainterPath shape = continuousRoundedRect(card, CaptureCard::cornerRadius);
    painter.fillPath(shape, fill);
    if (tint.alpha() > 0)
        painter.fillPath(shape, tint);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(border);
    painter.drawPath(insideBorderPath(card, CaptureCard::cornerRadius, border.widthF()));
    if (ring.color().alpha() > 0) {
        const qreal outset = CaptureCard::ringOutset;
        painter.setPen(ring);
        painter.drawPath(insideBorderPath(card.adjusted(-outset, -outset, outset, outset),
                                          CaptureCard::cornerRadius + outset, ring.widthF()));
    }
}

qreal stepped(qreal value)
{
    return std::round(value * shellSteps) / shellSteps;
}

// Background, border and ring of a card placed at `card` for its (stepped)
// selection and hover looks: one shared image per state and size, the
// border and ring lying where nothing else is drawn. A hovered card, lifted
// by a fraction of a pixel, shares it across nearly equal phases. `hidden`
// (device pixels) is covered by the caller afterwards.
void drawShell(QPainter &painter, const QRectF &card, qreal selection, qreal hover, EffectiveAppearance appearance,
               const QRect &hidden, const QColor &backdrop)
{
    const QColor accent = Palette::accent().resolved(appearance);
    // Border: the accent when selected, doubled opacity when hovered.
    QColor edge = Palette::border().resolved(appearance);
    edge.setAlphaF(std::min<qreal>(1, edge.alphaF() * (1 + hover)));
    if (selection > 0) {
        const qreal t = selection;
        const auto mix = [t](int from, int to) { return int(from + (to - from) * t + 0.5); };
        edge = QColor(mix(edge.red(), accent.red()), mix(edge.green(), accent.green()), mix(edge.blue(), accent.blue()),
                      mix(edge.alpha(), accent.alpha()));
    }
    const QColor fill = Palette::cardFill().resolved(appearance);
    const QColor tint = selection > 0 ? withOpacity(accent, CaptureCard::selectedFillOpacity * selection)
                                      : QColor(Qt::transparent);
    const QPen borderPen(edge, 1 + (CaptureCard::selectedBorderWidth - 1) * selection);
    const QPen ringPen(selection > 0 ? withOpacity(accent, CaptureCard::ringOpacity * selection)
                                     : QColor(Qt::transparent),
                       CaptureCard::ringWidth);
    const qreal outset = CaptureCard::ringOutset;
    const QRectF reach = card.adjusted(-outset, -outset, outset, outset);
    const auto shellPaint = [&](QPainter &layer) { paintShell(layer, card, fill, tint, borderPen, ringPen); };
    const QString look = QStringLiteral("capture-card|") + rgbaKey(fill) + QLatin1Char('|') + rgbaKey(tint) +
                         QLatin1Char('|') + rgbaKey(edge) + QLatin1Char('|') + QString::number(borderPen.widthF()) +
                         QLatin1Char('|') + rgbaKey(ringPen.color());
    cardLayers().draw(painter, reach, look, shellPaint, QMarginsF(), sharedPhaseSteps, hidden, backdrop);
}

} // namespace

void CaptureCard::paint(QPainter &painter, const QRectF &placed, const Content &content, ThumbnailLoader &loader,
                        const QPalette &palette, const QColor &backdrop)
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette);
    const QColor accent = Palette::accent().resolved(appearance);
    const QColor border = Palette::border().resolved(appearance);
    // Cards lie at whole device pixels, so that one image of each of their
    // shared pieces serves every card at every scroll position; the hover
    // lift moves a card from there.
    const QRectF aligned(LayerImage::pixelAligned(painter, placed.topLeft()), placed.size());
    const QRectF card = aligned.translated(0, -hoverLift * content.hover);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The shell's looks while the selection or the hover animates, in
    // sixteenths: each step is drawn once and then served from the shared
    // images to every later animation, rather than rasterised afresh on every
    // frame (an animation of 0.16 s shows about ten of them).
    // Where an opaque thumbnail will cover the card, the shell is not blended
    // in vain.
    const QRectF thumbnail = thumbnailRect(card);
    const qreal cornerReach = 1.6 * thumbnailCorner;
    const QMarginsF cornerBand(cornerReach, cornerReach, cornerReach, cornerReach);
    const QRect coveredByThumbnail =
        ThumbnailView::opaquePixels(painter.deviceTransform(), thumbnail, loader, ThumbnailContentMode::fill) &
        RoundedClip::insidePixels(painter, thumbnail, cornerBand);
    drawShell(painter, card, stepped(content.selection), stepped(content.hover), appearance, coveredByThumbnail,
              backdrop);

    // Thumbnail, clipped to its rounded shape, with its hairline and badge.
    const QPainterPath thumbnailShape = continuousRoundedRect(thumbnail, thumbnailCorner);
    const auto thumbnailPaint = [&](QPainter &target) {
        ThumbnailView::paint(target, thumbnail, loader, ThumbnailContentMode::fill, palette);
    };
    if (!RoundedClip::paint(painter, thumbnail, QStringLiteral("capture-thumbnail"), thumbnailShape, cornerBand,
                            thumbnailPaint, cardLayers())) {
        painter.save();
        painter.setClipPath(thumbnailShape, Qt::IntersectClip);
        thumbnailPaint(painter);
        painter.restore();
    }
    const QPen hairline(border, 0.5);
    const auto hairlinePaint = [&](QPainter &layer) {
        layer.setPen(hairline);
        layer.setBrush(Qt::NoBrush);
        layer.drawPath(insideBorderPath(thumbnail, thumbnailCorner, 0.5));
    };
    cardLayers().draw(painter, thumbnail, QStringLiteral("capture-thumbnail-hairline|") + rgbaKey(border),
                      hairlinePaint, cornerBand, sharedPhaseSteps);
    const QSizeF badge = FormatBadge::badgeSize(content.format);
    const QRectF badgeFrame(QPointF(thumbnail.left() + badgeInset, thumbnail.bottom() - badgeInset - badge.height()),
                            badge);
    // The plate is shared; text is drawn in place, as it blends differently
    // onto a transparent image.
    cardLayers().draw(painter, badgeFrame, QStringLiteral("format-badge"),
                      [&](QPainter &layer) { FormatBadge::paintPlate(layer, badgeFrame); }, QMarginsF(),
                      sharedPhaseSteps);
    FormatBadge::paintLabel(painter, badgeFrame, content.format);

    // Texts: outside names are drawn as plain text, never interpreted.
    const QColor primary = SystemColors::primaryLabel().resolved(appearance);
    const QColor secondary = SystemColors::secondaryLabel().resolved(appearance);
    const qreal textLeft = card.left() + textHorizontalPadding;
    const qreal textWidth = std::max<qreal>(card.width() - 2 * textHorizontalPadding, 0);
    qreal y = thumbnail.bottom() + textTopPadding;
    painter.setPen(primary);
    titleLines().draw(painter, textLeft, y, content.title, textWidth);
    y += titleLines().lineHeight() + lineSpacing;
    painter.setPen(secondary);
    detailLines().draw(painter, textLeft, y, content.location, textWidth);

    const QRectF star = starRect(card);
    const QRectF menu = menuRect(card);
    const qreal timeWidth = std::max<qreal>(star.left() - rowSpacing - textLeft, 0);
    detailLines().draw(painter, textLeft, rowTop(card) + (rowHeight() - detailLines().lineHeight()) / 2, content.time,
                       timeWidth);
    const auto symbolIn = [](const QRectF &frame) {
        return QRectF(frame.center() - QPointF(symbolSize / 2, symbolSize / 2), QSizeF(symbolSize, symbolSize));
    };
    SystemSymbol::paint(painter, symbolIn(star), content.isFavorite ? QStringLiteral("star.fill") : QStringLiteral("star"),
                        content.isFavorite ? accent : secondary);
    SystemSymbol::paint(painter, symbolIn(menu), QStringLiteral("ellipsis"), secondary);
    painter.restore();
}

int CaptureCard::sharedImageCount()
{
    return int(cardLayers().count());
}

int CaptureCard::selectionSteps()
{
    return int(shellSteps);
}

void CaptureCard::prepareSelectionStep(int step, const QSizeF &size, qreal devicePixelRatio, const QPalette &palette,
                                       const QColor &backdrop)
{
    // Drawn onto a single pixel: the shared image is made at the card's
    // size all the same, and a card at a whole device pixel (as the grid
    // places them) finds it.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(QPointF(ringOutset, ringOutset + hoverLift), size);
    drawShell(painter, card, stepped(qreal(step) / shellSteps), 0, Palette::appearanceOf(palette), QRect(), backdrop);
}

} // namespace glimora
