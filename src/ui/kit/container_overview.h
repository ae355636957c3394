#pragma once

#include "model/library_view_mode.h"
#include "ui/kit/overview_grid.h"

#include <QWidget>
#include <functional>

namespace glimora {

// The body of the project, collection and source overviews: the same items
// as a grid of cards (large or regular) or as a list of rows, by the stored
// view mode. Both are virtual: only the cards or rows in view exist. The
// screen supplies the item count, how to build the card and the row of an
// item and, for updates in place, how to rebind them and each item's key.
// Switching the mode builds the other body; a change of the items updates
// the body in place, keeping the scroll position, hover and focus.
class ContainerOverview : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(int index)>;
    using Rebinder = OverviewGrid::CardRebinder;

    static constexpr qreal largeGridMinimumWidth = 340;
    static constexpr qreal gridMinimumWidth = 206;
    static constexpr int listSpacing = int(OverviewGrid::rowSpacing);
    static constexpr int listMargin = int(OverviewGrid::margin);

    ContainerOverview(int itemCount, LibraryViewMode viewMode, Builder card, Builder row, QWidget *parent = nullptr);

    // How a card or a row shows another item (scrolled into view, or its
    // item changed); without one it is built afresh.
    void setRebinders(Rebinder card, Rebinder row);
    // The lasting identity of the item at an index: a card follows its item
    // when the items change.
    void setItemKey(OverviewGrid::ItemKey key);

    LibraryViewMode viewMode() const { return viewMode_; }
    void setViewMode(LibraryViewMode viewMode);
    // The items changed: the body shows them in place.
    void setItems(int itemCount);
    int itemCount() const { return itemCount_; }

    // The grid shown now, or nullptr in list mode.
    OverviewGrid *grid() const;
    // The scrolling body, grid or list.
    OverviewGrid *body() const { return body_; }
    // The rows built now, in item order (empty in grid modes).
    QList<QWidget *> rows() const;

private:
    void rebuild();

    int itemCount_;
    LibraryViewMode viewMode_;
    Builder card_;
    Builder row_;
    Rebinder rebindCard_;
    Rebinder rebindRow_;
    OverviewGrid::ItemKey key_;
    OverviewGrid *body_ = nullptr;
};

} // namespace glimora
