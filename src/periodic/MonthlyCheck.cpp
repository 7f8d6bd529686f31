#include "periodic/MonthlyCheck.h"

#include "common/DaySerial.h"
#include "common/Rounding.h"
#include "periodic/IncomeMeasures.h"
#include "periodic/PeriodicMessages.h"
#include "periodic/UifAndLevy.h"

#include <optional>

namespace {

std::optional<CheckError> checkDates(const MonthlyCheckInput& input, const TaxYear2023& year) {
    using namespace PeriodicMessages;
    if (input.startDate < year.firstDay || input.startDate > year.lastDay)
        return CheckError{kIncorrectDate, startDateOutOfRange(), "dtMStartDate"};
    if (input.endDate < year.firstDay || input.endDate > year.lastDay)
        return CheckError{kIncorrectDate, endDateOutOfRange(DaySerial::format(input.startDate)),
                          "dtMEndDate"};
    const DaySerial::Ymd start = DaySerial::toYmd(input.startDate);
    const DaySerial::Ymd end = DaySerial::toYmd(input.endDate);
    if (start.month != end.month)
        return CheckError{kIncorrectDate, kSameMonth, "dtMEndDate"};
    if (start.day > end.day)
        return CheckError{kIncorrectDate, kStartBeforeEnd, "dtMStartDate"};
    return std::nullopt;
}

} // namespace

CheckOutcome<MonthlyCheckResult> MonthlyCheck::calculate(const MonthlyCheckInput& input,
                                                         const PeriodicSetup& setup) const {
    if (auto error = checkDates(input, m_rules.year()))
        return *error;

    const PayItems& pay = input.pay;
    MonthlyCheckResult r;
    if (pay.employerMedical > 0 || pay.employeeMedical > 0)
        r.feesTaxCredit = m_rules.MedicalCreditForPeriod(PayPeriod::Month, input.beneficiaries);
    r.normalDays = m_rules.NormalDaysOfMonth(DaySerial::toYmd(input.startDate).month);

    r.taxableTravelAllowance =
        m_rules.TaxableTravelAllowance(pay.travelAllowance, setup.taIncRate8020);
    const double remuneration = IncomeMeasures::fundRemuneration(pay, r.taxableTravelAllowance);
    r.allowableFundDeduction =
        m_rules.RetirementFundDeduction(pay.employerFund, pay.employeeFund, remuneration,
                                        m_rules.FundDeductionCap(PayPeriod::Month));
    r.daysWorked = input.endDate - input.startDate + 1;

    const double regular = IncomeMeasures::regularTaxableIncome(pay, r.taxableTravelAllowance,
                                                                r.allowableFundDeduction);
    PeriodTaxInput taxInput;
    taxInput.period = PayPeriod::Month;
    taxInput.regularIncome = regular;
    taxInput.bonus = pay.bonus;
    taxInput.age = pay.age;
    taxInput.days = r.daysWorked;
    taxInput.normalDays = r.normalDays;
    r.periodTax = m_rules.PeriodTax(taxInput);
    r.taxLiability = r.periodTax.taxLiability;

    r.allowableFundDeductionWholeRand = Rounding::nearestRand(r.allowableFundDeduction);
    r.taxableTravelAllowanceWholeRand = Rounding::nearestRand(r.taxableTravelAllowance);

    const UifAndLevy uif =
        UifAndLevy::of(m_rules, pay, r.taxableTravelAllowance, r.allowableFundDeduction,
                       m_rules.UifCeiling(PayPeriod::Month, setup.uifLimit), setup);
    r.uifBase = uif.uifBase;
    r.employeeUif = uif.employeeUif;
    r.employerUif = uif.employerUif;
    r.skillsLevy = uif.skillsLevy;

    r.additionalCredit = m_rules.AdditionalMedicalCredit(pay.age, pay.employerMedical,
                                                         pay.employeeMedical, r.feesTaxCredit);
    r.totalTaxDeduction =
        m_rules.NetTaxDeduction(r.taxLiability, r.feesTaxCredit, r.additionalCredit);
    return r;
}
