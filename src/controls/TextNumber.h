#pragma once

#include "common/DecimalText.h"

#include <QStringView>

/// "The number the text reads as": how a typed amount is read, the classic way, with the decimal
/// rule every amount follows (DecimalText). Blanks anywhere are skipped; a leading sign and
/// digits with at most one decimal separator, the point or the comma, are read up to the first
/// other character. "abc" reads 0, "12abc" 12, "1 234.50" 1234.5, "30000,50" 30000.5 and "" 0,
/// whatever the locale. The result is always a finite number.
namespace TextNumber {

/// The number the text reads as.
double read(QStringView text);

/// What the reading takes from the text, and where and why it stopped.
DecimalText::Reading scan(QStringView text);

/// True when every character of the text is part of one number, whole or still being typed:
/// blanks anywhere, a sign before the first digit, digits and at most one decimal separator
/// ("", "-", "12.", "12,", " 1 234.50", "30 000,50"). Such text reads as all it shows, never as
/// a prefix of it. A second separator is no part of a number: "1,500.00" and "1.2.3" are
/// refused rather than guessed at.
bool isNumberText(QStringView text);

} // namespace TextNumber
