#pragma once

#include "services/duplicate_group.h"
#include "services/serial_executor.h"

#include <QFuture>
#include <QList>
#include <QStringList>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>

namespace glimora {

class FileHashStore;

// Finds the groups of byte-for-byte identical capture files. Only files that
// share their size with another file are digested: those the digest cache
// knows are not read, the others are read once each by a bounded set of
// readers (one per core by default) and their digests recorded in the cache
// in one step. An actor: checks run one at a time on its own worker.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::shared_ptr<FileHashStore> hashes, int readers = 0);
    ~DuplicateFinder();

    DuplicateFinder(const DuplicateFinder &) = delete;
    DuplicateFinder &operator=(const DuplicateFinder &) = delete;

    const std::shared_ptr<FileHashStore> &hashes() const { return hashes_; }

    // The duplicate groups among `captures`: the groups that free the most
    // bytes first (then by digest), each group's captures oldest first.
    // Cancelling the future starts no further file (the readers finish the
    // ones they are reading): the check then ends cancelled with no result,
    // and the digests made so far stay cached.
    // A file that cannot be read takes part in no group; a path listed more
    // than once is examined once, as its first listing.
    QFuture<QList<DuplicateGroup>> findDuplicates(const QList<Capture> &captures);

private:
    // The digests of the candidates, in order (empty where unreadable);
    // nothing when cancelled.
    std::optional<QStringList> digestsOf(const QList<const Capture *> &candidates,
                                         const std::function<bool()> &isCanceled);

    std::shared_ptr<FileHashStore> hashes_;
    QThreadPool readers_;
    // Last, so that a running check ends before the store reference goes.
    SerialExecutor executor_;
};

} // namespace glimora
