#include "finance/FinancePrint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> names(const PrintRecord& record) {
    std::vector<std::string> result;
    for (const PrintField& f : record)
        result.push_back(f.name);
    return result;
}

TEST(FinancePrint, BondBustHoldsBothColumnsWithTheirTypes) {
    LoanBusterInput input;
    input.principal = 100000;
    input.rate = 10.1f;
    input.period = 240;
    input.extraPayment = 500;
    const LoanBusterResult result = calculateLoanBuster(input);
    const auto record = FinancePrint::loanBusterRecord(input, result);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(names(*record),
              (std::vector<std::string>{"PAmt", "Period", "IntRate", "MonRep", "TotIntPaid",
                                        "TotRep", "XtraPay", "Xper", "XMonRep", "XTotIntPaid",
                                        "XTotRep", "XTotSavings"}));
    EXPECT_EQ(std::get<short>((*record)[1].value), 240);
    EXPECT_EQ(std::get<double>((*record)[2].value), static_cast<double>(10.1f));
    EXPECT_EQ(std::get<double>((*record)[6].value), result.extraPayment);
    EXPECT_EQ(std::get<short>((*record)[7].value), result.withExtra.newPeriod);
    EXPECT_EQ(std::get<double>((*record)[11].value), result.withExtra.totalSaving);

    input.principal = 0;
    EXPECT_FALSE(FinancePrint::loanBusterRecord(input, result).has_value());
}

TEST(FinancePrint, BondCompWritesTheSixTermsInGroupsOfThree) {
    const LoanComparison comparison = compareLoanTerms(1000000, 10);
    const auto record = FinancePrint::loanComparisonRecord(1000000, 10, comparison);
    ASSERT_TRUE(record.has_value());
    ASSERT_EQ(record->size(), 20u);
    EXPECT_EQ(names(*record)[2], "MonRep1");
    EXPECT_EQ(names(*record)[4], "Total1");
    EXPECT_EQ(names(*record)[17], "MonRep6");
    EXPECT_EQ(names(*record)[18], "IntPaid6");
    EXPECT_EQ(names(*record)[19], "Total6");
    EXPECT_EQ(std::get<double>((*record)[17].value), comparison.terms[5].monthlyRepayment);
    EXPECT_EQ(std::get<double>((*record)[19].value), comparison.terms[5].totalPaid);
    // The figures of the last calculation stand beside whatever amount and rate are typed now.
    const auto changed = FinancePrint::loanComparisonRecord(5, 7, comparison);
    EXPECT_EQ(std::get<double>((*changed)[0].value), 5);
    EXPECT_EQ(std::get<double>((*changed)[2].value), comparison.terms[0].monthlyRepayment);
    EXPECT_FALSE(FinancePrint::loanComparisonRecord(0, 10, comparison).has_value());
    EXPECT_FALSE(FinancePrint::loanComparisonRecord(1000000, 0, comparison).has_value());
}

TEST(FinancePrint, InflationIsRefusedWhenTheFutureCostIsZeroOrTooLarge) {
    const InflationProjection projection = Inflation::project(1000, 3, 10);
    const auto record = FinancePrint::inflationRecord(1000, 3, 10, projection);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(names(*record),
              (std::vector<std::string>{"PresCost", "Period", "InflaRate", "Ans1", "ANS2"}));
    EXPECT_EQ(std::get<double>((*record)[3].value), projection.futureCost);
    EXPECT_FALSE(FinancePrint::inflationRecord(0, 3, 10, Inflation::project(0, 3, 10)));
    EXPECT_FALSE(
        FinancePrint::inflationRecord(1000000, 40, 40, Inflation::project(1000000, 40, 40)));
}

TEST(FinancePrint, DailyBalIsRefusedWithoutDaysOrInterest) {
    const DailyBalanceResult result = calculateDailyBalance(100000, 10, 44621, 44985);
    const auto record = FinancePrint::dailyBalanceRecord(100000, 10, 44621, 44985, result);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(names(*record), (std::vector<std::string>{"CapAmount", "StartDate", "EndDate",
                                                        "IntRate", "ANS1", "ANS2"}));
    EXPECT_EQ(std::get<int>((*record)[1].value), 44621);
    EXPECT_EQ(std::get<double>((*record)[4].value), static_cast<double>(result.interest));
    EXPECT_EQ(std::get<int>((*record)[5].value), 364);
    EXPECT_FALSE(FinancePrint::dailyBalanceRecord(100000, 10, 44621, 44621, {0, 0}));
    EXPECT_FALSE(FinancePrint::dailyBalanceRecord(100000, 0, 44621, 44985, {364, 0}));
}

TEST(FinancePrint, ReportsAndTitles) {
    EXPECT_STREQ(FinancePrint::kLoanBusterReport.reportFile, "loanbuster.rpt");
    EXPECT_STREQ(FinancePrint::kLoanBusterReport.previewTitle, "Loan Buster");
    EXPECT_STREQ(FinancePrint::kLoanComparisonReport.reportFile, "LoanComparison.rpt");
    EXPECT_STREQ(FinancePrint::kInflationReport.reportFile, "Inflatin.rpt");
    EXPECT_TRUE(FinancePrint::kInflationReport.titleOnBothDestinations);
    EXPECT_STREQ(FinancePrint::kDailyBalanceReport.reportFile, "DayBal.rpt");
    EXPECT_STREQ(FinancePrint::kDailyBalanceReport.previewTitle, "Daily Balance Calculation");
}

} // namespace
