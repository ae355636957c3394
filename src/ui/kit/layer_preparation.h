#pragma once

#include "ui/kit/layer_image.h"
#include "ui/kit/layer_image_cache.h"
#include "ui/kit/mask_runs.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <optional>
#include <vector>

namespace glimora {

// Shared layers made on a worker before a view first draws them. A view
// drawn for the first time in a fading frame (FramePaintBudget) would
// otherwise rasterise its outlines and masks on the GUI thread within that
// frame, several milliseconds for the first card of a size; instead it names
// the layers it needs, and while some are not kept it waits (draws nothing
// new) and is told once they are. The layers kept are the very images the
// cache would have made itself, so the picture is the same either way.
class LayerPreparation {
public:
    // A layer as LayerImageCache::layer() makes it (no backdrop). `paint`
    // runs on a worker: it must draw from copied values only.
    struct Order {
        LayerImage::Placement placement;
        QRectF frame;
        QString look;
        LayerImage::PaintFunction paint;
        // When the layer is a mask, the runs of it to find too (MaskRuns::of()).
        std::optional<MaskRuns::Pixels> runs;
    };

    explicit LayerPreparation(LayerImageCache &cache);
    // Waits for the layers under way.
    ~LayerPreparation();
    LayerPreparation(const LayerPreparation &) = delete;
    LayerPreparation &operator=(const LayerPreparation &) = delete;

    // Preparation for LayerImageCache::shared().
    static LayerPreparation &shared();

    // True when every ordered layer is kept. Otherwise has the missing ones
    // made on a worker (once, however many ask) and returns false; `ready`
    // runs on the GUI thread once they are kept, unless `context` is gone by
    // then. GUI thread only.
    bool ensure(const std::vector<Order> &orders, QObject *context, std::function<void()> ready);
    // Waits for the layers under way and keeps them now (tests).
    void finishPending();

    qsizetype pendingCount() const { return pending_.size(); }

private:
    struct Asker {
        QPointer<QObject> context;
        std::function<void()> ready;
    };
    struct Made {
        LayerImage::Placement placement;
        QRectF frame;
        QString look;
        LayerImageCache::Layer layer;
        std::optional<MaskRuns::Pixels> pixels;
        std::shared_ptr<const MaskRuns> runs;
    };

    // On the GUI thread: keeps what a worker made and tells those who waited.
    void deliver(std::vector<Made> made);

    LayerImageCache &cache_;
    // The layers under way and who waits for each. GUI thread only.
    QHash<LayerImageCache::Key, std::vector<Asker>> pending_;
    // Receives the workers' word on the GUI thread; queued words die with it.
    QObject receiver_;
    // Its own workers: the raster engine hands large fills to the global
    // pool and waits for them while painting.
    QThreadPool workers_;
};

} // namespace glimora
