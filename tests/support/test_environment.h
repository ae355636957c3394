#pragma once

#include <QTemporaryDir>

namespace glimora::test {

// Points HOME and the XDG folders of this test process at a fresh temporary
// folder, so that no test reads or writes the real user's files.
class IsolatedEnvironment {
public:
    IsolatedEnvironment();
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace glimora::test
