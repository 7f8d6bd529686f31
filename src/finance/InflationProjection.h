#pragma once

#include "common/Working.h"

/// Today's cost carried forward at a constant yearly inflation rate.
struct InflationProjection {
    double futureCost = 0;  ///< present cost compounded over the period
    double buyingPower = 0; ///< present cost discounted over the period
    /// The future cost exceeds 9 999 999 999: the window shows kTooLargeText in its place, and
    /// printing is refused.
    bool futureCostTooLarge = false;
};

namespace Inflation {

inline constexpr double kLargestShownCost = 9999999999;
inline constexpr const char* kTooLargeText = "Amount too large to display";

/// Once for every whole year of the period: future cost += future cost x rate / 100, buying
/// power -= rate x buying power / (rate + 100), both starting from the present cost.
/// With a `working`, each year's step is written there, the future cost last.
InflationProjection project(double presentCost, double periodYears, double rate,
                            Working* working = nullptr);

} // namespace Inflation
