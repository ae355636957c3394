/*
 * Evaluates a damped spring in closed form, so any time can be asked for directly, without
 * stepping.
 */
#include "ui/kit/spring_curve.h"

#include <cmath>
#include <numbers>

namespace glimora {

double SpringCurve::value(double seconds) const
{
    if (seconds <= 0)
        return 0;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    // Critical damping needs its own form: damped would be 0 and divide below.
    if (zeta >= 1)
        return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
    const double damped = omega * std::sqrt(1 - zeta * zeta);
    return 1 - std::exp(-zeta * omega * seconds)
                   * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
}

double SpringCurve::settlingSeconds() const
{
    const double omega = 2 * std::numbers::pi / response;
    // The 0.7 allows for the factor (1 + omega * seconds); the defaults give about 0.79 s.
    const double decay = dampingFraction >= 1 ? omega * 0.7 : dampingFraction * omega;
    return std::log(1000.0) / decay;
}

} // namespace glimora
