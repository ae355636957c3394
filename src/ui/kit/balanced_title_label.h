#pragma once

#include "ui/kit/tone_label.h"

namespace glimora {

// A title that wraps with balanced lines: when it needs more than one line,
// its lines come out about equally long, so no word (and, in a language
// written without spaces, no character) is left alone on the last line.
// The text is plain; the label takes the height its lines need at its width.
class BalancedTitleLabel : public ToneLabel {
    Q_OBJECT
public:
    BalancedTitleLabel(const QFont &font, Tone tone, QWidget *parent = nullptr);

    // The lines the title shows at its present width.
    QStringList shownLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace glimora
