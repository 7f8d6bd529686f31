#pragma once

#include <cstdint>

/// Where a value lands after a step (a cent, say) is added to it `count` times in double
/// arithmetic, each sum rounded as it is made. The searches raise a repayment cent by cent;
/// this gives the very double that walk reaches, without taking every step.
namespace RepeatedAddition {

struct Outcome {
    double value = 0;     ///< the value after the steps taken
    bool stalled = false; ///< a step no longer changed the value: the walk stands still
};

/// Adds `step` (positive) to `start` `count` times, rounding every sum as the walk would. Runs
/// in a number of operations that grows with the number of powers of two the walk crosses, not
/// with `count`. Stops early, marked stalled, when the value is too large for the step to move
/// it, or is not a finite number.
Outcome add(double start, double step, std::uint64_t count);

} // namespace RepeatedAddition
