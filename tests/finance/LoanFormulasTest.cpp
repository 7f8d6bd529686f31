#include "finance/LoanFormulas.h"
#include "common/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A spreadsheet's PMT and PV for a loan paid in arrears, written the other way round from the
// calculator's formulas: PMT = P i (1 + i)^n / ((1 + i)^n - 1), PV = A ((1 + i)^n - 1) /
// (i (1 + i)^n).
double spreadsheetPmt(double annualRate, double months, double principal) {
    const double i = annualRate / 1200;
    const double growth = std::pow(1 + i, months);
    return principal * i * growth / (growth - 1);
}

double spreadsheetPv(double annualRate, double months, double repayment) {
    const double i = annualRate / 1200;
    const double growth = std::pow(1 + i, months);
    return repayment * (growth - 1) / (i * growth);
}

TEST(LoanFormulas, HundredThousandOverTwentyYearsAtTenPercentIsRepaidAt965_02) {
    const double repayment = LoanFormulas::RPAYMENT(100000, 240, 10);
    EXPECT_DOUBLE_EQ(Rounding::halfEven(repayment, 2), 965.02);
    EXPECT_NEAR(repayment, spreadsheetPmt(10, 240, 100000), 1e-9);
}

TEST(LoanFormulas, RepaymentAndPresentValueAgreeWithASpreadsheet) {
    struct Case {
        double principal, months, rate;
    };
    for (const Case c : {Case{100000, 240, 10}, Case{1500000, 360, 11.75}, Case{2500, 1, 18},
                         Case{50000, 600, 0.5}, Case{75000, 13, 49.999}}) {
        SCOPED_TRACE(c.months);
        const double repayment = LoanFormulas::RPAYMENT(c.principal, c.months, c.rate);
        EXPECT_NEAR(repayment, spreadsheetPmt(c.rate, c.months, c.principal), 1e-9 * repayment);
        const double presentValue = LoanFormulas::PAMOUNT(c.months, c.rate, repayment);
        EXPECT_NEAR(presentValue, spreadsheetPv(c.rate, c.months, repayment), 1e-8);
        EXPECT_NEAR(presentValue, c.principal, 1e-8);
    }
}

TEST(LoanFormulas, NoPrincipalPeriodOrRepaymentGivesZero) {
    EXPECT_EQ(LoanFormulas::RPAYMENT(0, 240, 10), 0);
    EXPECT_EQ(LoanFormulas::RPAYMENT(100000, 0, 10), 0);
    EXPECT_EQ(LoanFormulas::RPAYMENT(100000, 0, 0), 0) << "no division by a period of 0";
    EXPECT_EQ(LoanFormulas::PAMOUNT(0, 10, 965.02), 0);
    EXPECT_EQ(LoanFormulas::PAMOUNT(240, 10, 0), 0);
}

TEST(LoanFormulas, ALoanWithoutInterestIsRepaidByEvenShares) {
    // R1 000 000 over 240 months at 0 %: R4 166.67 a month, and the months give it back.
    EXPECT_DOUBLE_EQ(LoanFormulas::RPAYMENT(1000000, 240, 0), 1000000.0 / 240);
    EXPECT_DOUBLE_EQ(LoanFormulas::PAMOUNT(240, 0, 4166.67), 4166.67 * 240);
    EXPECT_EQ(LoanFormulas::firstMonthInterest(1000000, 0), 0);
    // The annuity formulas come down to the same figures as the rate falls towards 0.
    EXPECT_NEAR(LoanFormulas::RPAYMENT(1000000, 240, 1e-7), 1000000.0 / 240, 1e-3);
}

} // namespace
