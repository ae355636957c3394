#pragma once

#include <QObject>
#include <QVariant>
#include <optional>

namespace glimora {

// Whether the desktop asks applications to reduce motion, as the XDG desktop
// portal's settings state it: "org.freedesktop.appearance" "reduced-motion"
// (1 reduces, 0 does not) where the portal knows it, else GNOME's
// "org.gnome.desktop.interface" "enable-animations" (false reduces). Read
// once over the session bus, then kept current through the portal's
// SettingChanged signal. No answer means full motion.
class DesktopReduceMotion : public QObject {
    Q_OBJECT
public:
    explicit DesktopReduceMotion(QObject *parent = nullptr);

    // Virtual so tests and tools can stand in for the desktop.
    virtual bool prefersReducedMotion();

    // The meaning of the two portal values, which may arrive wrapped in
    // variants; nothing when the value says nothing.
    static std::optional<bool> fromReducedMotionValue(const QVariant &value);
    static std::optional<bool> fromEnableAnimationsValue(const QVariant &value);

Q_SIGNALS:
    void changed();

private:
    void onSettingChanged(const QString &settingNamespace, const QString &key, const QVariant &value);

    void readOnce();
    void store(std::optional<bool> &field, std::optional<bool> value);

    bool hasRead_ = false;
    std::optional<bool> reducedMotion_;    // the portal's own key
    std::optional<bool> animationsOff_;    // GNOME's key, inverted
};

} // namespace glimora
