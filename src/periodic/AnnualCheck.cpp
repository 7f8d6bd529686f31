#include "periodic/AnnualCheck.h"

#include "common/DaySerial.h"
#include "common/Rounding.h"
#include "periodic/IncomeMeasures.h"
#include "periodic/PeriodicMessages.h"

CheckOutcome<AnnualCheckResult> AnnualCheck::calculate(const AnnualCheckInput& input,
                                                       const PeriodicSetup& setup) const {
    const TaxYear2023& year = m_rules.year();
    if (input.startDate < year.firstDay || input.startDate > year.lastDay)
        return CheckError{PeriodicMessages::kIncorrectDate, PeriodicMessages::startDateOutOfRange(),
                          "dtStartDate"};
    if (input.endDate < input.startDate || input.endDate > year.lastDay)
        return CheckError{PeriodicMessages::kIncorrectDate,
                          PeriodicMessages::endDateOutOfRange(DaySerial::format(input.startDate)),
                          "dtEndDate"};

    const PayItems& pay = input.pay;
    AnnualCheckResult r;
    r.monthsCovered = PayrollRules::MonthsCovered(input.startDate, input.endDate);
    r.beneficiariesByMonth = input.beneficiariesByMonth;

    // Medical scheme fees tax credit of the covered months; the counts of the other months
    // are cleared, as the window clears their fields.
    if (pay.employerMedical > 0 || pay.employeeMedical > 0) {
        for (std::size_t i = 0; i < r.beneficiariesByMonth.size(); ++i) {
            if (!r.monthsCovered[i])
                r.beneficiariesByMonth[i] = 0;
        }
        r.feesTaxCredit = m_rules.MedicalCreditForPeriod(r.beneficiariesByMonth, r.monthsCovered);
    }

    const double taxableTravel =
        m_rules.TaxableTravelAllowance(pay.travelAllowance, setup.taIncRate8020);
    const double remuneration = IncomeMeasures::fundRemuneration(pay, taxableTravel);
    r.allowableFundDeduction =
        m_rules.RetirementFundDeduction(pay.employerFund, pay.employeeFund, remuneration,
                                        m_rules.FundDeductionCap(PayPeriod::Annual));

    r.days = input.endDate - input.startDate + 1;
    const double regular =
        IncomeMeasures::regularTaxableIncome(pay, taxableTravel, r.allowableFundDeduction);

    PeriodTaxInput taxInput;
    taxInput.period = PayPeriod::Annual;
    taxInput.regularIncome = regular;
    taxInput.bonus = pay.bonus;
    taxInput.age = pay.age;
    taxInput.days = r.days;
    taxInput.wholeRandTaxes = pay.travelAllowance + pay.commissions > 0;
    r.periodTax = m_rules.PeriodTax(taxInput);
    r.taxLiability = r.periodTax.taxLiability;
    r.siteAmount = 0;
    r.payeAmount = r.taxLiability;

    r.allowableFundDeductionWholeRand = Rounding::nearestRand(r.allowableFundDeduction);
    r.additionalCredit = m_rules.AdditionalMedicalCredit(pay.age, pay.employerMedical,
                                                         pay.employeeMedical, r.feesTaxCredit);
    r.totalTaxDeduction =
        m_rules.NetTaxDeduction(r.taxLiability, r.feesTaxCredit, r.additionalCredit);
    r.paye = m_rules.NetTaxDeduction(r.payeAmount, r.feesTaxCredit, r.additionalCredit);
    return r;
}
