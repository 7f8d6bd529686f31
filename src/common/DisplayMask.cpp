#include "common/DisplayMask.h"

#include <cmath>
#include <cstdio>

namespace DisplayFormat {
namespace {

// Digits of |value| rounded to `decimals`, halves away from zero, as "1234.50".
std::string plainDigits(double magnitude, int decimals) {
    char text[64];
    const double scale = std::pow(10.0, decimals);
    // Nudge by a relative epsilon so that 0.125 stored as 0.12499999... still shows 0.13.
    const double scaled = std::round(magnitude * scale * (1.0 + 4e-16));
    std::snprintf(text, sizeof text, "%.*f", decimals, scaled / scale);
    return text;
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
    if (std::isnan(value) || std::isinf(value))
        value = 0.0;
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
    case DisplayMask::GridWithZero: {
        const std::size_t point = digits.find('.');
        std::string whole = digits.substr(0, point);
        const std::string fraction = digits.substr(point);
        if (whole == "0" && mask == DisplayMask::Grid)
            whole.clear();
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
    return std::nullopt;
}

} // namespace DisplayFormat
