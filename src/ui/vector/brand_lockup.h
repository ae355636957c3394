#pragma once

#include "ui/vector/brand_wordmark.h"


namespace glimora {

// The application icon beside the wordmark. One accessible element,
// "Glimora Pro".
class BrandLockup : public BrandMarkView {
    Q_OBJECT
public:
    explicit BrandLockup(qreal wordmarkHeight, QWidget *parent = nullptr);

    qreal wordmarkHeight() const { return wordmarkHeight_; }

    // Where the parts go, in the lockup's own coordinates.
    struct Layout {
        QSizeF size;
        QRectF iconFrame;
        QPointF wordmarkOrigin; // top left of the wordmark, after its nudge down
        BrandWordmark::Layout wordmark;
    };
    static Layout layout(qreal wordmarkHeight);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal wordmarkHeight_;
};

} // namespace glimora
