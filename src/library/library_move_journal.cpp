// The move journal: every piece of work that moves capture files with
// records notes them first, and the records of captures that a move, a
// rename, a rule or a project deletion carried to new paths in a run that
// ended before it could write them (a kill, a power cut) follow their files
// at the next launch.

#include "library/library_view_model.h"

#include "foundation/log.h"
#include "platform/file_identity.h"
#include "services/metadata_store.h"

#include <QHash>
#include <QSet>
#include <utility>

namespace glimora {

namespace {

bool isBeneath(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && path.size() > folder.size() + 1 && path.startsWith(folder)
           && path.at(folder.size()) == QLatin1Char('/') && Capture::standardizedPath(path) == path;
}

// Whether the file a capture lists is the one an entry noted: a move or a
// rename keeps its device, inode, size and modification time; a file made
// since that was given a freed inode does not keep them all.
bool isNotedFile(const FileMoveJournal::Entry &entry, const Capture &capture)
{
    const std::optional<FileIdentity> now = FileIdentity::of(capture.id);
    return now && now->isRegularFile && now->device == entry.device && now->inode == entry.fileID
           && now->size == entry.fileSize && now->modifiedAt == entry.modifiedAt;
}

} // namespace

bool LibraryViewModel::noteFilesAboutToMove(const QList<Capture> &captures)
{
    if (!rootURL_)
        return true;
    const std::optional<QString> refusal = moveJournal_.record(captures, rootURL_->toLocalFile());
    if (refusal)
        setErrorMessage(refusal);
    return !refusal;
}

void LibraryViewModel::replayMoveJournal()
{
    if (!rootURL_ || moveJournalReplayedFor_ == rootURL_)
        return;
    moveJournalReplayedFor_ = rootURL_;
    const QString root = Capture::standardizedPath(rootURL_->toLocalFile());
    // Pages of another library folder wait for its next first scan.
    const QList<FileMoveJournal::Page> pages = moveJournal_.pages(root);
    if (pages.isEmpty())
        return;
    // Only records of this library's files, and of the Desktop folder it
    // moves screenshots in from, are carried: a page names the paths, the
    // model says which folders they may be in.
    const QString desktop = desktopScopedURL_ ? Capture::standardizedPath(desktopScopedURL_->toLocalFile()) : QString();

    // Captures that share an inode and a size (hard links) cannot tell
    // which of them a record belongs to.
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
                if (!isBeneath(entry.path, root) && !isBeneath(entry.path, desktop))
                    continue;
                // Carried already (or never had a record), or the file never
                // left: whatever is at the old path keeps the record there.
                if (!metadata_->entries().contains(entry.path) || FileIdentity::of(entry.path))
                    continue;
                const Identity identity{entry.fileID, entry.fileSize};
                const Capture *capture = shared.contains(identity) ? nullptr : byIdentity.value(identity);
                // A record at the new path was made there since: it stays.
                if (!capture || metadata_->entries().contains(capture->id) || !isNotedFile(entry, *capture))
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
