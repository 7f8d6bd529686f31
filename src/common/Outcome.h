#pragma once

#include "common/Refusal.h"

#include <utility>
#include <variant>

/// Either an engine's result or the refusal that stopped it; never both.
template <typename Result> class Outcome {
public:
    Outcome(Result result) : m_value(std::move(result)) {}
    Outcome(Refusal refusal) : m_value(std::move(refusal)) {}

    bool ok() const { return std::holds_alternative<Result>(m_value); }
    const Result& result() const { return std::get<Result>(m_value); }
    const Refusal& refusal() const { return std::get<Refusal>(m_value); }

private:
    std::variant<Result, Refusal> m_value;
};
