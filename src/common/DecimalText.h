#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// How an amount is written, one rule for the windows' fields and for trelvan-calc: blanks
/// anywhere (the thousands spaces of the grouped masks, "30 000,50"), a sign before the first
/// digit, and digits with at most one decimal separator, the point or the comma South Africa
/// writes ("30000.50" and "30000,50" are the same amount). A second separator is no part of the
/// number, so "1,500.00" or "1.500,00" is never guessed at. The windows' text is read as UTF-16,
/// trelvan-calc's as UTF-8.
namespace DecimalText {

/// The decimal point or the decimal comma.
constexpr bool isSeparator(char32_t c) {
    return c == U'.' || c == U',';
}

/// A blank an amount may hold: the space, the tab and the Unicode spaces (the no-break and the
/// thin space that formatted amounts pasted from elsewhere carry). A line break is none: an
/// amount is one line.
bool isBlank(char32_t c);

/// Why the reading stopped before the end of the text.
enum class Stop {
    None,            ///< the whole text was read
    SecondSeparator, ///< a decimal separator after the first
    MisplacedSign,   ///< a sign after a digit, a separator or another sign
    OtherCharacter,  ///< any character that is no part of a number
};

/// What the reading takes from a text: the number it reads (up to the first character that is
/// no part of it) and where and why it stopped.
struct Reading {
    std::string number; ///< digits and at most one '.', no sign, no blanks
    bool negative = false;
    bool hasDigit = false;
    bool wholePartNonZero = false;
    bool separatorSeen = false;
    Stop stop = Stop::None;
    std::size_t stopAt = 0; ///< the code unit that stopped the reading (when stop is not None)

    bool readToTheEnd() const { return stop == Stop::None; }
};

Reading scan(std::u16string_view text);
Reading scan(std::string_view text);

/// The number a reading holds: 0 without a digit, never a negative zero, and always finite (a
/// whole part too long for a double reads as the largest double, a vanishing fraction as 0).
double valueOf(const Reading& reading);

/// The number a text holds when the whole text is one number with at least one digit ("30 000,50"
/// is 30000.5); no value otherwise ("", "-", "1,500.00", "12abc", or digits too many for a
/// double).
std::optional<double> wholeText(std::string_view text);

} // namespace DecimalText
