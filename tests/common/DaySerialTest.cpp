#include "common/DaySerial.h"

#include <gtest/gtest.h>

TEST(DaySerial, KnownDaysOfTheTaxYear) {
    struct Case {
        int serial;
        const char* text;
    };
    const Case cases[] = {
        {44621, "01/03/2022"}, {44985, "28/02/2023"},  {44651, "31/03/2022"},
        {1, "31/12/1899"},     {-36522, "01/01/1800"}, {0, "30/12/1899"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DaySerial::format(c.serial), c.text) << c.serial;
        EXPECT_EQ(DaySerial::parse(c.text), c.serial) << c.text;
    }
    EXPECT_EQ(DaySerial::kDateNotSet, DaySerial::fromYmd(1800, 1, 1));
}

TEST(DaySerial, RejectsTextThatIsNoDate) {
    for (const char* text : {"", "abc", "31/04/2022", "29/02/2023", "00/03/2022", "1/13/2022",
                             "01/03/22", "01/03/2022x", "//2022", "123/03/2022"})
        EXPECT_FALSE(DaySerial::parse(text).has_value()) << text;
}

TEST(DaySerial, AcceptsShortDayAndMonth) {
    EXPECT_EQ(DaySerial::parse("1/3/2022"), 44621);
    EXPECT_EQ(DaySerial::parse(" 29/02/2024 "), DaySerial::fromYmd(2024, 2, 29));
}

TEST(DaySerial, RoundTripsEveryDayOfSeveralYears) {
    for (int serial = 43000; serial < 47000; ++serial) {
        const auto ymd = DaySerial::toYmd(serial);
        ASSERT_EQ(DaySerial::fromYmd(ymd.year, ymd.month, ymd.day), serial);
    }
}
