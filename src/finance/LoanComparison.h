#pragma once

#include "common/Working.h"

#include <array>
#include <string>

/// One term of the loan comparison.
struct ComparisonTerm {
    int months = 0;
    std::string label; ///< the years as text and " yrs.", e.g. "5 yrs."
    double monthlyRepayment = 0;
    double totalInterest = 0; ///< months x repayment - bond amount
    double totalPaid = 0;     ///< months x repayment
};

/// The loan comparison: one bond amount and rate over 5, 10, 15, 20, 25 and 30 years.
struct LoanComparison {
    std::array<ComparisonTerm, 6> terms;
};

/// Works out each term's repayment i x bond / (1 - (1 + i)^(-months)) with i = rate / 1200
/// (0 when the bond amount or the rate is 0), and its totals.
/// With a `working`, each term's steps are written there, the 30 years' total interest last.
LoanComparison compareLoanTerms(double bondAmount, float rate, Working* working = nullptr);
