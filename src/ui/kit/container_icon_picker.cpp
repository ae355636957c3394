/*
 * Lays out one button per icon at computed positions in a fixed-size grid and keeps the buttons in
 * step with the chosen icon and colour. A click goes through setIcon and then emits the signal;
 * calling setIcon from code changes the selection without emitting.
 */
#include "ui/kit/container_icon_picker.h"

#include "foundation/localization.h"
#include "ui/kit/form_field_label.h"
#include "ui/kit/icon_option_button.h"
#include "ui/kit/radio_group_keys.h"

#include <QVBoxLayout>
#include <cmath>

namespace glimora {

std::vector<FixedGridColumn> ContainerIconPicker::editorColumns()
{
    return std::vector<FixedGridColumn>(9, FixedGridColumn { IconOptionButton::side, 8 });
}

ContainerIconPicker::ContainerIconPicker(ContainerIcon icon, ContainerColor color,
                                         std::vector<FixedGridColumn> columns, QWidget *parent)
    : QWidget(parent)
    , icon_(icon)
    , color_(color)
    , grid_(new QWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(new FormFieldLabel([] { return localize(QStringLiteral("Icon")); }));
    layout->addWidget(grid_, 0, Qt::AlignLeft);

    // An empty list becomes a single column, since the loop below indexes the columns.
    if (columns.empty())
        columns.push_back({ IconOptionButton::side, 0 });
    // Each button sits at the leading edge of its column, rows from the top.
    qreal gridWidth = 0;
    // The space after the last column is not counted: nine columns of 38 with gaps of 8 make 342 +
    // 64 = 406.
    for (std::size_t i = 0; i < columns.size(); ++i)
        gridWidth += columns[i].width + (i + 1 < columns.size() ? columns[i].spacing : 0);
    std::size_t column = 0;
    qreal x = 0, y = 0;
    for (const ContainerIcon choice : allCases<ContainerIcon>()) {
        // Wrapping is checked before a button is placed, so a full last row adds no empty row
        // after it.
        if (column == columns.size()) {
            column = 0;
            x = 0;
            y += IconOptionButton::side + rowSpacing;
        }
        auto *button = new IconOptionButton(choice, color_, choice == icon_, grid_);
        button->move(int(std::lround(x)), int(std::lround(y)));
        connect(button, &QAbstractButton::clicked, this, [this, choice] {
            // The selection is updated first, so receivers of the signal already see the new icon.
            setIcon(choice);
            Q_EMIT iconChanged(choice);
        });
        buttons_.push_back(button);
        x += columns[column].width + columns[column].spacing;
        ++column;
    }
    // Here y is the top of the last row, so adding one button side gives the full height.
    grid_->setFixedSize(int(std::ceil(gridWidth)), int(std::ceil(y + IconOptionButton::side)));
    keys_ = new RadioGroupKeys(QList<QAbstractButton *>(buttons_.cbegin(), buttons_.cend()), int(columns.size()), this);
}

void ContainerIconPicker::setIcon(ContainerIcon icon)
{
    icon_ = icon;
    for (IconOptionButton *button : buttons_)
        button->setSelected(button->icon() == icon);
    // Runs after the loop, when each button's selected flag is up to date.
    keys_->updateTabStop();
}

void ContainerIconPicker::setColor(ContainerColor color)
{
    color_ = color;
    for (IconOptionButton *button : buttons_)
        button->setColor(color);
}

} // namespace glimora
