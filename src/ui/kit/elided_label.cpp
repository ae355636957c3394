/*
 * Shows one line of text and elides it at paint time to the current width, so resizing needs no
 * stored result. The text is kept with its line breaks already made spaces, and the size hints,
 * the accessible name and the painting all work from that form.
 */
#include "ui/kit/elided_label.h"

#include "ui/kit/elided_line_cache.h"
#include "ui/kit/text_fit_probe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace glimora {

ElidedLabel::ElidedLabel(const QString &text, Qt::TextElideMode mode, QWidget *parent)
    : QWidget(parent), text_(singleLineText(text)), mode_(mode)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text_);
}

void ElidedLabel::setText(const QString &text)
{
    // Compared after the line breaks are replaced, so "a\nb" set over "a b" changes nothing and
    // triggers no new layout.
    const QString line = singleLineText(text);
    if (line == text_)
        return;
    text_ = line;
    setAccessibleName(text_);
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const
{
    return QFontMetricsF(font()).elidedText(text_, mode_, width());
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Rounded up so the hinted width never falls short of the text: an advance of 40.2 asks for
    // 41, where 40 would elide it.
    return {int(std::ceil(metrics.horizontalAdvance(text_))), int(std::ceil(metrics.height()))};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Room for a letter and the ellipsis, or the whole text when shorter.
    const QFontMetricsF metrics(font());
    const qreal least = metrics.horizontalAdvance(text_.left(1) + QChar(0x2026));
    return {int(std::ceil(std::min(least, metrics.horizontalAdvance(text_)))), int(std::ceil(metrics.height()))};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(rect()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     elidedText(QFontMetricsF(font()), text_, mode_, width(), painter));
}

} // namespace glimora
