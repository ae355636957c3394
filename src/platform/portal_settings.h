#pragma once

#include <QString>
#include <QVariant>
#include <functional>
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

// What the portal's SettingChanged carries: the namespace, the key and the
// new value (still wrapped; see unwrapped()).
using SettingChangedHandler = std::function<void(const QString &settingNamespace, const QString &key, const QVariant &value)>;

// Calls `handler` with every SettingChanged the portal sends, for as long as
// `receiver` lives; nothing without a session bus.
void connectSettingChanged(QObject *receiver, SettingChangedHandler handler);

} // namespace PortalSettings

} // namespace glimora
