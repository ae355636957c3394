#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QWidget>

namespace glimora {

// Two small landscape photos lying on each other, slightly turned, each on a
// white mount with a soft shadow: the illustration beside the setup
// screen's caption. Decorative only, hidden from assistive technology.
class PhotoStackIllustration : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize frameSize{128, 92};

    explicit PhotoStackIllustration(QWidget *parent = nullptr);

    // A mountain silhouette filling the lower part of `rect`, defined by
    // fractions of its width and height so it keeps its shape at any size.
    static QPainterPath mountainPath(const QRectF &rect);

    QSize sizeHint() const override { return frameSize; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace glimora
