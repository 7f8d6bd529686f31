#include "common/Rounding.h"

#include <gtest/gtest.h>

TEST(Rounding, HalvesGoToTheEvenDigit) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 2},      {3.5, 0, 4},
        {-2.5, 0, -2},    {29166.666666, 0, 29167},
        {0.125, 2, 0.12}, {1.2345, 3, 1.234 /* 1.2345 is stored just below the half */},
        {10.0, 1, 10.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Rounding::halfEven(c.value, c.decimals), c.expected)
            << c.value << " to " << c.decimals;
}

TEST(Rounding, CutToCentsAlwaysGoesDown) {
    EXPECT_DOUBLE_EQ(Rounding::cutToCents(4953.3399), 4953.33);
    EXPECT_DOUBLE_EQ(Rounding::cutToCents(10.009), 10.0);
    EXPECT_DOUBLE_EQ(Rounding::cutToCents(-0.001), -0.01);
}

TEST(Rounding, NearestRandAndFloor) {
    EXPECT_DOUBLE_EQ(Rounding::nearestRand(125655.74), 125656);
    EXPECT_DOUBLE_EQ(Rounding::nearestRand(4.5), 4);
    EXPECT_DOUBLE_EQ(Rounding::nearestRand(5.5), 6);
    EXPECT_DOUBLE_EQ(Rounding::floorRand(103405.99), 103405);
}
