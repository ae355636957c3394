// Collections: virtual groups of captures kept by the collection store. The
// operations here wrap the store's own with what the interface needs around
// them: the sheet closes, the sidebar follows, errors come back as text and
// the statistics are recorded. No file is ever touched.

#include "library/library_view_model.h"
#include "model/capture_id_list.h"

#include "library/capture_columns.h"
#include "services/collection_store.h"
#include "statistics/analytics.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace glimora {

namespace {

AnalyticsEvent collectionError()
{
    return AnalyticsEvent::errorShown(AnalyticsError::organise(AnalyticsErrorOrganiseCode::collectionFailed));
}

} // namespace

std::vector<qsizetype> LibraryViewModel::presentRows(const QStringList &heldIDs) const
{
    // Ids held since before other file work moved their files name them
    // where they are now. Found through the columns' index, so a selection of
    // tens of thousands costs a lookup each, not a pass over every list.
    const QStringList captureIDs = currentCaptureIDs(heldIDs);
    const CaptureColumns &all = columns();
    std::vector<qsizetype> rows;
    rows.reserve(size_t(captureIDs.size()));
    for (const QString &id : captureIDs) {
        if (const qsizetype row = all.indexOfID(id); row >= 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QList<Capture> LibraryViewModel::presentCaptures(const QStringList &heldIDs) const
{
    return capturesAt(presentRows(heldIDs));
}

QStringList LibraryViewModel::presentCaptureIDs(const QStringList &heldIDs) const
{
    const std::vector<qsizetype> rows = presentRows(heldIDs);
    const CaptureColumns &all = columns();
    QStringList ids;
    ids.reserve(qsizetype(rows.size()));
    for (const qsizetype row : rows)
        ids.append(all.capture(row).id);
    return ids;
}

std::optional<QString> LibraryViewModel::createCollection(const QString &name, const ContainerAppearance &appearance,
                                                          const QStringList &captureIDs)
{
    CaptureCollection collection;
    try {
        collection = collectionStore_->createCollection(name, appearance);
    } catch (const CollectionStore::StoreError &error) {
        track(collectionError());
        return error.description();
    }

    setActiveModal(std::nullopt);
    track(AnalyticsEvent::collectionCreated(!captureIDs.isEmpty()));
    analytics_->reachMilestone(Milestone::firstMeaningfulUse);
    if (!captureIDs.isEmpty()) {
        // Made from a selection: the user stays where they are.
        collectionStore_->addCaptures(presentCaptures(captureIDs), collection.id);
        track(AnalyticsEvent::collectionMembershipChanged(MembershipAction::added, MembershipVia::menu),
              int(captureIDs.size()));
    } else {
        setSidebarSelection(SidebarItem::collection(collection.id));
    }
    return std::nullopt;
}

std::optional<QString> LibraryViewModel::updateCollection(const QUuid &id, const QString &name,
                                                          const ContainerAppearance &appearance)
{
    const std::optional<CaptureCollection> stored = collectionStore_->collectionWithID(id);
    // Compared with the untrimmed name: a trailing space counts as a rename.
    const bool nameChanged = stored && stored->name != name;
    const bool appearanceChanged = stored && stored->appearance != appearance;

    // The look first, so that it stays even when the name is refused.
    collectionStore_->setCollectionAppearance(id, appearance);
    try {
        collectionStore_->renameCollection(id, name);
    } catch (const CollectionStore::StoreError &error) {
        track(collectionError());
        return error.description();
    }

    setActiveModal(std::nullopt);
    if (nameChanged) {
        track(AnalyticsEvent::collectionUpdated(appearanceChanged ? CollectionUpdateChange::both
                                                                  : CollectionUpdateChange::renamed));
    } else if (appearanceChanged) {
        track(AnalyticsEvent::collectionUpdated(CollectionUpdateChange::appearance));
    }
    return std::nullopt;
}

void LibraryViewModel::deleteCollection()
{
    if (!collectionToDelete_)
        return;
    const CaptureCollection collection = *collectionToDelete_;
    setCollectionToDelete(std::nullopt);
    collectionStore_->deleteCollection(collection.id);
    track(AnalyticsEvent::collectionDeleted());
    if (sidebarSelection_ == SidebarItem::collection(collection.id))
        setSidebarSelection(SidebarItem::collections());
}

void LibraryViewModel::toggleMembership(const QStringList &captureIDs, const QUuid &collection)
{
    if (collectionStore_->membership(captureIDs, collection) != CollectionMembership::all) {
        collectionStore_->addCaptures(presentCaptures(captureIDs), collection);
        if (!captureIDs.isEmpty()) {
            track(AnalyticsEvent::collectionMembershipChanged(MembershipAction::added, MembershipVia::menu),
                  int(captureIDs.size()));
        }
        analytics_->reachMilestone(Milestone::firstMeaningfulUse);
        return;
    }
    collectionStore_->removeMembers(captureIDs, collection);
    if (!captureIDs.isEmpty()) {
        track(AnalyticsEvent::collectionMembershipChanged(MembershipAction::removed, MembershipVia::menu),
              int(captureIDs.size()));
    }
}

bool LibraryViewModel::addCapturesToCollection(const QStringList &captureIDs, const QUuid &collection)
{
    // The attempt counts before anything is looked up.
    if (!captureIDs.isEmpty()) {
        track(AnalyticsEvent::collectionMembershipChanged(MembershipAction::added, MembershipVia::drag),
              int(captureIDs.size()));
    }
    analytics_->reachMilestone(Milestone::firstMeaningfulUse);

    // Identifiers that name no capture (a forged or stale drop) are ignored.
    const QList<Capture> present = presentCaptures(captureIDs);
    if (present.isEmpty() || !collectionStore_->collectionWithID(collection))
        return false;
    collectionStore_->addCaptures(present, collection);
    return true;
}

std::optional<QString> LibraryViewModel::createCollectionOf(const QString &name, const ContainerAppearance &appearance,
                                                            const QList<Capture> &held)
{
    // Those gone since the sheet opened are said; the collection is still
    // made, as the user named it, with the others.
    const QList<Capture> present = held.isEmpty() ? held : capturesToActOn(held);
    if (!held.isEmpty() && present.isEmpty()) {
        // Only a refusal keeps the sheet open; it has nothing to add.
        setActiveModal(std::nullopt);
        return std::nullopt;
    }
    return createCollection(name, appearance, captureIDList(present));
}

void LibraryViewModel::toggleMembershipOf(const QList<Capture> &held, const QUuid &collection)
{
    const QList<Capture> present = capturesToActOn(held);
    if (!present.isEmpty())
        toggleMembership(captureIDList(present), collection);
}

bool LibraryViewModel::addHeldCapturesToCollection(const QList<Capture> &held, const QUuid &collection)
{
    const QList<Capture> present = capturesToActOn(held);
    return !present.isEmpty() && addCapturesToCollection(captureIDList(present), collection);
}

void LibraryViewModel::removeFromCollection(const QList<Capture> &held, const QUuid &collection)
{
    const QList<Capture> present = capturesToActOn(held);
    if (present.isEmpty())
        return;
    track(AnalyticsEvent::collectionMembershipChanged(MembershipAction::removed, MembershipVia::menu),
          int(present.size()));
    collectionStore_->removeMembers(captureIDList(present), collection);
}

QList<Capture> LibraryViewModel::capturesInCollection(const CaptureCollection &collection) const
{
    QList<Capture> members;
    visitCapturesInCollection(collection, [&members](const Capture &capture) {
        members.append(capture);
        return true;
    });
    return members;
}

void LibraryViewModel::visitCapturesInCollection(const CaptureCollection &collection,
                                                 const std::function<bool(const Capture &)> &visit) const
{
    // A Desktop screenshot listed under a library path too wins: it comes later.
    const CaptureColumns &all = columns();
    for (const CaptureCollection::Member &member : collection.members) {
        const qsizetype index = all.lastIndexOfID(member.path);
        if (index >= 0 && !visit(all.capture(index)))
            return;
    }
}

void LibraryViewModel::reconcileCollectionMembers()
{
    // The columns index the lists by id (the first capture with an id
    // answers for it) off the GUI thread after a scan; looking the members
    // up there spares hashing every capture's path again.
    const CaptureColumns &all = columns();
    collectionStore_->reconcileMembers(captures_, desktopCaptures_, [&all](const QString &id) -> const Capture * {
        const qsizetype index = all.indexOfID(id);
        return index >= 0 ? &all.capture(index) : nullptr;
    });
}

} // namespace glimora
