#pragma once

#include "model/container_color.h"
#include "model/container_icon.h"

#include <QAbstractButton>

namespace glimora {

// One choice of the icon picker: a 38 × 38 rounded square with the icon's
// glyph. The selected choice is tinted with the chosen colour; the others
// stay neutral and fill a little stronger under the pointer (no animation).
// The picker decides the selection: a click only emits `clicked`.
class IconOptionButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal side = 38;
    static constexpr qreal glyphSize = 19;
    static constexpr qreal cornerRadius = 8;
    static constexpr qreal selectedFillOpacity = 0.16;
    static constexpr qreal selectedBorderWidth = 1.5;
    static constexpr qreal hoverFillFactor = 2;
    static constexpr qreal restingGlyphOpacity = 0.8;

    IconOptionButton(ContainerIcon icon, ContainerColor color, bool isSelected, QWidget *parent = nullptr);

    ContainerIcon icon() const { return icon_; }
    ContainerColor color() const { return color_; }
    void setColor(ContainerColor color);
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);

    // Set by the pointer; public so that a gallery can show the state.
    bool isHovering() const { return isHovering_; }
    void setHovering(bool hovering);

    // What is drawn now.
    QColor glyphColor() const;
    QColor fillColor() const;
    QColor borderColor() const;
    qreal borderWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void nextCheckState() override {}

private:
    QColor accent() const;

    ContainerIcon icon_;
    ContainerColor color_;
    bool isHovering_ = false;
};

} // namespace glimora
