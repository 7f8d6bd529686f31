#include "vehicle/TravelDeductionPrint.h"
#include "vehicle/CarAllowanceCalculation.h"
#include "vehicle/TravelResultFields.h"

#include "common/DaySerial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const int kFirstDay = DaySerial::fromYmd(2022, 3, 1);
const int kLastDay = DaySerial::fromYmd(2023, 2, 28);

TravelAllowanceRecord example(short recordKept) {
    TravelAllowanceRecord r;
    r.carName = "Polo";
    r.recordKept = recordKept;
    r.vehicleValue = 300000;
    r.openingKm = 10000;
    r.closingKm = 40000;
    r.businessKmKept = 20000;
    r.allowanceReceived = 120000;
    r.fuelOil = 85000;
    return r;
}

std::vector<std::string> names(const PrintRecord& record) {
    std::vector<std::string> out;
    for (const PrintField& field : record) {
        out.push_back(field.name);
    }
    return out;
}

const PrintField::Value& valueOf(const PrintRecord& record, const std::string& name) {
    for (const PrintField& field : record) {
        if (field.name == name) {
            return field.value;
        }
    }
    throw std::runtime_error("no field " + name);
}

double amountOf(const PrintRecord& record, const std::string& name) {
    return std::get<double>(valueOf(record, name));
}

std::string textOf(const PrintRecord& record, const std::string& name) {
    return std::get<std::string>(valueOf(record, name));
}

const std::vector<std::string> kBothMethods{"TPName", "CARNO", "mta01", "mta04",
                                            "mta05",  "mta06", "mta07", "tadeduction",
                                            "MTD",    "MBD",   "mpd"};

std::vector<std::string> plus(std::vector<std::string> first,
                              const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

TEST(TravelDeductionPrint, DeemedMethodWritesItsFieldsInOrder) {
    const CarAllowanceOutcome out = CalculateCarAllowance(example(0), kFirstDay, kLastDay);
    const PrintRecord record =
        TravelDeductionPrint::record(out.shown, "J. Dlamini", kFirstDay, kLastDay);
    EXPECT_EQ(names(record), plus(kBothMethods, {"mta03", "mta14", "cv", "fce", "fc", "mc", "tatc",
                                                 "FCDet", "MCDet", "DateStart", "DateEnd"}));
    EXPECT_EQ(textOf(record, "TPName"), "J. Dlamini");
    EXPECT_EQ(std::get<short>(valueOf(record, "CARNO")), 1);
    EXPECT_EQ(textOf(record, "mta01"), "Polo");
    EXPECT_NEAR(amountOf(record, "tadeduction"), 110791.32, 1e-6);
    EXPECT_DOUBLE_EQ(amountOf(record, "MTD"), 30000);
    EXPECT_DOUBLE_EQ(amountOf(record, "mta14"), 365);
    EXPECT_DOUBLE_EQ(amountOf(record, "tatc"), 554.0);
    EXPECT_EQ(textOf(record, "FCDet"), "Fuel costs");
    EXPECT_EQ(textOf(record, "MCDet"), "Maintenance costs");
    EXPECT_EQ(textOf(record, "DateStart"), "01/03/2022");
    EXPECT_EQ(textOf(record, "DateEnd"), "28/02/2023");
    EXPECT_STREQ(TravelDeductionPrint::reportFile(out.shown), "caepnrk.rpt");
}

TEST(TravelDeductionPrint, ExcludedCostsSayNotIncluded) {
    TravelAllowanceRecord r = example(0);
    r.includeFuel = 0;
    r.includeMaintenance = 0;
    const PrintRecord record = TravelDeductionPrint::record(r, "", kFirstDay, kLastDay);
    EXPECT_EQ(textOf(record, "FCDet"), "Fuel costs not included");
    EXPECT_EQ(textOf(record, "MCDet"), "Maintenance costs not included");
}

TEST(TravelDeductionPrint, DeemedMethodThatDidNotRunPrintsTheZerosShown) {
    TravelAllowanceRecord r = CalculateCarAllowance(example(0), kFirstDay, kLastDay).record;
    r.businessKmKept = 0;
    const CarAllowanceOutcome out = CalculateCarAllowance(r, kFirstDay, kLastDay);
    const PrintRecord record = TravelDeductionPrint::record(out.shown, "", kFirstDay, kLastDay);
    for (const char* name : {"tadeduction", "MTD", "MBD", "mpd", "cv", "fce", "fc", "mc", "tatc"}) {
        EXPECT_EQ(amountOf(record, name), 0) << name;
    }
    EXPECT_DOUBLE_EQ(amountOf(record, "mta03"), 300000);
}

TEST(TravelDeductionPrint, ActualCostMethodWritesItsFieldsAndLeavesTheDeemedOnes) {
    const CarAllowanceOutcome out = CalculateCarAllowance(example(1), kFirstDay, kLastDay);
    const PrintRecord record = TravelDeductionPrint::record(out.shown, "", kFirstDay, kLastDay);
    EXPECT_EQ(names(record), plus(kBothMethods, {"mta08", "mta09", "mta10", "mta11", "mta12",
                                                 "mta13", "totcost", "pu"}));
    EXPECT_DOUBLE_EQ(amountOf(record, "mta08"), 85000);
    EXPECT_DOUBLE_EQ(amountOf(record, "totcost"), 85000);
    EXPECT_NEAR(amountOf(record, "pu"), 28333.333333, 1e-6);
    EXPECT_STREQ(TravelDeductionPrint::reportFile(out.shown), "caeprk.rpt");
}

TEST(TravelResultFields, NamesEveryResultWithItsUnit) {
    const CarAllowanceOutcome out = CalculateCarAllowance(example(0), kFirstDay, kLastDay);
    const ResultFields fields = travelResultFields(out.shown);
    const std::vector<std::pair<std::string, ResultUnit>> expected{
        {"periodDays", ResultUnit::Number},    {"totalKm", ResultUnit::Number},
        {"businessKm", ResultUnit::Number},    {"privateKm", ResultUnit::Number},
        {"fixedCost", ResultUnit::Amount},     {"fixedCostRate", ResultUnit::Number},
        {"fuelCostRate", ResultUnit::Number},  {"maintenanceCostRate", ResultUnit::Number},
        {"totalCostRate", ResultUnit::Number}, {"totalCosts", ResultUnit::Amount},
        {"privateUse", ResultUnit::Amount},    {"deductionClaim", ResultUnit::Amount}};
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(std::string(fields[i].key), expected[i].first);
        EXPECT_EQ(fields[i].unit, expected[i].second) << expected[i].first;
    }
    EXPECT_NEAR(std::get<double>(fields[11].value), 110791.32, 1e-6);
    EXPECT_NEAR(std::get<double>(fields[5].value), 320.6566, 1e-6);
}
