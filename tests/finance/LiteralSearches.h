#pragma once

// The loan calculator's period and rate searches walked step by step, exactly as the loan window
// describes them. They are the reference the bounded searches are compared with (tests and
// benchmarks only): on some inputs they take hours, or never end, so each takes a step budget
// and gives no value when it runs out.

#include "finance/LoanFormulas.h"

#include <array>
#include <cstdint>
#include <optional>

namespace LiteralSearches {

struct PeriodAnswer {
    double period;
    double repayment;
};

/// The period search with the repayment already lowered by a cent: months 1, 2, 3... until the
/// present value passes the principal (period 0 beyond 600 months), one month back, then the
/// repayment raised a cent at a time until it repays the principal in that period.
inline std::optional<PeriodAnswer> PER(double principal, double rate, double repayment,
                                       std::uint64_t stepBudget = 100'000'000) {
    if (principal == 0 || repayment == 0)
        return PeriodAnswer{0, repayment};
    const double saved = principal;
    int period = 1;
    for (;; ++period) {
        const double presentValue = LoanFormulas::PAMOUNT(period, rate, repayment);
        if (period > 600)
            return PeriodAnswer{0, repayment};
        if (presentValue > saved)
            break;
        if (presentValue == saved)
            return PeriodAnswer{static_cast<double>(period), repayment};
    }
    --period;
    double presentValue = 0;
    do {
        if (stepBudget-- == 0)
            return std::nullopt;
        repayment += 0.01;
        presentValue = LoanFormulas::PAMOUNT(period, rate, repayment);
    } while (presentValue < saved);
    return PeriodAnswer{static_cast<double>(period), repayment};
}

/// The rate search: steps of 5, 1, 0.1 and 0.01 added while the repayment at the rate does not
/// exceed the typed one, the step that exceeds it taken off again.
inline std::optional<double> Rate(double principal, double period, double repayment,
                                  std::uint64_t stepBudget = 100'000'000) {
    if (principal == 0 || period == 0 || repayment == 0)
        return 0.0;
    double rate = 0;
    for (const double step : std::array{5.0, 1.0, 0.1, 0.01}) {
        do {
            if (stepBudget-- == 0)
                return std::nullopt;
            rate += step;
        } while (!(LoanFormulas::RPAYMENT(principal, period, rate) > repayment));
        rate -= step;
    }
    return rate;
}

} // namespace LiteralSearches
