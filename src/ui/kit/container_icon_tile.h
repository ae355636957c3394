#pragma once

#include "model/container_appearance.h"

#include <QWidget>

namespace glimora {

// A container's icon on a square tile tinted with its colour: a faint fill
// and border of the accent colour, the glyph in the full accent colour.
// Decorative: hidden from assistive technology.
class ContainerIconTile : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRatio = 0.26;
    static constexpr qreal glyphRatio = 0.55;
    static constexpr qreal fillOpacity = 0.16;
    static constexpr qreal borderOpacity = 0.35;

    ContainerIconTile(ContainerAppearance appearance, qreal size, QWidget *parent = nullptr);

    ContainerAppearance appearance() const { return appearance_; }
    void setAppearance(ContainerAppearance appearance);
    qreal tileSize() const { return size_; }

    QSize sizeHint() const override;

    // For views that paint a tile themselves.
    static void paint(QPainter &painter, const QRectF &square, ContainerAppearance appearance,
                      const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ContainerAppearance appearance_;
    qreal size_;
};

} // namespace glimora
