#include "cli/NumberText.h"
#include "cli/UsageError.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

TEST(NumberText, WritesPlainDecimalsThatReadBackExactly) {
    struct Case {
        double value;
        const char* written;
    };
    const Case cases[] = {
        {100000, "100000"},     {300000, "300000"}, {110791.32, "110791.32"},     {0.1, "0.1"},
        {-16425, "-16425"},     {-0.0, "0"},        {99999999999, "99999999999"}, {1e25, "1e+25"},
        {320.6566, "320.6566"}, {1e-9, "1e-09"}};
    for (const Case& c : cases) {
        const std::string text = NumberText::formatNumber(c.value);
        EXPECT_EQ(text, c.written);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), c.value) << text;
    }
}

TEST(NumberText, RefusesToWriteANumberThatIsNotFinite) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(NumberText::formatNumber(value), UsageError);
}
