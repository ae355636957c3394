// The move journal: every piece of work that moves capture files with
// records notes them first, its notes are retired once the stores have
// saved what it did, and the records of captures that a move, a rename, a
// rule or a project deletion carried to new paths in a run that ended
// before it could write them (a kill, a power cut) follow their files at
// the next launch.

#include "library/library_view_model.h"

#include "foundation/log.h"
#include "library/move_journal_replay.h"
#include "library/unfinished_move_recovery.h"
#include "services/collection_store.h"
#include "services/metadata_store.h"

#include <utility>

namespace glimora {

namespace {

// The stores stop naming pages that are gone (removed by this run or an
// earlier one), so that their files do not carry the names for ever.
// Nothing is forgotten while the folder cannot be listed.
void forgetRemovedJournalPages(const FileMoveJournal &journal, MetadataStore &metadata, CollectionStore &collections)
{
    if (metadata.includedJournalPages().isEmpty() && collections.includedJournalPages().isEmpty())
        return;
    const std::optional<QSet<QString>> present = journal.pageNames();
    if (!present)
        return;
    const auto removed = [&](const IncludedJournalPages &included) {
        QStringList names = included.names();
        names.removeIf([&](const QString &name) { return present->contains(name); });
        return names;
    };
    metadata.forgetJournalPages(removed(metadata.includedJournalPages()));
    collections.forgetJournalPages(removed(collections.includedJournalPages()));
}

} // namespace

FileMoveJournal LibraryViewModel::journalForWork(MoveJournalRetirement::Ticket *work) const
{
    // Records still loading cannot say which captures have one.
    const FileMoveJournal journal =
        metadata_->isLoading()
            ? moveJournal_
            : moveJournal_.knowingRecords(
                  [records = metadata_->entries()](const QString &id) { return records.contains(id); });
    return MoveJournalRetirement::open(journal, work);
}

void LibraryViewModel::journalWorkApplied(const MoveJournalRetirement::Ticket &work)
{
    journalRetirement_->applied(work);
}

std::optional<QString> LibraryViewModel::noteMoves(const QList<Capture> &captures, const QStringList &destinations,
                                                   MoveJournalRetirement::Ticket *work, const QStringList &arrivals)
{
    if (!rootURL_)
        return std::nullopt;
    return journalForWork(work).record(captures, rootURL_->toLocalFile(), destinations, arrivals);
}

bool LibraryViewModel::noteFilesAboutToMove(const QList<Capture> &captures, const QStringList &destinations,
                                            MoveJournalRetirement::Ticket *work, const QStringList &arrivals)
{
    const std::optional<QString> refusal = noteMoves(captures, destinations, work, arrivals);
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
    if (pages.isEmpty()) {
        forgetRemovedJournalPages(moveJournal_, *metadata_, *collectionStore_);
        return;
    }
    // What each store holds already: a kill can land between the two
    // stores' saves or before a page's removal, and a store may not have
    // been able to save at all. A page is replayed only against a store
    // that does not hold its moves; replaying it against one that does
    // would carry records already right on to other files. At a folder's
    // first opening the stores hold what their files hold; at a later one
    // in the same run they also hold this run's work, saved or not.
    QSet<QString> recordsSaved;
    QSet<QString> membershipsSaved;
    QList<FileMoveJournal::Page> unfinished;
    QStringList names;
    for (const FileMoveJournal::Page &page : pages) {
        const QString name = page.name();
        names.append(name);
        const bool records = metadata_->includedJournalPages().contains(name);
        const bool memberships = collectionStore_->includedJournalPages().contains(name);
        if (records)
            recordsSaved.insert(name);
        if (memberships)
            membershipsSaved.insert(name);
        if (!records || !memberships)
            unfinished.append(page);
    }
    // Only records of this library's files, and of the Desktop folder it
    // moves screenshots in from, are carried: a page names the paths, the
    // model says which folders they may be in.
    QStringList folders{root};
    if (desktopScopedURL_)
        folders.append(Capture::standardizedPath(desktopScopedURL_->toLocalFile()));
    const MetadataStore::Entries &records = metadata_->entries();
    const auto hasRecord = [&records](const QString &id) { return records.contains(id); };
    // Moves across file systems left half done are finished or undone
    // first: a completed one leaves its file only at the copy, where the
    // record follows it below.
    const UnfinishedMoveRecovery::Outcome recovered =
        UnfinishedMoveRecovery::recover(unfinished, root, folders, hasRecord, *collectionStore_, membershipsSaved);
    // The Desktop may list an original removed there.
    if (recovered.movesCompleted > 0)
        syncDesktop(true, false);
    const QList<MoveJournalReplay::Carry> carries =
        MoveJournalReplay::plan(pages, folders, {&captures_, &desktopCaptures_}, hasRecord, recordsSaved);

    if (!carries.isEmpty()) {
        QList<std::pair<QString, QString>> moves;
        moves.reserve(carries.size());
        for (const MoveJournalReplay::Carry &carry : carries)
            moves.append({carry.from, carry.to});
        metadata_->moveMetadata(moves);
        qCInfo(Log::library).noquote()
            << QStringLiteral("The records of %1 captures moved before the last run ended followed their files")
                   .arg(carries.size());
    }
    // Both stores hold every page's moves now, and say so in the files
    // written before the pages go: a kill from here on replays none again.
    metadata_->includeJournalPages(names);
    collectionStore_->includeJournalPages(names);
    if (metadata_->hasUnsavedChanges())
        metadata_->save();
    if (collectionStore_->hasUnsavedChanges())
        collectionStore_->save();
    // A page goes once the files of the stores it protects name it: one
    // whose store could not save stays, for a launch to replay against
    // that store alone (what the store holds in memory is lost with the run).
    QList<FileMoveJournal::Page> done;
    for (const FileMoveJournal::Page &page : pages) {
        if (journalRetirement_->isSaved(page))
            done.append(page);
    }
    moveJournal_.remove(done);
    forgetRemovedJournalPages(moveJournal_, *metadata_, *collectionStore_);
}

} // namespace glimora
