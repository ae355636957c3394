/*
 * Fills a ContainerOverview with cards or rows made on demand from items_. setItems stores the new
 * state and, if something visible changed, builds a new overview, which asks for its widgets by
 * index through makeCard and makeRow. In a grid, rebindCard gives an existing card another item.
 * The indexes refer to items_, so the list has to be in place before the overview is built. Clicks
 * end in the library's sidebar selection.
 */
#include "ui/browser/container_overview_content.h"

#include "ui/kit/container_card.h"
#include "ui/kit/container_overview.h"
#include "ui/kit/container_row.h"
#include "ui/kit/overview_grid.h"

#include <QMenu>
#include <QVBoxLayout>

namespace glimora {

namespace {

// Compares what is drawn, plus the key, item by item and in order, so a mere reordering counts as
// a change. The captures and drop functions are left out because std::function has no comparison
// between two functions.
bool sameItems(const QList<ContainerOverviewContent::Item> &a, const QList<ContainerOverviewContent::Item> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].title != b[i].title || a[i].icon != b[i].icon || a[i].color != b[i].color
            || !(a[i].summary == b[i].summary))
            return false;
    }
    return true;
}

} // namespace

ContainerOverviewContent::ContainerOverviewContent(LibraryViewModel &library, QWidget *parent)
    : QWidget(parent), library_(library)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void ContainerOverviewContent::setItems(const QList<Item> &items, LibraryViewMode viewMode,
                                        const std::optional<QString> &transition)
{
    // Even without a rebuild the new list is stored: cards made or rebound later then call its
    // functions, and card clicks read its destinations.
    if (overview_ && viewMode == viewMode_ && transition == transition_ && sameItems(items, items_)) {
        items_ = items;
        return;
    }
    items_ = items;
    viewMode_ = viewMode;
    transition_ = transition;
    // Deleting the old overview also takes it out of the layout, so the new one is its only
    // content.
    delete overview_;
    overview_ = new ContainerOverview(
        int(items_.size()), viewMode_, [this](int index) { return makeCard(index); },
        [this](int index) { return makeRow(index); });
    if (OverviewGrid *grid = overview_->grid())
        grid->setCardRebinder([this](QWidget *card, int index) { return rebindCard(card, index); });
    layout()->addWidget(overview_);
    overview_->show();
}

QWidget *ContainerOverviewContent::makeCard(int index)
{
    const Item &item = items_[index];
    auto *card = new ContainerCard(item.title, item.icon, accentColor(item.color),
                                   item.captures ? item.captures() : QList<Capture>(), item.summary, item.key,
                                   transition_, false, item.drop ? item.drop : ContainerCard::DropAction(),
                                   [](QMenu &) {});
    card->setClock(&library_.clock());
    card->setLibrarySize(CaptureDrop::librarySizeOf(library_));
    // The index lives on the card rather than in the click handler because rebinding changes it. A
    // card made for item 2 and rebound to item 7 opens items_[7] when clicked.
    card->setProperty("overviewIndex", index);
    connect(card, &QAbstractButton::clicked, this, [this, card] {
        const int shown = card->property("overviewIndex").toInt();
        // items_ may have been replaced since the card got its index, so the range is checked at
        // the click.
        if (shown >= 0 && shown < items_.size())
            library_.setSidebarSelection(items_[shown].destination);
    });
    return card;
}

// Returns false and leaves the widget untouched if it is not a ContainerCard. The click handler,
// clock and library size set by makeCard stay, so only the item's own data and the index are
// renewed.
bool ContainerOverviewContent::rebindCard(QWidget *widget, int index)
{
    auto *card = qobject_cast<ContainerCard *>(widget);
    if (!card)
        return false;
    const Item &item = items_[index];
    card->rebind(item.title, item.icon, accentColor(item.color),
                 item.captures ? item.captures() : QList<Capture>(), item.summary, item.key, transition_, false,
                 item.drop ? item.drop : ContainerCard::DropAction(), [](QMenu &) {});
    card->setProperty("overviewIndex", index);
    return true;
}

QWidget *ContainerOverviewContent::makeRow(int index)
{
    const Item &item = items_[index];
    // An item without a drop function gives the row an empty optional, not an optional holding an
    // empty function.
    std::optional<ContainerRow::DropAction> drop;
    if (item.drop)
        drop = item.drop;
    auto *row = new ContainerRow(item.title, item.icon, accentColor(item.color), item.summary, drop,
                                 [](QMenu &) {});
    row->setClock(&library_.clock());
    row->setLibrarySize(CaptureDrop::librarySizeOf(library_));
    // Rows are not rebound as cards are, so the handler can carry its own copy of the destination
    // instead of looking up an index.
    const SidebarItem destination = item.destination;
    connect(row, &QAbstractButton::clicked, this, [this, destination] { library_.setSidebarSelection(destination); });
    return row;
}

} // namespace glimora
