#include "cli/NumberText.h"

#include "cli/EchoText.h"
#include "cli/UsageError.h"
#include "common/DaySerial.h"
#include "common/Rounding.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace NumberText {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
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

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) ||
                          text.front() == '-' || text.front() == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

long parseWhole(std::string_view text, long minimum, long maximum) {
    const std::optional<double> value = parseNumber(text);
    if (!value)
        throw UsageError(quoted(trimmed(text)) + " is not a number");
    if (*value != std::floor(*value))
        throw UsageError(quoted(trimmed(text)) + " is not a whole number");
    if (*value < static_cast<double>(minimum))
        throw UsageError(quoted(trimmed(text)) + " is below " + std::to_string(minimum));
    if (*value > static_cast<double>(maximum))
        throw UsageError(quoted(trimmed(text)) + " is above " + std::to_string(maximum));
    return static_cast<long>(*value);
}

double parseBounded(std::string_view text, double minimum, double maximum) {
    const std::optional<double> value = parseNumber(text);
    if (!value)
        throw UsageError(quoted(trimmed(text)) + " is not a number");
    if (*value < minimum)
        throw UsageError(quoted(trimmed(text)) + " is below " + plainNumber(minimum));
    if (*value > maximum)
        throw UsageError(quoted(trimmed(text)) + " is above " + plainNumber(maximum));
    return *value;
}

int parseDate(std::string_view text) {
    const std::optional<int> serial = DaySerial::parse(trimmed(text));
    if (!serial)
        throw UsageError(quoted(trimmed(text)) + " is not a date (dd/mm/yyyy)");
    return *serial;
}

void appendAmount(std::string& out, double value) {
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
