#pragma once

#include <QGraphicsEffect>
#include <QPixmap>

namespace glimora {

// Draws its widget at an opacity, as QGraphicsOpacityEffect does, but
// renders only the part of the widget that can be seen. Qt's effect renders
// the whole widget into a picture first: for the content of a scroll area
// (an overview of 2,000 cards is a canvas some 100,000 pixels tall) that is
// a picture of hundreds of megabytes, painted in full for every frame.
// Its fading frames are FramePaintBudget frames: views drawn for the first
// time may appear a frame later.
class VisiblePartOpacityEffect final : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit VisiblePartOpacityEffect(QObject *parent = nullptr);

    qreal opacity() const { return opacity_; }
    void setOpacity(qreal opacity);

protected:
    void draw(QPainter *painter) override;

private:
    qreal opacity_ = 1;
    // The visible part as rendered for the last faded frame; let go once
    // the widget is drawn opaque.
    QPixmap picture_;
};

} // namespace glimora
