#pragma once

#include <QStringView>

/// "The number the text reads as": how a typed amount is read, the classic way. Blanks anywhere
/// are skipped; a leading sign and digits with at most one decimal point are read up to the
/// first other character. "abc" reads 0, "12abc" 12, "1 234.50" 1234.5 and "" 0. The decimal
/// point is always '.', whatever the locale. The result is always a finite number.
namespace TextNumber {

/// The number the text reads as.
double read(QStringView text);

} // namespace TextNumber
