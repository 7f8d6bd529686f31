#pragma once

#include <string>
#include <string_view>

/// What the CSV batches of trelvan-calc share when they read and write cells.
namespace CsvCell {

/// Appends a text as one CSV cell: as it is, or in double quotes (quotes doubled) when it holds
/// a comma, a quote or a line break.
void append(std::string& out, std::string_view text);

/// A header or value cell without the blanks (spaces, tabs) around it.
std::string_view trimmed(std::string_view cell);

} // namespace CsvCell
