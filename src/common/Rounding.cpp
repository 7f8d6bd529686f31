#include "common/Rounding.h"

#include <cfenv>
#include <cmath>

namespace Rounding {

double halfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The default floating-point rounding mode rounds halves to even; nearbyint honours it.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(previous);
    return rounded;
}

double cutToCents(double value) {
    return std::floor(value * 100.0) / 100.0;
}

double nearestRand(double value) {
    return halfEven(value, 0);
}

double floorRand(double value) {
    return std::floor(value);
}

double asShown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // From 2^52 on a double holds no fraction, so there is nothing to round (and scaling a
    // value near the largest double would overflow).
    constexpr double kNoFraction = 4503599627370496.0;
    if (!std::isfinite(value) || std::fabs(value) * scale >= kNoFraction)
        return value;
    // The relative nudge keeps 0.125 stored as 0.12499999... showing 0.13.
    return std::round(value * scale * (1.0 + 4e-16)) / scale;
}

} // namespace Rounding
