#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class QTimer;
class QVariantAnimation;

namespace glimora {

struct MotionCurve;

// The change of what the inspector shows, as a cross-fade over its whole
// area: the content that goes, as the window showed it, fades out over the
// content that comes. Each side is a picture taken once, so a frame of the
// fade is two copies of pictures and never a paint of the panes' controls.
// The incoming content is pictured just after the first frame (which shows
// the outgoing picture alone), once it is laid out;
// it stays live underneath and shows itself when the fade ends (what changed
// in it meanwhile, such as a thumbnail that arrived, shows then), a band at
// a time over the next few frames, so that no frame paints all its controls
// at once. The fade takes no input, so clicks and the keyboard focus stay
// with the live controls.
class InspectorCrossFade : public QWidget {
    Q_OBJECT
public:
    explicit InspectorCrossFade(QWidget *host);

    // What the host shows now, before its content changes: the frame of a
    // fade under way, else the window's pixels over the host. Null when the
    // host has not been shown.
    QImage shownPicture() const;
    // Fades from `outgoing` (a picture of the whole host) to `incoming`, the
    // host's new content, along `curve`. A fade under way starts again.
    void start(const QImage &outgoing, QWidget *incoming, const MotionCurve &curve);
    bool isRunning() const { return !isHidden(); }
    // Ends the fade at once: the live content shows (its pictures no longer
    // fit a host of another size).
    void stop();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The current frame, composed into one picture.
    QImage frame() const;
    // Draws the frame with the host's top-left at `origin`: this widget
    // covers only the host's lower part while the live content takes over.
    void paintFrame(QPainter &painter, const QPointF &origin) const;
    // The next band of the live content shown in place of its picture.
    void revealBand();
    // Takes the picture of the incoming content.
    void pictureIncoming();

    static constexpr int revealBands = 3;

    QVariantAnimation *animation_;
    QTimer *revealTimer_;
    int revealedBands_ = 0;
    bool incomingScheduled_ = false;
    QPointer<QWidget> incomingWidget_;
    QImage outgoing_;
    QImage incoming_;
    qreal progress_ = 0;
};

} // namespace glimora
