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

TEST(LoanCalc, NoPrincipalOrRepaymentSolvesToZeroInEveryMode) {
    struct Case {
        LoanMode mode;
        LoanFigures loan;
        double LoanFigures::*solved;
    };
    const Case cases[] = {
        {LoanMode::MonthlyRepayment, {0, 240, 10, 5}, &LoanFigures::repayment},
        {LoanMode::PrincipalAmount, {7, 240, 10, 0}, &LoanFigures::principal},
        {LoanMode::RepaymentPeriod, {0, 240, 10, 965.02}, &LoanFigures::period},
        {LoanMode::InterestRate, {0, 240, 3, 965.02}, &LoanFigures::rate},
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

TEST(LoanCalc, ALoanWithoutInterestIsSolvedInEveryMode) {
    struct Case {
        LoanMode mode;
        LoanFigures loan;
        double LoanFigures::*solved;
        double expected;
    };
    const Case cases[] = {
        {LoanMode::MonthlyRepayment,
         {1000000, 240, 0, 0},
         &LoanFigures::repayment,
         1000000.0 / 240},
        {LoanMode::PrincipalAmount, {0, 240, 0, 965.02}, &LoanFigures::principal, 965.02 * 240},
        // 965.01 a month leaves part of the loan after 103 months: the repayment is raised to
        // the cent that repays it in 103.
        {LoanMode::RepaymentPeriod, {100000, 0, 0, 965.02}, &LoanFigures::period, 103},
        {LoanMode::RepaymentPeriod, {1000000, 0, 0, 4166.67}, &LoanFigures::period, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const LoanResult result = LoanCalc({c.mode, c.loan, 0});
        EXPECT_NEAR(result.loan.*c.solved, c.expected, 1e-6);
        EXPECT_FALSE(result.message.has_value());
    }
    EXPECT_DOUBLE_EQ(
        cents(LoanCalc({LoanMode::RepaymentPeriod, {100000, 0, 0, 965.02}, 0}).loan.repayment),
        970.88);
    EXPECT_DOUBLE_EQ(
        cents(LoanCalc({LoanMode::MonthlyRepayment, {1000000, 240, 0, 0}, 0}).loan.repayment),
        4166.67);
}

TEST(LoanCalc, FiguresThatAreNoLoanAreRefusedWithTheFieldToTypeAgain) {
    struct Case {
        LoanMode mode;
        LoanFigures loan;
        const char* title;
        const char* text;
        const char* field;
    };
    const char* const period = "Incorrect Period!";
    const char* const repayment = "Incorrect Monthly Repayment!";
    const char* const neverRepaid =
        "The monthly repayment is not more than one month's interest: the loan is never repaid";
    const Case cases[] = {
        {LoanMode::MonthlyRepayment,
         {100000, 0, 10, 5},
         period,
         "The period must be at least 1 month",
         "period"},
        {LoanMode::MonthlyRepayment,
         {100000, 0, 0, 5},
         period,
         "The period must be at least 1 month",
         "period"},
        {LoanMode::PrincipalAmount,
         {7, 0, 10, 965.02},
         period,
         "The period must be at least 1 month",
         "period"},
        {LoanMode::InterestRate,
         {100000, 0, 3, 965.02},
         period,
         "The period must be at least 1 month",
         "period"},
        {LoanMode::MonthlyRepayment,
         {-5000, 240, 10, 0},
         "Incorrect Principal Amount!",
         "The principal amount cannot be negative",
         "principal"},
        {LoanMode::PrincipalAmount,
         {0, 240, 10, -50},
         repayment,
         "The monthly repayment cannot be negative",
         "repayment"},
        // A month's interest on 100 000 at 10 % is 833.33: no less a repayment brings the
        // balance down.
        {LoanMode::RepaymentPeriod, {100000, 0, 10, 800}, repayment, neverRepaid, "repayment"},
        {LoanMode::RepaymentPeriod, {100000, 0, 10, 833.34}, repayment, neverRepaid, "repayment"},
        {LoanMode::RepaymentPeriod, {100000, 0, 10, 0.01}, repayment, neverRepaid, "repayment"},
        {LoanMode::RepaymentPeriod,
         {100000, 0, 10, 834},
         repayment,
         "The monthly repayment does not repay the principal within 600 months",
         "repayment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LoanResult result = LoanCalc({c.mode, c.loan, 0});
        ASSERT_TRUE(result.message.has_value());
        EXPECT_EQ(result.message->title, c.title);
        EXPECT_EQ(result.message->text, c.text);
        EXPECT_EQ(result.message->field, c.field);
        EXPECT_EQ(result.loan.principal,
                  c.mode == LoanMode::PrincipalAmount ? 0 : c.loan.principal);
        EXPECT_EQ(result.loan.repayment,
                  c.mode == LoanMode::MonthlyRepayment ? 0 : c.loan.repayment)
            << "the typed repayment stays as typed";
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

TEST(LoanCalc, PeriodModeBeyond600MonthsKeepsTheRepaymentAtEveryCalculate) {
    LoanInput input = loanInput(LoanMode::RepaymentPeriod, 100000, 0, 10, 834);
    const LoanResult first = LoanCalc(input);
    EXPECT_EQ(first.loan.period, 0);
    EXPECT_DOUBLE_EQ(first.loan.repayment, 834);
    input.loan = first.loan;
    EXPECT_DOUBLE_EQ(LoanCalc(input).loan.repayment, 834) << "never a cent lower unseen";
    EXPECT_TRUE(first.message.has_value());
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
