/*
 * Measures its text in the kit font and paints it only if the full width is available. The size
 * hints, the fit test and the painting all use the same font and size, which must stay so for the
 * test to match what is drawn.
 */
#include "ui/browser/fit_or_nothing_label.h"

#include "foundation/palette.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"

#include <QPainter>
#include <cmath>

namespace glimora {

FitOrNothingLabel::FitOrNothingLabel(const QString &text, QWidget *parent) : QWidget(parent), text_(text)
{
    // Ignored lets the layout give any width, even less than the text needs; the height stays that
    // of the hint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FitOrNothingLabel::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    updateGeometry();
    update();
}

qreal FitOrNothingLabel::textWidth() const
{
    return QFontMetricsF(kitFont(textSize)).horizontalAdvance(text_);
}

bool FitOrNothingLabel::isTextShown() const
{
    // Rounds up to whole pixels: a text 80.2 wide needs 81, and at 80 nothing is drawn.
    return !text_.isEmpty() && std::ceil(textWidth()) <= width();
}

QSize FitOrNothingLabel::sizeHint() const
{
    return QSize(int(std::ceil(textWidth())), int(std::ceil(QFontMetricsF(kitFont(textSize)).height())));
}

QSize FitOrNothingLabel::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void FitOrNothingLabel::paintEvent(QPaintEvent *)
{
    if (!isTextShown())
        return;
    QPainter painter(this);
    painter.setFont(kitFont(textSize));
    painter.setPen(SystemColors::secondaryLabel().resolved(Palette::appearanceOf(palette())));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
}

} // namespace glimora
