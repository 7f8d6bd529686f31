#include "finance/LoanCalculation.h"

#include "finance/LoanFormulas.h"
#include "finance/PeriodSearch.h"
#include "finance/RateSearch.h"

LoanResult LoanCalc(const LoanInput& input) {
    LoanResult result{input.mode, input.loan, input.savedPrincipal, false, std::nullopt};
    LoanFigures& loan = result.loan;
    switch (input.mode) {
    case LoanMode::MonthlyRepayment:
        loan.repayment = LoanFormulas::RPAYMENT(loan.principal, loan.period, loan.rate);
        break;
    case LoanMode::PrincipalAmount:
        loan.principal = LoanFormulas::PAMOUNT(loan.period, loan.rate, loan.repayment);
        break;
    case LoanMode::RepaymentPeriod: {
        loan.period = 0;
        loan.repayment -= 0.01;
        if (loan.principal != 0 && loan.rate != 0 && loan.repayment != 0)
            result.savedPrincipal = loan.principal;
        const PeriodSearchResult found = LoanSearch::PER(loan.principal, loan.rate, loan.repayment);
        loan.period = found.period;
        loan.repayment = found.repayment;
        result.message = found.message;
        break;
    }
    case LoanMode::InterestRate:
        loan.rate = LoanSearch::Rate(loan.principal, loan.period, loan.repayment);
        result.rateAboveLimit = loan.rate > kLoanRateLimit;
        break;
    }
    return result;
}
