#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QPointer>

class QAction;
class QMenu;
class QWidgetAction;

namespace glimora {

// Menu items in one column of a bounded height that scrolls, inside a menu.
// Qt's menus spread items that outgrow the screen over side-by-side columns
// (Fusion's menus do not scroll), which for hundreds of items covers the
// screen and pushes the items after them off its edge. Items placed here
// instead stay one scrolling column, and the menu's own items after it stay
// in view.
//
// The items are drawn as the style draws menu items and behave as the
// menu's do: the pointer highlights and a click triggers, Up and Down walk
// the items (leaving the column at its ends for the menu's neighbouring
// items, as the menu's own Up and Down enter it at the near end), Home, End
// and the page keys move within it, Return and Space trigger, and anything
// else (Escape, Left) goes to the menu. Triggering closes the open menus
// first, as a menu item does.
class ScrollingMenuColumn final : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Adds `items` to `menu`: as its own items when they fit in
    // `availableHeight` beside `reservedHeight` of the menu's other items,
    // else in a column as tall as fits. The menu, or the column, takes the
    // items.
    static void addItems(QMenu &menu, const QList<QAction *> &items, int availableHeight, int reservedHeight);
    // The height left for a menu's items on the screen the menu shows on.
    static int availableMenuHeight(const QMenu &menu);
    // The height of a one-line item of the menu.
    static int plainItemHeight(const QMenu &menu);

    ScrollingMenuColumn(QMenu &menu, const QList<QAction *> &items, int maximumHeight);

    const QList<QAction *> &items() const { return items_; }
    // Where an item lies in the viewport now (scrolled), or an empty rect.
    QRect itemRect(const QAction *item) const;
    // The item highlighted, if any.
    QAction *currentItem() const;
    int rowHeight() const { return rowHeight_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    int rowAt(int y) const;
    void setCurrentRow(int row);
    void scrollToRow(int row);
    void trigger(int row);
    bool isMenusCurrent() const;
    void updateScrollRange();
    void measure();

    QMenu &menu_;
    QList<QAction *> items_;
    QPointer<QWidgetAction> action_;
    int currentRow_ = -1;
    int rowHeight_ = 0;
    int rowWidth_ = 0;
    int maximumHeight_ = 0;
    // The menu's last Up or Down, so that its Up enters the column at the
    // bottom.
    int lastMenuKey_ = 0;
};

} // namespace glimora
