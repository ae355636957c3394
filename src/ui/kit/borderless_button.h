#pragma once

#include "foundation/palette.h"

#include <QAbstractButton>

namespace glimora {

// A button drawn as its text alone (13 pt), in a colour of the caller's for the shown
// appearance,
// with no fill or border: the plain buttons that sit beside an editor's
// command buttons. Drawn at 0.45 opacity when disabled and 0.6 while pressed.
class BorderlessButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal fontSize = 13;
    static constexpr qreal disabledOpacity = 0.45;
    static constexpr qreal pressedOpacity = 0.6;
    // The corners of the focus ring around the text.
    static constexpr qreal focusCornerRadius = 4;

    BorderlessButton(const QString &text, const DynamicColor &color, QWidget *parent = nullptr);

    // The text colour for the shown appearance.
    QColor color() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const DynamicColor &color_;
};

} // namespace glimora
