/*
 * Records each request in counters and in one ordered list, so tests can check both totals and
 * sequence.
 */
#include "support/fake_software_updater.h"

namespace glimora::test {

void FakeSoftwareUpdater::start()
{
    ++startCalls;
    calls.append(QStringLiteral("start"));
    if (hasStarted)
        return;
    hasStarted = true;
    ++effectiveStarts;
}

void FakeSoftwareUpdater::checkForUpdates()
{
    ++checks;
    calls.append(QStringLiteral("check"));
}

} // namespace glimora::test
