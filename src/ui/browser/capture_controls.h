#pragma once

#include "model/capture_shape.h"
#include "model/capture_sort.h"
#include "model/library_view_mode.h"
#include "model/time_group.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace glimora {

class MenuPickerButton;
class SmartRefineControls;
class ViewModeSwitch;

// The controls beside the chips of every capture list, in one line where it
// fits (else wrapping as words do): the
// time and shape refine menus (only where they apply), the "Sort by" picker
// and the view-mode switch. The owner passes the values in and is told of
// each choice.
class CaptureControls : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 10;

    struct Values {
        bool showsRefineMenus = false;
        std::optional<TimeGroup> refineTime;
        std::optional<CaptureShape> refineShape;
        CaptureSort sort = CaptureSort::newest;
        LibraryViewMode viewMode = LibraryViewMode::grid;
    };

    explicit CaptureControls(const Values &values, QWidget *parent = nullptr);
    void setValues(const Values &values);

    SmartRefineControls *refineControls() const { return refine_; }
    MenuPickerButton *timeMenu() const;
    MenuPickerButton *shapeMenu() const;
    MenuPickerButton *sortPicker() const { return sort_; }
    ViewModeSwitch *viewModeSwitch() const { return viewMode_; }

Q_SIGNALS:
    void refineTimeChosen(std::optional<TimeGroup> time);
    void refineShapeChosen(std::optional<CaptureShape> shape);
    void sortChosen(CaptureSort sort);
    void viewModeChosen(LibraryViewMode mode);

private:
    SmartRefineControls *refine_;
    MenuPickerButton *sort_;
    ViewModeSwitch *viewMode_;
};

} // namespace glimora
