/*
 * A frameless, transparent scroll area whose content widget holds the sidebar's rows in a vertical
 * layout. Plain arrow keys leave it as move commands and other keys keep their usual scrolling
 * behaviour. Focus changes are reported as signals, after the base class has handled them.
 */
#include "app/sidebar/sidebar_row_list.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace glimora {

SidebarRowList::SidebarRowList(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so rows stretch with the sidebar and need no
    // horizontal scrolling.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    // The sidebar paints its own background behind the list.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);

    auto *content = new QWidget;
    content->setFocusPolicy(Qt::NoFocus);
    rows_ = new QVBoxLayout(content);
    rows_->setContentsMargins(horizontalPadding, 0, horizontalPadding, bottomPadding);
    rows_->setSpacing(rowSpacing);
    setWidget(content);
    // setWidget() makes the content fill its background; the sidebar's shows through.
    content->setAutoFillBackground(false);
}

void SidebarRowList::keyPressEvent(QKeyEvent *event)
{
    static const QHash<int, SidebarMoveDirection> directions{
        {Qt::Key_Up, SidebarMoveDirection::up},
        {Qt::Key_Down, SidebarMoveDirection::down},
        {Qt::Key_Left, SidebarMoveDirection::left},
        {Qt::Key_Right, SidebarMoveDirection::right},
    };
    const auto found = directions.constFind(event->key());
    // Arrow keys carry the keypad modifier on macOS, so it is ignored here. With another modifier,
    // such as Shift+Up, the key goes to the scroll area.
    if (found == directions.constEnd() || (event->modifiers() & ~Qt::KeypadModifier)) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    Q_EMIT moveCommand(*found);
}

void SidebarRowList::focusInEvent(QFocusEvent *event)
{
    QScrollArea::focusInEvent(event);
    Q_EMIT focusChanged(true);
}

void SidebarRowList::focusOutEvent(QFocusEvent *event)
{
    QScrollArea::focusOutEvent(event);
    Q_EMIT focusChanged(false);
}

} // namespace glimora
