#pragma once

#include <QLabel>

namespace glimora {

// A plain-text label whose lines break between words and, where a word alone
// is wider than the label, inside that word: a file name without spaces
// wraps instead of widening the column that shows it. The break points are
// zero-width spaces in what is shown; a copy of the selection leaves them out,
// and line separators (U+2028) that end lines laid out beforehand too.
class BreakableLabel : public QLabel {
    Q_OBJECT
public:
    explicit BreakableLabel(QWidget *parent = nullptr);

    // The text shown, without break points.
    QString plainText() const { return text_; }
    void setPlainText(const QString &text);

    // `text` with a break point between the characters of each word wider
    // than `width` in `font`.
    static QString withBreaks(const QString &text, const QFont &font, qreal width);
    static QString withoutBreaks(QString text);

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void showText();
    void copySelection() const;

    QString text_;
};

} // namespace glimora
