#pragma once

#include "support/fake_reduce_motion.h"
#include "ui/kit/motion.h"

#include "foundation/palette.h"

#include <QApplication>
#include <QWidget>

namespace glimora::test {

// Installs a reduce-motion setting for the life of a test, so animated
// states can be read at once (reduced) or watched as they move.
class ScopedReduceMotion {
public:
    explicit ScopedReduceMotion(bool reduced) : source_(reduced) { Motion::setReduceMotionSource(&source_); }
    ~ScopedReduceMotion() { Motion::setReduceMotionSource(nullptr); }
    ScopedReduceMotion(const ScopedReduceMotion &) = delete;
    ScopedReduceMotion &operator=(const ScopedReduceMotion &) = delete;

private:
    FakeReduceMotion source_;
};

// A widget under the palette of one appearance.
inline void showInAppearance(QWidget &widget, EffectiveAppearance appearance)
{
    widget.setPalette(Palette::interfacePalette(appearance));
}

} // namespace glimora::test
