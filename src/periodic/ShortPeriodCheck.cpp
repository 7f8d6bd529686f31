#include "periodic/ShortPeriodCheck.h"

#include "common/Rounding.h"
#include "periodic/IncomeMeasures.h"
#include "periodic/PeriodicMessages.h"
#include "periodic/UifAndLevy.h"

#include <optional>
#include <stdexcept>

namespace {

struct DayCountCaptions {
    const char* normal;
    const char* current;
};

std::optional<CheckError> checkDayCounts(PayPeriod period, const ShortPeriodCheckInput& input) {
    if (period == PayPeriod::Day)
        return std::nullopt;
    using namespace PeriodicMessages;
    const DayCountCaptions captions = period == PayPeriod::Fortnight
                                          ? DayCountCaptions{"Normal fortnight", "This fortnight"}
                                          : DayCountCaptions{"Normal work-week", "This work-week"};
    if (input.periodDays > input.normalDays)
        return CheckError{kIncorrectDays, periodLongerThanNormal(captions.normal, captions.current),
                          "cmdCalculate"};
    // Both counts divide the pay: a count of 0 would leave nothing to work out.
    if (input.normalDays <= 0)
        return CheckError{kIncorrectDays, dayCountNotPositive(captions.normal), "silgEdit21"};
    if (input.periodDays <= 0)
        return CheckError{kIncorrectDays, dayCountNotPositive(captions.current), "silgEdit22"};
    return std::nullopt;
}

} // namespace

ShortPeriodCheck::ShortPeriodCheck(PayPeriod period, const TaxYear2023& year)
    : m_period(period), m_rules(year) {
    if (period != PayPeriod::Fortnight && period != PayPeriod::Week && period != PayPeriod::Day)
        throw std::invalid_argument("ShortPeriodCheck: a fortnight, a week or a day");
}

CheckOutcome<ShortPeriodCheckResult> ShortPeriodCheck::calculate(const ShortPeriodCheckInput& input,
                                                                 const PeriodicSetup& setup) const {
    if (auto error = checkDayCounts(m_period, input))
        return *error;

    const PayItems& pay = input.pay;
    ShortPeriodCheckResult r;
    if (pay.employerMedical > 0 || pay.employeeMedical > 0)
        r.feesTaxCredit = m_rules.MedicalCreditForPeriod(m_period, input.beneficiaries);

    const double taxableTravel =
        m_rules.TaxableTravelAllowance(pay.travelAllowance, setup.taIncRate8020);
    const double remuneration = IncomeMeasures::fundRemuneration(pay, taxableTravel);
    r.allowableFundDeduction = m_rules.RetirementFundDeduction(
        pay.employerFund, pay.employeeFund, remuneration, m_rules.FundDeductionCap(m_period));

    const double regular =
        IncomeMeasures::regularTaxableIncome(pay, taxableTravel, r.allowableFundDeduction);
    PeriodTaxInput taxInput;
    taxInput.period = m_period;
    taxInput.regularIncome = regular;
    taxInput.bonus = pay.bonus;
    taxInput.age = pay.age;
    taxInput.days = input.periodDays;
    taxInput.normalDays = input.normalDays;
    r.periodTax = m_rules.PeriodTax(taxInput);
    r.taxLiability = r.periodTax.taxLiability;
    r.allowableFundDeductionWholeRand = Rounding::nearestRand(r.allowableFundDeduction);

    r.uifCeiling = m_rules.UifCeiling(m_period, setup.uifLimit);
    const UifAndLevy uif =
        UifAndLevy::of(m_rules, pay, taxableTravel, r.allowableFundDeduction, r.uifCeiling, setup);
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
