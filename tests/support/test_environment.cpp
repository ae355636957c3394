#include "test_environment.h"

#include <QDir>
#include <QFile>

namespace glimora::test {

IsolatedEnvironment::IsolatedEnvironment()
{
    const QString base = dir_.path();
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
    QFile::setPermissions(base + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace glimora::test
