/*
 * Shows a long list of items as a scrolling grid or as rows while keeping widgets for little more
 * than the rows in view. Scrolling, resizing, showing and changes of the items all end in
 * layoutCards, which works out the visible indexes, reuses or builds cards for them and places
 * them on the canvas. Cards move between cards_, keyed by item index, and pool_, which holds
 * hidden spares; cardKeys_ remembers which item a card shows, so that updateItems can follow it to
 * a new index. All cells share one height, measured from a single built card.
 */
#include "ui/kit/overview_grid.h"

#include "ui/kit/content_reveal.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <utility>

namespace glimora {

namespace {

// Spare cards kept once a scroll settles: about a screen's worth.
constexpr std::size_t poolLimit = 24;
// Rows take the whole width whatever it is.
constexpr qreal gridMinimumForRows = 1;

} // namespace

OverviewGrid::OverviewGrid(int itemCount, qreal minimumCardWidth, CardBuilder card, QWidget *parent)
    : QScrollArea(parent)
    , itemCount_(itemCount)
    , minimumCardWidth_(minimumCardWidth)
    , card_(std::move(card))
    , canvas_(new QWidget)
{
    // A container: Tab goes to the controls inside it, never to the area itself.
    setFocusPolicy(Qt::NoFocus);
    Q_ASSERT(minimumCardWidth_ > 0);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(contentReveal(canvas_));
    // Has to follow setWidget, which turns the widget's background filling on.
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { layoutCards(); });
}

OverviewGrid::OverviewGrid(int itemCount, Flow flow, CardBuilder row, QWidget *parent)
    : OverviewGrid(itemCount, gridMinimumForRows, std::move(row), parent)
{
    // columnCount answers 1 for rows before it looks at the minimum width, so the value passed
    // above only has to be positive.
    flow_ = flow;
}

int OverviewGrid::columnCount(qreal width, qreal minimumCardWidth)
{
    const qreal usable = width - 2 * margin;
    if (usable <= 0)
        return 1;
    // n cards need n widths but only n - 1 gaps, so one spacing is added before dividing. With a
    // spacing of 10, a usable width of 410 and cards of at least 200, 420 / 210 gives 2 columns;
    // without the addition it would give 1.
    const int count = int((usable + spacing) / (minimumCardWidth + spacing));
    return count >= 2 ? count : 1;
}

int OverviewGrid::columnCount() const
{
    if (flow_ == Flow::rows)
        return 1;
    // The count follows the whole offered width, as the overview was
    // designed with overlay scroll bars; the cells share what the scroll
    // bar leaves.
    return columnCount(width() - 2 * frameWidth(), minimumCardWidth_);
}

qreal OverviewGrid::columnWidth() const
{
    const int columns = columnCount();
    // What remains after the margins and gaps is shared equally. The floor of 10 keeps the width
    // positive in a very narrow viewport.
    return std::max<qreal>((viewport()->width() - 2 * margin - (columns - 1) * gap()) / columns, 10);
}

qreal OverviewGrid::gap() const
{
    return flow_ == Flow::rows ? rowSpacing : spacing;
}

void OverviewGrid::setItemKey(ItemKey key)
{
    key_ = std::move(key);
    // Keys from the previous function mean nothing to the new one, so cards already built are
    // recorded again under their current index.
    cardKeys_.clear();
    if (key_)
        for (auto it = cards_.cbegin(); it != cards_.cend(); ++it)
            if (it.value())
                cardKeys_.insert(it.value(), key_(it.key()));
}

void OverviewGrid::setCardRebinder(CardRebinder rebind)
{
    rebind_ = std::move(rebind);
}

void OverviewGrid::setItems(int itemCount, CardBuilder card)
{
    clearCards();
    itemCount_ = itemCount;
    card_ = std::move(card);
    // The new builder's cards may have another height, so the old measurement must not be used for
    // them.
    measuredRowHeight_ = -1;
    layoutCards();
}

qreal OverviewGrid::cellHeightOf(QWidget *card, qreal cellWidth) const
{
    // A card's contents margins lie outside its cell. With margins of 8 on every side and a cell
    // 200 wide, the card is asked for its height at 216; an answer of 116 makes the cell 100 high.
    // layoutCards adds the same margins back when it places the card.
    const QMargins margins = card->contentsMargins();
    if (card->hasHeightForWidth())
        return card->heightForWidth(int(std::round(cellWidth)) + margins.left() + margins.right()) - margins.top() -
               margins.bottom();
    return std::max(card->sizeHint().height(), card->minimumHeight()) - margins.top() - margins.bottom();
}

qreal OverviewGrid::rowHeight() const
{
    const qreal width = columnWidth();
    // The measurement holds for one column width; another width may wrap a card's text differently
    // and needs a new one.
    if (measuredRowHeight_ >= 0 && measuredForWidth_ == width)
        return measuredRowHeight_;
    QWidget *probe = nullptr;
    for (const auto &card : cards_)
        if (card) {
            probe = card;
            break;
        }
    // Without a built card there is nothing to measure. Callers take a negative height as unknown.
    if (!probe)
        return -1;
    measuredRowHeight_ = cellHeightOf(probe, width);
    measuredForWidth_ = width;
    return measuredRowHeight_;
}

QRectF OverviewGrid::cellRect(int index) const
{
    const int columns = columnCount();
    const qreal width = columnWidth();
    const qreal height = std::max<qreal>(rowHeight(), 0);
    // Items fill each row from left to right: with 3 columns, index 7 lies in row 2, column 1,
    // both counted from 0.
    const int row = index / columns;
    const int column = index % columns;
    return QRectF(margin + column * (width + gap()), margin + row * (height + gap()), width, height);
}

QWidget *OverviewGrid::cardAt(int index) const
{
    return cards_.value(index);
}

QList<QWidget *> OverviewGrid::builtCards() const
{
    // The keys come in no useful order, so they are sorted to return the cards in item order.
    QList<int> indexes = cards_.keys();
    std::sort(indexes.begin(), indexes.end());
    QList<QWidget *> built;
    for (const int index : std::as_const(indexes))
        if (QWidget *card = cards_.value(index))
            built.append(card);
    return built;
}

void OverviewGrid::clearCards()
{
    for (const auto &card : std::as_const(cards_))
        delete card.data();
    cards_.clear();
    for (QWidget *card : std::exchange(pool_, {}))
        delete card;
    cardKeys_.clear();
}

// Returns a card showing the item at index, preferring a spare over a new one. Spares are tried
// from the back, and one the rebinder refuses is deleted. Without a rebinder the spares stay
// untouched and a new card is built. The caller enters the card in cards_ and shows it.
QWidget *OverviewGrid::takeCard(int index, std::vector<QWidget *> &spares)
{
    QWidget *card = nullptr;
    while (rebind_ && !spares.empty() && !card) {
        card = spares.back();
        spares.pop_back();
        if (!rebind_(card, index)) {
            cardKeys_.remove(card);
            delete card;
            card = nullptr;
        }
    }
    if (!card) {
        card = card_(index);
        // The canvas now owns the card. Changing the parent also hides a widget, which is why
        // layoutCards shows it afterwards.
        card->setParent(canvas_);
    }
    if (key_)
        cardKeys_.insert(card, key_(index));
    return card;
}

void OverviewGrid::retire(QWidget *card)
{
    // A spare is of use only to a rebinder, so without one, or once the pool is full, the card is
    // deleted along with its key.
    if (rebind_ && pool_.size() < poolLimit) {
        card->hide();
        pool_.push_back(card);
    } else {
        cardKeys_.remove(card);
        delete card;
    }
}

void OverviewGrid::updateItems(int itemCount)
{
    itemCount_ = std::max(itemCount, 0);
    // The items in view after the change, by key: each card that showed one
    // of them goes with it.
    const int columns = columnCount();
    // Negative while no card is built; the range then stays empty (0 to -1) and layoutCards does
    // the measuring.
    const qreal height = rowHeight();
    QHash<QString, int> wanted;
    int firstIndex = 0;
    int lastIndex = -1;
    if (itemCount_ > 0 && height >= 0) {
        // Rounds up, so a partly filled last row counts: 10 items in 3 columns make 4 rows.
        const int rows = (itemCount_ + columns - 1) / columns;
        const qreal top = verticalScrollBar()->value();
        const qreal bottom = top + viewport()->height();
        firstIndex = std::clamp(int(std::floor((top - margin) / (height + gap()))), 0, rows - 1) * columns;
        lastIndex = std::min(itemCount_ - 1,
                             (std::clamp(int(std::floor((bottom - margin) / (height + gap()))), 0, rows - 1) + 1) * columns - 1);
        if (key_)
            for (int index = firstIndex; index <= lastIndex; ++index)
                wanted.insert(key_(index), index);
    }
    QHash<int, QPointer<QWidget>> kept;
    for (auto it = cards_.cbegin(); it != cards_.cend(); ++it) {
        QWidget *card = it.value().data();
        if (!card)
            continue;
        // With keys a card follows its item to the new index, and an item no longer in view gives
        // -1. Without keys a card simply stays at its index while that is in view.
        const int index = key_ ? wanted.value(cardKeys_.value(card), -1)
                               : (it.key() >= firstIndex && it.key() <= lastIndex ? it.key() : -1);
        // If two cards lead to the same index, the first one met keeps it and the other is
        // retired.
        if (index < 0 || kept.contains(index)) {
            retire(card);
        } else if (rebind_ && rebind_(card, index)) {
            // The card was matched by its key, so the key recorded for it is still right at the
            // new index.
            kept.insert(index, card);
        } else {
            // Without a rebinder the card is built again for what it shows now.
            cardKeys_.remove(card);
            delete card;
        }
    }
    // Indexes in view that no card was kept for are missing here; layoutCards fills them, from the
    // pool where it can.
    cards_ = std::move(kept);
    if (cards_.isEmpty())
        measuredRowHeight_ = -1;
    layoutCards();
}

void OverviewGrid::layoutCards()
{
    if (itemCount_ <= 0) {
        clearCards();
        canvas_->setMinimumHeight(0);
        return;
    }
    // The first card sets the row height for the whole grid.
    if (rowHeight() < 0 && !cards_.contains(0)) {
        // Item 0 is built for measuring even when it is out of view; in that case the sweep below
        // turns it into a spare.
        std::vector<QWidget *> spares = std::exchange(pool_, {});
        cards_.insert(0, takeCard(0, spares));
        pool_ = std::move(spares);
    }
    const int columns = columnCount();
    const int rows = (itemCount_ + columns - 1) / columns;
    const qreal height = rowHeight();
    // Covers all rows, built or not, so that the scroll bar's range matches the whole list.
    canvas_->setMinimumHeight(int(std::ceil(2 * margin + rows * height + (rows - 1) * gap())));

    const qreal top = verticalScrollBar()->value();
    const qreal bottom = top + viewport()->height();
    // With a margin of 20, rows of 90 and gaps of 10, a scroll position of 250 in a viewport 300
    // high gives floor(230 / 100) = 2 and floor(530 / 100) = 5. Clamping covers the top margin,
    // where the result is negative, and positions past the last row.
    const int firstRow = std::clamp(int(std::floor((top - margin) / (height + gap()))), 0, rows - 1);
    const int lastRow = std::clamp(int(std::floor((bottom - margin) / (height + gap()))), 0, rows - 1);
    const int firstIndex = firstRow * columns;
    const int lastIndex = std::min(itemCount_ - 1, (lastRow + 1) * columns - 1);

    // Cards leaving view become spares for the items coming into view;
    // pooled cards from earlier scrolls are used after them.
    std::vector<QWidget *> spares = std::exchange(pool_, {});
    // Entries whose widget has been destroyed elsewhere are dropped here too, so their index gets
    // a new card below.
    for (auto it = cards_.begin(); it != cards_.end();) {
        if (it.key() < firstIndex || it.key() > lastIndex || !it.value()) {
            if (QWidget *card = it.value().data())
                spares.push_back(card);
            it = cards_.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = firstIndex; index <= lastIndex; ++index) {
        QWidget *card = cards_.value(index);
        if (!card) {
            card = takeCard(index, spares);
            cards_.insert(index, card);
        }
        const QMargins margins = card->contentsMargins();
        // Rounded outwards to whole pixels, then enlarged by the card's margins, which reach over
        // into the gaps around the cell.
        const QRect geometry = cellRect(index).toAlignedRect().adjusted(-margins.left(), -margins.top(),
                                                                        margins.right(), margins.bottom());
        if (card->geometry() != geometry)
            card->setGeometry(geometry);
        if (card->isHidden())
            card->show();
    }
    // What no item took is kept hidden while a rebinder can reuse it.
    for (QWidget *card : spares)
        retire(card);
}

void OverviewGrid::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A new width can change the column count and the row height, and a new height the number of
    // rows in view.
    layoutCards();
}

void OverviewGrid::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    layoutCards();
}

} // namespace glimora
