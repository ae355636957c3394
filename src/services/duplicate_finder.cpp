#include "services/duplicate_finder.h"

#include "model/capture_date.h"
#include "services/file_hash_store.h"

#include <QHash>
#include <QPromise>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <vector>

namespace glimora {

DuplicateFinder::DuplicateFinder(std::shared_ptr<FileHashStore> hashes, int readers)
    : hashes_(std::move(hashes))
    , executor_(QStringLiteral("com.tessoma.GlimoraPro.duplicate-finder"))
{
    readers_.setObjectName(QStringLiteral("com.tessoma.GlimoraPro.duplicate-readers"));
    readers_.setMaxThreadCount(readers > 0 ? readers : std::max(1, QThread::idealThreadCount()));
}

DuplicateFinder::~DuplicateFinder() = default;

std::optional<QStringList> DuplicateFinder::digestsOf(const QList<const Capture *> &candidates,
                                                      const std::function<bool()> &isCanceled)
{
    QStringList digests = hashes_->cachedDigests(candidates).result();
    std::vector<qsizetype> unread;
    for (qsizetype index = 0; index < digests.size(); ++index) {
        if (digests[index].isEmpty())
            unread.push_back(index);
    }

    // Each reader takes the next file nobody has started, until none is left
    // or the check is cancelled; every slot is written by one reader only.
    std::vector<FileDigestResult> made(unread.size());
    std::vector<char> done(unread.size(), 0);
    std::atomic<size_t> next = 0;
    std::atomic<bool> stopped = false;
    const FileHashStore::Hasher &hasher = hashes_->hasher();
    const auto read = [&] {
        for (size_t slot = next++; slot < unread.size(); slot = next++) {
            if (stopped || isCanceled()) {
                stopped = true;
                return;
            }
            made[slot] = hasher(FileHashStore::pathToRead(*candidates[unread[slot]]));
            done[slot] = 1;
        }
    };
    const int readerCount = int(std::min<size_t>(size_t(readers_.maxThreadCount()), unread.size()));
    for (int reader = 1; reader < readerCount; ++reader)
        readers_.start(read);
    if (readerCount > 0)
        read(); // this thread is one of the readers
    readers_.waitForDone();

    // The digests made are kept, whether or not the check goes on.
    QList<std::pair<const Capture *, QString>> recorded;
    for (size_t slot = 0; slot < unread.size(); ++slot) {
        if (!done[slot] || !made[slot].ok())
            continue; // not read, or unreadable now: left out of every group
        digests[unread[slot]] = made[slot].digest;
        recorded.append({candidates[unread[slot]], made[slot].digest});
    }
    hashes_->record(recorded).waitForFinished();
    if (stopped || isCanceled())
        return std::nullopt;
    return digests;
}

QFuture<QList<DuplicateGroup>> DuplicateFinder::findDuplicates(const QList<Capture> &captures)
{
    return executor_.submit<QList<DuplicateGroup>>([this, captures](QPromise<QList<DuplicateGroup>> &promise) {
        // Same-size candidates, each size group in input order; sizes in the
        // order they first appear. One path is one file, however often it is
        // listed (the Desktop folder may be the library folder): a file is
        // never its own duplicate.
        QList<qint64> sizes;
        QHash<qint64, QList<const Capture *>> bySize;
        QSet<QString> paths;
        for (const Capture &capture : captures) {
            if (capture.fileSize <= 0)
                continue;
            if (paths.contains(capture.id))
                continue;
            paths.insert(capture.id);
            auto &group = bySize[capture.fileSize];
            if (group.isEmpty())
                sizes.append(capture.fileSize);
            group.append(&capture);
        }
        QList<const Capture *> candidates;
        for (const qint64 size : sizes) {
            const auto &group = bySize[size];
            if (group.size() >= 2)
                candidates.append(group);
        }
        if (promise.isCanceled())
            return;
        const std::optional<QStringList> candidateDigests =
            digestsOf(candidates, [&promise] { return promise.isCanceled(); });
        if (!candidateDigests)
            return; // no result; the digests made so far stay cached

        // Groups in the order of their first member among the candidates,
        // each list made at its size first: grown by appending, a group of
        // thousands of copies kept up to twice the room its members take.
        QList<QString> digests;
        QHash<QString, qsizetype> memberCounts;
        for (const QString &digest : *candidateDigests) {
            if (digest.isEmpty())
                continue; // unreadable now: left out of every group
            qsizetype &count = memberCounts[digest];
            if (count++ == 0)
                digests.append(digest);
        }
        QHash<QString, QList<Capture>> byDigest;
        byDigest.reserve(memberCounts.size());
        for (qsizetype index = 0; index < candidates.size(); ++index) {
            const QString &digest = (*candidateDigests)[index];
            if (digest.isEmpty())
                continue;
            auto &members = byDigest[digest];
            if (members.isEmpty())
                members.reserve(memberCounts.value(digest));
            members.append(*candidates[index]);
        }

        QList<DuplicateGroup> groups;
        for (const QString &digest : digests) {
            // Taken out rather than copied: sorting a shared list would copy every member.
            QList<Capture> members = byDigest.take(digest);
            if (members.size() < 2)
                continue;
            std::stable_sort(members.begin(), members.end(), [](const Capture &a, const Capture &b) {
                return captureDate(a) < captureDate(b);
            });
            groups.append(DuplicateGroup{digest, std::move(members)});
        }
        std::sort(groups.begin(), groups.end(), [](const DuplicateGroup &a, const DuplicateGroup &b) {
            const qint64 freedA = a.reclaimableBytes();
            const qint64 freedB = b.reclaimableBytes();
            if (freedA != freedB)
                return freedA > freedB;
            return a.hash < b.hash;
        });
        promise.addResult(groups);
    });
}

} // namespace glimora
