#include "finance/PeriodSearch.h"
#include "finance/LiteralSearches.h"
#include "finance/LoanFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

void expectSameAsTheWalk(double principal, double rate, double repayment) {
    const auto walked = LiteralSearches::PER(principal, rate, repayment);
    ASSERT_TRUE(walked.has_value());
    const PeriodSearchResult found = LoanSearch::PER(principal, rate, repayment);
    EXPECT_EQ(found.period, walked->period);
    EXPECT_EQ(found.repayment, walked->repayment);
    EXPECT_FALSE(found.message.has_value());
}

TEST(PeriodSearch, SameAnswerAsTheMonthByMonthAndCentByCentWalk) {
    struct Case {
        double principal, rate, repayment;
    };
    for (const Case c : {
             Case{100000, 10, 965.01},  // twenty years, raised back a few cents
             Case{100000, 10, 1500},    // a shorter period, raised some rand
             Case{250000, 0.001, 420},  // a tiny rate: months walked one by one
             Case{100000, 10, 799.99},  // beyond 600 months
             Case{5000, 24, 2600},      // two months
             Case{1000000, 10, 600000}, // one month: raised over four hundred thousand rand
             Case{-5000, 10, 100},      // a negative principal: one cent raised on no months
             Case{100000, 10, -50},     // a negative repayment never reaches the principal
             Case{1000000, 0, 4166.66}, // no interest: 240 months, raised a cent
             Case{100000, 0, 965.01},   // no interest: 103 months, raised to 970.88
         }) {
        SCOPED_TRACE(testing::Message() << c.principal << " " << c.rate << " " << c.repayment);
        expectSameAsTheWalk(c.principal, c.rate, c.repayment);
    }
}

TEST(PeriodSearch, SameAnswerAsTheWalkForThousandsOfRandomLoans) {
    std::mt19937_64 random(20230301);
    std::uniform_real_distribution<double> principal(1000, 200000);
    std::uniform_int_distribution<int> months(2, 600);
    std::uniform_int_distribution<int> rateThousandths(1, 50000);
    std::uniform_real_distribution<double> scale(0.9, 1.2);
    for (int loan = 0; loan < 3000; ++loan) {
        const double amount = std::round(principal(random) * 100) / 100;
        const double rate = rateThousandths(random) / 1000.0;
        const double typed =
            std::round(LoanFormulas::RPAYMENT(amount, months(random), rate) * scale(random) * 100) /
            100;
        SCOPED_TRACE(testing::Message() << amount << " " << rate << " " << typed);
        expectSameAsTheWalk(amount, rate, typed - 0.01);
    }
}

TEST(PeriodSearch, ZeroInputsGiveNoPeriod) {
    for (const auto& [principal, rate, repayment] :
         {std::tuple{0.0, 10.0, 965.01}, std::tuple{100000.0, 10.0, 0.0}}) {
        const PeriodSearchResult found = LoanSearch::PER(principal, rate, repayment);
        EXPECT_EQ(found.period, 0);
        EXPECT_EQ(found.repayment, repayment);
        EXPECT_EQ(found.outcome, PeriodSearchOutcome::NoInputs);
    }
}

TEST(PeriodSearch, ARepaymentBelowTheInterestFindsNoPeriodWithin600Months) {
    const PeriodSearchResult found = LoanSearch::PER(100000, 10, 799.99);
    EXPECT_EQ(found.outcome, PeriodSearchOutcome::BeyondLimit);
    EXPECT_EQ(found.period, 0);
    EXPECT_EQ(found.repayment, 799.99);
    EXPECT_FALSE(found.message.has_value());
}

TEST(PeriodSearch, ARepaymentAbovePrincipalAndAMonthsInterestEndsWithAMessage) {
    // 1 000 at 12 % a year owes 1 010 after a month; the walk would never end.
    for (const double repayment : {1010.01, 2000.0, 1e12}) {
        SCOPED_TRACE(repayment);
        const PeriodSearchResult found = LoanSearch::PER(1000, 12, repayment);
        EXPECT_EQ(found.outcome, PeriodSearchOutcome::NoWholeMonths);
        EXPECT_EQ(found.period, 0);
        EXPECT_EQ(found.repayment, repayment);
        ASSERT_TRUE(found.message.has_value());
        EXPECT_EQ(found.message->title, "Incorrect Monthly Repayment!");
        EXPECT_EQ(found.message->text,
                  "The monthly repayment is more than the principal amount plus one month's "
                  "interest");
    }
    // Just below a month's worth, one month repays it after a few cents' raise.
    EXPECT_EQ(LoanSearch::PER(1000, 12, 1009.98).period, 1);
}

TEST(PeriodSearch, AmountsTooLargeForACentToMoveEndWithAMessage) {
    const PeriodSearchResult found = LoanSearch::PER(1e16, 10, 1e15);
    EXPECT_EQ(found.outcome, PeriodSearchOutcome::NoWholeMonths);
    ASSERT_TRUE(found.message.has_value());
    EXPECT_EQ(found.message->text, "The amounts are too large to work out the repayment period");
}

TEST(PeriodSearch, TheRepaymentFoundIsTheSmallestCentStepThatRepaysInTheWholeMonths) {
    // 100 000 at 10 % for 240 months needs 965.0216...; lowered to 965.01, the search keeps
    // 240 months and raises the repayment to 965.03.
    const PeriodSearchResult found = LoanSearch::PER(100000, 10, 965.01);
    EXPECT_EQ(found.period, 240);
    EXPECT_NEAR(found.repayment, 965.03, 1e-9);
    EXPECT_GE(LoanFormulas::PAMOUNT(240, 10, found.repayment), 100000);
    EXPECT_LT(LoanFormulas::PAMOUNT(240, 10, found.repayment - 0.01), 100000);
}

} // namespace
