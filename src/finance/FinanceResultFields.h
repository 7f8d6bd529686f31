#pragma once

#include "common/ResultFields.h"
#include "finance/AmortisationSchedule.h"
#include "finance/DailyBalance.h"
#include "finance/InflationProjection.h"
#include "finance/LoanBuster.h"
#include "finance/LoanCalculation.h"
#include "finance/LoanComparison.h"

#include <vector>

/// The named results of the financial calculators, one function for each calculation.
namespace FinanceResultFields {

/// principal, period, rate, repayment, totalInterest, totalRepayments, rateAboveLimit.
ResultFields loan(const LoanResult& result);

/// rows, each {row, capital, interest, balance}: a monthly or an annual schedule.
ResultFields amortise(const std::vector<AmortisationRow>& schedule);

/// monthlyRepayment, totalInterestPaid, totalRepayments, extraPayment, newPeriod,
/// newMonthlyRepayment, newTotalInterestPaid, newTotalRepayments, totalSavings.
ResultFields buster(const LoanBusterResult& result);

/// rows, each {years, monthlyRepayment, totalInterest, totalPaid}.
ResultFields compare(const LoanComparison& comparison);

/// futureCost, buyingPower.
ResultFields inflation(const InflationProjection& projection);

/// days, interest.
ResultFields dailyBalance(const DailyBalanceResult& result);

} // namespace FinanceResultFields
