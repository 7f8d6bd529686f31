#pragma once

#include "common/PrintJob.h"
#include "finance/LoanComparison.h"
#include "finance/LoanPrint.h"
#include "finance/ReportTarget.h"

#include <optional>

/// The print jobs of the financial calculators, for the windows and trelvan-calc alike: the
/// print record (and rows) with the report that lays them out and, where the printout has one,
/// its charts drawn into pictures the report places by name.
namespace FinanceJobs {

/// Names the loan and comparison reports place their charts by (<img src="chart:NAME">).
inline constexpr const char* kBalanceChart = "balance";
inline constexpr const char* kYearlyChart = "yearly";
inline constexpr const char* kComparisonChart = "comparison";

/// The loan printout: the "Loans" record and, with amortisation, the "Amort" rows, the
/// balance over the term and the capital and interest of each year. Refused (no value) when
/// principal, period, rate or repayment is 0.
std::optional<PrintJob> loan(LoanMode mode, const LoanFigures& loan, bool totalsShown,
                             std::optional<AmortisationKind> amortisation);

/// A one-record print of a calculator, with its report and title.
PrintJob record(const char* table, PrintRecord record, const ReportTarget& report);

/// The loan comparison's print ("BondComp"), with its chart of the total interest by term.
PrintJob comparison(PrintRecord record, const LoanComparison& comparison);

} // namespace FinanceJobs
