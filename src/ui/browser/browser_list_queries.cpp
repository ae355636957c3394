/*
 * Runs list queries and search index work on a one-thread pool, in the order they were queued, so
 * the index needs no lock. A generation number raised by start and cancel decides whether a
 * waiting query still runs and whether a finished one is reported. Results return to this object's
 * thread through the future's continuation.
 */
#include "ui/browser/browser_list_queries.h"

#include "library/capture_row_lookup.h"

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace glimora {

BrowserListQueries::BrowserListQueries(QObject *parent)
    : QObject(parent)
{
    pool_.setMaxThreadCount(1);
}

BrowserListQueries::~BrowserListQueries()
{
    cancel();
    // Queued tasks use index_ through this object, so they must end before its members are
    // destroyed.
    pool_.waitForDone();
}

void BrowserListQueries::start(CaptureListQuery query)
{
    const quint64 generation = ++generation_;
    latest_->store(generation);
    pending_ = true;
    QtConcurrent::run(&pool_,
                      [this, query = std::move(query), latest = latest_,
                       generation]() -> std::optional<CaptureListQuery::Result> {
                          if (latest->load() != generation)
                              return std::nullopt;
                          CaptureListQuery::Result result = query.run(index_);
                          // The view looks up the rows of the list it shows.
                          CaptureRowLookup::prepare(result.shown.value_or(result.visible));
                          return result;
                      })
        .then(this, [this, generation](const std::optional<CaptureListQuery::Result> &result) {
            if (!result)
                return;
            // The query may have been overtaken while it ran, after the worker's own check: if 3
            // finishes once 4 has started, its prepared rows are dropped and nothing is emitted.
            if (generation != generation_) {
                CaptureRowLookup::forget(result->shown.value_or(result->visible));
                return;
            }
            pending_ = false;
            Q_EMIT finished(*result);
        });
}

void BrowserListQueries::prepareSearch(QList<Capture> candidates, MetadataFileContents::Entries entries)
{
    pool_.start([this, candidates = std::move(candidates), entries = std::move(entries)] {
        index_.update(candidates, entries);
    });
}

void BrowserListQueries::releaseSearch()
{
    pool_.start([this] { index_ = CaptureSearchIndex(); });
}

void BrowserListQueries::cancel()
{
    ++generation_;
    latest_->store(generation_);
    pending_ = false;
}

} // namespace glimora
