// Timings of the loan searches, the bounded ones beside the step-by-step walks they replace, and
// of the longest monthly amortisation schedule.
#include "../tests/finance/LiteralSearches.h"
#include "finance/AmortisationSchedule.h"
#include "finance/LoanFormulas.h"
#include "finance/PeriodSearch.h"
#include "finance/RateSearch.h"

#include <benchmark/benchmark.h>

namespace {

// A 600-month loan of 1 000 000 at 11.75 %: its repayment to the cent (9 820.0487 rounded up,
// so that the period search, given it as the lowered repayment, walks all 600 months).
constexpr double kPrincipal = 1000000;
constexpr double kMonths = 600;
constexpr double kRate = 11.75;
constexpr double kRepayment = 9820.05;

void rateSearch(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoanSearch::Rate(kPrincipal, kMonths, kRepayment));
}
BENCHMARK(rateSearch);

void rateSearchWalked(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LiteralSearches::Rate(kPrincipal, kMonths, kRepayment));
}
BENCHMARK(rateSearchWalked);

// A repayment of 100 times the principal: the walk adds 5 % about 24 000 times.
void rateSearchLargeRepayment(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoanSearch::Rate(kPrincipal, kMonths, 100 * kPrincipal));
}
BENCHMARK(rateSearchLargeRepayment);

void rateSearchLargeRepaymentWalked(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LiteralSearches::Rate(kPrincipal, kMonths, 100 * kPrincipal));
}
BENCHMARK(rateSearchLargeRepaymentWalked);

void periodSearch(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoanSearch::PER(kPrincipal, kRate, kRepayment));
}
BENCHMARK(periodSearch);

void periodSearchWalked(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LiteralSearches::PER(kPrincipal, kRate, kRepayment));
}
BENCHMARK(periodSearchWalked);

// A repayment that repays the loan in a little over one month: the walk raises it by about
// 400 000 rand, a cent at a time.
void periodSearchShortLoan(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LoanSearch::PER(kPrincipal, 10, 600000));
}
BENCHMARK(periodSearchShortLoan);

void periodSearchShortLoanWalked(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(LiteralSearches::PER(kPrincipal, 10, 600000));
}
BENCHMARK(periodSearchShortLoanWalked)->Unit(benchmark::kMillisecond)->Iterations(3);

void monthlySchedule600Months(benchmark::State& state) {
    const LoanFigures loan{kPrincipal, kMonths, kRate,
                           LoanFormulas::RPAYMENT(kPrincipal, kMonths, kRate)};
    for (auto _ : state)
        benchmark::DoNotOptimize(Amortisation::monthly(loan));
}
BENCHMARK(monthlySchedule600Months);

} // namespace

BENCHMARK_MAIN();
