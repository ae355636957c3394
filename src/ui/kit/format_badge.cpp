/*
 * Measures and paints a small label on a dark plate, through static functions that need no widget.
 * The widget itself only adds an accessible name and passes its own rectangle to the same painting
 * code, so a badge looks alike in both uses. Callers that paint one themselves take the frame's
 * size from badgeSize.
 */
#include "ui/kit/format_badge.h"

#include "foundation/localization.h"
#include "ui/kit/centred_line.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace glimora {

FormatBadge::FormatBadge(CaptureFormat format, QWidget *parent) : QWidget(parent), format_(format)
{
    setAccessibleName(localize(QStringLiteral("%@ file"), { badgeText(format_) }));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString FormatBadge::badgeText(CaptureFormat format)
{
    return formatLabel(format);
}

QSizeF FormatBadge::badgeSize(CaptureFormat format)
{
    // Measured once per label and font: painted cards ask on every frame.
    static QHash<QString, QSizeF> measured;
    const QFont font = kitFont(fontSize, QFont::DemiBold);
    const QString text = badgeText(format);
    // The font is part of the key, so a changed kit font is measured afresh instead of finding an
    // old size.
    const QString key = font.key() + QLatin1Char('|') + text;
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    const QFontMetricsF metrics(font);
    // Rounded up so the text is never short of room: 21.3 + 12 = 33.3 becomes 34.
    const QSizeF size(std::ceil(metrics.horizontalAdvance(text) + 2 * horizontalPadding),
                      std::ceil(metrics.height() + 2 * verticalPadding));
    measured.insert(key, size);
    return size;
}

QSize FormatBadge::sizeHint() const
{
    // The size is whole already, so this conversion loses nothing.
    return badgeSize(format_).toSize();
}

void FormatBadge::paint(QPainter &painter, const QRectF &frame, CaptureFormat format)
{
    paintPlate(painter, frame);
    paintLabel(painter, frame, format);
}

void FormatBadge::paintPlate(QPainter &painter, const QRectF &frame)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An opacity of 0.72 gives an alpha of 183.6, rounded to 184.
    paintContinuousRoundedRect(painter, frame, cornerRadius, QColor(0, 0, 0, qRound(255 * fillOpacity)));
    painter.restore();
}

void FormatBadge::paintLabel(QPainter &painter, const QRectF &frame, CaptureFormat format)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    // Laid out once per format: cards draw a badge on every frame.
    drawCentredLine(painter, frame, badgeText(format), kitFont(fontSize, QFont::DemiBold));
    painter.restore();
}

void FormatBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), format_);
}

} // namespace glimora
