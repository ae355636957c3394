#pragma once

#include "foundation/palette.h"
#include "ui/kit/spring_curve.h"
#include "ui/onboarding/story_artwork_layers.h"
#include "ui/onboarding/story_tile_sprites.h"
#include "ui/onboarding/tile_flight.h"

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>
#include <array>

namespace glimora {

class StoryScreenshots;

// The animated picture above each page of the welcome story. Nine sample
// screenshot tiles stand in a carousel (step 0), fly into a mock library
// window's grid or hang beside it with arrows pointing in (step 1), and
// drop into an open folder with a lock on its front (step 2). A step change
// flies every tile along its bowed path within one spring while the layers
// fade and grow; on first showing the tiles settle in one after another.
// Under reduce motion every change is immediate. Decorative: no input, and
// hidden from assistive technology.
//
// The composition has a fixed size centred in the widget and is never
// scaled; the widget is made larger than the frame the story gives it so
// that the composition's outer parts are not cut off.
class StoryArtwork : public QWidget {
    Q_OBJECT
public:
    static inline const SpringCurve stepSpring{0.8, 0.92};
    static inline const SpringCurve settleSpring{0.62, 0.86};
    static constexpr double settleStagger = 0.05; // seconds per tile index

    // What changes with the step, animated together by the step spring.
    struct Look {
        double folderShown = 0, folderScale = 0.94;
        double windowShown = 0, windowScale = 0.94;
        std::array<double, StoryTiles::tileCount> opacity{};
        std::array<double, StoryTiles::tileCount> turn{};
        std::array<double, StoryTiles::tileCount> shadowOpacity{};
        std::array<double, StoryTiles::tileCount> shadowRadius{};  // per unit of scale
        std::array<double, StoryTiles::tileCount> shadowOffset{};  // per unit of scale
        double progress = 0;
    };
    static Look lookFor(int step);

    // Everything a tile is drawn with now.
    struct TileState {
        TileFlight flight;
        double opacity = 0;
        double turn = 0;
        double zIndex = 0;
        double shadowOpacity = 0, shadowRadius = 0, shadowOffset = 0;
        bool isHighlighted = false;
        std::optional<TileEdge> edgeLight;
    };

    explicit StoryArtwork(int step = 0, StoryScreenshots *screenshots = nullptr, QWidget *parent = nullptr);

    int step() const { return step_; }
    void setStep(int step);
    bool hasSettled() const { return hasSettled_; }
    // Marks the tiles as settled (the first showing does it).
    void settle();

    Look look() const;
    TileState tileState(int index) const;
    // How far the settling of tile `index` has come (0…, may pass 1).
    double settleProgress(int index) const;
    bool isAnimating() const;
    QVariantAnimation *stepAnimation() { return &stepClock_; }
    QVariantAnimation *settleAnimation() { return &settleClock_; }

    // Paints the composition centred on `centre`.
    void paintArtwork(QPainter &painter, QPointF centre);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum class Still { folderGlow, folderBack, windowGlow, window, arrows, folderFront };
    static constexpr int stillCount = 6;
    struct Layers {
        EffectiveAppearance appearance = EffectiveAppearance::light;
        qreal pixelRatio = 0;
        std::array<StoryArtworkLayers::Picture, stillCount> pictures;
    };
    // A still layer, drawn when first needed.
    const StoryArtworkLayers::Picture &still(Still which, EffectiveAppearance appearance, qreal pixelRatio);
    // Draws the still layers not drawn yet once the event loop is free, so
    // the first frame does not wait for layers it does not show and the
    // first step change finds them ready.
    void prepareStillLayers(EffectiveAppearance appearance, qreal pixelRatio);
    // Starts drawing a tile for the frame; false when it is not shown.
    bool renderTile(QPainter &painter, int index, const TileState &state, EffectiveAppearance appearance, qreal pixelRatio);
    // The tile a tile is drawn as in `step`.
    StoryTile tileIn(int index, int step);
    // The faces the tiles are drawn with on flights from step `from` to each
    // of `steps` (`from` itself: at rest there).
    std::vector<StoryTileSprites::FaceNeed> facesFor(int from, std::initializer_list<int> steps,
                                                     EffectiveAppearance appearance, qreal pixelRatio);
    // While the artwork rests, has the tile faces made that its frames and
    // the flights to the neighbouring steps will draw.
    void prepareTiles(EffectiveAppearance appearance, qreal pixelRatio);
    double blend() const;

    StoryScreenshots &screenshots_;
    int step_;
    bool hasSettled_ = false;
    Look from_;
    Look to_;
    QVariantAnimation stepClock_;
    QVariantAnimation settleClock_;
    Layers layers_;
    bool preparing_ = false;
    StoryTileSprites sprites_;
    // The rest the tile faces were last prepared for.
    struct Prepared {
        int step = -1;
        EffectiveAppearance appearance = EffectiveAppearance::light;
        qreal pixelRatio = 0;
        bool settled = false;
        bool operator==(const Prepared &) const = default;
    };
    Prepared preparedTiles_;
};

} // namespace glimora
