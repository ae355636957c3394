#pragma once

#include <QMutex>
#include <QWaitCondition>
#include <QtGlobal>

namespace glimora {

// Bounds the memory that image decodes running at the same time may hold.
// Each decode asks for its estimated bytes before it starts and gives them
// back when it ends; a decode that does not fit waits until enough running
// decodes have finished. A request above the capacity is taken as the whole
// capacity, so it runs alone rather than never.
class DecodeBudget {
public:
    explicit DecodeBudget(qint64 capacityBytes) : capacity_(capacityBytes) {}

    // Holds its share of the budget for as long as it lives.
    class Lease {
    public:
        Lease(DecodeBudget &budget, qint64 bytes);
        ~Lease();
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;

    private:
        DecodeBudget &budget_;
        qint64 bytes_;
    };

    qint64 capacity() const { return capacity_; }
    qint64 inUse() const;
    // Decodes waiting for room right now.
    int waiting() const;

private:
    qint64 acquire(qint64 bytes);
    void release(qint64 bytes);

    const qint64 capacity_;
    mutable QMutex mutex_;
    QWaitCondition released_;
    qint64 inUse_ = 0;
    int waiting_ = 0;
};

} // namespace glimora
