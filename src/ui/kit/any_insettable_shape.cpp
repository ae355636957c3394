/*
 * Hides a concrete shape behind two functions, one that makes its path and one that makes an inset
 * copy.
 */
#include "ui/kit/any_insettable_shape.h"

#include "ui/kit/container_shape.h"
#include "ui/kit/continuous_corners.h"

#include <algorithm>

namespace glimora {

AnyInsettableShape AnyInsettableShape::container(const ContainerShape &shape)
{
    // The shape is captured by value, so the result does not depend on the caller's object staying
    // alive.
    return AnyInsettableShape([shape](const QRectF &rect) { return shape.path(rect); },
                              [shape](qreal amount) { return container(shape.inset(amount)); });
}

AnyInsettableShape AnyInsettableShape::continuousRectangle(qreal cornerRadius, qreal insetAmount)
{
    return AnyInsettableShape(
        [cornerRadius, insetAmount](const QRectF &rect) {
            const QRectF pulledIn = rect.adjusted(insetAmount, insetAmount, -insetAmount, -insetAmount);
            // The radius shrinks with the inset: 12 pulled in by 4 gives 8, and by 15 gives 0
            // rather than a negative radius.
            return continuousRoundedRect(pulledIn, std::max<qreal>(cornerRadius - insetAmount, 0));
        },
        [cornerRadius, insetAmount](qreal amount) { return continuousRectangle(cornerRadius, insetAmount + amount); });
}

} // namespace glimora
