#include "finance/RateSearch.h"

#include "finance/LoanFormulas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace LoanSearch {

namespace {

constexpr double kCoarseStep = 5;
constexpr std::uint64_t kMostCoarseSteps = std::uint64_t{1} << 48;
/// The finer steps each cover what one step of the coarser stage left open; a walk of this
/// many steps never runs out unless the repayment stopped growing with the rate.
constexpr int kMostFineSteps = 1000;

/// The number of steps of 5 the walk takes before one takes the repayment beyond the typed
/// one: the largest k with RPAYMENT at 5k within it (k = 0 when 5 already exceeds it).
std::uint64_t coarseSteps(double principal, double period, double repayment) {
    const auto exceeds = [&](std::uint64_t steps) {
        return LoanFormulas::RPAYMENT(principal, period, kCoarseStep * steps) > repayment;
    };
    std::uint64_t within = 0; // 0 steps: the starting rate
    std::uint64_t beyond = 1;
    while (!exceeds(beyond)) {
        within = beyond;
        if (beyond == kMostCoarseSteps)
            return kMostCoarseSteps;
        beyond = std::min(2 * beyond, kMostCoarseSteps);
    }
    while (beyond - within > 1) {
        const std::uint64_t middle = within + (beyond - within) / 2;
        (exceeds(middle) ? beyond : within) = middle;
    }
    return within;
}

/// One finer stage: add `step` while the repayment stays within the typed one, then take off
/// the step that went beyond. Where the rate is too large for the step to move it, the walk
/// stops there.
double fineStage(double rate, double step, double principal, double period, double repayment) {
    for (int taken = 0; taken < kMostFineSteps; ++taken) {
        const double next = rate + step;
        if (next == rate)
            return rate;
        rate = next;
        if (LoanFormulas::RPAYMENT(principal, period, rate) > repayment)
            return rate - step;
    }
    return rate;
}

} // namespace

double Rate(double principal, double period, double repayment) {
    if (principal == 0 || period == 0 || repayment == 0)
        return 0;
    if (!(principal > 0 && period > 0) || !std::isfinite(principal) || !std::isfinite(period) ||
        std::isnan(repayment))
        return 0;
    // Whole multiples of 5 up to the ceiling are exact, so the walk's sum of fives is 5k.
    const std::uint64_t steps = coarseSteps(principal, period, repayment);
    double rate = kCoarseStep * static_cast<double>(steps);
    if (steps == kMostCoarseSteps)
        return rate;
    for (const double step : std::array{1.0, 0.1, 0.01})
        rate = fineStage(rate, step, principal, period, repayment);
    return rate;
}

} // namespace LoanSearch
