#pragma once

#include <string_view>

/// A year as a field takes it: four digits, from an earliest year to a latest one. One rule for
/// the company car window's year of manufacture and for trelvan-calc's car file.
namespace YearText {

inline constexpr int kDigits = 4;

/// True when `text` is a year from `earliest` to `latest` ("2019").
bool isYear(std::string_view text, int earliest, int latest);

/// True when `text` can still become such a year by typing more digits after it: "", "2" and
/// "20" can (when the latest is 2023), "203", "2x" and "20231" cannot.
bool canBecomeYear(std::string_view text, int earliest, int latest);

} // namespace YearText
