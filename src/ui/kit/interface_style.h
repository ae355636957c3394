#pragma once

#include "ui/kit/scroller_style.h"

class QAction;

namespace glimora {

// The application's style: Fusion under the kit's scroll bars, with menus
// and tooltips drawn as raised panels (the panel colour and border of the
// appearance, the window manager adding its shadow to popup windows where
// it draws shadows) and destructive menu items in the system red.
class InterfaceStyle : public ScrollerStyle {
    Q_OBJECT
public:
    static constexpr int menuVerticalMargin = 5;

    // Takes ownership of `base`; without one, Fusion.
    explicit InterfaceStyle(QStyle *base = nullptr);

    // A menu item that removes or deletes: drawn in the destructive colour.
    static void markDestructive(QAction &action);
    static bool isDestructive(const QAction &action);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

} // namespace glimora
