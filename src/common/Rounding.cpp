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

} // namespace Rounding
