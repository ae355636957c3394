#pragma once

#include "foundation/palette.h"
#include "library/library_view_model.h"
#include "model/phosphor_icon.h"
#include "ui/kit/animated_value.h"
#include "ui/kit/capture_drop.h"

#include <QAbstractButton>
#include <QColor>
#include <functional>
#include <optional>

class QMenu;
class QToolButton;

namespace glimora {

class Clock;

// The list form of a container on the overview screens: its icon chip, its
// name and a one-line summary, with an actions menu at the end. Clicking
// the row emits clicked() (the screen's open action); the actions menu and
// a right click show the same items, built by `menu`. Without a drop
// closure the row refuses captures dragged onto it and never highlights.
class ContainerRow : public QAbstractButton {
    Q_OBJECT
public:
    using DropAction = std::function<bool(const CaptureDrop::Dropped &dropped)>;
    using MenuBuilder = std::function<void(QMenu &menu)>;

    static constexpr qreal chipSize = 34;
    static constexpr qreal spacing = 12;
    static constexpr qreal horizontalPadding = 12;
    static constexpr qreal verticalPadding = 9;
    static constexpr qreal cornerRadius = 10;
    static constexpr qreal menuSize = 26;
    static constexpr qreal menuRestOpacity = 0.45;
    static constexpr qreal targetedFillOpacity = 0.12;
    static constexpr int hoverDurationMs = 120;

    ContainerRow(const QString &title, PhosphorIcon icon, const DynamicColor &accent,
                 const LibraryViewModel::ProjectSummary &summary, std::optional<DropAction> drop, MenuBuilder menu,
                 QWidget *parent = nullptr);

    // Shows another container: the list reuses rows for the items that
    // scroll into view or whose container changed.
    void rebind(const QString &title, PhosphorIcon icon, const DynamicColor &accent,
                const LibraryViewModel::ProjectSummary &summary, std::optional<DropAction> drop, MenuBuilder menu);

    QString title() const { return text(); }
    // The accent as drawn now, in the appearance the row is shown in.
    QColor accent() const;
    QString summaryText() const;
    void setClock(const Clock *clock);
    // The library whose captures drops carry, which bounds what a drop may
    // hold; it stays across rebinding.
    void setLibrarySize(CaptureDrop::LibrarySize size) { librarySize_ = std::move(size); }

    bool isHovering() const { return isHovering_; }
    void setHovering(bool hovering);
    // Captures are being dragged over the row; public so that a gallery can
    // show it.
    bool isTargeted() const { return isTargeted_; }
    void setTargeted(bool targeted);

    // What is drawn now.
    QColor fillColor() const;
    QColor borderColor() const;
    qreal borderWidth() const;
    qreal menuOpacity() const;
    QToolButton *actionsButton() const { return actions_; }
    // Fills `menu` with the row's items (the actions menu and the context menu).
    void buildMenu(QMenu &menu) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateAccessibility();

    PhosphorIcon icon_;
    // Resolved whenever the row is painted, so an appearance switch
    // recolours it.
    DynamicColor accent_;
    LibraryViewModel::ProjectSummary summary_;
    std::optional<DropAction> drop_;
    MenuBuilder menu_;
    const Clock *clock_;
    CaptureDrop::LibrarySize librarySize_;
    QToolButton *actions_;
    bool isHovering_ = false;
    bool isTargeted_ = false;
    AnimatedValue hover_;
    AnimatedValue targeted_;
};

} // namespace glimora
