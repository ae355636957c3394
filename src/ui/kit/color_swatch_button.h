#pragma once

#include "model/container_color.h"

#include <QAbstractButton>

namespace glimora {

// One choice of the colour picker: a 22-point disc of the colour inside a
// 28-point frame; the selected one carries a white check mark and a 2-point
// ring of its colour, 1 point clear of the disc. No hover state. The picker
// decides the selection: a click only emits `clicked`.
class ColorSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal discDiameter = 22;
    static constexpr qreal margin = 3;
    static constexpr qreal side = discDiameter + 2 * margin;
    static constexpr qreal ringWidth = 2;
    static constexpr qreal checkSize = 10;

    ColorSwatchButton(ContainerColor color, bool isSelected, QWidget *parent = nullptr);

    ContainerColor color() const { return color_; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);

    QColor discColor() const;
    QColor ringColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void nextCheckState() override {}

private:
    ContainerColor color_;
};

} // namespace glimora
