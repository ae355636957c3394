#include "ui/kit/thumbnail_loader.h"

#include "foundation/unfinished_future.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"

#include <QSignalBlocker>

namespace glimora {

ThumbnailLoader::ThumbnailLoader(const Capture &capture, ThumbnailSize size, ThumbnailService *service,
                                 QObject *parent)
    : QObject(parent)
    , service_(service ? *service : ThumbnailService::shared())
    , capture_(capture)
    , size_(size)
{
    connect(&imageOpacity_, &AnimatedValue::valueChanged, this, &ThumbnailLoader::changed);
    connect(&watcher_, &QFutureWatcher<QImage>::finished, this, [this] {
        // A cancelled or superseded load writes nothing: setFuture drops the
        // old future's pending signals.
        if (!future_.isValid() || future_.isCanceled())
            return;
        const QImage image = future_.resultCount() > 0 ? future_.result() : QImage();
        loadedImage_ = image;
        didFail_ = image.isNull();
        loadedCaptureID_ = loadingCaptureID_;
        future_ = {};
        Q_EMIT changed();
    });
}

ThumbnailLoader::~ThumbnailLoader()
{
    cancelLoad();
    withdrawScaling();
}

QString ThumbnailLoader::identity(const Capture &capture, ThumbnailSize size)
{
    return capture.id + QLatin1Char('|') + QString::number(capture.modifiedAt.secondsSinceReferenceDate(), 'g', 17) +
           QLatin1Char('|') +
           (capture.changedAt ? QString::number(capture.changedAt->secondsSinceReferenceDate(), 'g', 17) : QString()) +
           QLatin1Char('|') + rawValue(size);
}

void ThumbnailLoader::setCapture(const Capture &capture)
{
    // The fields identity() names, compared as they are: a grid rebinding
    // cards as it scrolls would otherwise format two texts per tile.
    const bool same = capture.id == capture_.id && capture.modifiedAt == capture_.modifiedAt
        && capture.changedAt == capture_.changedAt;
    // The cache key also names the file size, which does not restart a load.
    if (!same || capture.fileSize != capture_.fileSize)
        cacheKey_.clear();
    capture_ = capture;
    if (same)
        return;
    if (isActive_) {
        cancelLoad();
        load();
    }
    Q_EMIT changed();
}

void ThumbnailLoader::setSize(ThumbnailSize size)
{
    if (size == size_)
        return;
    size_ = size;
    cacheKey_.clear();
    if (isActive_) {
        cancelLoad();
        load();
    }
    Q_EMIT changed();
}

QImage ThumbnailLoader::availableImage() const
{
    if (!loadedImage_.isNull() && loadedCaptureID_ == capture_.id)
        return loadedImage_;
    return service_.memoryCache().image(cacheKey());
}

const QString &ThumbnailLoader::cacheKey() const
{
    if (cacheKey_.isEmpty())
        cacheKey_ = thumbnailCacheKey(capture_, size_);
    return cacheKey_;
}

bool ThumbnailLoader::didFail() const
{
    return didFail_ && loadedCaptureID_ == capture_.id;
}

qreal ThumbnailLoader::imageOpacity(bool hasImage)
{
    const qreal target = hasImage ? 1 : 0;
    // What the first frame shows is there at once; later changes fade.
    if (!hasPainted_) {
        hasPainted_ = true;
        imageOpacity_.jumpTo(target);
    } else if (imageOpacity_.target() != target)
        imageOpacity_.animateTo(target, Motion::hover());
    return imageOpacity_.value();
}

QImage ThumbnailLoader::scaledImage(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio)
{
    ScaledThumbnailCache &cache = ScaledThumbnailCache::shared();
    if (scalesWhilePainting_)
        return cache.scaled(image, pixelSize, devicePixelRatio);
    QImage scaled = cache.kept(image, pixelSize, devicePixelRatio);
    if (scaled.isNull()) {
        const ScaledThumbnailCache::Key key = ScaledThumbnailCache::keyOf(image, pixelSize, devicePixelRatio);
        if (askedScaling_ == key)
            return scaled; // asked already; every paint until it comes would ask again
        withdrawScaling();
        askedScaling_ = key;
        cache.request(image, pixelSize, devicePixelRatio, this, [this] {
            askedScaling_.reset();
            Q_EMIT changed();
        });
    }
    return scaled;
}

void ThumbnailLoader::withdrawScaling()
{
    if (askedScaling_)
        ScaledThumbnailCache::shared().withdraw(*askedScaling_, this);
    askedScaling_.reset();
}

void ThumbnailLoader::setAside()
{
    stop();
    loadedImage_ = QImage();
    loadedCaptureID_.clear();
    didFail_ = false;
}

void ThumbnailLoader::reuseFor(const Capture &capture)
{
    const QSignalBlocker quiet(this);
    setAside();
    capture_ = capture;
    cacheKey_.clear();
    loadingCaptureID_.clear();
    hasPainted_ = false;
    imageOpacity_.jumpTo(0);
}

void ThumbnailLoader::start()
{
    if (isActive_)
        return;
    isActive_ = true;
    load();
}

void ThumbnailLoader::stop()
{
    withdrawScaling();
    if (!isActive_)
        return;
    isActive_ = false;
    cancelLoad();
}

void ThumbnailLoader::cancelLoad()
{
    // The watcher lets go first: cancelling a watched future posts the
    // watcher word of it, only for letting go to take that back. A watcher
    // that never watched a load has no signals to drop; giving it an empty
    // future would post it events for nothing, which a grid creating and
    // dropping loaders for every row it scrolls past pays for.
    if (isWatching_) {
        isWatching_ = false;
        watcher_.setFuture(QFuture<QImage>());
    }
    cancelUnfinished(future_);
    future_ = {};
}

void ThumbnailLoader::load()
{
    const QImage cached = service_.memoryCache().image(cacheKey());
    if (!cached.isNull()) {
        loadedImage_ = cached;
        didFail_ = false;
        loadedCaptureID_ = capture_.id;
        Q_EMIT changed();
        return;
    }
    loadingCaptureID_ = capture_.id;
    future_ = service_.image(capture_, size_);
    isWatching_ = true;
    watcher_.setFuture(future_);
}

} // namespace glimora
