#pragma once

#include "common/ResultFields.h"

#include <optional>
#include <string>
#include <string_view>

/// Reading and writing the numbers of the command line and of CSV files, without locale and
/// without stream overhead.
namespace NumberText {

/// A finite decimal number ("1234.5", "-3", "+2", "1e3"); surrounding blanks are allowed. No
/// value for anything else (empty text, letters, "nan", "inf", trailing characters).
std::optional<double> parseNumber(std::string_view text);

/// A whole number within [minimum, maximum]; the message says what is wrong.
/// Throws UsageError with a message that begins with the quoted text.
long parseWhole(std::string_view text, long minimum, long maximum);

/// A number within [minimum, maximum]; throws UsageError as parseWhole does.
double parseBounded(std::string_view text, double minimum, double maximum);

/// A day serial of "dd/mm/yyyy"; throws UsageError for anything that is not a real date.
int parseDate(std::string_view text);

/// Appends the shortest text that reads back as the same double (0 for -0). Throws UsageError
/// for a value that is not finite: no "inf" or "nan" ever leaves the program.
void appendNumber(std::string& out, double value);

/// Appends an amount in rand and cents, as a two-decimal result field shows it (half a cent
/// rounds away from zero): 2127.019230... is written 2127.02.
void appendAmount(std::string& out, double value);

/// Appends a named result's number as its unit says.
void appendResult(std::string& out, double value, ResultUnit unit);

/// The text of appendNumber.
std::string formatNumber(double value);

} // namespace NumberText
