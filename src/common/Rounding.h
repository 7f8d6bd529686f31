#pragma once

/// The roundings the tax rules name, and the one rounding of a figure as it is shown. Nothing
/// else in the program rounds an amount; every other figure keeps its full precision until a
/// display mask (or a result written by trelvan-calc) shows it.
namespace Rounding {

/// Rounds to `decimals` places with halves going to the even digit (2.5 -> 2, 3.5 -> 4).
double halfEven(double value, int decimals = 0);

/// Cuts an amount down to whole cents: the amount x 100 rounded down, / 100.
double cutToCents(double value);

/// Nearest whole rand, halves to the even rand.
double nearestRand(double value);

/// Whole rand, rounded down (towards minus infinity).
double floorRand(double value);

/// The value as a display with `decimals` places shows it: halves away from zero, and an
/// amount stored just below a half (0.125 as 0.12499...) goes with the half it stands for.
/// Values too large to have such places, and values that are not finite, come back unchanged.
double asShown(double value, int decimals);

} // namespace Rounding
