#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace glimora {

// Wrapped text in a fixed box, starting at the top: as many lines as the
// box holds (or `maxLines`, when set), the last shown line cut short with an
// ellipsis when text remains. The text is always plain.
class ElidedTextBox : public QWidget {
    Q_OBJECT
public:
    ElidedTextBox(const QString &text, const QFont &font, const QColor &colour, Qt::Alignment alignment,
                  qreal extraLineSpacing = 0, int maxLines = 0, QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setColour(const QColor &colour);
    // The lines shown in a box of `size`, the last one elided if needed.
    QStringList shownLines(const QSizeF &size) const;
    QStringList shownLines() const { return shownLines(size()); }
    static QStringList elidedLines(const QString &text, const QFont &font, qreal width, int maxLines);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    QFont font_;
    QColor colour_;
    Qt::Alignment alignment_;
    qreal extraLineSpacing_;
    int maxLines_;
};

} // namespace glimora
