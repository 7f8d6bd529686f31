#include "CliTestSupport.h"

#include <gtest/gtest.h>

using CliTestSupport::jsonNumber;
using CliTestSupport::run;

namespace {

std::vector<std::string> paye(std::initializer_list<std::string> arguments) {
    std::vector<std::string> all{"paye"};
    all.insert(all.end(), arguments);
    return all;
}

} // namespace

struct PayeCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* key;
    double value;
};

class PayeCommand : public ::testing::TestWithParam<PayeCase> {};

TEST_P(PayeCommand, WorkedExamplesToTheCent) {
    const PayeCase& c = GetParam();
    const auto result = run(c.arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    const auto value = jsonNumber(result.out, c.key);
    ASSERT_TRUE(value.has_value()) << result.out;
    EXPECT_NEAR(*value, c.value, 0.005) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    PayPeriods, PayeCommand,
    ::testing::Values(
        PayeCase{"monthly_30000", paye({"--period", "monthly", "--salary", "30000", "--age", "40"}),
                 "taxLiability", 4953.33},
        PayeCase{"weekly_10000",
                 paye({"--period", "weekly", "--salary", "10000", "--age", "40", "--normal-days",
                       "7", "--period-days", "7"}),
                 "taxLiability", 2127.02},
        PayeCase{"daily_1000", paye({"--period", "daily", "--salary", "1000", "--age", "40"}),
                 "taxLiability", 127.29},
        PayeCase{"annual_500000", paye({"--period", "annual", "--salary", "500000", "--age", "40"}),
                 "paye", 103405},
        PayeCase{
            "annual_with_commissions",
            paye({"--period", "annual", "--salary", "500000", "--commissions", "1", "--age", "40"}),
            "taxLiability", 103405},
        PayeCase{"annual_500001", paye({"--period", "annual", "--salary", "500001", "--age", "40"}),
                 "taxLiability", 103405.36},
        PayeCase{"monthly_uif_at_the_limit",
                 paye({"--period", "monthly", "--salary", "30000", "--uif-limit", "15000"}),
                 "employeeUif", 150},
        PayeCase{"monthly_travel_at_20",
                 paye({"--period", "monthly", "--travel-allowance", "10000", "--travel-inclusion",
                       "0.2"}),
                 "taxableTravelAllowance", 2000},
        PayeCase{"fortnight_defaults_to_14_days",
                 paye({"--period", "fortnightly", "--salary", "10000", "--uif-limit", "15000"}),
                 "employeeUif", 69.23},
        PayeCase{"part_month",
                 paye({"--period", "monthly", "--start", "01/04/2022", "--end", "15/04/2022"}),
                 "daysWorked", 15},
        PayeCase{"annual_one_count_for_every_month",
                 paye({"--period", "annual", "--salary", "300000", "--employee-medical", "1000",
                       "--beneficiaries", "2"}),
                 "feesTaxCredit", 8328}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PayeCommand, KeysFollowThePeriodsCheck) {
    const auto annual = run(paye({"--period", "annual"}));
    ASSERT_EQ(annual.status, 0) << annual.err;
    EXPECT_TRUE(jsonNumber(annual.out, "paye"));
    EXPECT_FALSE(jsonNumber(annual.out, "employeeUif"));
    EXPECT_NE(annual.out.find("\"start\": \"01/03/2022\""), std::string::npos);
    EXPECT_NE(annual.out.find("\"end\": \"28/02/2023\""), std::string::npos);

    const auto monthly = run(paye({"--period", "monthly"}));
    EXPECT_TRUE(jsonNumber(monthly.out, "taxableTravelAllowance"));
    EXPECT_TRUE(jsonNumber(monthly.out, "skillsLevy"));
    EXPECT_FALSE(jsonNumber(monthly.out, "paye"));
    EXPECT_NE(monthly.out.find("\"end\": \"31/03/2022\""), std::string::npos);

    const auto weekly = run(paye({"--period", "weekly"}));
    EXPECT_EQ(jsonNumber(weekly.out, "normalDays"), 7);
    EXPECT_FALSE(jsonNumber(weekly.out, "taxableTravelAllowance"));
    const auto daily = run(paye({"--period", "daily"}));
    EXPECT_FALSE(jsonNumber(daily.out, "normalDays"));
    EXPECT_TRUE(jsonNumber(daily.out, "employerUif"));
}

TEST(PayeCommand, AnnualMonthCountsAndCoverage) {
    const auto result = run(
        paye({"--period", "annual", "--salary", "100000", "--employer-medical", "100",
              "--beneficiaries-by-month", "1,2,3,4,5,6,7,8,9,10,11,12", "--start", "01/01/2023"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\"beneficiariesByMonth\": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"countedBeneficiariesByMonth\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                              "11, 12]"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(jsonNumber(result.out, "feesTaxCredit"), (694 + 9 * 234) + (694 + 10 * 234));
    EXPECT_EQ(jsonNumber(result.out, "days"), 59);
}

struct BadPayeCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class BadPayeCommand : public ::testing::TestWithParam<BadPayeCase> {};

TEST_P(BadPayeCommand, MessageOnStderrAndStatus2) {
    const BadPayeCase& c = GetParam();
    const auto result = run(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    PayPeriods, BadPayeCommand,
    ::testing::Values(
        BadPayeCase{"no_period", paye({"--salary", "1"}), "paye needs --period"},
        BadPayeCase{"unknown_period", paye({"--period", "hourly"}), "'hourly' is not a period"},
        BadPayeCase{"text_salary", paye({"--period", "daily", "--salary", "ten"}),
                    "--salary: 'ten' is not a number"},
        BadPayeCase{"negative_bonus", paye({"--period", "daily", "--bonus", "-1"}),
                    "--bonus: '-1' is below 0"},
        BadPayeCase{"rate_above_100", paye({"--period", "daily", "--employee-uif", "101"}),
                    "'101' is above 100"},
        BadPayeCase{"not_a_date", paye({"--period", "monthly", "--start", "31/04/2022"}),
                    "'31/04/2022' is not a date"},
        BadPayeCase{"dates_for_a_week", paye({"--period", "weekly", "--end", "07/03/2022"}),
                    "--end: does not apply to the weekly check"},
        BadPayeCase{"days_for_a_month", paye({"--period", "monthly", "--period-days", "3"}),
                    "--period-days: does not apply to the monthly check"},
        BadPayeCase{"month_counts_for_a_day",
                    paye({"--period", "daily", "--beneficiaries-by-month", "1"}),
                    "--beneficiaries-by-month: does not apply"},
        BadPayeCase{
            "eleven_month_counts",
            paye({"--period", "annual", "--beneficiaries-by-month", "1,1,1,1,1,1,1,1,1,1,1"}),
            "needs 12 month counts"},
        BadPayeCase{"month_count_above_24", paye({"--period", "annual", "--beneficiaries", "25"}),
                    "Only a maximum of 24 are allowed i.e. Principal member & first beneficiary!"},
        BadPayeCase{
            "both_beneficiary_forms",
            paye({"--period", "annual", "--beneficiaries", "2", "--beneficiaries-by-month", "2"}),
            "not both"},
        BadPayeCase{"out_without_csv", paye({"--period", "daily", "--out", "x.csv"}),
                    "--out goes with --csv"},
        BadPayeCase{"missing_settings", paye({"--period", "daily", "--settings", "/no/such.db"}),
                    "does not exist"},
        BadPayeCase{"bad_language",
                    paye({"--period", "daily", "--pdf", "a.pdf", "--language", "fr"}),
                    "'fr' is not en or af"},
        BadPayeCase{"name_without_pdf", paye({"--period", "daily", "--name", "Jo"}),
                    "--name goes with --pdf"},
        BadPayeCase{"name_of_51",
                    paye({"--period", "daily", "--pdf", "a.pdf", "--name", std::string(51, 'x')}),
                    "at most 50 characters"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailedCheckCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class FailedCheck : public ::testing::TestWithParam<FailedCheckCase> {};

TEST_P(FailedCheck, PrintsTheWindowsMessage) {
    const FailedCheckCase& c = GetParam();
    const auto result = run(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_EQ(result.err, std::string("trelvan-calc: ") + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    PayPeriods, FailedCheck,
    ::testing::Values(
        FailedCheckCase{
            "two_months",
            paye({"--period", "monthly", "--start", "30/03/2022", "--end", "02/04/2022"}),
            "Incorrect Date: The Start and End dates entered must be for the same "
            "Month"},
        FailedCheckCase{
            "start_after_end",
            paye({"--period", "monthly", "--start", "10/03/2022", "--end", "05/03/2022"}),
            "Incorrect Date: The Start date entered must be before the End date"},
        FailedCheckCase{
            "annual_end_before_start",
            paye({"--period", "annual", "--start", "01/01/2023", "--end", "31/12/2022"}),
            "Incorrect Date: The date entered is not correct please enter a date "
            "between 01/01/2023 and 28/02/2023"},
        FailedCheckCase{"fortnight_too_long",
                        paye({"--period", "fortnightly", "--period-days", "15"}),
                        "Incorrect Number of Days: The number of 'Normal fortnight' days must be = "
                        "to or larger than 'This fortnight'."},
        FailedCheckCase{"week_of_0_days", paye({"--period", "weekly", "--period-days", "0"}),
                        "Incorrect Number of Days: The number of 'This work-week' days must be "
                        "larger than 0."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PayeCommand, StandingChoicesFromTheSettingsDatabase) {
    const CliTestSupport::TempFolder folder;
    CliTestSupport::writeSettingsDatabase(folder.file("Settings.db"),
                                          {"2", "3", "0.5", "10000", "0.2"});
    const auto fromFolder =
        run(paye({"--period", "monthly", "--salary", "20000", "--travel-allowance", "1000"}),
            folder.path());
    ASSERT_EQ(fromFolder.status, 0) << fromFolder.err;
    EXPECT_EQ(jsonNumber(fromFolder.out, "employeeUifRate"), 2);
    EXPECT_EQ(jsonNumber(fromFolder.out, "employeeUif"), 200);
    EXPECT_EQ(jsonNumber(fromFolder.out, "employerUif"), 300);
    EXPECT_EQ(jsonNumber(fromFolder.out, "skillsLevy"), 101);
    EXPECT_EQ(jsonNumber(fromFolder.out, "taxableTravelAllowance"), 200);

    // An option overrides the stored value; --settings names another database.
    const auto overridden = run(paye({"--period", "monthly", "--salary", "20000", "--employee-uif",
                                      "1", "--settings", folder.file("Settings.db").string()}));
    EXPECT_EQ(jsonNumber(overridden.out, "employeeUif"), 100);
    EXPECT_EQ(jsonNumber(overridden.out, "employerUif"), 300);
}

TEST(PayeCommand, ADamagedSettingsDatabaseGivesThe2023ValuesAndSaysSo) {
    // The windows' policy: a field that cannot be used means none of the stored values are.
    const CliTestSupport::TempFolder folder;
    struct Damage {
        std::vector<std::string> values;
        const char* said;
    };
    const Damage damages[] = {
        {{"NULL", "3", "1", "17712", "0.8"}, "the field EmployeeUIF is empty"},
        {{"1", "-3", "1", "17712", "0.8"}, "the field EmployerUIF holds -3, outside 0 to 100"},
        {{"1", "3", "1", "1e300", "0.8"}, "the field UIFLimit holds 1e+300, outside 0 to 999999"},
        {{"1", "3", "1", "17712", "8"}, "the field TAIncRate8020 holds 8, outside 0 to 1"},
    };
    for (const Damage& damage : damages) {
        CliTestSupport::writeSettingsDatabase(folder.file("Settings.db"), damage.values);
        const auto result = run(paye({"--period", "daily", "--salary", "1000"}), folder.path());
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(jsonNumber(result.out, "employeeUifRate"), 1);
        EXPECT_EQ(jsonNumber(result.out, "employerUifRate"), 1) << damage.said;
        EXPECT_EQ(jsonNumber(result.out, "uifLimit"), 17712) << damage.said;
        EXPECT_NE(result.err.find(damage.said), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("The values of the 2023 tax year are used instead"),
                  std::string::npos);
        EXPECT_NE(result.err.find(folder.file("Settings.db").string()), std::string::npos);
    }

    folder.write("Settings.db", "this is not a database");
    const auto broken = run(paye({"--period", "daily"}), folder.path());
    EXPECT_EQ(broken.status, 0);
    EXPECT_EQ(jsonNumber(broken.out, "uifLimit"), 17712);
    EXPECT_NE(broken.err.find("not a database"), std::string::npos) << broken.err;

    std::filesystem::remove(folder.file("Settings.db"));
    const auto missing = run(paye({"--period", "daily"}), folder.path());
    EXPECT_EQ(missing.status, 0);
    EXPECT_NE(missing.err.find("the file does not exist"), std::string::npos) << missing.err;
}
