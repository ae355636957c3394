#pragma once

#include <QCache>
#include <QFont>
#include <QStaticText>
#include <QString>

class QPainter;

namespace glimora {

// `text` with its line breaks made spaces, as a single line shows them.
QString singleLineText(const QString &text);

// Single lines of plain text in one font, cut with an ellipsis to a width,
// kept ready to draw. Painted views that draw the same names on every
// frame (a grid of cards as it scrolls or animates) shape and elide each
// text once instead of twice per frame. Outside names stay plain text:
// markup is shown as written, and line breaks become spaces, as a single
// line shows them. Bounded by count, least recently used first out.
class ElidedLineCache {
public:
    static constexpr int defaultCapacity = 2048;
    // About what a kept line of a card's width holds (its text and glyph
    // layout), for the process's memory budget.
    static constexpr qint64 lineBytesEstimate = 2048;

    ElidedLineCache(const QFont &font, Qt::TextElideMode mode, int capacity = defaultCapacity);

    const QFont &font() const { return font_; }
    // The height of a line.
    qreal lineHeight() const { return lineHeight_; }

    // What is shown of `text` within `width`.
    QString shown(const QString &text, qreal width);
    // Draws `text` cut to `width` with the top of its line at `top` and its
    // start at `left`, in the painter's pen.
    void draw(QPainter &painter, qreal left, qreal top, const QString &text, qreal width);

private:
    struct Key {
        QString text;
        qreal width;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept { return qHashMulti(seed, key.text, key.width); }
    };
    QStaticText &line(const QString &text, qreal width);

    QFont font_;
    Qt::TextElideMode mode_;
    qreal lineHeight_;
    QCache<Key, QStaticText> lines_;
};

} // namespace glimora
