/*
 * Combines two desktop settings into one yes or no. The portal's own key wins whenever it holds a
 * value, and the GNOME key counts only without it. Both are read on the first query, and later
 * signals pass through one store step that compares the combined answer before and after.
 */
#include "platform/desktop_reduce_motion.h"

#include "platform/portal_settings.h"

namespace glimora {

namespace {

const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString reducedMotionKey = QStringLiteral("reduced-motion");
const QString gnomeInterfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString enableAnimationsKey = QStringLiteral("enable-animations");

} // namespace

DesktopReduceMotion::DesktopReduceMotion(QObject *parent)
    : QObject(parent)
{
    PortalSettings::connectSettingChanged(
        this, [this](const QString &settingNamespace, const QString &key, const QVariant &value) {
            onSettingChanged(settingNamespace, key, value);
        });
}

bool DesktopReduceMotion::prefersReducedMotion()
{
    readOnce();
    if (reducedMotion_)
        return *reducedMotion_;
    return animationsOff_.value_or(false);
}

void DesktopReduceMotion::readOnce()
{
    if (hasRead_)
        return;
    hasRead_ = true;
    // The first animation waits for these answers; each read gives up after half a second.
    if (const auto value = PortalSettings::read(appearanceNamespace, reducedMotionKey))
        reducedMotion_ = fromReducedMotionValue(*value);
    // The second read, with its own possible wait, is made only when the first key gave nothing
    // usable.
    if (!reducedMotion_) {
        if (const auto value = PortalSettings::read(gnomeInterfaceNamespace, enableAnimationsKey))
            animationsOff_ = fromEnableAnimationsValue(*value);
    }
}

std::optional<bool> DesktopReduceMotion::fromReducedMotionValue(const QVariant &value)
{
    const QVariant inner = PortalSettings::unwrapped(value);
    bool isNumber = false;
    const uint setting = inner.toUInt(&isNumber);
    // QVariant converts a Boolean to 0 or 1 as well, so the type is checked besides the
    // conversion; numbers from 2 up state nothing.
    if (!isNumber || inner.typeId() == QMetaType::Bool || setting > 1)
        return std::nullopt;
    return setting == 1;
}

std::optional<bool> DesktopReduceMotion::fromEnableAnimationsValue(const QVariant &value)
{
    const QVariant inner = PortalSettings::unwrapped(value);
    if (inner.typeId() != QMetaType::Bool)
        return std::nullopt;
    return !inner.toBool();
}

void DesktopReduceMotion::store(std::optional<bool> &field, std::optional<bool> value)
{
    // This call also makes the initial read if none has happened. It has to come before the
    // assignment, or the read made by the second call could overwrite the newer value from the
    // signal. With reducedMotion_ at false, animationsOff_ going from false to true leaves the
    // answer false and emits nothing.
    const bool before = prefersReducedMotion();
    field = value;
    if (prefersReducedMotion() != before)
        Q_EMIT changed();
}

void DesktopReduceMotion::onSettingChanged(const QString &settingNamespace, const QString &key, const QVariant &value)
{
    if (settingNamespace == appearanceNamespace && key == reducedMotionKey)
        store(reducedMotion_, fromReducedMotionValue(value));
    else if (settingNamespace == gnomeInterfaceNamespace && key == enableAnimationsKey)
        store(animationsOff_, fromEnableAnimationsValue(value));
}

} // namespace glimora
