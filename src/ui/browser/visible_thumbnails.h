#pragma once

#include "model/capture.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace glimora {

class ThumbnailLoader;
class ThumbnailService;

// The thumbnail loaders of the rows a virtual view shows: one per capture in
// view, started when the row comes into view and stopped (its load
// cancelled) and dropped when it leaves, so a list of tens of thousands of
// captures loads only what is on screen. A finished load repaints the view.
class VisibleThumbnails {
public:
    VisibleThumbnails(QWidget &repaintTarget, ThumbnailService *service);
    ~VisibleThumbnails();

    // Rows [first, last) of `captures` are in view from now on.
    void show(const QList<Capture> &captures, int first, int last);
    ThumbnailLoader *loader(const QString &captureID) const;
    QStringList captureIDs() const { return loaders_.keys(); }

private:
    QPointer<QWidget> repaintTarget_;
    ThumbnailService *service_;
    QHash<QString, std::shared_ptr<ThumbnailLoader>> loaders_;
};

} // namespace glimora
