#pragma once

#include <QtGlobal>

namespace glimora {

// The time the kit's endless animations (spinners) are drawn at. Each draws
// the phase this clock gives when it is painted rather than counting its own
// ticks, so every one shows the same moment. Tools and tests that compare
// pictures pause it: a paused clock stands still at zero, and a picture of a
// spinner then looks the same whenever it is taken.
namespace AnimationClock {

// Milliseconds since the clock started; zero while it is paused.
qint64 elapsedMs();
void setPaused(bool paused);
bool isPaused();

} // namespace AnimationClock

} // namespace glimora
