#include "ui/kit/container_card.h"

#include "foundation/clock.h"
#include "foundation/palette.h"
#include "ui/kit/capture_drop.h"
#include "ui/kit/container_icon_chip.h"
#include "ui/kit/container_summary.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/matched_geometry_animator.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/thumbnail_view.h"
#include "ui/vector/phosphor_image.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <algorithm>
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

qreal textColumnHeight()
{
    return QFontMetricsF(titleFont()).height() + ContainerCard::textSpacing + QFontMetricsF(countFont()).height() +
           ContainerCard::textSpacing + ContainerCard::updatedLineHeight;
}

} // namespace

ContainerCard::ContainerCard(const QString &title, PhosphorIcon icon, const QColor &accent,
                             const QList<Capture> &captures, const LibraryViewModel::ProjectSummary &summary,
                             const QString &key, std::optional<QString> transition, bool isDimmed, DropAction drop,
                             MenuBuilder menu, QWidget *parent)
    : QAbstractButton(parent)
    , icon_(icon)
    , accent_(accent)
    , summary_(summary)
    , key_(key)
    , transition_(std::move(transition))
    , isDimmed_(isDimmed)
    , drop_(std::move(drop))
    , menu_(std::move(menu))
    , clock_(&Clock::system())
    , dim_(isDimmed ? 1 : 0)
{
    setText(title);
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(int(outerMargin), int(outerMargin), int(outerMargin), int(outerMargin));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (AnimatedValue *value : { &hover_, &targeted_, &press_, &dim_ })
        connect(value, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::pressed, this, [this] { press_.animateTo(1, Motion::press()); });
    connect(this, &QAbstractButton::released, this, [this] { press_.animateTo(0, Motion::press()); });
    setCaptures(captures);
    updateAccessibility();
}

// Registered parts are held weakly and drop out with the card.
ContainerCard::~ContainerCard() = default;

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
        connect(loader.get(), &ThumbnailLoader::changed, this, qOverload<>(&QWidget::update));
        if (isVisible())
            loader->start();
    }
    update();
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
    update();
}

QString ContainerCard::countText() const
{
    return ContainerSummary::countText(summary_);
}

std::optional<QString> ContainerCard::updatedText() const
{
    return ContainerSummary::updatedText(summary_, clock_->now(), QStringLiteral("Updated "));
}

QString ContainerCard::accessibilityText() const
{
    QStringList parts{ title(), countText() };
    if (const auto updated = updatedText())
        parts << *updated;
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

QColor ContainerCard::borderColor() const
{
    const QColor rest = Palette::border().resolved(Palette::appearanceOf(palette()));
    const QColor hovered = mixedColor(rest, withOpacity(accent_, hoveredBorderOpacity), hover_.value());
    return mixedColor(hovered, accent_, targeted_.value());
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

void ContainerCard::paintPreview(QPainter &painter, const QRectF &area)
{
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    painter.save();
    painter.setClipPath(continuousRoundedRect(area, previewCorner), Qt::IntersectClip);
    if (previewCaptures_.isEmpty()) {
        painter.fillRect(area, Palette::imagePlaceholder().resolved(appearance));
        painter.fillRect(area, withOpacity(accent_, placeholderTintOpacity));
        const QRectF glyph(area.center() - QPointF(placeholderGlyphSize / 2, placeholderGlyphSize / 2),
                           QSizeF(placeholderGlyphSize, placeholderGlyphSize));
        PhosphorImage::paint(painter, glyph, icon_, withOpacity(accent_, placeholderGlyphOpacity));
    } else {
        const auto frames = tileFrames(area, int(previewCaptures_.size()));
        for (std::size_t index = 0; index < frames.size(); ++index) {
            painter.save();
            painter.setClipRect(frames[index], Qt::IntersectClip);
            ThumbnailView::paint(painter, frames[index], *loaders_[index], ThumbnailContentMode::fill, palette());
            painter.restore();
        }
    }
    painter.restore();
    painter.save();
    painter.setPen(QPen(withOpacity(Palette::border().resolved(appearance), previewBorderOpacity), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(insideBorderPath(area, previewCorner, 1));
    painter.restore();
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

    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const ContainerShape shape = shellShape();
    const QPainterPath shell = shape.path(face);
    const qreal hover = hover_.value();
    if (hover > 0)
        shadow_.paint(painter, shell, QColor(0, 0, 0, qRound(255 * shadowOpacity * hover)),
                      QPointF(0, shadowOffset * hover));

    painter.fillPath(shell, Palette::cardFill().resolved(appearance));
    QLinearGradient gradient(face.topLeft(), face.bottomLeft());
    gradient.setColorAt(0, withOpacity(accent_, gradientTopOpacity()));
    gradient.setColorAt(1, withOpacity(accent_, 0));
    painter.fillPath(shell, gradient);

    QRectF preview = previewRect();
    preview.translate(0, -previewHoverLift * hover);
    paintPreview(painter, preview);

    const TextLayout layout = textLayout(face);
    ContainerIconChip::paint(painter, layout.chip, icon_, accent_);
    painter.setFont(titleFont());
    painter.setPen(SystemColors::primaryLabel().resolved(appearance));
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QFontMetricsF(titleFont()).elidedText(title(), Qt::ElideRight, layout.title.width()));
    painter.setFont(countFont());
    painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
    painter.drawText(layout.count, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     QFontMetricsF(countFont()).elidedText(countText(), Qt::ElideRight, layout.count.width()));
    if (const auto updated = updatedText(); updated && hover > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * hover);
        painter.setFont(updatedFont());
        painter.setPen(SystemColors::tertiaryLabel().resolved(appearance));
        painter.drawText(layout.updated, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QFontMetricsF(updatedFont()).elidedText(*updated, Qt::ElideRight, layout.updated.width()));
        painter.restore();
    }

    const qreal width = borderWidth();
    painter.setPen(QPen(borderColor(), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape.inset(width / 2).path(face));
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
    if (!CaptureDrop::carriesCaptures(event)) {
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
    CaptureDrop::deliver(event, drop_);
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
    QAbstractButton::hideEvent(event);
}

void ContainerCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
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
