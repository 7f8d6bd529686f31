#include "finance/FinancePrint.h"

#include <string>

namespace FinancePrint {

std::optional<PrintRecord> loanBusterRecord(const LoanBusterInput& input,
                                            const LoanBusterResult& result) {
    if (!(input.principal > 0))
        return std::nullopt;
    const LoanWithExtraPayments& extra = result.withExtra;
    return PrintRecord{
        {"PAmt", input.principal},
        {"Period", input.period},
        {"IntRate", static_cast<double>(input.rate)},
        {"MonRep", result.repayment},
        {"TotIntPaid", result.totalInterest},
        {"TotRep", result.totalRepayments},
        {"XtraPay", result.extraPayment},
        {"Xper", extra.newPeriod},
        {"XMonRep", extra.newRepayment},
        {"XTotIntPaid", extra.newTotalInterest},
        {"XTotRep", extra.newTotalRepayments},
        {"XTotSavings", extra.totalSaving},
    };
}

std::optional<PrintRecord> loanComparisonRecord(double bondAmount, float rate,
                                                const LoanComparison& comparison) {
    if (!(bondAmount > 0 && rate > 0))
        return std::nullopt;
    PrintRecord record = {{"PAmt", bondAmount}, {"IntRate", static_cast<double>(rate)}};
    int group = 0;
    for (const ComparisonTerm& term : comparison.terms) {
        const std::string number = std::to_string(++group);
        record.push_back({"MonRep" + number, term.monthlyRepayment});
        record.push_back({"IntPaid" + number, term.totalInterest});
        record.push_back({"Total" + number, term.totalPaid});
    }
    return record;
}

std::optional<PrintRecord> inflationRecord(double presentCost, double periodYears, double rate,
                                           const InflationProjection& projection) {
    if (projection.futureCost == 0 || projection.futureCostTooLarge)
        return std::nullopt;
    return PrintRecord{
        {"PresCost", presentCost},       {"Period", periodYears},          {"InflaRate", rate},
        {"Ans1", projection.futureCost}, {"ANS2", projection.buyingPower},
    };
}

std::optional<PrintRecord> dailyBalanceRecord(float capital, float rate, int startDate, int endDate,
                                              const DailyBalanceResult& result) {
    if (!(result.interest > 0 && result.days > 0))
        return std::nullopt;
    return PrintRecord{
        {"CapAmount", static_cast<double>(capital)},
        {"StartDate", startDate},
        {"EndDate", endDate},
        {"IntRate", static_cast<double>(rate)},
        {"ANS1", static_cast<double>(result.interest)},
        {"ANS2", result.days},
    };
}

} // namespace FinancePrint
