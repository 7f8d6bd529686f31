#pragma once

/// The three roundings the tax rules name. Nothing else in the program rounds an amount;
/// every other figure keeps its full precision until a display mask shows it.
namespace Rounding {

/// Rounds to `decimals` places with halves going to the even digit (2.5 -> 2, 3.5 -> 4).
double halfEven(double value, int decimals = 0);

/// Cuts an amount down to whole cents: the amount x 100 rounded down, / 100.
double cutToCents(double value);

/// Nearest whole rand, halves to the even rand.
double nearestRand(double value);

/// Whole rand, rounded down (towards minus infinity).
double floorRand(double value);

} // namespace Rounding
