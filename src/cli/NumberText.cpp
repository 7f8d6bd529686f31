#include "cli/NumberText.h"

#include "cli/EchoText.h"
#include "cli/UsageError.h"
#include "common/DaySerial.h"
#include "common/Rounding.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace NumberText {

namespace {

bool isBlankBefore(char c) {
    return c == ' ' || c == '\t';
}

// A trailing carriage return too: the last cell of a line of a CRLF file that came through
// another reader.
bool isBlankAfter(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmedSlowly(std::string_view text) {
    while (!text.empty() && isBlankBefore(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankAfter(text.back()))
        text.remove_suffix(1);
    return text;
}

// Inline with its quick look first: a batch's cells come trimmed already, so most texts have
// nothing to take off.
inline std::string_view trimmed(std::string_view text) {
    if (!text.empty() && !isBlankBefore(text.front()) && !isBlankAfter(text.back()))
        return text;
    return trimmedSlowly(text);
}

std::string quoted(std::string_view text) {
    return EchoText::quoted(text);
}

// A limit as a person writes it: 1000000000000, 0.5.
std::string plainNumber(double value) {
    char text[64];
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%g", value);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a plain decimal as the figures of a payroll are written ("-1234.56": a sign,
// digits, a point and digits), when its digits make a whole number up to 2^53: that whole number
// and the power of ten are both exact doubles, so their quotient is the correctly rounded value,
// the very double from_chars gives. False for any other text, which from_chars then reads. (A bool
// and an out value rather than an optional: the optional makes the compiler store and reload the
// double, a stall on every cell.)
bool readPlainDecimal(std::string_view text, double& value) {
    // At most 17 digits (with a sign and a point, 19 characters): below 10^17, no overflow.
    constexpr std::size_t kLongest = 19;
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    if (text.empty() || text.size() > kLongest)
        return false;
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = *p == '-';
    p += negative;
    const char* const wholeStart = p;
    std::uint64_t digits = 0;
    for (; p != end && isDigit(*p); ++p)
        digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    if (p == wholeStart)
        return false; // no digit before the point (".5", "-", a letter)
    std::size_t decimals = 0;
    if (p != end && *p == '.') {
        const char* const fractionStart = ++p;
        for (; p != end && isDigit(*p); ++p)
            digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
        decimals = static_cast<std::size_t>(p - fractionStart);
        if (decimals == 0)
            return false; // "5."
    }
    // 17 digits at most: the decimals stay within the table of powers of ten.
    if (p != end || digits > kExactLimit)
        return false;
    // Most cells are whole rand; they need no division.
    const auto whole = static_cast<double>(static_cast<std::int64_t>(digits));
    const double magnitude = decimals == 0 ? whole : whole / Rounding::kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// What parseNumber reads from a text without blanks around it, into `value`; false where it
// gives no value.
bool readNumber(std::string_view text, double& value) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (readPlainDecimal(text, value))
        return true;
    if (text.empty() || !(isDigit(text.front()) || text.front() == '-' || text.front() == '.'))
        return false;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

// "00" to "99": a number is written two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Appends a whole number of cents as rand and cents, without trailing zeros: 212750 as
// "2127.5", 10000000 as "100000", -5 as "-0.05".
void appendCents(std::string& out, std::int64_t cents) {
    if (cents == 0) { // many results of a payroll row: no credit, no fund deduction
        out += '0';
        return;
    }
    char text[24];
    char* const end = text + sizeof text;
    char* begin = end;
    std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const std::size_t fraction = magnitude % 100;
    magnitude /= 100;
    if (fraction != 0) {
        const char* pair = &kDigitPairs[2 * fraction];
        if (pair[1] != '0')
            *--begin = pair[1];
        *--begin = pair[0];
        *--begin = '.';
    }
    while (magnitude >= 100) {
        const char* pair = &kDigitPairs[2 * (magnitude % 100)];
        magnitude /= 100;
        *--begin = pair[1];
        *--begin = pair[0];
    }
    if (magnitude >= 10) {
        *--begin = kDigitPairs[2 * magnitude + 1];
        *--begin = kDigitPairs[2 * magnitude];
    } else {
        *--begin = static_cast<char>('0' + magnitude);
    }
    if (cents < 0)
        *--begin = '-';
    out.append(begin, static_cast<std::size_t>(end - begin));
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    if (!readNumber(trimmed(text), value))
        return std::nullopt;
    return value;
}

long parseWhole(std::string_view text, long minimum, long maximum) {
    text = trimmed(text);
    double value = 0;
    if (!readNumber(text, value))
        throw UsageError(quoted(text) + " is not a number");
    if (value != std::floor(value))
        throw UsageError(quoted(text) + " is not a whole number");
    if (value < static_cast<double>(minimum))
        throw UsageError(quoted(text) + " is below " + std::to_string(minimum));
    if (value > static_cast<double>(maximum))
        throw UsageError(quoted(text) + " is above " + std::to_string(maximum));
    return static_cast<long>(value);
}

double parseBounded(std::string_view text, double minimum, double maximum) {
    text = trimmed(text);
    double value = 0;
    if (!readNumber(text, value))
        throw UsageError(quoted(text) + " is not a number");
    if (value < minimum)
        throw UsageError(quoted(text) + " is below " + plainNumber(minimum));
    if (value > maximum)
        throw UsageError(quoted(text) + " is above " + plainNumber(maximum));
    return value;
}

int parseDate(std::string_view text) {
    text = trimmed(text);
    const std::optional<int> serial = DaySerial::parse(text);
    if (!serial)
        throw UsageError(quoted(text) + " is not a date (dd/mm/yyyy)");
    return *serial;
}

void appendAmount(std::string& out, double value) {
    // Below 10^13 rand two doubles lie less than a cent apart, so the whole number of cents a
    // field shows is the one text of at most two decimals that reads back as the shown value:
    // the shortest one, the text appendNumber would find with more work.
    constexpr double kCentsExactBelow = 1e13;
    if (std::fabs(value) < kCentsExactBelow) {
        appendCents(out, static_cast<std::int64_t>(Rounding::shownWhole(value, 2)));
        return;
    }
    appendNumber(out, Rounding::asShown(value, 2));
}

void appendResult(std::string& out, double value, ResultUnit unit) {
    if (unit == ResultUnit::Amount)
        appendAmount(out, value);
    else
        appendNumber(out, value);
}

void appendNumber(std::string& out, double value) {
    // JSON and CSV readers take only finite numbers; a result that is not one is refused
    // rather than written as "inf" or "nan".
    if (!std::isfinite(value))
        throw UsageError("a result is not a finite number, so none is written");
    if (value == 0)
        value = 0; // no "-0"
    // Plain decimals as a clerk writes them (100000, not 1e+05), still the shortest text that
    // reads back as the same double; only values beyond any amount use an exponent.
    constexpr double kPlainUpTo = 1e21;
    constexpr double kPlainFrom = 1e-6;
    const double size = std::fabs(value);
    const bool plain = value == 0 || (size >= kPlainFrom && size < kPlainUpTo);
    char text[400];
    const auto result =
        plain ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
              : std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

std::string formatNumber(double value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

} // namespace NumberText
