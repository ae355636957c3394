#pragma once

#include "services/software_updater.h"

#include <QStringList>

namespace glimora::test {

// An updater that records what it is asked. `start` behaves like the real
// one: only the first call while not started has an effect.
class FakeSoftwareUpdater final : public SoftwareUpdater {
public:
    void start() override;
    void checkForUpdates() override;
    bool canCheckForUpdates() const override { return canCheck; }
    bool automaticallyChecksForUpdates() const override { return automaticChecks; }
    void setAutomaticallyChecksForUpdates(bool enabled) override { automaticChecks = enabled; }

    bool canCheck = true;
    bool automaticChecks = false;
    bool hasStarted = false;
    int startCalls = 0;    // every call to start()
    int effectiveStarts = 0; // calls that started the updater
    int checks = 0;
    QStringList calls;     // "start" and "check", in order
};

} // namespace glimora::test
