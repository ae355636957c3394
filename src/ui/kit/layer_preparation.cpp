/*
 * Makes layers on worker threads ahead of drawing and hands them to the cache. ensure() looks up
 * each order, notes who waits for the absent ones in pending_ and starts one task for those not
 * yet under way. The task posts its results to receiver_, where deliver() stores them and then
 * calls the askers back. Workers never touch cache_ or pending_, which is why neither needs a
 * lock.
 */
#include "ui/kit/layer_preparation.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <memory>
#include <utility>

namespace glimora {

LayerPreparation::LayerPreparation(LayerImageCache &cache)
    : cache_(cache)
{
    workers_.setMaxThreadCount(2);
}

LayerPreparation::~LayerPreparation()
{
    // Running tasks use this object and post to receiver_, so they must end before the members go.
    workers_.waitForDone();
}

LayerPreparation &LayerPreparation::shared()
{
    static LayerPreparation preparation(LayerImageCache::shared());
    return preparation;
}

// Returns true only when every order is kept already, and then ready is not called.
bool LayerPreparation::ensure(const std::vector<Order> &orders, QObject *context, std::function<void()> ready)
{
    std::vector<Order> missing;
    bool allKept = true;
    for (const Order &order : orders) {
        if (const LayerImageCache::Layer *kept = cache_.find(order.placement, order.frame, order.look)) {
            // Runs of a kept mask are found here if they went: they cost
            // little beside the mask.
            if (order.runs)
                MaskRuns::of(kept->image, *order.runs);
            continue;
        }
        allKept = false;
        const LayerImageCache::Key key = LayerImageCache::Key::of(order.placement, order.frame, order.look);
        // Asked before the line below, whose operator[] creates the entry and would make every key
        // look under way.
        const bool underWay = pending_.contains(key);
        std::vector<Asker> &askers = pending_[key];
        if (std::none_of(askers.begin(), askers.end(), [context](const Asker &asker) { return asker.context == context; }))
            askers.push_back({ context, ready });
        if (!underWay)
            missing.push_back(order);
    }
    if (missing.empty())
        return allKept;
    workers_.start([this, missing = std::move(missing)] {
        std::vector<Made> made;
        made.reserve(missing.size());
        for (const Order &order : missing) {
            Made layer{ order.placement, order.frame, order.look,
                        LayerImageCache::made(order.placement, order.frame, order.paint), order.runs, nullptr };
            if (order.runs)
                layer.runs = std::make_shared<const MaskRuns>(layer.layer.image, *order.runs);
            made.push_back(std::move(layer));
        }
        QMetaObject::invokeMethod(
            &receiver_, [this, made = std::move(made)]() mutable { deliver(std::move(made)); }, Qt::QueuedConnection);
    });
    return false;
}

void LayerPreparation::deliver(std::vector<Made> made)
{
    // Askers are called only after the loop, once per batch, so ready() finds the whole batch
    // handled and may call ensure() again. One waiting on two batches is called for each.
    std::vector<Asker> told;
    for (Made &layer : made) {
        const LayerImageCache::Key key = LayerImageCache::Key::of(layer.placement, layer.frame, layer.look);
        // A layer the cache made itself meanwhile stays: its runs, if found
        // already, belong to its image.
        if (!cache_.find(layer.placement, layer.frame, layer.look)) {
            // Must come before the move below, which empties the image the runs are kept for.
            if (layer.runs)
                MaskRuns::keep(layer.layer.image, *layer.pixels, layer.runs);
            cache_.keep(layer.placement, layer.frame, layer.look, std::move(layer.layer));
        }
        for (Asker &asker : pending_.take(key))
            if (std::none_of(told.begin(), told.end(), [&](const Asker &other) { return other.context == asker.context; }))
                told.push_back(std::move(asker));
    }
    for (const Asker &asker : told)
        if (asker.context)
            asker.ready();
}

void LayerPreparation::finishPending()
{
    // Waiting first ensures that every delivery has been posted; sending the events then runs
    // deliver(), and so the callbacks, before this returns.
    workers_.waitForDone();
    QCoreApplication::sendPostedEvents(&receiver_);
}

} // namespace glimora
