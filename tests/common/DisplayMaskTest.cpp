#include "common/DisplayMask.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

TEST(DisplayMask, EveryMaskShowsItsFigure) {
    struct Case {
        double value;
        const char* pattern;
        const char* shown;
    };
    const Case cases[] = {
        {4953.333333, " 0", " 4953"},
        {18.0, " 0.0", " 18.0"},
        {20.68, " 0.0", " 20.7"},
        {4953.333333, " 0.00", " 4953.33"},
        {0.125, " 0.00", " 0.13"},
        {1.0, " 0.000", " 1.000"},
        {-16425, " 0", " -16425"},
        {1234567.891, "# ### ### ###.00", "1 234 567.89"},
        {0.5, "# ### ### ###.00", "0.50"},
        {0, "# ### ### ###.00", "0.00"},
        {-0.004, "# ### ### ###.00", "0.00"},
        {999.999, "# ### ### ###.00", "1 000.00"},
        {0.5, "# ### ### ##0.00 ", "0.50 "},
        {-1234.5, "# ### ### ##0.00 ", "-1 234.50 "},
        {1056530.5, "# ### ### ##0", "1 056 531"},
        {0.4, "# ### ### ##0", "0"},
        {-40000, "# ### ### ##0", "-40 000"},
    };
    for (const auto& c : cases) {
        const auto mask = DisplayFormat::maskFromPattern(c.pattern);
        ASSERT_TRUE(mask.has_value()) << c.pattern;
        EXPECT_EQ(DisplayFormat::format(c.value, *mask), c.shown) << c.value << " as " << c.pattern;
    }
}

TEST(DisplayMask, AnOverflowIsNeverShownAsAFigure) {
    const double notFinite[] = {std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    for (const double value : notFinite)
        for (const DisplayMask mask : {DisplayMask::Whole, DisplayMask::TwoDecimals,
                                       DisplayMask::Grid, DisplayMask::GridWithZero})
            EXPECT_EQ(DisplayFormat::format(value, mask), DisplayFormat::kNotAFigure) << value;
    EXPECT_FALSE(DisplayFormat::maskFromPattern("0.0000").has_value());
}

TEST(DisplayMask, AHugeAmountShowsEveryDigit) {
    // A figure far beyond any field's limit still shows whole, never cut short or thrown away.
    EXPECT_EQ(DisplayFormat::format(1e20, DisplayMask::Grid), "100 000 000 000 000 000 000.00");
    EXPECT_EQ(DisplayFormat::format(-1e20, DisplayMask::Whole), " -100000000000000000000");
    const std::string largest =
        DisplayFormat::format(std::numeric_limits<double>::max(), DisplayMask::GridWithZero);
    EXPECT_EQ(largest.size(), 309u + 102u + 4u) << "309 digits, 102 spaces, \".00\" and a blank";
    EXPECT_EQ(largest.substr(0, 6), "179 76");
    EXPECT_EQ(largest.substr(largest.size() - 4), ".00 ");
}
