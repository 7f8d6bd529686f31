// Which pay item enters which measure of the five period checks: the remuneration that limits
// the retirement fund deduction, the regular income that is annualised (the bonus is added
// whole), the UIF base, the skills levy base, and which items earn the medical scheme fees tax
// credit. Each row adds one item of R1 000 to a salary of R2 000 and an employee's fund
// contribution of R2 000 that is always above the 27.5 % limit, so the deduction shows the
// remuneration the check used.
#include "periodic/AnnualCheck.h"
#include "periodic/MonthlyCheck.h"
#include "periodic/ShortPeriodCheck.h"

#include <gtest/gtest.h>

namespace {

/// What the test reads back from any of the five checks.
struct Measures {
    double fundDeduction = 0;
    double annualEquivalent = 0;
    double uifBase = 0;    ///< the annual check has no UIF
    double skillsLevy = 0; ///< nor a skills levy
    double feesTaxCredit = 0;
};

struct PeriodCase {
    PayPeriod period;
    double annualisingFactor; ///< for the load values' whole period
    double creditForOne;      ///< fees tax credit of one beneficiary (every month for Annual)
};

const PeriodCase kPeriods[] = {
    {PayPeriod::Annual, 1, 12 * 347.0},
    {PayPeriod::Month, 12, 347},
    // A fortnight's and a week's credit: the month's x 12 / 26 and x 12 / 52 (the law's share,
    // where a half and a quarter of it stood before).
    {PayPeriod::Fortnight, 26, 347.0 * 12 / 26},
    {PayPeriod::Week, 52, 347.0 * 12 / 52},
    {PayPeriod::Day, 260, 347.0 * 12 / 260},
};

template <typename Result, typename Outcome> Result resultOf(const Outcome& outcome) {
    EXPECT_TRUE(outcome.ok()) << (outcome.ok() ? "" : outcome.refusal().text);
    return outcome.ok() ? outcome.result() : Result{};
}

Measures measure(PayPeriod period, const PayItems& pay, double inclusionRate) {
    PeriodicSetup setup;
    setup.taIncRate8020 = inclusionRate;
    setup.uifLimit = 1e9; // no base reaches the ceiling: UIF shows the whole base
    setup.skillLevy = 1;
    if (period == PayPeriod::Annual) {
        AnnualCheckInput input;
        input.pay = pay;
        input.beneficiariesByMonth.fill(1);
        const auto r = resultOf<AnnualCheckResult>(AnnualCheck{}.calculate(input, setup));
        return {r.allowableFundDeduction, r.periodTax.annualEquivalent, 0, 0, r.feesTaxCredit};
    }
    if (period == PayPeriod::Month) {
        MonthlyCheckInput input; // all of March
        input.pay = pay;
        input.beneficiaries = 1;
        const auto r = resultOf<MonthlyCheckResult>(MonthlyCheck{}.calculate(input, setup));
        return {r.allowableFundDeduction, r.periodTax.annualEquivalent, r.uifBase, r.skillsLevy,
                r.feesTaxCredit};
    }
    ShortPeriodCheckInput input = ShortPeriodCheckInput::loadValues(period);
    input.pay = pay;
    input.beneficiaries = 1;
    const auto r =
        resultOf<ShortPeriodCheckResult>(ShortPeriodCheck{period}.calculate(input, setup));
    return {r.allowableFundDeduction, r.periodTax.annualEquivalent, r.uifBase, r.skillsLevy,
            r.feesTaxCredit};
}

struct MeasureCase {
    const char* name;
    double PayItems::*item; ///< the item of R1 000 added; null for the salary alone
    double inclusionRate;
    double fundDeduction; ///< 27.5 % of the remuneration
    double regularIncome; ///< before annualising
    double uifBase;
    double levyBase; ///< UIF base - fund deduction + commissions
    bool earnsCredit;
};

class IncomeMeasures : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(IncomeMeasures, EachItemEntersItsMeasuresInEveryCheck) {
    const MeasureCase& c = GetParam();
    PayItems pay;
    pay.age = 40;
    pay.salary = 2000;
    pay.employeeFund = 2000;
    if (c.item)
        pay.*c.item += 1000;
    for (const PeriodCase& p : kPeriods) {
        SCOPED_TRACE("pay period " + std::to_string(static_cast<int>(p.period)));
        const Measures m = measure(p.period, pay, c.inclusionRate);
        EXPECT_NEAR(m.fundDeduction, c.fundDeduction, 1e-9);
        EXPECT_NEAR(m.annualEquivalent, c.regularIncome * p.annualisingFactor + pay.bonus, 1e-6);
        EXPECT_NEAR(m.feesTaxCredit, c.earnsCredit ? p.creditForOne : 0, 1e-9);
        if (p.period == PayPeriod::Annual)
            continue;
        EXPECT_NEAR(m.uifBase, c.uifBase, 1e-9);
        EXPECT_NEAR(m.skillsLevy, c.levyBase / 100, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PeriodChecks, IncomeMeasures,
    ::testing::Values(MeasureCase{"salary_alone", nullptr, 0.8, 550, 1450, 2000, 1450, false},
                      MeasureCase{"employer_medical_is_a_fringe_benefit",
                                  &PayItems::employerMedical, 0.8, 825, 2175, 3000, 2175, true},
                      MeasureCase{"employee_medical_only_earns_the_credit",
                                  &PayItems::employeeMedical, 0.8, 550, 1450, 2000, 1450, true},
                      MeasureCase{"employer_fund_is_a_fringe_benefit", &PayItems::employerFund, 0.8,
                                  825, 2175, 3000, 2175, false},
                      MeasureCase{"commissions_outside_uif_inside_the_levy", &PayItems::commissions,
                                  0.8, 825, 2175, 2000, 2175, false},
                      MeasureCase{"bonus_in_remuneration_and_uif_not_annualised", &PayItems::bonus,
                                  0.8, 825, 1175, 3000, 2175, false},
                      MeasureCase{"travel_allowance_at_80", &PayItems::travelAllowance, 0.8, 770,
                                  2030, 2800, 2030, false},
                      MeasureCase{"travel_allowance_at_20", &PayItems::travelAllowance, 0.2, 605,
                                  1595, 2200, 1595, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
