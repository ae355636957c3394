#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>

namespace glimora {

// The opening transition between a container card and the capture browser's
// header: parts that show the same thing on both sides (the shell, the icon
// chip, the title) register under one id, and on navigation a snapshot of
// the source part flies from its frame to the target's frame in an overlay
// on the window. One animator per window; ids are scoped by a namespace
// name so two screens' transitions never meet.
class MatchedGeometryAnimator : public QObject {
    Q_OBJECT
public:
    // A registered part: where it is drawn, in its widget's coordinates.
    struct Part {
        QPointer<QWidget> widget;
        std::function<QRectF()> frame;
    };

    // The animator of `widget`'s window, created on first use.
    static MatchedGeometryAnimator &forWindow(QWidget *widget);

    // Registers (or replaces) the part under `id`; it is dropped when its
    // widget goes away.
    void registerPart(const QString &transition, const QString &id, QWidget *widget, std::function<QRectF()> frame);
    void unregisterParts(QWidget *widget);
    bool hasPart(const QString &transition, const QString &id) const;
    // The part's frame in window coordinates.
    std::optional<QRectF> frameInWindow(const QString &transition, const QString &id) const;

    // Flies a snapshot of the registered part to `target` (window
    // coordinates) along Motion::panel. Nothing happens, and false is
    // returned, under reduce motion or for an unknown part.
    bool fly(const QString &transition, const QString &id, const QRectF &target);

private:
    explicit MatchedGeometryAnimator(QWidget *window);
    static QString key(const QString &transition, const QString &id) { return transition + QLatin1Char('\n') + id; }

    QWidget *window_;
    QHash<QString, Part> parts_;
};

} // namespace glimora
