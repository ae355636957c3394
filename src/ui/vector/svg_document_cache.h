#pragma once

#include "ui/vector/svg_document.h"

#include <QString>

namespace glimora {

// The document of the SVG resource with this base name (":/svg/<name>.svg"),
// read once per process and kept; nullptr, with an error logged, when the
// resource is missing or unreadable. Failures are not remembered, so a later
// call reads and logs again. Safe on any thread: the documents handed out
// never move or go.
const SVGDocument *loadSVGDocument(const QString &name);

} // namespace glimora
