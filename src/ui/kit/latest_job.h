#pragma once

#include "library/future_outcome.h"

#include <QFuture>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace glimora {

// The one worker thread on which views work out summaries of large lists
// (a selection of tens of thousands of captures) away from the GUI thread.
QThreadPool &summaryWorkers();

// Runs a view's summary jobs off the GUI thread and hands back only the
// latest job's result, on the GUI thread, while the owner lives: a result
// overtaken by a newer job is dropped, and a job overtaken before it
// started is skipped. A job works on copies (implicitly shared lists) and
// must not touch its owner. Held as a member of its owner: a job's ending
// is handed over by a child of the owner, which goes with it.
class LatestJob {
public:
    explicit LatestJob(QObject *owner) : owner_(owner) {}
    ~LatestJob() { cancel(); }
    LatestJob(const LatestJob &) = delete;
    LatestJob &operator=(const LatestJob &) = delete;

    template <typename Result>
    void start(std::function<Result()> job, std::function<void(const Result &)> done)
    {
        const quint64 generation = ++generation_;
        latest_->store(generation);
        pending_ = true;
        QFuture<std::optional<Result>> run =
            QtConcurrent::run(&summaryWorkers(),
                              [job = std::move(job), latest = latest_, generation]() -> std::optional<Result> {
                                  if (latest->load() != generation)
                                      return std::nullopt;
                                  return job();
                              });
        // Through a watcher that goes with the owner, not `then(owner_, …)`:
        // Qt 6.4 runs that continuation into an owner being destroyed.
        whenEnded(run, owner_,
                  [this, latest = latest_, generation,
                   done = std::move(done)](FutureOutcome<std::optional<Result>> ended) {
                      if (latest->load() != generation || !ended.result || !*ended.result)
                          return;
                      pending_ = false;
                      done(**ended.result);
                  });
    }

    // Drops the job under way: its result is no longer wanted.
    void cancel()
    {
        latest_->store(++generation_);
        pending_ = false;
    }
    bool isPending() const { return pending_; }

private:
    QObject *owner_;
    // Shared with the jobs, so a job outliving its owner reads it safely.
    std::shared_ptr<std::atomic<quint64>> latest_ = std::make_shared<std::atomic<quint64>>(0);
    quint64 generation_ = 0;
    bool pending_ = false;
};

} // namespace glimora
