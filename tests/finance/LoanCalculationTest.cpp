#include "finance/LoanCalculation.h"
#include "common/Rounding.h"
#include "finance/LiteralSearches.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

LoanInput loanInput(LoanMode mode, double principal, double period, double rate, double repayment) {
    LoanInput input;
    input.mode = mode;
    input.loan = {principal, period, rate, repayment};
    return input;
}

double cents(double amount) {
    return Rounding::halfEven(amount, 2);
}

TEST(LoanCalc, MonthlyRepaymentOf100000Over240MonthsAt10PercentIs965_02) {
    const LoanResult result = LoanCalc(loanInput(LoanMode::MonthlyRepayment, 100000, 240, 10, 0));
    EXPECT_DOUBLE_EQ(cents(result.loan.repayment), 965.02);
    EXPECT_DOUBLE_EQ(cents(result.loan.totalRepayments()), 231605.19);
    EXPECT_DOUBLE_EQ(cents(result.loan.totalInterest()), 131605.19);
    EXPECT_FALSE(result.rateAboveLimit);
}

TEST(LoanCalc, AnyOfTheThreeInputsZeroSolvesToZeroInEveryMode) {
    struct Case {
        LoanMode mode;
        LoanFigures loan;
        double LoanFigures::*solved;
    };
    const Case cases[] = {
        {LoanMode::MonthlyRepayment, {0, 240, 10, 5}, &LoanFigures::repayment},
        {LoanMode::MonthlyRepayment, {100000, 0, 10, 5}, &LoanFigures::repayment},
        {LoanMode::MonthlyRepayment, {100000, 240, 0, 5}, &LoanFigures::repayment},
        {LoanMode::PrincipalAmount, {7, 0, 10, 965.02}, &LoanFigures::principal},
        {LoanMode::PrincipalAmount, {7, 240, 0, 965.02}, &LoanFigures::principal},
        {LoanMode::PrincipalAmount, {7, 240, 10, 0}, &LoanFigures::principal},
        {LoanMode::RepaymentPeriod, {0, 240, 10, 965.02}, &LoanFigures::period},
        {LoanMode::RepaymentPeriod, {100000, 240, 0, 965.02}, &LoanFigures::period},
        {LoanMode::RepaymentPeriod, {100000, 240, 10, 0.01}, &LoanFigures::period},
        {LoanMode::InterestRate, {0, 240, 3, 965.02}, &LoanFigures::rate},
        {LoanMode::InterestRate, {100000, 0, 3, 965.02}, &LoanFigures::rate},
        {LoanMode::InterestRate, {100000, 240, 3, 0}, &LoanFigures::rate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        LoanInput input;
        input.mode = c.mode;
        input.loan = c.loan;
        const LoanResult result = LoanCalc(input);
        EXPECT_EQ(result.loan.*c.solved, 0);
        EXPECT_FALSE(result.message.has_value());
    }
}

TEST(LoanCalc, PrincipalModeGivesThePresentValueOfTheRepayments) {
    const LoanResult result = LoanCalc(loanInput(LoanMode::PrincipalAmount, 0, 240, 10, 965.02));
    const double i = 10.0 / 1200;
    const double growth = std::pow(1 + i, 240);
    EXPECT_NEAR(result.loan.principal, 965.02 * (growth - 1) / (i * growth), 1e-8);
    EXPECT_DOUBLE_EQ(cents(result.loan.principal), 99999.83);
}

TEST(LoanCalc, PeriodModeLowersTheRepaymentByACentAndSearches) {
    LoanInput input = loanInput(LoanMode::RepaymentPeriod, 100000, 999, 10, 965.02);
    input.savedPrincipal = 4;
    const LoanResult result = LoanCalc(input);
    const auto walked = LiteralSearches::PER(100000, 10, 965.02 - 0.01);
    ASSERT_TRUE(walked.has_value());
    EXPECT_EQ(result.loan.period, 240);
    EXPECT_EQ(result.loan.period, walked->period);
    EXPECT_EQ(result.loan.repayment, walked->repayment);
    EXPECT_DOUBLE_EQ(cents(result.loan.repayment), 965.03);
    EXPECT_EQ(result.loan.principal, 100000);
    EXPECT_EQ(result.savedPrincipal, 100000);
}

TEST(LoanCalc, PeriodModeBeyond600MonthsShowsACentLessAtEveryCalculate) {
    LoanInput input = loanInput(LoanMode::RepaymentPeriod, 100000, 0, 10, 800);
    const LoanResult first = LoanCalc(input);
    EXPECT_EQ(first.loan.period, 0);
    EXPECT_DOUBLE_EQ(first.loan.repayment, 799.99);
    input.loan = first.loan;
    EXPECT_DOUBLE_EQ(LoanCalc(input).loan.repayment, 799.98);
    EXPECT_FALSE(first.message.has_value());
}

TEST(LoanCalc, PeriodModeWithARepaymentAboveAMonthsWorthEndsWithAMessage) {
    const LoanResult result = LoanCalc(loanInput(LoanMode::RepaymentPeriod, 1000, 12, 12, 2000));
    EXPECT_EQ(result.loan.period, 0);
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->title, "Incorrect Monthly Repayment!");
}

TEST(LoanCalc, RateModeFindsTheRateOnTheHundredthGridAndFlagsRatesAbove50) {
    struct Case {
        double principal, period, repayment;
        double rate;
        bool aboveLimit;
    };
    for (const Case c :
         {Case{100000, 240, 965.02, 9.99, false}, Case{100000, 240, 965.03, 10.0, false},
          Case{100000, 240, 400, 0, false},        // below principal / period
          Case{100000, 12, 10758.52, 50.0, false}, // exactly 50 is not above it
          Case{100000, 12, 10759.03, 50.01, true}, Case{100000, 12, 11000, 54.63, true}}) {
        SCOPED_TRACE(c.repayment);
        const LoanResult result =
            LoanCalc(loanInput(LoanMode::InterestRate, c.principal, c.period, 7, c.repayment));
        EXPECT_NEAR(result.loan.rate, c.rate, 1e-9);
        EXPECT_EQ(result.rateAboveLimit, c.aboveLimit);
        EXPECT_EQ(result.loan.rate, *LiteralSearches::Rate(c.principal, c.period, c.repayment));
    }
}

} // namespace
