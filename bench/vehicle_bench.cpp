// Timings of the vehicle engines: a deemed-cost travel claim, and one company car pass over a
// register of 10, 100 and 1 000 cars (the pass is linear in the number of cars).
#include "vehicle/CompanyCarCalculation.h"
#include "vehicle/TravelAllowanceClaim.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void deemedCostClaim(benchmark::State& state) {
    TravelAllowanceRecord record;
    record.vehicleValue = 300000;
    record.openingKm = 10000;
    record.closingKm = 40000;
    record.businessKmKept = 20000;
    record.allowanceReceived = 120000;
    record.periodDays = 365;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcDeemedCostClaim(record));
        record.vehicleValue += 997; // walks through every bracket
        if (record.vehicleValue > 800000)
            record.vehicleValue = 0;
    }
}
BENCHMARK(deemedCostClaim);

/// Cars of varied price, plan, logbook and fuel table, with the code 3802 split on.
CompanyCarRegister registerOfCars(int count) {
    CompanyCarRegister cars;
    cars.carCount = static_cast<short>(count);
    cars.currentCar = 1;
    cars.shownNumber = 1;
    cars.autoSplit = 1;
    cars.Actual3802 = 90000;
    for (int i = 1; i <= count; ++i) {
        CompanyCarRecord car;
        car.CCRegNumber = "CA " + std::to_string(i);
        car.CCPrice = 150000 + 5000 * (i % 120);
        car.MaintIncluded = static_cast<short>(i % 2);
        car.BussMilage = static_cast<short>(i % 3 == 0);
        car.SARSTable = static_cast<short>(i % 4 == 0);
        car.CCEndDate = car.CCStartDate + 100 + i % 265;
        car.TotalDistance = 30000 + i;
        car.BusDistance = 12000;
        car.ActualExpEmployee = 15000;
        car.EmpPaidInsurance = 6000;
        cars.records.push_back(car);
    }
    return cars;
}

void companyCarPass(benchmark::State& state) {
    const CompanyCarRegister cars = registerOfCars(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CompanyCarCalculation::CompCarCalc(cars));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(companyCarPass)->Arg(10)->Arg(100)->Arg(1000)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
