#pragma once

#include <QTemporaryDir>

namespace glimora::test {

// Points HOME and the XDG folders of this test process at a fresh temporary
// folder, so that no test reads or writes the real user's files. Once
// `isolateEachTest` is called, every test then gets folders of its own below
// it, so that store files one test writes are never read by the next.
class IsolatedEnvironment {
public:
    IsolatedEnvironment();
    QString root() const { return dir_.path(); }

    // Gives each following test its own HOME and XDG folders (a gtest
    // listener; call after InitGoogleTest). The folders of finished tests
    // are kept until the process ends, as a shared cache may still name one.
    void isolateEachTest();

private:
    QTemporaryDir dir_;
};

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and
// XDG_RUNTIME_DIR at fresh folders below `base`.
void pointHomeAndXdgFoldersAt(const QString &base);

} // namespace glimora::test
