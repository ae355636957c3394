// Replaying the move journal: the records of captures that a move or a
// project deletion carried to new paths in a run that ended before it could
// write them (a kill, a power cut) follow their files at the next launch.

#include "library/library_view_model.h"

#include "foundation/log.h"
#include "platform/file_identity.h"
#include "services/metadata_store.h"

#include <QHash>
#include <QSet>
#include <utility>

namespace glimora {

void LibraryViewModel::replayMoveJournal()
{
    if (!rootURL_ || moveJournalReplayedFor_ == rootURL_)
        return;
    moveJournalReplayedFor_ = rootURL_;
    const QString root = Capture::standardizedPath(rootURL_->toLocalFile());
    QList<FileMoveJournal::Page> pages = moveJournal_.pages();
    // Pages of another library folder wait for its next first scan.
    pages.removeIf([&root](const FileMoveJournal::Page &page) { return page.libraryFolder != root; });
    if (pages.isEmpty())
        return;

    // A move keeps a file's inode and size. Captures that share both (hard
    // links) cannot tell which of them a record belongs to.
    using Identity = std::pair<quint64, qint64>;
    QHash<Identity, const Capture *> byIdentity;
    QSet<Identity> shared;
    for (const Capture &capture : std::as_const(captures_)) {
        if (!capture.fileID)
            continue;
        const Identity identity{*capture.fileID, capture.fileSize};
        if (byIdentity.contains(identity))
            shared.insert(identity);
        else
            byIdentity.insert(identity, &capture);
    }

    int carried = 0;
    metadata_->performBatch([&] {
        for (const FileMoveJournal::Page &page : std::as_const(pages)) {
            for (const FileMoveJournal::Entry &entry : page.entries) {
                // Carried already (or never had a record), or the file never
                // left: whatever is at the old path keeps the record there.
                if (!metadata_->entries().contains(entry.path) || FileIdentity::of(entry.path))
                    continue;
                const Identity identity{entry.fileID, entry.fileSize};
                const Capture *capture = shared.contains(identity) ? nullptr : byIdentity.value(identity);
                // A record at the new path was made there since: it stays.
                if (!capture || metadata_->entries().contains(capture->id))
                    continue;
                metadata_->moveMetadata(entry.path, capture->id);
                ++carried;
            }
        }
    });
    if (carried > 0) {
        qCInfo(Log::library).noquote()
            << QStringLiteral("The records of %1 captures moved before the last run ended followed their files").arg(carried);
        // Written before the pages go, so that a kill now loses nothing.
        metadata_->save();
    }
    moveJournal_.remove(pages);
}

} // namespace glimora
