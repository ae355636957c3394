#include "ui/browser/visible_thumbnails.h"

#include "ui/kit/thumbnail_loader.h"

#include <QSet>

namespace glimora {

VisibleThumbnails::VisibleThumbnails(QWidget &repaintTarget, ThumbnailService *service)
    : repaintTarget_(&repaintTarget)
    , service_(service)
{
}

VisibleThumbnails::~VisibleThumbnails() = default;

void VisibleThumbnails::show(const QList<Capture> &captures, int first, int last)
{
    QSet<QString> wanted;
    wanted.reserve(std::max(0, last - first));
    for (int row = std::max(0, first); row < last && row < captures.size(); ++row) {
        const Capture &capture = captures[row];
        wanted.insert(capture.id);
        auto found = loaders_.find(capture.id);
        if (found == loaders_.end()) {
            auto loader = std::make_shared<ThumbnailLoader>(capture, ThumbnailSize::grid, service_);
            QObject::connect(loader.get(), &ThumbnailLoader::changed, repaintTarget_.data(),
                             qOverload<>(&QWidget::update));
            found = loaders_.insert(capture.id, loader);
        } else {
            (*found)->setCapture(capture);
        }
        (*found)->start();
    }
    for (auto it = loaders_.begin(); it != loaders_.end();) {
        if (wanted.contains(it.key())) {
            ++it;
        } else {
            (*it)->stop();
            it = loaders_.erase(it);
        }
    }
}

ThumbnailLoader *VisibleThumbnails::loader(const QString &captureID) const
{
    return loaders_.value(captureID).get();
}

} // namespace glimora
