#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace glimora {

// Wrapped text in a fixed box, starting at the top: as many lines as the
// box holds (or `maxLines`, when set), the last shown line cut short with an
// ellipsis when text remains. The text is always plain. With a minimum
// scale below 1, text that would be cut is first drawn smaller, down to
// that fraction of its size, so a title in a longer language still fits.
class ElidedTextBox : public QWidget {
    Q_OBJECT
public:
    ElidedTextBox(const QString &text, const QFont &font, const QColor &colour, Qt::Alignment alignment,
                  qreal extraLineSpacing = 0, int maxLines = 0, QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setColour(const QColor &colour);
    void setMinimumScale(qreal scale);
    // The font the text is drawn in at a box size: the given one, or a
    // smaller one where that lets the whole text fit.
    QFont shownFont(const QSizeF &size) const;
    QFont shownFont() const { return shownFont(size()); }
    // The height of a box `width` wide that shows the whole text: `least`
    // when the text fits there (drawn smaller if need be), else as many
    // lines of the smallest font as the text wraps to.
    qreal neededHeight(qreal width, qreal least) const;
    // The lines shown in a box of `size`, the last one elided if needed.
    QStringList shownLines(const QSizeF &size) const;
    QStringList shownLines() const { return shownLines(size()); }
    // The lines `text` wraps to at `width`, a word broken inside itself
    // counting as a thousand (it does not fit either).
    static int linesNeeded(const QString &text, const QFont &font, qreal width);
    // The height `text` takes wrapped to `width`: the lines' own heights,
    // which follow the font that draws each glyph (a Japanese line is
    // taller than the Latin font's line spacing says).
    static qreal wrappedHeight(const QString &text, const QFont &font, qreal width);
    // `isCut`, when given, tells whether the last line was cut short.
    static QStringList elidedLines(const QString &text, const QFont &font, qreal width, int maxLines,
                                   bool *isCut = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int fittingLines(const QFont &font, const QSizeF &size) const;

    QString text_;
    QFont font_;
    QColor colour_;
    Qt::Alignment alignment_;
    qreal extraLineSpacing_;
    int maxLines_;
    qreal minimumScale_ = 1;
};

} // namespace glimora
