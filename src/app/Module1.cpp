#include "app/Module1.h"

namespace Module1 {

SharedCalcState& state() {
    static SharedCalcState theState;
    return theState;
}

void InitialiseAll(SharedCalcState& s) {
    // Income tax lookup: the last total and ZovorAzi's results derived from it go to 0; the
    // taxable income and the bracket of the last lookup stay.
    s.incomeTax.lastResult.totalTax = 0;
    s.incomeTax.taxCommitment = 0;
    s.incomeTax.primaryRebate = 0;
    s.incomeTax.totalTax = 0;
    s.incomeTax.averageRateBeforeRebates = 0;
    s.incomeTax.marginalRateCopy = 0;

    s.travel = TravelAllowanceRecord{};

    const CompanyCarRecord carTemplate =
        s.companyCars.records.empty() ? CompanyCarRecord{} : s.companyCars.records.front();
    s.companyCars = CompanyCarRegister{};
    s.companyCars.records = {carTemplate};

    s.inflation = SharedCalcState::Inflation{};
    s.loanBuster = SharedCalcState::LoanBuster{};
    s.loanComparison = SharedCalcState::LoanComparison{};

    const double keptPrincipal = s.loan.principal;
    s.loan = SharedCalcState::Loan{};
    s.loan.principal = keptPrincipal;

    s.amortisation.annualGridFlag = 0;
    s.amortisation.monthlyGridFlag = 0;
    s.amortisation.annualStatus = 0;
    s.amortisation.fullYears = 0;
    s.amortisation.fullYearsCopy = 0;
    s.amortisation.rowCount = 0;

    s.dailyBalance = SharedCalcState::DailyBalance{};
}

} // namespace Module1
