#include "common/Rounding.h"

#include "common/TrickyDoubles.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <iomanip>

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

TEST(Rounding, CutDownGoesDownToItsPlaces) {
    // The travel claim's fixed cost a kilometre is cut to millionths of a rand.
    EXPECT_DOUBLE_EQ(Rounding::cutDown(1.2345679, 6), 1.234567);
    EXPECT_DOUBLE_EQ(Rounding::cutDown(1.2345671, 6), 1.234567);
    EXPECT_DOUBLE_EQ(Rounding::cutDown(-1.2345671, 6), -1.234568);
    EXPECT_DOUBLE_EQ(Rounding::cutDown(7.99, 0), 7);
}

TEST(Rounding, NearestRandAndFloor) {
    EXPECT_DOUBLE_EQ(Rounding::nearestRand(125655.74), 125656);
    EXPECT_DOUBLE_EQ(Rounding::nearestRand(4.5), 4);
    EXPECT_DOUBLE_EQ(Rounding::nearestRand(5.5), 6);
    EXPECT_DOUBLE_EQ(Rounding::floorRand(103405.99), 103405);
}

namespace {

// The roundings as the library spells them: pow for the scale, nearbyint in the
// round-to-nearest mode for halves to even, round for halves away from zero.
double libraryHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * scale) / scale;
    std::fesetround(previous);
    return rounded;
}

double libraryAsShown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (!std::isfinite(value) || std::fabs(value) * scale >= 4503599627370496.0)
        return value;
    return std::round(value * scale * (1.0 + 4e-16)) / scale;
}

// Equal to the last bit, the sign of a zero included; any not-a-number equals any other.
::testing::AssertionResult sameDouble(double actual, double expected) {
    if ((std::isnan(actual) && std::isnan(expected)) ||
        std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::setprecision(17) << actual << " instead of " << expected;
}

} // namespace

TEST(Rounding, GivesTheLibraryRoundingsToTheLastBit) {
    for (const double value : trickyDoubles()) {
        for (int decimals = 0; decimals <= 4; ++decimals) {
            ASSERT_TRUE(
                sameDouble(Rounding::halfEven(value, decimals), libraryHalfEven(value, decimals)))
                << "halfEven(" << std::setprecision(17) << value << ", " << decimals << ")";
            ASSERT_TRUE(
                sameDouble(Rounding::asShown(value, decimals), libraryAsShown(value, decimals)))
                << "asShown(" << std::setprecision(17) << value << ", " << decimals << ")";
        }
    }
}

TEST(Rounding, HalvesGoToTheEvenDigitInAnyRoundingMode) {
    const int previous = std::fegetround();
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        const double up = Rounding::halfEven(2.5, 0);
        const double down = Rounding::halfEven(-3.5, 0);
        const double shown = Rounding::asShown(-2.5, 0);
        std::fesetround(previous);
        EXPECT_EQ(up, 2) << "mode " << mode;
        EXPECT_EQ(down, -4) << "mode " << mode;
        EXPECT_EQ(shown, -3) << "mode " << mode;
    }
}
