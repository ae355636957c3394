#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace glimora {

// Hands a worker thread's count of finished items to `receiver` while the
// thread runs: the receiver polls the count every 50 ms and hears it when it
// changed. Polling stops when the thread finishes, before any queued
// connection made to the thread's finished() after this call arrives, and
// ends with the receiver, so nothing reaches a receiver that is gone.
void pollWorkerProgress(QThread *thread, QObject *receiver, std::shared_ptr<const std::atomic<int>> done,
                        std::function<void(int done)> progress);

} // namespace glimora
