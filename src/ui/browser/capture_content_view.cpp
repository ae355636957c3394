/*
 * Keeps a grid and a list stacked in one place and, on every setContent(), feeds and raises the
 * one the view mode asks for, moving the focus proxy along with it.
 */
#include "ui/browser/capture_content_view.h"

#include "ui/browser/capture_grid_view.h"
#include "ui/browser/capture_list_view.h"

#include <QStackedLayout>

namespace glimora {

CaptureViewSlot *makeCaptureView(LibraryViewModel &library, QWidget *parent)
{
    return new CaptureContentView(library, nullptr, parent);
}

CaptureContentView::CaptureContentView(LibraryViewModel &library, ThumbnailService *thumbnails, QWidget *parent)
    : CaptureViewSlot(parent)
    , stack_(new QStackedLayout(this))
    , grid_(new CaptureGridView(library, thumbnails, this))
    , list_(new CaptureListView(library, thumbnails, this))
{
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(grid_);
    stack_->addWidget(list_);
    stack_->setCurrentWidget(grid_);
    setFocusProxy(grid_);
}

void CaptureContentView::setContent(const QList<Capture> &shown, const QSet<QString> &, LibraryViewMode viewMode)
{
    // The selection is the model's, which both views read themselves.
    shown_ = shown;
    viewMode_ = viewMode;
    if (viewMode == LibraryViewMode::list) {
        list_->setCaptures(shown_);
        stack_->setCurrentWidget(list_);
        // The proxy has to follow the page on screen, or focus given to this widget would go to
        // the hidden grid.
        setFocusProxy(list_);
    } else {
        // Any mode but list lands here, so the grid has to be told which one it is.
        grid_->setMode(viewMode);
        grid_->setCaptures(shown_);
        stack_->setCurrentWidget(grid_);
        setFocusProxy(grid_);
    }
}

} // namespace glimora
