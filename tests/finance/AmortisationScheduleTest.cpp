/*
 * Checks the repayment schedules of a loan against figures worked out separately. Monthly rows are
 * compared with closed formulas, and the rows of full years with sums over the monthly ones. A
 * part year is closed from totals instead: it takes the capital and interest the full years left
 * over and ends on balance 0.
 */
#include "finance/AmortisationSchedule.h"
#include "finance/LoanFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The repayment is worked out from the same three figures, so a loan built here is consistent in
// itself.
LoanFigures loanOver(double months, double principal = 100000, double rate = 10) {
    return {principal, months, rate, LoanFormulas::RPAYMENT(principal, months, rate)};
}

TEST(MonthlySchedule, EachMonthMatchesASpreadsheetsBalanceInterestAndCapital) {
    // The spreadsheet way: interest is the month's rate on the balance brought forward, capital
    // the rest of the repayment, the balance after k months FV of the principal less FV of k
    // repayments.
    const LoanFigures loan = loanOver(25);
    const auto schedule = Amortisation::monthly(loan);
    ASSERT_TRUE(schedule.has_value());
    ASSERT_EQ(schedule->rows.size(), 25u);
    // The rate is a yearly percentage: 10 / 1200 is about 0.00833 a month.
    const double i = loan.rate / 1200;
    double capitalRepaid = 0;
    for (int k = 1; k <= 25; ++k) {
        SCOPED_TRACE(k);
        const AmortisationRow& row = schedule->rows[k - 1];
        // For k = 1 both powers are 1, which leaves the principal: the first month's interest is
        // 100000 * 0.00833, about 833.33.
        const double broughtForward = loan.principal * std::pow(1 + i, k - 1) -
                                      loan.repayment * (std::pow(1 + i, k - 1) - 1) / i;
        EXPECT_EQ(row.row, k);
        EXPECT_NEAR(row.interest, broughtForward * i, 1e-8);
        EXPECT_NEAR(row.capital, loan.repayment - broughtForward * i, 1e-8);
        // In the last month the difference is only a rounding remainder that may fall below 0, so
        // the balance is expected as a magnitude.
        EXPECT_NEAR(row.balance, std::fabs(broughtForward - row.capital), 1e-7);
        capitalRepaid += row.capital;
    }
    EXPECT_NEAR(schedule->rows.back().balance, 0, 1e-7);
    EXPECT_NEAR(capitalRepaid, loan.principal, 1e-7);
}

TEST(MonthlySchedule, UsesTheExactAnnuityNotTheStoredRepayment) {
    LoanFigures loan = loanOver(240);
    // The annuity is about 965.02, so a schedule built on this figure would miss the tolerance by
    // far.
    loan.repayment = 965.03; // as the period search leaves it
    const auto schedule = Amortisation::monthly(loan);
    ASSERT_TRUE(schedule.has_value());
    const AmortisationRow& first = schedule->rows.front();
    EXPECT_NEAR(first.capital + first.interest, LoanFormulas::RPAYMENT(100000, 240, 10), 1e-9);
}

TEST(MonthlySchedule, IsRefusedWithoutAPrincipalPeriodOrRepayment) {
    // Each loan has one figure at 0, and the answer is no schedule at all, not one without rows.
    for (const LoanFigures loan :
         {LoanFigures{0, 25, 10, 1}, LoanFigures{100000, 0, 10, 1}, LoanFigures{100000, 25, 10, 0}})
        EXPECT_FALSE(Amortisation::monthly(loan).has_value());
}

TEST(MonthlySchedule, ALoanWithoutInterestRepaysEvenSharesOfCapital) {
    // The repayment is divided out by hand, as the annuity formula would divide by a rate of 0.
    const LoanFigures loan{1000000, 240, 0, 1000000.0 / 240};
    const auto months = Amortisation::monthly(loan);
    ASSERT_TRUE(months.has_value());
    ASSERT_EQ(months->rows.size(), 240u);
    for (const AmortisationRow& row : months->rows) {
        EXPECT_DOUBLE_EQ(row.capital, 1000000.0 / 240);
        EXPECT_EQ(row.interest, 0);
    }
    // Index 119 is month 120, halfway through the 240.
    EXPECT_NEAR(months->rows[119].balance, 500000, 1e-6);
    EXPECT_NEAR(months->rows.back().balance, 0, 1e-6);
    const auto years = Amortisation::annual(loan);
    ASSERT_TRUE(years.has_value());
    ASSERT_EQ(years->rows.size(), 20u);
    EXPECT_NEAR(years->rows[0].capital, 50000, 1e-6);
    EXPECT_EQ(years->rows[0].interest, 0);
}

TEST(AnnualSchedule, TwentyFiveMonthsGiveTwoFullYearsAndAPartYearWithBalanceZero) {
    const LoanFigures loan = loanOver(25);
    const auto years = Amortisation::annual(loan);
    const auto months = Amortisation::monthly(loan);
    ASSERT_TRUE(years.has_value());
    ASSERT_EQ(years->rows.size(), 3u);
    EXPECT_EQ(years->fullYears, 2);
    // Status 2 means that the schedule ends in a part year; it is 1 when the months divide evenly
    // into years.
    EXPECT_EQ(years->status, 2);
    double fullYearsCapital = 0;
    double fullYearsInterest = 0;
    for (int year = 1; year <= 2; ++year) {
        double capital = 0;
        double interest = 0;
        // Year 2 covers months 13 to 24.
        for (int month = 12 * year - 11; month <= 12 * year; ++month) {
            capital += months->rows[month - 1].capital;
            interest += months->rows[month - 1].interest;
        }
        const AmortisationRow& row = years->rows[year - 1];
        EXPECT_EQ(row.row, year);
        // Exact equality holds because the months are added in the same order here; another order
        // could change the last bits.
        EXPECT_EQ(row.capital, capital);
        EXPECT_EQ(row.interest, interest);
        EXPECT_EQ(row.balance, months->rows[12 * year - 1].balance);
        fullYearsCapital += capital;
        fullYearsInterest += interest;
    }
    const AmortisationRow& partYear = years->rows[2];
    EXPECT_EQ(partYear.row, 3);
    EXPECT_EQ(partYear.balance, 0);
    EXPECT_DOUBLE_EQ(partYear.capital, loan.principal - fullYearsCapital);
    // 25 repayments less the principal make the interest of the whole loan; what the two full
    // years did not charge falls to month 25.
    EXPECT_DOUBLE_EQ(partYear.interest, loan.repayment * 25 - loan.principal - fullYearsInterest);
}

TEST(AnnualSchedule, AWholeNumberOfYearsHasNoPartYear) {
    const auto years = Amortisation::annual(loanOver(36));
    ASSERT_TRUE(years.has_value());
    EXPECT_EQ(years->rows.size(), 3u);
    EXPECT_EQ(years->status, 1);
    EXPECT_NEAR(years->rows.back().balance, 0, 1e-7);
}

TEST(AnnualSchedule, TheWindowRefusesTwelveMonthsOrLessButThePrintDoesNot) {
    EXPECT_FALSE(Amortisation::annual(loanOver(12)).has_value());
    const auto twelve = Amortisation::annualForPrint(loanOver(12));
    ASSERT_TRUE(twelve.has_value());
    ASSERT_EQ(twelve->rows.size(), 1u);
    EXPECT_EQ(twelve->status, 1);
    EXPECT_EQ(twelve->fullYears, 1);

    // With no full year before it, the part year is row 1 and carries the whole principal and all
    // the interest.
    const LoanFigures fiveMonths = loanOver(5);
    const auto part = Amortisation::annualForPrint(fiveMonths);
    ASSERT_TRUE(part.has_value());
    ASSERT_EQ(part->rows.size(), 1u);
    EXPECT_EQ(part->status, 2);
    EXPECT_EQ(part->fullYears, 0);
    EXPECT_EQ(part->rows[0].row, 1);
    EXPECT_EQ(part->rows[0].capital, fiveMonths.principal);
    EXPECT_EQ(part->rows[0].interest, fiveMonths.repayment * 5 - fiveMonths.principal);
    EXPECT_EQ(part->rows[0].balance, 0);
}

} // namespace
