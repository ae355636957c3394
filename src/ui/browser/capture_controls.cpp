#include "ui/browser/capture_controls.h"

#include "foundation/localization.h"
#include "ui/browser/menu_picker_button.h"
#include "ui/kit/view_mode_switch.h"

#include <QHBoxLayout>

namespace glimora {

namespace {

// Row 0 is "no refinement"; the cases follow in declaration order.
template <typename Enum>
QStringList optionalRows(const QString &none)
{
    QStringList rows{none};
    for (const Enum value : allCases<Enum>())
        rows.append(title(value));
    return rows;
}

template <typename Enum>
int optionalRow(const std::optional<Enum> &value)
{
    return value ? int(*value) + 1 : 0;
}

template <typename Enum>
std::optional<Enum> optionalValue(int row)
{
    return row <= 0 ? std::nullopt : std::optional<Enum>(Enum(row - 1));
}

} // namespace

CaptureControls::CaptureControls(const Values &values, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    time_ = new MenuPickerButton(localize(QStringLiteral("Time")), optionalRows<TimeGroup>(localize(QStringLiteral("Any Time"))),
                                 optionalRow(values.refineTime));
    shape_ = new MenuPickerButton(localize(QStringLiteral("Shape")),
                                  optionalRows<CaptureShape>(localize(QStringLiteral("Any Shape"))),
                                  optionalRow(values.refineShape));
    QStringList sorts;
    for (const CaptureSort sort : allCases<CaptureSort>())
        sorts.append(title(sort));
    sort_ = new MenuPickerButton(localize(QStringLiteral("Sort by")), sorts, int(values.sort));
    viewMode_ = new ViewModeSwitch(values.viewMode, {LibraryViewMode::largeGrid, LibraryViewMode::grid, LibraryViewMode::list});
    row->addWidget(time_);
    row->addWidget(shape_);
    row->addWidget(sort_);
    row->addWidget(viewMode_);
    setValues(values);

    connect(time_, &MenuPickerButton::currentChanged, this,
            [this](int chosen) { Q_EMIT refineTimeChosen(optionalValue<TimeGroup>(chosen)); });
    connect(shape_, &MenuPickerButton::currentChanged, this,
            [this](int chosen) { Q_EMIT refineShapeChosen(optionalValue<CaptureShape>(chosen)); });
    connect(sort_, &MenuPickerButton::currentChanged, this, [this](int chosen) { Q_EMIT sortChosen(CaptureSort(chosen)); });
    connect(viewMode_, &ViewModeSwitch::modeChanged, this, &CaptureControls::viewModeChosen);
}

void CaptureControls::setValues(const Values &values)
{
    time_->setVisible(values.showsRefineMenus);
    shape_->setVisible(values.showsRefineMenus);
    time_->setCurrent(optionalRow(values.refineTime));
    shape_->setCurrent(optionalRow(values.refineShape));
    sort_->setCurrent(int(values.sort));
    viewMode_->setMode(values.viewMode);
}

} // namespace glimora
