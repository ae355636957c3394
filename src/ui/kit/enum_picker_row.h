#pragma once

#include <QComboBox>
#include <QVariant>
#include <optional>
#include <type_traits>

namespace glimora {

// The one row every picker over a small enumeration uses: the case's title,
// shown verbatim (title functions localise), tagged with the case. Rows
// appear in the order the caller adds them. A picker is a QComboBox or any
// control with the same addItem / currentData / findData / setCurrentIndex.
template <typename Picker, typename Enum, typename TitleFunction>
    requires std::is_enum_v<Enum>
void enumPickerRow(Picker &picker, Enum value, TitleFunction &&title)
{
    picker.addItem(QString(title(value)), QVariant::fromValue(static_cast<int>(value)));
}

// The case tagged on the picker's current row; nothing when no row is chosen.
template <typename Enum, typename Picker = QComboBox>
    requires std::is_enum_v<Enum>
std::optional<Enum> enumPickerSelection(const Picker &picker)
{
    const QVariant tag = picker.currentData();
    if (!tag.isValid())
        return std::nullopt;
    return static_cast<Enum>(tag.toInt());
}

// Chooses the row tagged with `value`; a case without a row chooses nothing.
template <typename Picker, typename Enum>
    requires std::is_enum_v<Enum>
void selectEnumPickerRow(Picker &picker, Enum value)
{
    picker.setCurrentIndex(picker.findData(QVariant::fromValue(static_cast<int>(value))));
}

} // namespace glimora
