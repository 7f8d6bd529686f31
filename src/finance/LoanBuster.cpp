#include "finance/LoanBuster.h"

#include "finance/LoanFormulas.h"
#include "finance/LoanWorking.h"
#include "finance/PeriodSearch.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMostExtraPerRepayment = 10;

double notNegative(double amount) {
    return std::max(amount, 0.0);
}

} // namespace

namespace {

using R = WorkingRule;
using U = WorkingUnit;

/// The loan without extra payments: its repayment and totals.
void writeLoan(Working& w, const LoanBusterResult& r, double principal, double period,
               double rate) {
    w.add("principal", {"Principal amount"}, principal, U::Rand);
    LoanWorking::figures(w, period, rate);
    LoanWorking::repayment(w, "principal", r.repayment, principal != 0 && period != 0);
    w.add("totalRepayments", {"Total repayments: repayment x period"}, r.repayment * period,
          U::Rand, R::Product, {"repayment", "period"});
    w.add("interestBeforeFloor", {"Repayments less the principal"},
          r.repayment * period - principal, U::Rand, R::Difference,
          {"totalRepayments", "principal"});
    w.add("totalInterest", {"Total interest (never below 0)"}, r.totalInterest, U::Rand,
          R::NotBelowZero, {"interestBeforeFloor"});
}

/// The loan with the extra payment: what the period search found, the new totals and the
/// saving.
void writeWithExtra(Working& w, const LoanBusterResult& r, const LoanBusterInput& input,
                    double searched, const PeriodSearchResult& found) {
    w.add("extraPaymentGiven", {"Extra payment a month, as given"}, input.extraPayment, U::Rand);
    LoanWorking::periodSearch(w, input.principal, input.rate, searched, found);
    const LoanWithExtraPayments& extra = r.withExtra;
    if (r.extraPayment == 0) {
        w.add("totalSaving", {"Total saving: none without an extra payment"}, extra.totalSaving,
              U::Rand);
        return;
    }
    // The extra payment shown: what the repayment that repays in whole months adds to the loan's.
    w.add("extraPayment", {"Extra payment a month: the repayment found less the loan's repayment"},
          r.extraPayment, U::Rand, R::Difference, {"solvedRepayment", "repayment"});
    w.add("newTotalRepayments", {"New total repayments: new repayment x new period"},
          extra.newRepayment * extra.newPeriod, U::Rand, R::Product,
          {"solvedRepayment", "solvedPeriod"});
    w.add("newInterestBeforeFloor", {"New repayments less the principal"},
          extra.newRepayment * extra.newPeriod - input.principal, U::Rand, R::Difference,
          {"newTotalRepayments", "principal"});
    w.add("newTotalInterest", {"New total interest (never below 0)"}, extra.newTotalInterest,
          U::Rand, R::NotBelowZero, {"newInterestBeforeFloor"});
    w.add("totalSaving", {"Total saving: total repayments less the new total"}, extra.totalSaving,
          U::Rand, R::Difference, {"totalRepayments", "newTotalRepayments"});
}

} // namespace

LoanBusterResult calculateLoanBuster(const LoanBusterInput& input, Working* working) {
    const double principal = input.principal;
    const double rate = input.rate;
    const double period = input.period;

    LoanBusterResult result;
    result.extraPayment = input.extraPayment;
    result.withExtra = input.previous;
    if (principal != 0 && period != 0 && rate != 0) {
        const double i = rate / 1200;
        result.repayment = i * principal / (1 - std::pow(1 + i, -period));
    } else if (principal != 0 && period != 0) {
        result.repayment = LoanFormulas::RPAYMENT(principal, period, 0); // no interest
    }
    result.totalRepayments = result.repayment * period;
    result.totalInterest = notNegative(result.totalRepayments - principal);
    result.totalRepayments = notNegative(result.totalRepayments);
    if (working)
        writeLoan(*working, result, principal, period, rate);

    if (!(kMostExtraPerRepayment * result.repayment >= input.extraPayment)) {
        // The extra payment is not used: say so wherever the loan has a repayment to compare
        // it with (without one there is nothing to calculate yet).
        if (result.repayment > 0)
            result.message =
                Refusal{kExtraPaymentTooLargeTitle, kExtraPaymentTooLargeText, "extraPayment"};
        if (working)
            working->add("totalSaving",
                         {"Total saving: as before (the extra payment is more than ten times "
                          "the repayment)"},
                         result.withExtra.totalSaving, U::Rand);
        return result;
    }

    const double loweredExtra = input.extraPayment - 0.01;
    const double workRepayment = result.repayment + loweredExtra;
    if (principal != 0 && workRepayment != 0)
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
    if (working)
        writeWithExtra(*working, result, input, workRepayment, found);
    return result;
}
