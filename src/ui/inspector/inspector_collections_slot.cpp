/*
 * Lets the inspectors create and update the collections section through a plain QWidget pointer,
 * without knowing its type. The section is filled before it is returned, and the setters cast the
 * pointer back before handing over the captures.
 */
#include "ui/inspector/inspector_collections_slot.h"

#include "ui/organise/collections/add_to_collection_popover.h"
#include "ui/organise/collections/collections_inspector_section.h"

namespace glimora {

QWidget *makeInspectorCollectionsSection(LibraryViewModel &library, const QStringList &ids,
                                         const QList<Capture> &captures, QWidget *parent)
{
    auto *section = new CollectionsInspectorSection(library, parent);
    section->setCaptureIds(ids, captures);
    return section;
}

void setInspectorCollectionsSectionCaptures(QWidget *section, const QStringList &ids, const QList<Capture> &captures)
{
    // qobject_cast gives nullptr for a null pointer or another kind of widget, and the call then
    // does nothing.
    if (auto *collections = qobject_cast<CollectionsInspectorSection *>(section))
        collections->setCaptureIds(ids, captures);
}

void setInspectorCollectionsSectionCaptures(QWidget *section, const QStringList &ids, const QList<Capture> &captures,
                                            const QHash<QUuid, CollectionMembership> &memberships,
                                            const QList<CaptureCollection> &collections)
{
    if (auto *collectionsSection = qobject_cast<CollectionsInspectorSection *>(section))
        collectionsSection->setCaptureIds(ids, memberships, collections, captures);
}

} // namespace glimora
