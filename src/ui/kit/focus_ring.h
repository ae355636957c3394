#pragma once

#include "foundation/palette.h"

#include <QPointer>
#include <QWidget>

class QPainter;

namespace glimora {

// The kit's keyboard focus ring: an accent outline a point clear of a
// control, drawn while the control has the keyboard focus, so a keyboard
// user always sees where the next key goes. Controls that draw themselves
// edge to edge attach one; it lies over the control's parent, just outside
// the control, and follows it.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal lineWidth = 2;
    static constexpr qreal opacity = 0.5;
    // The room the ring takes outside the control.
    static constexpr qreal outset = lineWidth + 1;

    enum class Shape { roundedRect, ellipse };

    // Shows a ring around `control` whenever it has the keyboard focus.
    // `cornerRadius` is the control's own; the ring's follows it. `inset`
    // is room the control keeps around what it draws (a card's shadow).
    static FocusRing *attach(QWidget *control, qreal cornerRadius, Shape shape = Shape::roundedRect,
                             const QMargins &inset = {});
    // The ring attached to `control`, if any.
    static FocusRing *of(const QWidget *control);

    // Draws the ring around `controlRect` (a shape of `cornerRadius`).
    static void paint(QPainter &painter, const QRectF &controlRect, qreal cornerRadius, EffectiveAppearance appearance,
                      Shape shape = Shape::roundedRect);

    QWidget *control() const { return control_; }
    // For a control that holds the focus for one of its parts (a list for
    // its selected row): the ring goes around `target` instead, while the
    // control has the focus; none without a target.
    void setTarget(QWidget *target);
    QWidget *target() const { return target_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FocusRing(QWidget *control, qreal cornerRadius, Shape shape, const QMargins &inset);
    QRect drawnRect() const;
    void follow();

    QPointer<QWidget> control_;
    QPointer<QWidget> target_;
    // Follows the control's focus events (rather than asking it), so a
    // rendering with no active window can show the ring too.
    bool hasFocus_ = false;
    qreal cornerRadius_;
    Shape shape_;
    QMargins inset_;
};

} // namespace glimora
