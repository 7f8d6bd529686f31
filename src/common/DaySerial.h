#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Dates as the program keeps them: a count of days from 30 December 1899, so that
/// 44 621 is 1 March 2022. A serial of kDateNotSet (1 January 1800) marks a date that
/// the user has not given yet. Shown and typed as "dd/mm/yyyy".
namespace DaySerial {

inline constexpr int kDateNotSet = -36522;

/// Day serial of a calendar date (proleptic Gregorian calendar).
int fromYmd(int year, int month, int day);

struct Ymd {
    int year;
    int month;
    int day;
};
/// Calendar date of a day serial.
Ymd toYmd(int serial);

/// "dd/mm/yyyy" of a serial.
std::string format(int serial);

/// Reads "d/m/yyyy" or "dd/mm/yyyy" (also with '-' or '.' between the parts). Gives no
/// value when the text is not a real calendar date (31/04/2022, 29/02/2023, letters).
std::optional<int> parse(std::string_view text);

/// True when year/month/day name a real calendar day.
bool isValidDate(int year, int month, int day);

} // namespace DaySerial
