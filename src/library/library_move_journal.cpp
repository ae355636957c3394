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
    if (pages.isEmpty())
        return;
    // Only records of this library's files, and of the Desktop folder it
    // moves screenshots in from, are carried: a page names the paths, the
    // model says which folders they may be in.
    QStringList folders{root};
    if (desktopScopedURL_)
        folders.append(Capture::standardizedPath(desktopScopedURL_->toLocalFile()));
    const MetadataStore::Entries &records = metadata_->entries();
    // Moves across file systems left half done are finished or undone
    // first: a completed one leaves its file only at the copy, where the
    // record follows it below.
    const UnfinishedMoveRecovery::Outcome recovered = UnfinishedMoveRecovery::recover(
        pages, root, folders, [&records](const QString &id) { return records.contains(id); }, *collectionStore_);
    // The Desktop may list an original removed there.
    if (recovered.movesCompleted > 0)
        syncDesktop(true, false);
    const QList<MoveJournalReplay::Carry> carries = MoveJournalReplay::plan(
        pages, folders, {&captures_, &desktopCaptures_}, [&records](const QString &id) { return records.contains(id); });

    if (!carries.isEmpty()) {
        QList<std::pair<QString, QString>> moves;
        moves.reserve(carries.size());
        for (const MoveJournalReplay::Carry &carry : carries)
            moves.append({carry.from, carry.to});
        metadata_->moveMetadata(moves);
        qCInfo(Log::library).noquote()
            << QStringLiteral("The records of %1 captures moved before the last run ended followed their files")
                   .arg(carries.size());
        // Written before the pages go, so that a kill now loses nothing.
        metadata_->save();
    }
    moveJournal_.remove(pages);
}

} // namespace glimora
