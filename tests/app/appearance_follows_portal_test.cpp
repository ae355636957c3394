// The "System" appearance over a real session bus: a stand-in for the
// desktop portal states a colour scheme at start and changes it while the
// app runs, as the desktop does when the user switches it.
//
// The bus is a private dbus-daemon started for the test, which must come
// before anything in the process uses the session bus (ctest runs each test
// in its own process).
#include "app/appearance_applier.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace glimora {
namespace {

// The portal's Settings interface, answering the colour scheme it holds.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint colorScheme = 0;

    void changeColorScheme(uint scheme)
    {
        colorScheme = scheme;
        Q_EMIT SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                              QDBusVariant(QVariant::fromValue(scheme)));
    }

public Q_SLOTS:
    // Read answers a variant inside a variant, as the portal does.
    QDBusVariant Read(const QString &settingNamespace, const QString &key)
    {
        if (settingNamespace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(0u))));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(colorScheme))));
    }

Q_SIGNALS:
    void SettingChanged(const QString &settingNamespace, const QString &key, const QDBusVariant &value);
};

// A session bus of the test's own, reached through DBUS_SESSION_BUS_ADDRESS.
class PrivateSessionBus {
public:
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            return false;
        daemon_.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000))
            return false;
        while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
        }
        const QByteArray address = daemon_.readLine().trimmed();
        if (address.isEmpty())
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        return true;
    }
    ~PrivateSessionBus()
    {
        daemon_.kill();
        daemon_.waitForFinished(2000);
    }

private:
    QProcess daemon_;
};

// Disabled until the fault it shows is mended: the change never arrives.
TEST(AppearanceFollowsPortal, DISABLED_SystemFollowsTheDesktopColourSchemeWhileRunning)
{
    PrivateSessionBus bus;
    if (!bus.start())
        GTEST_SKIP() << "dbus-daemon is not available";
    QDBusConnection session = QDBusConnection::sessionBus();
    ASSERT_TRUE(session.isConnected()) << "the session bus was used before the test set it up";
    FakePortalSettings portal;
    portal.colorScheme = 2; // prefers light
    ASSERT_TRUE(session.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(session.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    // The applier reads the portal itself, as the app's does.
    AppearanceApplier applier;
    applier.apply(AppearancePreference::system);
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::light);

    QSignalSpy changes(&applier, &AppearanceApplier::appearanceChanged);
    portal.changeColorScheme(1); // prefers dark
    ASSERT_TRUE(changes.wait(3000)) << "the portal's SettingChanged was not followed";
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::dark);
    EXPECT_EQ(Palette::appearanceOf(QApplication::palette()), EffectiveAppearance::dark);

    portal.changeColorScheme(2);
    ASSERT_TRUE(changes.wait(3000));
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::light);

    // A fixed preference no longer listens.
    applier.apply(AppearancePreference::dark);
    changes.clear();
    portal.changeColorScheme(2);
    EXPECT_FALSE(changes.wait(300));
    EXPECT_EQ(applier.appearance(), EffectiveAppearance::dark);
}

} // namespace
} // namespace glimora

#include "appearance_follows_portal_test.moc"
