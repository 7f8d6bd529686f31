#include "support/WorkingCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

/// A small working: 11 300 at 36 % added to a base of 115 762.
Working bracketWorking(double taxBeforeRebates) {
    Working w;
    w.add("base", {"Base"}, 115762, WorkingUnit::Rand);
    w.add("excess", {"Excess"}, 11300, WorkingUnit::Rand);
    w.add("rate", {"Rate"}, 36, WorkingUnit::Percent);
    w.add("excessTax", {"Tax on the excess"}, 4068, WorkingUnit::Rand, WorkingRule::Product,
          {"excess", "rate"});
    w.add("tax", {"Tax"}, taxBeforeRebates, WorkingUnit::Rand, WorkingRule::Sum,
          {"base", "excessTax"});
    return w;
}

} // namespace

TEST(WorkingCheck, AcceptsAWorkingThatAddsUp) {
    EXPECT_THAT(WorkingFaults(bracketWorking(119830), 119830), IsEmpty());
}

TEST(WorkingCheck, FindsASumThatIsACentOut) {
    EXPECT_THAT(WorkingFaults(bracketWorking(119830.02)), ElementsAre(HasSubstr("tax: 119830.02")));
}

TEST(WorkingCheck, FindsALastLineThatIsNotTheAnswer) {
    EXPECT_THAT(WorkingFaults(bracketWorking(119830), 103405),
                ElementsAre(HasSubstr("the answer")));
}

TEST(WorkingCheck, FindsALineNamedBeforeItIsWrittenAndAFigureThatIsNotFinite) {
    Working w;
    w.add("total", {"Total"}, 1, WorkingUnit::Rand, WorkingRule::Sum, {"later"});
    w.add("later", {"Later"}, std::numeric_limits<double>::infinity(), WorkingUnit::Rand);
    EXPECT_THAT(WorkingFaults(w),
                ElementsAre(HasSubstr("not written before"), HasSubstr("not finite")));
}

TEST(WorkingCheck, RoundingsAndFloorsComeOutAgain) {
    Working w;
    w.add("amount", {"Amount"}, -2.5, WorkingUnit::Rand);
    w.add("floored", {"Not below 0"}, 0, WorkingUnit::Rand, WorkingRule::NotBelowZero, {"amount"});
    w.add("nearest", {"Nearest rand"}, -2, WorkingUnit::Rand, WorkingRule::NearestRand, {"amount"});
    w.add("wrong", {"Cut to rand"}, -2, WorkingUnit::Rand, WorkingRule::FloorRand, {"amount"});
    EXPECT_THAT(WorkingFaults(w), ElementsAre(HasSubstr("wrong:")));
}

TEST(WorkingText, WritesRandAsTheWorkingReadsThem) {
    EXPECT_EQ(Working::rand(666047), "R666 047");
    EXPECT_EQ(Working::rand(500000.23), "R500 000.23");
    EXPECT_EQ(Working::rand(-12.5), "-R12.50");
    EXPECT_EQ(Working::rand(0.004), "R0");
    EXPECT_EQ(Working::figure(965.02), "965.02");
    EXPECT_EQ(Working::figure(240), "240");
}
