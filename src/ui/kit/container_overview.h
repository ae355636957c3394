#pragma once

#include "model/library_view_mode.h"

#include <QWidget>
#include <functional>

namespace glimora {

class OverviewGrid;

// The body of the project, collection and source overviews: the same items
// as a grid of cards (large or regular) or as a list of rows, by the stored
// view mode. The screen supplies the item count and how to build the card
// and the row of an item; switching the mode or the items rebuilds the body.
class ContainerOverview : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(int index)>;

    static constexpr qreal largeGridMinimumWidth = 340;
    static constexpr qreal gridMinimumWidth = 206;
    static constexpr int listSpacing = 6;
    static constexpr int listMargin = 24;

    ContainerOverview(int itemCount, LibraryViewMode viewMode, Builder card, Builder row, QWidget *parent = nullptr);

    LibraryViewMode viewMode() const { return viewMode_; }
    void setViewMode(LibraryViewMode viewMode);
    void setItems(int itemCount);

    // The grid shown now, or nullptr in list mode.
    OverviewGrid *grid() const;
    // The rows shown now, in item order (empty in grid modes).
    QList<QWidget *> rows() const;

private:
    void rebuild();

    int itemCount_;
    LibraryViewMode viewMode_;
    Builder card_;
    Builder row_;
    QWidget *body_ = nullptr;
    QList<QWidget *> rows_;
};

} // namespace glimora
