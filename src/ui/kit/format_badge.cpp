#include "ui/kit/format_badge.h"

#include "foundation/localization.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/kit_font.h"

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

QSize FormatBadge::sizeHint() const
{
    const QFontMetricsF metrics(kitFont(fontSize, QFont::DemiBold));
    return QSize(int(std::ceil(metrics.horizontalAdvance(badgeText(format_)) + 2 * horizontalPadding)),
                 int(std::ceil(metrics.height() + 2 * verticalPadding)));
}

void FormatBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintContinuousRoundedRect(painter, rect(), cornerRadius, QColor(0, 0, 0, qRound(255 * fillOpacity)));
    painter.setFont(kitFont(fontSize, QFont::DemiBold));
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, badgeText(format_));
}

} // namespace glimora
