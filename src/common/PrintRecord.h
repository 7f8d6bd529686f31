#pragma once

#include <string>
#include <variant>
#include <vector>

/// One field of a print record as a calculator writes it into the report data database: the
/// field's name and its value with the type the table gives it (16-bit integer, long integer,
/// double, Boolean or text).
struct PrintField {
    using Value = std::variant<short, int, double, bool, std::string>;
    std::string name;
    Value value;
};

/// The fields of one print record, in the order they are written.
using PrintRecord = std::vector<PrintField>;
