/*
 * Divides a capture's pixel width by its height and tests the ratio against the one shape asked
 * for.
 */
#include "model/capture_proportions.h"

#include <cmath>

namespace glimora {

bool captureHasShape(const Capture &capture, CaptureShape shape)
{
    if (!capture.pixelWidth || !capture.pixelHeight || *capture.pixelWidth <= 0 || *capture.pixelHeight <= 0)
        return false;
    // Converted before dividing: whole-number division would turn 1920 x 1080 into 1, a square,
    // instead of about 1.78, a landscape.
    const double ratio = double(*capture.pixelWidth) / double(*capture.pixelHeight);
    switch (shape) {
    case CaptureShape::landscape:
        return ratio > 1.05;
    case CaptureShape::portrait:
        return ratio < 0.95;
    case CaptureShape::square:
        return std::abs(ratio - 1.0) <= 0.05;
    case CaptureShape::veryTall:
        return ratio <= 0.4;
    case CaptureShape::veryWide:
        return ratio >= 2.5;
    }
    return false;
}

} // namespace glimora
