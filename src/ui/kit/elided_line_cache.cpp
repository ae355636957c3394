/*
 * Elides text to a width once and keeps the result as static text, keyed by the text as passed in
 * and the exact width. Drawing and querying both go through line(), which makes a missing entry on
 * demand.
 */
#include "ui/kit/elided_line_cache.h"

#include "ui/kit/text_fit_probe.h"

#include <QFontMetricsF>
#include <QPainter>

namespace glimora {

QString singleLineText(const QString &text)
{
    QString line = text;
    for (QChar &character : line) {
        if (character == QLatin1Char('\n') || character == QLatin1Char('\r') || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator)
            character = QLatin1Char(' ');
    }
    return line;
}

ElidedLineCache::ElidedLineCache(const QFont &font, Qt::TextElideMode mode, int capacity)
    : font_(font)
    , mode_(mode)
    , lineHeight_(QFontMetricsF(font).height())
    , lines_(capacity)
{
}

// The reference belongs to the cache and holds only until a later insertion evicts the entry, so
// use it before asking for another line. The capacity must be at least 1, since QCache deletes at
// once an object costing more than its limit.
QStaticText &ElidedLineCache::line(const QString &text, qreal width)
{
    Key key{ text, width };
    if (QStaticText *kept = lines_.object(key))
        return *kept;
    auto *made = new QStaticText(QFontMetricsF(font_).elidedText(singleLineText(text), mode_, width));
    made->setTextFormat(Qt::PlainText);
    lines_.insert(std::move(key), made);
    return *made;
}

QString ElidedLineCache::shown(const QString &text, qreal width)
{
    return line(text, width).text();
}

void ElidedLineCache::draw(QPainter &painter, qreal left, qreal top, const QString &text, qreal width)
{
    QStaticText &prepared = line(text, width);
    if (TextFitProbe::isRecording())
        TextFitProbe::report(TextFitProbe::paintedWidget(painter), singleLineText(text), prepared.text());
    painter.setFont(font_);
    painter.drawStaticText(QPointF(left, top), prepared);
}

} // namespace glimora
