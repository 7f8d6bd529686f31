#pragma once

#include "periodic/CheckError.h"

#include <utility>
#include <variant>

/// Either the results of a period tax check or the error that stopped it; never both.
template <typename Result> class CheckOutcome {
public:
    CheckOutcome(Result result) : m_value(std::move(result)) {}
    CheckOutcome(CheckError error) : m_value(std::move(error)) {}

    bool ok() const { return std::holds_alternative<Result>(m_value); }
    const Result& result() const { return std::get<Result>(m_value); }
    const CheckError& error() const { return std::get<CheckError>(m_value); }

private:
    std::variant<Result, CheckError> m_value;
};
