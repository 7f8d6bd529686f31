// Timings of the pure engines: the income tax scale lookup and the period checks, as a payroll
// batch calls them row after row.
#include "periodic/AnnualCheck.h"
#include "periodic/MonthlyCheck.h"
#include "periodic/ShortPeriodCheck.h"
#include "taxcore/IncomeTaxScale.h"

#include <benchmark/benchmark.h>

namespace {

void incomeTaxLookup(benchmark::State& state) {
    const IncomeTaxScale scale;
    double income = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scale.lookup(income));
        income += 1731.17; // walks through every bracket
        if (income > 2500000)
            income = 0;
    }
}
BENCHMARK(incomeTaxLookup);

MonthlyCheckInput monthlyInput() {
    MonthlyCheckInput input;
    input.pay.age = 45;
    input.pay.salary = 38500;
    input.pay.employerMedical = 2400;
    input.pay.employeeMedical = 1200;
    input.pay.employerFund = 2800;
    input.pay.employeeFund = 2100;
    input.pay.commissions = 1500;
    input.pay.travelAllowance = 4000;
    input.beneficiaries = 3;
    return input;
}

void monthlyCheck(benchmark::State& state) {
    const MonthlyCheck check;
    const PeriodicSetup setup;
    MonthlyCheckInput input = monthlyInput();
    for (auto _ : state) {
        input.pay.salary += 0.01;
        benchmark::DoNotOptimize(check.calculate(input, setup));
    }
}
BENCHMARK(monthlyCheck);

void annualCheck(benchmark::State& state) {
    const AnnualCheck check;
    const PeriodicSetup setup;
    AnnualCheckInput input;
    input.pay = monthlyInput().pay;
    input.pay.salary *= 12;
    input.beneficiariesByMonth.fill(3);
    for (auto _ : state) {
        input.pay.salary += 0.01;
        benchmark::DoNotOptimize(check.calculate(input, setup));
    }
}
BENCHMARK(annualCheck);

void weeklyCheck(benchmark::State& state) {
    const ShortPeriodCheck check(PayPeriod::Week);
    const PeriodicSetup setup;
    ShortPeriodCheckInput input = ShortPeriodCheckInput::loadValues(PayPeriod::Week);
    input.pay = monthlyInput().pay;
    input.pay.salary /= 4;
    for (auto _ : state) {
        input.pay.salary += 0.01;
        benchmark::DoNotOptimize(check.calculate(input, setup));
    }
}
BENCHMARK(weeklyCheck);

} // namespace

BENCHMARK_MAIN();
