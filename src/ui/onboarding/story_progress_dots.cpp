/*
 * Paints a fixed number of dots and keeps a spoken equivalent beside them. The zero-based current_
 * drives both, so a change of page has to refresh the accessible name as well as the pixels.
 */
#include "ui/onboarding/story_progress_dots.h"

#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/system_colors.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace glimora {

StoryProgressDots::StoryProgressDots(int count, QWidget *parent) : QWidget(parent), count_(count)
{
    // Once is enough: count_ does not change after construction.
    setFixedSize(sizeHint());
    updateAccessibleName();
}

void StoryProgressDots::setCurrent(int current)
{
    if (current == current_)
        return;
    current_ = current;
    updateAccessibleName();
    update();
}

QColor StoryProgressDots::dotColor(int index) const
{
    // Resolved at each paint, so a changed palette shows with the next one.
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    return index == current_ ? Palette::accent().resolved(appearance) : withOpacity(Palette::border().resolved(appearance), 3);
}

QSize StoryProgressDots::sizeHint() const
{
    // Gaps lie between dots only: three dots take 24 + 16 = 40 points. The max keeps a count of 0
    // from giving a negative width.
    return {int(std::ceil(count_ * dotSize + std::max(0, count_ - 1) * spacing)), int(dotSize)};
}

void StoryProgressDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count_; ++i) {
        painter.setBrush(dotColor(i));
        painter.drawEllipse(QRectF(i * (dotSize + spacing), 0, dotSize, dotSize));
    }
}

void StoryProgressDots::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The name is a stored string, so it must be built again in the new language.
    if (event->type() == QEvent::LanguageChange)
        updateAccessibleName();
}

void StoryProgressDots::updateAccessibleName()
{
    setAccessibleName(localize(QStringLiteral("Step %lld of %lld"), {qlonglong(current_ + 1), qlonglong(count_)}));
}

} // namespace glimora
