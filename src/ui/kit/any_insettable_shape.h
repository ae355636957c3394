#pragma once

#include <QPainterPath>
#include <QRectF>
#include <functional>
#include <memory>

namespace glimora {

struct ContainerShape;

// A shape that can be drawn in any rectangle and pulled in by an amount,
// whatever its concrete kind; the intro artwork draws folder layers and
// plain rounded layers through it. Insetting twice adds the amounts.
class AnyInsettableShape {
public:
    using MakePath = std::function<QPainterPath(const QRectF &rect)>;
    using MakeInset = std::function<AnyInsettableShape(qreal amount)>;

    AnyInsettableShape(MakePath makePath, MakeInset makeInset)
        : makePath_(std::move(makePath)), makeInset_(std::move(makeInset)) {}

    QPainterPath path(const QRectF &rect) const { return makePath_(rect); }
    AnyInsettableShape inset(qreal amount) const { return makeInset_(amount); }

    static AnyInsettableShape container(const ContainerShape &shape);
    // A rectangle with continuous corners, pulled in by `insetAmount`.
    static AnyInsettableShape continuousRectangle(qreal cornerRadius, qreal insetAmount = 0);

private:
    MakePath makePath_;
    MakeInset makeInset_;
};

} // namespace glimora
