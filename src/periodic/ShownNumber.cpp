#include "periodic/ShownNumber.h"

#include <charconv>
#include <string>

double ShownNumber(double value, DisplayMask mask) {
    const std::string text = DisplayFormat::format(value, mask);
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if (c != ' ')
            digits += c;
    }
    double number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}
