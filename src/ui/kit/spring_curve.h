#pragma once

namespace glimora {

// The path of a damped spring released from 0 towards 1, described the way
// interface springs are: the response (seconds per oscillation of the
// undamped spring) and the damping fraction (1 settles without overshoot,
// less overshoots a little).
struct SpringCurve {
    double response = 0.5;
    double dampingFraction = 1;

    // Where the spring is `seconds` after release: 0 before, near 1 once
    // settled; it may pass 1 on the way.
    double value(double seconds) const;
    // When it has come within a thousandth of 1 for good.
    double settlingSeconds() const;
};

} // namespace glimora
