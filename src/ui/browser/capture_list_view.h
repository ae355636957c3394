#pragma once

#include "model/capture.h"
#include "ui/browser/visible_thumbnails.h"

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QTableView>
#include <memory>
#include <optional>
#include <vector>

namespace glimora {

class CaptureItemModel;
class LibraryViewModel;
class ThumbnailLoader;
class ThumbnailService;

// The captures of the browser as a table of six columns (Name with a small
// thumbnail and the favourite star, Project, Type, Format, Size, Captured)
// in the order given; the table sorts nothing itself. Its selection is the
// model's: the table selects as a standard extended-selection table (its
// own anchor and current row) and hands each new set, the rows it shows
// selected and nothing else, to LibraryViewModel::setSelection; a selection
// made elsewhere shows at once. Double-click and Return
// open every capture of the set they were made on (asking first above a
// few); a right-click leaves the selection and opens the row's menu;
// Delete asks to trash the inspected capture. Rows are dragged as the
// model's targets.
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

    // The shown captures, in display order; a new list keeps the selection
    // and what the user looks at: the primary capture's row when it is in
    // view, else the first row in view, stays where it is on screen.
    void setCaptures(const QList<Capture> &captures);
    const QList<Capture> &captures() const;
    CaptureItemModel &itemModel() const { return *items_; }

    // The minimum and ideal width of a column (the Format column is fixed).
    static int minimumWidth(int column);
    static int idealWidth(int column);
    // Fits the columns to the view's width, the name taking what is left.
    void fitColumns();
    // Sizes the fixed Format column to hold its title.
    void fitFormatColumn();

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
    // The menu of the keyboard (Menu key, Shift+F10): that of the primary
    // capture's row, else of the first selected row.
    void openMenuForSelection();
    void tableSelectionChanged();
    void modelSelectionChanged();
    // The rows the table shows selected, in order.
    std::vector<int> tableRows() const;
    void updateLoaders();
    // What a new list keeps in place: a row's capture and its distance from
    // the top of the viewport.
    struct ScrollAnchor {
        QString id;
        int row;
        int offset;
    };
    std::optional<ScrollAnchor> scrollAnchor() const;
    void keepInPlace(const ScrollAnchor &anchor);

    LibraryViewModel &library_;
    std::unique_ptr<CaptureItemModel> items_;
    VisibleThumbnails thumbnails_;
    // Set while the table's selection is written from the model's.
    bool syncing_ = false;
    // The capture pressed last, by identity: rows shift under a rescan.
    std::optional<QString> pressedID_;
    // The actions menu while it is open.
    QPointer<QMenu> menu_;
};

} // namespace glimora
