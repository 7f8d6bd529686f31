#include "finance/PeriodSearch.h"

#include "finance/LoanFormulas.h"
#include "finance/RepeatedAddition.h"

#include <cstdint>

namespace LoanSearch {

namespace {

constexpr double kCent = 0.01;

/// Below this monthly rate consecutive present values can lie within a rounding of each other,
/// so the months are walked one by one instead of halved.
constexpr double kSmallestHalvingMonthlyRate = 1e-9;

/// The first month count, 1 to 600, whose present value reaches the principal; 0 when none
/// does. Where the present value surely grows with the months (positive amounts and rate) the
/// range is halved; otherwise the months are walked one by one.
int firstPeriodReaching(double principal, double rate, double repayment) {
    const auto reaches = [&](int months) {
        return LoanFormulas::PAMOUNT(months, rate, repayment) >= principal;
    };
    const bool growsWithMonths = principal > 0 && repayment > 0 &&
                                 LoanFormulas::monthlyRate(rate) >= kSmallestHalvingMonthlyRate;
    if (!growsWithMonths) {
        for (int months = 1; months <= kMaxPeriodMonths; ++months)
            if (reaches(months))
                return months;
        return 0;
    }
    if (!reaches(kMaxPeriodMonths))
        return 0;
    int below = 0; // present value below the principal (0 months: nothing paid yet)
    int above = kMaxPeriodMonths;
    while (above - below > 1) {
        const int middle = below + (above - below) / 2;
        (reaches(middle) ? above : below) = middle;
    }
    return above;
}

PeriodSearchResult noWholeMonths(double repayment, const char* text) {
    return {0, repayment, PeriodSearchOutcome::NoWholeMonths,
            Refusal{kIncorrectRepaymentTitle, text, "repayment"}};
}

} // namespace

PeriodSearchResult PER(double principal, double rate, double repayment) {
    if (principal == 0 || repayment == 0)
        return {0, repayment, PeriodSearchOutcome::NoInputs, std::nullopt};

    const int first = firstPeriodReaching(principal, rate, repayment);
    if (first == 0)
        return {0, repayment, PeriodSearchOutcome::BeyondLimit, std::nullopt};
    if (LoanFormulas::PAMOUNT(first, rate, repayment) == principal)
        return {static_cast<double>(first), repayment, PeriodSearchOutcome::Solved, std::nullopt};

    // One month less, and the repayment raised a cent at a time until it repays the principal
    // in that many months: the smallest number of cents k >= 1 that does.
    const double period = first - 1;
    const auto raised = [&](std::uint64_t cents) {
        return RepeatedAddition::add(repayment, kCent, cents);
    };
    const auto repays = [&](double raisedRepayment) {
        return LoanFormulas::PAMOUNT(period, rate, raisedRepayment) >= principal;
    };
    const auto solved = [&](double raisedRepayment) {
        return PeriodSearchResult{period, raisedRepayment, PeriodSearchOutcome::Solved,
                                  std::nullopt};
    };

    const RepeatedAddition::Outcome oneCent = raised(1);
    if (!oneCent.stalled && repays(oneCent.value))
        return solved(oneCent.value);
    // The present value grows with the repayment only where one rand of repayment is worth
    // more than nothing over the period; with no months left it is worth nothing.
    if (!(LoanFormulas::PAMOUNT(period, rate, 1.0) > 0))
        return noWholeMonths(repayment, kRepaysWithinAMonthText);

    // Double the number of cents until the repayment repays, then halve the range between.
    std::uint64_t tooFew = 1; // this many cents are not enough
    std::uint64_t enough = 2;
    for (;;) {
        const RepeatedAddition::Outcome outcome = raised(enough);
        if (outcome.stalled)
            return noWholeMonths(repayment, kTooLargeText);
        if (repays(outcome.value))
            break;
        tooFew = enough;
        if (enough >= (std::uint64_t{1} << 62))
            return noWholeMonths(repayment, kTooLargeText);
        enough *= 2;
    }
    while (enough - tooFew > 1) {
        const std::uint64_t middle = tooFew + (enough - tooFew) / 2;
        (repays(raised(middle).value) ? enough : tooFew) = middle;
    }
    return solved(raised(enough).value);
}

} // namespace LoanSearch
