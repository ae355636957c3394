#include "ui/kit/elided_line.h"

#include "ui/kit/held_elision.h"
#include "ui/kit/text_fit_probe.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>

namespace glimora {

namespace {

// A line as laid out for one text, font and rectangle size.
struct LaidOutLine {
    QStaticText line;
    bool needsClip = false;
    bool isCut = false;
};

struct LineKey {
    QString text;
    QFont font;
    QSizeF size;
    friend bool operator==(const LineKey &, const LineKey &) = default;
    friend size_t qHash(const LineKey &key, size_t seed = 0) noexcept
    {
        return qHashMulti(seed, key.text, key.font, key.size.width(), key.size.height());
    }
};

// Lines laid out lately, shared by every line of the GUI thread: a grid
// reusing its cards as it scrolls shows the same names again and again,
// each time on another card.
constexpr qsizetype sharedLineLimit = ElidedLine::sharedLineCapacity;

LaidOutLine laidOut(const QString &text, const QSizeF &size, const QFont &font)
{
    static QCache<LineKey, LaidOutLine> shared(sharedLineLimit);
    LineKey key{ text, font, size };
    if (const LaidOutLine *kept = shared.object(key))
        return *kept;
    const QFontMetricsF metrics(font);
    // A text that fits is shown whole, which is what eliding it gives:
    // measured once rather than shaped again to elide and measure it
    // (texts with length variants are left to the eliding).
    const bool fits = !text.contains(QChar(0x9c)) && metrics.horizontalAdvance(text) <= size.width();
    const QString elided = fits ? text : heldElision::elidedText(metrics, text, Qt::ElideRight, size.width());
    auto *line = new LaidOutLine;
    line->line.setTextFormat(Qt::PlainText);
    line->line.setText(elided);
    line->isCut = elided != text;
    line->line.prepare(QTransform(), font);
    // drawText() clips to its rectangle only where the line's box does
    // not fit in it (a line taller than the rectangle).
    line->needsClip = (!fits && metrics.horizontalAdvance(elided) > size.width()) || metrics.height() > size.height();
    const LaidOutLine result = *line;
    shared.insert(std::move(key), line);
    return result;
}

} // namespace

void ElidedLine::paint(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font)
{
    if (size_ != rect.size() || text_ != text || font_ != font) {
        text_ = text;
        size_ = rect.size();
        font_ = font;
        const LaidOutLine laid = laidOut(text, size_, font);
        line_ = laid.line;
        needsClip_ = laid.needsClip;
        isCut_ = laid.isCut;
    }
    if (TextFitProbe::isRecording())
        TextFitProbe::report(TextFitProbe::paintedWidget(painter), text, isCut_ ? line_.text() : text);
    painter.setFont(font);
    if (!needsClip_) {
        painter.drawStaticText(rect.topLeft(), line_);
        return;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawStaticText(rect.topLeft(), line_);
    painter.restore();
}

} // namespace glimora
