/*
 * Paints a ring of fading spokes whose position comes from the shared animation clock at the
 * moment of painting. The widget's own timer only asks for repaints and counts nothing, so a late
 * or lost tick cannot put one spinner out of step with another. The timer runs between the show
 * and hide events.
 */
#include "ui/kit/activity_spinner.h"

#include "foundation/palette.h"
#include "ui/kit/animation_clock.h"
#include "ui/kit/system_colors.h"
#include "ui/vector/decorative_accessibility.h"

#include <QPainter>
#include <QTimerEvent>
#include <cmath>

namespace glimora {

namespace {

constexpr int spokeCount = 12;
// Whole-number division gives 83 ms a step, so a full turn takes 996 ms. At 500 ms on the clock
// the phase is 500 / 83 = 6.
constexpr int stepMs = 1000 / spokeCount;

} // namespace

ActivitySpinner::ActivitySpinner(qreal diameter, std::optional<DynamicColor> color, QWidget *parent)
    : QWidget(parent)
    , diameter_(diameter)
    , color_(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    hideFromAccessibility(this);
}

QSize ActivitySpinner::sizeHint() const
{
    // Rounded up, so a scaled diameter such as 10.5 gets 11 pixels and is not clipped.
    const int side = int(std::ceil(diameter_));
    return { side, side };
}

void ActivitySpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = color_.value_or(SystemColors::secondaryLabel()).resolved(Palette::appearanceOf(palette()));
    const qreal radius = diameter_ / 2;
    // The width follows the size, 1.44 at a diameter of 16, but stays at 0.8 or more so that small
    // spinners keep visible spokes.
    const qreal spokeWidth = std::max<qreal>(diameter_ * 0.09, 0.8);
    // Every spinner shows the shared clock's moment, however long it has
    // been shown.
    const int phase = int((AnimationClock::elapsedMs() / stepMs) % spokeCount);
    painter.translate(QRectF(rect()).center());
    for (int spoke = 0; spoke < spokeCount; ++spoke) {
        // The spoke at the phase is brightest; the ones behind it fade.
        const int behind = (phase - spoke + spokeCount) % spokeCount;
        // Runs from 1.0 at the phase down to 0.25 for the spoke 11 steps behind. With phase 2,
        // spoke 11 is (2 - 11 + 12) % 12 = 3 behind and gets about 0.8.
        const qreal strength = 1.0 - 0.75 * behind / (spokeCount - 1);
        QPen pen(withOpacity(base, strength), spokeWidth, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        // Saved and restored around each spoke so that the rotations do not add up.
        painter.save();
        painter.rotate(spoke * 360.0 / spokeCount);
        // The outer end stops half a pen width short because the round cap adds that much. At a
        // diameter of 16 the line runs from 3.6 to 7.28 and the cap reaches 8.
        painter.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius + spokeWidth / 2));
        painter.restore();
    }
}

void ActivitySpinner::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    update();
}

// The pause is looked at only here, so a spinner shown while the clock is paused reports
// isSpinning as false.
void ActivitySpinner::showEvent(QShowEvent *event)
{
    // A paused clock shows one phase: nothing to redraw.
    if (!AnimationClock::isPaused())
        timer_.start(stepMs, this);
    QWidget::showEvent(event);
}

void ActivitySpinner::hideEvent(QHideEvent *event)
{
    timer_.stop();
    QWidget::hideEvent(event);
}

} // namespace glimora
