#pragma once

#include "services/duplicate_group.h"
#include "services/serial_executor.h"

#include <QFuture>
#include <QList>
#include <memory>

namespace glimora {

class FileHashStore;

// Finds the groups of byte-for-byte identical capture files. Only files that
// share their size with another file are digested, through the digest cache,
// one file at a time. An actor: checks run one at a time on its own worker.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::shared_ptr<FileHashStore> hashes);
    ~DuplicateFinder();

    DuplicateFinder(const DuplicateFinder &) = delete;
    DuplicateFinder &operator=(const DuplicateFinder &) = delete;

    const std::shared_ptr<FileHashStore> &hashes() const { return hashes_; }

    // The duplicate groups among `captures`: the groups that free the most
    // bytes first (then by digest), each group's captures oldest first.
    // Cancelling the future stops the check before the next file: it then
    // ends cancelled with no result, and the digests made so far stay cached.
    // A file that cannot be read takes part in no group; a path listed more
    // than once is examined once, as its first listing.
    QFuture<QList<DuplicateGroup>> findDuplicates(const QList<Capture> &captures);

private:
    std::shared_ptr<FileHashStore> hashes_;
    // Last, so that a running check ends before the store reference goes.
    SerialExecutor executor_;
};

} // namespace glimora
