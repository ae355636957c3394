/*
 * Caches the desktop's light or dark preference. The constructor subscribes to setting changes,
 * the first query reads the portal, and both routes turn the value into an appearance through the
 * same conversion. Whichever comes first marks the cache as filled, so later queries return it
 * without another read.
 */
#include "platform/desktop_color_scheme.h"

#include "platform/portal_settings.h"

namespace glimora {

namespace {

const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
{
    PortalSettings::connectSettingChanged(
        this, [this](const QString &settingNamespace, const QString &key, const QVariant &value) {
            onSettingChanged(settingNamespace, key, value);
        });
}

std::optional<EffectiveAppearance> DesktopColorScheme::preferredAppearance()
{
    if (hasRead_)
        return scheme_;
    // Set before the read, so a read without an answer is remembered too and the wait is not
    // repeated.
    hasRead_ = true;
    // Start-up waits for this answer; the read gives up after half a second.
    if (const auto value = PortalSettings::read(appearanceNamespace, colorSchemeKey))
        scheme_ = fromPortalValue(*value);
    return scheme_;
}

std::optional<EffectiveAppearance> DesktopColorScheme::fromPortalValue(const QVariant &value)
{
    const QVariant inner = PortalSettings::unwrapped(value);
    bool isNumber = false;
    const uint scheme = inner.toUInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    switch (scheme) {
    case 1:
        return EffectiveAppearance::dark;
    case 2:
        return EffectiveAppearance::light;
    default:
        return std::nullopt;
    }
}

void DesktopColorScheme::onSettingChanged(const QString &settingNamespace, const QString &key, const QVariant &value)
{
    if (settingNamespace != appearanceNamespace || key != colorSchemeKey)
        return;
    const std::optional<EffectiveAppearance> scheme = fromPortalValue(value);
    hasRead_ = true;
    // No preference compares equal to no preference, so a change from 0 to an unknown number such
    // as 7 stays silent.
    if (scheme == scheme_)
        return;
    scheme_ = scheme;
    Q_EMIT changed();
}

} // namespace glimora
