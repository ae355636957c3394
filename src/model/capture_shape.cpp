/*
 * Turns a capture shape into its title in the interface language, passing a fixed English text to
 * localize for each case.
 */
#include "model/capture_shape.h"

#include "foundation/localization.h"

namespace glimora {

QString title(CaptureShape value)
{
    switch (value) {
    case CaptureShape::landscape:
        return localize(QStringLiteral("Landscape"));
    case CaptureShape::portrait:
        return localize(QStringLiteral("Portrait"));
    case CaptureShape::square:
        return localize(QStringLiteral("Square"));
    case CaptureShape::veryTall:
        return localize(QStringLiteral("Very tall"));
    case CaptureShape::veryWide:
        return localize(QStringLiteral("Very wide"));
    }
    // Reached when the value is none of the declared shapes.
    return {};
}

} // namespace glimora
