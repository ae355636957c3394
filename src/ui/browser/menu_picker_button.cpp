/*
 * A tool button that shows the chosen row's title and offers all rows in an exclusive, checkable
 * menu. The constructor makes one action per row, and an action's place in group_ is the row
 * number used throughout. A user's choice runs through choose, which emits currentChanged;
 * setCurrent updates the check mark and title without that signal. Titles, label and help come
 * from functions, so applyTexts can fetch them again when the language changes.
 */
#include "ui/browser/menu_picker_button.h"

#include "ui/kit/focus_ring.h"
#include "ui/kit/kit_font.h"
#include "ui/kit/plain_tool_tip.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionToolButton>

namespace glimora {

namespace {

// Menus read a single & as the mark of a shortcut letter, so "R&D" is stored as "R&&D" to show
// one.
QString menuTitle(QString title)
{
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

MenuPickerButton::MenuPickerButton(Text label, Rows rows, int current, QWidget *parent)
    : QToolButton(parent), label_(std::move(label)), rowTitles_(std::move(rows)), group_(new QActionGroup(this)),
      current_(current)
{
    setFont(kitFont(titleSize, QFont::Medium));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    // Tab reaches it; a click opens the menu without taking the focus.
    setFocusPolicy(Qt::TabFocus);
    FocusRing::attach(this, focusCornerRadius);
    auto *menu = new QMenu(this);
    group_->setExclusive(true);
    const QStringList titles = rowTitles_ ? rowTitles_() : QStringList();
    for (int row = 0; row < titles.size(); ++row) {
        QAction *action = menu->addAction(menuTitle(titles[row]));
        action->setCheckable(true);
        group_->addAction(action);
        // triggered is not emitted by setChecked, so setCurrent can check an action without ending
        // up in choose.
        connect(action, &QAction::triggered, this, [this, row] { choose(row); });
    }
    setMenu(menu);
    applyTexts();
    setCurrent(current);
}

void MenuPickerButton::applyTexts()
{
    setAccessibleName(label_ ? label_() : QString());
    if (help_)
        setToolTip(plainToolTip(help_()));
    const QStringList titles = rowTitles_ ? rowTitles_() : QStringList();
    const QList<QAction *> actions = group_->actions();
    // Only the texts are renewed, never the number of actions: surplus titles are ignored, and
    // actions without a title keep their old one.
    for (qsizetype row = 0; row < actions.size() && row < titles.size(); ++row)
        actions[row]->setText(menuTitle(titles[row]));
    setCurrent(current_);
}

void MenuPickerButton::setHelp(Text help)
{
    help_ = std::move(help);
    applyTexts();
}

// A row out of range is ignored and the previous choice stays, so with no rows at all the button
// gets no title.
void MenuPickerButton::setCurrent(int row)
{
    const QList<QAction *> actions = group_->actions();
    if (row < 0 || row >= actions.size())
        return;
    current_ = row;
    actions[row]->setChecked(true);
    // The button treats & as the menu does. Undoing the doubling first keeps "R&&D" from becoming
    // "R&&&&D".
    setText(actions[row]->text().replace(QStringLiteral("&&"), QStringLiteral("&")).replace(QLatin1Char('&'), QStringLiteral("&&"))
            + QStringLiteral("  ▾"));
}

QStringList MenuPickerButton::rows() const
{
    QStringList titles;
    for (const QAction *action : group_->actions())
        titles.append(QString(action->text()).replace(QStringLiteral("&&"), QStringLiteral("&")));
    return titles;
}

void MenuPickerButton::addSeparatorAfterFirstRow()
{
    const QList<QAction *> actions = group_->actions();
    // The separator is not part of group_, so row numbers stay as they were. Each call inserts
    // another one.
    if (actions.size() > 1)
        menu()->insertSeparator(actions[1]);
}

void MenuPickerButton::choose(int row)
{
    // Choosing the current row again refreshes the check mark and title but reports no change.
    if (row == current_) {
        setCurrent(row);
        return;
    }
    setCurrent(row);
    Q_EMIT currentChanged(row);
}

void MenuPickerButton::changeEvent(QEvent *event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
}

void MenuPickerButton::keyPressEvent(QKeyEvent *event)
{
    // Keys from the number pad carry KeypadModifier, so it is let through; with Shift, Ctrl or the
    // like the key goes to QToolButton.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (plain && !event->isAutoRepeat()) {
            openMenuFromKeyboard();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QToolButton::keyPressEvent(event);
}

// If the button is down, QToolButton handled the press and must get the release too.
void MenuPickerButton::keyReleaseEvent(QKeyEvent *event)
{
    // Space opened the menu on its press: its release clicks nothing.
    if (event->key() == Qt::Key_Space && !isDown()) {
        event->accept();
        return;
    }
    QToolButton::keyReleaseEvent(event);
}

void MenuPickerButton::openMenuFromKeyboard()
{
    QMenu *rows = menu();
    if (!rows || rows->isVisible())
        return;
    // The button's own menu opening waits for the menu to close; the
    // keyboard's returns at once, as a context menu does.
    rows->popup(mapToGlobal(QPoint(0, height())));
    const QList<QAction *> actions = group_->actions();
    // Highlights the current row, so the arrow keys start from it.
    if (current_ >= 0 && current_ < actions.size())
        rows->setActiveAction(actions[current_]);
}

// Drops the style's menu indicator, as the title ends in its own arrow, and the style's focus
// mark, as FocusRing is attached to the button.
void MenuPickerButton::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    option->features &= ~QStyleOptionToolButton::HasMenu;
    option->state &= ~QStyle::State_HasFocus;
}

} // namespace glimora
