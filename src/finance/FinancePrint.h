#pragma once

#include "common/PrintRecord.h"
#include "finance/DailyBalance.h"
#include "finance/InflationProjection.h"
#include "finance/LoanBuster.h"
#include "finance/LoanComparison.h"
#include "finance/ReportTarget.h"

#include <optional>

/// The print records of Loan buster ("BondBust"), loan comparison ("BondComp"), inflation
/// ("Inflation") and daily balance ("DailyBal"), with their reports. Each builder gives no
/// record where the window refuses to print.
namespace FinancePrint {

inline constexpr const char* kLoanBusterTable = "BondBust";
inline constexpr ReportTarget kLoanBusterReport = {"loanbuster.rpt", "Loan Buster", false};

inline constexpr const char* kLoanComparisonTable = "BondComp";
inline constexpr ReportTarget kLoanComparisonReport = {"LoanComparison.rpt", "Loan Comparison",
                                                       false};

inline constexpr const char* kInflationTable = "Inflation";
inline constexpr ReportTarget kInflationReport = {
    "Inflatin.rpt", "Inflation - To export printout click on the suitcase button or goto Help",
    true};

inline constexpr const char* kDailyBalanceTable = "DailyBal";
inline constexpr ReportTarget kDailyBalanceReport = {"DayBal.rpt", "Daily Balance Calculation",
                                                     false};

/// "BondBust" from the window's inputs and the last calculation; refused unless the principal
/// is above 0.
std::optional<PrintRecord> loanBusterRecord(const LoanBusterInput& input,
                                            const LoanBusterResult& result);

/// "BondComp" from the last calculation beside the bond amount and rate as they stand; refused
/// unless both are above 0.
std::optional<PrintRecord> loanComparisonRecord(double bondAmount, float rate,
                                                const LoanComparison& comparison);

/// "Inflation"; refused when the future cost is 0 or too large to show.
std::optional<PrintRecord> inflationRecord(double presentCost, double periodYears, double rate,
                                           const InflationProjection& projection);

/// "DailyBal"; refused unless the interest and the days are above 0.
std::optional<PrintRecord> dailyBalanceRecord(float capital, float rate, int startDate, int endDate,
                                              const DailyBalanceResult& result);

} // namespace FinancePrint
