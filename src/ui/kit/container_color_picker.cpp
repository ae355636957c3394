/*
 * Builds a labelled row of colour swatches, one per ContainerColor, and keeps exactly the swatch
 * of the current colour selected; a click goes through setColor() and is then announced with
 * colorChanged().
 */
#include "ui/kit/container_color_picker.h"

#include "foundation/localization.h"
#include "ui/kit/color_swatch_button.h"
#include "ui/kit/form_field_label.h"
#include "ui/kit/radio_group_keys.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace glimora {

ContainerColorPicker::ContainerColorPicker(ContainerColor color, QWidget *parent)
    : QWidget(parent)
    , color_(color)
    , row_(new QWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(new FormFieldLabel([] { return localize(QStringLiteral("Color")); }));
    auto *rowLayout = new QHBoxLayout(row_);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(swatchSpacing);
    for (const ContainerColor choice : allCases<ContainerColor>()) {
        auto *swatch = new ColorSwatchButton(choice, choice == color_);
        // The colour is stored before the signal goes out, so a slot already finds the new state.
        // Clicking the selected swatch emits again.
        connect(swatch, &QAbstractButton::clicked, this, [this, choice] {
            setColor(choice);
            Q_EMIT colorChanged(choice);
        });
        rowLayout->addWidget(swatch, 0, Qt::AlignVCenter);
        swatches_.push_back(swatch);
    }
    // Measured after the loop, because the fixed size must include each swatch.
    row_->setFixedSize(row_->sizeHint());
    layout->addWidget(row_, 0, Qt::AlignLeft);
    keys_ = new RadioGroupKeys(QList<QAbstractButton *>(swatches_.cbegin(), swatches_.cend()), int(swatches_.size()), this);
}

// Emits nothing itself, so a caller setting the colour from code gets no colorChanged() back.
void ContainerColorPicker::setColor(ContainerColor color)
{
    color_ = color;
    for (ColorSwatchButton *swatch : swatches_)
        swatch->setSelected(swatch->color() == color);
    keys_->updateTabStop();
}

} // namespace glimora
