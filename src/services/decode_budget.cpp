/*
 * Grants bytes under one mutex: a lease's constructor blocks until its share fits, and its
 * destructor returns that same share and wakes the waiters.
 */
#include "services/decode_budget.h"

#include <algorithm>

namespace glimora {

DecodeBudget::Lease::Lease(DecodeBudget &budget, qint64 bytes)
    : budget_(budget), bytes_(budget.acquire(bytes))
{
}

DecodeBudget::Lease::~Lease()
{
    budget_.release(bytes_);
}

qint64 DecodeBudget::inUse() const
{
    QMutexLocker locker(&mutex_);
    return inUse_;
}

int DecodeBudget::waiting() const
{
    QMutexLocker locker(&mutex_);
    return waiting_;
}

qint64 DecodeBudget::acquire(qint64 bytes)
{
    // At capacity 100, a request for 250 becomes 100 and waits until inUse_ is 0.
    const qint64 share = std::clamp<qint64>(bytes, 0, capacity_);
    QMutexLocker locker(&mutex_);
    while (inUse_ + share > capacity_) {
        ++waiting_;
        released_.wait(&mutex_);
        --waiting_;
    }
    inUse_ += share;
    return share;
}

void DecodeBudget::release(qint64 bytes)
{
    {
        QMutexLocker locker(&mutex_);
        inUse_ -= bytes;
    }
    // Wakes all, since waiters want different amounts and the one woken alone might not fit.
    released_.wakeAll();
}

} // namespace glimora
