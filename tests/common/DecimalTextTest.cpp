#include "common/DecimalText.h"
#include "common/YearText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(DecimalText, ReadsAnAmountWrittenWithThePointOrTheCommaAndBlanks) {
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"30000.50", 30000.5},
        {"30000,50", 30000.5},
        {"30 000,50", 30000.5},
        {"30\u00a0000,50", 30000.5}, // a no-break space, as formatted amounts carry
        {"1\u202f234\u2009567,89", 1234567.89},
        {"- 5", -5},
        {",5", 0.5},
        {"5,", 5},
        {"1,500.00", std::nullopt},
        {"1.500,00", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"3o0000", std::nullopt},
        {"1\n2", std::nullopt}, // an amount is one line
        {"30\xa0"
         "000",
         std::nullopt}, // a stray byte, no UTF-8 blank
        {std::string(400, '9'), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText::wholeText(c.text), c.value) << c.text;
    EXPECT_EQ(DecimalText::scan(std::string("30 000,5.0")).stop,
              DecimalText::Stop::SecondSeparator);
}

TEST(YearText, AYearIsFourDigitsWithinItsRange) {
    for (const char* text : {"1900", "2019", "2023"})
        EXPECT_TRUE(YearText::isYear(text, 1900, 2023)) << text;
    for (const char* text : {"", "1899", "2024", "202", "19x5", "20231", " 2019", "-202"})
        EXPECT_FALSE(YearText::isYear(text, 1900, 2023)) << text;
    for (const char* text : {"", "1", "19", "2", "20", "202", "2023"})
        EXPECT_TRUE(YearText::canBecomeYear(text, 1900, 2023)) << text;
    for (const char* text : {"3", "18", "203", "2024", "20231", "1x"})
        EXPECT_FALSE(YearText::canBecomeYear(text, 1900, 2023)) << text;
}
