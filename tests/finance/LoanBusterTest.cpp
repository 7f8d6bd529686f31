#include "finance/LoanBuster.h"
#include "finance/LoanFormulas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

LoanBusterInput busterInput(double principal, float rate, short period, double extra) {
    LoanBusterInput input;
    input.principal = principal;
    input.rate = rate;
    input.period = period;
    input.extraPayment = extra;
    return input;
}

TEST(LoanBuster, AnExtra500AMonthShortensTheLoanToTheWholeMonthsItRepays) {
    const LoanBusterResult result = calculateLoanBuster(busterInput(100000, 10, 240, 500));
    const double i = 10.0 / 1200;
    const double repayment = i * 100000 / (1 - std::pow(1 + i, -240));
    EXPECT_NEAR(result.repayment, repayment, 1e-9);
    EXPECT_NEAR(result.totalRepayments, repayment * 240, 1e-7);
    EXPECT_NEAR(result.totalInterest, repayment * 240 - 100000, 1e-7);

    // A spreadsheet's NPER for the lowered work repayment, cut to whole months.
    const double work = repayment + 499.99;
    const double nper = -std::log(1 - 100000 * i / work) / std::log(1 + i);
    const LoanWithExtraPayments& extra = result.withExtra;
    EXPECT_EQ(extra.newPeriod, static_cast<short>(std::floor(nper)));
    EXPECT_GE(LoanFormulas::PAMOUNT(extra.newPeriod, 10, extra.newRepayment), 100000);
    EXPECT_LT(LoanFormulas::PAMOUNT(extra.newPeriod, 10, extra.newRepayment - 0.01), 100000);
    EXPECT_EQ(result.extraPayment, extra.newRepayment - result.repayment);
    EXPECT_DOUBLE_EQ(extra.newTotalRepayments, extra.newRepayment * extra.newPeriod);
    EXPECT_DOUBLE_EQ(extra.newTotalInterest, extra.newTotalRepayments - 100000);
    EXPECT_DOUBLE_EQ(extra.totalSaving,
                     240 * result.repayment - extra.newPeriod * extra.newRepayment);
    EXPECT_GT(extra.totalSaving, 0);
    EXPECT_TRUE(result.withExtraRecalculated);
    EXPECT_EQ(result.workRepayment, extra.newRepayment);
    EXPECT_EQ(result.savedPrincipal, 100000);
}

TEST(LoanBuster, NoExtraPaymentSavesNothingAndKeepsTheTotals) {
    const LoanBusterResult result = calculateLoanBuster(busterInput(100000, 10, 240, 0));
    EXPECT_EQ(result.extraPayment, 0);
    EXPECT_EQ(result.withExtra.newPeriod, 240);
    EXPECT_EQ(result.withExtra.newTotalInterest, result.totalInterest);
    EXPECT_EQ(result.withExtra.newTotalRepayments, result.totalRepayments);
    EXPECT_EQ(result.withExtra.totalSaving, 0);
}

TEST(LoanBuster, AnExtraPaymentAboveTenRepaymentsKeepsThePreviousColumn) {
    LoanBusterInput input = busterInput(2000, 10, 12, 2000); // repayment about 175.83
    input.previous = {7, 300.5, 103.5, 2103.5, 12.25};
    const LoanBusterResult result = calculateLoanBuster(input);
    EXPECT_FALSE(result.withExtraRecalculated);
    EXPECT_EQ(result.extraPayment, 2000);
    EXPECT_EQ(result.withExtra.newPeriod, 7);
    EXPECT_EQ(result.withExtra.newRepayment, 300.5);
    EXPECT_EQ(result.withExtra.totalSaving, 12.25);
    EXPECT_FALSE(result.savedPrincipal.has_value());
    ASSERT_TRUE(result.message.has_value()) << "the extra payment was not used: say so";
    EXPECT_EQ(result.message->title, "Incorrect Extra Payment!");
    EXPECT_NE(result.message->text.find("was not used"), std::string::npos);
}

TEST(LoanBuster, WithoutARepaymentTheUnusedExtraNeedsNoMessage) {
    // A window opened afresh: the period is 0, so there is no loan to compare the extra with.
    const LoanBusterResult result = calculateLoanBuster(busterInput(100000, 10, 0, 500));
    EXPECT_FALSE(result.withExtraRecalculated);
    EXPECT_FALSE(result.message.has_value());
}

TEST(LoanBuster, NoPrincipalOrPeriodGivesNoRepaymentAndNoNegativeTotals) {
    for (const LoanBusterInput& input :
         {busterInput(0, 10, 240, 0), busterInput(100000, 10, 0, 0)}) {
        const LoanBusterResult result = calculateLoanBuster(input);
        EXPECT_EQ(result.repayment, 0);
        EXPECT_EQ(result.totalInterest, 0);
        EXPECT_EQ(result.totalRepayments, 0);
        EXPECT_EQ(result.withExtra.newTotalInterest, 0);
        EXPECT_EQ(result.withExtra.newTotalRepayments, 0);
    }
}

TEST(LoanBuster, ALoanOfNothingShowsNoNegativeCentWithExtraPayments) {
    // A fresh window (nothing typed), and a reopened one (its period starts at 0).
    for (const LoanBusterInput& input :
         {busterInput(0, 0, 0, 0), busterInput(100000, 10, 0, 0), busterInput(0, 10, 240, 0)}) {
        const LoanBusterResult result = calculateLoanBuster(input);
        EXPECT_EQ(result.withExtra.newRepayment, 0);
        EXPECT_EQ(result.extraPayment, 0);
        EXPECT_EQ(result.withExtra.newPeriod, 0);
        EXPECT_EQ(result.withExtra.totalSaving, 0);
    }
}

TEST(LoanBuster, AnExtraPaymentThatRepaysWithinAMonthEndsWithTheSearchsMessage) {
    const LoanBusterResult result = calculateLoanBuster(busterInput(1000, 12, 2, 5000));
    EXPECT_EQ(result.withExtra.newPeriod, 0);
    ASSERT_TRUE(result.message.has_value());
    EXPECT_EQ(result.message->title, "Incorrect Monthly Repayment!");
}

} // namespace

TEST(LoanBuster, ALoanWithoutInterestIsShortenedByTheExtraPayment) {
    // R1 000 000 over 240 months at 0 %: R4 166.67 a month; R833.33 more repays it in 200.
    const LoanBusterResult result = calculateLoanBuster(busterInput(1000000, 0, 240, 833.33));
    EXPECT_DOUBLE_EQ(result.repayment, 1000000.0 / 240);
    EXPECT_NEAR(result.totalInterest, 0, 1e-6);
    EXPECT_EQ(result.withExtra.newPeriod, 200);
    EXPECT_GE(result.withExtra.newRepayment * 200, 1000000);
    EXPECT_LT(result.withExtra.newTotalInterest, 200 * 0.01) << "less than the cents raised";
    EXPECT_FALSE(result.message.has_value());
}
