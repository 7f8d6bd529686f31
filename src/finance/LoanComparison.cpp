#include "finance/LoanComparison.h"

#include "finance/LoanFormulas.h"
#include "finance/LoanWorking.h"

#include <cmath>

namespace {

constexpr int kMonthsPerStep = 60;
constexpr int kMonthsPerYear = 12;

/// One term's repayment and totals, in the term's group ("years5", "years10", ...).
void writeTerm(Working& w, const ComparisonTerm& term, double bondAmount, float rate) {
    using R = WorkingRule;
    const std::string group = "years" + std::to_string(term.months / kMonthsPerYear);
    const auto key = [&](std::string_view name) { return Working::keyIn(group, name); };
    LoanWorking::figures(w, term.months, rate, group);
    LoanWorking::repayment(w, "bondAmount", term.monthlyRepayment, bondAmount != 0, group);
    w.add(key("totalPaid"), {"Total paid: repayment x months"}, term.totalPaid, WorkingUnit::Rand,
          R::Product, {key("repayment"), key("period")});
    w.add(key("totalInterest"), {"Total interest: total paid less the bond amount"},
          term.totalInterest, WorkingUnit::Rand, R::Difference, {key("totalPaid"), "bondAmount"});
}

} // namespace

LoanComparison compareLoanTerms(double bondAmount, float rate, Working* working) {
    LoanComparison comparison;
    if (working)
        working->add("bondAmount", {"Bond amount"}, bondAmount, WorkingUnit::Rand);
    const double i = static_cast<double>(rate) / 1200;
    int months = 0;
    for (ComparisonTerm& term : comparison.terms) {
        months += kMonthsPerStep;
        term.months = months;
        term.label = std::to_string(months / kMonthsPerYear) + " yrs.";
        if (bondAmount != 0 && rate != 0)
            term.monthlyRepayment = i * bondAmount / (1 - std::pow(1 + i, -months));
        else if (bondAmount != 0)
            term.monthlyRepayment = LoanFormulas::RPAYMENT(bondAmount, months, 0); // no interest
        term.totalInterest = months * term.monthlyRepayment - bondAmount;
        term.totalPaid = months * term.monthlyRepayment;
        if (working)
            writeTerm(*working, term, bondAmount, rate);
    }
    return comparison;
}
