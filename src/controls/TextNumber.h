#pragma once

#include <QStringView>

/// "The number the text reads as": how a typed amount is read, the classic way. Blanks anywhere
/// are skipped; a leading sign and digits with at most one decimal point are read up to the
/// first other character. "abc" reads 0, "12abc" 12, "1 234.50" 1234.5 and "" 0. The decimal
/// point is always '.', whatever the locale. The result is always a finite number.
namespace TextNumber {

/// The number the text reads as.
double read(QStringView text);

/// True when every character of the text is part of one number, whole or still being typed:
/// blanks anywhere, a sign before the first digit, digits and at most one decimal point ("",
/// "-", "12.", " 1 234.50"). Such text reads as all it shows, never as a prefix of it. A comma
/// is no part of a number: "1500,50" and "1,500" are refused rather than guessed at.
bool isNumberText(QStringView text);

} // namespace TextNumber
