#pragma once

#include "model/container_color.h"
#include "model/container_icon.h"

#include <QWidget>
#include <vector>

namespace glimora {

class IconOptionButton;
class RadioGroupKeys;

// A fixed column of a picker grid: its width and the space after it.
struct FixedGridColumn {
    qreal width;
    qreal spacing;
};

// The icon half of a container's appearance: the caption "Icon" over a grid
// with one button per icon, in declaration order, filled row by row from
// the leading edge. The selected button is tinted with `color`. Clicking a
// button chooses its icon and emits `iconChanged`. For the keyboard the grid
// is one radio group: one Tab stop, the arrow keys choose.
class ContainerIconPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;
    static constexpr qreal rowSpacing = 8;

    ContainerIconPicker(ContainerIcon icon, ContainerColor color, std::vector<FixedGridColumn> columns,
                        QWidget *parent = nullptr);

    // The editors' grid: nine columns of 38, 8 apart (rows of 9, 9 and 1).
    static std::vector<FixedGridColumn> editorColumns();

    ContainerIcon icon() const { return icon_; }
    void setIcon(ContainerIcon icon);
    ContainerColor color() const { return color_; }
    void setColor(ContainerColor color);

    const std::vector<IconOptionButton *> &buttons() const { return buttons_; }
    QWidget *grid() const { return grid_; }

Q_SIGNALS:
    void iconChanged(ContainerIcon icon);

private:
    ContainerIcon icon_;
    ContainerColor color_;
    QWidget *grid_;
    std::vector<IconOptionButton *> buttons_;
    RadioGroupKeys *keys_;
};

} // namespace glimora
