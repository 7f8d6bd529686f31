#include "common/YearText.h"

namespace YearText {

namespace {

bool allDigits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The year the digits make when padded with `fill` to four digits.
int padded(std::string_view digits, char fill) {
    int year = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kDigits); ++i)
        year = year * 10 + ((i < digits.size() ? digits[i] : fill) - '0');
    return year;
}

} // namespace

bool canBecomeYear(std::string_view text, int earliest, int latest) {
    if (text.size() > static_cast<std::size_t>(kDigits) || !allDigits(text))
        return false;
    // "20" can become 2000 to 2099: some of them must lie within the years allowed.
    return padded(text, '9') >= earliest && padded(text, '0') <= latest;
}

bool isYear(std::string_view text, int earliest, int latest) {
    return text.size() == static_cast<std::size_t>(kDigits) &&
           canBecomeYear(text, earliest, latest);
}

} // namespace YearText
