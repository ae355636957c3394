#pragma once

#include "model/capture.h"
#include "model/capture_shape.h"

namespace glimora {

// Whether a picture has the given proportions: landscape wider than 1.05 : 1,
// portrait narrower than 0.95 : 1, square within 0.05 of 1 : 1, very tall at
// most 0.4 : 1, very wide at least 2.5 : 1. The shapes overlap (very wide is
// also landscape). Without both pixel sizes above 0, such as a PDF known only
// by its pages, a capture has no shape.
bool captureHasShape(const Capture &capture, CaptureShape shape);

} // namespace glimora
