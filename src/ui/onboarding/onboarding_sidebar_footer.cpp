#include "ui/onboarding/onboarding_sidebar_footer.h"

#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/text_fit_probe.h"
#include "ui/vector/system_symbol.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace glimora {

namespace {
QFont statusFont() { return kitFont(12, QFont::Medium); }
QFont freeFont() { return kitFont(11); }
} // namespace

OnboardingSidebarFooter::OnboardingSidebarFooter(std::optional<qint64> freeSpace, QWidget *parent)
    : QWidget(parent), freeSpace_(freeSpace)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    refresh();
}

QString OnboardingSidebarFooter::statusLine() const
{
    return localize(QStringLiteral("Nothing indexed yet"));
}

std::optional<QString> OnboardingSidebarFooter::freeLine() const
{
    if (!freeSpace_)
        return std::nullopt;
    return localize(QStringLiteral("%@ free on Mac"), {formatByteCount(*freeSpace_)});
}

QSize OnboardingSidebarFooter::sizeHint() const
{
    qreal texts = QFontMetricsF(statusFont()).height();
    if (freeSpace_)
        texts += lineSpacing + QFontMetricsF(freeFont()).height();
    const qreal height = 2 * verticalPadding + std::max(texts, statusHeight);
    const qreal width = 2 * horizontalPadding + statusWidth + partSpacing
                        + QFontMetricsF(statusFont()).horizontalAdvance(statusLine());
    return {int(std::ceil(width)), int(std::ceil(height))};
}

QSize OnboardingSidebarFooter::minimumSizeHint() const
{
    return {int(2 * horizontalPadding + statusWidth + partSpacing), sizeHint().height()};
}

void OnboardingSidebarFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QColor secondary = SystemColors::secondaryLabel().resolved(appearance);
    const QRectF status(horizontalPadding, verticalPadding, statusWidth, statusHeight);
    QRectF symbol(0, 0, driveSymbolSize, driveSymbolSize);
    symbol.moveCenter(status.center());
    SystemSymbol::paint(painter, symbol, QStringLiteral("internaldrive"), secondary);

    const qreal left = status.right() + partSpacing;
    const qreal textWidth = std::max<qreal>(width() - horizontalPadding - left, 0);
    const QFontMetricsF statusMetrics(statusFont());
    painter.setFont(statusFont());
    painter.setPen(SystemColors::primaryLabel().resolved(appearance));
    painter.drawText(QRectF(left, status.top(), textWidth, statusMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     elidedText(statusMetrics, statusLine(), Qt::ElideRight, textWidth, painter));
    if (const auto line = freeLine()) {
        const QFontMetricsF freeMetrics(freeFont());
        painter.setFont(freeFont());
        painter.setPen(secondary);
        painter.drawText(QRectF(left, status.top() + statusMetrics.height() + lineSpacing, textWidth, freeMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         elidedText(freeMetrics, *line, Qt::ElideRight, textWidth, painter));
    }
}

void OnboardingSidebarFooter::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

void OnboardingSidebarFooter::refresh()
{
    QStringList lines{statusLine()};
    if (const auto line = freeLine())
        lines << *line;
    setAccessibleName(lines.join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

} // namespace glimora
