#pragma once

#include "common/PrintRecord.h"
#include "finance/AmortisationSchedule.h"
#include "finance/LoanFigures.h"
#include "finance/LoanMode.h"
#include "finance/ReportTarget.h"

#include <optional>
#include <vector>

/// The amortisation a loan printout includes, as the print frame's options choose it.
enum class AmortisationKind {
    Monthly = 1,
    Annual = 2,
};

/// A loan printout: the "Loans" record, the "Amort" rows (empty without amortisation) and the
/// report it runs.
struct LoanPrintout {
    PrintRecord loanRecord;
    std::vector<PrintRecord> amortRows;
    ReportTarget report;
};

/// The loan calculator's print: table "Loans" (one record), table "Amort" (emptied and refilled
/// with the schedule rows) and the eight loan reports.
namespace LoanPrint {

inline constexpr const char* kLoansTable = "Loans";
inline constexpr const char* kAmortTable = "Amort";

/// The report file and title of a mode, without amortisation (no title) or with the kind.
ReportTarget report(LoanMode mode, std::optional<AmortisationKind> amortisation);

/// The "Loans" record: the mode text, the four figures, the totals' labels and values when the
/// totals are shown (empty texts and zeros when not), and "YearMon" only with amortisation.
PrintRecord loanRecord(LoanMode mode, const LoanFigures& loan, bool totalsShown,
                       std::optional<AmortisationKind> amortisation);

/// One "Amort" row for each schedule row.
std::vector<PrintRecord> amortRows(const std::vector<AmortisationRow>& schedule);

/// The whole printout of a solved loan; refused (no value) when principal, period, rate or
/// repayment is 0. The annual schedule is built whatever the period.
std::optional<LoanPrintout> printout(LoanMode mode, const LoanFigures& loan, bool totalsShown,
                                     std::optional<AmortisationKind> amortisation);

} // namespace LoanPrint
