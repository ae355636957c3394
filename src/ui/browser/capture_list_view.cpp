#include "ui/browser/capture_list_view.h"

#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_drag.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/capture_list_delegate.h"
#include "ui/browser/capture_opening.h"
#include "ui/kit/context_menu_key.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/thumbnail_loader.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSet>
#include <algorithm>

namespace glimora {

namespace {

struct ColumnWidths {
    int minimum;
    int ideal;
};

constexpr ColumnWidths columnWidths[CaptureItemModel::columnCount_] = {
    { 200, 300 }, { 80, 120 }, { 70, 100 }, { 50, 50 }, { 60, 80 }, { 120, 160 },
};

} // namespace

CaptureListView::CaptureListView(LibraryViewModel &library, ThumbnailService *thumbnails, QWidget *parent)
    : QTableView(parent)
    , library_(library)
    , items_(std::make_unique<CaptureItemModel>(library))
    , thumbnails_(*viewport(), thumbnails)
{
    setModel(items_.get());
    setPrefersDefaultFocus(this);
    // Tab leaves the list for the next control; the arrows move in it.
    setTabKeyNavigation(false);
    setItemDelegate(new CaptureListDelegate(*this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setFrameShape(QFrame::NoFrame);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);

    QHeaderView *header = horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    // The name takes what the other columns leave, so every column shows.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(columnWidths[CaptureItemModel::formatColumn].minimum);
    for (int column = 0; column < CaptureItemModel::columnCount_; ++column)
        header->resizeSection(column, idealWidth(column));
    header->setSectionResizeMode(CaptureItemModel::nameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(CaptureItemModel::formatColumn, QHeaderView::Fixed);
    fitFormatColumn();
    // Each column keeps its own minimum; none has a maximum.
    connect(header, &QHeaderView::sectionResized, this, [header](int column, int, int width) {
        if (width < minimumWidth(column))
            header->resizeSection(column, minimumWidth(column));
    });

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CaptureListView::tableSelectionChanged);
    connect(&library_, &LibraryViewModel::selectedCaptureIDsChanged, this, &CaptureListView::modelSelectionChanged);
    connect(&library_, &LibraryViewModel::primarySelectionIDChanged, this, &CaptureListView::modelSelectionChanged);
    connect(items_.get(), &CaptureItemModel::capturesChanged, this, &CaptureListView::modelSelectionChanged);
    connect(&library_.metadata(), &MetadataStore::entriesChanged, this, [this] { viewport()->update(); });
}

CaptureListView::~CaptureListView() = default;

const QList<Capture> &CaptureListView::captures() const
{
    return items_->captures();
}

int CaptureListView::minimumWidth(int column)
{
    return columnWidths[column].minimum;
}

int CaptureListView::idealWidth(int column)
{
    return columnWidths[column].ideal;
}

void CaptureListView::fitColumns()
{
    // The name keeps its minimum: the other columns but the fixed Format
    // give up width for it, the last first, down to their own minimums;
    // with room to spare they take their ideal widths back.
    QHeaderView *header = horizontalHeader();
    int others = 0;
    for (int column = 0; column < CaptureItemModel::columnCount_; ++column) {
        if (column != CaptureItemModel::nameColumn)
            others += header->sectionSize(column);
    }
    int spare = viewport()->width() - minimumWidth(CaptureItemModel::nameColumn) - others;
    for (int column = CaptureItemModel::columnCount_ - 1; column > CaptureItemModel::nameColumn && spare != 0; --column) {
        if (column == CaptureItemModel::formatColumn)
            continue;
        const int size = header->sectionSize(column);
        const int wanted = std::clamp(size + spare, minimumWidth(column), std::max(size, idealWidth(column)));
        if (wanted != size) {
            header->resizeSection(column, wanted);
            spare -= wanted - size;
        }
    }
}

void CaptureListView::fitFormatColumn()
{
    // Fixed at its width, unless a language's title for it is longer.
    QHeaderView *header = horizontalHeader();
    const int column = CaptureItemModel::formatColumn;
    header->resizeSection(column, std::max(minimumWidth(column), header->sectionSizeHint(column)));
}

void CaptureListView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

// ---- Selection ------------------------------------------------------------------

void CaptureListView::setCaptures(const QList<Capture> &captures)
{
    // Rows leaving or arriving are not the user's choice: the table's
    // selection follows them without touching the model's, which keeps the
    // captures the list no longer shows.
    const std::optional<ScrollAnchor> anchor = scrollAnchor();
    const bool was = std::exchange(syncing_, true);
    items_->setCaptures(captures);
    syncing_ = was;
    if (anchor)
        keepInPlace(*anchor);
    modelSelectionChanged();
}

std::optional<CaptureListView::ScrollAnchor> CaptureListView::scrollAnchor() const
{
    const auto inView = [this](int row) {
        const int top = rowViewportPosition(row);
        return row >= 0 && top + rowHeight > 0 && top < viewport()->height();
    };
    const std::optional<QString> &primary = library_.primarySelectionID();
    if (const int row = primary ? items_->rowOf(*primary) : -1; inView(row))
        return ScrollAnchor{ *primary, row, rowViewportPosition(row) };
    // At the very top the list shows what arrives above the first row.
    const int first = rowAt(0);
    if (verticalScrollBar()->value() <= 0 || first < 0)
        return std::nullopt;
    return ScrollAnchor{ items_->capture(first).id, first, rowViewportPosition(first) };
}

void CaptureListView::keepInPlace(const ScrollAnchor &anchor)
{
    // One lookup: the rows of the new list are already indexed by id.
    const int row = items_->rowOf(anchor.id);
    if (row < 0 || row == anchor.row)
        return;
    // The table lays its rows out later; the scroll range must hold the
    // new rows now.
    updateGeometries();
    verticalScrollBar()->setValue(rowViewportPosition(row) + verticalScrollBar()->value() - anchor.offset);
}

void CaptureListView::tableSelectionChanged()
{
    if (syncing_)
        return;
    // The table's own selection, exactly: what a command acts on is what
    // the user sees selected. Captures a search hid stay selected only
    // until the user selects in the list (a click, Select All).
    QSet<QString> ids;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            ids.insert(items_->capture(row).id);
    }
    // The table made this change and keeps its own anchor and current row:
    // nothing of it is written back.
    syncing_ = true;
    library_.setSelection(ids);
    syncing_ = false;
}

std::vector<int> CaptureListView::tableRows() const
{
    std::vector<int> rows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void CaptureListView::modelSelectionChanged()
{
    if (syncing_)
        return;
    // The model's selection, as row ranges of this list.
    const QSet<QString> &selected = library_.selectedCaptureIDs();
    std::vector<int> rows;
    rows.reserve(size_t(selected.size()));
    for (const QString &id : selected) {
        const int row = items_->rowOf(id);
        if (row >= 0)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    // A table already showing it keeps its anchor for the next Shift-click.
    if (rows == tableRows())
        return;
    QItemSelection selection;
    const int lastColumn = CaptureItemModel::columnCount_ - 1;
    for (size_t at = 0; at < rows.size();) {
        size_t end = at;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1)
            ++end;
        selection.select(items_->index(rows[at], 0), items_->index(rows[end], lastColumn));
        at = end + 1;
    }
    syncing_ = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const std::optional<QString> &primary = library_.primarySelectionID();
    const int primaryRow = primary ? items_->rowOf(*primary) : -1;
    if (primaryRow >= 0)
        selectionModel()->setCurrentIndex(items_->index(primaryRow, 0), QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

// ---- Thumbnails -----------------------------------------------------------------

void CaptureListView::updateLoaders()
{
    const int count = int(items_->captures().size());
    int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = count - 1;
    thumbnails_.show(items_->captures(), first, last + 1);
}

ThumbnailLoader *CaptureListView::loader(int row) const
{
    if (row < 0 || row >= items_->captures().size())
        return nullptr;
    return thumbnails_.loader(items_->capture(row).id);
}

QStringList CaptureListView::loadedIDs() const
{
    return thumbnails_.captureIDs();
}

void CaptureListView::paintEvent(QPaintEvent *event)
{
    updateLoaders();
    QTableView::paintEvent(event);
}

// ---- Actions ----------------------------------------------------------------------

QList<Capture> CaptureListView::primaryActionTargets(int row) const
{
    if (row < 0 || row >= items_->captures().size())
        return {};
    const Capture &clicked = items_->capture(row);
    const QSet<QString> &selected = library_.selectedCaptureIDs();
    if (!selected.contains(clicked.id))
        return { clicked };
    // The first row of every selected id, in row order.
    QList<Capture> targets;
    QSet<QString> seen;
    for (const Capture &capture : items_->captures()) {
        if (selected.contains(capture.id) && !seen.contains(capture.id)) {
            seen.insert(capture.id);
            targets.append(capture);
        }
    }
    return targets;
}

void CaptureListView::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(int(event->position().y()));
    pressedID_ = row >= 0 ? std::optional<QString>(items_->capture(row).id) : std::nullopt;
    // A right-click only opens the row's menu, as in the grid: the selection
    // stays, and the menu acts on the row alone when it is not selected.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void CaptureListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int row = rowAt(int(event->position().y()));
    if (event->button() != Qt::LeftButton || row < 0) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    CaptureOpening::open(library_, primaryActionTargets(row), this);
}

void CaptureListView::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openMenuForSelection();
        return;
    }
    // Delivered from the viewport, in its coordinates.
    const int clicked = indexAt(event->pos()).row();
    if (clicked < 0)
        return;
    // The menu is the clicked row's: Open, Reveal and Copy File Path act on
    // that row, never on another member of its selection; the other items
    // act on its targets.
    auto *menu = new CaptureActionsMenu(library_, items_->capture(clicked), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    menu_ = menu;
}

void CaptureListView::openMenuForSelection()
{
    // The Menu key arrives both as a key and, on some platforms, as a
    // context menu request: one menu is enough.
    if (menu_ && menu_->isVisible())
        return;
    const std::optional<QString> &primary = library_.primarySelectionID();
    int row = primary ? items_->rowOf(*primary) : -1;
    if (row < 0) {
        const QModelIndexList selected = selectionModel()->selectedRows();
        if (selected.isEmpty())
            return;
        row = selected.first().row();
        for (const QModelIndex &index : selected)
            row = std::min(row, index.row());
    }
    // The row comes into view, and the menu opens under its name.
    const QModelIndex index = items_->index(row, 0);
    scrollTo(index);
    const QRect cell = visualRect(index);
    auto *menu = new CaptureActionsMenu(library_, items_->capture(row), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(viewport()->mapToGlobal(cell.bottomLeft()));
    menu_ = menu;
}

void CaptureListView::keyPressEvent(QKeyEvent *event)
{
    if (isContextMenuKey(*event)) {
        openMenuForSelection();
        return;
    }
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        const std::optional<Capture> inspected = library_.inspectedCapture();
        library_.setTrashTargets(inspected ? QList<Capture>{ *inspected } : QList<Capture>{});
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const int row = currentIndex().row();
        if (row >= 0) {
            CaptureOpening::open(library_, primaryActionTargets(row), this);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void CaptureListView::startDrag(Qt::DropActions)
{
    const int row = pressedID_ ? items_->rowOf(*pressedID_) : -1;
    // A capture that went away since the press is not dragged.
    if (row < 0)
        return;
    const QList<Capture> held = CaptureDrag::draggedCaptures(library_, items_->capture(row));
    if (held.isEmpty())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(CaptureDrag::mimeData(held).release());
    CaptureDrag::exec(*drag);
}

void CaptureListView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        items_->refreshTexts();
        fitFormatColumn();
        fitColumns();
    }
    QTableView::changeEvent(event);
}

} // namespace glimora
