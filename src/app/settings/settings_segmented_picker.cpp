/*
 * Draws and runs a row of equal-width buttons of which at most one is chosen. segments_ and tags_
 * are parallel lists, so one index names the same choice in both, and currentIndex_ is the record
 * that setCurrentIndex() copies into the buttons' checked states. A click passes through
 * setCurrentIndex() before activated() goes out. The picker paints the track and the dividers; the
 * segments are its children and paint over them.
 */
#include "app/settings/settings_segmented_picker.h"

#include "foundation/palette.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

// One segment: its title, and for the chosen one the raised thumb under it.
class Segment : public QAbstractButton {
public:
    explicit Segment(const QString &title, QWidget *parent) : QAbstractButton(parent)
    {
        setText(title);
        setCheckable(true);
        setFont(kitFont(SettingsSegmentedPicker::fontSize));
        // Focus comes by Tab but not by a mouse click, so clicking a segment does not bring up the
        // focus ring.
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        if (isChecked()) {
            const QRectF thumb = QRectF(rect()).adjusted(SettingsSegmentedPicker::thumbInset, SettingsSegmentedPicker::thumbInset,
                                                         -SettingsSegmentedPicker::thumbInset, -SettingsSegmentedPicker::thumbInset);
            const QColor fill = appearance == EffectiveAppearance::dark ? QColor(255, 255, 255, 46) : QColor(Qt::white);
            // The shadow goes down before the thumb and half a pixel lower, so it shows as an edge
            // beneath it.
            paintContinuousRoundedRect(painter, thumb.translated(0, 0.5), SettingsSegmentedPicker::thumbRadius,
                                       QColor(0, 0, 0, appearance == EffectiveAppearance::dark ? 60 : 30));
            paintContinuousRoundedRect(painter, thumb, SettingsSegmentedPicker::thumbRadius, fill);
        }
        painter.setPen(isEnabled() ? SystemColors::primaryLabel().resolved(appearance)
                                   : SystemColors::tertiaryLabel().resolved(appearance));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
        if (hasFocus()) {
            QColor ring = Palette::accent().resolved(appearance);
            ring.setAlphaF(0.6f);
            painter.setPen(QPen(ring, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(continuousRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), SettingsSegmentedPicker::thumbRadius));
        }
    }
};

} // namespace

SettingsSegmentedPicker::SettingsSegmentedPicker(QWidget *parent)
    : QWidget(parent)
    , row_(new QHBoxLayout(this))
{
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SettingsSegmentedPicker::addItem(const QString &title, const QVariant &tag)
{
    auto *segment = new Segment(title, this);
    // Taken before the append, this is the new segment's position. The click handler captures it
    // by value, which holds because segments are never removed or reordered.
    const int index = int(segments_.size());
    segments_.append(segment);
    tags_.append(tag);
    row_->addWidget(segment);
    connect(segment, &QAbstractButton::clicked, this, [this, index] {
        // The click has already toggled the button, so clicking the chosen segment has just
        // unchecked it; setting the same index checks it again. Doing this before the signal lets
        // receivers read the new currentIndex() and currentData().
        setCurrentIndex(index);
        Q_EMIT activated(index);
    });
    // A longer title widens every segment, so the earlier ones are resized along with the new one.
    for (QAbstractButton *each : std::as_const(segments_))
        each->setFixedSize(segmentWidth(), height);
    updateGeometry();
}

void SettingsSegmentedPicker::setSegmentTitle(int index, const QString &title)
{
    // The index must name an existing segment; unlike setCurrentIndex(), nothing here catches one
    // out of range.
    segments_.at(index)->setText(title);
    for (QAbstractButton *each : std::as_const(segments_))
        each->setFixedSize(segmentWidth(), height);
    updateGeometry();
}

QVariant SettingsSegmentedPicker::currentData() const
{
    return currentIndex_ >= 0 ? tags_.at(currentIndex_) : QVariant();
}

void SettingsSegmentedPicker::setCurrentIndex(int index)
{
    // Any index outside the list means no choice: with three segments, both 3 and -1 are stored as
    // -1.
    currentIndex_ = (index >= 0 && index < count()) ? index : -1;
    // setChecked() does not emit clicked, so choosing by code never reaches activated().
    for (int i = 0; i < count(); ++i)
        segments_.at(i)->setChecked(i == currentIndex_);
    // The picker's own dividers depend on the chosen index, so it repaints as well as the
    // segments.
    update();
}

int SettingsSegmentedPicker::findData(const QVariant &tag) const
{
    // Gives the first match if a tag occurs twice, and -1 if it is absent, which setCurrentIndex()
    // takes as no choice.
    return int(tags_.indexOf(tag));
}

int SettingsSegmentedPicker::segmentWidth() const
{
    // This has to be the font the segments set for themselves, or the measured widths would not
    // fit the drawn titles.
    const QFontMetricsF metrics(kitFont(fontSize));
    qreal widest = 0;
    for (const QAbstractButton *segment : segments_)
        widest = std::max(widest, metrics.horizontalAdvance(segment->text()));
    // Rounded up so that the widest title is not cut: 41.3 becomes 42, plus 14 on either side
    // makes 70.
    return int(std::ceil(widest)) + 2 * segmentPadding;
}

QSize SettingsSegmentedPicker::sizeHint() const
{
    return QSize(segmentWidth() * count(), height);
}

void SettingsSegmentedPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    paintContinuousRoundedRect(painter, QRectF(rect()), trackRadius, Palette::subtleFill().resolved(appearance),
                               Palette::border().resolved(appearance), 1);
    // Hairlines between two segments that are both unchosen.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor divider = Palette::divider().resolved(appearance);
    for (int i = 1; i < count(); ++i) {
        // Each i stands for the boundary on the left of segment i. With three segments and the
        // first chosen, i = 1 is skipped and only the line at i = 2 is drawn; with the middle one
        // chosen, none is.
        if (i == currentIndex_ || i - 1 == currentIndex_)
            continue;
        const int x = segments_.at(i)->x();
        painter.fillRect(QRect(x, 6, 1, height - 12), divider);
    }
}

void SettingsSegmentedPicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace glimora
