#include "services/duplicate_finder.h"

#include "model/capture_date.h"
#include "services/file_hash_store.h"

#include <QHash>
#include <QPromise>
#include <QSet>
#include <algorithm>

namespace glimora {

DuplicateFinder::DuplicateFinder(std::shared_ptr<FileHashStore> hashes)
    : hashes_(std::move(hashes))
    , executor_(QStringLiteral("com.tessoma.GlimoraPro.duplicate-finder"))
{
}

DuplicateFinder::~DuplicateFinder() = default;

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

        QList<QString> digests;
        QHash<QString, QList<Capture>> byDigest;
        for (const qint64 size : sizes) {
            const auto &group = bySize[size];
            if (group.size() < 2)
                continue;
            for (const Capture *capture : group) {
                if (promise.isCanceled())
                    return; // no result; the digests made so far stay cached
                const FileDigestResult digest = hashes_->hashFor(*capture).result();
                if (!digest.ok())
                    continue; // unreadable now: left out of every group
                auto &members = byDigest[digest.digest];
                if (members.isEmpty())
                    digests.append(digest.digest);
                members.append(*capture);
            }
        }

        QList<DuplicateGroup> groups;
        for (const QString &digest : digests) {
            QList<Capture> members = byDigest.value(digest);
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
