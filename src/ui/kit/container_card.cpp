#include "ui/kit/container_card.h"

#include "foundation/clock.h"
#include "foundation/formatters.h"
#include "foundation/palette.h"
#include "model/capture_drag_item.h"
#include "ui/kit/capture_drop.h"
#include "ui/kit/container_icon_chip.h"
#include "ui/kit/container_summary.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/frame_paint_budget.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/layer_image_cache.h"
#include "ui/kit/layer_preparation.h"
#include "ui/kit/mask_runs.h"
#include "ui/kit/matched_geometry_animator.h"
#include "ui/kit/rounded_clip.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/kit/thumbnail_view.h"
#include "ui/vector/phosphor_image.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <cmath>

namespace glimora {

namespace {

constexpr qreal titleRowTop = 9;
constexpr qreal titleRowBottom = 7;
constexpr qreal titleRowSide = 10;
constexpr qreal placeholderTintOpacity = 0.07;
constexpr qreal placeholderGlyphSize = 26;
constexpr qreal placeholderGlyphOpacity = 0.35;
constexpr qreal hoveredBorderOpacity = 0.5;
constexpr qreal targetedBorderWidth = 2;
constexpr qreal preferredFaceWidth = 240;

QFont titleFont()
{
    return kitFont(13, QFont::DemiBold);
}

QFont countFont()
{
    return kitFont(11);
}

QFont updatedFont()
{
    return kitFont(10.5);
}

ContainerShape shellShape()
{
    return ContainerShape{ ContainerCard::tabHeight, ContainerCard::shellCorner, ContainerCard::shellTaper, 0 };
}

// Draws through the shared layer image of `look` or, without it, directly.
void drawLayer(QPainter &painter, const QRectF &frame, bool shared, const QString &look,
               const LayerImage::PaintFunction &paint, const QMarginsF &band = QMarginsF())
{
    if (shared)
        LayerImageCache::shared().draw(painter, frame, look, paint, band);
    else
        paint(painter);
}

// Face images of cards that went away, for the cards a scrolling grid builds
// next: one of the right size is drawn over in place, which spares
// allocating a large image per new card and the system handing out (and
// zeroing) fresh pages for it. Cards live on the GUI thread only.
std::vector<QImage> &spareFaceImages()
{
    static std::vector<QImage> spares;
    return spares;
}

constexpr std::size_t spareFaceImageLimit = 48;

QImage spareFaceImage(const QSize &size)
{
    auto &spares = spareFaceImages();
    const auto found =
        std::find_if(spares.begin(), spares.end(), [&](const QImage &image) { return image.size() == size; });
    if (found == spares.end())
        return QImage();
    QImage image = std::move(*found);
    spares.erase(found);
    return image;
}

void keepSpareFaceImage(QImage image)
{
    auto &spares = spareFaceImages();
    if (image.isNull() || !image.isDetached())
        return;
    if (spares.size() >= spareFaceImageLimit)
        spares.erase(spares.begin());
    spares.push_back(std::move(image));
}

// What of the device pixels a rectangle touches lies outside it: four
// strips, each a pixel wide at most, that never overlap, so one fill covers
// each pixel exactly as far as the rectangle leaves it.
QPainterPath edgeStrips(const QTransform &device, const QRectF &rect)
{
    const QRectF outer = LayerImage::pixelBounds(device, rect);
    QPainterPath strips;
    for (const QRectF &strip : { QRectF(outer.left(), outer.top(), rect.left() - outer.left(), outer.height()),
                                 QRectF(rect.right(), outer.top(), outer.right() - rect.right(), outer.height()),
                                 QRectF(rect.left(), outer.top(), rect.width(), rect.top() - outer.top()),
                                 QRectF(rect.left(), rect.bottom(), rect.width(), outer.bottom() - rect.bottom()) })
        if (strip.width() > 0 && strip.height() > 0)
            strips.addRect(strip);
    return strips;
}

// The band along its edges where an outline drawn inside a frame lies: its
// corners' reach (continuous corners run over 1.6 × their radius of each
// edge) or its width, and `tabHeight` more at the top.
QMarginsF outlineBand(qreal corner, qreal width, qreal tabHeight)
{
    const qreal reach = 1.6 * corner + width;
    return QMarginsF(width, tabHeight + reach, width, reach);
}

QString rgbaText(const QColor &colour)
{
    return QString::number(quint64(colour.rgba64()), 16);
}

qreal textColumnHeight()
{
    return QFontMetricsF(titleFont()).height() + ContainerCard::textSpacing + QFontMetricsF(countFont()).height() +
           ContainerCard::textSpacing + ContainerCard::updatedLineHeight;
}

} // namespace

ContainerCard::ContainerCard(const QString &title, PhosphorIcon icon, const DynamicColor &accent,
                             const QList<Capture> &captures, const LibraryViewModel::ProjectSummary &summary,
                             const QString &key, std::optional<QString> transition, bool isDimmed, DropAction drop,
                             MenuBuilder menu, QWidget *parent)
    : QAbstractButton(parent)
    , accent_(accent)
    , isDimmed_(isDimmed)
    , clock_(&Clock::system())
    , dim_(isDimmed ? 1 : 0)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, ContainerShape().corner, FocusRing::Shape::roundedRect, QMargins(int(outerMargin), int(outerMargin), int(outerMargin), int(outerMargin)));
    setContentsMargins(int(outerMargin), int(outerMargin), int(outerMargin), int(outerMargin));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (AnimatedValue *value : { &hover_, &targeted_, &press_, &dim_ })
        connect(value, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] { press_.animateTo(1, Motion::press()); });
    connect(this, &QAbstractButton::released, this, [this] { press_.animateTo(0, Motion::press()); });
    rebind(title, icon, accent, captures, summary, key, std::move(transition), isDimmed, std::move(drop),
           std::move(menu));
}

void ContainerCard::rebind(const QString &title, PhosphorIcon icon, const DynamicColor &accent,
                           const QList<Capture> &captures, const LibraryViewModel::ProjectSummary &summary,
                           const QString &key, std::optional<QString> transition, bool isDimmed, DropAction drop,
                           MenuBuilder menu)
{
    // The same item shown again (its summary or previews changed) keeps its
    // hover, press and drop state, and its dimming animates.
    const bool sameItem = !key.isEmpty() && key == key_;
    // The same item showing all it showed (a rescan that changed nothing of
    // it): the face drawn stands, only what acts on it follows.
    if (sameItem && title == text() && icon == icon_ && accent.light() == accent_.light()
        && accent.dark() == accent_.dark() && summary == summary_ && transition == transition_
        && isDimmed == isDimmed_ && captures.mid(0, previewLimit) == previewCaptures_) {
        drop_ = std::move(drop);
        menu_ = std::move(menu);
        return;
    }
    // The parts registered for the previous item must not fly to this one.
    if (transition_)
        MatchedGeometryAnimator::forWindow(this).unregisterParts(this);
    setText(title);
    icon_ = icon;
    accent_ = accent;
    summary_ = summary;
    key_ = key;
    transition_ = std::move(transition);
    drop_ = std::move(drop);
    menu_ = std::move(menu);
    countText_ = ContainerSummary::countText(summary);
    if (sameItem) {
        setDimmed(isDimmed);
    } else {
        // A new item starts at rest: no hover, press or drop highlight
        // carries over, and its dimming is shown without animating from the
        // old one's.
        setDown(false);
        isHovering_ = false;
        isTargeted_ = false;
        isDimmed_ = isDimmed;
        hover_.jumpTo(0);
        targeted_.jumpTo(0);
        press_.jumpTo(0);
        dim_.jumpTo(isDimmed ? 1 : 0);
        // The old item's face never stands in for this one's (see
        // paintEvent()); its image goes to the spares, to be drawn over.
        keepSpareFaceImage(std::exchange(faceImage_, QImage()));
    }
    facePaints_ = 0;
    setCaptures(captures);
    updateAccessibility();
    if (isVisible())
        registerMatchedParts();
}

// Registered parts are held weakly and drop out with the card.
ContainerCard::~ContainerCard()
{
    keepSpareFaceImage(std::exchange(faceImage_, QImage()));
}

void ContainerCard::setCaptures(const QList<Capture> &captures)
{
    previewCaptures_ = captures.mid(0, previewLimit);
    // Loaders are kept and rebound, so a tile that shows the same capture
    // keeps its image; a rebound loader never shows another capture's.
    loaders_.resize(std::size_t(previewCaptures_.size()));
    for (qsizetype index = 0; index < previewCaptures_.size(); ++index) {
        auto &loader = loaders_[std::size_t(index)];
        if (loader) {
            loader->setCapture(previewCaptures_[index]);
            continue;
        }
        loader = std::make_unique<ThumbnailLoader>(previewCaptures_[index], ThumbnailSize::grid);
        // Also when the smooth scaling of a drawn image is kept, which the
        // face image does not otherwise tell from the image it drew before.
        connect(loader.get(), &ThumbnailLoader::changed, this, [this] {
            ++tileGeneration_;
            update();
        });
        if (isVisible())
            loader->start();
    }
    invalidateFace();
}

void ContainerCard::setDimmed(bool dimmed)
{
    if (dimmed == isDimmed_)
        return;
    isDimmed_ = dimmed;
    dim_.animateTo(dimmed ? 1 : 0, Motion::reveal());
}

void ContainerCard::setHovering(bool hovering)
{
    if (hovering == isHovering_)
        return;
    isHovering_ = hovering;
    hover_.animateTo(hovering ? 1 : 0, Motion::hover());
    // A lifted card's shadow falls over its neighbours.
    if (hovering)
        raise();
}

void ContainerCard::setTargeted(bool targeted)
{
    if (targeted == isTargeted_)
        return;
    isTargeted_ = targeted;
    targeted_.animateTo(targeted ? 1 : 0, Motion::hover());
}

void ContainerCard::setClock(const Clock *clock)
{
    clock_ = clock;
    updateAccessibility();
    invalidateFace();
}

QString ContainerCard::countText() const
{
    return countText_;
}

std::optional<QString> ContainerCard::updatedText() const
{
    return ContainerSummary::updatedText(summary_, clock_->now(), QStringLiteral("Updated "));
}

const ContainerSummary::CountLine &ContainerCard::shownCountLine(qreal width)
{
    const QFont font = countFont();
    if (shownCountFor_ != countText_ || shownCountWidth_ != width || shownCountFont_ != font) {
        shownCountFor_ = countText_;
        shownCountWidth_ = width;
        shownCountFont_ = font;
        shownCount_ = ContainerSummary::countLine(summary_, font, width, countMinimumScale);
    }
    return shownCount_;
}

QString ContainerCard::accessibilityText() const
{
    // The size is read with plain spaces.
    QStringList parts{ title(), withPlainSpaces(countText()) };
    if (const auto updated = updatedText())
        parts << withPlainSpaces(*updated);
    return parts.join(QStringLiteral(", "));
}

void ContainerCard::updateAccessibility()
{
    setAccessibleName(accessibilityText());
}

qreal ContainerCard::faceHeightForWidth(qreal faceWidth)
{
    const qreal previewHeight = std::max<qreal>(faceWidth - 2 * previewMargin, 0) / previewAspect;
    return tabHeight + previewHeight + titleRowTop + std::max(chipSize, textColumnHeight()) + titleRowBottom;
}

QRectF ContainerCard::faceRect() const
{
    const qreal faceWidth = std::max<qreal>(width() - 2 * outerMargin, 0);
    return QRectF(outerMargin, outerMargin, faceWidth, faceHeightForWidth(faceWidth));
}

QPainterPath ContainerCard::silhouette() const
{
    return shellShape().path(faceRect());
}

QRectF ContainerCard::previewRect() const
{
    const QRectF face = faceRect();
    const qreal previewWidth = std::max<qreal>(face.width() - 2 * previewMargin, 0);
    return QRectF(face.left() + previewMargin, face.top() + tabHeight, previewWidth, previewWidth / previewAspect);
}

std::vector<QRectF> ContainerCard::tileFrames(const QRectF &area, int count)
{
    switch (count) {
    case 1:
        return { area };
    case 2: {
        const qreal tileWidth = (area.width() - tileSpacing) / 2;
        return { QRectF(area.left(), area.top(), tileWidth, area.height()),
                 QRectF(area.right() - tileWidth, area.top(), tileWidth, area.height()) };
    }
    case 3: {
        const qreal side = std::max(sideColumnMinimum, sideColumnFactor * area.width());
        const qreal mainWidth = std::max<qreal>(area.width() - tileSpacing - side, 0);
        const qreal tileHeight = (area.height() - tileSpacing) / 2;
        const qreal sideLeft = area.left() + mainWidth + tileSpacing;
        return { QRectF(area.left(), area.top(), mainWidth, area.height()),
                 QRectF(sideLeft, area.top(), side, tileHeight),
                 QRectF(sideLeft, area.bottom() - tileHeight, side, tileHeight) };
    }
    default:
        return {};
    }
}

std::vector<QRectF> ContainerCard::tileFrames() const
{
    return tileFrames(previewRect(), int(previewCaptures_.size()));
}

ContainerCard::TextLayout ContainerCard::textLayout(const QRectF &face) const
{
    TextLayout layout;
    const qreal top = face.top() + tabHeight + std::max<qreal>(face.width() - 2 * previewMargin, 0) / previewAspect +
                      titleRowTop;
    const qreal left = face.left() + titleRowSide;
    layout.chip = QRectF(left, top, chipSize, chipSize);
    const qreal textLeft = layout.chip.right() + titleRowSpacing;
    const qreal textWidth = std::max<qreal>(face.right() - titleRowSide - textLeft, 0);
    layout.title = QRectF(textLeft, top, textWidth, QFontMetricsF(titleFont()).height());
    layout.count = QRectF(textLeft, layout.title.bottom() + textSpacing, textWidth, QFontMetricsF(countFont()).height());
    layout.updated = QRectF(textLeft, layout.count.bottom() + textSpacing, textWidth, updatedLineHeight);
    return layout;
}

QColor ContainerCard::accent() const
{
    return accent_.resolved(Palette::appearanceOf(palette()));
}

QColor ContainerCard::borderColor() const
{
    const QColor rest = Palette::border().resolved(Palette::appearanceOf(palette()));
    const QColor hovered = mixedColor(rest, withOpacity(accent(), hoveredBorderOpacity), hover_.value());
    return mixedColor(hovered, accent(), targeted_.value());
}

qreal ContainerCard::borderWidth() const
{
    return 1 + (targetedBorderWidth - 1) * targeted_.value();
}

qreal ContainerCard::gradientTopOpacity() const
{
    return gradientOpacity + (targetedGradientOpacity - gradientOpacity) * targeted_.value();
}

qreal ContainerCard::faceOpacity() const
{
    return 1 - dim_.value();
}

qreal ContainerCard::faceScale() const
{
    const qreal pressScale = Motion::reduceMotion() ? 1 : 1 - (1 - pressedScale) * press_.value();
    return pressScale * (1 - (1 - dimmedScale) * dim_.value());
}

qreal ContainerCard::faceLift() const
{
    return hoverLift * hover_.value();
}

QSize ContainerCard::sizeHint() const
{
    const int width = int(std::ceil(preferredFaceWidth + 2 * outerMargin));
    return QSize(width, heightForWidth(width));
}

QSize ContainerCard::minimumSizeHint() const
{
    const int width = int(std::ceil(2 * outerMargin + 2 * previewMargin + 2 * sideColumnMinimum));
    return QSize(width, heightForWidth(width));
}

int ContainerCard::heightForWidth(int width) const
{
    return int(std::ceil(faceHeightForWidth(std::max<qreal>(width - 2 * outerMargin, 0)) + 2 * outerMargin));
}

void ContainerCard::paintEmptyPreview(QPainter &painter, const QRectF &area) const
{
    painter.fillRect(area, Palette::imagePlaceholder().resolved(Palette::appearanceOf(palette())));
    painter.fillRect(area, withOpacity(accent(), placeholderTintOpacity));
    const QRectF glyph(area.center() - QPointF(placeholderGlyphSize / 2, placeholderGlyphSize / 2),
                       QSizeF(placeholderGlyphSize, placeholderGlyphSize));
    PhosphorImage::paint(painter, glyph, icon_, withOpacity(accent(), placeholderGlyphOpacity));
}

void ContainerCard::paintPreview(QPainter &painter, const QRectF &area, const ShellImage *shell)
{
    if (shell && !shell->target) {
        paintTilesInPlace(painter, area);
    } else {
        painter.save();
        // On the face image the tiles are drawn unclipped by the rounded
        // outline and the shell is put back outside it afterwards: clipping
        // to a path costs far more than the few corner pixels it decides.
        if (!shell)
            painter.setClipPath(continuousRoundedRect(area, previewCorner), Qt::IntersectClip);
        if (previewCaptures_.isEmpty()) {
            paintEmptyPreview(painter, area);
        } else {
            const auto frames = tileFrames(area, int(previewCaptures_.size()));
            for (std::size_t index = 0; index < frames.size(); ++index) {
                const QRectF &frame = frames[index];
                painter.save();
                painter.setClipRect(shell ? LayerImage::pixelBounds(painter, frame) : frame, Qt::IntersectClip);
                ThumbnailView::paint(painter, frame, *loaders_[index], ThumbnailContentMode::fill, palette());
                painter.restore();
                if (shell)
                    restoreShellOutside(painter, frame, tileOutsideMask(painter.deviceTransform(), frame), *shell);
            }
        }
        painter.restore();
        if (shell)
            restoreShellOutside(painter, area, previewOutsideMask(painter.deviceTransform(), area), *shell);
    }
    const FaceLayer border = previewBorderLayer(area);
    drawLayer(painter, area, shell != nullptr, border.look, border.paint, outlineBand(previewCorner, 1, 0));
}

ContainerCard::FaceLayer ContainerCard::previewBorderLayer(const QRectF &area) const
{
    const QColor border =
        withOpacity(Palette::border().resolved(Palette::appearanceOf(palette())), previewBorderOpacity);
    return { QStringLiteral("card-preview-border|") + rgbaText(border),
             [border, area](QPainter &layer) {
                 layer.save();
                 layer.setPen(QPen(border, 1));
                 layer.setBrush(Qt::NoBrush);
                 layer.drawPath(insideBorderPath(area, previewCorner, 1));
                 layer.restore();
             } };
}

ContainerCard::FaceLayer ContainerCard::tileOutsideMask(const QTransform &device, const QRectF &tile)
{
    return { QStringLiteral("tile-outside"),
             [device, tile](QPainter &layer) { layer.fillPath(edgeStrips(device, tile), Qt::black); } };
}

ContainerCard::FaceLayer ContainerCard::previewOutsideMask(const QTransform &device, const QRectF &area)
{
    return { QStringLiteral("preview-outside"), [device, area](QPainter &layer) {
                // The device pixels the preview touches, less its rounded
                // outline: the corners, and what the outline leaves of each
                // edge pixel.
                QPainterPath outside;
                outside.setFillRule(Qt::OddEvenFill);
                outside.addRect(LayerImage::pixelBounds(device, area));
                outside.addPath(continuousRoundedRect(area, previewCorner));
                layer.fillPath(outside, Qt::black);
            } };
}

void ContainerCard::paintTilesInPlace(QPainter &painter, const QRectF &area)
{
    LayerImageCache &masks = LayerImageCache::shared();
    if (previewCaptures_.isEmpty()) {
        const QRectF whole(QPointF(0, 0), area.size());
        RoundedClip::paint(painter, area, QStringLiteral("card-preview"),
                           tileShape(whole, whole).translated(area.topLeft()), previewCornerBand(),
                           [&](QPainter &target) { paintEmptyPreview(target, area); }, masks);
        return;
    }
    const auto frames = tileFrames(area, int(previewCaptures_.size()));
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const QRectF &frame = frames[index];
        // Each tile's part of the outline: its own rectangle, rounded where
        // it meets a corner of the preview. Its place among the tiles and its
        // size (which the masks are kept by) name the shape.
        const QString look = QStringLiteral("card-tile|") + QString::number(frames.size()) + QLatin1Char('|') +
                             QString::number(index);
        const QPainterPath shape =
            tileShape(frame.translated(-area.topLeft()), QRectF(QPointF(0, 0), area.size())).translated(area.topLeft());
        RoundedClip::paint(painter, frame, look, shape, previewCornerBand(), [&](QPainter &target) {
            ThumbnailView::paint(target, frame, *loaders_[index], ThumbnailContentMode::fill, palette());
        }, masks);
    }
}

QPainterPath ContainerCard::tileShape(const QRectF &tile, const QRectF &preview)
{
    // Cards of one width share their tiles' shapes; intersecting paths costs
    // more than drawing a tile. GUI thread only.
    struct Key {
        qreal x, y, width, height, previewWidth, previewHeight;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key &key) const noexcept
        {
            return qHashMulti(0, key.x, key.y, key.width, key.height, key.previewWidth, key.previewHeight);
        }
    };
    static std::unordered_map<Key, QPainterPath, KeyHash> kept;
    const Key key{ tile.x(), tile.y(), tile.width(), tile.height(), preview.width(), preview.height() };
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    if (kept.size() >= 64)
        kept.clear();
    QPainterPath rect;
    rect.addRect(tile);
    return kept.emplace(key, rect.intersected(continuousRoundedRect(preview, previewCorner))).first->second;
}

QMarginsF ContainerCard::previewCornerBand()
{
    // Past the reach of the rounded corner, and the pixel an edge may share.
    const qreal reach = 1.6 * previewCorner + 1;
    return QMarginsF(reach, reach, reach, reach);
}

void ContainerCard::restoreShellOutside(QPainter &painter, const QRectF &frame, const FaceLayer &outside,
                                        const ShellImage &shell)
{
    const auto placement = LayerImage::place(painter, frame);
    if (!placement || !shell.target)
        return;
    // The coverage of what lies outside, shared by every frame of this size
    // and phase.
    const QImage mask = LayerImageCache::shared().layer(*placement, frame, outside.look, outside.paint).image;
    // Each pixel becomes the shell as far as `outside` covers it, what drawing
    // clipped to the outline over the shell gives, as the shell is all that
    // lies beneath on the face image. Mixed here rather than painted: the
    // raster engine hands fills of many spans to its thread pool, which costs
    // more than these few edge pixels. Only the runs the mask covers are
    // visited, found once per mask.
    QImage &target = *shell.target;
    const QRect pixels = placement->pixels.intersected(target.rect()).intersected(shell.placement.pixels);
    const MaskRuns &runs = MaskRuns::of(mask, MaskRuns::Pixels::covered);
    const QPoint origin = placement->pixels.topLeft();
    for (int row = std::max(0, pixels.top() - origin.y()); row < runs.rows() && row + origin.y() <= pixels.bottom();
         ++row) {
        const int y = row + origin.y();
        const auto *coverage = reinterpret_cast<const QRgb *>(mask.constScanLine(row)) - origin.x();
        const auto *source = reinterpret_cast<const QRgb *>(shell.image.constScanLine(y - shell.placement.pixels.top())) -
                             shell.placement.pixels.left();
        auto *destination = reinterpret_cast<QRgb *>(target.scanLine(y));
        for (const auto &[start, end] : runs.row(row)) {
            for (int x = std::max(start + origin.x(), pixels.left()); x <= std::min(end + origin.x() - 1, pixels.right());
                 ++x) {
                const int amount = qAlpha(coverage[x]);
                destination[x] = amount == 255 ? source[x] : mixedByCoverage(source[x], destination[x], amount);
            }
        }
    }
}

ContainerCard::ShellImage ContainerCard::shellImage(const LayerImage::Placement &placement, const QRectF &face) const
{
    const FaceLayer shell = shellLayer(face);
    LayerImageCache::Layer layer = LayerImageCache::shared().layer(placement, face, shell.look, shell.paint);
    return ShellImage{ std::move(layer.image), placement, layer.core };
}

ContainerCard::FaceLayer ContainerCard::shellLayer(const QRectF &face) const
{
    const QColor fill = Palette::cardFill().resolved(Palette::appearanceOf(palette()));
    const QColor gradientTop = withOpacity(accent(), gradientTopOpacity());
    const QColor gradientBottom = withOpacity(accent(), 0);
    return { QStringLiteral("card-shell|") + rgbaText(fill) + QLatin1Char('|') + rgbaText(gradientTop),
             [face, fill, gradientTop, gradientBottom](QPainter &painter) {
                 const QPainterPath shell = shellShape().path(face);
                 painter.fillPath(shell, fill);
                 QLinearGradient gradient(face.topLeft(), face.bottomLeft());
                 gradient.setColorAt(0, gradientTop);
                 gradient.setColorAt(1, gradientBottom);
                 painter.fillPath(shell, gradient);
             } };
}

ContainerCard::FaceLayer ContainerCard::chipLayer(const QRectF &chip) const
{
    const QColor accent = this->accent();
    return { QStringLiteral("icon-chip|") + rawValue(icon_) + QLatin1Char('|') + rgbaText(accent),
             [chip, icon = icon_, accent](QPainter &layer) { ContainerIconChip::paint(layer, chip, icon, accent); } };
}

ContainerCard::FaceLayer ContainerCard::borderLayer(const QRectF &face) const
{
    const QColor border = borderColor();
    const qreal width = borderWidth();
    return { QStringLiteral("card-border|") + rgbaText(border) + QLatin1Char('|') + QString::number(width),
             [border, width, face](QPainter &layer) {
                 layer.save();
                 layer.setPen(QPen(border, width));
                 layer.setBrush(Qt::NoBrush);
                 layer.drawPath(shellShape().inset(width / 2).path(face));
                 layer.restore();
             } };
}

void ContainerCard::paintFace(QPainter &painter, const QRectF &face, const ShellImage *shell)
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const qreal hover = hover_.value();
    const bool sharedLayers = shell != nullptr;
    if (!shell)
        shellLayer(face).paint(painter);

    QRectF preview = previewRect();
    preview.translate(0, -previewHoverLift * hover);
    paintPreview(painter, preview, shell);

    const TextLayout layout = textLayout(face);
    const FaceLayer chip = chipLayer(layout.chip);
    drawLayer(painter, layout.chip, sharedLayers, chip.look, chip.paint);
    painter.setPen(SystemColors::primaryLabel().resolved(appearance));
    titleLine_.paint(painter, layout.title, title(), titleFont());
    painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
    const ContainerSummary::CountLine &count = shownCountLine(layout.count.width());
    // Drawn smaller, the line keeps its baseline.
    const qreal countDrop = QFontMetricsF(countFont()).ascent() - QFontMetricsF(count.font).ascent();
    countLine_.paint(painter, layout.count.translated(0, countDrop), count.text, count.font);
    if (count.text != countText() && TextFitProbe::isRecording())
        TextFitProbe::report(TextFitProbe::paintedWidget(painter), countText(), count.text);
    if (hover > 0) {
        if (const auto updated = updatedText()) {
            painter.save();
            painter.setOpacity(painter.opacity() * hover);
            painter.setPen(SystemColors::tertiaryLabel().resolved(appearance));
            updatedLine_.paint(painter, layout.updated, *updated, updatedFont());
            painter.restore();
        }
    }

    const FaceLayer border = borderLayer(face);
    drawLayer(painter, face, sharedLayers, border.look, border.paint,
              outlineBand(shellCorner, targetedBorderWidth, tabHeight));
}

ContainerCard::FaceLook ContainerCard::faceLook(const LayerImage::Placement &placement)
{
    FaceLook look;
    look.placement = placement.key();
    look.hover = hover_.value();
    look.targeted = targeted_.value();
    look.generation = faceGeneration_;
    look.tileGeneration = tileGeneration_;
    for (auto &loader : loaders_) {
        const QImage image = loader->availableImage();
        look.tiles.push_back({ image.cacheKey(), loader->imageOpacity(!image.isNull()), loader->didFail() });
    }
    if (look.hover > 0)
        look.updated = updatedText().value_or(QString());
    return look;
}

bool ContainerCard::FaceLook::differsInTilesOnly(const FaceLook &other) const
{
    return placement == other.placement && hover == other.hover && targeted == other.targeted
           && updated == other.updated && generation == other.generation
           && (tiles != other.tiles || tileGeneration != other.tileGeneration);
}

QTransform ContainerCard::faceImageTransform(const LayerImage::Placement &placement, const QRectF &face)
{
    // As LayerImage::render() sets up its painter.
    QTransform device;
    device.translate(placement.phase.x(), placement.phase.y());
    device.scale(placement.scale, placement.scale);
    device.translate(-face.left(), -face.top());
    return device;
}

std::vector<QRect> ContainerCard::coveredTilePixels(const LayerImage::Placement &placement, const QRectF &face)
{
    const QTransform device = faceImageTransform(placement, face);
    const QRectF preview = previewRect().translated(0, -previewHoverLift * hover_.value());
    const auto frames = tileFrames(preview, int(previewCaptures_.size()));
    std::vector<QRect> pixels;
    for (const QRectF &frame : frames) {
        const QRect covered = ThumbnailView::coveredPixels(device, frame, palette());
        if (!covered.isEmpty())
            pixels.push_back(covered);
    }
    return pixels;
}

std::vector<LayerPreparation::Order> ContainerCard::faceLayerOrders(const LayerImage::Placement &placement,
                                                                    const QRectF &face, bool inPlace) const
{
    // Frames land on the face image as on the device, a whole number of
    // pixels apart, so the layers drawn in place share these placements.
    const QTransform device = faceImageTransform(placement, face);
    std::vector<LayerPreparation::Order> orders;
    const auto order = [&](const QRectF &frame, FaceLayer layer, std::optional<MaskRuns::Pixels> runs) {
        if (const auto placed = LayerImage::place(device, frame))
            orders.push_back({ *placed, frame, std::move(layer.look), std::move(layer.paint), runs });
    };
    FaceLayer shell = shellLayer(face);
    orders.push_back({ placement, face, std::move(shell.look), std::move(shell.paint), std::nullopt });
    order(face, borderLayer(face), std::nullopt);
    const QRectF preview = previewRect().translated(0, -previewHoverLift * hover_.value());
    order(preview, previewBorderLayer(preview), std::nullopt);
    const QRectF chip = textLayout(face).chip;
    order(chip, chipLayer(chip), std::nullopt);
    // The masks that put the shell back around the preview on a face image
    // (restoreShellOutside()); faces drawn in place clip their tiles
    // instead, and make those masks as they draw.
    if (!inPlace) {
        for (const QRectF &tile : tileFrames(preview, int(previewCaptures_.size())))
            order(tile, tileOutsideMask(device, tile), MaskRuns::Pixels::covered);
        order(preview, previewOutsideMask(device, preview), MaskRuns::Pixels::covered);
    }
    return orders;
}

bool ContainerCard::isFacePrepared(const LayerImage::Placement &placement, const QRectF &face, bool inPlace)
{
    // Every tile asks for its smooth copy, and the layers are ordered, at
    // once: they are made side by side.
    bool scaled = true;
    const QRectF preview = previewRect().translated(0, -previewHoverLift * hover_.value());
    const auto frames = tileFrames(preview, int(previewCaptures_.size()));
    for (std::size_t index = 0; index < frames.size(); ++index)
        scaled = ThumbnailView::hasScaledCopy(placement.scale, frames[index], *loaders_[index],
                                              ThumbnailContentMode::fill) &&
                 scaled;
    const bool layers = LayerPreparation::shared().ensure(faceLayerOrders(placement, face, inPlace), this,
                                                          [this] { update(); });
    return layers && scaled;
}

void ContainerCard::invalidateFace()
{
    ++faceGeneration_;
    update();
}

void ContainerCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal opacity = faceOpacity();
    if (opacity <= 0)
        return;
    painter.setOpacity(opacity);
    const QRectF face = faceRect();
    const qreal scale = faceScale();
    painter.translate(face.center());
    painter.scale(scale, scale);
    painter.translate(-face.center());
    painter.translate(0, -faceLift());

    const qreal hover = hover_.value();
    if (hover > 0)
        shadow_.paint(painter, shellShape().path(face), QColor(0, 0, 0, qRound(255 * shadowOpacity * hover)),
                      QPointF(0, shadowOffset * hover));

    // Pressed, fading or scaling faces are drawn as they are; at rest the
    // face is one image, drawn again only when something it shows changes.
    const auto placement = scale == 1 && painter.opacity() == 1 ? LayerImage::place(painter, face) : std::nullopt;
    if (!placement) {
        paintFace(painter, face, nullptr);
        return;
    }
    FaceLook look = faceLook(*placement);
    // In place only at rest and over an opaque shell: text blended onto a
    // translucent shell and then onto the device rounds otherwise than text
    // blended onto the device, and the face must look the same either way.
    const bool inPlace = hover == 0 && targeted_.value() == 0 &&
                         Palette::cardFill().resolved(Palette::appearanceOf(palette())).alpha() == 255;
    const bool drawsFace = faceImage_.isNull() || look != faceImageLook_;
    // The face drawn last, if there is one for this placement, stands in
    // for a face left for later.
    const auto standIn = [&] {
        if (!faceImage_.isNull() && faceImageLook_.placement == look.placement)
            LayerImage::blit(painter, *placement, faceImage_);
    };
    // In a fading frame a new face waits for its shared layers and smooth
    // thumbnails, made on workers, rather than making them here; this card
    // is drawn again when they are in.
    if (drawsFace && FramePaintBudget::isOpen() && !isFacePrepared(*placement, face, inPlace)) {
        FramePaintBudget::noteLeft();
        standIn();
        return;
    }
    // Thumbnails arriving or fading in on a screen of cards at once: past
    // the repaint's budget a card shows its face as drawn last, with the
    // tiles as they were, for one more frame.
    if (drawsFace && !faceImage_.isNull() && look.differsInTilesOnly(faceImageLook_)
        && !FramePaintBudget::allowsRedrawing()) {
        FramePaintBudget::noteLeft();
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
        LayerImage::blit(painter, *placement, faceImage_);
        return;
    }
    if (drawsFace && !FramePaintBudget::allowsDrawing()) {
        FramePaintBudget::noteLeft();
        // Left for the next frame.
        QMetaObject::invokeMethod(this, qOverload<>(&QWidget::update), Qt::QueuedConnection);
        standIn();
        return;
    }
    const std::optional<FramePaintBudget::Spending> spending =
        drawsFace ? std::make_optional<FramePaintBudget::Spending>() : std::nullopt;
    // A fading frame paints the card again and again and spreads new faces
    // over frames: the face image is made there at once, so that the first
    // frame at rest after the fade blits every card rather than making all
    // their images together.
    const bool isEarlyPaint = drawsFace && facePaints_ < facePaintsInPlace && !FramePaintBudget::isOpen();
    if (isEarlyPaint)
        ++facePaints_;
    if (isEarlyPaint && inPlace) {
        paintFaceInPlace(painter, face, *placement);
        return;
    }
    if (drawsFace) {
        // A face lands on one more or one less device pixel as its phase
        // changes from row to row; its image is then swapped for a spare
        // of the new size rather than made anew.
        if (faceImage_.size() != placement->pixels.size()) {
            keepSpareFaceImage(std::exchange(faceImage_, QImage()));
            faceImage_ = spareFaceImage(placement->pixels.size());
        }
        // The face image starts as the shared shell, so the shell is copied
        // rather than blended.
        ShellImage shell = shellImage(*placement, face);
        // On the face image the shell lies at the image's origin.
        shell.placement.pixels.moveTopLeft(QPoint(0, 0));
        shell.target = &faceImage_;
        LayerImage::render(
            faceImage_, *placement, face, [&](QPainter &layer) { paintFace(layer, face, &shell); }, shell.image,
            coveredTilePixels(*placement, face));
        faceImageLook_ = std::move(look);
    }
    LayerImage::blit(painter, *placement, faceImage_);
}

void ContainerCard::paintFaceInPlace(QPainter &painter, const QRectF &face, const LayerImage::Placement &placement)
{
    ShellImage shell = shellImage(placement, face);
    // The shell is blitted less what the main tile covers opaquely (its
    // thumbnail or placeholder), as the face image leaves it out beneath;
    // its rounded corners and edges are mixed with what lies beneath them,
    // so that band is blitted too.
    QRect hidden;
    if (!previewCaptures_.isEmpty()) {
        const QRectF preview = previewRect().translated(0, -previewHoverLift * hover_.value());
        const QRectF main = tileFrames(preview, int(previewCaptures_.size())).front();
        hidden = ThumbnailView::coveredPixels(painter.deviceTransform(), main, palette()) &
                 RoundedClip::insidePixels(painter, main, previewCornerBand());
    }
    LayerImage::blitAround(painter, placement, shell.image, hidden, shell.core);
    paintFace(painter, face, &shell);
}

bool ContainerCard::hitButton(const QPoint &position) const
{
    return silhouette().contains(QPointF(position) + QPointF(0.5, 0.5));
}

void ContainerCard::mouseMoveEvent(QMouseEvent *event)
{
    setHovering(faceRect().contains(event->position()));
    QAbstractButton::mouseMoveEvent(event);
}

void ContainerCard::leaveEvent(QEvent *event)
{
    setHovering(false);
    QAbstractButton::leaveEvent(event);
}

void ContainerCard::contextMenuEvent(QContextMenuEvent *event)
{
    if (!menu_ || !silhouette().contains(event->pos())) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    menu_(menu);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

void ContainerCard::dragEnterEvent(QDragEnterEvent *event)
{
    // Only the application's own capture drags; files and text dragged in
    // from elsewhere are refused outright.
    if (!CaptureDrop::carriesCaptures(event, CaptureDrop::libraryCapturesOf(librarySize_))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setTargeted(true);
}

void ContainerCard::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void ContainerCard::dragLeaveEvent(QDragLeaveEvent *event)
{
    setTargeted(false);
    QAbstractButton::dragLeaveEvent(event);
}

void ContainerCard::dropEvent(QDropEvent *event)
{
    setTargeted(false);
    CaptureDrop::deliver(event, drop_, CaptureDrop::libraryCapturesOf(librarySize_));
}

void ContainerCard::showEvent(QShowEvent *event)
{
    for (auto &loader : loaders_)
        loader->start();
    registerMatchedParts();
    QAbstractButton::showEvent(event);
}

void ContainerCard::hideEvent(QHideEvent *event)
{
    for (auto &loader : loaders_)
        loader->stop();
    keepSpareFaceImage(std::exchange(faceImage_, QImage()));
    QAbstractButton::hideEvent(event);
}

void ContainerCard::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        countText_ = ContainerSummary::countText(summary_);
        updateAccessibility();
        invalidateFace();
        break;
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        invalidateFace();
        break;
    default:
        break;
    }
    QAbstractButton::changeEvent(event);
}

void ContainerCard::registerMatchedParts()
{
    // Under reduce motion (or without a shared transition) the parts are
    // shown as they are and never fly.
    if (!transition_ || Motion::reduceMotion())
        return;
    auto &animator = MatchedGeometryAnimator::forWindow(this);
    animator.registerPart(*transition_, QStringLiteral("container-shell:") + key_, this, [this] { return faceRect(); });
    animator.registerPart(*transition_, QStringLiteral("container-icon:") + key_, this,
                          [this] { return textLayout(faceRect()).chip; });
    animator.registerPart(*transition_, QStringLiteral("container-title:") + key_, this,
                          [this] { return textLayout(faceRect()).title; });
}

} // namespace glimora
