#include "common/DaySerial.h"

#include <array>
#include <cstdio>

namespace DaySerial {
namespace {

// Days from 1970-01-01 of a civil date (H. Hinnant's algorithm, exact for every year).
long daysFromCivil(long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

// The serial of 1970-01-01: 25 569 days after 30 December 1899.
constexpr long kUnixEpochSerial = 25569;

// The blanks of the "C" locale, whatever locale the program runs in.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

bool isValidDate(int year, int month, int day) {
    static constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int last = (month == 2 && isLeapYear(year)) ? 29 : kDaysInMonth[month - 1];
    return day <= last;
}

int fromYmd(int year, int month, int day) {
    return static_cast<int>(
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
        kUnixEpochSerial);
}

Ymd toYmd(int serial) {
    long z = static_cast<long>(serial) - kUnixEpochSerial + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

std::string format(int serial) {
    const Ymd date = toYmd(serial);
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
    return text;
}

std::optional<int> parse(std::string_view text) {
    // The usual shape first, "dd/mm/yyyy" as the program writes it (every date of a payroll
    // file), read in one go; any other shape through the general reading below.
    if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
        int value[8];
        bool digitsOnly = true;
        constexpr std::array<std::size_t, 8> kDigitAt{0, 1, 3, 4, 6, 7, 8, 9};
        for (std::size_t k = 0; k < kDigitAt.size(); ++k) {
            const char c = text[kDigitAt[k]];
            digitsOnly = digitsOnly && isDigit(c);
            value[k] = c - '0';
        }
        if (digitsOnly) {
            const int day = value[0] * 10 + value[1];
            const int month = value[2] * 10 + value[3];
            const int year = ((value[4] * 10 + value[5]) * 10 + value[6]) * 10 + value[7];
            if (!isValidDate(year, month, day))
                return std::nullopt;
            return fromYmd(year, month, day);
        }
    }
    std::array<int, 3> parts{0, 0, 0};
    std::array<int, 3> digits{0, 0, 0};
    std::size_t part = 0;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    std::size_t end = text.size();
    while (end > i && isBlank(text[end - 1]))
        --end;
    for (; i < end; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            if (++digits[part] > 4)
                return std::nullopt;
            parts[part] = parts[part] * 10 + (c - '0');
        } else if ((c == '/' || c == '-' || c == '.') && part < 2 && digits[part] > 0) {
            ++part;
        } else {
            return std::nullopt;
        }
    }
    if (part != 2 || digits[0] > 2 || digits[1] > 2 || digits[2] != 4)
        return std::nullopt;
    if (!isValidDate(parts[2], parts[1], parts[0]))
        return std::nullopt;
    return fromYmd(parts[2], parts[1], parts[0]);
}

} // namespace DaySerial
