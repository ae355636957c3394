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
class OverviewGrid : public QScrollArea {
    Q_OBJECT
public:
    // Builds the card of the item at an index.
    using CardBuilder = std::function<QWidget *(int index)>;
    // Makes a card that scrolled out of view show the item at an index, as
    // a card built for it would; false when it cannot, and one is built.
    using CardRebinder = std::function<bool(QWidget *card, int index)>;

    static constexpr qreal margin = 24;
    static constexpr qreal spacing = 18;

    OverviewGrid(int itemCount, qreal minimumCardWidth, CardBuilder card, QWidget *parent = nullptr);

    // The column count for an offered width.
    static int columnCount(qreal width, qreal minimumCardWidth);
    int columnCount() const;

    int itemCount() const { return itemCount_; }
    // Replaces the items: every card is built afresh.
    void setItems(int itemCount, CardBuilder card);
    qreal minimumCardWidth() const { return minimumCardWidth_; }
    // With a rebinder, cards that leave view are reused for the items that
    // come into view instead of being dropped and built afresh.
    void setCardRebinder(CardRebinder rebind);

    // The cell of an item in the grid's content (face rectangle of its card).
    QRectF cellRect(int index) const;
    // The card built for an item, or nullptr while it is out of view.
    QWidget *cardAt(int index) const;
    int builtCardCount() const { return int(cards_.size()); }

    // Places the cards for the current scroll position now (normally on
    // the next event-loop turn after a scroll or resize).
    void layoutCards();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    qreal columnWidth() const;
    qreal rowHeight() const;
    qreal cellHeightOf(QWidget *card, qreal cellWidth) const;
    void clearCards();
    // A card for an item coming into view: a spare one rebound, or a new one.
    QWidget *takeCard(int index, std::vector<QWidget *> &spares);

    int itemCount_;
    qreal minimumCardWidth_;
    CardBuilder card_;
    CardRebinder rebind_;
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
