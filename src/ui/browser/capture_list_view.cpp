#include "ui/browser/capture_list_view.h"

#include "library/library_view_model.h"
#include "services/metadata_store.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_drag.h"
#include "ui/browser/capture_item_model.h"
#include "ui/browser/capture_list_delegate.h"
#include "ui/kit/thumbnail_loader.h"

#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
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

void CaptureListView::setCaptures(const QList<Capture> &captures)
{
    items_->setCaptures(captures);
}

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
    // The name keeps its minimum: the other columns give up width for it,
    // the last first, down to their own minimums; with room to spare they
    // take their ideal widths back.
    QHeaderView *header = horizontalHeader();
    int others = 0;
    for (int column = 0; column < CaptureItemModel::columnCount_; ++column) {
        if (column != CaptureItemModel::nameColumn)
            others += header->sectionSize(column);
    }
    int spare = viewport()->width() - minimumWidth(CaptureItemModel::nameColumn) - others;
    for (int column = CaptureItemModel::columnCount_ - 1; column > CaptureItemModel::nameColumn && spare != 0; --column) {
        const int size = header->sectionSize(column);
        const int wanted = std::clamp(size + spare, minimumWidth(column), std::max(size, idealWidth(column)));
        if (wanted != size) {
            header->resizeSection(column, wanted);
            spare -= wanted - size;
        }
    }
}

void CaptureListView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

// ---- Selection ------------------------------------------------------------------

void CaptureListView::tableSelectionChanged()
{
    if (syncing_)
        return;
    QSet<QString> ids;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            ids.insert(items_->capture(row).id);
    }
    library_.setSelection(ids);
}

void CaptureListView::modelSelectionChanged()
{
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
    pressedRow_ = rowAt(int(event->position().y()));
    QTableView::mousePressEvent(event);
}

void CaptureListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int row = rowAt(int(event->position().y()));
    if (event->button() != Qt::LeftButton || row < 0) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    for (const Capture &capture : primaryActionTargets(row))
        library_.openCapture(capture);
}

void CaptureListView::contextMenuEvent(QContextMenuEvent *event)
{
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
}

void CaptureListView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        const std::optional<Capture> inspected = library_.inspectedCapture();
        library_.setTrashTargets(inspected ? QList<Capture>{ *inspected } : QList<Capture>{});
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const int row = currentIndex().row();
        if (row >= 0) {
            for (const Capture &capture : primaryActionTargets(row))
                library_.openCapture(capture);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void CaptureListView::startDrag(Qt::DropActions)
{
    if (pressedRow_ < 0 || pressedRow_ >= items_->captures().size())
        return;
    const QStringList ids = CaptureDrag::draggedIDs(library_, items_->capture(pressedRow_));
    if (ids.isEmpty())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(CaptureDrag::mimeData(ids).release());
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void CaptureListView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        items_->refreshTexts();
    QTableView::changeEvent(event);
}

} // namespace glimora
