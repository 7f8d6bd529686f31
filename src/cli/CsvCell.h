#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the CSV batches of trelvan-calc share when they read and write cells.
namespace CsvCell {

/// Appends a text as one CSV cell: as it is, or in double quotes (quotes doubled) when it holds
/// a comma, a quote or a line break.
void append(std::string& out, std::string_view text);

/// A header or value cell without the blanks (spaces, tabs) around it. Inline: the batches trim
/// every cell of every row, and most cells have no blank to take off.
inline std::string_view trimmed(std::string_view cell) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!cell.empty() && blank(cell.front()))
        cell.remove_prefix(1);
    while (!cell.empty() && blank(cell.back()))
        cell.remove_suffix(1);
    return cell;
}

/// True for a record of no cells at all: an empty line or one of spaces and tabs only.
inline bool isBlank(std::string_view record) {
    return record.empty() ||
           ((record.front() == ' ' || record.front() == '\t') && trimmed(record).empty());
}

/// What is wrong with a cell as one line of text, if anything: a line break (a quote left open
/// joins lines into one cell), another control character, or bytes that are not UTF-8.
std::optional<std::string> problem(std::string_view cell);

} // namespace CsvCell
