#pragma once

#include "ui/kit/mapped_text.h"

#include <QLabel>
#include <optional>

namespace glimora {

// A plain-text label whose lines break between words and, where a word alone
// is wider than the label, inside that word: a file name without spaces
// wraps instead of widening the column that shows it. The break points are
// zero-width spaces in what is shown. What a user selects or copies is the
// text it was given (see MappedText): without those break points, nor the
// line ends and ellipses of lines laid out beforehand (setMappedText()).
class BreakableLabel : public QLabel {
    Q_OBJECT
public:
    explicit BreakableLabel(QWidget *parent = nullptr);

    // The text shown, without break points.
    QString plainText() const { return text_.shown(); }
    void setPlainText(const QString &text);
    // Lines laid out beforehand, tied to the text they show.
    void setMappedText(const MappedText &text);
    // The selection as it leaves the label: the text behind it.
    QString selectedPlainText() const;

    // `text` with a break point between the characters of each word wider
    // than `width` in `font`.
    static QString withBreaks(const QString &text, const QFont &font, qreal width);
    static QString withoutBreaks(QString text);
    // The break points withBreaks() puts in `text`, as shown positions.
    static QList<qsizetype> breakPoints(const QString &text, const QFont &font, qreal width);

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showText();
    // Shows `shown` in place of what is shown now, keeping the part of the
    // text the user selected: a resize lays the text out anew.
    void showLaidOut(const MappedText &shown);

    // What is given; `shown_` adds the break points that fit the width.
    MappedText text_;
    MappedText shown_;
    // The source a selection kept through new layouts stands for, and the
    // shown selection it was given last.
    struct KeptSelection {
        qsizetype sourceFrom = 0;
        qsizetype sourceTo = 0;
        qsizetype shownStart = -1;
        qsizetype shownLength = 0;
    };
    std::optional<KeptSelection> keptSelection_;
};

} // namespace glimora
