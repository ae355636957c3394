/*
 * Restyles menus and tool tips by handling a few style calls and passing the rest to the scroller
 * style. Colours are resolved from the palette in each option, not from the widget. The
 * destructive mark lives on the action as a dynamic property: markDestructive() writes it, and
 * drawing a menu item reads it back once the action has been found by its position.
 */
#include "ui/kit/interface_style.h"

#include "foundation/palette.h"
#include "ui/kit/system_colors.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>

namespace glimora {

namespace {

// Shared by the writer and the reader of the mark, which must use the same name.
constexpr const char *destructiveProperty = "destructive";

// The action a menu item option paints: the options carry no action, but
// each item is painted at its own geometry.
const QAction *actionPainted(const QStyleOption &option, const QWidget *widget)
{
    const auto *menu = qobject_cast<const QMenu *>(widget);
    // Null when the widget is not a menu or no action lies at the item's centre, so the caller has
    // to check.
    return menu ? menu->actionAt(option.rect.center()) : nullptr;
}

} // namespace

InterfaceStyle::InterfaceStyle(QStyle *base)
    : ScrollerStyle(base)
{
}

void InterfaceStyle::markDestructive(QAction &action)
{
    action.setProperty(destructiveProperty, true);
}

bool InterfaceStyle::isDestructive(const QAction &action)
{
    // An action that was never marked has no such property, and the invalid variant reads as
    // false.
    return action.property(destructiveProperty).toBool();
}

int InterfaceStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    // Leaves room for the border one unit wide that PE_FrameMenu draws below.
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuVMargin:
        return menuVerticalMargin;
    default:
        return ScrollerStyle::pixelMetric(metric, option, widget);
    }
}

void InterfaceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const EffectiveAppearance appearance = Palette::appearanceOf(option->palette);
    switch (element) {
    case PE_PanelMenu:
        painter->fillRect(option->rect, Palette::panelBackground().resolved(appearance));
        return;
    case PE_PanelScrollAreaCorner:
        // Where two kit scroll bars meet there is no track to finish.
        return;
    case PE_PanelTipLabel:
    case PE_FrameMenu: {
        // A tool tip gets its fill and border from this one call. A menu is filled under
        // PE_PanelMenu, so only its border is drawn here.
        if (element == PE_PanelTipLabel)
            painter->fillRect(option->rect, Palette::panelBackground().resolved(appearance));
        // The border over the panel colour, so it reads the same on any desktop.
        const QColor border = Palette::panelBorder().resolved(appearance);
        painter->save();
        painter->setPen(QPen(border, 1));
        painter->setBrush(Qt::NoBrush);
        // A pen 1 wide straddles its path, so the outline moves in by half: a 100 × 40 rectangle
        // at (0, 0) is traced from (0.5, 0.5) to (99.5, 39.5), and the stroke stays inside it.
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
        return;
    }
    default:
        ScrollerStyle::drawPrimitive(element, option, painter, widget);
    }
}

void InterfaceStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    if (element == CE_MenuItem) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            // The caller's option is const, so the palette is changed on a copy that is passed on
            // in its place.
            QStyleOptionMenuItem shown = *item;
            const EffectiveAppearance appearance = Palette::appearanceOf(item->palette);
            // Items lie on the raised panel colour rather than Fusion's own.
            shown.palette.setColor(QPalette::Base, Palette::panelBackground().resolved(appearance));
            shown.palette.setColor(QPalette::Window, Palette::panelBackground().resolved(appearance));
            const QAction *action = actionPainted(*item, widget);
            // A disabled item keeps its usual text colour; for the same reason the red goes only
            // to the Active and Inactive groups.
            if (action && isDestructive(*action) && item->state.testFlag(State_Enabled)) {
                const QColor red = SystemColors::red().resolved(appearance);
                for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
                    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                        shown.palette.setColor(group, role, red);
            }
            ScrollerStyle::drawControl(element, &shown, painter, widget);
            return;
        }
    }
    ScrollerStyle::drawControl(element, option, painter, widget);
}

} // namespace glimora
