#pragma once

#include "ui/vector/svg_document.h"

#include <QString>

namespace glimora {

// The document of the SVG resource with this base name (":/svg/<name>.svg"),
// read once per process and kept; nullptr, with an error logged, when the
// resource is missing or unreadable. Failures are not remembered, so a later
// call reads and logs again. GUI thread only.
const SVGDocument *loadSVGDocument(const QString &name);

} // namespace glimora
