#pragma once

#include "model/capture.h"
#include "model/library_view_mode.h"
#include "ui/browser/capture_card.h"
#include "ui/browser/relative_time_texts.h"
#include "ui/browser/visible_thumbnails.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariantAnimation>
#include <memory>
#include <optional>

class QMenu;

namespace glimora {

class AnimatedValue;
class CaptureItemModel;
class LibraryViewModel;
class ThumbnailLoader;
class ThumbnailService;

// The captures of the browser as an adaptive grid of painted cards. The grid
// is virtual: it paints, and loads thumbnails for, only the rows in view;
// loads of rows that scroll away are cancelled. It owns the grid's keyboard
// and pointer interaction (clicks with Ctrl and Shift, double-click to open,
// arrow keys with a short eased scroll to the primary capture, Return,
// Delete, Select All, Escape, the context and "…" menus, the favourite
// star, drags). The selection lives in the model; the grid only reads it.
class CaptureGridView final : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr qreal defaultSpacing = 18;
    static constexpr qreal defaultPadding = 24;
    static constexpr qreal largeColumnWidth = 420;
    static constexpr qreal columnWidth = 200;
    static constexpr int scrollDurationMs = 150;

    // Without a service the process-wide thumbnails are used.
    explicit CaptureGridView(LibraryViewModel &library, ThumbnailService *thumbnails = nullptr,
                             QWidget *parent = nullptr);
    ~CaptureGridView() override;

    // The shown captures, in display order; a new list keeps hover, the
    // model's selection and what the user looks at: the selected card when
    // it is in view, else the first card in view, stays where it is on
    // screen.
    void setCaptures(const QList<Capture> &captures);
    LibraryViewModel &library() const { return library_; }
    const QList<Capture> &captures() const;
    CaptureItemModel &itemModel() const { return *items_; }

    LibraryViewMode mode() const { return mode_; }
    void setMode(LibraryViewMode mode);
    qreal spacing() const { return spacing_; }
    qreal padding() const { return padding_; }
    void setSpacing(qreal spacing);
    void setPadding(qreal padding);

    // The number of columns for a width: floor((width − 2·padding + spacing) /
    // (target + spacing)), where fewer than two, or no room, gives one.
    static int columnCount(qreal width, LibraryViewMode mode, qreal padding = defaultPadding,
                           qreal spacing = defaultSpacing);
    int columnCount() const;
    // A cell in the grid's content coordinates (before scrolling).
    QRectF cellRect(int row) const;
    // The row of the card under a viewport point, else -1.
    int rowAt(const QPoint &viewportPoint) const;

    // Click selection with the given modifiers (Ctrl toggles, Shift extends,
    // none selects the capture alone).
    void handleClick(const Capture &capture, Qt::KeyboardModifiers modifiers);
    enum class Direction { up, down, left, right };
    // Moves the primary selection by one cell; without a primary in the
    // grid it selects the card the keyboard is on (the current card, else
    // the first in view, or the first capture while the grid has no
    // focus); never wraps.
    void moveSelection(Direction direction);
    // Scrolls the least that brings the primary's card into view, eased
    // over 0.15 s; a new request restarts from where the scroll is.
    void scrollToPrimary();
    bool isScrolling() const;
    // Opens the card's actions menu at its "…" button, scrolling the card
    // into view first.
    void openMenu(int row);
    // The menu of the keyboard (Menu key, Shift+F10): that of the primary
    // capture, else of the first selected one; nothing without a selection.
    void openMenuForSelection();
    // The vertical position a scroll is heading to.
    int scrollTarget() const;

    // Ids of the rows whose thumbnails are loading or shown (rows in view).
    QStringList loadedIDs() const;
    // The card content shown for a row (texts, states).
    CaptureCard::Content cardContent(int row) const;
    std::optional<QString> hoveredID() const { return hoveredID_; }

    // Lays out and loads thumbnails for the current scroll position now
    // (normally done when painting).
    void updateVisibleRows();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateScrollRange();
    qreal cellWidth() const;
    qreal rowPitch() const;
    // The range of rows (first, one past last) that intersect the viewport.
    std::pair<int, int> visibleRange() const;
    void setHovered(const std::optional<QString> &id);
    AnimatedValue &hoverValue(const QString &id);
    void selectionChanged();
    // Repaints the card of `id` (with its ring, lift and focus ring) if it
    // is in view: its looks animate alone, without repainting its
    // neighbours.
    void updateCard(const QString &id);
    void showMenu(int row, const QPoint &globalPosition);
    // The row the pressed capture sits at now, else -1 (no press, or its
    // capture is gone).
    int pressedRow() const;
    int selectionMenuRow() const;
    // The card the keyboard is on: the primary capture's, else the one made
    // current when the focus came in; -1 for none.
    int currentRow() const;
    // The first card in view whose top (with its ring) shows, else the
    // first one reaching into the viewport; -1 for none.
    int firstVisibleRow() const;
    // The card that shows the keyboard focus: the current card, else the
    // first in view; -1 while the grid has no focus.
    int focusRow() const;
    // Scrolls the least that shows the row's card, eased unless motion is
    // reduced.
    void scrollToRow(int row);
    // What a new list keeps in place: a card and its distance from the top
    // of the viewport.
    struct ScrollAnchor {
        QString id;
        int row;
        qreal offset;
    };
    std::optional<ScrollAnchor> scrollAnchor() const;
    void keepInPlace(const ScrollAnchor &anchor);
    // The scroll position that shows the row's whole card.
    int scrollShowing(int row) const;
    // The focus ring and the accessible description follow the primary
    // selection.
    void showPrimarySelection();
    QRectF viewportRect(int row) const;
    // The background of the dirty region where no card's opaque middle
    // covers it, for cards [first, last).
    void paintBackground(QPainter &painter, const QRegion &dirty, int first, int last, const QColor &backdrop) const;
    QBrush backgroundBrush() const;
    // The background's colour when it is one opaque colour, else invalid.
    QColor opaqueBackdrop() const;
    // Makes the card shells of the selection's animation in idle moments,
    // for the cards as last painted, unless made already.
    void prepareSelectionLooks(const QSizeF &cardSize, const QColor &backdrop);
    void prepareNextSelectionLook();

    LibraryViewModel &library_;
    ThumbnailService *thumbnailService_;
    std::unique_ptr<CaptureItemModel> items_;
    // Loaders of the rows in view.
    VisibleThumbnails thumbnails_;
    LibraryViewMode mode_ = LibraryViewMode::grid;
    qreal spacing_ = defaultSpacing;
    qreal padding_ = defaultPadding;

    // Animated hover and selection looks of cards in view, by capture id.
    QHash<QString, std::shared_ptr<AnimatedValue>> hoverValues_;
    QHash<QString, std::shared_ptr<AnimatedValue>> selectionValues_;
    // Kept per capture and minute: cardContent() runs for every card painted.
    mutable RelativeTimeTexts timeTexts_;
    std::optional<QString> hoveredID_;
    // The actions menu while it is open.
    QPointer<QMenu> menu_;
    // The selection the cards were last drawn with.
    QSet<QString> drawnSelection_;
    // The card the keyboard focus ring was last drawn on.
    std::optional<QString> drawnFocusID_;
    // The card the focus shows without a primary capture in the grid: the
    // first card in view when the focus came in, or the primary one left by
    // Escape.
    std::optional<QString> currentID_;

    // A press that may become a click or a drag, kept by the capture's
    // identity: a rescan may move or remove its card before the release.
    std::optional<QString> pressedID_;
    QPoint pressPoint_;
    bool pressOnControl_ = false;

    QVariantAnimation scrollAnimation_;

    // The selection looks being made, one step per turn of the event loop.
    QTimer lookTimer_;
    QSizeF lookCardSize_;
    qreal lookPixelRatio_ = 1;
    QColor lookBackdrop_;
};

} // namespace glimora
