#include "common/Rounding.h"

#include <cmath>
#include <cstdint>

namespace Rounding {
namespace {

// From 2^52 on a double holds no fraction, so there is nothing to round.
constexpr double kNoFraction = 4503599627370496.0;

enum class Half { ToEven, AwayFromZero };

// The whole number nearest to `value`, halves as `half` says. Exact arithmetic only (a cut
// towards zero, an exact subtraction), so the result does not depend on the floating-point
// rounding mode; the sign of a zero is kept, as nearbyint and round keep it.
double nearestWhole(double value, Half half) {
    if (!(std::fabs(value) < kNoFraction))
        return value; // already whole, or not a number
    const auto whole = static_cast<std::int64_t>(value);
    // |value| and |whole| are within a factor of two of each other (or whole is 0), so the
    // difference is exact.
    const double fraction = std::fabs(value - static_cast<double>(whole));
    const bool up =
        fraction > 0.5 || (fraction == 0.5 && (half == Half::AwayFromZero || (whole & 1) != 0));
    const std::int64_t rounded = up ? whole + (value < 0 ? -1 : 1) : whole;
    return std::copysign(static_cast<double>(rounded), value);
}

// Whether the value has places to round at this scale: from 2^52 on a double holds no
// fraction, and scaling a value near the largest double would overflow.
bool hasPlaces(double value, double scale) {
    return std::isfinite(value) && std::fabs(value) * scale < kNoFraction;
}

// A scaled value as a display shows it: halves away from zero, and the relative nudge keeps
// 0.125 stored as 0.12499999... showing 0.13.
double shownScaled(double scaled) {
    return nearestWhole(scaled * (1.0 + 4e-16), Half::AwayFromZero);
}

} // namespace

double halfEven(double value, int decimals) {
    const double scale = powerOfTen(decimals);
    return nearestWhole(value * scale, Half::ToEven) / scale;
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

double shownWhole(double value, int decimals) {
    const double scale = powerOfTen(decimals);
    return hasPlaces(value, scale) ? shownScaled(value * scale) : value * scale;
}

double asShown(double value, int decimals) {
    const double scale = powerOfTen(decimals);
    return hasPlaces(value, scale) ? shownScaled(value * scale) / scale : value;
}

} // namespace Rounding
