// The financial calculators on the command line: the loan in each mode, the schedules with
// their CSV, Loan buster, comparison, inflation and daily balance, and their refusals.
#include "CliTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using CliTestSupport::jsonNumber;
using CliTestSupport::run;

namespace {

struct FinanceCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* key;
    double value;
};

class FinanceCommand : public ::testing::TestWithParam<FinanceCase> {};

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++found;
    return found;
}

} // namespace

TEST_P(FinanceCommand, GivesTheFigure) {
    const FinanceCase& c = GetParam();
    const auto result = run(c.arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    const auto value = jsonNumber(result.out, c.key);
    ASSERT_TRUE(value.has_value()) << result.out;
    EXPECT_NEAR(*value, c.value, 0.0051) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Finance, FinanceCommand,
    ::testing::Values(FinanceCase{"repayment_of_100000_over_240_months_at_10",
                                  {"loan", "--solve", "repayment", "--principal", "100000",
                                   "--period", "240", "--rate", "10"},
                                  "repayment",
                                  965.02},
                      FinanceCase{"no_principal_no_repayment",
                                  {"loan", "--solve", "repayment", "--principal", "0", "--period",
                                   "240", "--rate", "10"},
                                  "repayment",
                                  0},
                      FinanceCase{
                          "no_rate_spreads_the_principal",
                          {"loan", "--principal", "100000", "--period", "240", "--rate", "0"},
                          "repayment",
                          416.67},
                      FinanceCase{"principal_of_965_02_a_month",
                                  {"loan", "--solve", "principal", "--period", "240", "--rate",
                                   "10", "--repayment", "965.02"},
                                  "principal",
                                  99999.83},
                      FinanceCase{"period_of_the_same_loan",
                                  {"loan", "--solve", "period", "--principal", "100000", "--rate",
                                   "10", "--repayment", "965.03"},
                                  "period",
                                  240},
                      FinanceCase{"rate_of_the_same_loan",
                                  {"loan", "--solve", "rate", "--principal", "100000", "--period",
                                   "240", "--repayment", "965.02"},
                                  "rate",
                                  9.99},
                      FinanceCase{"buster_saves",
                                  {"buster", "--principal", "100000", "--period", "240", "--rate",
                                   "10", "--extra", "0"},
                                  "totalSavings",
                                  0},
                      FinanceCase{"daily_balance_days",
                                  {"daily-balance", "--capital", "100000", "--start", "01/03/2022",
                                   "--end", "28/02/2023", "--rate", "10"},
                                  "days",
                                  364},
                      FinanceCase{"daily_balance_interest",
                                  {"daily-balance", "--capital", "100000", "--start", "01/03/2022",
                                   "--end", "28/02/2023", "--rate", "10"},
                                  "interest",
                                  9972.60},
                      FinanceCase{"inflation_ten_years_at_minus_5",
                                  {"inflation", "--cost", "1000", "--years", "10", "--rate", "-5"},
                                  "futureCost",
                                  598.74}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FinanceCommand, InflationTooLargeToDisplayExits2) {
    const auto result = run({"inflation", "--cost", "1000000", "--years", "40", "--rate", "40"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("Amount too large to display"), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty()) << result.out;
}

TEST(FinanceCommand, MonthlyScheduleOf25MonthsHas25Rows) {
    const auto result = run({"amortise", "--principal", "10000", "--period", "25", "--rate", "12",
                             "--schedule", "monthly"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(count(result.out, "\"row\""), 25u) << result.out;
}

TEST(FinanceCommand, AnnualScheduleOf25MonthsEndsWithAPartYearAtBalance0) {
    const auto result = run({"amortise", "--principal", "10000", "--period", "25", "--rate", "12",
                             "--schedule", "annual"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(count(result.out, "\"row\""), 3u) << result.out;
    const std::size_t lastRow = result.out.rfind("\"row\"");
    const auto lastBalance = jsonNumber(result.out.substr(lastRow), "balance");
    ASSERT_TRUE(lastBalance.has_value());
    EXPECT_EQ(*lastBalance, 0);
    EXPECT_NE(result.out.find("\"row\": 3"), std::string::npos) << result.out;
}

TEST(FinanceCommand, ScheduleCsvHasAHeaderAndARowAMonth) {
    CliTestSupport::TempFolder folder;
    const auto csv = folder.file("schedule.csv");
    const auto result = run({"amortise", "--principal", "10000", "--period", "25", "--rate", "12",
                             "--schedule", "monthly", "--csv-out", csv.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string text = CliTestSupport::readFile(csv);
    EXPECT_EQ(text.rfind("row,capital,interest,balance\n1,", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 26) << text;
}

TEST(FinanceCommand, RefusalsExit2WithOneLine) {
    const std::vector<std::vector<std::string>> refused = {
        {"amortise", "--principal", "10000", "--period", "12", "--rate", "12", "--schedule",
         "annual"},
        {"amortise", "--principal", "0", "--period", "25", "--rate", "12"},
        {"loan", "--solve", "period", "--principal", "100000", "--rate", "10", "--repayment",
         "200000"},
        {"loan", "--solve", "sideways"},
        {"loan", "--rate", "51"},
        {"inflation", "--cost", "1", "--years", "41"},
        {"daily-balance", "--capital", "1", "--start", "31/02/2022", "--end", "01/03/2022"},
        {"daily-balance", "--capital", "1", "--start", "01/03/2022", "--end", "28/02/2022"},
    };
    for (const auto& arguments : refused) {
        const auto result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments[0] << " " << result.out;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST(FinanceCommand, ComparisonHasSixTermsWithFallingRepayments) {
    const auto result = run({"compare", "--amount", "1000000", "--rate", "10"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(count(result.out, "\"years\""), 6u);
    const auto first = jsonNumber(result.out, "monthlyRepayment");
    const auto last =
        jsonNumber(result.out.substr(result.out.rfind("\"years\"")), "monthlyRepayment");
    ASSERT_TRUE(first && last);
    EXPECT_NEAR(*first, 21247.04, 0.005);
    EXPECT_LT(*last, *first);
}

TEST(FinanceCommand, TheProgramItselfDrawsThePrintoutsCharts) {
    // In its own process trelvan-calc has no application object until a print needs one: the
    // charts of a schedule's printout must find it made.
    CliTestSupport::TempFolder folder;
    const auto database = folder.file("Crysprin.db");
    std::filesystem::copy_file(std::filesystem::path(TRELVAN_CALC).parent_path() / "Crysprin.db",
                               database);
    const auto pdf = folder.file("loan.pdf");
    const std::string command = std::string("'") + TRELVAN_CALC +
                                "' amortise --principal 100000 --period 25 --rate 12 --pdf '" +
                                pdf.string() + "' --report-db '" + database.string() +
                                "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST(BusterCommand, AnExtraAboveTenRepaymentsIsRefusedWithTheWindowsMessage) {
    // A repayment of 2 124.70: 22 000 is more than ten times it, so the calculation skips it.
    const auto refused = run(
        {"buster", "--principal", "100000", "--period", "60", "--rate", "10", "--extra", "22000"});
    EXPECT_EQ(refused.status, 2) << refused.out;
    EXPECT_TRUE(refused.out.empty()) << refused.out;
    EXPECT_EQ(refused.err, "trelvan-calc: Incorrect Extra Payment! The maximum extra payment "
                           "allowed is ten times the monthly repayment; the extra payment was not "
                           "used\n");
    // Ten times the repayment is still used.
    const auto used = run(
        {"buster", "--principal", "100000", "--period", "60", "--rate", "10", "--extra", "21000"});
    EXPECT_EQ(used.status, 0) << used.err;
    EXPECT_GT(jsonNumber(used.out, "totalSavings").value_or(0), 0);
}
