#include "ui/kit/scrolling_menu_column.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWidgetAction>
#include <algorithm>

namespace glimora {

namespace {

// A menu item option as the menu fills it for a plain item without icon or
// check mark, so that an item of the column looks like the menu's own.
QStyleOptionMenuItem itemOption(const QMenu &menu, const QAction &item)
{
    QStyleOptionMenuItem option;
    option.initFrom(&menu);
    option.palette = menu.palette();
    option.state = QStyle::State_None;
    if (menu.window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    if (menu.isEnabled() && item.isEnabled())
        option.state |= QStyle::State_Enabled;
    else
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    option.font = item.font().resolve(menu.font());
    option.fontMetrics = QFontMetrics(option.font);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    option.text = item.text();
    return option;
}

// The size the style gives a one-line item of `text`.
QSize itemSize(const QMenu &menu, const QAction &item)
{
    const QStyleOptionMenuItem option = itemOption(menu, item);
    const QSize text(option.fontMetrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, option.text).width(),
                     option.fontMetrics.height());
    return menu.style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, &menu);
}

} // namespace

void ScrollingMenuColumn::addItems(QMenu &menu, const QList<QAction *> &items, int availableHeight, int reservedHeight)
{
    int natural = 0;
    for (const QAction *item : items)
        natural += itemSize(menu, *item).height();
    const int room = availableHeight - reservedHeight;
    if (natural <= room || items.isEmpty()) {
        menu.addActions(items);
        return;
    }
    new ScrollingMenuColumn(menu, items, std::max(room, items.isEmpty() ? 0 : itemSize(menu, *items.first()).height()));
}

int ScrollingMenuColumn::availableMenuHeight(const QMenu &menu)
{
    const QScreen *screen = menu.screen() ? menu.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const QStyle *style = menu.style();
    // The menu's frame and margins, above and below its items.
    const int frame = style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, &menu)
                      + style->pixelMetric(QStyle::PM_MenuVMargin, nullptr, &menu)
                      + style->pixelMetric(QStyle::PM_MenuDesktopFrameWidth, nullptr, &menu);
    return screen->availableGeometry().height() - 2 * frame;
}

int ScrollingMenuColumn::plainItemHeight(const QMenu &menu)
{
    const QAction probe(QStringLiteral("Xy"));
    return itemSize(menu, probe).height();
}

ScrollingMenuColumn::ScrollingMenuColumn(QMenu &menu, const QList<QAction *> &items, int maximumHeight)
    : QAbstractScrollArea(&menu), menu_(menu), items_(items), maximumHeight_(maximumHeight)
{
    // The items go with the column: a menu refilled each time it opens
    // clears its own actions, and the column with them.
    for (QAction *item : items_)
        item->setParent(this);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    measure();

    auto *action = new QWidgetAction(&menu_);
    action->setDefaultWidget(this);
    action_ = action;
    menu_.addAction(action);
    menu_.installEventFilter(this);
    // The menu moving its highlight to or from the column: the column enters
    // at the near end, and shows no highlight while another item has it.
    connect(&menu_, &QMenu::hovered, this, [this](QAction *hovered) {
        if (hovered == action_) {
            if (currentRow_ < 0)
                setCurrentRow(lastMenuKey_ == Qt::Key_Up ? int(items_.size()) - 1 : 0);
        } else {
            currentRow_ = -1;
        }
        viewport()->update();
    });
    connect(&menu_, &QMenu::aboutToShow, this, [this] {
        currentRow_ = -1;
        lastMenuKey_ = 0;
        verticalScrollBar()->setValue(0);
    });
}

void ScrollingMenuColumn::measure()
{
    rowHeight_ = 0;
    rowWidth_ = 0;
    for (const QAction *item : std::as_const(items_)) {
        const QSize size = itemSize(menu_, *item);
        rowHeight_ = std::max(rowHeight_, size.height());
        rowWidth_ = std::max(rowWidth_, size.width());
    }
    rowHeight_ = std::max(rowHeight_, 1);
    verticalScrollBar()->setSingleStep(rowHeight_);
}

QSize ScrollingMenuColumn::sizeHint() const
{
    const int total = int(items_.size()) * rowHeight_;
    const int height = std::min(total, maximumHeight_);
    const int bar = total > height ? verticalScrollBar()->sizeHint().width() : 0;
    return {rowWidth_ + bar, height};
}

QSize ScrollingMenuColumn::minimumSizeHint() const
{
    return sizeHint();
}

QRect ScrollingMenuColumn::itemRect(const QAction *item) const
{
    const qsizetype row = items_.indexOf(item);
    if (row < 0)
        return {};
    return {0, int(row) * rowHeight_ - verticalScrollBar()->value(), viewport()->width(), rowHeight_};
}

QAction *ScrollingMenuColumn::currentItem() const
{
    return isMenusCurrent() && currentRow_ >= 0 && currentRow_ < items_.size() ? items_[currentRow_] : nullptr;
}

int ScrollingMenuColumn::rowAt(int y) const
{
    const int row = (y + verticalScrollBar()->value()) / rowHeight_;
    return y >= 0 && row < items_.size() ? row : -1;
}

bool ScrollingMenuColumn::isMenusCurrent() const
{
    return action_ && menu_.activeAction() == action_;
}

void ScrollingMenuColumn::setCurrentRow(int row)
{
    if (row == currentRow_)
        return;
    currentRow_ = row;
    if (row >= 0) {
        scrollToRow(row);
        if (QAction *item = items_[row])
            item->hover();
    }
    viewport()->update();
}

void ScrollingMenuColumn::scrollToRow(int row)
{
    QScrollBar *bar = verticalScrollBar();
    const int top = row * rowHeight_;
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight_ > bar->value() + viewport()->height())
        bar->setValue(top + rowHeight_ - viewport()->height());
}

void ScrollingMenuColumn::trigger(int row)
{
    if (row < 0 || row >= items_.size() || !items_[row]->isEnabled())
        return;
    const QPointer<QAction> item = items_[row];
    // Choosing an item closes the open menus first, as the menu's own items do.
    for (int open = 0; open < 16; ++open) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
    }
    if (item)
        item->trigger();
}

void ScrollingMenuColumn::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, int(items_.size()) * rowHeight_ - viewport()->height()));
}

void ScrollingMenuColumn::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

bool ScrollingMenuColumn::viewportEvent(QEvent *event)
{
    // A press is the column's own, not the menu's (which would take it for
    // a press on the item that holds the column).
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ScrollingMenuColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    QStyleOption panel;
    panel.initFrom(viewport());
    panel.palette = menu_.palette();
    style()->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);
    const int first = std::max(0, verticalScrollBar()->value() / rowHeight_);
    const QAction *current = currentItem();
    for (int row = first; row < items_.size(); ++row) {
        const QRect rect(0, row * rowHeight_ - verticalScrollBar()->value(), viewport()->width(), rowHeight_);
        if (rect.top() >= viewport()->height())
            break;
        QStyleOptionMenuItem option = itemOption(menu_, *items_[row]);
        option.rect = rect;
        option.menuRect = viewport()->rect();
        if (items_[row] == current && items_[row]->isEnabled())
            option.state |= QStyle::State_Selected;
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    }
}

void ScrollingMenuColumn::mouseMoveEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    if (row < 0)
        return;
    if (!isMenusCurrent() && action_) {
        // The row under the pointer, not the near end the menu's keys
        // would enter at, and no scrolling under the pointer.
        currentRow_ = row;
        menu_.setActiveAction(action_);
    }
    if (row != currentRow_) {
        currentRow_ = row;
        items_[row]->hover();
    }
    viewport()->update();
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void ScrollingMenuColumn::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    trigger(rowAt(event->position().toPoint().y()));
}

void ScrollingMenuColumn::leaveEvent(QEvent *event)
{
    QAbstractScrollArea::leaveEvent(event);
    viewport()->update();
}

void ScrollingMenuColumn::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

bool ScrollingMenuColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &menu_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
            lastMenuKey_ = key->key();
        // The menu holds the keyboard while the column is its highlighted
        // item (it was highlighted by the menu opening, not by a key): the
        // column's keys are the column's all the same.
        if (isMenusCurrent() && !hasFocus()) {
            key->setAccepted(true);
            keyPressEvent(key);
            if (key->isAccepted()) {
                setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void ScrollingMenuColumn::keyPressEvent(QKeyEvent *event)
{
    const int last = int(items_.size()) - 1;
    const int page = std::max(1, viewport()->height() / rowHeight_);
    const int row = currentRow_;
    switch (event->key()) {
    case Qt::Key_Up:
        if (row > 0) {
            setCurrentRow(row - 1);
            return;
        }
        break;
    case Qt::Key_Down:
        if (row < last) {
            setCurrentRow(row + 1);
            return;
        }
        break;
    case Qt::Key_Home:
        setCurrentRow(0);
        return;
    case Qt::Key_End:
        setCurrentRow(last);
        return;
    case Qt::Key_PageUp:
        setCurrentRow(std::max(0, row - page));
        return;
    case Qt::Key_PageDown:
        setCurrentRow(std::min(last, row + page));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        trigger(row);
        return;
    default:
        break;
    }
    // Past either end, and every other key: the menu's. Leaving the column,
    // its highlight goes with the menu's.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        if (!isMenusCurrent() && action_)
            menu_.setActiveAction(action_);
    }
    event->ignore();
}

} // namespace glimora
