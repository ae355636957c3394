#pragma once

#include "model/capture.h"

namespace glimora {

// The date that orders and ages a capture: when the browser extension took
// it, if the file says so, else when the file was created. The modification
// date never counts, so touching a file does not make it recent.
inline Date captureDate(const Capture &capture)
{
    if (capture.embedded && capture.embedded->capturedAt)
        return *capture.embedded->capturedAt;
    return capture.createdAt;
}

} // namespace glimora
