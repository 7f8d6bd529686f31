#include "finance/DailyBalance.h"
#include "finance/InflationProjection.h"
#include "finance/LoanBuster.h"
#include "finance/LoanCalculation.h"
#include "finance/LoanComparison.h"
#include "support/WorkingCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

struct LoanCase {
    const char* name;
    LoanMode mode;
    LoanFigures loan;
};

/// The figure the mode solves for.
double solved(const LoanResult& r) {
    switch (r.mode) {
    case LoanMode::MonthlyRepayment:
        return r.loan.repayment;
    case LoanMode::PrincipalAmount:
        return r.loan.principal;
    case LoanMode::RepaymentPeriod:
        return r.loan.period;
    case LoanMode::InterestRate:
        return r.loan.rate;
    }
    return -1;
}

class LoanWorking : public ::testing::TestWithParam<LoanCase> {};

} // namespace

TEST_P(LoanWorking, EveryLineComesOutAgainAndTheLastIsTheSolvedFigure) {
    Working working;
    const LoanResult r = LoanCalc({GetParam().mode, GetParam().loan, 0}, &working);
    EXPECT_THAT(WorkingFaults(working, solved(r)), IsEmpty()) << WorkingListing(working);
}

INSTANTIATE_TEST_SUITE_P(
    FourModes, LoanWorking,
    ::testing::Values(
        LoanCase{"repayment", LoanMode::MonthlyRepayment, {100000, 240, 10, 0}},
        LoanCase{"repayment_without_a_rate", LoanMode::MonthlyRepayment, {100000, 240, 0, 0}},
        LoanCase{"principal", LoanMode::PrincipalAmount, {0, 240, 10, 965.02}},
        LoanCase{"period", LoanMode::RepaymentPeriod, {100000, 0, 10, 965.03}},
        LoanCase{"period_beyond_600_months", LoanMode::RepaymentPeriod, {100000, 0, 10, 834}},
        LoanCase{"period_without_a_rate", LoanMode::RepaymentPeriod, {100000, 0, 0, 965.02}},
        LoanCase{"principal_without_a_rate", LoanMode::PrincipalAmount, {0, 240, 0, 965.02}},
        LoanCase{"rate", LoanMode::InterestRate, {100000, 240, 0, 965.02}},
        LoanCase{"rate_without_a_repayment", LoanMode::InterestRate, {100000, 240, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoanWorkingSearches, ThePeriodSearchNamesTheRepaymentAndTheCentBelowIt) {
    // R100 000 at 10 % over 240 months needs 965.0216 a month: 965.02 falls short by 17 cents
    // of present value, so 965.03 is the cent that repays the loan in 240 months.
    Working working;
    const LoanResult r =
        LoanCalc({LoanMode::RepaymentPeriod, {100000, 0, 10, 965.03}, 0}, &working);
    EXPECT_DOUBLE_EQ(r.loan.period, 240);
    EXPECT_THAT(working.find("solvedRepayment")->text.english,
                HasSubstr("965.03 repays the loan in 240 months; 965.02 does not"));
}

TEST(LoanWorkingSearches, TheRateSearchNamesTheGridStepAndTheNextThatOvershoots) {
    Working working;
    const LoanResult r = LoanCalc({LoanMode::InterestRate, {100000, 240, 0, 965.02}, 0}, &working);
    const std::string text = working.find("solvedRate")->text.english;
    EXPECT_THAT(text, HasSubstr(Working::figure(r.loan.rate) + " % gives a repayment of"));
    EXPECT_THAT(text, HasSubstr("the next step " + Working::figure(r.loan.rate + 0.01) + " %"));
}

TEST(LoanBusterWorking, EveryLineComesOutAgainAndTheLastIsTheSaving) {
    for (const double extra : {0.0, 500.0, 100000.0}) {
        LoanBusterInput input;
        input.principal = 500000;
        input.rate = 11.5f;
        input.period = 240;
        input.extraPayment = extra;
        Working working;
        const LoanBusterResult r = calculateLoanBuster(input, &working);
        EXPECT_THAT(WorkingFaults(working, r.withExtra.totalSaving), IsEmpty())
            << "extra " << extra << "\n"
            << WorkingListing(working);
    }
}

// The extra payment the window shows is the search's: the repayment that repays the loan in
// whole months less the loan's own repayment, beside the extra payment as given.
TEST(LoanBusterWorking, TheExtraPaymentLineShowsTheExtraPaymentTheWindowShows) {
    LoanBusterInput input;
    input.principal = 500000;
    input.rate = 11.5f;
    input.period = 240;
    input.extraPayment = 500;
    Working working;
    const LoanBusterResult r = calculateLoanBuster(input, &working);
    ASSERT_NE(working.find("extraPayment"), nullptr) << WorkingListing(working);
    ASSERT_NE(working.find("extraPaymentGiven"), nullptr) << WorkingListing(working);
    EXPECT_NE(r.extraPayment, 500) << "the search's whole months move the extra payment";
    EXPECT_EQ(working.find("extraPayment")->value, r.extraPayment);
    EXPECT_EQ(working.find("extraPaymentGiven")->value, 500);
}

TEST(LoanComparisonWorking, EachTermHasItsLinesAndTheLastIsThirtyYearsInterest) {
    Working working;
    const LoanComparison c = compareLoanTerms(750000, 9.75f, &working);
    EXPECT_THAT(WorkingFaults(working, c.terms.back().totalInterest), IsEmpty())
        << WorkingListing(working);
    EXPECT_DOUBLE_EQ(working.find("years5.repayment")->value, c.terms.front().monthlyRepayment);
}

TEST(InflationWorking, EachYearAddsItsIncreaseAndTheLastIsTheFutureCost) {
    for (const double years : {0.0, 1.0, 10.0, 2.5}) {
        Working working;
        const InflationProjection p = Inflation::project(25000, years, 6.5, &working);
        EXPECT_THAT(WorkingFaults(working, p.futureCost), IsEmpty()) << years << " years\n"
                                                                     << WorkingListing(working);
    }
}

TEST(DailyBalanceWorking, TheInterestOfTheDaysComesOutAgain) {
    Working working;
    const DailyBalanceResult r = calculateDailyBalance(100000, 10, 44621, 44986, &working);
    EXPECT_THAT(WorkingFaults(working, r.interest), IsEmpty()) << WorkingListing(working);
    EXPECT_THAT(working.find("days")->text.english, HasSubstr("01/03/2022"));
}
