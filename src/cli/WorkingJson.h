#pragma once

#include "common/Working.h"

#include <string>
#include <string_view>

/// A calculation's working as JSON: an array of its lines in calculation order, each
/// {"key", "text", "value", "unit", "rule", "from"}. Amounts are written in rand and cents,
/// every other figure as the shortest number that reads back as the same value; units and
/// rules are stable lower-case words. The one writer of a working for every command.
namespace WorkingJson {

/// The array's text, one line of the working a line, indented to sit as a member of a
/// JsonObject. Throws UsageError for a figure that is not finite.
std::string array(const Working& working);

/// "rand", "percent", "cents-per-km", "factor", "days", "months", "years", "kilometres",
/// "count".
std::string_view unitName(WorkingUnit unit);

/// "given", "sum", "difference", "product", "quotient", "larger-of", "smaller-of",
/// "not-below-zero", "nearest-rand", "floor-rand", "cut", "negated", "annuity-factor",
/// "lookup", "search".
std::string_view ruleName(WorkingRule rule);

} // namespace WorkingJson
