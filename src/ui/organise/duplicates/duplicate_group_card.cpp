/*
 * Shows one group of identical copies as a card, with a header, a grid of tiles and a footer, and
 * passes the user's choices on. bind() hands over the group, the kept copy's id and a finished
 * layout, and syncTiles() then builds tiles for just the rows in and near the visible area. Tiles
 * are not widgets: the card paints them, and their buttons live in one PaintedButtonSet that gets
 * the card's mouse and key events first and reports an index, from which runTileButton() works out
 * the copy and the action. Choosing a copy only emits a signal; the card looks different once it
 * is bound again.
 */
#include "ui/organise/duplicates/duplicate_group_card.h"

#include "ui/kit/confirmation_dialog.h"
#include "foundation/formatters.h"
#include "foundation/localization.h"
#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "ui/kit/continuous_corners.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit/hover_button.h"
#include "ui/kit/elided_line_cache.h"
#include "ui/kit/layer_image_cache.h"
#include "ui/kit/motion.h"
#include "ui/kit/painted_button.h"
#include "ui/kit/painted_button_set.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/rounded_clip.h"
#include "ui/kit/system_colors.h"
#include "ui/kit/thumbnail_loader.h"
#include "ui/kit/thumbnail_view.h"
#include "ui/vector/system_symbol.h"
#include "ui/kit/text_fit_probe.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QHash>
#include <qdrawutil.h>
#include <QToolTip>
#include <cmath>

namespace glimora {

namespace {

// Used twice for the same tile: as the painter's opacity in paintTile() and as the dimming of its
// buttons, which are painted later. Both have to use the same value for the tile to fade as one
// piece.
constexpr qreal extraOpacity = 0.72;

constexpr qreal keptFillOpacity = 0.08;
constexpr qreal keptBorderOpacity = 0.7;
constexpr qreal keptBorderWidth = 1.5;
constexpr qreal restingFillOpacity = 0.5;
constexpr qreal badgeInset = 7;
constexpr qreal menuSymbolSize = 13;

const QString separator = QStringLiteral(" · ");

// The picture masks of the tiles, one per scale and sub-pixel phase.
LayerImageCache &pictureMasks()
{
    // Made on first use and shared by every card, so the cost limit bounds the masks of all cards
    // together.
    static LayerImageCache cache(DuplicateGroupCard::pictureMasksCostLimit);
    return cache;
}

// The chosen copy's colours ease in and out over 0.14 s.
const MotionCurve &keptCurve()
{
    static const MotionCurve curve{QEasingCurve(QEasingCurve::OutCubic), 140};
    return curve;
}

// Draws a filled and outlined continuous rounded rectangle through the
// kept image of its look and size: every card and tile of the review shares
// a few, their one-coloured middles are filled and only the antialiased
// edges blended, so scrolling rasterises no paths and stretches no pixmaps.
void paintShell(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill, const QColor &border,
                qreal borderWidth)
{
    // Whatever changes the look apart from the size has to be part of this key, or two different
    // shells would share one image. rgba() includes the alpha, so colours that differ in opacity
    // alone get separate keys.
    const QString look = QStringLiteral("duplicate-shell|") + QString::number(radius) + QLatin1Char('|') +
                         QString::number(fill.rgba(), 16) + QLatin1Char('|') + QString::number(border.rgba(), 16) +
                         QLatin1Char('|') + QString::number(borderWidth);
    // An outline alone: only the band along its edges is blended, its
    // transparent middle, as large as a picture, is left as it is. The
    // continuous corner reaches 1.6 × radius along each edge.
    const qreal reach = radius * 1.6 + borderWidth + 1;
    // A picture's outline with radius 7 and width 1 gives a reach of 7 × 1.6 + 1 + 1 = 13.2. A
    // filled shell passes empty margins, since its middle has to be painted too.
    const QMarginsF band = fill.alpha() == 0 ? QMarginsF(reach, reach, reach, reach) : QMarginsF();
    LayerImageCache::shared().draw(
        painter, rect, look,
        [&](QPainter &layer) { paintContinuousRoundedRect(layer, rect, radius, fill, border, borderWidth); }, band);
}

// The borderless "…" button that opens the card's menu: the symbol alone,
// its whole 28 × 26 frame taking clicks.
class GroupMenuButton : public HoverButton {
public:
    explicit GroupMenuButton(QWidget *parent) : HoverButton(quickEaseOut(), parent)
    {
        setCursor(Qt::ArrowCursor);
        // Tab reaches the button but a click does not move the keyboard focus to it.
        setFocusPolicy(Qt::TabFocus);
        FocusRing::attach(this, 6);
        setFixedSize(int(DuplicateCardLayout::menuWidth), int(DuplicateCardLayout::menuHeight));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const EffectiveAppearance appearance = Palette::appearanceOf(palette());
        const QRectF symbol(QPointF(0, 0), QSizeF(menuSymbolSize, menuSymbolSize));
        // QRect::center() rounds down, to (13, 12) in the 28 × 26 frame. With the half point
        // added, the 13-point symbol starts at (7, 6), on whole points.
        SystemSymbol::paint(painter, symbol.translated(rect().center() - symbol.center() + QPointF(0.5, 0.5)),
                            QStringLiteral("ellipsis"), SystemColors::secondaryLabel().resolved(appearance));
    }
};

} // namespace

// The card's fonts and their metrics, made once per card rather than on
// every paint.
struct DuplicateGroupCard::TileFonts {
    // Members are initialised in the order they are declared, so each font has to stand above the
    // metrics made from it.
    QFont title = DuplicateCardLayout::titleFont();
    QFont size = DuplicateCardLayout::sizeFont();
    QFont status = DuplicateCardLayout::statusFont();
    QFontMetricsF titleMetrics{title};
    QFontMetricsF sizeMetrics{size};
    QFont name = DuplicateCardLayout::nameFont();
    QFont detail = DuplicateCardLayout::detailFont();
    QFont badge = DuplicateCardLayout::badgeFont();
    QFontMetricsF nameMetrics{name};
    QFontMetricsF detailMetrics{detail};
};

namespace {

// The buttons of a tile, in Tab order; each tile's take three places in the
// card's set.
enum TileAction { openAction, revealAction, keepAction, tileActionCount };

GlimoraButtonStyle tileButtonStyle(bool filled)
{
    return {filled ? GlimoraButtonStyle::Kind::primary : GlimoraButtonStyle::Kind::secondary,
            DuplicateCardLayout::actionHeight};
}

} // namespace

// What the card keeps for one built copy. The button set holds plain pointers to the three buttons
// inside, so a Tile has to stay at one address while it is built; the map therefore owns it
// through a unique_ptr.
struct DuplicateGroupCard::Tile {
    explicit Tile(QWidget *card)
        : open(localize(QStringLiteral("Open")), tileButtonStyle(false), card)
        , reveal(localize(QStringLiteral("Reveal")), tileButtonStyle(false), card)
        , keep(localize(QStringLiteral("Keep This")), tileButtonStyle(false), card)
    {
    }

    // Set by showCopy() together with the folder and location texts, so that painting formats none
    // of them again.
    Capture capture;
    QString folder;
    QString location;
    // The name and folder as last elided, for a text width of `elidedWidth`.
    QString shownName;
    QString shownFolder;
    // No real width equals -1, so the first paint after showCopy() elides both texts anew.
    qreal elidedWidth = -1;
    // Null until showCopy() has run once. syncTiles() and paintTile() use it without a check, so a
    // new tile has to pass through showCopy() first.
    std::unique_ptr<ThumbnailLoader> loader;
    PaintedButton open;
    PaintedButton reveal;
    // "Keep This", or the disabled "Keeping" on the chosen copy.
    PaintedButton keep;
    // Runs from 0 (resting) to 1 (kept); paintTile() mixes the fill, the outline's colour and its
    // width by it.
    AnimatedValue kept;
};

// The layout for two copies only stands in until the first bind(); the group is empty until then
// and no tile is built.
DuplicateGroupCard::DuplicateGroupCard(LibraryViewModel &library, ThumbnailService *thumbnails, QWidget *parent)
    : QWidget(parent), library_(library), thumbnails_(thumbnails), layout_(DuplicateCardLayout::maximumWidth(2), 2, 0)
{
    // The tile buttons are painted, not widgets, so their hover depends on the card getting moves
    // while no mouse button is down.
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    fonts_ = std::make_unique<TileFonts>();
    tileButtons_ = new PaintedButtonSet(this);
    connect(tileButtons_, &PaintedButtonSet::activated, this, &DuplicateGroupCard::runTileButton);
    measureButtons();
    menuButton_ = new GroupMenuButton(this);
    menuButton_->setToolTip(plainToolTip(localize(QStringLiteral("Other options for this group"))));
    menuButton_->setAccessibleName(localize(QStringLiteral("Other options for this group")));
    // Each click builds a new menu. popup() returns at once, so the menu is left to delete itself
    // when it closes.
    connect(menuButton_, &QAbstractButton::clicked, this, [this] {
        QMenu *menu = buildMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(menuButton_->mapToGlobal(QPoint(0, menuButton_->height())));
    });
    trash_ = new GlimoraButton(trashTitle(0), {GlimoraButtonStyle::Kind::destructive, DuplicateCardLayout::trashButtonHeight}, this);
    // The extras are worked out at the click, from the group and choice bound at that moment.
    connect(trash_, &QAbstractButton::clicked, this, [this] {
        QStringList ids;
        for (const Capture &extra : extras(group_, keptID_))
            ids.append(extra.id);
        if (!ids.isEmpty())
            library_.requestTrash(ids, OrganiseVia::duplicates);
    });
}

// Defined here, where Tile and TileFonts are complete types, because deleting them through
// unique_ptr needs their definitions.
DuplicateGroupCard::~DuplicateGroupCard() = default;

// Gives nothing both when no id is set and when the id is not in the group, so a choice whose copy
// has gone counts as no choice.
std::optional<Capture> DuplicateGroupCard::chosenCopy(const DuplicateGroup &group, const std::optional<QString> &keptID)
{
    if (!keptID)
        return std::nullopt;
    for (const Capture &copy : group.captures) {
        if (copy.id == *keptID)
            return copy;
    }
    return std::nullopt;
}

// Without a valid choice the result is empty rather than the whole group, because the trash button
// sends exactly this list. With copies A, B and C, keeping B gives A and C; keeping an id that is
// not among them gives none.
QList<Capture> DuplicateGroupCard::extras(const DuplicateGroup &group, const std::optional<QString> &keptID)
{
    const std::optional<Capture> chosen = chosenCopy(group, keptID);
    QList<Capture> others;
    if (!chosen)
        return others;
    for (const Capture &copy : group.captures) {
        if (copy.id != chosen->id)
            others.append(copy);
    }
    return others;
}

QString DuplicateGroupCard::statusText(const DuplicateGroup &group, const std::optional<QString> &keptID)
{
    if (const std::optional<Capture> chosen = chosenCopy(group, keptID))
        return QStringLiteral("Keeping “") + chosen->filename + QStringLiteral("”.");
    return QStringLiteral("Choose the copy to keep.");
}

// A count of 0 takes the singular text too; bind() shows it on the disabled button while no copy
// is chosen.
QString DuplicateGroupCard::trashTitle(qsizetype extraCount)
{
    if (extraCount >= 2)
        return localize(QStringLiteral("Move %lld Extras to Trash"), {qlonglong(extraCount)});
    return localize(QStringLiteral("Move Extra to Trash"));
}

// The first copy's size stands for all, as the copies are identical; an empty group gives 0.
qint64 DuplicateGroupCard::copySize(const DuplicateGroup &group)
{
    return group.captures.isEmpty() ? 0 : group.captures.first().fileSize;
}

QString DuplicateGroupCard::titleText() const
{
    return localize(QStringLiteral("%lld identical copies"), {qlonglong(group_.captures.size())});
}

QString DuplicateGroupCard::eachText() const
{
    return localize(QStringLiteral("%@ each"), {formatByteCount(copySize(group_))});
}

QString DuplicateGroupCard::freedText() const
{
    return localize(QStringLiteral("%@ could be freed"), {formatByteCount(group_.reclaimableBytes())});
}

// Joins the source, the age, the dimensions if known and the file size. The age is relative to the
// clock at the time of the call, so a tile's text stays as it was until showCopy() runs again.
QString DuplicateGroupCard::locationText(const Capture &capture) const
{
    QStringList parts;
    if (capture.source == CaptureSource::desktop)
        parts.append(localize(QStringLiteral("Desktop Screenshots")));
    else if (const std::optional<QString> host = library_.sourceHost(capture))
        parts.append(*host);
    else
        parts.append(localize(QStringLiteral("Unknown source")));
    // The time recorded inside the capture wins over the file's creation time, which is used only
    // when there is no embedded one.
    const Date captured = capture.embedded && capture.embedded->capturedAt ? *capture.embedded->capturedAt : capture.createdAt;
    parts.append(relativeTimeText(captured, library_.clock().now()));
    if (const std::optional<QString> dimensions = capture.dimensionsText())
        parts.append(*dimensions);
    parts.append(formatByteCount(capture.fileSize));
    return parts.join(separator);
}

// Null for a copy that has no tile at present, which is normal for rows far from view.
DuplicateGroupCard::Tile *DuplicateGroupCard::builtTile(int copy) const
{
    const auto found = tiles_.find(copy);
    return found == tiles_.end() ? nullptr : found->second.get();
}

void DuplicateGroupCard::measureButtons()
{
    actionWidths_ = DuplicateCardLayout::actionWidths();
}

void DuplicateGroupCard::runTileButton(int index)
{
    // The set holds the built tiles' buttons, a run of copies in order.
    if (tiles_.empty())
        return;
    // Works because tiles_ is sorted and without gaps and each tile gives three buttons in
    // TileAction order. If copies 6 to 11 are built, index 7 is copy 6 + 7 / 3 = 8, and 7 % 3 = 1
    // is its Reveal button.
    const int copy = tiles_.begin()->first + index / tileActionCount;
    if (copy >= group_.captures.size())
        return;
    switch (index % tileActionCount) {
    case openAction:
        library_.openCapture(group_.captures[copy]);
        break;
    case revealAction:
        library_.revealCapture(group_.captures[copy]);
        break;
    // Nothing changes in the card here: the new choice shows when the receiver of the signal binds
    // the card with it.
    case keepAction:
        Q_EMIT keepChosen(group_.hash, group_.captures[copy].id);
        break;
    }
}

namespace {

// Compares the ids place by place, so the same copies in another order count as different: a
// button acts on whatever copy stands at its place.
bool sameCopies(const DuplicateGroup &a, const DuplicateGroup &b)
{
    if (a.captures.size() != b.captures.size())
        return false;
    for (qsizetype copy = 0; copy < a.captures.size(); ++copy) {
        if (a.captures[copy].id != b.captures[copy].id)
            return false;
    }
    return true;
}

// The same search as chosenCopy(), but giving the place in the group, or -1 for no choice or an id
// that is not there.
int chosenIndex(const DuplicateGroup &group, const std::optional<QString> &keptID)
{
    if (!keptID)
        return -1;
    for (qsizetype copy = 0; copy < group.captures.size(); ++copy) {
        if (group.captures[copy].id == *keptID)
            return int(copy);
    }
    return -1;
}

} // namespace

// Makes the card show `group`, whether it showed that group before or another. The layout has to
// be made for as many copies as the group holds, since syncTiles() looks up captures by the
// layout's indices. changeEvent() passes the card's own members, so no member may be cleared
// before the argument that may refer to it has been read.
void DuplicateGroupCard::bind(const DuplicateGroup &group, const std::optional<QString> &keptID,
                              const DuplicateCardLayout &layout)
{
    // Has to be read before group_ is replaced. It decides below whether the kept colours ease,
    // for a new choice in the same group, or jump, for a card reused for another group.
    const bool sameGroup = group.hash == group_.hash;
    // A held tile button acts on the copy it was pressed over: when another
    // capture takes that tile, the press lets go without acting.
    if (!sameGroup || !sameCopies(group, group_))
        tileButtons_->cancelPress();
    // The header's texts are made again by the next paint, as eliding them takes a painter.
    header_.reset();
    group_ = group;
    keptID_ = keptID;
    chosen_ = chosenIndex(group_, keptID_);
    layout_ = layout;
    // Built tiles keep their places and show the copies there now (the
    // keyboard focus stays on them); syncTiles() drops what is out of reach.
    for (auto &[copy, tile] : tiles_) {
        // When the group got shorter, a tile past its end has no copy to show and must not be
        // looked up.
        if (copy < group_.captures.size())
            showCopy(copy, *tile);
    }
    // Four copies with one chosen leave 3 extras; with none chosen the count is 0 and the button
    // is disabled. The text has to be set before placeChildren(), which places the button by its
    // size hint.
    const qsizetype extraCount = chosen_ >= 0 ? group_.captures.size() - 1 : 0;
    trash_->setText(trashTitle(extraCount));
    trash_->setEnabled(extraCount > 0);
    updateTileStates(sameGroup);
    // Rounded up to whole points, so that a layout with fractions is not cut at its right or
    // bottom edge.
    resize(int(std::ceil(layout_.width)), int(std::ceil(layout_.height)));
    placeChildren();
    syncTiles();
    update();
}

// Fills a tile with the copy at this place, which must exist in the group. It serves new tiles and
// rebound ones alike, and leaves the loader stopped; the syncTiles() that follows starts those in
// view.
void DuplicateGroupCard::showCopy(int copy, Tile &tile)
{
    const Capture &capture = group_.captures[copy];
    tile.capture = capture;
    // A capture's id is its file path, so the folder is the path without the last part.
    tile.folder = displayPath(QFileInfo(capture.id).path());
    tile.location = locationText(capture);
    tile.elidedWidth = -1;
    // A tile keeps its loader for life and only swaps the capture, so the signal is connected once
    // and repaints are not doubled.
    if (tile.loader)
        tile.loader->setCapture(capture);
    else {
        tile.loader = std::make_unique<ThumbnailLoader>(capture, ThumbnailSize::inspector, thumbnails_);
        connect(tile.loader.get(), &ThumbnailLoader::changed, this, qOverload<>(&QWidget::update));
    }
    tile.loader->stop();
}

// In card coordinates. Until setVisibleArea() is called, the whole card counts as visible.
QRectF DuplicateGroupCard::shownArea() const
{
    return visibleArea_ ? *visibleArea_ : QRectF(0, 0, layout_.width, layout_.height);
}

// Brings the built tiles into line with the visible area: drops those out of reach, builds the
// missing ones, hands the set its new buttons and starts or stops the loaders. Afterwards tiles_
// holds one unbroken run of copies, which runTileButton() relies on.
void DuplicateGroupCard::syncTiles()
{
    // The rows in view and half a view above and below, so that a scroll
    // finds the next rows ready.
    const QRectF area = shownArea();
    // A view 600 high reaches 300 up and 300 down, so tiles are kept for a strip 1200 high.
    const qreal reach = area.height() / 2;
    const auto [first, end] = layout_.copiesMeeting(area.adjusted(0, -reach, 0, reach));
    std::vector<std::unique_ptr<Tile>> leaving;
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        if (it->first < first || it->first >= end) {
            leaving.push_back(std::move(it->second));
            it = tiles_.erase(it);
        } else {
            ++it;
        }
    }
    bool changed = !leaving.empty();
    for (int copy = first; copy < end; ++copy) {
        // Looking up a missing copy adds an empty slot, which is filled just below, so no null
        // tile is left in the map.
        std::unique_ptr<Tile> &slot = tiles_[copy];
        if (slot)
            continue;
        slot = std::make_unique<Tile>(this);
        connect(&slot->kept, &AnimatedValue::valueChanged, this, qOverload<>(&QWidget::update));
        showCopy(copy, *slot);
        changed = true;
    }
    // A new tile knows neither its kept state nor its buttons' places. Both are set for all built
    // tiles, without easing, so that a tile scrolled into view does not start an animation.
    if (changed) {
        updateTileStates(false);
        for (auto &[copy, tile] : tiles_)
            placeTileButtons(copy, *tile);
    }
    // The order must match TileAction, and the copies must ascend, or a press would act on the
    // wrong copy.
    std::vector<PaintedButton *> buttons;
    buttons.reserve(tiles_.size() * tileActionCount);
    for (auto &[copy, tile] : tiles_)
        buttons.insert(buttons.end(), {&tile->open, &tile->reveal, &tile->keep});
    // The set lets go of the leaving tiles' buttons before they go.
    tileButtons_->setButtons(std::move(buttons));
    leaving.clear();
    // Loading reaches less far than building: tiles in the half views above and below are ready
    // but load no picture, and a hidden card loads none at all.
    for (auto &[copy, tile] : tiles_) {
        if (isVisible() && area.intersects(layout_.tileRect(copy)))
            tile->loader->start();
        else
            tile->loader->stop();
    }
}

// Applies the choice to every built tile. The kept copy's button is disabled, so the same copy
// cannot be chosen twice. The button's text changes width here, so callers place the buttons again
// afterwards.
void DuplicateGroupCard::updateTileStates(bool animated)
{
    for (auto &[copy, tilePointer] : tiles_) {
        Tile &tile = *tilePointer;
        const bool kept = isKept(copy);
        tile.keep.setText(kept ? localize(QStringLiteral("Keeping")) : localize(QStringLiteral("Keep This")));
        tile.keep.setButtonStyle(tileButtonStyle(kept));
        tile.keep.setEnabled(!kept);
        for (PaintedButton *button : {&tile.open, &tile.reveal, &tile.keep})
            button->setDimming(isExtra(copy) ? extraOpacity : 1);
        if (animated)
            tile.kept.animateTo(kept ? 1 : 0, keptCurve());
        else
            tile.kept.jumpTo(kept ? 1 : 0);
    }
}

// The test of chosen_ matters because -1 stands for no choice, and a `copy` of -1, for no tile,
// would otherwise match it.
bool DuplicateGroupCard::isKept(int copy) const
{
    return chosen_ >= 0 && copy == chosen_;
}

// False for every copy while nothing is chosen, so an undecided group is drawn at full strength.
bool DuplicateGroupCard::isExtra(int copy) const
{
    return chosen_ >= 0 && copy != chosen_ && copy >= 0 && copy < group_.captures.size();
}

// Null when the copy is past the end of the group or its tile is not built. The pointer, like
// those of the two methods below, dies with the tile, so do not hold it across a syncTiles().
const PaintedButton *DuplicateGroupCard::openButton(int copy) const
{
    const Tile *tile = copy < group_.captures.size() ? builtTile(copy) : nullptr;
    return tile ? &tile->open : nullptr;
}

const PaintedButton *DuplicateGroupCard::revealButton(int copy) const
{
    const Tile *tile = copy < group_.captures.size() ? builtTile(copy) : nullptr;
    return tile ? &tile->reveal : nullptr;
}

const PaintedButton *DuplicateGroupCard::keepButton(int copy) const
{
    const Tile *tile = copy < group_.captures.size() ? builtTile(copy) : nullptr;
    return tile ? &tile->keep : nullptr;
}

// Places the footer from right to left: the trash button at the edge by its size hint, then the
// menu button beside it. With the trash button at x = 460, the menu button goes to 460 − 10 − 28 =
// 422, and paintEvent() ends the status text 8 before that.
void DuplicateGroupCard::placeChildren()
{
    const QRectF footer = layout_.footerRect();
    const QSize trashSize = trash_->sizeHint();
    const qreal centre = footer.center().y();
    trash_->setGeometry(QRectF(footer.right() - trashSize.width(), centre - trashSize.height() / 2.0, trashSize.width(),
                               trashSize.height()).toRect());
    menuButton_->move(QPointF(trash_->x() - DuplicateCardLayout::footerSpacing - DuplicateCardLayout::menuWidth,
                              centre - DuplicateCardLayout::menuHeight / 2).toPoint());
    for (auto &[copy, tile] : tiles_)
        placeTileButtons(copy, *tile);
}

// The button frames are on whole points, so the tile's corner is rounded down to keep them there:
// a tile at 258.4 puts its buttons at 258. The kept copy's frames differ, as "Keeping" has its own
// width.
void DuplicateGroupCard::placeTileButtons(int copy, Tile &tile)
{
    const QPointF corner = layout_.tileRect(copy).topLeft();
    const QPoint origin(int(std::floor(corner.x())), int(std::floor(corner.y())));
    const DuplicateCardLayout::ActionFrames frames = layout_.actionFrames(actionWidths_, isKept(copy));
    tile.open.setGeometry(frames.open.translated(origin));
    tile.reveal.setGeometry(frames.reveal.translated(origin));
    tile.keep.setGeometry(frames.keep.translated(origin));
}

// `area` is in card coordinates. When it stays within the rows already built, this creates and
// drops no tiles and only updates which loaders run.
void DuplicateGroupCard::setVisibleArea(const QRectF &area)
{
    visibleArea_ = area;
    syncTiles();
}

QStringList DuplicateGroupCard::loadingCaptureIDs() const
{
    QStringList ids;
    for (const auto &[copy, tile] : tiles_) {
        if (tile->loader->isActive())
            ids.append(group_.captures[copy].id);
    }
    return ids;
}

QList<int> DuplicateGroupCard::builtCopies() const
{
    QList<int> copies;
    for (const auto &[copy, tile] : tiles_)
        copies.append(copy);
    return copies;
}

// Returns a new menu on each call, owned by `parent`; whoever shows it sees to deleting it
// earlier.
QMenu *DuplicateGroupCard::buildMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->addAction(localize(QStringLiteral("Move All to Trash…")), this, [this] { confirmMoveAll(); });
    return menu;
}

void DuplicateGroupCard::confirmMoveAll()
{
    // One question at a time: confirmation_ is set while a dialog is open and cleared when it
    // finishes, whether confirmed or cancelled.
    if (confirmation_)
        return;
    // The copies as they were when asked: confirmed later, the Trash takes
    // those files wherever they are, and no other file at their paths.
    const QList<Capture> copies = group_.captures;
    confirmation_ = new ConfirmationDialog(localize(QStringLiteral("Move All to Trash")),
                                           ConfirmationDialog::ConfirmRole::destructive, this);
    confirmation_->setAttribute(Qt::WA_DeleteOnClose);
    confirmation_->setTitle(localize(QStringLiteral("Move all %lld copies to the Trash?"), {qlonglong(copies.size())}));
    confirmation_->setMessage(localize(QStringLiteral("This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.")));
    // The lambda holds its own copy of the list. open() does not wait for the answer, so the card
    // may be bound to another group before it comes.
    connect(confirmation_, &ConfirmationDialog::confirmed, this,
            [this, copies] { library_.requestTrashOf(copies, OrganiseVia::duplicates); });
    connect(confirmation_, &QDialog::finished, this, [this] { confirmation_ = nullptr; });
    confirmation_->open();
}

// The point becomes a 1 × 1 area to find the few copies of its row, and each frame is then tested
// exactly. Gaps between tiles, the header and the footer give -1.
int DuplicateGroupCard::tileAtPoint(const QPointF &point) const
{
    const auto [first, end] = layout_.copiesMeeting(QRectF(point, QSizeF(1, 1)));
    for (int copy = first; copy < end; ++copy) {
        if (layout_.tileRect(copy).contains(point))
            return copy;
    }
    return -1;
}

void DuplicateGroupCard::mouseMoveEvent(QMouseEvent *event)
{
    tileButtons_->mouseMoved(event->position());
    QWidget::mouseMoveEvent(event);
}

// A press that no tile button takes goes on to QWidget, which ignores it, so that it can reach the
// parent.
void DuplicateGroupCard::mousePressEvent(QMouseEvent *event)
{
    if (!tileButtons_->mousePressed(event))
        QWidget::mousePressEvent(event);
}

void DuplicateGroupCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (!tileButtons_->mouseReleased(event))
        QWidget::mouseReleaseEvent(event);
}

// No move arrives once the pointer is outside, so without this a button would stay hovered.
void DuplicateGroupCard::leaveEvent(QEvent *event)
{
    tileButtons_->pointerLeft();
    QWidget::leaveEvent(event);
}

void DuplicateGroupCard::keyPressEvent(QKeyEvent *event)
{
    if (!tileButtons_->keyPressed(event))
        QWidget::keyPressEvent(event);
}

void DuplicateGroupCard::keyReleaseEvent(QKeyEvent *event)
{
    if (!tileButtons_->keyReleased(event))
        QWidget::keyReleaseEvent(event);
}

void DuplicateGroupCard::focusInEvent(QFocusEvent *event)
{
    tileButtons_->focusEntered(event->reason());
    QWidget::focusInEvent(event);
}

void DuplicateGroupCard::focusOutEvent(QFocusEvent *event)
{
    tileButtons_->focusLeft();
    QWidget::focusOutEvent(event);
}

// The card is a single stop in Qt's Tab order but holds many painted buttons, so the set steps
// through its own first, and the focus moves on once it declines. The hasFocus() test is needed
// because a child's Tab, from the menu or trash button, comes up through here too.
bool DuplicateGroupCard::focusNextPrevChild(bool next)
{
    if (hasFocus() && tileButtons_->focusNextPrev(next))
        return true;
    return QWidget::focusNextPrevChild(next);
}

// Qt sends this in place of the second press of a quick pair, so the buttons have to get it as a
// press or they would miss every second fast click. Only when no button takes it does a
// double-click on a picture open the copy.
void DuplicateGroupCard::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int copy = tileAtPoint(event->position());
    if (tileButtons_->mousePressed(event))
        return;
    if (copy >= 0 && layout_.pictureRect().translated(layout_.tileRect(copy).topLeft()).contains(event->position())) {
        library_.openCapture(group_.captures[copy]);
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

// Tiles are not widgets, so their tool tips are chosen here by position: a hint over the picture
// and the full path over the folder line, which may be elided.
bool DuplicateGroupCard::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QPointF point = help->pos();
        const int copy = tileAtPoint(point);
        QString text;
        if (copy >= 0) {
            const QPointF inTile = point - layout_.tileRect(copy).topLeft();
            if (layout_.pictureRect().contains(inTile))
                text = localize(QStringLiteral("Double-click to open"));
            else if (layout_.folderRect().contains(inTile))
                text = group_.captures[copy].id;
        }
        // Hiding the tip keeps one tile's text from lingering over a gap or another part of the
        // card.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainToolTip(text), this);
        return true;
    }
    return QWidget::event(event);
}

// The loaders of the tiles in view start here, as syncTiles() starts none while the card is
// hidden.
void DuplicateGroupCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    syncTiles();
}

// Stops the loaders; the tiles stay built, so showing the card again needs only to start them.
void DuplicateGroupCard::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    syncTiles();
}

// The widths have to be measured before bind(), which places the buttons by them. Open and Reveal
// get their new texts here because updateTileStates() renews only the keep button's; bind() then
// renews the remaining texts of the tiles.
void DuplicateGroupCard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && !group_.captures.isEmpty()) {
        measureButtons();
        for (auto &[copy, tile] : tiles_) {
            tile->open.setText(localize(QStringLiteral("Open")));
            tile->reveal.setText(localize(QStringLiteral("Reveal")));
        }
        bind(group_, keptID_, layout_);
    }
    QWidget::changeEvent(event);
}

// Paints in layers: shell, header, dividers, tiles, tile buttons, status text. The menu and trash
// buttons are child widgets and paint themselves.
void DuplicateGroupCard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QRectF card(0, 0, layout_.width, layout_.height);
    paintShell(painter, card, DuplicateCardLayout::cardCorner, Palette::cardFill().resolved(appearance),
               Palette::border().resolved(appearance), 1);

    // Header: the title and the sizes share the first baseline.
    const QRectF header = layout_.headerRect();
    const TileFonts &fonts = *fonts_;
    const qreal baseline = header.top() + fonts.titleMetrics.ascent();
    const QColor primary = SystemColors::primaryLabel().resolved(appearance);
    const QColor secondary = SystemColors::secondaryLabel().resolved(appearance);
    if (!header_) {
        // Formatted and elided once per binding.
        HeaderTexts texts;
        texts.freed = freedText();
        // The freed size is measured first because it is shown whole; the title gets what is left.
        // In a header 612 wide with a freed text of 120, the title may take 612 − 120 − 8 = 484.
        const qreal freedWidth = fonts.sizeMetrics.horizontalAdvance(texts.freed);
        texts.title = elidedText(fonts.titleMetrics, titleText(), Qt::ElideRight,
                                                    header.width() - freedWidth - DuplicateCardLayout::spacerMinimum, painter);
        texts.eachLeft = header.left() + fonts.titleMetrics.horizontalAdvance(texts.title) + DuplicateCardLayout::headerSpacing;
        texts.freedLeft = header.right() - freedWidth;
        // A long title can leave less than nothing. In that header, from 16 to 628, the freed text
        // starts at 508 and a full title puts this text at 16 + 484 + 10 = 510, so the room is 508
        // − 8 − 510 = −10, taken as 0.
        texts.each = elidedText(fonts.sizeMetrics, 
            eachText(), Qt::ElideRight, std::max<qreal>(0, texts.freedLeft - DuplicateCardLayout::spacerMinimum - texts.eachLeft), painter);
        texts.status = status();
        header_ = std::move(texts);
    }
    painter.setFont(fonts.title);
    painter.setPen(primary);
    painter.drawText(QPointF(header.left(), baseline), header_->title);
    painter.setFont(fonts.size);
    painter.setPen(secondary);
    painter.drawText(QPointF(header_->eachLeft, baseline), header_->each);
    painter.drawText(QPointF(header_->freedLeft, baseline), header_->freed);

    const QColor divider = Palette::divider().resolved(appearance);
    painter.fillRect(QRectF(0, layout_.firstDividerY(), layout_.width, 1), divider);
    painter.fillRect(QRectF(0, layout_.secondDividerY(), layout_.width, 1), divider);

    // Tiles are built for the rows in and near view, which is all a paint
    // reaches.
    const auto [first, end] = layout_.copiesMeeting(QRectF(event->rect()));
    // paintTile() expects a built tile, so a copy without one is skipped here.
    for (int copy = first; copy < end; ++copy) {
        if (builtTile(copy) && event->rect().intersects(layout_.tileRect(copy).toAlignedRect()))
            paintTile(painter, copy, fonts);
    }
    // The focus ring reaches past a tile's edge; buttons are drawn after
    // every tile so that no neighbour covers it.
    const std::vector<PaintedButton *> &buttons = tileButtons_->buttons();
    // A button's place in this list is also the index by which the set knows the focused one.
    for (size_t index = 0; index < buttons.size(); ++index) {
        // The frame is widened by 4 so that a repaint touching only the focus ring still draws the
        // button.
        if (event->rect().intersects(buttons[index]->geometry().adjusted(-4, -4, 4, 4)))
            buttons[index]->paint(painter, appearance, tileButtons_->hasVisibleFocus(int(index)));
    }

    const QRectF footer = layout_.footerRect();
    // Ends 8 before the menu button's actual place. The text may break inside a word, so a long
    // file name without spaces wraps instead of running under the buttons.
    const qreal statusWidth = menuButton_->x() - DuplicateCardLayout::spacerMinimum - footer.left();
    painter.setFont(fonts.status);
    painter.setPen(secondary);
    painter.drawText(QRectF(footer.left(), footer.top(), statusWidth, footer.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere, header_->status);
}

// Draws one tile apart from its buttons, in coordinates starting at the tile's corner. The tile
// must be built. The translation, opacity and clip set here are undone by the restore() at the
// end, so the next tile starts afresh.
void DuplicateGroupCard::paintTile(QPainter &painter, int copy, const TileFonts &fonts)
{
    Tile &tile = *builtTile(copy);
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const QRectF frame = layout_.tileRect(copy);
    const qreal kept = tile.kept.value();
    painter.save();
    painter.translate(frame.topLeft());
    if (isExtra(copy))
        painter.setOpacity(extraOpacity);

    const QRectF bounds(QPointF(0, 0), frame.size());
    const QColor accent = Palette::accent().resolved(appearance);
    const QColor fill = mixedColor(withOpacity(Palette::subtleFill().resolved(appearance), restingFillOpacity),
                                   withOpacity(accent, keptFillOpacity), kept);
    const QColor stroke = mixedColor(Palette::border().resolved(appearance), withOpacity(accent, keptBorderOpacity), kept);
    // The outline grows with the easing: 1 at rest, 1.25 halfway and 1.5 when kept.
    paintShell(painter, bounds, DuplicateCardLayout::tileCorner, fill, stroke, 1 + (keptBorderWidth - 1) * kept);

    // The picture: the thumbnail fitted and centred on the placeholder.
    const QRectF picture = layout_.pictureRect();
    const QPainterPath pictureShape = continuousRoundedRect(picture, DuplicateCardLayout::pictureCorner);
    QRectF imageFrame = picture;
    const QImage image = tile.loader->availableImage();
    // Until a thumbnail is available, the frame stays the whole picture area.
    if (!image.isNull()) {
        const QRectF fitted = ThumbnailView::imageRect(image.deviceIndependentSize(), picture, ThumbnailContentMode::fit);
        imageFrame = QRectF(QPointF(0, 0), fitted.size());
        imageFrame.moveCenter(picture.center());
    }
    // May run on the tile's painter or on another one that RoundedClip supplies, so everything
    // inside has to go through `target` and its own transform.
    const auto picturePaint = [&](QPainter &target) {
        // The placeholder shows beside a fitted picture; under an opaque one
        // it would be filled in vain.
        const QColor placeholder = Palette::imagePlaceholder().resolved(appearance);
        const QRect covered = ThumbnailView::opaquePixels(target.deviceTransform(), imageFrame, *tile.loader,
                                                          ThumbnailContentMode::fit);
        if (covered.isEmpty()) {
            target.fillRect(picture, placeholder);
        } else {
            // The opaque part is known in device pixels; it is mapped back to tile coordinates and
            // cut to the picture before the bars are measured from it.
            const QRectF hidden = target.deviceTransform().inverted().mapRect(QRectF(covered)) & picture;
            // The bars above and below take the full width, those at the sides only the height
            // between, so none overlap. In a picture 240 × 150 with an opaque image 100 × 150 in
            // its centre, the first two have no height and are skipped, and the side bars are 70
            // wide each.
            for (const QRectF &bar : { QRectF(picture.left(), picture.top(), picture.width(), hidden.top() - picture.top()),
                                       QRectF(picture.left(), hidden.bottom(), picture.width(), picture.bottom() - hidden.bottom()),
                                       QRectF(picture.left(), hidden.top(), hidden.left() - picture.left(), hidden.height()),
                                       QRectF(hidden.right(), hidden.top(), picture.right() - hidden.right(), hidden.height()) })
                if (bar.width() > 0 && bar.height() > 0)
                    target.fillRect(bar, placeholder);
        }
        ThumbnailView::paint(target, imageFrame, *tile.loader, ThumbnailContentMode::fit, palette());
    };
    // A path clip would hand every tile's picture to the raster engine's
    // thread pool; the shared mask gives the same edge without it.
    const qreal cornerReach = 1.6 * DuplicateCardLayout::pictureCorner;
    // False means the mask route did not paint the picture, so the path clip does it instead,
    // inside its own save() and restore() to keep the clip off what follows.
    if (!RoundedClip::paint(painter, picture, QStringLiteral("duplicate-picture"), pictureShape,
                            QMarginsF(cornerReach, cornerReach, cornerReach, cornerReach), picturePaint, pictureMasks())) {
        painter.save();
        painter.setClipPath(pictureShape, Qt::IntersectClip);
        picturePaint(painter);
        painter.restore();
    }
    // Drawn after the picture, so that the outline lies over its edge.
    paintShell(painter, picture, DuplicateCardLayout::pictureCorner, Qt::transparent, Palette::border().resolved(appearance), 1);
    // The badge follows the choice itself, not the eased value, so it appears at once while the
    // colours are still changing.
    if (isKept(copy)) {
        const QString badge = localize(QStringLiteral("Keep"));
        const QFontMetricsF badgeMetrics(fonts.badge);
        // Leaves 7 on either side of the word and 3 above and below it, as the text is centred in
        // the capsule.
        const QSizeF size(badgeMetrics.horizontalAdvance(badge) + 14, badgeMetrics.height() + 6);
        const QRectF capsule(picture.right() - badgeInset - size.width(), picture.top() + badgeInset, size.width(), size.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawPath(continuousCapsule(capsule));
        painter.setFont(fonts.badge);
        painter.setPen(Palette::onAccent().resolved(appearance));
        painter.drawText(capsule, Qt::AlignCenter, badge);
    }

    // The information block.
    const QRectF name = layout_.nameRect();
    const QRectF folder = layout_.folderRect();
    // Eliding is repeated only for a new width or after showCopy(). The name's width is compared
    // for both texts, so the folder's row has to change width along with it.
    if (tile.elidedWidth != name.width()) {
        // Cut in the middle, so that the start of the name and its extension both stay readable.
        tile.shownName = elidedText(fonts.nameMetrics, singleLineText(tile.capture.filename), Qt::ElideMiddle, name.width(), painter);
        tile.shownFolder = elidedText(fonts.detailMetrics, singleLineText(tile.folder), Qt::ElideMiddle, folder.width(), painter);
        tile.elidedWidth = name.width();
    }
    // Single elided lines drawn at their baselines, centred down their rows as
    // drawText() centres them, without its rectangle layout pass.
    const auto baselineIn = [](const QRectF &row, const QFontMetricsF &metrics) {
        // In a row 20 high with an ascent of 12 and a descent of 4, the baseline lies (20 − 16) /
        // 2 + 12 = 14 below the top.
        return QPointF(row.left(), row.top() + (row.height() - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent());
    };
    painter.setFont(fonts.name);
    painter.setPen(SystemColors::primaryLabel().resolved(appearance));
    painter.drawText(baselineIn(name, fonts.nameMetrics), tile.shownName);
    painter.setFont(fonts.detail);
    painter.setPen(SystemColors::secondaryLabel().resolved(appearance));
    painter.drawText(baselineIn(folder, fonts.detailMetrics), tile.shownFolder);
    painter.setPen(SystemColors::tertiaryLabel().resolved(appearance));
    // At most two lines; a longer line is cut at the second.
    const QRectF location = layout_.locationRect();
    // Shared by the measuring and the drawing below, so that both wrap the text alike.
    constexpr int locationFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    if (TextFitProbe::isRecording()) {
        // The lines shown are shown whole.
        const QRectF needed = painter.boundingRect(QRectF(location.topLeft(), QSizeF(location.width(), 1e6)), locationFlags,
                                                   tile.location);
        // The text is measured with practically unlimited height. If it needs over half a point
        // more than the row has, an empty string is reported in place of the shown text; the half
        // point absorbs rounding.
        TextFitProbe::report(this, tile.location, needed.height() > location.height() + 0.5 ? QString() : tile.location);
    }
    painter.setClipRect(location, Qt::IntersectClip);
    painter.drawText(location, locationFlags, tile.location);
    painter.restore();
}

} // namespace glimora
