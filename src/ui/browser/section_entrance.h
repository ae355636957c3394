#pragma once

#include "ui/browser/browser_pipeline.h"

#include <QGraphicsEffect>
#include <QImage>
#include <QTransform>

namespace glimora {

struct MotionCurve;

// How a new section comes into the browser column while the old one leaves:
// it fades in as it slides the last 8 points in from the left (slide), or
// settles from 1.02 of its size anchored at its top edge (scale); under
// reduce motion it only fades. The section stays live underneath: the
// effect only changes where and how opaque it is drawn. Its picture is
// rendered once, on the first frame, and each later frame only places that
// picture: the section's widgets are neither laid out nor painted again
// while it moves (what changes meanwhile shows when the effect goes, 0.2 s
// later). When it has arrived, the section is drawn in place through the
// effect in fading frames (FramePaintBudget) until a frame leaves nothing
// for later, and then the effect goes: a screen of cards drawn for the first
// time comes in over a few frames rather than in one.
class SectionEntranceEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    static constexpr qreal slideOffset = -8;
    static constexpr qreal startScale = 1.02;
    // The leaving section's size at the end of a scale transition.
    static constexpr qreal leavingScale = 0.98;

    SectionEntranceEffect(BrowserPipeline::Transition kind, QObject *parent = nullptr);

    BrowserPipeline::Transition kind() const { return kind_; }
    qreal progress() const { return progress_; }
    void setProgress(qreal progress);
    // The entrance has run its course: the effect goes once the section
    // has been drawn in place whole.
    void settle();

    // Where the section is drawn now, in its own coordinates, and how opaque.
    QTransform transform() const;
    qreal opacity() const { return progress_; }

protected:
    void draw(QPainter *painter) override;
    QRectF boundingRectFor(const QRectF &rect) const override;

private:
    BrowserPipeline::Transition kind_;
    qreal progress_ = 0;
    QImage picture_;
    bool settling_ = false;
    // Set a while after the section arrived: the effect then goes whatever
    // is left, so a view that never gets what it waits for cannot keep it.
    // Timed rather than counted in frames: every part whose preparation
    // arrives asks for a frame of its own, and those come close together.
    bool settlingTimeUp_ = false;
    static constexpr int settlingLimitMs = 300;
};

// Runs the entrance on `section` along `curve`; the effect goes at the end.
// A section inside one that is entering enters with it, and the parts of
// `section` that were fading in on their own enter with the whole.
void enterSection(QWidget *section, BrowserPipeline::Transition kind, const MotionCurve &curve);

// Shows `picture` (the leaving section as it looked) over `host` as it fades
// out along `curve`, moving as the transition `kind` has it: 8 points to the
// left (slide), or shrinking to 0.98 of its size anchored at its top edge
// (scale). The picture goes at the end.
void leaveSection(QWidget *host, const QImage &picture, BrowserPipeline::Transition kind, const MotionCurve &curve);

// Where a picture moved by `offset` along x is drawn: on whole device
// pixels, so that each frame is a plain blend of the picture rather than a
// filtered resampling of it.
qreal onDevicePixels(qreal offset, qreal devicePixelRatio);

} // namespace glimora
