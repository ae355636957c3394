#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace glimora {

// Keeps one running copy of the application per data folder, so that two
// processes never write the same stores. The first copy holds a lock file in
// the data folder and listens on a local socket; a later copy finds the lock
// held, asks the first (through the socket) to bring its window forward and
// leaves. A lock left behind by a process that no longer runs is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `lockFilePath`: the lock in the data folder (its folder is created);
    // `serverName`: the local socket the first copy listens on.
    SingleInstance(QString lockFilePath, QString serverName, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The lock and socket of the application's data folder: the socket name
    // is derived from the lock's path, so separate data folders (separate
    // users or profiles) never meet.
    static QString defaultLockFilePath();
    static QString serverNameFor(const QString &lockFilePath);

    enum class Claim {
        primary,   // this process holds the lock and listens for others
        secondary, // another live process holds it
        unguarded, // the lock could not be taken for another reason: run unguarded
    };

    // Takes the lock; on success starts listening. Call once.
    Claim claim();

    // From a secondary copy: asks the primary to raise its window. Retries
    // for a moment, since the primary may have taken the lock but not yet
    // be listening. True when the request was delivered.
    bool activateRunningInstance(int timeoutMs = 3000);

Q_SIGNALS:
    // Another copy was started and asks this one to show itself.
    void activationRequested();

private:
    void acceptConnections();

    QString lockFilePath_;
    QString serverName_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
};

} // namespace glimora
