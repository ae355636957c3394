#pragma once

#include "services/file_move_journal.h"

#include <QList>
#include <QtGlobal>
#include <memory>

namespace glimora {

class CollectionStore;
class MetadataStore;

// Retires the move journal's pages once they protect nothing. A work notes
// its files before it moves them, so that a run ended before the stores
// were written leaves a way to carry the records after the files. When the
// work's moves are applied to the stores, each store takes the names of
// the work's pages into its state (IncludedJournalPages), so that the save
// that writes the moves says so in the same file: a launch after a kill at
// any moment, or after a run whose other store could not save, replays a
// page only against a store file that does not hold its moves yet. Once
// every store a page protects has a file naming it (a save whose snapshot
// was taken after that has finished), the page goes, one file removal
// each, and the stores forget its name once it is gone: a page that cannot
// be removed stays named, so that no launch replays it against files that
// hold its moves. The records need every page; the collections only a page
// whose moves may cross file systems, since a member follows a renamed
// file by its identity at the next scan (CollectionStore::reconcileMembers)
// but not a copy (UnfinishedMoveRecovery): while the collections file
// cannot be written, the journal still does not grow.
//
// A work opens a ticket and notes its files with the journal it is given
// (on whatever thread); the model says when the work's moves are applied
// to the stores (all of them, or all it will ever apply: a work stopped
// part-way, or one whose moves failed). A save already running when the
// moves are applied took its snapshot before them and does not count, nor
// does a save that failed. The pages of a work never applied (dropped with
// the model) stay for the next launch to replay. GUI thread only.
class MoveJournalRetirement {
public:
    using Ticket = std::shared_ptr<FileMoveJournal::WrittenPages>;

    // `journal` is where the pages are, the stores what they protect.
    MoveJournalRetirement(FileMoveJournal journal, MetadataStore &metadata, CollectionStore &collections);

    // `journal` (a copy of this journal, knowing more), keeping the pages it
    // writes in `*ticket` (a new one): the journal a work notes its files with.
    static FileMoveJournal open(const FileMoveJournal &journal, Ticket *ticket);
    // The work's moves are applied to the stores: they take its pages'
    // names, and each page goes once the stores it protects have saved
    // what follows. An empty ticket, or one whose work wrote no page, is
    // ignored.
    void applied(const Ticket &ticket);
    // Retires the pages the stores' finished saves now cover: called after
    // each save of either store.
    void retireSaved();
    // Whether every store `page` protects has a file that names it, so that
    // the page protects nothing any more: the one test of the run and of a
    // launch for a page to go.
    bool isSaved(const FileMoveJournal::Page &page) const;

private:
    FileMoveJournal journal_;
    MetadataStore &metadata_;
    CollectionStore &collections_;
    // The pages of the works applied, until their stores' files name them.
    QList<FileMoveJournal::Page> waiting_;
};

} // namespace glimora
