#pragma once

#include "foundation/palette.h"

#include <QObject>
#include <QVariant>
#include <optional>

namespace glimora {

// The desktop's light or dark preference, as the XDG desktop portal states it
// ("org.freedesktop.appearance" "color-scheme": 1 prefers dark, 2 prefers
// light, 0 states nothing). Read once over the session bus, then kept current
// through the portal's SettingChanged signal.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    explicit DesktopColorScheme(QObject *parent = nullptr);

    // The appearance the desktop asks for; nothing when it states none or no
    // portal answers. Virtual so tests can stand in for the desktop.
    virtual std::optional<EffectiveAppearance> preferredAppearance();

    // The meaning of a portal value, which may arrive wrapped in variants.
    static std::optional<EffectiveAppearance> fromPortalValue(const QVariant &value);

Q_SIGNALS:
    void changed();

private:
    void onSettingChanged(const QString &settingNamespace, const QString &key, const QVariant &value);

    bool hasRead_ = false;
    std::optional<EffectiveAppearance> scheme_;
};

} // namespace glimora
