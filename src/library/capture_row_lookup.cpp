#include "library/capture_row_lookup.h"

#include <mutex>
#include <utility>
#include <vector>

namespace glimora::CaptureRowLookup {

namespace {

struct Prepared {
    QList<Capture> captures;
    Rows rows;
};

// A result overtaken before it was shown is dropped with the oldest.
constexpr size_t keptLists = 2;

std::mutex preparedMutex;
std::vector<Prepared> prepared; // oldest first

} // namespace

Rows of(const QList<Capture> &captures)
{
    Rows rows;
    rows.reserve(captures.size());
    for (qsizetype row = 0; row < captures.size(); ++row)
        rows.insert(captures.at(row).id, int(row));
    return rows;
}

void prepare(const QList<Capture> &captures)
{
    if (captures.size() < preparedFrom)
        return;
    Prepared made{ captures, of(captures) };
    std::optional<Prepared> dropped;
    {
        std::lock_guard lock(preparedMutex);
        if (prepared.size() >= keptLists) {
            dropped = std::move(prepared.front());
            prepared.erase(prepared.begin());
        }
        prepared.push_back(std::move(made));
    }
    // Dropped here, on the worker, outside the lock.
}

std::optional<Rows> take(const QList<Capture> &captures)
{
    if (captures.size() < preparedFrom)
        return std::nullopt;
    std::optional<Prepared> found;
    {
        std::lock_guard lock(preparedMutex);
        for (auto it = prepared.begin(); it != prepared.end(); ++it) {
            if (it->captures.isSharedWith(captures) && it->captures.size() == captures.size()) {
                found = std::move(*it);
                prepared.erase(it);
                break;
            }
        }
    }
    if (!found)
        return std::nullopt;
    return std::move(found->rows);
}

} // namespace glimora::CaptureRowLookup
