/*
 * Animates a set of screenshot tiles, with a folder and a window behind them, between three steps.
 * Two clocks drive it: stepClock_ blends from the look in from_ to that in to_, and settleClock_
 * brings the tiles in once after the first show. Each tick only asks for a repaint; paintArtwork()
 * reads the clocks, works out every tile's state, and paints tiles and still pieces in depth
 * order. After painting, it prepares pictures that other steps will need, so that a flight need
 * not wait for them. Changes of palette or language drop all these pictures.
 */
#include "ui/onboarding/story_artwork.h"

#include "ui/kit/motion.h"
#include "ui/onboarding/story_screenshots.h"
#include "ui/vector/decorative_accessibility.h"

#include <QEvent>
#include <QHideEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace glimora {

namespace {

using StoryTiles::tileCount;
using StoryTiles::tileHeight;
using StoryTiles::tileWidth;

// Indexed by slotDistance(): the middle slot stands straight and the outermost ones turn most.
constexpr double carouselTurns[] = {0, 4, 6, 8};

// The placement a tile rests at in a step.
TilePlacement restingPlacement(const TileScript &script, int step)
{
    // Only tiles with a carousel slot have a special place in step 0; the others use their
    // scripted placement for that step too.
    if (step == 0 && script.carouselSlot)
        return StoryTiles::carouselPlacement(*script.carouselSlot);
    return script.placements[size_t(std::clamp(step, 0, 2))];
}

// Step 1 shows the organised grid: its first cell's tile has the
// highlighted rim, and some tiles are lit along one edge.
bool isHighlightedIn(int index, int step)
{
    return step == 1 && index == 3;
}

std::optional<TileEdge> edgeLightIn(const TileScript &script, int step)
{
    return step == 1 ? script.edgeLight : std::nullopt;
}

int slotDistance(int slot)
{
    // Slot 3 is the middle, so slot 5 gives 2 and slot 0 gives 3. The cap at 3 keeps the result
    // inside the four entries of carouselTurns.
    return std::min(std::abs(slot - 3), 3);
}

double mix(double from, double to, double amount)
{
    // The amount is not clamped: a value above 1 goes past the target. Users that need a range,
    // such as the opacities in tileState(), clamp the result themselves.
    return from + (to - from) * amount;
}

int settleDurationMs()
{
    // The last tile starts (tileCount - 1) staggers after the first and then needs a whole
    // spring's time. Rounding up keeps the clock from ending before it.
    return int(std::ceil(((tileCount - 1) * StoryArtwork::settleStagger + StoryArtwork::settleSpring.settlingSeconds()) * 1000));
}

} // namespace

StoryArtwork::StoryArtwork(int step, StoryScreenshots *screenshots, QWidget *parent)
    : QWidget(parent)
    , screenshots_(screenshots ? *screenshots : StoryScreenshots::shared())
    , step_(std::clamp(step, 0, 2))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
    from_ = to_ = lookFor(step_);
    // The animated values from 0 to 1 are never read. The clocks serve as timers: their ticks
    // trigger repaints, and the painting takes currentTime() and feeds it to the springs.
    for (QVariantAnimation *clock : {&stepClock_, &settleClock_}) {
        clock->setStartValue(0.0);
        clock->setEndValue(1.0);
        connect(clock, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    }
    stepClock_.setDuration(int(std::ceil(stepSpring.settlingSeconds() * 1000)));
    // Puts the clock at its end without running it, so blend() gives 1 and the first step appears
    // at rest. The duration has to be set first. settleClock_ stays at its start until settle().
    stepClock_.setCurrentTime(stepClock_.duration());
    settleClock_.setDuration(settleDurationMs());
}

StoryArtwork::Look StoryArtwork::lookFor(int step)
{
    Look look;
    look.folderShown = step == 2 ? 1 : 0;
    // A hidden folder or window rests at 0.94 of its size, so it grows slightly while fading in
    // and shrinks while fading out.
    look.folderScale = step == 2 ? 1 : 0.94;
    look.windowShown = step == 1 ? 1 : 0;
    look.windowScale = step == 1 ? 1 : 0.94;
    look.progress = step;
    const auto &scripts = StoryTiles::tileScripts();
    for (int i = 0; i < tileCount; ++i) {
        const TileScript &script = scripts[size_t(i)];
        look.opacity[size_t(i)] = restingPlacement(script, step).opacity;
        double turn = 0;
        if (step == 1) {
            turn = script.organisedTurn;
        } else if (step == 0 && script.carouselSlot) {
            const int slot = *script.carouselSlot;
            // Tiles left and right of the middle turn in opposite directions: slot 1 gets 6 and
            // slot 5 gets -6.
            turn = slot < 3 ? carouselTurns[slotDistance(slot)] : -carouselTurns[slotDistance(slot)];
        }
        look.turn[size_t(i)] = turn;
        look.shadowOpacity[size_t(i)] = step == 0 ? 0.42 : step == 1 ? 0.36 : 0.5;
        look.shadowRadius[size_t(i)] = step == 2 ? 18 : 16;
        look.shadowOffset[size_t(i)] = step == 0 ? 4 : step == 1 ? 7 : 10;
    }
    return look;
}

void StoryArtwork::setStep(int step)
{
    step = std::clamp(step, 0, 2);
    if (step == step_)
        return;
    // The spring starts from wherever the picture is now, so a change in
    // mid-flight turns round smoothly.
    from_ = look();
    // Has to follow the capture of the current picture, because look() mixes from_ with the old
    // to_.
    to_ = lookFor(step);
    // A flight from rest draws only the new step's faces: the others go
    // (the landing makes those of the next flights again).
    if (blend() == 1 && preparedTiles_.step == step_)
        sprites_.prepare(facesFor(step_, {step}, preparedTiles_.appearance, preparedTiles_.pixelRatio));
    // Emptying the record makes prepareTiles() prepare again once the new step is at rest.
    preparedTiles_ = Prepared();
    // The step changes at once, while the look only blends towards it: tiles take the new step's
    // screenshot, depth, highlight and edge light from the first frame of the flight. The
    // preparation above still needs the old value.
    step_ = step;
    // start() does nothing on a running animation, so without the stop a change in mid-flight
    // would keep the old clock time instead of beginning at 0.
    stepClock_.stop();
    if (Motion::reduceMotion()) {
        // With reduced motion both ends are the new look and the clock is at its end, so the next
        // paint shows the step finished.
        from_ = to_;
        stepClock_.setCurrentTime(stepClock_.duration());
    } else {
        stepClock_.start();
    }
    update();
}

void StoryArtwork::settle()
{
    // The entry plays once; showing the widget again leaves the tiles settled.
    if (hasSettled_)
        return;
    hasSettled_ = true;
    if (Motion::reduceMotion())
        settleClock_.setCurrentTime(settleClock_.duration());
    else
        settleClock_.start();
    update();
}

double StoryArtwork::blend() const
{
    // Gives exactly 1 at the end, where the spring might only come close. look(), setStep() and
    // prepareTiles() rely on this to tell rest from flight.
    if (stepClock_.currentTime() >= stepClock_.duration())
        return 1;
    return stepSpring.value(stepClock_.currentTime() / 1000.0);
}

StoryArtwork::Look StoryArtwork::look() const
{
    const double amount = blend();
    if (amount == 1)
        return to_;
    Look now;
    now.folderShown = mix(from_.folderShown, to_.folderShown, amount);
    now.folderScale = mix(from_.folderScale, to_.folderScale, amount);
    now.windowShown = mix(from_.windowShown, to_.windowShown, amount);
    now.windowScale = mix(from_.windowScale, to_.windowScale, amount);
    now.progress = mix(from_.progress, to_.progress, amount);
    for (size_t i = 0; i < size_t(tileCount); ++i) {
        now.opacity[i] = mix(from_.opacity[i], to_.opacity[i], amount);
        now.turn[i] = mix(from_.turn[i], to_.turn[i], amount);
        now.shadowOpacity[i] = mix(from_.shadowOpacity[i], to_.shadowOpacity[i], amount);
        now.shadowRadius[i] = mix(from_.shadowRadius[i], to_.shadowRadius[i], amount);
        now.shadowOffset[i] = mix(from_.shadowOffset[i], to_.shadowOffset[i], amount);
    }
    return now;
}

double StoryArtwork::settleProgress(int index) const
{
    if (!hasSettled_)
        return 0;
    if (settleClock_.currentTime() >= settleClock_.duration())
        return 1;
    // Each tile runs the same spring on its own time, index * settleStagger behind the clock. That
    // time is negative until the tile's turn comes.
    return settleSpring.value(settleClock_.currentTime() / 1000.0 - index * settleStagger);
}

bool StoryArtwork::isAnimating() const
{
    return stepClock_.state() == QAbstractAnimation::Running || settleClock_.state() == QAbstractAnimation::Running;
}

StoryArtwork::TileState StoryArtwork::tileState(int index) const
{
    const TileScript &script = StoryTiles::tileScripts()[size_t(index)];
    const Look now = look();
    const auto i = size_t(index);
    TileState state;
    state.flight.progress = now.progress;
    state.flight.settle = settleProgress(index);
    state.flight.slot = script.carouselSlot;
    state.flight.script = &script;
    // The settling factor fades the tile in during the entry and keeps it invisible while its
    // progress is 0 or less, whatever the step's own opacity.
    state.opacity = std::clamp(now.opacity[i] * std::clamp(state.flight.settle, 0.0, 1.0), 0.0, 1.0);
    state.turn = now.turn[i];
    if (step_ == 0)
        state.zIndex = script.carouselSlot ? 20 - slotDistance(*script.carouselSlot) : -1;
    else
        state.zIndex = script.depth;
    state.shadowOpacity = std::clamp(now.shadowOpacity[i], 0.0, 1.0);
    state.shadowRadius = now.shadowRadius[i];
    state.shadowOffset = now.shadowOffset[i];
    state.isHighlighted = isHighlightedIn(index, step_);
    state.edgeLight = edgeLightIn(script, step_);
    return state;
}

const StoryArtworkLayers::Picture &StoryArtwork::still(Still which, EffectiveAppearance appearance, qreal pixelRatio)
{
    // The cached pictures fit one appearance and pixel ratio only. When either differs all are
    // dropped, and each is drawn again when next asked for.
    if (layers_.pixelRatio != pixelRatio || layers_.appearance != appearance) {
        layers_ = Layers();
        layers_.appearance = appearance;
        layers_.pixelRatio = pixelRatio;
    }
    StoryArtworkLayers::Picture &picture = layers_.pictures[size_t(which)];
    if (picture.isNull()) {
        switch (which) {
        case Still::folderGlow:
            picture = StoryArtworkLayers::folderGlow(appearance, pixelRatio);
            break;
        case Still::folderBack:
            picture = StoryArtworkLayers::folderBack(appearance, pixelRatio);
            break;
        case Still::windowGlow:
            picture = StoryArtworkLayers::windowGlow(appearance, pixelRatio);
            break;
        case Still::window:
            picture = StoryArtworkLayers::mockWindow(appearance, pixelRatio);
            break;
        case Still::arrows:
            picture = StoryArtworkLayers::flowArrows(appearance, pixelRatio);
            break;
        case Still::folderFront:
            picture = StoryArtworkLayers::folderFront(appearance, pixelRatio);
            break;
        }
    }
    // The reference points into layers_, so it holds a usable picture only until the cache is
    // reset. paintArtwork() keeps several at once, which works because it asks for all of them
    // with the same appearance and ratio.
    return picture;
}

void StoryArtwork::prepareStillLayers(EffectiveAppearance appearance, qreal pixelRatio)
{
    // This is called on every paint, so the flag allows just one pending timer.
    if (preparing_)
        return;
    preparing_ = true;
    // Runs from the event loop after the current paint, and draws the pieces that are still hidden
    // too, so their first visible frame finds them ready. With this as context, the call is
    // dropped if the widget is destroyed first.
    QTimer::singleShot(0, this, [this, appearance, pixelRatio] {
        preparing_ = false;
        for (int which = 0; which < stillCount; ++which)
            still(Still(which), appearance, pixelRatio);
    });
}

StoryTile StoryArtwork::tileIn(int index, int step)
{
    const TileScript &script = StoryTiles::tileScripts()[size_t(index)];
    return StoryTile{screenshots_.screenshot(index, step), index, isHighlightedIn(index, step), edgeLightIn(script, step)};
}

std::vector<StoryTileSprites::FaceNeed> StoryArtwork::facesFor(int from, std::initializer_list<int> steps,
                                                               EffectiveAppearance appearance, qreal pixelRatio)
{
    // Tiles still settling are drawn a little larger.
    const bool settling = !hasSettled_ || settleClock_.state() == QAbstractAnimation::Running;
    std::vector<StoryTileSprites::FaceNeed> needs;
    const auto &scripts = StoryTiles::tileScripts();
    for (int i = 0; i < tileCount; ++i) {
        const TileScript &script = scripts[size_t(i)];
        const TilePlacement here = restingPlacement(script, from);
        for (const int step : steps) {
            // Lets callers name neighbours without checking: from step 0, prepareTiles() asks for
            // -1, 0 and 1, and -1 is skipped.
            if (step < 0 || step > 2)
                continue;
            const TilePlacement there = restingPlacement(script, step);
            // A tile invisible at both ends needs no face for this flight.
            if (here.opacity <= 0 && there.opacity <= 0)
                continue;
            // Every resolution the flight's scale passes through.
            const double smallest = std::min(here.scale, there.scale);
            const double largest = std::max(here.scale, there.scale) * (settling ? 1 + script.entry.scale : 1);
            const StoryTile tile = tileIn(i, step);
            // Gives 25 scales with both ends included. From 0.5 to 1.1, for example, they lie
            // 0.025 apart, each then multiplied by the pixel ratio.
            constexpr int samples = 24;
            for (int k = 0; k <= samples; ++k)
                needs.push_back({tile, appearance, mix(smallest, largest, double(k) / samples) * pixelRatio});
        }
    }
    return needs;
}

void StoryArtwork::prepareTiles(EffectiveAppearance appearance, qreal pixelRatio)
{
    if (!isAnimating()) {
        // At rest the tiles' buffers wait for the next flight unused.
        sprites_.releaseBuffers();
    }
    const bool settled = hasSettled_ && settleClock_.state() != QAbstractAnimation::Running;
    // Whether the tiles have settled is part of the record, so the end of the entry causes one
    // more preparation, now without the enlargement facesFor() adds for settling tiles.
    const Prepared rest{step_, appearance, pixelRatio, settled};
    // Runs after every paint, so an unchanged rest must return early here; while blend() is below
    // 1 the work is left to a later paint.
    if (blend() < 1 || rest == preparedTiles_)
        return;
    preparedTiles_ = rest;
    sprites_.prepare(facesFor(step_, {step_ - 1, step_, step_ + 1}, appearance, pixelRatio));
}

bool StoryArtwork::renderTile(QPainter &painter, int index, const TileState &state, EffectiveAppearance appearance,
                              qreal pixelRatio)
{
    // On false nothing was handed to sprites_, and the caller must not blit this tile.
    if (state.opacity <= 0.001)
        return false;
    const TileFlight::Pose pose = state.flight.pose();
    StoryTileLook look;
    look.tile = StoryTile{screenshots_.screenshot(index, step_), index, state.isHighlighted, state.edgeLight};
    look.appearance = appearance;
    look.turn = state.turn;
    look.opacity = state.opacity;
    // The shadow of the placed tile: its radius and drop grow with its
    // scale. The drop is straight down on screen, so in the tile's own
    // points it leans against the tile's rotation.
    look.shadowOpacity = state.shadowOpacity;
    // A blended radius snaps to one of the two that lookFor() uses: 16.8 becomes 16 and 17.2
    // becomes 18.
    look.shadowRadius = state.shadowRadius < 17 ? 16 : 18;
    // With a rotation of 90 and a drop of 4 this gives (4, 0); the tile's own rotation then turns
    // it back to (0, 4), straight down.
    look.shadowOffset = QTransform().rotate(-pose.rotation).map(QPointF(0, state.shadowOffset));

    sprites_.render(index, painter, look, state.flight.transform(), pose.scale * pixelRatio);
    return true;
}

void StoryArtwork::paintArtwork(QPainter &painter, QPointF centre)
{
    const qreal pixelRatio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const EffectiveAppearance appearance = Palette::appearanceOf(palette());
    const Look now = look();
    // The first drawing decodes the screenshots, even while the tiles are
    // still invisible, so no later frame waits for them.
    screenshots_.warm();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(centre);

    struct Item {
        double zIndex;
        int order;
        std::function<void()> paint;
    };
    // Painting is put off until everything is collected, since the depth order is known only then.
    // The closures refer to the painter and the cached pictures, so they must run within this
    // call.
    std::vector<Item> items;
    items.reserve(16);
    const auto layer = [&](double zIndex, Still which, double opacity, double scale) {
        if (opacity <= 0.001)
            return;
        // Asked for here rather than in the closure, so that a missing picture is drawn before its
        // turn to be painted.
        const StoryArtworkLayers::Picture &picture = still(which, appearance, pixelRatio);
        items.push_back({zIndex, int(items.size()), [&painter, &picture, opacity, scale] {
                             painter.save();
                             painter.setOpacity(std::min(1.0, opacity));
                             painter.scale(scale, scale);
                             // Each piece ends where its image turns clear,
                             // so its edge needs no antialiasing.
                             painter.setRenderHint(QPainter::Antialiasing, false);
                             picture.paint(painter);
                             painter.restore();
                         }});
    };
    layer(-1.2, Still::folderGlow, now.folderShown, 1);
    layer(-1, Still::folderBack, now.folderShown, now.folderScale);
    layer(-0.7, Still::windowGlow, now.windowShown, 1);
    layer(-0.5, Still::window, now.windowShown, now.windowScale);
    layer(-0.25, Still::arrows, now.windowShown, 1);
    // The tiles are drawn on worker threads while the layers behind them
    // are painted here.
    for (int i = 0; i < tileCount; ++i) {
        const TileState state = tileState(i);
        if (renderTile(painter, i, state, appearance, pixelRatio))
            items.push_back({state.zIndex, int(items.size()), [this, &painter, i] { sprites_.blit(i, painter); }});
    }
    // Comes after all tiles have been handed over and before the first blit.
    sprites_.start();
    layer(100, Still::folderFront, now.folderShown, now.folderScale);
    // The stable sort keeps items of equal depth in the order they were added. Slots 1 and 5 both
    // have 18, for instance, so the tile with the lower index is painted first.
    std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.zIndex < b.zIndex; });
    for (const Item &item : items)
        item.paint();
    painter.restore();
    // Both preparations follow the painting: prepareTiles() can release the tiles' buffers, which
    // must not happen before the blits.
    prepareStillLayers(appearance, pixelRatio);
    prepareTiles(appearance, pixelRatio);
}

void StoryArtwork::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintArtwork(painter, QRectF(rect()).center());
}

void StoryArtwork::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    settle();
}

void StoryArtwork::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Closed (or set aside): nothing drawn for it is kept.
    if (!event->spontaneous()) {
        // A spontaneous hide comes from the window system, as on minimising, and keeps the tiles
        // ready for the return. Clearing the record with the sprites makes the next paint at rest
        // prepare them again.
        sprites_.clear();
        preparedTiles_ = Prepared();
    }
}

void StoryArtwork::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange) {
        // The cache is keyed by appearance and pixel ratio only, so after a change of language
        // alone still() would go on returning the old pictures.
        layers_ = Layers();
        sprites_.clear();
        preparedTiles_ = Prepared();
        update();
    }
}

} // namespace glimora
