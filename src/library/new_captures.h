#pragma once

#include "model/capture.h"

#include <QList>

namespace glimora {

// How many captures of `listed` have an id that no capture of `known` has.
int countNewCaptures(const QList<Capture> &known, const QList<Capture> &listed);

} // namespace glimora
