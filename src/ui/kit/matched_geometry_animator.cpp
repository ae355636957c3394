/*
 * Keeps a table of registered parts and animates a picture of one across its window. A part's
 * frame is asked for through its function when needed, so it follows the layout at that moment.
 * fly() finds the source through frameInWindow(), grabs the widget into a label above the window's
 * content and moves that label, leaving the widget itself untouched.
 */
#include "ui/kit/matched_geometry_animator.h"

#include "ui/kit/motion.h"

#include <QLabel>
#include <QVariantAnimation>

namespace glimora {

namespace {
constexpr const char *animatorName = "glimora-matched-geometry";
}

MatchedGeometryAnimator::MatchedGeometryAnimator(QWidget *window) : QObject(window), window_(window)
{
    setObjectName(QString::fromLatin1(animatorName));
}

MatchedGeometryAnimator &MatchedGeometryAnimator::forWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    // Direct children only: a dialog parented to this window may have an animator of its own,
    // which a deeper search could return instead.
    if (auto *existing = window->findChild<MatchedGeometryAnimator *>(QString::fromLatin1(animatorName),
                                                                       Qt::FindDirectChildrenOnly))
        return *existing;
    return *new MatchedGeometryAnimator(window);
}

void MatchedGeometryAnimator::registerPart(const QString &transition, const QString &id, QWidget *widget,
                                           std::function<QRectF()> frame)
{
    parts_.insert(key(transition, id), Part{ widget, std::move(frame) });
}

void MatchedGeometryAnimator::unregisterParts(QWidget *widget)
{
    for (auto it = parts_.begin(); it != parts_.end();) {
        // Entries whose widget has been destroyed are removed here too. Until then they stay in
        // the table, and lookups treat them as missing.
        if (it->widget == widget || it->widget.isNull())
            it = parts_.erase(it);
        else
            ++it;
    }
}

bool MatchedGeometryAnimator::hasPart(const QString &transition, const QString &id) const
{
    const auto it = parts_.constFind(key(transition, id));
    return it != parts_.cend() && !it->widget.isNull();
}

std::optional<QRectF> MatchedGeometryAnimator::frameInWindow(const QString &transition, const QString &id) const
{
    const auto it = parts_.constFind(key(transition, id));
    if (it == parts_.cend() || it->widget.isNull())
        return std::nullopt;
    const QRectF frame = it->frame();
    // mapTo() needs window_ to be an ancestor of the widget, so a part must be registered with the
    // animator of its own window.
    return frame.translated(it->widget->mapTo(window_, QPoint(0, 0)));
}

bool MatchedGeometryAnimator::fly(const QString &transition, const QString &id, const QRectF &target)
{
    if (Motion::reduceMotion())
        return false;
    const auto source = frameInWindow(transition, id);
    if (!source)
        return false;
    // The lookup above found this key, so operator[] adds no empty entry here.
    const Part &part = parts_[key(transition, id)];
    auto *overlay = new QLabel(window_);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setScaledContents(true);
    overlay->setPixmap(part.widget->grab(part.frame().toAlignedRect()));
    overlay->setGeometry(source->toAlignedRect());
    overlay->show();
    overlay->raise();
    // The label owns the animation and the window owns the label: deleting the label at the end
    // frees both, and a window closed and destroyed in mid-flight takes them with it.
    auto *animation = new QVariantAnimation(overlay);
    animation->setStartValue(*source);
    animation->setEndValue(target);
    animation->setDuration(Motion::panel().durationMs);
    animation->setEasingCurve(Motion::panel().easing);
    // toAlignedRect() rounds outwards to whole pixels, so a left edge at 10.4 lands on 10, and the
    // label stretches its picture to each new size.
    connect(animation, &QVariantAnimation::valueChanged, overlay,
            [overlay](const QVariant &value) { overlay->setGeometry(value.toRectF().toAlignedRect()); });
    connect(animation, &QVariantAnimation::finished, overlay, &QObject::deleteLater);
    animation->start();
    return true;
}

} // namespace glimora
