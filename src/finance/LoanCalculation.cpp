#include "finance/LoanCalculation.h"

#include "finance/LoanFormulas.h"
#include "finance/LoanWorking.h"
#include "finance/PeriodSearch.h"
#include "finance/RateSearch.h"

#include <string>

namespace {

/// A principal, a period or a repayment: what the formulas need given. The rate may be 0.
bool allGiven(double a, double b) {
    return a != 0 && b != 0;
}

/// Why the mode cannot solve from the figures typed, the first field from the top.
std::optional<Refusal> refusal(const LoanInput& input) {
    const LoanFigures& loan = input.loan;
    const LoanMode mode = input.mode;
    if (mode != LoanMode::PrincipalAmount && loan.principal < 0)
        return Refusal{kIncorrectPrincipalTitle, "The principal amount cannot be negative",
                       "principal"};
    const bool periodTyped = mode != LoanMode::RepaymentPeriod;
    const bool somethingToSpread = (mode != LoanMode::PrincipalAmount && loan.principal != 0) ||
                                   (mode != LoanMode::MonthlyRepayment && loan.repayment != 0);
    if (periodTyped && loan.period <= 0 && somethingToSpread)
        return Refusal{kIncorrectPeriodTitle, kNoMonthsText, "period"};
    if (mode != LoanMode::MonthlyRepayment && loan.repayment < 0)
        return Refusal{LoanSearch::kIncorrectRepaymentTitle,
                       "The monthly repayment cannot be negative", "repayment"};
    // The search works from the repayment lowered by its cent: one that does no more than
    // meet the first month's interest leaves the balance where it was, month after month.
    if (mode == LoanMode::RepaymentPeriod && loan.principal > 0 && loan.repayment != 0 &&
        loan.repayment - 0.01 <= LoanFormulas::firstMonthInterest(loan.principal, loan.rate))
        return Refusal{LoanSearch::kIncorrectRepaymentTitle, kNeverRepaidText, "repayment"};
    return std::nullopt;
}

} // namespace

LoanResult LoanCalc(const LoanInput& input, Working* working) {
    LoanResult result{input.mode, input.loan, input.savedPrincipal, false, std::nullopt};
    if (auto refused = refusal(input)) {
        // The figure the mode solves is not worked out: none stands beside the typed ones.
        switch (input.mode) {
        case LoanMode::MonthlyRepayment:
            result.loan.repayment = 0;
            break;
        case LoanMode::PrincipalAmount:
            result.loan.principal = 0;
            break;
        case LoanMode::RepaymentPeriod:
            result.loan.period = 0;
            break;
        case LoanMode::InterestRate:
            result.loan.rate = 0;
            break;
        }
        result.message = std::move(refused);
        return result;
    }
    LoanFigures& loan = result.loan;
    if (working && input.mode != LoanMode::PrincipalAmount)
        working->add("principal", {"Principal amount"}, loan.principal, WorkingUnit::Rand);
    switch (input.mode) {
    case LoanMode::MonthlyRepayment:
        loan.repayment = LoanFormulas::RPAYMENT(loan.principal, loan.period, loan.rate);
        if (working) {
            LoanWorking::figures(*working, loan.period, loan.rate);
            LoanWorking::repayment(*working, "principal", loan.repayment,
                                   allGiven(loan.principal, loan.period));
        }
        break;
    case LoanMode::PrincipalAmount:
        loan.principal = LoanFormulas::PAMOUNT(loan.period, loan.rate, loan.repayment);
        if (working) {
            LoanWorking::figures(*working, loan.period, loan.rate);
            LoanWorking::principal(*working, loan.repayment, loan.principal,
                                   allGiven(loan.period, loan.repayment));
        }
        break;
    case LoanMode::RepaymentPeriod: {
        loan.period = 0;
        loan.repayment -= 0.01;
        const double searched = loan.repayment;
        if (loan.principal != 0 && loan.repayment != 0)
            result.savedPrincipal = loan.principal;
        const PeriodSearchResult found = LoanSearch::PER(loan.principal, loan.rate, loan.repayment);
        loan.period = found.period;
        loan.repayment = found.repayment;
        result.message = found.message;
        if (found.outcome == PeriodSearchOutcome::BeyondLimit) {
            // Not repaid within the longest period: the repayment stays as typed, not a cent
            // lower with each Calculate.
            loan.repayment = input.loan.repayment;
            result.message = Refusal{LoanSearch::kIncorrectRepaymentTitle,
                                     "The monthly repayment does not repay the principal within " +
                                         std::to_string(LoanSearch::kMaxPeriodMonths) + " months",
                                     "repayment"};
        }
        if (working) {
            working->add("rate", {"Interest rate a year"}, loan.rate, WorkingUnit::Percent);
            LoanWorking::periodSearch(*working, loan.principal, loan.rate, searched, found);
        }
        break;
    }
    case LoanMode::InterestRate:
        loan.rate = LoanSearch::Rate(loan.principal, loan.period, loan.repayment);
        result.rateAboveLimit = loan.rate > kLoanRateLimit;
        if (working) {
            working->add("period", {"Repayment period"}, loan.period, WorkingUnit::Months);
            LoanWorking::rateSearch(*working, loan.principal, loan.period, loan.repayment,
                                    loan.rate);
        }
        break;
    }
    return result;
}
