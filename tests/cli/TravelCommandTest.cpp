#include "CliTestSupport.h"

#include <gtest/gtest.h>

using CliTestSupport::jsonNumber;
using CliTestSupport::run;

namespace {

const std::vector<std::string> kDeemedExample{"travel", "--record-kept", "no",    "--vehicle-value",
                                              "300000", "--opening-km",  "10000", "--closing-km",
                                              "40000",  "--business-km", "20000", "--allowance",
                                              "120000"};

std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

void expectFigures(const std::vector<std::string>& arguments,
                   const std::vector<std::pair<std::string, double>>& figures) {
    const auto result = run(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    for (const auto& [key, expected] : figures) {
        const auto value = jsonNumber(result.out, key);
        ASSERT_TRUE(value.has_value()) << key << "\n" << result.out;
        EXPECT_NEAR(*value, expected, 0.00005) << key << "\n" << result.out;
    }
}

} // namespace

TEST(TravelCommand, DeemedCostExampleGivesTheRatesAndTheClaim) {
    expectFigures(kDeemedExample, {{"fixedCostRate", 320.6566},
                                   {"fuelCostRate", 171.8},
                                   {"maintenanceCostRate", 61.5},
                                   {"totalCostRate", 554.0},
                                   {"deductionClaim", 110791.32},
                                   {"periodDays", 365},
                                   {"totalKm", 30000}});
}

TEST(TravelCommand, TheClaimIsCappedAtTheAllowance) {
    std::vector<std::string> arguments = kDeemedExample;
    arguments.back() = "100000";
    expectFigures(arguments, {{"deductionClaim", 100000}});
}

TEST(TravelCommand, FuelLeftOutDropsItsRateFromTheClaim) {
    // 171.8 cents on each of the 20 000 business km less: 110 791.32 - 34 360.
    expectFigures(with(kDeemedExample, {"--fuel", "no"}),
                  {{"fuelCostRate", 0}, {"deductionClaim", 76431.32}});
}

TEST(TravelCommand, WithoutKeptBusinessKilometresEveryDeemedResultIsZero) {
    std::vector<std::string> arguments = kDeemedExample;
    arguments[10] = "0";
    expectFigures(arguments, {{"deductionClaim", 0}, {"totalCostRate", 0}, {"totalKm", 0}});
}

TEST(TravelCommand, ActualCostExampleGivesTheBusinessShare) {
    expectFigures({"travel", "--record-kept", "yes", "--fuel-oil", "85000", "--opening-km", "10000",
                   "--closing-km", "40000", "--business-km", "20000", "--allowance", "60000"},
                  {{"deductionClaim", 56666.67}, {"privateUse", 28333.33}, {"totalCosts", 85000}});
}

TEST(TravelCommand, PartOfTheYearCountsItsDays) {
    expectFigures(with(kDeemedExample, {"--start", "01/09/2022"}), {{"periodDays", 181}});
}

struct RefusedTravel {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class TravelCommandRefuses : public ::testing::TestWithParam<RefusedTravel> {};

TEST_P(TravelCommandRefuses, WithTheWindowsMessage) {
    const RefusedTravel& c = GetParam();
    const auto result = run(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TravelCommandRefuses,
    ::testing::Values(
        RefusedTravel{
            "wear_and_tear_with_lease",
            {"travel", "--record-kept", "yes", "--wear-and-tear", "5000", "--lease", "3000"},
            "Single Payment: Only one amount for either Wear & Tear or Lease payments "
            "will be accepted"},
        RefusedTravel{"start_before_the_year",
                      {"travel", "--start", "28/02/2022"},
                      "Incorrect Date: The date entered is not correct please enter a date "
                      "between 01/03/2022 and 28/02/2023"},
        RefusedTravel{"end_before_start",
                      {"travel", "--start", "01/06/2022", "--end", "31/05/2022"},
                      "please enter a date between 01/06/2022 and 28/02/2023"},
        RefusedTravel{"not_a_date", {"travel", "--end", "31/02/2023"}, "--end: '31/02/2023'"},
        RefusedTravel{"decimal_kilometres",
                      {"travel", "--business-km", "12.5"},
                      "--business-km: '12.5' is not a whole number"},
        RefusedTravel{"record_kept_maybe", {"travel", "--record-kept", "maybe"}, "not yes or no"},
        RefusedTravel{"long_car_name",
                      {"travel", "--car-name", "a name far longer than twenty-five"},
                      "--car-name"}),
    [](const auto& info) { return std::string(info.param.name); });
