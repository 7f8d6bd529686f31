#include "finance/RepeatedAddition.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace RepeatedAddition {

namespace {

/// How many steps from `x` on are sure to add one and the same increment: while every sum
/// stays among the numbers of x's power of two, the sum rounds to the same grid, so each step
/// adds the step rounded to that grid. Gives 0 where a step must be taken on its own: near a
/// power of two, near zero, or where the step falls exactly half-way between two grid points
/// (the rounding then depends on the last digit of x).
std::uint64_t stepsOnOneGrid(double x, double step) {
    const double magnitude = std::fabs(x);
    if (magnitude < DBL_MIN)
        return 0;
    int exponent = 0;
    std::frexp(magnitude, &exponent); // magnitude in [2^(exponent-1), 2^exponent)
    const double spacing = std::ldexp(1.0, exponent - 53);
    const double stepsPerSpacing = step / spacing;
    if (stepsPerSpacing - std::floor(stepsPerSpacing) == 0.5)
        return 0;
    const double increment = std::nearbyint(stepsPerSpacing) * spacing;
    if (increment <= 0)
        return 0;
    // Distance to where the grid spacing changes: upwards to the next power of two for a
    // positive x, towards zero down to the lower power of two for a negative one.
    const double room = x > 0 ? std::ldexp(1.0, exponent) - x : -std::ldexp(1.0, exponent - 1) - x;
    // The margin keeps every sum a few spacings clear of the edge, and covers the rounding of
    // the division below.
    const double margin = 2 * step + 4 * spacing;
    if (room <= margin)
        return 0;
    const double steps = std::floor((room - margin) / increment);
    return steps >= 0x1p62 ? (std::uint64_t{1} << 62) : static_cast<std::uint64_t>(steps);
}

} // namespace

Outcome add(double start, double step, std::uint64_t count) {
    double x = start;
    while (count > 0) {
        if (!std::isfinite(x))
            return {x, true};
        const double next = x + step;
        if (next == x)
            return {x, true};
        const std::uint64_t run = std::min(stepsOnOneGrid(x, step), count);
        if (run >= 2) {
            // Each step of the run adds exactly next - x; run x (next - x) is a whole number of
            // grid spacings within the power of two, so the product and the sum are exact.
            x += static_cast<double>(run) * (next - x);
            count -= run;
        } else {
            x = next;
            --count;
        }
    }
    return {x, false};
}

} // namespace RepeatedAddition
