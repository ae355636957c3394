#include "platform/desktop_reduce_motion.h"

#include <QDBusVariant>
#include <gtest/gtest.h>

using namespace glimora;

namespace {

QVariant wrapped(const QVariant &value)
{
    return QVariant::fromValue(QDBusVariant(value));
}

TEST(DesktopReduceMotion, ReadsThePortalKeyAndGnomesAnimationSwitch)
{
    EXPECT_EQ(DesktopReduceMotion::fromReducedMotionValue(QVariant(1u)), true);
    EXPECT_EQ(DesktopReduceMotion::fromReducedMotionValue(wrapped(wrapped(QVariant(1u)))), true);
    EXPECT_EQ(DesktopReduceMotion::fromReducedMotionValue(wrapped(QVariant(0u))), false);
    EXPECT_EQ(DesktopReduceMotion::fromReducedMotionValue(QVariant(5u)), std::nullopt);
    EXPECT_EQ(DesktopReduceMotion::fromReducedMotionValue(QVariant(QStringLiteral("reduce"))), std::nullopt);
    EXPECT_EQ(DesktopReduceMotion::fromReducedMotionValue(QVariant()), std::nullopt);

    EXPECT_EQ(DesktopReduceMotion::fromEnableAnimationsValue(wrapped(wrapped(QVariant(false)))), true);
    EXPECT_EQ(DesktopReduceMotion::fromEnableAnimationsValue(wrapped(QVariant(true))), false);
    EXPECT_EQ(DesktopReduceMotion::fromEnableAnimationsValue(QVariant(0u)), std::nullopt);
    EXPECT_EQ(DesktopReduceMotion::fromEnableAnimationsValue(QVariant()), std::nullopt);
}

} // namespace
