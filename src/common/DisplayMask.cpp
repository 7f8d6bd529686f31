#include "common/DisplayMask.h"

#include "common/Rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace DisplayFormat {
namespace {

// Digits of |value| as shown to `decimals` places, as "1234.50"; every digit of a huge value.
std::string plainDigits(double magnitude, int decimals) {
    // The largest double has 309 digits before the point; the masks show at most 3 after it.
    std::array<char, 320> text{};
    const double shown = Rounding::asShown(magnitude, decimals);
    const auto written = std::to_chars(text.data(), text.data() + text.size(), shown,
                                       std::chars_format::fixed, decimals);
    return std::string(text.data(), written.ptr);
}

std::string groupThousands(const std::string& whole) {
    std::string grouped;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped += ' ';
        grouped += whole[i];
    }
    return grouped;
}

} // namespace

int decimalsOf(DisplayMask mask) {
    switch (mask) {
    case DisplayMask::Whole:
    case DisplayMask::GroupedWhole:
        return 0;
    case DisplayMask::OneDecimal:
        return 1;
    case DisplayMask::ThreeDecimals:
        return 3;
    case DisplayMask::TwoDecimals:
    case DisplayMask::Grid:
    case DisplayMask::GridWithZero:
        return 2;
    }
    return 2;
}

std::string format(double value, DisplayMask mask) {
    // A value that is not a number (an overflow) is never shown as a figure.
    if (!std::isfinite(value))
        return std::string(kNotAFigure);
    const int decimals = decimalsOf(mask);
    std::string digits = plainDigits(std::fabs(value), decimals);
    const bool negative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    const std::string sign = negative ? "-" : "";

    switch (mask) {
    case DisplayMask::Whole:
    case DisplayMask::OneDecimal:
    case DisplayMask::TwoDecimals:
    case DisplayMask::ThreeDecimals:
        return " " + sign + digits;
    case DisplayMask::Grid:
    case DisplayMask::GridWithZero:
    case DisplayMask::GroupedWhole: {
        const std::size_t point = std::min(digits.find('.'), digits.size());
        // A figure under one rand keeps its zero ("0.00", not ".00"): a bare point is misread.
        const std::string whole = digits.substr(0, point);
        const std::string fraction = digits.substr(point);
        std::string text = sign + groupThousands(whole) + fraction;
        if (mask == DisplayMask::GridWithZero)
            text += ' ';
        return text;
    }
    }
    return digits;
}

std::optional<DisplayMask> maskFromPattern(std::string_view pattern) {
    if (pattern == " 0")
        return DisplayMask::Whole;
    if (pattern == " 0.0")
        return DisplayMask::OneDecimal;
    if (pattern == " 0.00")
        return DisplayMask::TwoDecimals;
    if (pattern == " 0.000")
        return DisplayMask::ThreeDecimals;
    if (pattern == "# ### ### ###.00")
        return DisplayMask::Grid;
    if (pattern == "# ### ### ##0.00 ")
        return DisplayMask::GridWithZero;
    if (pattern == "# ### ### ##0")
        return DisplayMask::GroupedWhole;
    return std::nullopt;
}

} // namespace DisplayFormat
