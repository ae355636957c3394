/*
 * Offers two menus for an optional period and an optional orientation, translating between
 * optional enum values and menu row numbers. Values come in through the constructor or setValues
 * as rows, and a chosen row goes out as an optional value in timeChosen or shapeChosen. This class
 * keeps no copy of the values; the menus hold the current rows.
 */
#include "ui/organise/smart_refine_controls.h"

#include "foundation/localization.h"
#include "ui/browser/menu_picker_button.h"
#include "ui/kit/plain_tool_tip.h"

#include <QHBoxLayout>

namespace glimora {

namespace {

// Row 0 is "no refinement"; the cases follow in declaration order.
template <typename Enum>
QStringList optionalRows(const QString &none)
{
    // Built anew on each call, so the titles are those of the language in use at that moment.
    QStringList rows{none};
    for (const Enum value : allCases<Enum>())
        rows.append(title(value));
    return rows;
}

template <typename Enum>
int optionalRow(const std::optional<Enum> &value)
{
    // Needs enumerators numbered from 0 without gaps, in the order allCases gives them, or the row
    // would name another case. The enumerator with value 2 is row 3, and optionalValue turns row 3
    // back into 2.
    return value ? int(*value) + 1 : 0;
}

template <typename Enum>
std::optional<Enum> optionalValue(int row)
{
    // Row 0 and negative rows both mean no refinement.
    return row <= 0 ? std::nullopt : std::optional<Enum>(Enum(row - 1));
}

} // namespace

SmartRefineControls::SmartRefineControls(std::optional<TimeGroup> time, std::optional<CaptureShape> shape, QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    // "When" names a period here, but a condition in the rule editor; most
    // languages say the two differently, so this one has a key of its own.
    time_ = new MenuPickerButton([] { return localizeWithDefault(QStringLiteral("TimePickerWhen"), QStringLiteral("When")); },
                                 [] { return optionalRows<TimeGroup>(localize(QStringLiteral("Any time"))); },
                                 optionalRow(time));
    time_->addSeparatorAfterFirstRow();
    time_->setHelp([] { return localize(QStringLiteral("Show only captures from this period")); });
    shape_ = new MenuPickerButton([] { return localize(QStringLiteral("Shape")); },
                                  [] { return optionalRows<CaptureShape>(localize(QStringLiteral("Any shape"))); },
                                  optionalRow(shape));
    shape_->addSeparatorAfterFirstRow();
    shape_->setHelp([] { return localize(QStringLiteral("Show only captures with this orientation")); });
    row->addWidget(time_);
    row->addWidget(shape_);

    // Connected after the menus received their starting rows, so building the controls announces
    // no choice.
    connect(time_, &MenuPickerButton::currentChanged, this,
            [this](int chosen) { Q_EMIT timeChosen(optionalValue<TimeGroup>(chosen)); });
    connect(shape_, &MenuPickerButton::currentChanged, this,
            [this](int chosen) { Q_EMIT shapeChosen(optionalValue<CaptureShape>(chosen)); });
}

void SmartRefineControls::setValues(std::optional<TimeGroup> time, std::optional<CaptureShape> shape)
{
    time_->setCurrent(optionalRow(time));
    shape_->setCurrent(optionalRow(shape));
}

} // namespace glimora
