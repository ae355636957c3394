#pragma once

#include "model/container_color.h"

#include <QWidget>
#include <vector>

namespace glimora {

class ColorSwatchButton;
class RadioGroupKeys;

// The colour half of a container's appearance: the caption "Color" over a
// row of swatches, one per colour in declaration order, 10 apart. Clicking a
// swatch chooses its colour and emits `colorChanged`. For the keyboard the
// row is one radio group: one Tab stop, the arrow keys choose.
class ContainerColorPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;
    static constexpr int swatchSpacing = 10;

    explicit ContainerColorPicker(ContainerColor color, QWidget *parent = nullptr);

    ContainerColor color() const { return color_; }
    void setColor(ContainerColor color);

    const std::vector<ColorSwatchButton *> &swatches() const { return swatches_; }
    QWidget *row() const { return row_; }

Q_SIGNALS:
    void colorChanged(ContainerColor color);

private:
    ContainerColor color_;
    QWidget *row_;
    std::vector<ColorSwatchButton *> swatches_;
    RadioGroupKeys *keys_;
};

} // namespace glimora
