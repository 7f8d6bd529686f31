#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The display masks of the program's result fields, grids and reports. One formatter serves
/// them all, so a figure reads the same on the screen and on paper.
enum class DisplayMask {
    Whole,         ///< " 0": whole rand, a leading blank
    OneDecimal,    ///< " 0.0"
    TwoDecimals,   ///< " 0.00"
    ThreeDecimals, ///< " 0.000": rates
    Grid,          ///< "# ### ### ###.00": thousands spaced; under one rand "0.50"
    GridWithZero,  ///< "# ### ### ##0.00 ": thousands spaced, a leading zero, a trailing blank
    GroupedWhole,  ///< "# ### ### ##0": whole rand (or kilometres), thousands spaced
};

namespace DisplayFormat {

/// What a field shows for a value that is not a finite number (an overflow).
inline constexpr std::string_view kNotAFigure = "######";

/// The value as the mask shows it. Halves are shown rounded away from zero, as a display does;
/// the value itself is not changed. Every finite value gets all its digits, however large;
/// a value that is not finite shows kNotAFigure.
std::string format(double value, DisplayMask mask);

/// The mask of its pattern text (" 0.00" -> TwoDecimals); no value for an unknown pattern.
std::optional<DisplayMask> maskFromPattern(std::string_view pattern);

/// Number of decimals a mask shows.
int decimalsOf(DisplayMask mask);

} // namespace DisplayFormat
