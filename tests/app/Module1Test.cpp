#include "app/Module1.h"

#include <gtest/gtest.h>

namespace {

SharedCalcState everythingSet() {
    SharedCalcState s;
    s.paths = {"/p/Crysprin.db", "/p/Settings.db"};
    s.printDestination = 1;
    s.incomeTax.taxableIncome = 500000;
    s.incomeTax.lastResult = IncomeTaxScale{}.lookup(500000);
    s.incomeTax.taxCommitment = 103405;
    s.incomeTax.primaryRebate = 16425;
    s.incomeTax.totalTax = 119830;
    s.incomeTax.averageRateBeforeRebates = 23.966;
    s.incomeTax.marginalRateCopy = 36;
    s.zovorAzi = {70, 25425, 18.9, 500000};
    s.travel.carName = "Polo";
    s.travel.vehicleValue = 250000;
    s.travel.deductionClaim = 1234;
    s.travel.includeFuel = 0;
    s.travel.includeMaintenance = 0;
    s.companyCars.records[0].CCMake = "Template make";
    s.companyCars.records.push_back(CompanyCarRecord{});
    s.companyCars.carCount = 1;
    s.companyCars.currentCar = 1;
    s.companyCars.shownNumber = 1;
    s.companyCars.autoSplit = 1;
    s.companyCars.Actual3802 = 90000;
    s.inflation = {1000, 5, 6, 1338.2, 747.3};
    s.loanBuster = {800000, 10.5, 1000};
    s.loanComparison = {900000, 11};
    s.loan.mode = "Interest rate";
    s.loan.period = 240;
    s.loan.rate = 10;
    s.loan.repayment = 7720;
    s.loan.savedPrincipal = 1;
    s.loan.principal = 800000;
    s.loan.totalsShown = "DOWN";
    s.amortisation.annualGridFlag = 1;
    s.amortisation.monthlyGridFlag = 1;
    s.amortisation.annualStatus = 2;
    s.amortisation.fullYears = 20;
    s.amortisation.fullYearsCopy = 20;
    s.amortisation.rowCount = 21;
    s.amortisation.balance[5] = 777;
    s.dailyBalance = {5000, 7, 44621, 44700, 0.5};
    return s;
}

} // namespace

TEST(InitialiseAll, KeepsPathsDestinationIncomeAndZovorAziInputs) {
    SharedCalcState s = everythingSet();
    Module1::InitialiseAll(s);
    EXPECT_EQ(s.paths.reportDatabase, "/p/Crysprin.db");
    EXPECT_EQ(s.paths.settingsDatabase, "/p/Settings.db");
    EXPECT_EQ(s.printDestination, 1);
    EXPECT_EQ(s.incomeTax.taxableIncome, 500000);
    EXPECT_EQ(s.zovorAzi.age, 70);
    EXPECT_EQ(s.zovorAzi.rebate, 25425);
    EXPECT_EQ(s.zovorAzi.printTaxableIncome, 500000);
}

TEST(InitialiseAll, ClearsTheLastTotalButKeepsTheBracket) {
    SharedCalcState s = everythingSet();
    Module1::InitialiseAll(s);
    EXPECT_EQ(s.incomeTax.lastResult.totalTax, 0);
    EXPECT_EQ(s.incomeTax.lastResult.rate, 36);
    EXPECT_EQ(s.incomeTax.lastResult.floor, 488700);
    EXPECT_EQ(s.incomeTax.lastResult.baseTax, 115762);
    EXPECT_NEAR(s.incomeTax.lastResult.portionTax, 4068, 1e-9);
    EXPECT_EQ(s.incomeTax.taxCommitment, 0);
    EXPECT_EQ(s.incomeTax.primaryRebate, 0);
    EXPECT_EQ(s.incomeTax.totalTax, 0);
    EXPECT_EQ(s.incomeTax.averageRateBeforeRebates, 0);
    EXPECT_EQ(s.incomeTax.marginalRateCopy, 0);
}

TEST(InitialiseAll, ResetsTheCarCalculators) {
    SharedCalcState s = everythingSet();
    Module1::InitialiseAll(s);
    EXPECT_EQ(s.travel.carName, "");
    EXPECT_EQ(s.travel.vehicleValue, 0);
    EXPECT_EQ(s.travel.deductionClaim, 0);
    EXPECT_EQ(s.travel.includeFuel, 1);
    EXPECT_EQ(s.travel.includeMaintenance, 1);
    EXPECT_EQ(s.companyCars.carCount, 0);
    EXPECT_EQ(s.companyCars.currentCar, 0);
    EXPECT_EQ(s.companyCars.shownNumber, 0);
    EXPECT_EQ(s.companyCars.autoSplit, 0);
    EXPECT_EQ(s.companyCars.Actual3802, 0);
    ASSERT_EQ(s.companyCars.records.size(), 1u);
    EXPECT_EQ(s.companyCars.records[0].CCMake, "Template make");
}

TEST(InitialiseAll, ResetsTheFinancialCalculators) {
    SharedCalcState s = everythingSet();
    Module1::InitialiseAll(s);
    EXPECT_EQ(s.inflation.presentCost, 0);
    EXPECT_EQ(s.inflation.buyingPower, 0);
    EXPECT_EQ(s.loanBuster.principal, 0);
    EXPECT_EQ(s.loanBuster.extraPayment, 0);
    EXPECT_EQ(s.loanComparison.bondAmount, 0);
    EXPECT_EQ(s.loan.mode, "Monthly repayment");
    EXPECT_EQ(s.loan.period, 0);
    EXPECT_EQ(s.loan.rate, 0);
    EXPECT_EQ(s.loan.repayment, 0);
    EXPECT_EQ(s.loan.savedPrincipal, 0);
    EXPECT_EQ(s.loan.principal, 800000);
    EXPECT_EQ(s.loan.totalsShown, "UP");
    EXPECT_EQ(s.amortisation.annualGridFlag, 0);
    EXPECT_EQ(s.amortisation.monthlyGridFlag, 0);
    EXPECT_EQ(s.amortisation.annualStatus, 0);
    EXPECT_EQ(s.amortisation.fullYears, 0);
    EXPECT_EQ(s.amortisation.fullYearsCopy, 0);
    EXPECT_EQ(s.amortisation.rowCount, 0);
    EXPECT_EQ(s.amortisation.balance[5], 777);
    EXPECT_EQ(s.dailyBalance.capital, 0);
    EXPECT_EQ(s.dailyBalance.rate, 0);
    EXPECT_EQ(s.dailyBalance.startDate, -36522);
    EXPECT_EQ(s.dailyBalance.endDate, -36522);
    EXPECT_EQ(s.dailyBalance.rateStep, 0.25);
}
