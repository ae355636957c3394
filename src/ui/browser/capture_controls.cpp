/*
 * Builds the row of refine menus, sort picker and view-mode switch and relays between them and the
 * owner. No copy of the values is kept here: the child controls hold them, and their signals are
 * passed on as they come, the sort picker's after its index is turned back into a CaptureSort.
 */
#include "ui/browser/capture_controls.h"

#include "foundation/localization.h"
#include "ui/browser/menu_picker_button.h"
#include "ui/kit/flow_layout.h"
#include "ui/kit/view_mode_switch.h"
#include "ui/organise/smart_refine_controls.h"


namespace glimora {

CaptureControls::CaptureControls(const Values &values, QWidget *parent) : QWidget(parent)
{
    // On one line while they fit, wrapping where the column is narrower.
    auto *row = new FlowLayout(spacing, this);
    refine_ = new SmartRefineControls(values.refineTime, values.refineShape);
    sort_ = new MenuPickerButton(
        [] { return localize(QStringLiteral("Sort by")); },
        [] {
            QStringList sorts;
            // The picker deals in indexes, so allCases() has to list the sorts in the order of
            // their numeric values, from 0: the third entry, index 2, is reported as
            // CaptureSort(2).
            for (const CaptureSort sort : allCases<CaptureSort>())
                sorts.append(title(sort));
            return sorts;
        },
        int(values.sort));
    viewMode_ = new ViewModeSwitch(values.viewMode, {LibraryViewMode::largeGrid, LibraryViewMode::grid, LibraryViewMode::list});
    row->addWidget(refine_);
    row->addWidget(sort_);
    row->addWidget(viewMode_);
    // The controls were built with their values already; this adds whether the refine menus show.
    setValues(values);

    connect(refine_, &SmartRefineControls::timeChosen, this, &CaptureControls::refineTimeChosen);
    connect(refine_, &SmartRefineControls::shapeChosen, this, &CaptureControls::refineShapeChosen);
    connect(sort_, &MenuPickerButton::currentChanged, this, [this](int chosen) { Q_EMIT sortChosen(CaptureSort(chosen)); });
    connect(viewMode_, &ViewModeSwitch::modeChanged, this, &CaptureControls::viewModeChosen);
}

MenuPickerButton *CaptureControls::timeMenu() const
{
    return refine_->timeMenu();
}

MenuPickerButton *CaptureControls::shapeMenu() const
{
    return refine_->shapeMenu();
}

void CaptureControls::setValues(const Values &values)
{
    refine_->setVisible(values.showsRefineMenus);
    // Passed on even while the menus are hidden, so they are current when shown again.
    refine_->setValues(values.refineTime, values.refineShape);
    sort_->setCurrent(int(values.sort));
    viewMode_->setMode(values.viewMode);
}

} // namespace glimora
