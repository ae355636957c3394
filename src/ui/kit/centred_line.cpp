#include "ui/kit/centred_line.h"

#include "ui/kit/text_fit_probe.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStaticText>
#include <map>
#include <tuple>

namespace glimora {

namespace {

struct PreparedLine {
    QStaticText line;
    qreal width = 0;
};

// Labels come from a small set; a runaway set starts over.
constexpr std::size_t preparedLimit = 256;

const PreparedLine &preparedLine(const QString &text, const QFont &font, qreal width)
{
    using Key = std::tuple<QString, QString, qreal>;
    // Never destroyed: prepared text holds on to font engines, which must
    // not outlive the application's fonts. GUI thread only.
    static auto *lines = new std::map<Key, PreparedLine>;
    Key key{ text, font.key(), width };
    if (const auto found = lines->find(key); found != lines->end())
        return found->second;
    if (lines->size() >= preparedLimit)
        lines->clear();
    const QFontMetricsF metrics(font);
    PreparedLine prepared;
    const QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    prepared.line.setText(shown);
    prepared.line.setTextFormat(Qt::PlainText);
    prepared.line.prepare(QTransform(), font);
    prepared.width = metrics.horizontalAdvance(shown);
    return lines->emplace(std::move(key), std::move(prepared)).first->second;
}

} // namespace

void drawCentredLine(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font)
{
    const PreparedLine &prepared = preparedLine(text, font, rect.width());
    if (TextFitProbe::isRecording())
        TextFitProbe::report(TextFitProbe::paintedWidget(painter), text, prepared.line.text());
    // Centred as drawText() centres a single line: its advance across, its
    // ascent and descent down.
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.drawStaticText(QPointF(rect.left() + (rect.width() - prepared.width) / 2,
                                   rect.top() + (rect.height() - metrics.ascent() - metrics.descent()) / 2),
                           prepared.line);
}

} // namespace glimora
