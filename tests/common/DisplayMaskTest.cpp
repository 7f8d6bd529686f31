#include "common/DisplayMask.h"

#include <gtest/gtest.h>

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
        {0.5, "# ### ### ###.00", ".50"},
        {0, "# ### ### ###.00", ".00"},
        {999.999, "# ### ### ###.00", "1 000.00"},
        {0.5, "# ### ### ##0.00 ", "0.50 "},
        {-1234.5, "# ### ### ##0.00 ", "-1 234.50 "},
    };
    for (const auto& c : cases) {
        const auto mask = DisplayFormat::maskFromPattern(c.pattern);
        ASSERT_TRUE(mask.has_value()) << c.pattern;
        EXPECT_EQ(DisplayFormat::format(c.value, *mask), c.shown) << c.value << " as " << c.pattern;
    }
}

TEST(DisplayMask, NeverShowsNan) {
    EXPECT_EQ(DisplayFormat::format(0.0 / 0.0, DisplayMask::TwoDecimals), " 0.00");
    EXPECT_FALSE(DisplayFormat::maskFromPattern("0.0000").has_value());
}
