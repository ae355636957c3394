#include "platform/desktop_color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace glimora {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

// Start-up waits for this answer, so a portal that hangs must not hold it long.
constexpr int portalTimeoutMs = 500;

} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                    SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    }
}

std::optional<EffectiveAppearance> DesktopColorScheme::preferredAppearance()
{
    if (hasRead_)
        return scheme_;
    hasRead_ = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return scheme_;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << appearanceNamespace << colorSchemeKey;
    const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        scheme_ = fromPortalValue(reply.arguments().constFirst());
    return scheme_;
}

std::optional<EffectiveAppearance> DesktopColorScheme::fromPortalValue(const QVariant &value)
{
    // Read wraps the value in one variant more than ReadOne; unwrap them all.
    QVariant inner = value;
    while (inner.userType() == qMetaTypeId<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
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

void DesktopColorScheme::onSettingChanged(const QString &settingNamespace, const QString &key, const QDBusVariant &value)
{
    if (settingNamespace != appearanceNamespace || key != colorSchemeKey)
        return;
    const std::optional<EffectiveAppearance> scheme = fromPortalValue(value.variant());
    hasRead_ = true;
    if (scheme == scheme_)
        return;
    scheme_ = scheme;
    Q_EMIT changed();
}

} // namespace glimora
