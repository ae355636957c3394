#include "library/move_journal_retirement.h"

#include "services/collection_store.h"
#include "services/metadata_store.h"

#include <utility>

namespace glimora {

namespace {

QStringList namesOf(const QList<FileMoveJournal::Page> &pages)
{
    QStringList names;
    names.reserve(pages.size());
    for (const FileMoveJournal::Page &page : pages)
        names.append(page.name());
    return names;
}

} // namespace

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
    const QList<FileMoveJournal::Page> pages = ticket->taken();
    if (pages.isEmpty())
        return;
    const QStringList names = namesOf(pages);
    // The stores as they are now hold the work's moves and say so: a save
    // counts once its snapshot names the pages.
    metadata_.includeJournalPages(names);
    collections_.includeJournalPages(names);
    waiting_.append(pages);
    retireSaved();
}

bool MoveJournalRetirement::isSaved(const FileMoveJournal::Page &page) const
{
    const QString name = page.name();
    return metadata_.fileIncludesJournalPage(name)
           && (!page.mayCrossFileSystems || collections_.fileIncludesJournalPage(name));
}

void MoveJournalRetirement::retireSaved()
{
    QList<FileMoveJournal::Page> saved;
    waiting_.removeIf([&](const FileMoveJournal::Page &page) {
        if (!isSaved(page))
            return false;
        saved.append(page);
        return true;
    });
    if (saved.isEmpty())
        return;
    // A page that could not be removed is logged once and left to the next
    // launch, whose files name it.
    const QStringList names = namesOf(journal_.retire(saved));
    metadata_.forgetJournalPages(names);
    collections_.forgetJournalPages(names);
}

} // namespace glimora
