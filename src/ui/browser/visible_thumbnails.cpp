#include "ui/browser/visible_thumbnails.h"

#include "ui/kit/thumbnail_loader.h"

#include <QSet>
#include <QSignalBlocker>

namespace glimora {

VisibleThumbnails::VisibleThumbnails(QWidget &repaintTarget, ThumbnailService *service)
    : repaintTarget_(&repaintTarget)
    , service_(service)
{
}

VisibleThumbnails::~VisibleThumbnails() = default;

namespace {

// About three screens of cards of the large grid.
constexpr std::size_t spareLimit = 96;

} // namespace

void VisibleThumbnails::show(const QList<Capture> &captures, int first, int last, Timing timing)
{
    QSet<QString> wanted;
    wanted.reserve(std::max(0, last - first));
    for (int row = std::max(0, first); row < last && row < captures.size(); ++row)
        wanted.insert(captures[row].id);
    // Rows that left first, so their loaders serve the rows that came.
    for (auto it = loaders_.begin(); it != loaders_.end();) {
        if (wanted.contains(it.key())) {
            ++it;
            continue;
        }
        (*it)->stop();
        if (spares_.size() < spareLimit && it->use_count() == 1) {
            // A spare shows nothing until it is reused for another capture:
            // its image is the memory cache's to keep or let go, and a
            // screenful of spares holding theirs would keep thumbnails the
            // cache has already let go of.
            (*it)->setAside();
            spares_.push_back(std::move(*it));
        }
        it = loaders_.erase(it);
    }
    for (int row = std::max(0, first); row < last && row < captures.size(); ++row) {
        const Capture &capture = captures[row];
        auto found = loaders_.find(capture.id);
        if (found != loaders_.end()) {
            (*found)->setCapture(capture);
            (*found)->start();
            continue;
        }
        std::shared_ptr<ThumbnailLoader> loader;
        if (!spares_.empty()) {
            loader = std::move(spares_.back());
            spares_.pop_back();
            loader->reuseFor(capture);
        } else {
            loader = std::make_shared<ThumbnailLoader>(capture, ThumbnailSize::grid, service_);
            QObject::connect(loader.get(), &ThumbnailLoader::changed, repaintTarget_.data(),
                             qOverload<>(&QWidget::update));
        }
        if (timing == Timing::beforePainting) {
            const QSignalBlocker quiet(loader.get());
            loader->start();
        } else {
            loader->start();
        }
        loaders_.insert(capture.id, std::move(loader));
    }
}

ThumbnailLoader *VisibleThumbnails::loader(const QString &captureID) const
{
    return loaders_.value(captureID).get();
}

} // namespace glimora
