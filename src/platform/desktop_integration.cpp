#include "platform/desktop_integration.h"

#include "foundation/log.h"
#include "platform/desktop_request_failures.h"
#include "platform/openable_file.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace glimora {

bool SystemDesktopIntegration::openFile(const QUrl &fileURL)
{
    // Only local files go through here; a path is never handed to a shell.
    if (!fileURL.isLocalFile())
        return false;
    // The last line of defence: whatever asked, only a capture file is handed on.
    if (checkOpenableFile(QDir::cleanPath(fileURL.toLocalFile())) != OpenableFile::openable) {
        qCWarning(Log::library) << "Refused to open a file that is not a capture";
        return false;
    }
    if (QDesktopServices::openUrl(fileURL))
        return true;
    // No launcher took it (the desktop services said why on stderr only).
    DesktopRequestFailures::report(DesktopRequestFailures::Request::open, fileURL);
    return false;
}

void SystemDesktopIntegration::revealFile(const QUrl &fileURL)
{
    if (!fileURL.isLocalFile())
        return;
    const QString path = QDir::cleanPath(fileURL.toLocalFile());
    const QUrl parentFolder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (!QDesktopServices::openUrl(parentFolder))
            DesktopRequestFailures::report(DesktopRequestFailures::Request::reveal, fileURL);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    // Asynchronous, so a slow or absent file manager never blocks the window.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [parentFolder, fileURL](QDBusPendingCallWatcher *finished) {
        QDBusPendingReply<> reply = *finished;
        if (reply.isError()) {
            qCDebug(Log::library) << "File manager did not answer, opening the folder instead:" << reply.error().message();
            if (!QDesktopServices::openUrl(parentFolder))
                DesktopRequestFailures::report(DesktopRequestFailures::Request::reveal, fileURL);
        }
        finished->deleteLater();
    });
}

} // namespace glimora
