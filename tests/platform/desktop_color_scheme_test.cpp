#include "platform/desktop_color_scheme.h"

#include <QDBusVariant>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

TEST(DesktopColorScheme, ReadsPortalValuesThroughTheirVariantWrapping)
{
    const auto wrapped = [](const QVariant &value) { return QVariant::fromValue(QDBusVariant(value)); };
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(QVariant(1u)), EffectiveAppearance::dark);
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(QVariant(2u)), EffectiveAppearance::light);
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(QVariant(0u)), std::nullopt);
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(QVariant(7u)), std::nullopt);
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(wrapped(wrapped(QVariant(1u)))), EffectiveAppearance::dark);
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(wrapped(QVariant(2u))), EffectiveAppearance::light);
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(wrapped(QVariant(QStringLiteral("dark")))), std::nullopt);
    EXPECT_EQ(DesktopColorScheme::fromPortalValue(QVariant()), std::nullopt);
}

} // namespace
