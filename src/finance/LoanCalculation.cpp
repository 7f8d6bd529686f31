#include "finance/LoanCalculation.h"

#include "finance/LoanFormulas.h"
#include "finance/LoanWorking.h"
#include "finance/PeriodSearch.h"
#include "finance/RateSearch.h"

namespace {

bool allGiven(double a, double b, double c) {
    return a != 0 && b != 0 && c != 0;
}

} // namespace

LoanResult LoanCalc(const LoanInput& input, Working* working) {
    LoanResult result{input.mode, input.loan, input.savedPrincipal, false, std::nullopt};
    LoanFigures& loan = result.loan;
    if (working && input.mode != LoanMode::PrincipalAmount)
        working->add("principal", {"Principal amount"}, loan.principal, WorkingUnit::Rand);
    switch (input.mode) {
    case LoanMode::MonthlyRepayment:
        loan.repayment = LoanFormulas::RPAYMENT(loan.principal, loan.period, loan.rate);
        if (working) {
            LoanWorking::figures(*working, loan.period, loan.rate);
            LoanWorking::repayment(*working, "principal", loan.repayment,
                                   allGiven(loan.principal, loan.period, loan.rate));
        }
        break;
    case LoanMode::PrincipalAmount:
        loan.principal = LoanFormulas::PAMOUNT(loan.period, loan.rate, loan.repayment);
        if (working) {
            LoanWorking::figures(*working, loan.period, loan.rate);
            LoanWorking::principal(*working, loan.repayment, loan.principal,
                                   allGiven(loan.period, loan.rate, loan.repayment));
        }
        break;
    case LoanMode::RepaymentPeriod: {
        loan.period = 0;
        loan.repayment -= 0.01;
        const double searched = loan.repayment;
        if (loan.principal != 0 && loan.rate != 0 && loan.repayment != 0)
            result.savedPrincipal = loan.principal;
        const PeriodSearchResult found = LoanSearch::PER(loan.principal, loan.rate, loan.repayment);
        loan.period = found.period;
        loan.repayment = found.repayment;
        result.message = found.message;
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
