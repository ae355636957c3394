#include "ui/browser/capture_grid_view.h"

#include "foundation/formatters.h"
#include "foundation/palette.h"
#include "foundation/localization.h"
#include "library/library_view_model.h"
#include "model/capture_date.h"
#include "services/metadata_store.h"
#include "ui/browser/capture_actions_menu.h"
#include "ui/browser/capture_grid_accessible.h"
#include "ui/browser/capture_drag.h"
#include "ui/browser/capture_item_model.h"
#include "ui/kit/animated_value.h"
#include "ui/kit/context_menu_key.h"
#include "ui/kit/default_focus.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/motion.h"
#include "ui/kit/plain_tool_tip.h"
#include "ui/kit/thumbnail_loader.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>

namespace glimora {

namespace {

// Rows beyond the viewport whose thumbnails load ahead, so that a short
// scroll finds them ready.
constexpr int rowsAhead = 1;

QEasingCurve easeOut()
{
    // The shared ease-out of the interface (cubic-bezier 0, 0, 0.58, 1).
    return Motion::hover().easing;
}

} // namespace

CaptureGridView::CaptureGridView(LibraryViewModel &library, ThumbnailService *thumbnails, QWidget *parent)
    : QAbstractScrollArea(parent)
    , library_(library)
    , thumbnailService_(thumbnails)
    , items_(std::make_unique<CaptureItemModel>(library))
    , thumbnails_(*viewport(), thumbnails)
{
    setFocusPolicy(Qt::StrongFocus);
    setPrefersDefaultFocus(this);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    // The grid paints every pixel of its viewport itself (see paintEvent()),
    // so nothing beneath is painted first only to be covered by the cards.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Before the name: naming the grid while a screen reader listens makes
    // its accessible interface, which must already be the grid's own.
    CaptureGridAccessibility::install();
    setAccessibleName(localize(QStringLiteral("Captures")));

    scrollAnimation_.setDuration(scrollDurationMs);
    scrollAnimation_.setEasingCurve(easeOut());
    connect(&scrollAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { verticalScrollBar()->setValue(value.toInt()); });

    lookTimer_.setSingleShot(true);
    lookTimer_.setInterval(0);
    connect(&lookTimer_, &QTimer::timeout, this, &CaptureGridView::prepareNextSelectionLook);

    drawnSelection_ = library_.selectedCaptureIDs();
    const auto repaint = [this] { viewport()->update(); };
    connect(&library_, &LibraryViewModel::selectedCaptureIDsChanged, this, &CaptureGridView::selectionChanged);
    connect(&library_, &LibraryViewModel::primarySelectionIDChanged, this, &CaptureGridView::showPrimarySelection);
    connect(&library_.metadata(), &MetadataStore::entriesChanged, this, repaint);
    connect(&Localization::shared(), &Localization::localeChanged, this, [this, repaint] {
        timeTexts_.clear();
        repaint();
    });
    connect(&library_, &LibraryViewModel::projectsChanged, this, repaint);
    connect(items_.get(), &CaptureItemModel::capturesChanged, this, [this] {
        updateScrollRange();
        viewport()->update();
    });
}

CaptureGridView::~CaptureGridView() = default;

// ---- Captures and layout ----------------------------------------------------

void CaptureGridView::setCaptures(const QList<Capture> &captures)
{
    const std::optional<ScrollAnchor> anchor = scrollAnchor();
    items_->setCaptures(captures);
    if (anchor)
        keepInPlace(*anchor);
    if (hoveredID_ && items_->rowOf(*hoveredID_) < 0)
        setHovered(std::nullopt);
}

std::optional<CaptureGridView::ScrollAnchor> CaptureGridView::scrollAnchor() const
{
    const int value = verticalScrollBar()->value();
    const QRectF view(0, value, viewport()->width(), viewport()->height());
    const std::optional<QString> &primary = library_.primarySelectionID();
    if (const int row = primary ? items_->rowOf(*primary) : -1; row >= 0 && cellRect(row).intersects(view))
        return ScrollAnchor{ *primary, row, cellRect(row).top() - value };
    // At the very top the list shows what arrives above the first card.
    const int first = firstVisibleRow();
    if (value <= 0 || first < 0)
        return std::nullopt;
    return ScrollAnchor{ items_->capture(first).id, first, cellRect(first).top() - value };
}

void CaptureGridView::keepInPlace(const ScrollAnchor &anchor)
{
    // One lookup: the rows of the new list are already indexed by id.
    const int row = items_->rowOf(anchor.id);
    if (row < 0 || row == anchor.row)
        return;
    const bool wasScrolling = isScrolling();
    scrollAnimation_.stop();
    verticalScrollBar()->setValue(int(std::lround(cellRect(row).top() - anchor.offset)));
    // A scroll on its way to the primary card heads for its new place.
    if (wasScrolling)
        scrollToPrimary();
}

const QList<Capture> &CaptureGridView::captures() const
{
    return items_->captures();
}

void CaptureGridView::setMode(LibraryViewMode mode)
{
    if (mode == mode_)
        return;
    mode_ = mode;
    updateScrollRange();
    viewport()->update();
}

void CaptureGridView::setSpacing(qreal spacing)
{
    spacing_ = spacing;
    updateScrollRange();
}

void CaptureGridView::setPadding(qreal padding)
{
    padding_ = padding;
    updateScrollRange();
}

int CaptureGridView::columnCount(qreal width, LibraryViewMode mode, qreal padding, qreal spacing)
{
    const qreal available = width - 2 * padding;
    if (available <= 0)
        return 1;
    const qreal target = mode == LibraryViewMode::largeGrid ? largeColumnWidth : columnWidth;
    const int count = int(std::floor((available + spacing) / (target + spacing)));
    return count < 2 ? 1 : count;
}

int CaptureGridView::columnCount() const
{
    return columnCount(viewport()->width(), mode_, padding_, spacing_);
}

qreal CaptureGridView::cellWidth() const
{
    const int columns = columnCount();
    // Flexible columns sharing the width, at least 10 each.
    return std::max<qreal>(10, (viewport()->width() - 2 * padding_ - (columns - 1) * spacing_) / columns);
}

qreal CaptureGridView::rowPitch() const
{
    return CaptureCard::height(cellWidth()) + spacing_;
}

QRectF CaptureGridView::cellRect(int row) const
{
    const int columns = columnCount();
    const qreal width = cellWidth();
    // The grid is centred when the columns' minimum width overflows.
    const qreal gridWidth = columns * width + (columns - 1) * spacing_;
    const qreal left = std::max(padding_, (viewport()->width() - gridWidth) / 2);
    return QRectF(left + (row % columns) * (width + spacing_), padding_ + (row / columns) * rowPitch(), width,
                  CaptureCard::height(width));
}

QRectF CaptureGridView::viewportRect(int row) const
{
    return cellRect(row).translated(0, -verticalScrollBar()->value());
}

void CaptureGridView::updateScrollRange()
{
    const int count = int(items_->captures().size());
    const int rows = (count + columnCount() - 1) / columnCount();
    const qreal contentHeight = rows == 0 ? 0 : 2 * padding_ + rows * rowPitch() - spacing_;
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, std::max(0, int(std::ceil(contentHeight)) - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(int(rowPitch() / 4));
}

std::pair<int, int> CaptureGridView::visibleRange() const
{
    const int count = int(items_->captures().size());
    if (count == 0)
        return { 0, 0 };
    const int columns = columnCount();
    const qreal pitch = rowPitch();
    const qreal top = verticalScrollBar()->value() - padding_;
    const int firstRow = std::max(0, int(std::floor(top / pitch)));
    const int lastRow = int(std::floor((top + viewport()->height()) / pitch));
    return { std::min(count, firstRow * columns), std::min(count, (lastRow + 1) * columns) };
}

int CaptureGridView::rowAt(const QPoint &point) const
{
    const auto [first, last] = visibleRange();
    for (int row = first; row < last; ++row) {
        if (viewportRect(row).contains(point))
            return row;
    }
    return -1;
}

void CaptureGridView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void CaptureGridView::scrollContentsBy(int, int)
{
    viewport()->update();
}

// ---- Thumbnails -------------------------------------------------------------

void CaptureGridView::updateVisibleRows()
{
    auto [first, last] = visibleRange();
    const int columns = columnCount();
    last = std::min(int(items_->captures().size()), last + rowsAhead * columns);
    first = std::max(0, first - rowsAhead * columns);
    thumbnails_.show(items_->captures(), first, last, VisibleThumbnails::Timing::beforePainting);
    for (auto *values : { &hoverValues_, &selectionValues_ }) {
        for (auto it = values->begin(); it != values->end();) {
            if (thumbnails_.loader(it.key()))
                ++it;
            else
                it = values->erase(it);
        }
    }
}

QStringList CaptureGridView::loadedIDs() const
{
    return thumbnails_.captureIDs();
}

// ---- Painting ---------------------------------------------------------------

CaptureCard::Content CaptureGridView::cardContent(int row) const
{
    const Capture &capture = items_->capture(row);
    CaptureCard::Content content;
    content.title = CaptureCard::title(capture.filename);
    content.location = library_.locationName(capture);
    content.time = timeTexts_.text(capture.id, captureDate(capture), library_.clock().now());
    content.format = capture.format;
    content.isFavorite = library_.metadata().metadataFor(capture.id).isFavorite;
    const bool selected = library_.selectedCaptureIDs().contains(capture.id);
    const auto selection = selectionValues_.constFind(capture.id);
    content.selection = selection != selectionValues_.cend() ? (*selection)->value() : (selected ? 1 : 0);
    const auto hover = hoverValues_.constFind(capture.id);
    content.hover = hover != hoverValues_.cend() ? (*hover)->value() : 0;
    return content;
}

QBrush CaptureGridView::backgroundBrush() const
{
    // What would show through the viewport: the background of the nearest
    // ancestor that fills its own.
    for (const QWidget *widget = viewport()->parentWidget(); widget; widget = widget->parentWidget()) {
        if (widget->autoFillBackground() || widget->isWindow())
            return widget->palette().brush(widget->backgroundRole());
    }
    return palette().brush(QPalette::Window);
}

void CaptureGridView::paintBackground(QPainter &painter, const QRegion &dirty, int first, int last,
                                      const QColor &backdrop) const
{
    // Over a plain backdrop every card's shell covers its whole reach,
    // ring included, even lifted by a hover: only the gaps between cards
    // need the background. Otherwise the middle of every card is covered by
    // its fill when that is opaque, and the rounded edges need it too.
    QRegion background = dirty;
    const QColor fill = Palette::cardFill().resolved(Palette::appearanceOf(palette()));
    const qreal outset = CaptureCard::ringOutset - 1; // a pixel to spare for the cards' alignment
    const QMarginsF covered =
        backdrop.isValid()
            ? QMarginsF(-outset, -outset, -outset, CaptureCard::hoverLift - outset)
            : QMarginsF(1, 1, 1, 1) * (CaptureCard::cornerRadius + CaptureCard::hoverLift);
    if (backdrop.isValid() || fill.alpha() == 255) {
        for (int row = first; row < last; ++row) {
            const QRectF inside = viewportRect(row).marginsRemoved(covered);
            const QRect whole(QPoint(int(std::ceil(inside.left())), int(std::ceil(inside.top()))),
                              QPoint(int(std::floor(inside.right())) - 1, int(std::floor(inside.bottom())) - 1));
            if (whole.isValid())
                background -= whole;
        }
    }
    const QBrush brush = backdrop.isValid() ? QBrush(backdrop) : backgroundBrush();
    for (const QRect &rect : background)
        painter.fillRect(rect, brush);
}

QColor CaptureGridView::opaqueBackdrop() const
{
    const QBrush brush = backgroundBrush();
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255 ? brush.color() : QColor();
}

void CaptureGridView::paintEvent(QPaintEvent *event)
{
    updateVisibleRows();
    QPainter painter(viewport());
    const QRegion &dirty = event->region();
    const auto [first, last] = visibleRange();
    const QColor backdrop = opaqueBackdrop();
    paintBackground(painter, event->region(), first, last, backdrop);
    for (int row = first; row < last; ++row) {
        const QRectF cell = viewportRect(row);
        // Room for the selection ring and the hover lift.
        const QRectF reach = cell.adjusted(-CaptureCard::ringOutset, -CaptureCard::ringOutset - CaptureCard::hoverLift,
                                           CaptureCard::ringOutset, CaptureCard::ringOutset);
        // The region, not its bounding rectangle: two cards that animate
        // apart repaint only themselves.
        const QRect reachPixels = reach.toAlignedRect();
        if (!dirty.intersects(reachPixels))
            continue;
        ThumbnailLoader *loader = thumbnails_.loader(items_->capture(row).id);
        if (!loader)
            continue;
        // Clipped to the one rectangle of the card that is repainted, when
        // it is one (a card that animates by itself): the raster engine then
        // copies the card's images straight, rather than span by span
        // through the region of every card that repaints.
        const QRegion cardDirty = dirty & reachPixels;
        const bool clipped = cardDirty.rectCount() == 1;
        if (clipped) {
            painter.save();
            painter.setClipRect(cardDirty.boundingRect());
        }
        CaptureCard::paint(painter, cell, cardContent(row), *loader, palette(), backdrop);
        if (clipped)
            painter.restore();
    }
    // The keyboard focus shows on the card the arrow keys move from.
    drawnFocusID_.reset();
    if (const int row = focusRow(); row >= first && row < last) {
        drawnFocusID_ = items_->capture(row).id;
        const QRectF card = viewportRect(row).translated(0, -CaptureCard::hoverLift * cardContent(row).hover);
        FocusRing::paint(painter, card, CaptureCard::cornerRadius, Palette::appearanceOf(palette()));
    }
    if (first < last)
        prepareSelectionLooks(viewportRect(first).size(), backdrop);
}

namespace {

// The looks the selection's shells are made for, and the next step to make.
// One set serves every grid of the process; a grid closed before the set was
// done leaves the rest to the next grid that paints the same cards.
struct SelectionLooks {
    QSizeF cardSize;
    qreal ratio = 0;
    EffectiveAppearance appearance = EffectiveAppearance::light;
    QRgb backdrop = 0;
    bool operator==(const SelectionLooks &) const = default;
};

struct SelectionLookPreparation {
    std::optional<SelectionLooks> looks;
    int nextStep = 0;
};

SelectionLookPreparation &selectionLookPreparation()
{
    static SelectionLookPreparation preparation;
    return preparation;
}

} // namespace

void CaptureGridView::prepareSelectionLooks(const QSizeF &cardSize, const QColor &backdrop)
{
    // The first selection (Select All selects every card in view at once)
    // would otherwise rasterise a new shell on every frame of its animation.
    // Asked on every paint: the check compares a few numbers.
    SelectionLookPreparation &preparation = selectionLookPreparation();
    const qreal ratio = viewport()->devicePixelRatioF();
    const SelectionLooks looks{cardSize, ratio, Palette::appearanceOf(palette()),
                               backdrop.isValid() ? backdrop.rgba() : 0};
    if (preparation.looks == looks) {
        if (preparation.nextStep > CaptureCard::selectionSteps() || lookTimer_.isActive())
            return;
    } else {
        preparation.looks = looks;
        preparation.nextStep = 1;
    }
    lookCardSize_ = cardSize;
    lookPixelRatio_ = ratio;
    lookBackdrop_ = backdrop;
    lookTimer_.start();
}

void CaptureGridView::prepareNextSelectionLook()
{
    SelectionLookPreparation &preparation = selectionLookPreparation();
    const SelectionLooks mine{lookCardSize_, lookPixelRatio_, Palette::appearanceOf(palette()),
                              lookBackdrop_.isValid() ? lookBackdrop_.rgba() : 0};
    // Another grid may have taken the preparation over for its own cards.
    if (preparation.looks != mine || preparation.nextStep < 1
        || preparation.nextStep > CaptureCard::selectionSteps())
        return;
    CaptureCard::prepareSelectionStep(preparation.nextStep++, lookCardSize_, lookPixelRatio_, palette(), lookBackdrop_);
    if (preparation.nextStep <= CaptureCard::selectionSteps())
        lookTimer_.start();
}

int CaptureGridView::currentRow() const
{
    const std::optional<QString> &primary = library_.primarySelectionID();
    if (const int row = primary ? items_->rowOf(*primary) : -1; row >= 0)
        return row;
    return currentID_ ? items_->rowOf(*currentID_) : -1;
}

int CaptureGridView::firstVisibleRow() const
{
    const auto [first, last] = visibleRange();
    // The first line of cards may be cut by the top edge, or end in the
    // spacing above it: then the first card of the next line, unless no
    // card's top (with its ring) is in view.
    const int top = verticalScrollBar()->value();
    int cut = -1;
    for (int row = first; row < last; ++row) {
        const QRectF cell = cellRect(row);
        if (cell.bottom() <= top)
            continue;
        if (cell.top() - CaptureCard::ringOutset >= top)
            return row;
        if (cut < 0)
            cut = row;
    }
    return cut;
}

int CaptureGridView::focusRow() const
{
    if (!hasFocus() || items_->captures().isEmpty())
        return -1;
    if (const int row = currentRow(); row >= 0)
        return row;
    return std::max(0, firstVisibleRow());
}

void CaptureGridView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The focus shows on a card in view: the current one, scrolled to, or
    // the first in view, which becomes current. A click shows its own card,
    // and a window coming back leaves the scroll where the user left it.
    if (currentRow() < 0) {
        if (const int first = firstVisibleRow(); first >= 0)
            currentID_ = items_->capture(first).id;
    }
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        scrollToRow(currentRow());
        break;
    default:
        break;
    }
    viewport()->update();
}

void CaptureGridView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

// ---- Hover and selection looks ----------------------------------------------

AnimatedValue &CaptureGridView::hoverValue(const QString &id)
{
    auto found = hoverValues_.find(id);
    if (found == hoverValues_.end()) {
        auto value = std::make_shared<AnimatedValue>(0);
        connect(value.get(), &AnimatedValue::valueChanged, this, [this, id] { updateCard(id); });
        found = hoverValues_.insert(id, value);
    }
    return **found;
}

void CaptureGridView::setHovered(const std::optional<QString> &id)
{
    if (id == hoveredID_)
        return;
    if (hoveredID_ && hoverValues_.contains(*hoveredID_))
        hoverValue(*hoveredID_).animateTo(0, Motion::hover());
    if (hoveredID_)
        updateCard(*hoveredID_);
    hoveredID_ = id;
    if (hoveredID_) {
        hoverValue(*hoveredID_).animateTo(1, Motion::hover());
        updateCard(*hoveredID_);
    }
}

void CaptureGridView::updateCard(const QString &id)
{
    const int row = items_->rowOf(id);
    if (row < 0)
        return;
    const qreal outset = std::max<qreal>(CaptureCard::ringOutset, FocusRing::outset) + 1;
    const QRectF reach = viewportRect(row).adjusted(-outset, -outset - CaptureCard::hoverLift, outset, outset);
    if (reach.intersects(QRectF(viewport()->rect())))
        viewport()->update(reach.toAlignedRect());
}

void CaptureGridView::selectionChanged()
{
    // Only the cards in view whose state changed animate; every other card
    // reads the selection when it is drawn.
    const QSet<QString> &selected = library_.selectedCaptureIDs();
    const auto [first, last] = visibleRange();
    for (int row = first; row < last; ++row) {
        const QString &id = items_->capture(row).id;
        const bool was = drawnSelection_.contains(id);
        const bool now = selected.contains(id);
        if (was == now)
            continue;
        auto found = selectionValues_.find(id);
        if (found == selectionValues_.end()) {
            auto value = std::make_shared<AnimatedValue>(was ? 1 : 0);
            connect(value.get(), &AnimatedValue::valueChanged, this, [this, id] { updateCard(id); });
            found = selectionValues_.insert(id, value);
        }
        (*found)->animateTo(now ? 1 : 0, Motion::hover());
        updateCard(id);
    }
    // A value left for a card that changed again out of view would be stale.
    for (auto it = selectionValues_.begin(); it != selectionValues_.end();) {
        const int row = items_->rowOf(it.key());
        if (row >= first && row < last)
            ++it;
        else
            it = selectionValues_.erase(it);
    }
    // Implicitly shared: keeping it costs nothing.
    drawnSelection_ = selected;
    showPrimarySelection();
}

void CaptureGridView::showPrimarySelection()
{
    // The focus ring follows the primary selection.
    if (drawnFocusID_)
        updateCard(*drawnFocusID_);
    if (const int row = focusRow(); row >= 0)
        updateCard(items_->capture(row).id);

    const std::optional<QString> &primary = library_.primarySelectionID();
    const int row = primary ? items_->rowOf(*primary) : -1;
    setAccessibleDescription(row < 0 ? QString() : CaptureCard::accessibleText(cardContent(row)));
    CaptureGridAccessibility::selectionChanged(this);
}

// ---- Pointer ------------------------------------------------------------------

void CaptureGridView::handleClick(const Capture &capture, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        library_.toggleSelection(capture.id);
    } else if (modifiers & Qt::ShiftModifier) {
        library_.extendSelection(capture.id, items_->captures());
    } else {
        library_.setPrimarySelectionID(capture.id);
        library_.setSelectedCaptureIDs({ capture.id });
    }
}

int CaptureGridView::pressedRow() const
{
    return pressedID_ ? items_->rowOf(*pressedID_) : -1;
}

void CaptureGridView::mousePressEvent(QMouseEvent *event)
{
    pressedID_.reset();
    pressOnControl_ = false;
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int row = rowAt(event->position().toPoint());
    if (row < 0) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    pressedID_ = items_->capture(row).id;
    pressPoint_ = event->position().toPoint();
    const QRectF cell = viewportRect(row);
    pressOnControl_ = CaptureCard::starRect(cell).contains(event->position()) ||
                      CaptureCard::menuRect(cell).contains(event->position());
    event->accept();
}

void CaptureGridView::mouseMoveEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint());
    setHovered(row < 0 ? std::nullopt : std::optional<QString>(items_->capture(row).id));
    if (pressedID_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        const int pressed = pressedRow();
        pressedID_.reset();
        // A capture that went away since the press is not dragged.
        if (pressed >= 0)
            CaptureDrag::start(this, library_, items_->capture(pressed), thumbnailService_);
    }
}

void CaptureGridView::mouseReleaseEvent(QMouseEvent *event)
{
    const int row = pressedRow();
    pressedID_.reset();
    if (event->button() != Qt::LeftButton || row < 0)
        return;
    const Capture capture = items_->capture(row);
    const QRectF cell = viewportRect(row);
    if (pressOnControl_) {
        // The control acts only when released over the pressed capture's own
        // control: a card that moved since the press is not another's.
        if (CaptureCard::starRect(cell).contains(event->position()))
            library_.toggleFavourite(capture);
        else if (CaptureCard::menuRect(cell).contains(event->position()))
            showMenu(row, viewport()->mapToGlobal(CaptureCard::menuRect(cell).bottomLeft().toPoint()));
        return;
    }
    handleClick(capture, event->modifiers());
    setFocus(Qt::MouseFocusReason);
}

void CaptureGridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int row = rowAt(event->position().toPoint());
    if (row < 0)
        return;
    const QRectF cell = viewportRect(row);
    if (CaptureCard::starRect(cell).contains(event->position()) || CaptureCard::menuRect(cell).contains(event->position())) {
        // A quick second click on a control is one more click on it.
        mousePressEvent(event);
        return;
    }
    // The first click of the pair already selected the capture.
    library_.openCapture(items_->capture(row));
}

void CaptureGridView::leaveEvent(QEvent *event)
{
    setHovered(std::nullopt);
    QAbstractScrollArea::leaveEvent(event);
}

void CaptureGridView::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu belongs to the selection, wherever the
    // pointer is.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openMenuForSelection();
        return;
    }
    const int row = rowAt(event->pos());
    if (row < 0)
        return;
    showMenu(row, event->globalPos());
}

void CaptureGridView::showMenu(int row, const QPoint &globalPosition)
{
    auto *menu = new CaptureActionsMenu(library_, items_->capture(row), this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
    menu_ = menu;
}

int CaptureGridView::selectionMenuRow() const
{
    const std::optional<QString> &primary = library_.primarySelectionID();
    if (const int row = primary ? items_->rowOf(*primary) : -1; row >= 0)
        return row;
    const QSet<QString> &selected = library_.selectedCaptureIDs();
    const QList<Capture> &list = items_->captures();
    for (int row = 0; row < list.size(); ++row)
        if (selected.contains(list[row].id))
            return row;
    return -1;
}

void CaptureGridView::openMenu(int row)
{
    if (row < 0 || row >= items_->captures().size())
        return;
    // The card comes into view at once, so the menu opens beside it.
    scrollAnimation_.stop();
    verticalScrollBar()->setValue(scrollShowing(row));
    showMenu(row, viewport()->mapToGlobal(CaptureCard::menuRect(viewportRect(row)).bottomLeft().toPoint()));
}

void CaptureGridView::openMenuForSelection()
{
    // The Menu key arrives both as a key and, on some platforms, as a
    // context menu request: one menu is enough.
    if (menu_ && menu_->isVisible())
        return;
    openMenu(selectionMenuRow());
}

bool CaptureGridView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int row = rowAt(help->pos());
        QString text;
        if (row >= 0) {
            const QRectF cell = viewportRect(row);
            if (CaptureCard::starRect(cell).contains(help->pos()))
                text = library_.metadata().metadataFor(items_->capture(row).id).isFavorite
                           ? localize(QStringLiteral("Remove from Favorites"))
                           : localize(QStringLiteral("Add to Favorites"));
            else if (CaptureCard::menuRect(cell).contains(help->pos()))
                text = localize(QStringLiteral("More actions"));
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainToolTip(text), viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CaptureGridView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(localize(QStringLiteral("Captures")));
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        viewport()->update();
    QAbstractScrollArea::changeEvent(event);
}

// ---- Keys -----------------------------------------------------------------------

void CaptureGridView::moveSelection(Direction direction)
{
    const QList<Capture> &list = items_->captures();
    if (list.isEmpty())
        return;
    const std::optional<QString> &primary = library_.primarySelectionID();
    const int index = primary ? items_->rowOf(*primary) : -1;
    // Without a primary the card the focus shows is chosen itself: the
    // current one, else the first in view; unfocused, the first capture.
    int target = currentRow();
    if (target < 0)
        target = hasFocus() ? std::max(0, firstVisibleRow()) : 0;
    if (index >= 0) {
        const int columns = columnCount();
        switch (direction) {
        case Direction::up:
            target = index - columns;
            break;
        case Direction::down:
            target = index + columns;
            break;
        case Direction::left:
            target = index - 1;
            break;
        case Direction::right:
            target = index + 1;
            break;
        }
        if (target < 0 || target >= list.size())
            return;
    }
    library_.setPrimarySelectionID(list[target].id);
    library_.setSelectedCaptureIDs({ list[target].id });
}

int CaptureGridView::scrollTarget() const
{
    return isScrolling() ? scrollAnimation_.endValue().toInt() : verticalScrollBar()->value();
}

bool CaptureGridView::isScrolling() const
{
    return scrollAnimation_.state() == QAbstractAnimation::Running;
}

int CaptureGridView::scrollShowing(int row) const
{
    // The least scrolling that shows the whole card, judged from where the
    // scroll is heading.
    const QRectF cell = cellRect(row);
    const int current = scrollTarget();
    const int height = viewport()->height();
    int target = current;
    if (cell.top() - CaptureCard::ringOutset < current)
        target = int(std::floor(cell.top() - CaptureCard::ringOutset));
    else if (cell.bottom() + CaptureCard::ringOutset > current + height)
        target = int(std::ceil(cell.bottom() + CaptureCard::ringOutset)) - height;
    return std::clamp(target, 0, verticalScrollBar()->maximum());
}

void CaptureGridView::scrollToPrimary()
{
    const std::optional<QString> &primary = library_.primarySelectionID();
    scrollToRow(primary ? items_->rowOf(*primary) : -1);
}

void CaptureGridView::scrollToRow(int row)
{
    if (row < 0)
        return;
    const int target = scrollShowing(row);
    // Under key repeat a new scroll starts from where the last one got to
    // rather than queueing behind it.
    scrollAnimation_.stop();
    if (target == verticalScrollBar()->value())
        return;
    if (Motion::reduceMotion()) {
        verticalScrollBar()->setValue(target);
        return;
    }
    scrollAnimation_.setStartValue(verticalScrollBar()->value());
    scrollAnimation_.setEndValue(target);
    scrollAnimation_.start();
}

void CaptureGridView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::SelectAll) {
        library_.selectAllVisible(items_->captures(), items_->ids());
        return;
    }
    if (isContextMenuKey(*event)) {
        openMenuForSelection();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const Direction direction = event->key() == Qt::Key_Up     ? Direction::up
                                    : event->key() == Qt::Key_Down ? Direction::down
                                    : event->key() == Qt::Key_Left ? Direction::left
                                                                   : Direction::right;
        moveSelection(direction);
        scrollToPrimary();
        return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const std::optional<Capture> inspected = library_.inspectedCapture()) {
            library_.openCapture(*inspected);
            return;
        }
        // Not ours: the window's default action may take it.
        event->ignore();
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: {
        const std::optional<Capture> inspected = library_.inspectedCapture();
        library_.setTrashTargets(inspected ? QList<Capture>{ *inspected } : QList<Capture>{});
        return;
    }
    case Qt::Key_Escape:
        // The focus stays on the card that was primary.
        if (const int row = currentRow(); row >= 0)
            currentID_ = items_->capture(row).id;
        library_.setPrimarySelectionID(std::nullopt);
        // An empty selection stays untouched, so nobody hears of it.
        if (!library_.selectedCaptureIDs().isEmpty())
            library_.setSelectedCaptureIDs({});
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

} // namespace glimora
