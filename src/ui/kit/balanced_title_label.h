#pragma once

#include "ui/kit/balanced_wrap.h"
#include "ui/kit/tone_label.h"

namespace glimora {

// A title that wraps with balanced lines: when it needs more than one line,
// its lines come out about equally long, so no word (and, in a language
// written without spaces, no character) is left alone on the last line.
// The text is plain; the label takes the height its lines need at its width.
// Made for body text (`Wrap::body`), its lines run as full as they go and
// are narrowed only where the last would hold a lone letter.
class BalancedTitleLabel : public ToneLabel {
    Q_OBJECT
public:
    BalancedTitleLabel(const QFont &font, Tone tone, QWidget *parent = nullptr,
                       balancedWrap::Wrap wrap = balancedWrap::Wrap::balanced);

    balancedWrap::Wrap wrap() const { return wrap_; }

    // The lines the title shows at its present width.
    QStringList shownLines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    balancedWrap::Wrap wrap_;
};

} // namespace glimora
