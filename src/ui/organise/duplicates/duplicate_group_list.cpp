/*
 * Shows a long column of group cards by keeping an offset and a height for each group, and card
 * widgets just for the groups in view. measure() fills the offsets for the viewport's width;
 * layoutCards() turns the scroll position into a run of indexes, retires the cards outside it and
 * binds spare ones to the groups that enter. Whatever can change a height (new groups, width,
 * language, a choice) has to bring the offsets up to date before cards are placed.
 */
#include "ui/organise/duplicates/duplicate_group_list.h"

#include "ui/organise/duplicates/duplicate_group_card.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace glimora {

DuplicateGroupList::DuplicateGroupList(LibraryViewModel &library, ThumbnailService *thumbnails, QWidget *parent)
    : QAbstractScrollArea(parent), library_(library), thumbnails_(thumbnails)
{
    // A container: Tab goes to the controls inside it, never to the area itself.
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Where the bar takes room beside the viewport, its coming or going changes the viewport's
    // width, and resizeEvent() then measures again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
}

DuplicateGroupList::~DuplicateGroupList() = default;

void DuplicateGroupList::setGroups(const QList<DuplicateGroup> &groups)
{
    groups_ = groups;
    indexes_.clear();
    for (int index = 0; index < groups_.size(); ++index)
        indexes_.insert(groups_[index].hash, index);
    // No viewport has this width, so the next measure() runs even though the real width is the
    // same.
    measuredWidth_ = -1;
    // Cards show other groups now; each is rebound when placed.
    retireShownCards();
    // layoutCards() binds only the cards it takes from the spares. A card left in shown_ would go
    // on showing the old group at its index.
    layoutCards();
}

std::optional<QString> DuplicateGroupList::keptID(const QString &hash) const
{
    const auto found = kept_.constFind(hash);
    return found == kept_.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

// Also the slot for every card's keepChosen(). The choice is stored even when no group has this
// hash, and then nothing is laid out.
void DuplicateGroupList::setKeptID(const QString &hash, const QString &captureID)
{
    const auto found = kept_.constFind(hash);
    if (found != kept_.constEnd() && *found == captureID)
        return;
    kept_.insert(hash, captureID);
    // The status line may change the card's height: the cards below move by
    // the difference.
    const int index = int(indexes_.value(hash, -1));
    if (index < 0)
        return;
    // Before a measurement the offsets don't match the groups; the next measure() will count the
    // new choice in anyway.
    if (measuredWidth_ >= 0) {
        // layoutFor() already sees the choice stored above, while heights_ still holds the old
        // height. A card going from 200 to 216 keeps its own top and moves each card below it by
        // 16.
        const qreal delta = layoutFor(index).height - heights_[size_t(index)];
        heights_[size_t(index)] += delta;
        if (delta != 0) {
            for (size_t below = size_t(index) + 1; below < tops_.size(); ++below)
                tops_[below] += delta;
            contentHeight_ += delta;
            updateScrollRange();
        }
    }
    // A card in view shows the choice at once, keeping the keyboard focus
    // that chose it.
    if (const auto shown = shown_.find(index); shown != shown_.end())
        shown->second->bind(groups_[index], keptID(hash), layoutFor(index));
    // A changed height can push cards out of view at the bottom or let others in.
    layoutCards();
}

// Rounds the content up so its last fraction can be reached: 900.4 in a view of 600 gives a range
// of 0 to 301. A shorter range can pull the scroll value back, which runs scrollContentsBy() and
// so layoutCards() from in here. The offsets and heights must therefore be complete before this is
// called.
void DuplicateGroupList::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, int(std::ceil(contentHeight_)) - viewport()->height()));
}

QList<DuplicateGroupCard *> DuplicateGroupList::cards() const
{
    QList<DuplicateGroupCard *> shown;
    for (const auto &[index, card] : shown_)
        shown.append(card);
    return shown;
}

DuplicateGroupCard *DuplicateGroupList::cardFor(int groupIndex) const
{
    const auto found = shown_.find(groupIndex);
    return found == shown_.end() ? nullptr : found->second;
}

qreal DuplicateGroupList::cardTop(int groupIndex) const
{
    return groupIndex >= 0 && size_t(groupIndex) < tops_.size() ? tops_[size_t(groupIndex)] : 0;
}

// The returned reference stays good while other layouts are added to the map, but not past a clear
// of layouts_, which measure() may do.
const DuplicateCardLayout &DuplicateGroupList::layoutFor(int groupIndex)
{
    const DuplicateGroup &group = groups_[groupIndex];
    const int copies = int(group.captures.size());
    const qreal available = std::max<qreal>(0, viewport()->width() - 2 * DuplicateCardLayout::listPadding);
    // A whole number, so the int in the key below loses nothing.
    const qreal width = std::floor(DuplicateCardLayout::cardWidth(available, copies));
    const std::optional<QString> kept = keptID(group.hash);
    const qsizetype extras = DuplicateGroupCard::extras(group, kept).size();
    // Groups without a choice share the status text, so they share a layout.
    const std::optional<Capture> chosen = DuplicateGroupCard::chosenCopy(group, kept);
    // Stands for "no choice" in the key, which spares such groups the text measurement when their
    // layout is already there.
    int statusHeight = -1;
    if (chosen) {
        const qreal statusWidth = DuplicateCardLayout::statusWidth(width, DuplicateGroupCard::trashTitle(extras));
        statusHeight = int(std::ceil(DuplicateCardLayout::statusHeight(DuplicateGroupCard::statusText(group, kept), statusWidth)));
    }
    const auto key = std::make_tuple(int(width), copies, statusHeight);
    auto found = layouts_.find(key);
    if (found == layouts_.end()) {
        if (statusHeight < 0) {
            const qreal statusWidth = DuplicateCardLayout::statusWidth(width, DuplicateGroupCard::trashTitle(0));
            statusHeight = int(std::ceil(DuplicateCardLayout::statusHeight(DuplicateGroupCard::statusText(group, std::nullopt), statusWidth)));
        }
        // The key was made before the height was measured, so it still holds -1 and the next group
        // without a choice finds this entry.
        found = layouts_.emplace(key, DuplicateCardLayout(width, copies, statusHeight)).first;
    }
    return found->second;
}

void DuplicateGroupList::measure()
{
    const qreal width = viewport()->width();
    if (width == measuredWidth_)
        return;
    // Each width passed through while resizing leaves its own layouts behind. They are dropped
    // only here, before the pass asks for new ones.
    if (layouts_.size() > 256)
        layouts_.clear();
    // Set before the scroll range is updated: a layoutCards() run from there then finds the width
    // measured and doesn't start over.
    measuredWidth_ = width;
    tops_.resize(size_t(groups_.size()));
    heights_.resize(size_t(groups_.size()));
    qreal top = DuplicateCardLayout::listPadding;
    for (int index = 0; index < groups_.size(); ++index) {
        const qreal height = layoutFor(index).height;
        tops_[size_t(index)] = top;
        heights_[size_t(index)] = height;
        top += height + DuplicateCardLayout::cardSpacing;
    }
    // Takes back the spacing after the last card and adds the bottom padding. Heights of 200 and
    // 100 give tops of 24 and 238, and a content height of 352 - 14 + 24 = 362.
    contentHeight_ = groups_.isEmpty() ? 0 : top - DuplicateCardLayout::cardSpacing + DuplicateCardLayout::listPadding;
    updateScrollRange();
}

// Leaves shown_ alone: the caller removes the entry.
void DuplicateGroupList::retire(DuplicateGroupCard *card)
{
    // A spare card keeps no tiles: its next group builds those it shows.
    card->hide();
    card->setVisibleArea(QRectF());
    spare_.push_back(card);
}

void DuplicateGroupList::retireShownCards()
{
    for (auto &[index, card] : shown_)
        retire(card);
    shown_.clear();
}

// A spare card still holds its former group, so the caller has to bind it before showing it. The
// viewport is the parent and owns the cards, which is why plain pointers are enough in shown_ and
// spare_.
DuplicateGroupCard *DuplicateGroupList::takeCard()
{
    if (!spare_.empty()) {
        DuplicateGroupCard *card = spare_.back();
        spare_.pop_back();
        return card;
    }
    auto *card = new DuplicateGroupCard(library_, thumbnails_, viewport());
    // Nothing of it is in view until it is placed.
    card->setVisibleArea(QRectF());
    // Connected once, when the card is made: doing it on each reuse would report a choice several
    // times.
    connect(card, &DuplicateGroupCard::keepChosen, this, &DuplicateGroupList::setKeptID);
    return card;
}

void DuplicateGroupList::layoutCards()
{
    measure();
    const qreal scroll = verticalScrollBar()->value();
    const qreal viewTop = scroll;
    const qreal viewBottom = scroll + viewport()->height();
    // The first card whose bottom reaches into view.
    const auto first = std::upper_bound(tops_.begin(), tops_.end(), viewTop, [&](qreal top, qreal cardTop) {
        return top < cardTop;
    });
    // The search finds the first card that starts below the view's top, so the one before it may
    // still reach in. With tops of 24, 238 and 352 and the view at 250 it finds index 2, and start
    // is 1. At the very top it finds 0, and the -1 is raised to 0.
    int start = int(first - tops_.begin()) - 1;
    start = std::max(0, start);
    std::map<int, DuplicateGroupCard *> wanted;
    for (int index = start; index < groups_.size() && tops_[size_t(index)] < viewBottom; ++index) {
        // The view's top can lie in the gap after a card: one from 24 to 224 is left out when the
        // view starts at 230.
        if (tops_[size_t(index)] + heights_[size_t(index)] <= viewTop)
            continue;
        wanted.emplace(index, nullptr);
    }
    // Cards that stay keep their group; the others become spare.
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (wanted.count(it->first)) {
            wanted[it->first] = it->second;
            ++it;
        } else {
            retire(it->second);
            it = shown_.erase(it);
        }
    }
    // Runs after the leaving cards were retired, so they can serve the groups entering in the same
    // pass.
    for (auto &[index, card] : wanted) {
        const DuplicateCardLayout &layout = layoutFor(index);
        if (!card) {
            card = takeCard();
            card->bind(groups_[index], keptID(groups_[index].hash), layout);
            shown_.emplace(index, card);
        }
        const qreal top = tops_[size_t(index)] - scroll;
        card->move(int(DuplicateCardLayout::listPadding), int(std::round(top)));
        card->show();
        // In the card's own coordinates: a card at 238 with the scroll at 300 sits at -62, so its
        // part in view starts at 62.
        card->setVisibleArea(QRectF(0, -top, layout.width, viewport()->height()));
    }
}

void DuplicateGroupList::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Cards are bound to a layout of one width. When only the height changes they stay, and with
    // them the keyboard focus.
    if (event->size().width() != event->oldSize().width())
        retireShownCards();
    // Reset for a change of height too, because measure() also renews the scroll range and page
    // step, which depend on the viewport's height.
    measuredWidth_ = -1;
    layoutCards();
}

void DuplicateGroupList::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The status lines measure differently in another language: every card
    // is measured again and the shown ones are rebound in place, so the
    // scroll position and the focus stay.
    layouts_.clear();
    // The layout keys say nothing of the language, so the old entries had to go before this new
    // measurement.
    measuredWidth_ = -1;
    measure();
    for (auto &[index, card] : shown_)
        card->bind(groups_[index], keptID(groups_[index].hash), layoutFor(index));
    layoutCards();
}

// The distances aren't needed: cards are placed from the scroll bar's value.
void DuplicateGroupList::scrollContentsBy(int, int)
{
    layoutCards();
}

} // namespace glimora
