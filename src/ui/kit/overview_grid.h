#pragma once

#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <functional>
#include <vector>

namespace glimora {

// The responsive card grid of the overview screens, in a vertical scroll
// view: as many equal columns as fit at `minimumCardWidth` each (at least
// one), 18 apart, with margins of 24. Cards are made only for the rows in
// view, and dropped again once they scroll away, so an overview of
// hundreds of containers costs the same as one of a dozen. Cards that
// scroll away are reused for the ones coming into view where the screen
// can rebind them (setCardRebinder()).
//
// A card widget that keeps paint room around its face (contentsMargins(),
// as ContainerCard does for its shadow) has its face placed on the cell and
// its margins spill into the spacing.
//
// The same virtual column serves the overviews' list of rows: one column
// the whole width, rows 6 apart (Flow::rows).
//
// A change of the items (a capture arrived, a summary changed) updates the
// grid in place with updateItems(): the scroll position stays, and where
// the screen names its items (setItemKey()) a card whose item moved follows
// it, keeping its hover and keyboard focus.
class OverviewGrid : public QScrollArea {
    Q_OBJECT
public:
    // Builds the card of the item at an index.
    using CardBuilder = std::function<QWidget *(int index)>;
    // Makes a card that scrolled out of view show the item at an index, as
    // a card built for it would; false when it cannot, and one is built.
    using CardRebinder = std::function<bool(QWidget *card, int index)>;
    // The lasting identity of the item at an index.
    using ItemKey = std::function<QString(int index)>;

    enum class Flow {
        cards, // as many columns as fit, 18 apart
        rows,  // one column, 6 apart
    };

    static constexpr qreal margin = 24;
    static constexpr qreal spacing = 18;
    static constexpr qreal rowSpacing = 6;

    OverviewGrid(int itemCount, qreal minimumCardWidth, CardBuilder card, QWidget *parent = nullptr);
    // A list of rows, each the whole width.
    OverviewGrid(int itemCount, Flow flow, CardBuilder row, QWidget *parent = nullptr);

    // The column count for an offered width.
    static int columnCount(qreal width, qreal minimumCardWidth);
    int columnCount() const;

    int itemCount() const { return itemCount_; }
    Flow flow() const { return flow_; }
    // Replaces the items: every card is built afresh.
    void setItems(int itemCount, CardBuilder card);
    // The items changed in place: the cards in view show their items again
    // (rebound, or built afresh without a rebinder), those whose item left
    // go, and the scroll position stays.
    void updateItems(int itemCount);
    qreal minimumCardWidth() const { return minimumCardWidth_; }
    // With a rebinder, cards that leave view are reused for the items that
    // come into view instead of being dropped and built afresh.
    void setCardRebinder(CardRebinder rebind);
    // With keys, updateItems() keeps each card with its item.
    void setItemKey(ItemKey key);

    // The cell of an item in the grid's content (face rectangle of its card).
    QRectF cellRect(int index) const;
    // The card built for an item, or nullptr while it is out of view.
    QWidget *cardAt(int index) const;
    int builtCardCount() const { return int(cards_.size()); }
    // The cards built now, in item order.
    QList<QWidget *> builtCards() const;

    // Places the cards for the current scroll position now (normally on
    // the next event-loop turn after a scroll or resize).
    void layoutCards();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    qreal columnWidth() const;
    qreal gap() const;
    qreal rowHeight() const;
    qreal cellHeightOf(QWidget *card, qreal cellWidth) const;
    void clearCards();
    // A card for an item coming into view: a spare one rebound, or a new one.
    QWidget *takeCard(int index, std::vector<QWidget *> &spares);
    // A spare card, pooled while a rebinder can reuse it, else deleted.
    void retire(QWidget *card);

    int itemCount_;
    Flow flow_ = Flow::cards;
    qreal minimumCardWidth_;
    CardBuilder card_;
    CardRebinder rebind_;
    ItemKey key_;
    // The item each built card shows, by key (with setItemKey()).
    QHash<QWidget *, QString> cardKeys_;
    // Cards kept hidden for reuse after a scroll left fewer items in view.
    std::vector<QWidget *> pool_;
    QWidget *canvas_;
    QHash<int, QPointer<QWidget>> cards_;
    // Cards of one grid share a height; measured on the first card built
    // and again whenever the column width changes.
    mutable qreal measuredRowHeight_ = -1;
    mutable qreal measuredForWidth_ = -1;
};

} // namespace glimora
