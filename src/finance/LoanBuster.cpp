#include "finance/LoanBuster.h"

#include "finance/PeriodSearch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMostExtraPerRepayment = 10;

double notNegative(double amount) {
    return std::max(amount, 0.0);
}

} // namespace

LoanBusterResult calculateLoanBuster(const LoanBusterInput& input) {
    const double principal = input.principal;
    const double rate = input.rate;
    const double period = input.period;

    LoanBusterResult result;
    result.extraPayment = input.extraPayment;
    result.withExtra = input.previous;
    if (principal != 0 && period != 0 && rate != 0) {
        const double i = rate / 1200;
        result.repayment = i * principal / (1 - std::pow(1 + i, -period));
    }
    result.totalRepayments = result.repayment * period;
    result.totalInterest = notNegative(result.totalRepayments - principal);
    result.totalRepayments = notNegative(result.totalRepayments);

    if (!(kMostExtraPerRepayment * result.repayment >= input.extraPayment)) {
        // The extra payment is not used: say so wherever the loan has a repayment to compare
        // it with (without one there is nothing to calculate yet).
        if (result.repayment > 0)
            result.message = FinanceMessage{kExtraPaymentTooLargeTitle, kExtraPaymentTooLargeText};
        return result;
    }

    const double loweredExtra = input.extraPayment - 0.01;
    const double workRepayment = result.repayment + loweredExtra;
    if (principal != 0 && rate != 0 && workRepayment != 0)
        result.savedPrincipal = principal;
    PeriodSearchResult found = LoanSearch::PER(principal, rate, workRepayment);
    // The cent taken off is the search's own step: where it had no loan to work on or found
    // no period, it is put back, so no repayment of -0.01 shows for a loan of nothing.
    if (found.outcome == PeriodSearchOutcome::NoInputs ||
        found.outcome == PeriodSearchOutcome::BeyondLimit)
        found.repayment = result.repayment + input.extraPayment;
    result.workRepayment = found.repayment;
    result.message = found.message;
    result.extraPayment = input.extraPayment != 0 ? found.repayment - result.repayment : 0;

    LoanWithExtraPayments& extra = result.withExtra;
    extra.newPeriod = static_cast<short>(found.period);
    extra.newRepayment = found.repayment;
    extra.newTotalRepayments = extra.newRepayment * extra.newPeriod;
    extra.newTotalInterest = notNegative(extra.newTotalRepayments - principal);
    extra.newTotalRepayments = notNegative(extra.newTotalRepayments);
    extra.totalSaving = period * result.repayment - extra.newPeriod * extra.newRepayment;
    if (result.extraPayment == 0) {
        extra.newTotalInterest = result.totalInterest;
        extra.newTotalRepayments = result.totalRepayments;
        extra.totalSaving = 0;
    }
    result.withExtraRecalculated = true;
    return result;
}
