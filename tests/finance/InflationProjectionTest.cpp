#include "finance/InflationProjection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InflationProjection, CompoundsAndDiscountsYearByYear) {
    struct Case {
        double cost, years, rate;
    };
    for (const Case c : {Case{1000, 3, 10}, Case{250000, 40, 6.5}, Case{80000, 10, -5},
                         Case{1000000, 1, 39.999}}) {
        SCOPED_TRACE(c.rate);
        const InflationProjection projection = Inflation::project(c.cost, c.years, c.rate);
        const double growth = std::pow(1 + c.rate / 100, c.years);
        EXPECT_NEAR(projection.futureCost, c.cost * growth, 1e-9 * c.cost * growth);
        EXPECT_NEAR(projection.buyingPower, c.cost / growth, 1e-9 * c.cost);
        EXPECT_FALSE(projection.futureCostTooLarge);
    }
    const InflationProjection falling = Inflation::project(80000, 10, -5);
    EXPECT_LT(falling.futureCost, 80000);
    EXPECT_GT(falling.buyingPower, 80000);
}

TEST(InflationProjection, NoYearsLeaveThePresentCost) {
    const InflationProjection projection = Inflation::project(12345, 0, 8);
    EXPECT_EQ(projection.futureCost, 12345);
    EXPECT_EQ(projection.buyingPower, 12345);
}

TEST(InflationProjection, AMillionOverFortyYearsAtFortyPercentIsTooLargeToShow) {
    const InflationProjection projection = Inflation::project(1000000, 40, 40);
    EXPECT_TRUE(projection.futureCostTooLarge);
    EXPECT_GT(projection.futureCost, 9999999999.0);
    EXPECT_STREQ(Inflation::kTooLargeText, "Amount too large to display");
    // Just under the largest cost shown.
    EXPECT_FALSE(Inflation::project(9999999999, 1, 0).futureCostTooLarge);
}

TEST(InflationProjection, AnEndlessPeriodEndsOnceTheFiguresStopChanging) {
    const InflationProjection projection = Inflation::project(1000, 1e15, 40);
    EXPECT_TRUE(std::isinf(projection.futureCost));
    EXPECT_LT(projection.buyingPower, 1e-300);
}

} // namespace
