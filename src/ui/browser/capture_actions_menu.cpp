/*
 * Fills a menu once, in its constructor, from the library's state at that moment. The targets are
 * worked out first, and their number decides between the singular and the counted labels. Each
 * handler holds copies of the captures it acts on and a plain pointer to the library, so the
 * library must outlive the menu. The menu is the context of each connection, which ends them with
 * it.
 */
#include "ui/browser/capture_actions_menu.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_id_list.h"
#include "services/metadata_store.h"
#include "ui/browser/add_to_collection_menu.h"
#include "ui/browser/move_to_project_menu.h"

#include <QClipboard>
#include <QGuiApplication>

namespace glimora {

namespace {

// A capture without a metadata entry counts as no favourite, and the first such capture settles
// the answer. With two favourites among three targets the result is false, so the menu offers to
// add all three.
bool allFavourites(const LibraryViewModel &library, const QList<Capture> &targets)
{
    const MetadataStore::Entries &entries = library.metadata().entries();
    for (const Capture &target : targets) {
        const auto found = entries.constFind(target.id);
        if (found == entries.cend() || !found->isFavorite)
            return false;
    }
    return true;
}

} // namespace

CaptureActionsMenu::CaptureActionsMenu(LibraryViewModel &library, const Capture &capture, QWidget *parent)
    : QMenu(parent)
{
    LibraryViewModel *model = &library;
    const QList<Capture> targets = library.actionTargets(capture);
    // Kept only for targets(); the handlers use their own copies of the list.
    targetIDs_ = captureIDList(targets);
    const qsizetype count = targets.size();
    // A single target gets the plain labels and the actions for one capture.
    const bool multi = count >= 2;

    connect(addAction(localize(QStringLiteral("Open"))), &QAction::triggered, this,
            [model, capture] { model->openCapture(capture); });
    connect(addAction(localize(QStringLiteral("Reveal in Finder"))), &QAction::triggered, this,
            [model, capture] { model->revealCapture(capture); });
    addSeparator();

    if (multi) {
        const bool all = allFavourites(library, targets);
        QAction *favourite = addAction(all ? localize(QStringLiteral("Remove %lld Captures from Favorites"), { count })
                                           : localize(QStringLiteral("Add %lld Captures to Favorites"), { count }));
        // `all` is captured with the label, so the item does what it said when the menu was built,
        // even if favourites have changed since.
        connect(favourite, &QAction::triggered, this, [model, targets, all] { model->setFavouriteOf(!all, targets); });
    } else {
        const bool isFavourite = library.metadata().metadataFor(capture.id).isFavorite;
        QAction *favourite = addAction(isFavourite ? localize(QStringLiteral("Remove from Favorites"))
                                                   : localize(QStringLiteral("Add to Favorites")));
        connect(favourite, &QAction::triggered, this, [model, capture] { model->toggleFavourite(capture); });
    }

    QAction *tag = addAction(multi ? localize(QStringLiteral("Add Tag to %lld Captures…"), { count })
                                   : localize(QStringLiteral("Add Tag…")));
    connect(tag, &QAction::triggered, this, [model, targets] { model->requestTags(targets); });

    QAction *rename = addAction(localize(QStringLiteral("Rename…")));
    // A rename takes one name for one file, so the item stays visible but disabled for two or more
    // targets.
    rename->setEnabled(!multi);
    connect(rename, &QAction::triggered, this, [model, capture] {
        const qsizetype dot = capture.filename.lastIndexOf(QLatin1Char('.'));
        // Only the last extension is cut: "shot.tar.png" gives "shot.tar". A name without a dot
        // (-1) or with its only dot in front (0), such as ".hidden", is kept whole, so the field
        // never starts empty for it.
        model->setRenameText(dot > 0 ? capture.filename.left(dot) : capture.filename);
        // Set after the text, so the proposed name is already in place when the capture to rename
        // changes.
        model->setCaptureToRename(capture);
    });

    // addMenu() doesn't take ownership of a submenu; passing this menu as the parent is what frees
    // both submenus with it.
    addMenu(new MoveToProjectMenu(library, capture, targets, this));
    addMenu(new AddToCollectionMenu(library, targets, this));

    const std::optional<SidebarItem> &section = library.sidebarSelection();
    // Offered only while a collection is the selected section, since the item needs to know which
    // collection to take the captures from.
    if (section && section->kind() == SidebarItem::Case::collection) {
        // The id is taken now and captured by value, so a later change of the sidebar selection
        // can't point the item at another collection.
        const QUuid collection = section->collectionID().value_or(QUuid());
        QAction *remove = addAction(multi ? localize(QStringLiteral("Remove %lld Captures from Collection"), { count })
                                          : localize(QStringLiteral("Remove from Collection")));
        connect(remove, &QAction::triggered, this,
                [model, targets, collection] { model->removeFromCollection(targets, collection); });
    }

    connect(addAction(localize(QStringLiteral("Copy File Path"))), &QAction::triggered, this, [model, capture] {
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        // The path is looked up on the click, not when the menu is built. If the library has no
        // present capture to give, the path known at building time is copied.
        clipboard->setText(model->presentCapture(capture).value_or(capture).url().path());
    });
    addSeparator();

    QAction *trash = addAction(multi ? localize(QStringLiteral("Move %lld Captures to Trash…"), { count })
                                     : localize(QStringLiteral("Move to Trash…")));
    // All targets go into one request, which also tells the model that it came from a menu.
    connect(trash, &QAction::triggered, this, [model, targets] { model->requestTrashOf(targets, OrganiseVia::menu); });
}

} // namespace glimora
