/*
 * Shows the same items either as a grid of cards or as a list of rows by keeping one OverviewGrid
 * as its body and replacing it when the view mode changes. The builders, rebinders and item key
 * are held here, because a new body knows none of them and rebuild() has to hand them over again.
 * A new item count goes to the current body instead.
 */
#include "ui/kit/container_overview.h"

#include <QVBoxLayout>

namespace glimora {

ContainerOverview::ContainerOverview(int itemCount, LibraryViewMode viewMode, Builder card, Builder row,
                                     QWidget *parent)
    : QWidget(parent)
    , itemCount_(itemCount)
    , viewMode_(viewMode)
    , card_(std::move(card))
    , row_(std::move(row))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void ContainerOverview::setRebinders(Rebinder card, Rebinder row)
{
    rebindCard_ = std::move(card);
    rebindRow_ = std::move(row);
    body_->setCardRebinder(viewMode_ == LibraryViewMode::list ? rebindRow_ : rebindCard_);
}

void ContainerOverview::setItemKey(OverviewGrid::ItemKey key)
{
    key_ = std::move(key);
    body_->setItemKey(key_);
}

void ContainerOverview::setViewMode(LibraryViewMode viewMode)
{
    if (viewMode == viewMode_)
        return;
    viewMode_ = viewMode;
    rebuild();
}

void ContainerOverview::setItems(int itemCount)
{
    itemCount_ = itemCount;
    body_->updateItems(itemCount_);
}

OverviewGrid *ContainerOverview::grid() const
{
    return viewMode_ == LibraryViewMode::list ? nullptr : body_;
}

QList<QWidget *> ContainerOverview::rows() const
{
    return viewMode_ == LibraryViewMode::list ? body_->builtCards() : QList<QWidget *>();
}

void ContainerOverview::rebuild()
{
    // The first call, from the constructor, finds a null body, which delete ignores. A deleted
    // widget leaves the layout by itself, so the new body is the only one in it.
    delete body_;
    if (viewMode_ == LibraryViewMode::list) {
        body_ = new OverviewGrid(itemCount_, OverviewGrid::Flow::rows, row_);
        body_->setCardRebinder(rebindRow_);
    } else {
        const qreal minimum = viewMode_ == LibraryViewMode::largeGrid ? largeGridMinimumWidth : gridMinimumWidth;
        body_ = new OverviewGrid(itemCount_, minimum, card_);
        body_->setCardRebinder(rebindCard_);
    }
    body_->setItemKey(key_);
    layout()->addWidget(body_);
}

} // namespace glimora
