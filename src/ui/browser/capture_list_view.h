#pragma once

#include "model/capture.h"
#include "ui/browser/visible_thumbnails.h"

#include <QHash>
#include <QTableView>
#include <memory>

namespace glimora {

class CaptureItemModel;
class LibraryViewModel;
class ThumbnailLoader;
class ThumbnailService;

// The captures of the browser as a table of six columns (Name with a small
// thumbnail and the favourite star, Project, Type, Format, Size, Captured)
// in the order given; the table sorts nothing itself. Its selection is the
// model's: clicks, Ctrl- and Shift-clicks, arrows and Select All hand the
// new set to LibraryViewModel::setSelection, and a selection made elsewhere
// shows at once. Double-click opens every capture of the set it was made
// on; the context menu acts on the row it was opened on; Delete asks to
// trash the inspected capture. Rows are dragged as the model's targets.
// Thumbnails load only for the rows in view.
class CaptureListView final : public QTableView {
    Q_OBJECT
public:
    static constexpr int rowHeight = 40;
    static constexpr QSize thumbnailSize{ 46, 32 };
    static constexpr qreal thumbnailCorner = 4;

    explicit CaptureListView(LibraryViewModel &library, ThumbnailService *thumbnails = nullptr,
                             QWidget *parent = nullptr);
    ~CaptureListView() override;

    // The shown captures, in display order; a new list keeps the scroll
    // position and the selection.
    void setCaptures(const QList<Capture> &captures);
    const QList<Capture> &captures() const;
    CaptureItemModel &itemModel() const { return *items_; }

    // The minimum and ideal width of a column (the Format column is fixed).
    static int minimumWidth(int column);
    static int idealWidth(int column);
    // Fits the columns to the view's width, the name taking what is left.
    void fitColumns();

    // What a double-click on a row opens: every capture of the set the
    // click was made on (the selection when the row is in it).
    QList<Capture> primaryActionTargets(int row) const;
    // The loader of a row in view, else nullptr.
    ThumbnailLoader *loader(int row) const;
    QStringList loadedIDs() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void changeEvent(QEvent *event) override;

private:
    void tableSelectionChanged();
    void modelSelectionChanged();
    void updateLoaders();

    LibraryViewModel &library_;
    std::unique_ptr<CaptureItemModel> items_;
    VisibleThumbnails thumbnails_;
    // Set while the table's selection is written from the model's.
    bool syncing_ = false;
    int pressedRow_ = -1;
};

} // namespace glimora
