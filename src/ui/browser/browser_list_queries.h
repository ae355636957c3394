#pragma once

#include "library/capture_list_query.h"
#include "library/capture_search_index.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace glimora {

// Works out the browser's capture lists for a search off the GUI thread,
// one query at a time: keystrokes arrive faster than results, so a query
// overtaken while it waits is skipped, and only the latest query's result
// is handed back. The worker keeps the search texts of the list it last
// searched, so that the next keystroke in the same list only scans them.
class BrowserListQueries : public QObject {
    Q_OBJECT
public:
    explicit BrowserListQueries(QObject *parent = nullptr);
    ~BrowserListQueries() override;

    void start(CaptureListQuery query);
    // Builds the search texts of `candidates` on the worker ahead of the
    // first key, so that the first letter typed into a long list is
    // searched as fast as the next ones.
    void prepareSearch(QList<Capture> candidates, MetadataFileContents::Entries entries);
    // Drops the search texts kept for the next keystroke, after the queries
    // queued before: once a search has ended they would only keep the list
    // they were made for (and the records they read) alive after the
    // library has moved on.
    void releaseSearch();
    // Drops the query under way: its lists have been worked out otherwise
    // or are no longer wanted.
    void cancel();
    bool isPending() const { return pending_; }

Q_SIGNALS:
    // The latest query's lists, on the GUI thread.
    void finished(const CaptureListQuery::Result &result);

private:
    // Read and changed only by the pool's tasks, which run one at a time.
    CaptureSearchIndex index_;
    QThreadPool pool_;
    // The generation of the latest query, read by the worker to skip a
    // query that was overtaken while it waited.
    std::shared_ptr<std::atomic<quint64>> latest_ = std::make_shared<std::atomic<quint64>>(0);
    quint64 generation_ = 0;
    bool pending_ = false;
};

} // namespace glimora
