#pragma once

#include "model/capture.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

namespace glimora {

class ThumbnailLoader;
class ThumbnailService;

// The thumbnail loaders of the rows a virtual view shows: one per capture in
// view, started when the row comes into view and stopped (its load
// cancelled) and dropped when it leaves, so a list of tens of thousands of
// captures loads only what is on screen. A finished load repaints the view.
// Loaders of rows that left are kept (a few screens' worth) for the rows
// that come next: a scrolling view then builds no objects per row.
class VisibleThumbnails {
public:
    // When show() is called: a view about to paint draws an image the memory
    // cache already has, so such an image repaints nothing more.
    enum class Timing { anyTime, beforePainting };

    VisibleThumbnails(QWidget &repaintTarget, ThumbnailService *service);
    ~VisibleThumbnails();

    // Rows [first, last) of `captures` are in view from now on.
    void show(const QList<Capture> &captures, int first, int last, Timing timing = Timing::anyTime);
    ThumbnailLoader *loader(const QString &captureID) const;
    QStringList captureIDs() const { return loaders_.keys(); }

private:
    QPointer<QWidget> repaintTarget_;
    ThumbnailService *service_;
    QHash<QString, std::shared_ptr<ThumbnailLoader>> loaders_;
    std::vector<std::shared_ptr<ThumbnailLoader>> spares_;
};

} // namespace glimora
