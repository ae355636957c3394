#pragma once

#include <QPointer>
#include <QWidget>

class QSequentialAnimationGroup;

namespace glimora {

class VisiblePartOpacityEffect;

// Wraps a block of content so that, the first time it is shown, it fades in
// and rises 6 points into place: it starts invisible and 6 points low, waits
// 0.05 s and moves along Motion::reveal(). Under reduce motion it is in
// place and opaque from its first frame. Once revealed it stays so, also
// when it is hidden and shown again; a new wrapper reveals itself anew.
class ContentReveal : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal riseDistance = 6;
    static constexpr int delayMs = 50;

    // Takes ownership of `content`.
    explicit ContentReveal(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return content_; }
    bool isShown() const { return shown_; }
    qreal contentOpacity() const { return opacity_; }
    qreal contentOffset() const { return offset_; }

Q_SIGNALS:
    // The content has reached its place (at once under reduce motion).
    void revealed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setProgress(qreal progress);
    void finish();

    QPointer<QWidget> content_;
    VisiblePartOpacityEffect *effect_ = nullptr;
    QSequentialAnimationGroup *animation_ = nullptr;
    bool shown_ = false;
    bool started_ = false;
    qreal opacity_ = 0;
    qreal offset_ = riseDistance;
};

// Wraps `content` in a new ContentReveal.
ContentReveal *contentReveal(QWidget *content);

} // namespace glimora
