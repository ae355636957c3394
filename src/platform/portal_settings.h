#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class QObject;

namespace glimora {

// The XDG desktop portal's settings interface on the session bus
// (org.freedesktop.portal.Settings), through which the desktop states its
// colour scheme, animation preference and the like.
namespace PortalSettings {

// The value of one setting, still wrapped as the portal sent it; nothing
// without a session bus, a portal or the setting. Blocks for at most half a
// second, so a portal that hangs cannot hold the caller long.
std::optional<QVariant> read(const QString &settingNamespace, const QString &key);

// Read wraps values in one variant more than ReadOne and SettingChanged:
// this unwraps them all.
QVariant unwrapped(const QVariant &value);

// Connects the portal's SettingChanged(QString, QString, QDBusVariant) to a
// slot of `receiver` given with SLOT(); nothing without a session bus.
void connectSettingChanged(QObject *receiver, const char *slot);

} // namespace PortalSettings

} // namespace glimora
