#pragma once

#include "platform/desktop_reduce_motion.h"

namespace glimora::test {

// Stands in for the desktop's reduce-motion setting.
class FakeReduceMotion : public DesktopReduceMotion {
public:
    explicit FakeReduceMotion(bool reduced = false) : reduced(reduced) {}
    bool reduced;
    bool prefersReducedMotion() override { return reduced; }
};

} // namespace glimora::test
