/*
 * Checks LoanSearch::Rate, which finds the yearly rate belonging to a principal, period and
 * repayment, against the step-by-step walk in LiteralSearches. Chosen and random loans must give
 * the very same double by both routes. Where the walk would take too long or never end, the tests
 * check the result by itself: against the repayment formula, the ceiling or 0.
 */
#include "finance/RateSearch.h"
#include "finance/LiteralSearches.h"
#include "finance/LoanFormulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The walk returns an optional, and a missing value ends this helper before it is dereferenced.
// The comparison is exact, so a difference in the last bit fails.
void expectSameAsTheWalk(double principal, double period, double repayment) {
    const auto walked = LiteralSearches::Rate(principal, period, repayment);
    ASSERT_TRUE(walked.has_value());
    EXPECT_EQ(LoanSearch::Rate(principal, period, repayment), *walked);
}

TEST(RateSearch, SameRateAsTheStepByStepWalk) {
    struct Case {
        double principal, period, repayment;
    };
    for (const Case c : {
             Case{100000, 240, 965.02}, // just under 10 %
             Case{100000, 240, 965.03}, // just over 10 %
             Case{100000, 240, 400},    // below principal / period: 0
             Case{1000, 12, 1000},      // far above 50 %
             Case{1000, 12, 100000},    // thousands of steps of 5
             Case{50000, 0.5, 60000},   // half a month
             Case{-1000, 12, -1000},    // a negative principal: 0
             Case{1000, 12, -100},      // a negative repayment: 0
         }) {
        SCOPED_TRACE(testing::Message() << c.principal << " " << c.period << " " << c.repayment);
        expectSameAsTheWalk(c.principal, c.period, c.repayment);
    }
}

TEST(RateSearch, SameRateAsTheWalkForThousandsOfRandomLoans) {
    // The fixed seed makes the generator repeat its sequence, so a failing loan can be met again.
    std::mt19937_64 random(20230228);
    std::uniform_real_distribution<double> principal(1000, 5000000);
    std::uniform_int_distribution<int> months(1, 600);
    std::uniform_real_distribution<double> rate(0, 80);
    std::uniform_real_distribution<double> scale(0.98, 1.02);
    for (int loan = 0; loan < 4000; ++loan) {
        const double amount = std::round(principal(random) * 100) / 100;
        const int period = months(random);
        // The repayment is worked out at a random rate, moved by up to 2 % either way and rounded
        // to a cent, so it seldom matches a rate exactly. At low rates the move can take it below
        // principal / period, where the answer is 0.
        const double typed =
            std::round(LoanFormulas::RPAYMENT(amount, period, rate(random)) * scale(random) * 100) /
            100;
        SCOPED_TRACE(testing::Message() << amount << " " << period << " " << typed);
        expectSameAsTheWalk(amount, period, typed);
    }
}

TEST(RateSearch, AnAbsurdRepaymentEndsAtOnceWithTheLargestRateWithinIt) {
    // The walk would add 5 % about 240 million times.
    const double rate = LoanSearch::Rate(1000, 12, 1e9);
    // The next two checks enclose the answer: its repayment is within 1e9, while a rate 0.01
    // higher goes over.
    EXPECT_GT(rate, 50);
    EXPECT_LE(LoanFormulas::RPAYMENT(1000, 12, rate), 1e9);
    EXPECT_GT(LoanFormulas::RPAYMENT(1000, 12, rate + 0.01), 1e9);
}

TEST(RateSearch, ARepaymentNoRateReachesStopsAtTheCeiling) {
    EXPECT_EQ(LoanSearch::Rate(1000, 12, INFINITY), LoanSearch::kRateSearchCeiling);
    // At such rates a repayment is nearly one month's interest, so 1e15 on 0.01 would need about
    // 1.2e20 % a year.
    EXPECT_EQ(LoanSearch::Rate(0.01, 600, 1e15), LoanSearch::kRateSearchCeiling);
}

TEST(RateSearch, ARepaymentThatFallsAsTheRateRisesGivesZero) {
    // With a negative principal or period no rate's repayment exceeds a positive one: the walk
    // would never end.
    EXPECT_EQ(LoanSearch::Rate(-1000, 12, 100), 0);
    EXPECT_EQ(LoanSearch::Rate(1000, -12, 100), 0);
    EXPECT_FALSE(LiteralSearches::Rate(-1000, 12, 100, 100000).has_value());
}

TEST(RateSearch, ZeroInputsGiveZero) {
    EXPECT_EQ(LoanSearch::Rate(0, 240, 965.02), 0);
    EXPECT_EQ(LoanSearch::Rate(100000, 0, 965.02), 0);
    EXPECT_EQ(LoanSearch::Rate(100000, 240, 0), 0);
}

} // namespace
