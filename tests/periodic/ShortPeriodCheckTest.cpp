/*
 * Checks the tax, medical credits, UIF, levy and fund deduction for a fortnight, a week and a day
 * against worked figures. The tests take the load values of a period, change a few fields, run the
 * check and compare the result. The figures rest on 26 fortnights, 52 weeks and 260 days a year:
 * pay is scaled up to a year, taxed, and the tax scaled back. The last part covers refusals for
 * impossible day counts and the exception for other pay periods.
 */
#include "periodic/ShortPeriodCheck.h"

#include "CheckTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Reports a refusal as a failure with its own text and then returns an empty result, so the
// caller's comparisons can run without reading a result that is not there. Tests that expect a
// refusal call the check directly.
ShortPeriodCheckResult calculate(PayPeriod period, const ShortPeriodCheckInput& input,
                                 const PeriodicSetup& setup = PeriodicSetup{}) {
    const auto outcome = ShortPeriodCheck{period}.calculate(input, setup);
    EXPECT_TRUE(outcome.ok()) << (outcome.ok() ? "" : outcome.refusal().text);
    return outcome.ok() ? outcome.result() : ShortPeriodCheckResult{};
}

// The default age of 40 is below 65, so the basic rebate of 16 425 applies. Starting from the load
// values gives valid day counts.
ShortPeriodCheckInput salaryOf(PayPeriod period, double salary, short age = 40) {
    ShortPeriodCheckInput input = ShortPeriodCheckInput::loadValues(period);
    input.pay.salary = salary;
    input.pay.age = age;
    return input;
}

} // namespace

TEST(ShortPeriodCheck, LoadValuesOfTheDayCounts) {
    EXPECT_EQ(ShortPeriodCheckInput::loadValues(PayPeriod::Fortnight).normalDays, 14);
    EXPECT_EQ(ShortPeriodCheckInput::loadValues(PayPeriod::Fortnight).periodDays, 14);
    EXPECT_EQ(ShortPeriodCheckInput::loadValues(PayPeriod::Week).normalDays, 7);
    EXPECT_EQ(ShortPeriodCheckInput::loadValues(PayPeriod::Week).periodDays, 7);
    const ShortPeriodCheckResult r =
        calculate(PayPeriod::Fortnight, ShortPeriodCheckInput::loadValues(PayPeriod::Fortnight));
    // Without pay the rebate exceeds the tax, and the liability stops at 0 instead of turning
    // negative.
    EXPECT_DOUBLE_EQ(r.taxLiability, 0);
}

TEST(ShortPeriodCheck, WeeklyWorkedExample) {
    const ShortPeriodCheckResult r = calculate(PayPeriod::Week, salaryOf(PayPeriod::Week, 10000));
    // 10 000 x 52. The tax on 520 000 is 127 030; less the rebate of 16 425 that leaves 110 605,
    // and a week's share of it is 2 127.02.
    EXPECT_DOUBLE_EQ(r.periodTax.annualEquivalent, 520000);
    EXPECT_NEAR(r.taxLiability, 2127.02, 0.005);
}

TEST(ShortPeriodCheck, DailyWorkedExample) {
    const ShortPeriodCheckResult r = calculate(PayPeriod::Day, salaryOf(PayPeriod::Day, 1000));
    // 1 000 x 260. After the rebate 33 095 of tax remains for the year, and divided by 260 that is
    // 127.29.
    EXPECT_DOUBLE_EQ(r.periodTax.annualEquivalent, 260000);
    EXPECT_NEAR(r.taxLiability, 127.29, 0.005);
}

TEST(ShortPeriodCheck, ShortFortnightIsAnnualisedByItsDays) {
    ShortPeriodCheckInput input = salaryOf(PayPeriod::Fortnight, 10000);
    input.periodDays = 10;
    const ShortPeriodCheckResult r = calculate(PayPeriod::Fortnight, input);
    // With 10 of 14 days paid, the year counts as 36.4 such periods instead of 26, which gives 364
    // 000.
    EXPECT_DOUBLE_EQ(r.periodTax.annualEquivalent, 10000 * (26.0 * 14 / 10));
    // Tax on 364 000: 73 726 + 31 % of 10 900 = 77 105, less the rebate.
    EXPECT_NEAR(r.taxLiability, (77105.0 - 16425) / 26 * 10 / 14, 1e-6);
}

// The salary alone is 26 000 a year, below the 91 250 where tax starts, and the bonus is not
// annualised with it.
TEST(ShortPeriodCheck, LowEarnerStillPaysTaxOnAFortnightsBonus) {
    ShortPeriodCheckInput input = salaryOf(PayPeriod::Fortnight, 1000);
    input.pay.bonus = 10000;
    const ShortPeriodCheckResult r = calculate(PayPeriod::Fortnight, input);
    EXPECT_LT(r.periodTax.annualEquivalent, 16425 / 0.18);
    // The unused rebate is set against the tax on the bonus: (4 680 - 16 425) / 26 is -451.73,
    // plus 18 % of 10 000 makes 1 348.27. Raising the negative part to 0 first would give 1 800.
    EXPECT_NEAR(r.taxLiability, (4680.0 - 16425) / 26 + 1800, 1e-9);
}

TEST(ShortPeriodCheck, MedicalCreditsOfThePeriod) {
    ShortPeriodCheckInput day = salaryOf(PayPeriod::Day, 1000);
    day.beneficiaries = 3;
    day.pay.employerMedical = 100;
    // Three beneficiaries give 694 + 234 = 928 a month, and 928 x 12 / 260 = 42.83.
    EXPECT_NEAR(calculate(PayPeriod::Day, day).feesTaxCredit, 42.83, 0.005);
    day.beneficiaries = 20;
    // The first two count for 694 and the other 18 for 234 each, 4 906 a month, so a large family
    // is not capped.
    EXPECT_DOUBLE_EQ(calculate(PayPeriod::Day, day).feesTaxCredit, (694.0 + 18 * 234) * 12 / 260);

    ShortPeriodCheckInput week = salaryOf(PayPeriod::Week, 5000);
    week.beneficiaries = 3;
    week.pay.employeeMedical = 500;
    // The month's 928 x 12 / 52 and x 12 / 26, the law's share (a quarter and a half before:
    // 232 and 464).
    EXPECT_NEAR(calculate(PayPeriod::Week, week).feesTaxCredit, 214.15, 0.005);
    ShortPeriodCheckInput fortnight = salaryOf(PayPeriod::Fortnight, 5000);
    fortnight.beneficiaries = 3;
    fortnight.pay.employeeMedical = 500;
    EXPECT_NEAR(calculate(PayPeriod::Fortnight, fortnight).feesTaxCredit, 428.31, 0.005);
    fortnight.pay.employeeMedical = 0;
    // Three beneficiaries but no contribution from either side: without a contribution there is no
    // credit.
    EXPECT_DOUBLE_EQ(calculate(PayPeriod::Fortnight, fortnight).feesTaxCredit, 0);
}

TEST(ShortPeriodCheck, UifOnTheCeilingOfTheFortnight) {
    const ShortPeriodCheckResult r =
        calculate(PayPeriod::Fortnight, salaryOf(PayPeriod::Fortnight, 10000),
                  CheckTestSupport::setupWithUifLimit(15000));
    // The setup's limit is monthly, so it is converted: 15 000 x 12 / 26. The salary of 10 000
    // lies above it, and UIF is 1 % of the ceiling, 69.23.
    EXPECT_NEAR(r.uifCeiling, 6923.08, 0.005);
    EXPECT_DOUBLE_EQ(r.employeeUif, 15000.0 * 12 / 26 / 100);
    EXPECT_DOUBLE_EQ(r.employerUif, r.employeeUif);
    EXPECT_DOUBLE_EQ(r.skillsLevy, 100); // the levy is never capped
}

TEST(ShortPeriodCheck, EmployeeAndEmployerUifKeepTheirOwnRates) {
    // High enough to stay out of the way: even for a day the ceiling is 30 000 x 12 / 260 = 1
    // 384.62, above the salary of 1 000, so the rates apply to all of it.
    PeriodicSetup setup = CheckTestSupport::setupWithUifLimit(30000);
    setup.employeeUIF = 1;
    setup.employerUIF = 2;
    for (PayPeriod period : {PayPeriod::Fortnight, PayPeriod::Week, PayPeriod::Day}) {
        const ShortPeriodCheckResult r = calculate(period, salaryOf(period, 1000), setup);
        EXPECT_DOUBLE_EQ(r.employeeUif, 10) << int(period);
        EXPECT_DOUBLE_EQ(r.employerUif, 20) << int(period);
    }
}

TEST(ShortPeriodCheck, FundDeductionCapOfTheDay) {
    ShortPeriodCheckInput input = salaryOf(PayPeriod::Day, 20000);
    input.pay.employeeFund = 5000;
    const ShortPeriodCheckResult r = calculate(PayPeriod::Day, input);
    // The year's limit of 350 000 shared over 260 days is 1 346.15, so most of the 5 000 paid in
    // is not deductible.
    EXPECT_DOUBLE_EQ(r.allowableFundDeduction, 350000.0 / 260);
    EXPECT_DOUBLE_EQ(r.allowableFundDeductionWholeRand, 1346);
    // The levy base is reduced by the exact cap and not by the whole rand figure of 1 346.
    EXPECT_DOUBLE_EQ(r.skillsLevy, (20000 - 350000.0 / 260) / 100);
}

// One person's pay and medical data with the four figures expected from it. The name becomes part
// of the test name, so it may contain letters, digits and underscores and must be unique.
struct CreditCase {
    const char* name;
    PayPeriod period;
    short age;
    double salary;
    double employerMedical;
    double employeeMedical;
    short beneficiaries;
    double feesTaxCredit;
    double additionalCredit;
    double taxLiability;
    double totalTaxDeduction;
};

class MedicalCredits : public ::testing::TestWithParam<CreditCase> {};

TEST_P(MedicalCredits, ComeOffTheTaxOfThePeriod) {
    const CreditCase& c = GetParam();
    ShortPeriodCheckInput input = salaryOf(c.period, c.salary, c.age);
    input.pay.employerMedical = c.employerMedical;
    input.pay.employeeMedical = c.employeeMedical;
    input.beneficiaries = c.beneficiaries;
    const ShortPeriodCheckResult r = calculate(c.period, input);
    EXPECT_NEAR(r.feesTaxCredit, c.feesTaxCredit, 1e-9);
    EXPECT_NEAR(r.additionalCredit, c.additionalCredit, 1e-9);
    EXPECT_NEAR(r.taxLiability, c.taxLiability, 1e-9);
    // The total is the liability less both credits, but not below 0. In the day case 2 655 / 260 =
    // 10.21 of tax meets a fees credit of 42.83, so nothing is left.
    EXPECT_NEAR(r.totalTaxDeduction, c.totalTaxDeduction, 1e-9);
}

// From 65 the rebate is 16 425 + 9 000 and the additional credit is (contributions - 3 x the
// period's fees credit) x 0.333; the employer's contribution is also income. The period's fees
// credit is the month's x 12 / 52 or x 12 / 26 (it was a quarter and a half of it: 232 and 347
// here, with additional credits of 304 x 0.333 and 959 x 0.333).
INSTANTIATE_TEST_SUITE_P(
    PayPeriods, MedicalCredits,
    ::testing::Values(
        // 928 x 12 / 52 = 214.1538...; 1 000 - 3 x 214.1538... = 357.5385...
        CreditCase{"week_employee_contribution", PayPeriod::Week, 66, 10000, 0, 1000, 3,
                   11136.0 / 52, (1000 - 33408.0 / 52) * 0.333, 101605.0 / 52,
                   101605.0 / 52 - 11136.0 / 52 - (1000 - 33408.0 / 52) * 0.333},
        // 694 x 12 / 26 = 320.3077...; 2 000 - 3 x 320.3077... = 1 039.0769...
        CreditCase{"fortnight_employer_contribution", PayPeriod::Fortnight, 65, 20000, 2000, 0, 2,
                   8328.0 / 26, (2000 - 24984.0 / 26) * 0.333, 120325.0 / 26,
                   120325.0 / 26 - 8328.0 / 26 - (2000 - 24984.0 / 26) * 0.333},
        CreditCase{"day_credits_above_the_tax_leave_nothing", PayPeriod::Day, 70, 600, 0, 500, 3,
                   928.0 * 12 / 260, (500 - 3 * 928.0 * 12 / 260) * 0.333, 2655.0 / 260, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A pair of day counts that must be refused, with the message and the field the refusal points to:
// "dayCounts" when the two contradict each other, otherwise the one that is too small.
struct DayCountCase {
    const char* name;
    PayPeriod period;
    int normalDays;
    int periodDays;
    const char* text;
    const char* focus;
};

class DayCounts : public ::testing::TestWithParam<DayCountCase> {};

TEST_P(DayCounts, RefuseToCalculate) {
    const DayCountCase& c = GetParam();
    ShortPeriodCheckInput input = salaryOf(c.period, 10000);
    input.normalDays = c.normalDays;
    input.periodDays = c.periodDays;
    const auto outcome = ShortPeriodCheck{c.period}.calculate(input, PeriodicSetup{});
    // Fatal, since there is no refusal to read if the check went through.
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.refusal().title, "Incorrect Number of Days");
    EXPECT_EQ(outcome.refusal().text, c.text);
    EXPECT_EQ(outcome.refusal().field, c.focus);
}

// With both counts at 0 the message is about the normal days, so that count is tested before the
// other. Equal counts are accepted, as the load values of 14 and 14 show.
INSTANTIATE_TEST_SUITE_P(
    PayPeriods, DayCounts,
    ::testing::Values(
        DayCountCase{"fortnight_15_of_14", PayPeriod::Fortnight, 14, 15,
                     "The number of 'Normal fortnight' days must be = to or larger than 'This "
                     "fortnight'.",
                     "dayCounts"},
        DayCountCase{"week_8_of_7", PayPeriod::Week, 7, 8,
                     "The number of 'Normal work-week' days must be = to or larger than 'This "
                     "work-week'.",
                     "dayCounts"},
        DayCountCase{"fortnight_0_days", PayPeriod::Fortnight, 14, 0,
                     "The number of 'This fortnight' days must be larger than 0.", "periodDays"},
        DayCountCase{"fortnight_both_0", PayPeriod::Fortnight, 0, 0,
                     "The number of 'Normal fortnight' days must be larger than 0.", "normalDays"},
        DayCountCase{"week_0_days", PayPeriod::Week, 7, 0,
                     "The number of 'This work-week' days must be larger than 0.", "periodDays"},
        DayCountCase{"week_negative_days", PayPeriod::Week, 7, -2,
                     "The number of 'This work-week' days must be larger than 0.", "periodDays"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts of 0 and 9 would be refused for a fortnight or a week. The day check has no use for them
// and must not look at them.
TEST(ShortPeriodCheck, DailyCheckIgnoresDayCounts) {
    ShortPeriodCheckInput input = salaryOf(PayPeriod::Day, 1000);
    input.normalDays = 0;
    input.periodDays = 9;
    EXPECT_TRUE(ShortPeriodCheck{PayPeriod::Day}.calculate(input, PeriodicSetup{}).ok());
}

// The constructor itself throws, so a check for a month or a year can't exist and calculate needs
// no case for them.
TEST(ShortPeriodCheck, OnlyForFortnightsWeeksAndDays) {
    EXPECT_THROW(ShortPeriodCheck{PayPeriod::Month}, std::invalid_argument);
    EXPECT_THROW(ShortPeriodCheck{PayPeriod::Annual}, std::invalid_argument);
}
