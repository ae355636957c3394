#include "ui/kit/latest_job.h"

#include <QThreadPool>

namespace glimora {

QThreadPool &summaryWorkers()
{
    // Never destroyed: a job may still run while the application ends, and
    // its thread goes with the process.
    static QThreadPool *const workers = [] {
        auto *pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        return pool;
    }();
    return *workers;
}

} // namespace glimora
