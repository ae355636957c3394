/*
 * Redirects the home and XDG variables into a temporary folder, first for the whole process and
 * then, through a gtest listener, into a new numbered folder as each test starts. The variables
 * belong to the process, so the latest call decides where later lookups go.
 */
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace glimora::test {

void pointHomeAndXdgFoldersAt(const QString &base)
{
    const auto makeAndSet = [&](const char *variable, const QString &sub) {
        const QString path = base + "/" + sub;
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    };
    makeAndSet("HOME", "home");
    makeAndSet("XDG_CONFIG_HOME", "home/.config");
    makeAndSet("XDG_DATA_HOME", "home/.local/share");
    makeAndSet("XDG_CACHE_HOME", "home/.cache");
    makeAndSet("XDG_RUNTIME_DIR", "runtime");
    // The XDG specification demands that only the owner can access the runtime folder.
    QFile::setPermissions(base + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

IsolatedEnvironment::IsolatedEnvironment()
{
    pointHomeAndXdgFoldersAt(dir_.path());
}

namespace {

class PerTestFolders : public ::testing::EmptyTestEventListener {
public:
    explicit PerTestFolders(QString root) : root_(std::move(root)) {}

    void OnTestStart(const ::testing::TestInfo &) override
    {
        // Counted up before use, so the first test gets "test-1".
        pointHomeAndXdgFoldersAt(root_ + QStringLiteral("/test-%1").arg(++started_));
    }

private:
    QString root_;
    int started_ = 0;
};

} // namespace

// gtest's listener list takes ownership of the appended object and deletes it.
void IsolatedEnvironment::isolateEachTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestFolders(dir_.path()));
}

} // namespace glimora::test
