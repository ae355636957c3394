#include "library/capture_row_lookup.h"

#include "library/free_on_worker.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace glimora::CaptureRowLookup {

namespace {

struct Prepared {
    QList<Capture> captures;
    Lookup lookup;
    // Handed back by a view rather than made for a result.
    bool handedBack = false;
};

// A result overtaken before it was shown is dropped with the oldest.
constexpr size_t keptLists = 2;

std::mutex preparedMutex;
std::vector<Prepared> prepared; // oldest first

// Moves out the entries whose list nobody else holds any longer (a result
// dropped before it was shown, say when its window closed): their rows can
// never be taken, and each would keep a whole list alive. Under the lock.
void takeUnheld(std::vector<Prepared> &dropped)
{
    for (auto it = prepared.begin(); it != prepared.end();) {
        if (it->captures.isDetached()) {
            dropped.push_back(std::move(*it));
            it = prepared.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

Rows of(const QList<Capture> &captures)
{
    Rows rows;
    rows.reserve(captures.size());
    for (qsizetype row = 0; row < captures.size(); ++row)
        rows.insert(captures.at(row).id, int(row));
    return rows;
}

namespace {

// Adds an entry, the oldest giving way; returns what was dropped, to be
// freed outside the lock.
std::vector<Prepared> keep(Prepared entry)
{
    std::vector<Prepared> dropped;
    std::lock_guard lock(preparedMutex);
    takeUnheld(dropped);
    if (prepared.size() >= keptLists) {
        dropped.push_back(std::move(prepared.front()));
        prepared.erase(prepared.begin());
    }
    prepared.push_back(std::move(entry));
    return dropped;
}

} // namespace

void prepare(const QList<Capture> &captures)
{
    if (captures.size() < preparedFrom)
        return;
    // Whatever gives way is freed here, on the worker.
    keep(Prepared{ captures, Lookup{ of(captures), captureIDs(captures) } });
}

void handBack(const QList<Capture> &captures, Lookup lookup)
{
    if (captures.size() < preparedFrom)
        return;
    std::vector<Prepared> dropped = keep(Prepared{ captures, std::move(lookup), true });
    if (!dropped.empty())
        freeOnWorker(std::move(dropped));
}

namespace {

// The entry of this very list, taken out; with the entries nobody holds,
// which are freed on a worker.
std::optional<Prepared> takePrepared(const QList<Capture> &captures, bool handedBackToo)
{
    std::optional<Prepared> found;
    std::vector<Prepared> dropped;
    {
        std::lock_guard lock(preparedMutex);
        takeUnheld(dropped);
        const auto entry = std::find_if(prepared.begin(), prepared.end(), [&](const Prepared &candidate) {
            return candidate.captures.isSharedWith(captures) && candidate.captures.size() == captures.size();
        });
        if (entry != prepared.end() && captures.size() >= preparedFrom && (handedBackToo || !entry->handedBack)) {
            found = std::move(*entry);
            prepared.erase(entry);
        }
    }
    if (!dropped.empty())
        freeOnWorker(std::move(dropped));
    return found;
}

} // namespace

std::optional<Lookup> take(const QList<Capture> &captures)
{
    std::optional<Prepared> found = takePrepared(captures, true);
    if (!found)
        return std::nullopt;
    return std::move(found->lookup);
}

void forget(const QList<Capture> &captures)
{
    if (std::optional<Prepared> found = takePrepared(captures, false))
        freeOnWorker(std::move(*found));
}

} // namespace glimora::CaptureRowLookup
