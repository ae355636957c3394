/*
 * Asks the desktop portal for settings over the session bus and passes its change signals on to a
 * handler. Reading is a single blocking call, while following changes goes through a relay object
 * owned by the receiver. Both hand values out still wrapped, for unwrapped() to open.
 */
#include "platform/portal_settings.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QLoggingCategory>

namespace glimora::PortalSettings {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

constexpr int portalTimeoutMs = 500;

Q_LOGGING_CATEGORY(portalLog, "com.tessoma.GlimoraPro.Portal")

// Receives SettingChanged for one subscriber. The slot takes the whole
// message: QtDBus refuses a slot typed (QString, QString, QDBusVariant) unless
// its text is exactly normalised and every type was complete where moc read
// it, and it says nothing when it does, so the change went unheard.
class SettingChangedRelay : public QObject {
    Q_OBJECT
public:
    SettingChangedRelay(SettingChangedHandler handler, QObject *parent)
        : QObject(parent), handler_(std::move(handler))
    {
    }

public Q_SLOTS:
    void deliver(const QDBusMessage &message)
    {
        const QVariantList arguments = message.arguments();
        // A signal of another shape is dropped, which keeps the three at() calls below in range.
        if (arguments.size() != 3)
            return;
        handler_(arguments.at(0).toString(), arguments.at(1).toString(), arguments.at(2));
    }

private:
    SettingChangedHandler handler_;
};

} // namespace

std::optional<QVariant> read(const QString &settingNamespace, const QString &key)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << settingNamespace << key;
    const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeoutMs);
    // An error or a timeout comes back as a message of another type, so it ends up as no value
    // too.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().constFirst();
}

QVariant unwrapped(const QVariant &value)
{
    QVariant inner = value;
    // A value wrapped twice takes two rounds; one that is not wrapped comes back unchanged.
    while (inner.userType() == qMetaTypeId<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    return inner;
}

void connectSettingChanged(QObject *receiver, SettingChangedHandler handler)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // As a child of the receiver the relay is deleted with it, and QtDBus drops the connection of
    // a deleted object, so the handler is not called after that.
    auto *relay = new SettingChangedRelay(std::move(handler), receiver);
    // SLOT() is only text matched at run time, so it must change together with the signature of
    // deliver().
    if (!bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), relay,
                     SLOT(deliver(QDBusMessage)))) {
        qCWarning(portalLog) << "Cannot follow the desktop portal's setting changes:" << bus.lastError().message();
        delete relay;
    }
}

} // namespace glimora::PortalSettings

#include "portal_settings.moc"

