#include "ui/browser/menu_picker_button.h"

#include "ui/kit/kit_font.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace glimora {

MenuPickerButton::MenuPickerButton(const QString &label, const QStringList &rows, int current, QWidget *parent)
    : QToolButton(parent), group_(new QActionGroup(this)), current_(current)
{
    setAccessibleName(label);
    setFont(kitFont(titleSize, QFont::Medium));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    // The title carries its own chevron.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    auto *menu = new QMenu(this);
    group_->setExclusive(true);
    for (int row = 0; row < rows.size(); ++row) {
        QString title = rows[row];
        QAction *action = menu->addAction(title.replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setCheckable(true);
        group_->addAction(action);
        connect(action, &QAction::triggered, this, [this, row] { choose(row); });
    }
    setMenu(menu);
    setCurrent(current);
}

void MenuPickerButton::setCurrent(int row)
{
    const QList<QAction *> actions = group_->actions();
    if (row < 0 || row >= actions.size())
        return;
    current_ = row;
    actions[row]->setChecked(true);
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
    if (actions.size() > 1)
        menu()->insertSeparator(actions[1]);
}

void MenuPickerButton::choose(int row)
{
    if (row == current_) {
        setCurrent(row);
        return;
    }
    setCurrent(row);
    Q_EMIT currentChanged(row);
}

} // namespace glimora
