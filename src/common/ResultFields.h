#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// How a result number is written where it leaves the program (JSON, CSV).
enum class ResultUnit {
    Number, ///< at full precision
    Amount, ///< in rand and cents, as a two-decimal result field shows it
};

struct ResultField;

/// The named results of one calculation, in the order they are written. Each engine has one
/// function that lists its result's fields; the JSON object, the CSV columns and the checks of
/// the command line are all written from that one list, so a result is named in one place.
using ResultFields = std::vector<ResultField>;

/// One named result: its camelCase key (a string literal), its value and how it is written.
/// A value is a number, a yes/no flag, a text, or a list of rows (an amortisation schedule,
/// the cars of a register), each row a list of fields of its own.
struct ResultField {
    using Value = std::variant<double, bool, std::string, std::vector<ResultFields>>;

    std::string_view key;
    Value value;
    ResultUnit unit = ResultUnit::Number;

    static ResultField number(std::string_view key, double value) {
        return {key, value, ResultUnit::Number};
    }
    static ResultField amount(std::string_view key, double value) {
        return {key, value, ResultUnit::Amount};
    }
    static ResultField flag(std::string_view key, bool value) { return {key, value}; }
    static ResultField text(std::string_view key, std::string value) {
        return {key, std::move(value)};
    }
    static ResultField rows(std::string_view key, std::vector<ResultFields> value) {
        return {key, std::move(value)};
    }
};
