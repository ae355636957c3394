// The capture grid and list over a generated library whose thumbnails are in
// the memory cache: the grid with three captures selected and one card
// hovered, the large grid, the drag preview of one and of several captures,
// and the list with a selection (a project, "None", a stored kind, "Unknown").
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "services/metadata_store.h"
#include "services/thumbnail_cache_key.h"
#include "services/thumbnail_service.h"
#include "ui/browser/capture_card.h"
#include "ui/browser/capture_drag_preview.h"
#include "ui/browser/capture_grid_view.h"
#include "ui/browser/capture_list_view.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// A screenshot-like picture for each capture: a page with a header band and
// a few blocks, in one of several tints.
void cacheThumbnails(const QList<Capture> &captures)
{
    // The index below wraps at 5, the number of entries here, so a tint added or removed needs the
    // modulus changed with it.
    static const QColor tints[] = { QColor(0x4C, 0x7A, 0xE0), QColor(0xE0, 0x6C, 0x4C), QColor(0x3F, 0xA7, 0x6B),
                                    QColor(0x9B, 0x59, 0xB6), QColor(0xE0, 0xB0, 0x3C) };
    for (int index = 0; index < captures.size(); ++index) {
        QImage image(560, 385, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xF6, 0xF7, 0xF9));
        QPainter painter(&image);
        const QColor tint = tints[index % 5];
        painter.fillRect(QRect(0, 0, 560, 56), tint);
        painter.fillRect(QRect(32, 96, 300, 24), tint.lighter(150));
        painter.fillRect(QRect(32, 140, 496, 12), QColor(0xD8, 0xDC, 0xE3));
        painter.fillRect(QRect(32, 164, 420, 12), QColor(0xD8, 0xDC, 0xE3));
        painter.fillRect(QRect(32, 210, 230, 140), tint.lighter(170));
        painter.fillRect(QRect(296, 210, 230, 140), QColor(0xE4, 0xE7, 0xEC));
        // The painter has to let go of the image before the insert: a QImage that is still being
        // painted on is copied in full instead of shared.
        painter.end();
        // The key is computed from the capture as passed in, so callers hand over captures whose
        // fields are final; a later change to a field the key carries would make the lookup miss.
        ThumbnailService::shared().memoryCache().insert(thumbnailCacheKey(captures[index], ThumbnailSize::grid), image);
    }
}

// Builds a fresh library for one panel, so that a selection made in one view does not show in
// another. It has no parent; each caller hands it on through gallery::owning together with the
// widget that reads its model. The edits below reach index 7, so the library must hold at least
// eight captures.
gallery::GalleryLibrary *makeLibrary()
{
    auto *library = new gallery::GalleryLibrary(nullptr);
    library->addCaptures(14, std::nullopt, 4);
    library->addProject(QStringLiteral("Client work"), 6);
    library->favourite(3);
    // This is a copy of the model's list. The edits to it take effect only through setCaptures
    // further down.
    QList<Capture> captures = library->model().captures();
    // Markup and an entity in a name: a label that took the name for rich text would show a bold x
    // and a plain ampersand instead of these characters.
    captures[1].filename = QStringLiteral("<b>x</b>&amp;.png");
    captures[2].filename = QStringLiteral("A very long capture name that has to be shortened in the middle.png");
    captures[4].format = CaptureFormat::pdf;
    captures[5].format = CaptureFormat::jpeg;
    captures[6].inferredKind = CaptureKind::desktop;
    library->model().setCaptures(captures);
    // Capture 7 gets its kind through the metadata store, by id, while capture 6 above carries an
    // inferred kind in the capture itself, so the views meet both sources.
    library->model().metadata().setKind(CaptureKind::mobile, captures[7].id);
    // Runs after the edits so that the keys come from the same values the model now holds.
    cacheThumbnails(captures);
    return library;
}

// Puts a caption above the content and fixes the size of the content alone, so the column comes
// out taller than the given size by the caption and the gap of 6.
QWidget *framed(const QString &caption, QWidget *content, QSize size)
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(gallery::caption(caption));
    content->setFixedSize(size);
    layout->addWidget(content);
    return column;
}

QWidget *selectedGrid()
{
    gallery::GalleryLibrary *library = makeLibrary();
    const QList<Capture> captures = library->model().captures();
    auto *grid = new CaptureGridView(library->model());
    grid->setCaptures(captures);
    library->model().setSelectedCaptureIDs({ captures[0].id, captures[1].id, captures[5].id });
    // The primary capture is one of the three selected, and the last of them rather than the
    // first.
    library->model().setPrimarySelectionID(captures[5].id);
    // The grid is in no layout yet. It gets the size that framed() fixes later, so the cell
    // position read below is the one the finished sheet has.
    grid->resize(1000, 560);
    grid->updateVisibleRows();
    // The pointer rests on the third card.
    const QPointF over = grid->cellRect(2).center();
    // No button is down, so this is a hover and not a drag. The event goes straight to the
    // viewport, in the viewport's coordinates, and sendEvent handles it before returning, which is
    // why it can live on the stack.
    QMouseEvent move(QEvent::MouseMove, over, grid->viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    return gallery::owning(grid, library);
}

QWidget *largeGrid()
{
    gallery::GalleryLibrary *library = makeLibrary();
    auto *grid = new CaptureGridView(library->model());
    grid->setMode(LibraryViewMode::largeGrid);
    grid->setCaptures(library->model().captures());
    library->model().setSelectedCaptureIDs({ library->model().captures()[1].id });
    library->model().setPrimarySelectionID(library->model().captures()[1].id);
    return gallery::owning(grid, library);
}

// A drag preview as a drag would show it now: drawn whenever the sheet is,
// in the sheet's appearance (a drag draws its preview as it starts).
class DragPreviewPicture : public QWidget {
public:
    // The widget's size depends on the count, because the badge rectangle does. It is fixed once
    // here, which holds as the count does not change afterwards.
    DragPreviewPicture(Capture capture, int count) : capture_(std::move(capture)), count_(count)
    {
        // The preview's frame, and its badge where that sticks out of it.
        const QRectF bounds = QRectF(QPointF(0, 0), CaptureDragPreview::size()).united(CaptureDragPreview::badgeRect(count));
        setFixedSize(bounds.size().toSize());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Rendered anew on each paint with the current pixel ratio and palette, so a change of
        // appearance needs no cached picture to be thrown away.
        const QPixmap preview =
            CaptureDragPreview::render(capture_, count_, painter.device()->devicePixelRatioF(), palette());
        painter.drawPixmap(0, 0, preview);
    }

private:
    Capture capture_;
    int count_;
};

QWidget *dragPreviews()
{
    gallery::GalleryLibrary *library = makeLibrary();
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 0);
    // The count also picks the capture: 1 % 5 = 1, 3 % 5 = 3 and 128 % 5 = 3, so the second and
    // third previews show the same capture and differ only in their count.
    for (int count : { 1, 3, 128 })
        layout->addWidget(new DragPreviewPicture(library->model().captures()[count % 5], count));
    layout->addStretch();
    return gallery::owning(row, library);
}

QWidget *list()
{
    gallery::GalleryLibrary *library = makeLibrary();
    const QList<Capture> captures = library->model().captures();
    auto *view = new CaptureListView(library->model());
    view->setCaptures(captures);
    // Captures 2 and 3 sit next to each other in the list handed to the view, and capture 2 is the
    // one with the long name, so that name is also seen in a selected row.
    library->model().setSelectedCaptureIDs({ captures[2].id, captures[3].id });
    library->model().setPrimarySelectionID(captures[2].id);
    return gallery::owning(view, library);
}

QWidget *makeCaptureGridSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *columns = new QHBoxLayout(sheet);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(24);
    auto *left = new QVBoxLayout;
    left->addWidget(framed(QStringLiteral("grid: three selected, third card hovered"), selectedGrid(), QSize(1000, 560)));
    left->addWidget(framed(QStringLiteral("drag previews: one, three and 128 captures"),
                           dragPreviews(), QSize(1000, 150)));
    auto *right = new QVBoxLayout;
    right->addWidget(framed(QStringLiteral("large grid"), largeGrid(), QSize(960, 400)));
    right->addWidget(framed(QStringLiteral("list: two selected"), list(), QSize(960, 310)));
    columns->addLayout(left);
    columns->addLayout(right);
    return sheet;
}

} // namespace

// Width: the two panels, the 24 between the columns and 16 of margin on either side, 2016 in all.
// Height: 560 + 150 for the left column's panels, 30 for each of its two captions with their gaps,
// and the margins, 802 in all. The right column's 400 + 310 comes to the same 710, so a panel
// resized on one side needs the other side and this sum adjusted.
GLIMORA_GALLERY_SHEET(QStringLiteral("capture-grid"), QSize(1000 + 960 + 24 + 32, 560 + 150 + 2 * 30 + 32), makeCaptureGridSheet);
