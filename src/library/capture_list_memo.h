#pragma once

#include "library/free_on_worker.h"
#include "model/capture.h"

#include <QList>
#include <algorithm>
#include <utility>
#include <vector>

namespace glimora {

// The last few results of one list operation, by request. A result that is
// a new selection or order of captures is a new list, and building it copies
// every capture into it; the browser asks for the same list again on every
// redraw, so handing out the kept result (shared, not copied) spares that.
// `Key` says everything the result depends on and compares with ==; a key
// that holds an input list compares it by its storage, which the key keeps
// alive, so no other list can come to share it.
template <typename Key>
class CaptureListMemo {
public:
    explicit CaptureListMemo(size_t capacity = 6)
        : capacity_(capacity)
    {
    }

    // The kept result for the key, else null; a hit becomes the newest.
    const QList<Capture> *find(const Key &key)
    {
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const auto &entry) { return entry.first == key; });
        if (found == entries_.end())
            return nullptr;
        std::rotate(found, found + 1, entries_.end());
        return &entries_.back().second;
    }

    const QList<Capture> &insert(Key key, QList<Capture> result)
    {
        if (entries_.size() >= capacity_) {
            release(std::move(entries_.front()));
            entries_.erase(entries_.begin());
        }
        entries_.emplace_back(std::move(key), std::move(result));
        return entries_.back().second;
    }

    void clear() { release(std::exchange(entries_, {})); }

private:
    // A long result dropped is freed on a worker.
    template <typename Dropped>
    static void release(Dropped &&dropped)
    {
        if (capturesIn(dropped) >= longList)
            freeOnWorker(std::forward<Dropped>(dropped));
    }
    static qsizetype capturesIn(const std::pair<Key, QList<Capture>> &entry) { return entry.second.size(); }
    static qsizetype capturesIn(const std::vector<std::pair<Key, QList<Capture>>> &entries)
    {
        qsizetype count = 0;
        for (const auto &entry : entries)
            count += entry.second.size();
        return count;
    }

    static constexpr qsizetype longList = 1'000;

    size_t capacity_;
    // Oldest first.
    std::vector<std::pair<Key, QList<Capture>>> entries_;
};

} // namespace glimora
