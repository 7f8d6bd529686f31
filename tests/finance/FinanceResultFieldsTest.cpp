#include "finance/FinanceResultFields.h"
#include "finance/LoanFormulas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> keys(const ResultFields& fields) {
    std::vector<std::string> result;
    for (const ResultField& f : fields)
        result.emplace_back(f.key);
    return result;
}

TEST(FinanceResultFields, LoanNamesItsFiguresAndMarksAmounts) {
    LoanInput input;
    input.loan = {100000, 240, 10, 0};
    const ResultFields fields = FinanceResultFields::loan(LoanCalc(input));
    EXPECT_EQ(keys(fields),
              (std::vector<std::string>{"principal", "period", "rate", "repayment", "totalInterest",
                                        "totalRepayments", "rateAboveLimit"}));
    EXPECT_EQ(fields[3].unit, ResultUnit::Amount);
    EXPECT_EQ(fields[1].unit, ResultUnit::Number);
    EXPECT_NEAR(std::get<double>(fields[3].value), 965.02, 0.005);
    EXPECT_FALSE(std::get<bool>(fields[6].value));
}

TEST(FinanceResultFields, SchedulesAndComparisonsAreListsOfRows) {
    const LoanFigures loan{100000, 25, 10, LoanFormulas::RPAYMENT(100000, 25, 10)};
    const ResultFields schedule = FinanceResultFields::amortise(Amortisation::monthly(loan)->rows);
    ASSERT_EQ(keys(schedule), std::vector<std::string>{"rows"});
    const auto& rows = std::get<std::vector<ResultFields>>(schedule[0].value);
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(keys(rows[0]), (std::vector<std::string>{"row", "capital", "interest", "balance"}));
    EXPECT_EQ(std::get<double>(rows[24][0].value), 25);

    const ResultFields compared = FinanceResultFields::compare(compareLoanTerms(100000, 10));
    const auto& terms = std::get<std::vector<ResultFields>>(compared[0].value);
    ASSERT_EQ(terms.size(), 6u);
    EXPECT_EQ(keys(terms[5]), (std::vector<std::string>{"years", "monthlyRepayment",
                                                        "totalInterest", "totalPaid"}));
    EXPECT_EQ(std::get<double>(terms[5][0].value), 30);
}

TEST(FinanceResultFields, BusterInflationAndDailyBalanceKeys) {
    LoanBusterInput input;
    input.principal = 100000;
    input.rate = 10;
    input.period = 240;
    input.extraPayment = 500;
    const ResultFields buster = FinanceResultFields::buster(calculateLoanBuster(input));
    EXPECT_EQ(keys(buster), (std::vector<std::string>{
                                "monthlyRepayment", "totalInterestPaid", "totalRepayments",
                                "extraPayment", "newPeriod", "newMonthlyRepayment",
                                "newTotalInterestPaid", "newTotalRepayments", "totalSavings"}));
    EXPECT_EQ(buster[4].unit, ResultUnit::Number);
    EXPECT_EQ(buster[8].unit, ResultUnit::Amount);

    EXPECT_EQ(keys(FinanceResultFields::inflation(Inflation::project(1000, 3, 10))),
              (std::vector<std::string>{"futureCost", "buyingPower"}));
    const ResultFields daily =
        FinanceResultFields::dailyBalance(calculateDailyBalance(100000, 10, 44621, 44985));
    EXPECT_EQ(keys(daily), (std::vector<std::string>{"days", "interest"}));
    EXPECT_EQ(std::get<double>(daily[0].value), 364);
    EXPECT_EQ(daily[1].unit, ResultUnit::Amount);
}

} // namespace
