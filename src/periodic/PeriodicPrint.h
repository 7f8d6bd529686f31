#pragma once

#include "common/PrintJob.h"
#include "common/PrintLanguage.h"
#include "common/PrintRecord.h"
#include "periodic/AnnualCheckInput.h"
#include "periodic/AnnualCheckResult.h"
#include "periodic/MonthlyCheckInput.h"
#include "periodic/MonthlyCheckResult.h"
#include "periodic/PeriodicPrintTarget.h"
#include "periodic/ShortPeriodCheckInput.h"
#include "periodic/ShortPeriodCheckResult.h"
#include "taxcore/PayPeriod.h"

#include <string_view>

/// The print records of the period tax checks (tables `IRP5Ann`, `IRP5Mon`, `IRP5Week`,
/// `IRP5Day`): every field in the order written, the labels in the chosen language. Each
/// builder takes the check's inputs as they stand (for the annual check: with the month counts
/// as the window holds them after its last Calculate), the results of the last Calculate and
/// the employee name. A language other than English or Afrikaans gives an empty record:
/// nothing is printed.
namespace PeriodicPrint {

/// Table, report file and preview title of a check; the fortnightly and weekly checks share
/// the table `IRP5Week`.
const PeriodicPrintTarget& target(PayPeriod period);

/// A check's print: its record with the check's table, report file, preview title and
/// language.
PrintJob job(PayPeriod period, PrintRecord record, PrintLanguage language);

PrintRecord annualRecord(const AnnualCheckInput& input, const AnnualCheckResult& result,
                         std::string_view employeeName, PrintLanguage language);

PrintRecord monthlyRecord(const MonthlyCheckInput& input, const MonthlyCheckResult& result,
                          std::string_view employeeName, PrintLanguage language);

/// The fortnightly and weekly record (`IRP5Week`) or the daily one (`IRP5Day`).
PrintRecord shortPeriodRecord(PayPeriod period, const ShortPeriodCheckInput& input,
                              const ShortPeriodCheckResult& result, std::string_view employeeName,
                              PrintLanguage language);

} // namespace PeriodicPrint
