/*
 * Checks simple interest by the day, capital * rate / 100 * days / 365, along with its day count
 * and single-precision result.
 */
#include "finance/DailyBalance.h"
#include "common/DaySerial.h"
#include "common/Rounding.h"

#include <gtest/gtest.h>

namespace {

TEST(DailyBalance, AHundredThousandAtTenPercentOverTheTaxYear) {
    const DailyBalanceResult result = calculateDailyBalance(
        100000, 10, DaySerial::fromYmd(2022, 3, 1), DaySerial::fromYmd(2023, 2, 28));
    // Only one end of the period counts, so the tax year gives 364 days, not 365.
    EXPECT_EQ(result.days, 364);
    EXPECT_EQ(result.interest, static_cast<float>(100000.0 * 0.10 * 364 / 365));
    EXPECT_DOUBLE_EQ(Rounding::halfEven(result.interest, 2), 9972.60);
}

TEST(DailyBalance, TheSameDayEarnsNothing) {
    const int day = DaySerial::fromYmd(2022, 6, 15);
    const DailyBalanceResult result = calculateDailyBalance(50000, 7.5f, day, day);
    EXPECT_EQ(result.days, 0);
    EXPECT_EQ(result.interest, 0);
}

TEST(DailyBalance, CapitalRateAndInterestAreSinglePrecision) {
    // 1 234 567.89 is held as 1 234 567.875 in single precision.
    const DailyBalanceResult result = calculateDailyBalance(1234567.89f, 9.125f, 0, 31);
    EXPECT_EQ(result.interest, static_cast<float>(1234567.875 * 9.125 / 100 * 31 / 365));
}

} // namespace
