#include "platform/single_instance.h"

#include "foundation/app_paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

namespace glimora {

namespace {

Q_LOGGING_CATEGORY(instanceLog, "com.tessoma.GlimoraPro.Instance")

// What a second copy sends; anything else on the socket is ignored.
constexpr char activateMessage[] = "activate\n";

} // namespace

SingleInstance::SingleInstance(QString lockFilePath, QString serverName, QObject *parent)
    : QObject(parent), lockFilePath_(std::move(lockFilePath)), serverName_(std::move(serverName)), lock_(lockFilePath_)
{
    // The lock is held for the whole run, so its age says nothing: only a
    // lock whose process is gone counts as stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (server_)
        server_->close();
}

QString SingleInstance::defaultLockFilePath()
{
    return QDir(AppPaths::applicationSupportFolder()).filePath(QStringLiteral("instance.lock"));
}

QString SingleInstance::serverNameFor(const QString &lockFilePath)
{
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(lockFilePath).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString name = QStringLiteral("glimora-pro-%1").arg(QString::fromLatin1(digest));
    // The per-user runtime folder when there is one (QLocalServer falls back
    // to the temporary folder for a bare name).
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

SingleInstance::Claim SingleInstance::claim()
{
    QDir().mkpath(QFileInfo(lockFilePath_).absolutePath());
    // tryLock removes a lock whose process no longer runs and takes it.
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError)
            return Claim::secondary;
        qCWarning(instanceLog) << "Cannot take the instance lock" << lockFilePath_ << "error" << lock_.error();
        return Claim::unguarded;
    }

    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by a copy that died is in the way; holding the lock
    // proves that no live copy uses it.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) {
        qCWarning(instanceLog) << "Cannot listen for other copies:" << server_->errorString();
        return Claim::primary;
    }
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return Claim::primary;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One short line is all a copy sends; a client that sends more
            // (or other text) is dropped.
            if (socket->bytesAvailable() > 64) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine();
            socket->disconnectFromServer();
            if (line == activateMessage)
                Q_EMIT activationRequested();
        });
    }
}

bool SingleInstance::activateRunningInstance(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(activateMessage);
            const bool written = socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))
                                 || socket.bytesToWrite() == 0;
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState)
                socket.waitForDisconnected(200);
            return written;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

} // namespace glimora
