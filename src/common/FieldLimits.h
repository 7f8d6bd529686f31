#pragma once

/// The largest values the program's entry fields take, one copy for the windows and for
/// trelvan-calc, so a figure the window would refuse is refused on the command line too.
namespace FieldLimits {

/// An amount field (rand): R 99 999 999 999 either way. Every tax and payroll figure worked
/// out from amounts within it stays a finite number.
inline constexpr double kLargestAmount = 99999999999.0;

/// The earliest year of manufacture a company car may be given (the latest is the year in
/// which the tax year ends: no car is made after the year the calculation is for).
inline constexpr int kEarliestYearOfManufacture = 1900;

/// The oldest age an age field takes, in whole years (the youngest is 0).
inline constexpr int kOldestAge = 120;

} // namespace FieldLimits
