/*
 * Paints a centred row of labelled capsules, each with an icon, directly onto one widget. setChips
 * stores the list and asks for a new layout and a repaint; painting then takes its rectangles from
 * chipFrames, which measures the labels and centres the row in the current width. sizeHint adds up
 * the same widths, so the two calculations must change together.
 */
#include "ui/onboarding/story_chip_row.h"

#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/phosphor_image.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace glimora {

namespace {
// Measuring and painting share this font; with different ones the labels would no longer fit their
// capsules.
QFont labelFont() { return kitFont(StoryChipRow::labelSize, QFont::Medium); }
} // namespace

StoryChipRow::StoryChipRow(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(int(rowHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StoryChipRow::setChips(const QList<StoryChip> &chips)
{
    chips_ = chips;
    QStringList labels;
    for (const StoryChip &chip : chips_)
        labels << chip.label;
    // The chips are painted, not child widgets, so their labels reach assistive technology through
    // this name.
    setAccessibleName(labels.join(QStringLiteral(", ")));
    // The preferred width depends on the labels, so the layout has to ask for it again.
    updateGeometry();
    update();
}

QList<QRectF> StoryChipRow::chipFrames() const
{
    const QFontMetricsF metrics(labelFont());
    QList<qreal> widths;
    qreal total = 0;
    for (const StoryChip &chip : chips_) {
        const qreal w = 2 * horizontalPadding + iconSize + iconSpacing + metrics.horizontalAdvance(chip.label);
        widths << w;
        total += w;
    }
    // Gaps lie only between chips; the maximum keeps an empty list from counting as minus one gap.
    total += chipSpacing * std::max<qsizetype>(0, chips_.size() - 1);
    // A row wider than the widget starts at a negative x and overhangs both sides equally: 140 in
    // a width of 100 starts at -20.
    qreal x = (width() - total) / 2;
    QList<QRectF> frames;
    for (const qreal w : widths) {
        frames << QRectF(x, 0, w, rowHeight);
        x += w + chipSpacing;
    }
    return frames;
}

QSize StoryChipRow::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    qreal total = chipSpacing * std::max<qsizetype>(0, chips_.size() - 1);
    for (const StoryChip &chip : chips_)
        total += 2 * horizontalPadding + iconSize + iconSpacing + metrics.horizontalAdvance(chip.label);
    // Rounded up, so that a fraction of a point does not leave the row wider than the widget.
    return {int(std::ceil(total)), int(rowHeight)};
}

void StoryChipRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor accent = Palette::accent().resolved(appearance);
    const QList<QRectF> frames = chipFrames();
    painter.setFont(labelFont());
    for (qsizetype i = 0; i < chips_.size(); ++i) {
        const StoryChip &chip = chips_[i];
        const QRectF frame = frames[i];
        const QColor foreground = chip.isHighlighted ? accent : SystemColors::secondaryLabel().resolved(appearance);
        const QPainterPath capsule = continuousCapsule(frame);
        painter.fillPath(capsule, chip.isHighlighted ? withOpacity(accent, 0.12) : Palette::subtleFill().resolved(appearance));
        painter.setPen(QPen(chip.isHighlighted ? withOpacity(accent, 0.4) : Palette::border().resolved(appearance), 1));
        painter.setBrush(Qt::NoBrush);
        // Moved in by half the pen's width, so the whole outline stays inside the chip's frame and
        // the widget does not cut it off.
        painter.drawPath(continuousCapsule(frame.adjusted(0.5, 0.5, -0.5, -0.5)));
        const QRectF icon(frame.left() + horizontalPadding, frame.center().y() - iconSize / 2, iconSize, iconSize);
        PhosphorImage::paint(painter, icon, chip.icon, foreground);
        painter.setPen(foreground);
        // The width left here is the measured label plus 1, a little slack against rounding.
        painter.drawText(QRectF(icon.right() + iconSpacing, frame.top(), frame.right() - horizontalPadding - icon.right() - iconSpacing + 1,
                                frame.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, chip.label);
    }
}

} // namespace glimora
