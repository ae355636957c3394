#pragma once

#include "ui/browser/browser_pipeline.h"

#include <QGraphicsEffect>
#include <QTransform>

namespace glimora {

struct MotionCurve;

// How a new section comes into the browser column while the old one leaves:
// it fades in as it slides the last 8 points in from the left (slide), or
// settles from 1.02 of its size anchored at its top edge (scale); under
// reduce motion it only fades. The section stays live underneath: the
// effect only changes where and how opaque it is drawn.
class SectionEntranceEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    static constexpr qreal slideOffset = -8;
    static constexpr qreal startScale = 1.02;

    SectionEntranceEffect(BrowserPipeline::Transition kind, QObject *parent = nullptr);

    BrowserPipeline::Transition kind() const { return kind_; }
    qreal progress() const { return progress_; }
    void setProgress(qreal progress);

    // Where the section is drawn now, in its own coordinates, and how opaque.
    QTransform transform() const;
    qreal opacity() const { return progress_; }

protected:
    void draw(QPainter *painter) override;
    QRectF boundingRectFor(const QRectF &rect) const override;

private:
    BrowserPipeline::Transition kind_;
    qreal progress_ = 0;
};

// Runs the entrance on `section` along `curve`; the effect goes at the end.
void enterSection(QWidget *section, BrowserPipeline::Transition kind, const MotionCurve &curve);

} // namespace glimora
