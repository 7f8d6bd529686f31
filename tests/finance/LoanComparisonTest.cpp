/*
 * Checks compareLoanTerms, which turns one principal and yearly rate into six loans of 5 to 30
 * years. The main case works out each annuity repayment afresh from the growth factor and compares
 * the row with it. The others cover a principal of 0, a rate of 0 and the precision at which the
 * rate enters the sum.
 */
#include "finance/LoanComparison.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LoanComparison, AMillionAtTenPercentOverSixTerms) {
    const LoanComparison comparison = compareLoanTerms(1000000, 10);
    const char* labels[] = {"5 yrs.", "10 yrs.", "15 yrs.", "20 yrs.", "25 yrs.", "30 yrs."};
    const double i = 10.0 / 1200;
    // The infinities let the first row pass both ordering checks. From then on each longer term
    // must cost less a month and more interest in total.
    double previousRepayment = INFINITY;
    double previousInterest = -INFINITY;
    for (int row = 0; row < 6; ++row) {
        const ComparisonTerm& term = comparison.terms[row];
        const int months = 60 * (row + 1);
        SCOPED_TRACE(months);
        const double growth = std::pow(1 + i, months);
        EXPECT_EQ(term.months, months);
        EXPECT_EQ(term.label, labels[row]);
        EXPECT_NEAR(term.monthlyRepayment, 1000000 * i * growth / (growth - 1), 1e-8);
        EXPECT_DOUBLE_EQ(term.totalPaid, months * term.monthlyRepayment);
        EXPECT_DOUBLE_EQ(term.totalInterest, months * term.monthlyRepayment - 1000000);
        EXPECT_LT(term.monthlyRepayment, previousRepayment);
        EXPECT_GT(term.totalInterest, previousInterest);
        previousRepayment = term.monthlyRepayment;
        previousInterest = term.totalInterest;
    }
    // Row 3 is 60 * 4 = 240 months; half a cent of tolerance ties it to the rounded figure.
    EXPECT_NEAR(comparison.terms[3].monthlyRepayment, 9650.22, 0.005);
}

TEST(LoanComparison, ABondOfZeroRepaysNothing) {
    for (const ComparisonTerm& term : compareLoanTerms(0, 10).terms) {
        EXPECT_EQ(term.monthlyRepayment, 0);
        EXPECT_EQ(term.totalPaid, 0);
    }
}

TEST(LoanComparison, ARateOfZeroRepaysTheBondOverEachTermWithoutInterest) {
    for (const ComparisonTerm& term : compareLoanTerms(500000, 0).terms) {
        SCOPED_TRACE(term.months);
        EXPECT_DOUBLE_EQ(term.monthlyRepayment, 500000.0 / term.months);
        EXPECT_NEAR(term.totalPaid, 500000, 1e-6);
        EXPECT_NEAR(term.totalInterest, 0, 1e-6);
    }
}

TEST(LoanComparison, TheRateIsTakenAtSinglePrecision) {
    // 10.1f widens to about 10.10000038, not 10.1, so a rate kept as a double would miss this
    // exact comparison.
    const double i = static_cast<double>(10.1f) / 1200;
    EXPECT_EQ(compareLoanTerms(100000, 10.1f).terms[0].monthlyRepayment,
              i * 100000 / (1 - std::pow(1 + i, -60)));
}

} // namespace
