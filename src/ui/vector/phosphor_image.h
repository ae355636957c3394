#pragma once

#include "foundation/palette.h"
#include "model/phosphor_icon.h"

#include <QColor>
#include <QWidget>
#include <optional>

namespace glimora {

// One icon of the icon set in a square frame, every shape in one colour.
class PhosphorImage : public QWidget {
    Q_OBJECT
public:
    // Without a colour the icon takes the inherited window-text colour; a
    // colour is resolved for the appearance the icon is painted in.
    PhosphorImage(PhosphorIcon icon, qreal size, std::optional<DynamicColor> color = std::nullopt,
                  QWidget *parent = nullptr);

    PhosphorIcon icon() const { return icon_; }
    qreal iconSize() const { return size_; }
    const std::optional<DynamicColor> &color() const { return color_; }

    QSize sizeHint() const override;

    // For views that paint their icons themselves.
    static void paint(QPainter &painter, const QRectF &frame, PhosphorIcon icon, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PhosphorIcon icon_;
    qreal size_;
    std::optional<DynamicColor> color_;
};

} // namespace glimora
