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
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { layoutCards(); });
}

int OverviewGrid::columnCount(qreal width, qreal minimumCardWidth)
{
    const qreal usable = width - 2 * margin;
    if (usable <= 0)
        return 1;
    const int count = int((usable + spacing) / (minimumCardWidth + spacing));
    return count >= 2 ? count : 1;
}

int OverviewGrid::columnCount() const
{
    // The count follows the whole offered width, as the overview was
    // designed with overlay scroll bars; the cells share what the scroll
    // bar leaves.
    return columnCount(width() - 2 * frameWidth(), minimumCardWidth_);
}

qreal OverviewGrid::columnWidth() const
{
    const int columns = columnCount();
    return std::max<qreal>((viewport()->width() - 2 * margin - (columns - 1) * spacing) / columns, 10);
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
    measuredRowHeight_ = -1;
    layoutCards();
}

qreal OverviewGrid::cellHeightOf(QWidget *card, qreal cellWidth) const
{
    const QMargins margins = card->contentsMargins();
    if (card->hasHeightForWidth())
        return card->heightForWidth(int(std::round(cellWidth)) + margins.left() + margins.right()) - margins.top() -
               margins.bottom();
    return std::max(card->sizeHint().height(), card->minimumHeight()) - margins.top() - margins.bottom();
}

qreal OverviewGrid::rowHeight() const
{
    const qreal width = columnWidth();
    if (measuredRowHeight_ >= 0 && measuredForWidth_ == width)
        return measuredRowHeight_;
    QWidget *probe = nullptr;
    for (const auto &card : cards_)
        if (card) {
            probe = card;
            break;
        }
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
    const int row = index / columns;
    const int column = index % columns;
    return QRectF(margin + column * (width + spacing), margin + row * (height + spacing), width, height);
}

QWidget *OverviewGrid::cardAt(int index) const
{
    return cards_.value(index);
}

void OverviewGrid::clearCards()
{
    for (const auto &card : std::as_const(cards_))
        delete card.data();
    cards_.clear();
    for (QWidget *card : std::exchange(pool_, {}))
        delete card;
}

QWidget *OverviewGrid::takeCard(int index, std::vector<QWidget *> &spares)
{
    while (rebind_ && !spares.empty()) {
        QWidget *card = spares.back();
        spares.pop_back();
        if (rebind_(card, index))
            return card;
        delete card;
    }
    QWidget *card = card_(index);
    card->setParent(canvas_);
    return card;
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
        QWidget *first = card_(0);
        first->setParent(canvas_);
        cards_.insert(0, first);
    }
    const int columns = columnCount();
    const int rows = (itemCount_ + columns - 1) / columns;
    const qreal height = rowHeight();
    canvas_->setMinimumHeight(int(std::ceil(2 * margin + rows * height + (rows - 1) * spacing)));

    const qreal top = verticalScrollBar()->value();
    const qreal bottom = top + viewport()->height();
    const int firstRow = std::clamp(int(std::floor((top - margin) / (height + spacing))), 0, rows - 1);
    const int lastRow = std::clamp(int(std::floor((bottom - margin) / (height + spacing))), 0, rows - 1);
    const int firstIndex = firstRow * columns;
    const int lastIndex = std::min(itemCount_ - 1, (lastRow + 1) * columns - 1);

    // Cards leaving view become spares for the items coming into view;
    // pooled cards from earlier scrolls are used after them.
    std::vector<QWidget *> spares = std::exchange(pool_, {});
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
        const QRect geometry = cellRect(index).toAlignedRect().adjusted(-margins.left(), -margins.top(),
                                                                        margins.right(), margins.bottom());
        if (card->geometry() != geometry)
            card->setGeometry(geometry);
        if (card->isHidden())
            card->show();
    }
    // What no item took is kept hidden while a rebinder can reuse it.
    for (QWidget *card : spares) {
        if (rebind_ && pool_.size() < poolLimit) {
            card->hide();
            pool_.push_back(card);
        } else {
            delete card;
        }
    }
}

void OverviewGrid::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    layoutCards();
}

void OverviewGrid::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    layoutCards();
}

} // namespace glimora
