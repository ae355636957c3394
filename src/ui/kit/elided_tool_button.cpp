#include "ui/kit/elided_tool_button.h"

#include "ui/kit/text_fit_probe.h"

#include <QFontMetricsF>
#include <QStyleOptionToolButton>
#include <algorithm>
#include <cmath>

namespace glimora {

namespace {

constexpr QChar ellipsis(0x2026);

// A doubled "&" shows one; cutting between the two would make a mnemonic.
QString withoutMnemonicEscapes(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QString withMnemonicEscapes(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

ElidedToolButton::ElidedToolButton(QWidget *parent) : QToolButton(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int ElidedToolButton::chromeWidth() const
{
    // The size hint asks for the style option, which asks for this.
    isMeasuring_ = true;
    const int whole = QToolButton::sizeHint().width();
    isMeasuring_ = false;
    const int textWidth = QFontMetrics(font()).size(Qt::TextShowMnemonic, text()).width();
    return std::max(0, whole - textWidth);
}

QString ElidedToolButton::shownText() const
{
    const QString whole = withoutMnemonicEscapes(text());
    const QFontMetricsF metrics(font());
    const qreal room = width() - chromeWidth();
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    return elidedText(metrics, whole, Qt::ElideRight, room, this);
}

QSize ElidedToolButton::minimumSizeHint() const
{
    // Room for a letter and the ellipsis, or the whole text when shorter.
    const QFontMetricsF metrics(font());
    const QString whole = withoutMnemonicEscapes(text());
    const qreal least = std::min(metrics.horizontalAdvance(whole.left(1) + ellipsis), metrics.horizontalAdvance(whole));
    const QSize hint = QToolButton::sizeHint();
    return {chromeWidth() + int(std::ceil(least)), hint.height()};
}

void ElidedToolButton::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    if (!isMeasuring_ && !option->text.isEmpty())
        option->text = withMnemonicEscapes(shownText());
}

} // namespace glimora
