// One running copy per data folder: the first holds the lock and listens; a
// second finds it held and asks the first to show itself; a lock left by a
// process that died is taken over.
#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace glimora {
namespace {

using Claim = SingleInstance::Claim;

struct Folder {
    QTemporaryDir dir;
    // The data folder is not made here, so a first claim has to succeed without it.
    QString lockPath() const { return QDir(dir.path()).filePath(QStringLiteral("data/instance.lock")); }
    // A full path, so the socket is a file in the temporary folder and goes away with it.
    QString serverName() const { return QDir(dir.path()).filePath(QStringLiteral("instance.sock")); }
};

TEST(SingleInstance, ASecondCopyFindsTheFirstAndAsksItToShowItself)
{
    Folder folder;
    SingleInstance first(folder.lockPath(), folder.serverName());
    ASSERT_EQ(first.claim(), Claim::primary);
    // The spy has to be in place before the second copy asks. Both copies live on this thread, and
    // wait runs the event loop that lets the first one answer.
    QSignalSpy activations(&first, &SingleInstance::activationRequested);

    SingleInstance second(folder.lockPath(), folder.serverName());
    EXPECT_EQ(second.claim(), Claim::secondary);
    EXPECT_TRUE(second.activateRunningInstance());
    EXPECT_TRUE(activations.wait(2000));
    EXPECT_EQ(activations.count(), 1);
}

TEST(SingleInstance, SeparateDataFoldersDoNotMeet)
{
    Folder one;
    Folder two;
    // The names are derived from the lock paths here. Were they equal, the second copy would meet
    // the first one's server despite its own lock.
    SingleInstance first(one.lockPath(), SingleInstance::serverNameFor(one.lockPath()));
    SingleInstance second(two.lockPath(), SingleInstance::serverNameFor(two.lockPath()));
    EXPECT_NE(SingleInstance::serverNameFor(one.lockPath()), SingleInstance::serverNameFor(two.lockPath()));
    EXPECT_EQ(first.claim(), Claim::primary);
    EXPECT_EQ(second.claim(), Claim::primary);
}

TEST(SingleInstance, TheLockIsFreeAgainOnceTheFirstCopyEnds)
{
    Folder folder;
    {
        SingleInstance first(folder.lockPath(), folder.serverName());
        // The end of this block destroys the first copy, which must let go of the lock without any
        // further call.
        ASSERT_EQ(first.claim(), Claim::primary);
    }
    SingleInstance next(folder.lockPath(), folder.serverName());
    EXPECT_EQ(next.claim(), Claim::primary);
}

TEST(SingleInstance, ALockLeftByADeadProcessIsTakenOver)
{
    Folder folder;
    QDir().mkpath(QFileInfo(folder.lockPath()).absolutePath());
    // A process that has ended: its id names nobody any more.
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // process.
    if (child == 0)
        ::_exit(0);
    // After a failed fork, waitpid would be given -1 and wait for any child. The wait itself is
    // needed because an ended child keeps its process id until it is reaped.
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    QFile lock(folder.lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    // The lock names the process id, an application name and the host. The host has to be this
    // one, since a process id can be looked up only on its own machine.
    lock.write(QByteArray::number(qint64(child)) + "\nglimora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    // And the socket file that copy left behind.
    QFile socket(folder.serverName());
    // An ordinary file stands in the socket's place. Binding to a path that exists fails, so the
    // claim has to clear it before it can listen.
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();

    SingleInstance next(folder.lockPath(), folder.serverName());
    ASSERT_EQ(next.claim(), Claim::primary);
    QSignalSpy activations(&next, &SingleInstance::activationRequested);
    // A third copy shows that the lock taken over is really held and that the new server answers
    // at the old path.
    SingleInstance later(folder.lockPath(), folder.serverName());
    EXPECT_EQ(later.claim(), Claim::secondary);
    EXPECT_TRUE(later.activateRunningInstance());
    EXPECT_TRUE(activations.wait(2000));
}

TEST(SingleInstance, NobodyListeningMeansNoActivation)
{
    Folder folder;
    SingleInstance lone(folder.lockPath(), folder.serverName());
    // This copy never claims, so no server listens at the name.
    EXPECT_FALSE(lone.activateRunningInstance(200));
}

} // namespace
} // namespace glimora
