/*
 * Fills the widget with a rounded, bordered card. The drawing sits in a static method that takes
 * its own rectangle and appearance, so other painting code can use it; such callers set
 * antialiasing themselves, as paintEvent does here.
 */
#include "ui/onboarding/onboarding_card_background.h"

#include "ui/kit/continuous_corners.h"

#include <QPainter>

namespace glimora {

OnboardingCardBackground::OnboardingCardBackground(QWidget *parent) : QWidget(parent) {}

void OnboardingCardBackground::paint(QPainter &painter, const QRectF &rect, EffectiveAppearance appearance)
{
    paintContinuousRoundedRect(painter, rect, cornerRadius, Palette::cardFill().resolved(appearance),
                               Palette::border().resolved(appearance), borderWidth);
}

void OnboardingCardBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(rect()), Palette::appearanceOf(palette()));
}

} // namespace glimora
