#include "cli/CsvCell.h"

#include "cli/Utf8Text.h"

namespace CsvCell {

void append(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::optional<std::string> problem(std::string_view cell) {
    while (!cell.empty()) {
        const std::optional<std::size_t> length = Utf8Text::sequenceLength(cell);
        if (!length)
            return "not UTF-8 text";
        const auto lead = static_cast<unsigned char>(cell[0]);
        const auto next = *length > 1 ? static_cast<unsigned char>(cell[1]) : 0;
        if (lead == '\n' || lead == '\r')
            return "a line break in a one-line field (is a quote left open?)";
        // C0 controls, DEL, and the C1 controls U+0080 to U+009F.
        if (lead < 0x20 || lead == 0x7F || (lead == 0xC2 && next < 0xA0))
            return "a control character in a text field";
        cell.remove_prefix(*length);
    }
    return std::nullopt;
}

} // namespace CsvCell
