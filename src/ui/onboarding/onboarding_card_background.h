#pragma once

#include "foundation/palette.h"

#include <QRectF>
#include <QWidget>

class QPainter;

namespace glimora {

// The card behind the setup screen's suggested folder and the illustration's
// caption: a continuous rounded rectangle in the card fill with a 1 pt
// border on the inside of its edge. Children laid out in it sit on the card.
class OnboardingCardBackground : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal cornerRadius = 12;
    static constexpr qreal borderWidth = 1;

    explicit OnboardingCardBackground(QWidget *parent = nullptr);

    static void paint(QPainter &painter, const QRectF &rect, EffectiveAppearance appearance);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace glimora
