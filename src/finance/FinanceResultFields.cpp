#include "finance/FinanceResultFields.h"

namespace FinanceResultFields {

ResultFields loan(const LoanResult& result) {
    const LoanFigures& loan = result.loan;
    return {
        ResultField::amount("principal", loan.principal),
        ResultField::number("period", loan.period),
        ResultField::number("rate", loan.rate),
        ResultField::amount("repayment", loan.repayment),
        ResultField::amount("totalInterest", loan.totalInterest()),
        ResultField::amount("totalRepayments", loan.totalRepayments()),
        ResultField::flag("rateAboveLimit", result.rateAboveLimit),
    };
}

ResultFields amortise(const std::vector<AmortisationRow>& schedule) {
    std::vector<ResultFields> rows;
    rows.reserve(schedule.size());
    for (const AmortisationRow& row : schedule)
        rows.push_back({
            ResultField::number("row", row.row),
            ResultField::amount("capital", row.capital),
            ResultField::amount("interest", row.interest),
            ResultField::amount("balance", row.balance),
        });
    return {ResultField::rows("rows", std::move(rows))};
}

ResultFields buster(const LoanBusterResult& result) {
    const LoanWithExtraPayments& extra = result.withExtra;
    return {
        ResultField::amount("monthlyRepayment", result.repayment),
        ResultField::amount("totalInterestPaid", result.totalInterest),
        ResultField::amount("totalRepayments", result.totalRepayments),
        ResultField::amount("extraPayment", result.extraPayment),
        ResultField::number("newPeriod", extra.newPeriod),
        ResultField::amount("newMonthlyRepayment", extra.newRepayment),
        ResultField::amount("newTotalInterestPaid", extra.newTotalInterest),
        ResultField::amount("newTotalRepayments", extra.newTotalRepayments),
        ResultField::amount("totalSavings", extra.totalSaving),
    };
}

ResultFields compare(const LoanComparison& comparison) {
    std::vector<ResultFields> rows;
    for (const ComparisonTerm& term : comparison.terms)
        rows.push_back({
            ResultField::number("years", term.months / 12),
            ResultField::amount("monthlyRepayment", term.monthlyRepayment),
            ResultField::amount("totalInterest", term.totalInterest),
            ResultField::amount("totalPaid", term.totalPaid),
        });
    return {ResultField::rows("rows", std::move(rows))};
}

ResultFields inflation(const InflationProjection& projection) {
    return {
        ResultField::amount("futureCost", projection.futureCost),
        ResultField::amount("buyingPower", projection.buyingPower),
    };
}

ResultFields dailyBalance(const DailyBalanceResult& result) {
    return {
        ResultField::number("days", result.days),
        ResultField::amount("interest", result.interest),
    };
}

} // namespace FinanceResultFields
