/*
 * Shows the collections that match a search as cards or rows, or a message when there are none.
 * setContent() is the entry: it filters the store's list into items_ and then either updates the
 * overview in place or builds a new one. The overview asks for widgets by index, and makeCard(),
 * rebindCard() and their row counterparts look the collection up in items_. A bound widget carries
 * its index in the "collectionIndex" property, so its click and menu act on the collection it
 * shows now.
 */
#include "ui/organise/collections/collections_overview_content.h"

#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/container_color.h"
#include "model/container_icon.h"
#include "services/collection_store.h"
#include "ui/browser/content_unavailable_view.h"
#include "ui/browser/menu_title.h"
#include "ui/kit/container_card.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/container_row.h"
#include "ui/kit/interface_style.h"
#include "ui/kit/overview_grid.h"

#include <QMenu>
#include <QVBoxLayout>

namespace glimora {

CollectionsOverviewContent::CollectionsOverviewContent(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library), captures_(library)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    empty_ = new ContentUnavailableView(QStringLiteral("magnifyingglass"), {});
    empty_->addDescriptionLine({});
    empty_->followLanguage([]() -> ContentUnavailableView::Texts {
        return {localize(QStringLiteral("No results")), {localize(QStringLiteral("No Collections match your search."))}, {}};
    });
    empty_->hide();
    layout->addWidget(empty_);
    // The dimming follows the sidebar at once, also while the screen gives
    // way to the collection that was opened.
    connect(&library_, &LibraryViewModel::sidebarSelectionChanged, this, &CollectionsOverviewContent::applyDimming);
}

QList<CaptureCollection> CollectionsOverviewContent::keptCollections(const QList<CaptureCollection> &collections,
                                                                     const QString &search)
{
    // Spaces around the search are ignored and a blank search keeps everything; " web " keeps
    // "Website Inspiration". The order of the list is preserved.
    const QString trimmed = search.trimmed();
    if (trimmed.isEmpty())
        return collections;
    QList<CaptureCollection> kept;
    for (const CaptureCollection &collection : collections) {
        if (collection.name.contains(trimmed, Qt::CaseInsensitive))
            kept.append(collection);
    }
    return kept;
}

// The one source of these keys: isDimmed() compares them as text, and the overview gets them as
// the identity of its items.
QString CollectionsOverviewContent::cardKey(const QUuid &id)
{
    return QStringLiteral("collection:") + uuidText(id);
}

std::optional<QString> CollectionsOverviewContent::selectedKey() const
{
    const std::optional<SidebarItem> &selection = library_.sidebarSelection();
    if (selection && selection->kind() == SidebarItem::Case::collection && selection->collectionID())
        return cardKey(*selection->collectionID());
    return std::nullopt;
}

void CollectionsOverviewContent::setContent(const QString &search, LibraryViewMode viewMode,
                                            const std::optional<QString> &transition)
{
    const QList<CaptureCollection> kept = keptCollections(library_.collectionStore().collections(), search);
    // Called on its own line, not inside the condition below, where a changed list would skip it;
    // the widgets read captures_ when they are rebound.
    const bool capturesChanged = captures_.refresh();
    if (kept.isEmpty()) {
        // With overview_ null, the next search that finds something builds a new overview, even if
        // the view mode and the transition are the same.
        items_.clear();
        delete overview_;
        overview_ = nullptr;
        empty_->show();
        return;
    }
    empty_->hide();
    if (overview_ && viewMode == viewMode_ && transition == transition_) {
        // In place: cards and rows in view show their collections again,
        // following them where they moved; the scroll position, hover and
        // focus stay.
        if (kept != items_ || capturesChanged) {
            // items_ goes first, as setItems() can have widgets rebound, and rebinding reads
            // items_.
            items_ = kept;
            overview_->setItems(int(items_.size()));
        }
        // The selection may have moved while the list stayed equal, in which case nothing was
        // rebound above.
        applyDimming();
        return;
    }
    // All three are set before the rebuild, which reads the first two directly and needs the
    // transition when cards are bound.
    items_ = kept;
    viewMode_ = viewMode;
    transition_ = transition;
    rebuildOverview();
}

void CollectionsOverviewContent::rebuildOverview()
{
    delete overview_;
    overview_ = new ContainerOverview(
        int(items_.size()), viewMode_, [this](int index) { return makeCard(index); },
        [this](int index) { return makeRow(index); });
    // These let the overview reuse a widget for another collection; a false return means that the
    // widget or the index did not fit and nothing was changed.
    overview_->setRebinders([this](QWidget *card, int index) { return rebindCard(card, index); },
                            [this](QWidget *row, int index) { return rebindRow(row, index); });
    // The key comes from the id, not the index, so a collection keeps its key when it moves.
    overview_->setItemKey([this](int index) { return cardKey(items_[index].id); });
    layout()->addWidget(overview_);
    overview_->show();
}

// Null without an overview, when the overview has no grid, or when the grid gives no card for the
// index, so callers have to check.
ContainerCard *CollectionsOverviewContent::cardAt(int index) const
{
    OverviewGrid *grid = overview_ ? overview_->grid() : nullptr;
    return grid ? qobject_cast<ContainerCard *>(grid->cardAt(index)) : nullptr;
}

void CollectionsOverviewContent::open(const QUuid &id) const
{
    library_.setSidebarSelection(SidebarItem::collection(id));
}

// With A selected, A stays clear and B is dimmed. A selected collection that the search has
// filtered out dims every card shown.
bool CollectionsOverviewContent::isDimmed(const QUuid &id) const
{
    const std::optional<QString> selected = selectedKey();
    return selected && *selected != cardKey(id);
}

void CollectionsOverviewContent::applyDimming()
{
    for (int index = 0; index < items_.size(); ++index) {
        if (ContainerCard *card = cardAt(index))
            card->setDimmed(isDimmed(items_[index].id));
    }
}

void CollectionsOverviewContent::buildMenu(QMenu &menu, int index) const
{
    if (index < 0 || index >= items_.size())
        return;
    // Copied, as items_ may be replaced while the menu is open and its actions still need the
    // collection.
    const CaptureCollection collection = items_[index];
    LibraryViewModel *library = &library_;
    const QUuid id = collection.id;
    QObject::connect(menu.addAction(localize(QStringLiteral("Open"))), &QAction::triggered, &menu,
                     [library, id] { library->setSidebarSelection(SidebarItem::collection(id)); });
    QObject::connect(menu.addAction(plainMenuTitle(localize(QStringLiteral("Edit Icon & Color…")))), &QAction::triggered, &menu,
                     [library, collection] { library->setActiveModal(LibraryViewModel::Modal::renameCollection(collection)); });
    menu.addSeparator();
    QAction *remove = menu.addAction(localize(QStringLiteral("Delete Collection…")));
    InterfaceStyle::markDestructive(*remove);
    // Only names the collection to the model; this method deletes nothing itself.
    QObject::connect(remove, &QAction::triggered, &menu, [library, collection] { library->setCollectionToDelete(collection); });
}

QWidget *CollectionsOverviewContent::makeCard(int index)
{
    // Starts with blank values: rebindCard() fills in the real ones, so new and reused cards take
    // the same path.
    auto *card = new ContainerCard(QString(), PhosphorIcon::bookmarkSimple, Palette::accent(), {}, {}, QString(), std::nullopt,
                                   false, nullptr, nullptr);
    card->setClock(&library_.clock());
    card->setLibrarySize(CaptureDrop::librarySizeOf(library_));
    rebindCard(card, index);
    // Connected once here rather than in rebindCard(), where each reuse would add another
    // connection and one click would run the handler several times.
    connect(card, &QAbstractButton::clicked, this, [this, card] {
        const int shown = card->property("collectionIndex").toInt();
        if (shown >= 0 && shown < items_.size())
            open(items_[shown].id);
    });
    return card;
}

bool CollectionsOverviewContent::rebindCard(QWidget *widget, int index)
{
    auto *card = qobject_cast<ContainerCard *>(widget);
    if (!card || index < 0 || index >= items_.size())
        return false;
    const CaptureCollection &collection = items_[index];
    const CollectionCaptures::Content content = captures_.content(collection, previewLimit);
    const QUuid id = collection.id;
    LibraryViewModel *library = &library_;
    card->rebind(collection.name, phosphorIcon(collection.appearance.icon),
                 accentColor(collection.appearance.color), content.previews, content.summary, cardKey(id),
                 transition_, isDimmed(id),
                 [library, id](const CaptureDrop::Dropped &dropped) {
                     return CaptureDrop::addDroppedToCollection(*library, dropped, id);
                 },
                 [this, card](QMenu &menu) { buildMenu(menu, card->property("collectionIndex").toInt()); });
    // A card moved from index 4 to 1 now opens items_[1]; without this it would still open
    // items_[4], or nothing if the list had shrunk.
    card->setProperty("collectionIndex", index);
    return true;
}

QWidget *CollectionsOverviewContent::makeRow(int index)
{
    auto *row = new ContainerRow(QString(), PhosphorIcon::bookmarkSimple, Palette::accent(), {}, std::nullopt, nullptr);
    row->setClock(&library_.clock());
    rebindRow(row, index);
    connect(row, &QAbstractButton::clicked, this, [this, row] {
        const int shown = row->property("collectionIndex").toInt();
        if (shown >= 0 && shown < items_.size())
            open(items_[shown].id);
    });
    return row;
}

bool CollectionsOverviewContent::rebindRow(QWidget *widget, int index)
{
    auto *row = qobject_cast<ContainerRow *>(widget);
    if (!row || index < 0 || index >= items_.size())
        return false;
    const CaptureCollection &collection = items_[index];
    // The preview limit is 0, as a row uses only the summary.
    const CollectionCaptures::Content content = captures_.content(collection, 0);
    const QUuid id = collection.id;
    LibraryViewModel *library = &library_;
    row->rebind(collection.name, phosphorIcon(collection.appearance.icon), accentColor(collection.appearance.color),
                content.summary,
                ContainerRow::DropAction([library, id](const CaptureDrop::Dropped &dropped) {
                    return CaptureDrop::addDroppedToCollection(*library, dropped, id);
                }),
                [this, row](QMenu &menu) { buildMenu(menu, row->property("collectionIndex").toInt()); });
    row->setProperty("collectionIndex", index);
    row->setLibrarySize(CaptureDrop::librarySizeOf(library_));
    return true;
}

} // namespace glimora
