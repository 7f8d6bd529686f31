// trelvan-calc package: the worked figures of a forward package, the fund contributions by
// percentage, the gross-up that stops with a message, other expenses, bad options and batches.
#include "CliTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using CliTestSupport::jsonNumber;
using CliTestSupport::run;
using CliTestSupport::TempFolder;

namespace {

/// A package with the 2023 standing choices given as flags, so no settings file plays a part.
std::vector<std::string> package(std::initializer_list<std::string> arguments) {
    std::vector<std::string> all{
        "package", "--employee-uif",          "1", "--employer-uif",          "1", "--skills-levy",
        "1",       "--employee-fund-percent", "0", "--employer-fund-percent", "0"};
    all.insert(all.end(), arguments);
    return all;
}

bool hasKey(const std::string& json, const std::string& key) {
    return json.find("\"" + key + "\":") != std::string::npos;
}

} // namespace

TEST(PackageCommand, ForwardAnnualPackageOf600000) {
    const auto result = run(package(
        {"--direction", "forward", "--period", "annual", "--net", "600000", "--age", "40"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(jsonNumber(result.out, "taxDue"), 139405);
    // The UIF base stops at 12 times 17 712.
    EXPECT_EQ(jsonNumber(result.out, "employeeUif"), 2125.44);
    EXPECT_EQ(jsonNumber(result.out, "takeHomePay"), 458469.56);
    EXPECT_EQ(jsonNumber(result.out, "totalCostToCompany"), 608125.44);
    EXPECT_FALSE(hasKey(result.out, "cashSalary"));
    EXPECT_FALSE(hasKey(result.out, "grossSalary"));
}

TEST(PackageCommand, FundPercentagesOfAForwardPackageWithinTheLimit) {
    const auto result =
        run({"package", "--direction", "forward", "--period", "annual", "--net", "400000",
             "--employee-fund-percent", "7.5", "--employer-fund-percent", "10"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(jsonNumber(result.out, "employeeFund"), 30000);
    EXPECT_EQ(jsonNumber(result.out, "employerFund"), 40000);
    EXPECT_EQ(jsonNumber(result.out, "fundDeductionLimit"), 70000);
    EXPECT_NE(result.out.find("\"fundWarning\": false"), std::string::npos) << result.out;
}

TEST(PackageCommand, GrossUpGivesTheCashSalaryAboveTheNetRequired) {
    const auto result =
        run(package({"--direction", "grossup", "--period", "monthly", "--net", "30000", "--age",
                     "40", "--employee-medical", "2000", "--beneficiaries", "3"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(jsonNumber(result.out, "taxCredits"), 928);
    const auto cash = jsonNumber(result.out, "cashSalary");
    const auto gross = jsonNumber(result.out, "grossSalary");
    ASSERT_TRUE(cash && gross) << result.out;
    EXPECT_EQ(*cash, static_cast<long>(*cash)); // a whole rand
    EXPECT_GT(*gross, 30000);
    EXPECT_FALSE(hasKey(result.out, "takeHomePay"));
    // Each key once.
    EXPECT_EQ(result.out.find("\"taxDue\""), result.out.rfind("\"taxDue\""));
}

TEST(PackageCommand, AnEmployeeFundOfAHundredPercentEndsAtOnceWithAMessage) {
    const auto result = run({"package", "--direction", "grossup", "--period", "annual", "--net",
                             "500000", "--employee-fund-percent", "100"});
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_NE(result.err.find("Net Salary Out Of Reach!"), std::string::npos) << result.err;
}

TEST(PackageCommand, FringeBenefitsAboveTheNetStopWithTheMessage) {
    const auto result = run(package({"--direction", "grossup", "--period", "annual", "--net",
                                     "90000", "--travel-allowance", "100000"}));
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("Fringe benefits more than salary required!"), std::string::npos)
        << result.err;
}

TEST(PackageCommand, ANetOfZeroPrintsTheZeroResults) {
    const auto result =
        run(package({"--direction", "grossup", "--period", "annual", "--net", "0"}));
    ASSERT_EQ(result.status, 0) << result.err;
    for (const char* key : {"cashSalary", "grossSalary", "totalCostToCompany", "taxDue"})
        EXPECT_EQ(jsonNumber(result.out, key), 0) << key;
}

TEST(PackageCommand, OtherExpensesComeOffTheTakeHomePay) {
    const auto plain =
        run(package({"--direction", "forward", "--period", "annual", "--net", "400000"}));
    const auto withExpenses =
        run(package({"--direction", "forward", "--period", "annual", "--net", "400000",
                     "--other-expense", "Union fees=1200", "--other-expense=Canteen=800.50"}));
    ASSERT_EQ(withExpenses.status, 0) << withExpenses.err;
    EXPECT_NEAR(*jsonNumber(plain.out, "takeHomePay") -
                    *jsonNumber(withExpenses.out, "takeHomePay"),
                2000.50, 0.005);
}

struct BadPackageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class BadPackageCommand : public ::testing::TestWithParam<BadPackageCase> {};

TEST_P(BadPackageCommand, MessageOnStderrAndStatus2) {
    const BadPackageCase& c = GetParam();
    const auto result = run(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadPackageCommand,
    ::testing::Values(
        BadPackageCase{"no_direction", {"package", "--period", "annual"}, "--direction: needed"},
        BadPackageCase{"no_period", {"package", "--direction", "forward"}, "--period: needed"},
        BadPackageCase{"unknown_direction",
                       {"package", "--direction", "up", "--period", "annual"},
                       "'up' is not a direction"},
        BadPackageCase{"weekly",
                       {"package", "--direction", "forward", "--period", "weekly"},
                       "'weekly' is not a period"},
        BadPackageCase{
            "expense_without_amount",
            {"package", "--direction", "forward", "--period", "annual", "--other-expense", "fees"},
            "is not DESCRIPTION=AMOUNT"},
        BadPackageCase{"five_expenses",
                       {"package", "--direction", "forward", "--period", "annual",
                        "--other-expense", "a=1", "--other-expense", "b=1", "--other-expense",
                        "c=1", "--other-expense", "d=1", "--other-expense", "e=1"},
                       "at most four other expenses"},
        BadPackageCase{"expense_description_of_two_lines",
                       {"package", "--direction", "forward", "--period", "annual",
                        "--other-expense", "Union\nfees=10"},
                       "--other-expense: the description: a line break"},
        BadPackageCase{"medical_deductions_forward",
                       {"package", "--direction", "forward", "--period", "annual",
                        "--medical-deductions", "100"},
                       "--medical-deductions: does not apply"},
        BadPackageCase{"percent_above_100",
                       {"package", "--direction", "forward", "--period", "annual",
                        "--employee-fund-percent", "101"},
                       "'101' is above 100"},
        BadPackageCase{"maintenance_plan",
                       {"package", "--direction", "forward", "--period", "annual",
                        "--maintenance-plan", "maybe"},
                       "'maybe' is not yes or no"},
        BadPackageCase{"language", {"package", "--language", "af"}, "language"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackageCsvBatch, RowsOfBothDirectionsWithTheirResultsAndErrors) {
    const TempFolder folder;
    const auto input =
        folder.write("packages.csv", "direction,period,net,other-expense,other-expense\n"
                                     "forward,annual,600000,,\n"
                                     "grossup,annual,90000,,\"Car, fuel=100000\"\n"
                                     "forward,monthly,50000,Fees=100,Gym=50\n");
    const auto out = folder.file("results.csv");
    const auto result = run({"package", "--csv", input.string(), "--out", out.string(), "--age",
                             "40", "--employee-uif", "1", "--employer-uif", "1", "--skills-levy",
                             "1", "--employee-fund-percent", "0", "--employer-fund-percent", "0"});
    EXPECT_EQ(result.status, 2) << result.err; // one package stopped
    std::istringstream lines(CliTestSupport::readFile(out));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "direction,period,net,other-expense,other-expense,cashSalary,grossSalary,"
                       "totalCostToCompany,onceOffCarCost,taxDue,taxCredits,taxDeduction,"
                       "employeeUif,employerUif,skillsLevy,employeeFund,employerFund,"
                       "fundDeductionLimit,fundWarning,carFringeBenefit,takeHomePay,error");
    EXPECT_EQ(rows[1], "forward,annual,600000,,,,,608125.44,0,139405,0,139405,2125.44,2125.44,"
                       "6000,0,0,0,false,0,458469.56,");
    EXPECT_NE(rows[2].find(",Fringe benefits more than salary required!"), std::string::npos)
        << rows[2];
    EXPECT_NE(rows[3].rfind(","), std::string::npos);
    EXPECT_EQ(rows[3].back(), ','); // no error
}
