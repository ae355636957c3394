#pragma once

#include "ui/vector/brand_mark_view.h"

#include <QFont>
#include <QRectF>
#include <QString>

namespace glimora {

// The product wordmark artwork followed by the word "Pro", their text
// baselines lined up. One accessible element, "Glimora Pro".
class BrandWordmark : public BrandMarkView {
    Q_OBJECT
public:
    // Where the artwork's lettering sits on its baseline, as a fraction of
    // its height from the top, and the artwork's width over its height.
    static constexpr qreal standardBaselineRatio = 176.5 / 233.0;
    static constexpr qreal standardAspectRatio = 843.0 / 233.0;
    static constexpr const char *resourceName = "glimora_wordmark";

    BrandWordmark(qreal height, qreal baselineRatio, qreal aspectRatio, QWidget *parent = nullptr);

    qreal artworkHeight() const { return height_; }
    qreal baselineRatio() const { return baselineRatio_; }
    qreal aspectRatio() const { return aspectRatio_; }

    // Where the parts go, in the wordmark's own coordinates.
    struct Layout {
        QSizeF size;        // the whole, at its ideal size
        QRectF imageFrame;  // the artwork
        QPointF textOrigin; // the start of "Pro" on its baseline
        QString text;
        QFont font;
    };
    static Layout layout(qreal height, qreal baselineRatio, qreal aspectRatio);
    Layout layout() const { return layout(height_, baselineRatio_, aspectRatio_); }

    // Paints a laid-out wordmark with its top left at `origin`, in the
    // colours of the appearance `palette` stands for.
    static void paint(QPainter &painter, const Layout &layout, QPointF origin, const QPalette &palette);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal height_;
    qreal baselineRatio_;
    qreal aspectRatio_;
};

} // namespace glimora
