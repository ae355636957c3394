/*
 * Checks that a combo box filled case by case can be read and set by enum value, whatever order
 * the rows are in.
 */
#include "ui/kit/enum_picker_row.h"

#include <gtest/gtest.h>

using namespace glimora;

namespace {

enum class Order { newest, oldest, name };

QString title(Order order)
{
    switch (order) {
    case Order::newest:
        return QStringLiteral("Newest First");
    case Order::oldest:
        return QStringLiteral("Oldest First");
    case Order::name:
        return QStringLiteral("Name");
    }
    return {};
}

TEST(EnumPickerRow, OneRowPerCaseInTheCallersOrderTaggedWithItsCase)
{
    QComboBox picker;
    // With no row there is no current case, and the result is empty instead of a default one.
    EXPECT_EQ(enumPickerSelection<Order>(picker), std::nullopt);
    // This order differs from the declaration, so an index mistaken for the enum's value would
    // show: oldest has value 1 but sits at row 2.
    for (Order order : { Order::name, Order::newest, Order::oldest })
        enumPickerRow(picker, order, title);
    ASSERT_EQ(picker.count(), 3);
    EXPECT_EQ(picker.itemText(0), "Name");
    EXPECT_EQ(picker.itemText(1), "Newest First");
    EXPECT_EQ(picker.itemText(2), "Oldest First");

    selectEnumPickerRow(picker, Order::oldest);
    EXPECT_EQ(picker.currentIndex(), 2);
    picker.setCurrentIndex(1);
    EXPECT_EQ(enumPickerSelection<Order>(picker), Order::newest);
}

} // namespace
