#include "finance/LoanComparison.h"

#include <cmath>

namespace {

constexpr int kMonthsPerStep = 60;
constexpr int kMonthsPerYear = 12;

} // namespace

LoanComparison compareLoanTerms(double bondAmount, float rate) {
    LoanComparison comparison;
    const double i = static_cast<double>(rate) / 1200;
    int months = 0;
    for (ComparisonTerm& term : comparison.terms) {
        months += kMonthsPerStep;
        term.months = months;
        term.label = std::to_string(months / kMonthsPerYear) + " yrs.";
        if (bondAmount != 0 && rate != 0)
            term.monthlyRepayment = i * bondAmount / (1 - std::pow(1 + i, -months));
        term.totalInterest = months * term.monthlyRepayment - bondAmount;
        term.totalPaid = months * term.monthlyRepayment;
    }
    return comparison;
}
