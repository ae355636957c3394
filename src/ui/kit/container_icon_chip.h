#pragma once

#include "foundation/palette.h"
#include "model/phosphor_icon.h"

#include <QColor>
#include <QWidget>

namespace glimora {

// The small tinted square with a container's glyph that cards and rows
// show beside the container's name.
class ContainerIconChip : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerFactor = 0.24;
    static constexpr qreal glyphFactor = 0.55;
    static constexpr qreal fillOpacity = 0.14;

    // The accent is resolved for the appearance the chip is painted in.
    ContainerIconChip(PhosphorIcon icon, const DynamicColor &accent, qreal size, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // For views that paint their chips themselves; `frame` is the square.
    static void paint(QPainter &painter, const QRectF &frame, PhosphorIcon icon, const QColor &accent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PhosphorIcon icon_;
    DynamicColor accent_;
    qreal size_;
};

} // namespace glimora
