#pragma once

#include "ui/kit/animated_value.h"
#include "ui/kit/glimora_button.h"

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace glimora {

// A GlimoraButton drawn by the widget that holds it. Views that show many
// buttons at once (a row of them on every card of a long list) paint these
// instead of holding a widget per button, whose painting, placing and
// showing cost more than the drawing. The holder places the button and
// hands it the pointer and keys through a PaintedButtonSet; the button keeps
// its look, hover and press easing, enabled state and dimming.
class PaintedButton {
public:
    PaintedButton(const QString &text, GlimoraButtonStyle style, QWidget *holder);

    const QString &text() const { return text_; }
    void setText(const QString &text);
    const GlimoraButtonStyle &buttonStyle() const { return style_; }
    void setButtonStyle(GlimoraButtonStyle style);
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible);
    // An extra factor on the whole button's opacity, as GlimoraButton::setDimming.
    qreal dimming() const { return dimming_; }
    void setDimming(qreal factor);

    // In the holder's coordinates.
    const QRect &geometry() const { return geometry_; }
    void setGeometry(const QRect &geometry);
    QSize sizeHint() const { return GlimoraButton::sizeHint(text_, style_); }
    // Only the pill's shape takes clicks.
    bool hits(const QPointF &point) const;

    bool isHovering() const { return isHovering_; }
    void setHovering(bool hovering);
    bool isPressed() const { return isPressed_; }
    void setPressed(bool pressed);
    // Ends the easing at once: a button shown for something else.
    void settle();

    qreal opacity() const;
    // Draws the button at its geometry, with a focus ring when `focused`.
    void paint(QPainter &painter, EffectiveAppearance appearance, bool focused) const;

    // Asks the holder to repaint the button (and its focus ring).
    void paintLater();

private:

    QWidget *holder_;
    QString text_;
    GlimoraButtonStyle style_;
    QRect geometry_;
    bool isEnabled_ = true;
    bool isVisible_ = true;
    bool isHovering_ = false;
    bool isPressed_ = false;
    qreal dimming_ = 1;
    AnimatedValue hover_;
    AnimatedValue press_;
};

} // namespace glimora
