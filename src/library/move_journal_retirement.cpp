#include "library/move_journal_retirement.h"

#include "services/collection_store.h"
#include "services/metadata_store.h"

#include <utility>

namespace glimora {

MoveJournalRetirement::MoveJournalRetirement(FileMoveJournal journal, MetadataStore &metadata,
                                             CollectionStore &collections)
    : journal_(std::move(journal))
    , metadata_(metadata)
    , collections_(collections)
{
}

FileMoveJournal MoveJournalRetirement::open(const FileMoveJournal &journal, Ticket *ticket)
{
    *ticket = std::make_shared<FileMoveJournal::WrittenPages>();
    return journal.keepingPagesIn(*ticket);
}

void MoveJournalRetirement::applied(const Ticket &ticket)
{
    if (!ticket)
        return;
    const QStringList pages = ticket->names();
    if (pages.isEmpty())
        return;
    metadata_.includeJournalPages(pages);
    collections_.includeJournalPages(pages);
    // The stores as they are now hold the work's moves and say so: a save
    // counts once its snapshot is this one or later.
    waiting_.append({ticket, metadata_.revision(), collections_.revision()});
    retireSaved();
}

bool MoveJournalRetirement::isSaved(const Applied &work) const
{
    return metadata_.hasSaved(work.metadataRevision) && collections_.hasSaved(work.collectionsRevision);
}

void MoveJournalRetirement::retireSaved()
{
    QList<FileMoveJournal::Page> retired;
    waiting_.removeIf([&](const Applied &work) {
        if (!isSaved(work))
            return false;
        retired.append(work.pages->taken());
        return true;
    });
    if (retired.isEmpty())
        return;
    journal_.retire(retired);
    QStringList names;
    names.reserve(retired.size());
    for (const FileMoveJournal::Page &page : std::as_const(retired))
        names.append(page.name());
    metadata_.forgetJournalPages(names);
    collections_.forgetJournalPages(names);
}

} // namespace glimora
