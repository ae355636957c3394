/*
 * Fills the menu once, in the constructor, from the library's state at that moment: memberships
 * are read in one call, each collection becomes a checkable action, and a last action opens the
 * dialog for a new collection. Choosing an action hands the captures back to the view model, which
 * makes the change.
 */
#include "ui/browser/add_to_collection_menu.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_id_list.h"
#include "services/collection_store.h"
#include "ui/browser/menu_title.h"

namespace glimora {

AddToCollectionMenu::AddToCollectionMenu(LibraryViewModel &library, const QStringList &captureIDs, QWidget *parent)
    : AddToCollectionMenu(library, library.presentCaptures(captureIDs), parent)
{
}

AddToCollectionMenu::AddToCollectionMenu(LibraryViewModel &library, const QList<Capture> &captures, QWidget *parent)
    : QMenu(parent)
{
    const QStringList captureIDs = captureIDList(captures);
    setTitle(captureIDs.size() >= 2 ? localize(QStringLiteral("Add %lld Captures to Collection"), { captureIDs.size() })
                                    : localize(QStringLiteral("Add to Collection")));
    LibraryViewModel *model = &library;
    const CollectionStore &store = library.collectionStore();
    const QHash<QUuid, CollectionMembership> memberships = store.memberships(captureIDs);
    for (const CaptureCollection &collection : store.collections()) {
        QAction *action = addAction(plainMenuTitle(collection.name));
        action->setCheckable(true);
        action->setChecked(memberships.value(collection.id) == CollectionMembership::all);
        const QUuid id = collection.id;
        // The captures and the identifier are copied into the handler because the loop's
        // references end with it. The model is held as a bare pointer, so the library must outlive
        // the menu.
        connect(action, &QAction::triggered, this, [model, captures, id] { model->toggleMembershipOf(captures, id); });
    }
    if (!store.collections().isEmpty())
        addSeparator();
    QAction *create = addAction(localize(QStringLiteral("New Collection…")));
    connect(create, &QAction::triggered, this, [model, captures] {
        // The phase is tested when the item is chosen, not when the menu is built, since it can
        // change in between.
        if (model->phase() == LibraryViewModel::Phase::library)
            model->setActiveModal(LibraryViewModel::Modal::newCollection(captures));
    });
}

} // namespace glimora
