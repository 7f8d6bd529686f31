/*
 * Feeds texts to three functions that look at the same number notation: an optional sign, digits
 * with spaces among them, and one decimal comma or point. read() takes the number at the start and
 * ignores the rest, isNumberText() accepts only a text with nothing else in it, and scan() tells
 * where and why the reading stopped.
 */
#include "controls/TextNumber.h"

#include <QString>
#include <gtest/gtest.h>

#include <cmath>

TEST(TextNumber, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        const char* text;
        double number;
    };
    // The first separator is always the decimal one, so "1,500.00" reads 1.5 and ends at the
    // point. A second sign ends "--5" before any digit, which gives 0.
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"12abc", 12},
        {"1 234.50", 1234.5},
        {" 4953.33", 4953.33},
        {"1 234 567.89", 1234567.89},
        {" -16425", -16425},
        {"- 5", -5},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"5-3", 5},
        {"--5", 0},
        {"-", 0},
        {"1,5", 1.5},
        {"30000,50", 30000.5},
        {"30 000,50", 30000.5},
        {"30\u00a0000,50", 30000.5},
        {"-1 234,5", -1234.5},
        {",5", 0.5},
        {"1,500.00", 1.5},
        {"1.500,00", 1.5},
        {"1e3", 1},
        {"\t 42 \n", 42},
        {"nan", 0},
        {"inf", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TextNumber::read(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(TextNumber, NeverGivesNegativeZeroOrInfinity) {
    // -0.0 equals 0.0 in a comparison, so only the sign bit shows the difference.
    EXPECT_FALSE(std::signbit(TextNumber::read(QString("-0"))));
    EXPECT_FALSE(std::signbit(TextNumber::read(QString("-abc"))));

    // 400 nines exceed the largest double, about 1.8e308.
    const QString huge = QString(400, QChar(u'9'));
    EXPECT_TRUE(std::isfinite(TextNumber::read(huge)));
    EXPECT_GT(TextNumber::read(huge), 1e300);
    EXPECT_LT(TextNumber::read(QString("-") + huge), -1e300);
    EXPECT_EQ(TextNumber::read(QString("0.") + QString(400, QChar(u'0')) + "1"), 0.0);
}

TEST(TextNumber, NumberTextHoldsNothingButOneNumber) {
    // Unfinished pieces such as "-" or "12," count too, since typing a number passes through them.
    for (const char* text : {"", " ", "-", "+", ".", "-.", "12.", ".5", " 1 234.50", " -16425",
                             "- 5", "007", "1500,50", "12,", ",5", "30 000,50", "30\u202f000,50"})
        EXPECT_TRUE(TextNumber::isNumberText(QString::fromUtf8(text))) << text;
    for (const char* text : {"4o000", "1,500.00", "1.500,00", "1,2,3", "abc", "12abc", "1.2.3",
                             "5-3", "--5", "1e3", "nan", "R5"})
        EXPECT_FALSE(TextNumber::isNumberText(QString::fromUtf8(text))) << text;
}

TEST(TextNumber, SaysWhereAndWhyTheReadingStopped) {
    using Stop = DecimalText::Stop;
    const struct {
        const char* text;
        Stop stop;
        std::size_t at;
    } cases[] = {
        {"30 000,50", Stop::None, 0},           {"3o0000", Stop::OtherCharacter, 1},
        {"1,500.00", Stop::SecondSeparator, 5}, {"12,5,", Stop::SecondSeparator, 4},
        {"5-3", Stop::MisplacedSign, 1},        {"R 100", Stop::OtherCharacter, 0},
    };
    for (const auto& c : cases) {
        const DecimalText::Reading reading = TextNumber::scan(QString::fromUtf8(c.text));
        EXPECT_EQ(reading.stop, c.stop) << c.text;
        // Without a stop there is no position to compare.
        if (c.stop != Stop::None) {
            EXPECT_EQ(reading.stopAt, c.at) << c.text;
        }
    }
}
