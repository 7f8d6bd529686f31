#include "common/DecimalText.h"

#include <charconv>
#include <limits>

namespace DecimalText {

namespace {

constexpr char32_t kNoCharacter = U'\ufffd';

// The character at `i` of UTF-16 text, and how many code units it takes (a surrogate pair is
// one character, no part of a number either way).
char32_t characterAt(std::u16string_view text, std::size_t i, std::size_t& length) {
    length = 1;
    return text[i];
}

// The character at `i` of UTF-8 text and the length of its sequence; a byte that starts no
// well-formed sequence is one character that is no part of a number.
char32_t characterAt(std::string_view text, std::size_t i, std::size_t& length) {
    length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80)
        return lead;
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (size == 0 || i + size > text.size())
        return kNoCharacter;
    char32_t c = lead & (0x3F >> (size - 1));
    for (std::size_t k = 1; k < size; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return kNoCharacter;
        c = (c << 6) | (next & 0x3F);
    }
    length = size;
    return c;
}

template <typename Unit> Reading scanUnits(std::basic_string_view<Unit> text) {
    Reading reading;
    bool signAllowed = true;
    std::size_t length = 1;
    for (std::size_t i = 0; i < text.size(); i += length) {
        const char32_t c = characterAt(text, i, length);
        if (isBlank(c))
            continue;
        const bool sign = c == U'-' || c == U'+';
        if (signAllowed && sign) {
            reading.negative = c == U'-';
            signAllowed = false;
            continue;
        }
        signAllowed = false;
        if (c >= U'0' && c <= U'9') {
            reading.hasDigit = true;
            if (!reading.separatorSeen && c != U'0')
                reading.wholePartNonZero = true;
            reading.number += static_cast<char>(c);
            continue;
        }
        if (isSeparator(c) && !reading.separatorSeen) {
            reading.separatorSeen = true;
            reading.number += '.';
            continue;
        }
        reading.stop = isSeparator(c) ? Stop::SecondSeparator
                       : sign         ? Stop::MisplacedSign
                                      : Stop::OtherCharacter;
        reading.stopAt = i;
        break;
    }
    return reading;
}

} // namespace

bool isBlank(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'\u00a0':
    case U'\u1680':
    case U'\u202f':
    case U'\u205f':
    case U'\u3000':
        return true;
    default:
        return c >= U'\u2000' && c <= U'\u200a';
    }
}

Reading scan(std::u16string_view text) {
    return scanUnits(text);
}

Reading scan(std::string_view text) {
    return scanUnits(text);
}

double valueOf(const Reading& reading) {
    if (!reading.hasDigit)
        return 0.0;
    const std::string& number = reading.number;
    double magnitude = 0.0;
    const char* first = number.data();
    const char* last = first + number.size();
    const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range)
        magnitude = reading.wholePartNonZero ? std::numeric_limits<double>::max() : 0.0;
    else if (error != std::errc() || end != last)
        return 0.0;
    if (magnitude == 0.0)
        return 0.0; // never a negative zero
    return reading.negative ? -magnitude : magnitude;
}

std::optional<double> wholeText(std::string_view text) {
    const Reading reading = scan(text);
    if (!reading.readToTheEnd() || !reading.hasDigit)
        return std::nullopt;
    const double value = valueOf(reading);
    if (value == std::numeric_limits<double>::max() || value == -std::numeric_limits<double>::max())
        return std::nullopt; // the whole part ran past the largest double
    return value;
}

} // namespace DecimalText
