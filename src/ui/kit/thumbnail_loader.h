#pragma once

#include "model/capture.h"
#include "ui/kit/animated_value.h"
#include "services/thumbnail_size.h"
#include "ui/kit/scaled_thumbnail_cache.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <optional>

namespace glimora {

class ThumbnailService;

// The image side of a thumbnail: which capture to show, the image its last
// load delivered and whether that load failed. Views that draw thumbnails
// (the thumbnail view, the tiles of container cards) own one each, start it
// when they appear and stop it when they disappear.
//
// A loaded image and a failure belong to the capture they were loaded for:
// once the view is given another capture they are no longer shown, so a
// reused view never shows the previous capture's image, not even when the
// new load is cancelled. A new modification time or size of the same
// capture keeps the old image until the new one arrives.
class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    // Without a service the process-wide one is used.
    ThumbnailLoader(const Capture &capture, ThumbnailSize size, ThumbnailService *service = nullptr,
                    QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    const Capture &capture() const { return capture_; }
    ThumbnailSize size() const { return size_; }
    // Restarts a running load when the identity changes.
    void setCapture(const Capture &capture);
    void setSize(ThumbnailSize size);

    // What starts a new load: the capture's id, its modification time and
    // the size; the file size is left out.
    static QString identity(const Capture &capture, ThumbnailSize size);

    // The image to draw now: the loaded one while it belongs to this
    // capture, else the memory cache's entry, else a null image. Looked up
    // on every call, so an image another view loaded shows at once.
    QImage availableImage() const;
    // The last completed load for this capture delivered no image.
    bool didFail() const;
    bool isLoading() const { return isActive_ && future_.isRunning(); }

    // Makes a stopped loader one for `capture` as if newly made, image,
    // failure and fade forgotten, without emitting changed(): a virtual view
    // hands the loaders of rows scrolled away to the rows scrolling in.
    void reuseFor(const Capture &capture);

    // A stopped loader put by for a later reuseFor(): lets go of its image
    // and failure now, as reuseFor() would, without emitting changed().
    void setAside();

    // Starts loading (the view appeared); nothing when already started.
    void start();
    // Cancels the load (the view disappeared); the state stays as it is.
    void stop();
    bool isActive() const { return isActive_; }

    // The opacity to draw the available image at: it fades in with
    // Motion::hover when an image becomes available and out when none is.
    // Views ask while painting and repaint on changed().
    qreal imageOpacity(bool hasImage);
    // `image` scaled smoothly to `pixelSize` for `devicePixelRatio` when the
    // shared scaled cache keeps it, so repaints and newly built views blit it
    // instead of filtering it again. Otherwise a null image: the scaling is
    // made on a worker rather than while painting, and changed() is emitted
    // once it is kept. Stopping the loader withdraws the request.
    QImage scaledImage(const QImage &image, const QSize &pixelSize, qreal devicePixelRatio);
    // Pictures painted once and never again (a drag image) have their
    // scaling made while they are painted instead.
    void setScalesWhilePainting(bool scales) { scalesWhilePainting_ = scales; }

Q_SIGNALS:
    // Something that changes the drawing: a load finished or the capture
    // changed.
    void changed();

private:
    void load();
    void cancelLoad();
    // Takes back the scaling asked for and not yet delivered.
    void withdrawScaling();
    // The memory cache's key for capture_ at size_, worked out once per
    // capture and size: views ask for it on every paint of every tile.
    const QString &cacheKey() const;

    ThumbnailService &service_;
    Capture capture_;
    ThumbnailSize size_;
    // Empty until cacheKey() is first asked after a change of capture_ or size_.
    mutable QString cacheKey_;
    QImage loadedImage_;
    bool didFail_ = false;
    // The capture id loadedImage_ and didFail_ were loaded for.
    QString loadedCaptureID_;
    // The capture id the running load is for.
    QString loadingCaptureID_;
    QFuture<QImage> future_;
    // Delivers the result on the GUI thread. A watcher rather than a
    // continuation: Qt 6.4 runs a continuation attached to an already
    // finished future inside then(), while future_ is still being assigned,
    // and attaching one can block against a worker finishing the future.
    QFutureWatcher<QImage> watcher_;
    // The watcher was given a load since it was last emptied.
    bool isWatching_ = false;
    bool isActive_ = false;
    AnimatedValue imageOpacity_;
    bool hasPainted_ = false;
    bool scalesWhilePainting_ = false;
    // The scaling asked for and not yet delivered.
    std::optional<ScaledThumbnailCache::Key> askedScaling_;
};

} // namespace glimora
