#include "common/Rounding.h"

#include <cmath>

namespace Rounding {

using detail::Half;
using detail::nearestWhole;

double halfEven(double value, int decimals) {
    const double scale = powerOfTen(decimals);
    return nearestWhole(value * scale, Half::ToEven) / scale;
}

double cutDown(double value, int decimals) {
    const double scale = powerOfTen(decimals);
    return std::floor(value * scale) / scale;
}

double cutToCents(double value) {
    return cutDown(value, 2);
}

double nearestRand(double value) {
    return halfEven(value, 0);
}

double floorRand(double value) {
    return std::floor(value);
}

} // namespace Rounding
