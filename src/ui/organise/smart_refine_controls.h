#pragma once

#include "model/capture_shape.h"
#include "model/time_group.h"

#include <QWidget>
#include <optional>

namespace glimora {

class MenuPickerButton;

// The "When" and "Shape" menus that narrow a smart section's or a source's
// capture list to one period and one orientation. Each menu starts with its
// "any" row, a separator, then the cases in declaration order. The browser
// owns the values: it passes them in and is told of each choice at once.
class SmartRefineControls : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 10;

    SmartRefineControls(std::optional<TimeGroup> time, std::optional<CaptureShape> shape, QWidget *parent = nullptr);
    void setValues(std::optional<TimeGroup> time, std::optional<CaptureShape> shape);

    MenuPickerButton *timeMenu() const { return time_; }
    MenuPickerButton *shapeMenu() const { return shape_; }

Q_SIGNALS:
    void timeChosen(std::optional<TimeGroup> time);
    void shapeChosen(std::optional<CaptureShape> shape);

private:
    MenuPickerButton *time_;
    MenuPickerButton *shape_;
};

} // namespace glimora
