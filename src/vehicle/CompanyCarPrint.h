#pragma once

#include "common/PrintJob.h"
#include "common/PrintRecord.h"
#include "vehicle/CompanyCarPrintPass.h"

#include <string>
#include <vector>

/// The company car print: one row of table "compcar" per car, in register order, and its report.
namespace CompanyCarPrint {

inline constexpr const char* kTable = "compcar";
inline constexpr const char* kTotalsTable = "compcartotals";
inline constexpr const char* kReportFile = "compcar.rpt";
inline constexpr const char* kPreviewTitle =
    "Full use of Company Car - To export printout click on the suitcase button or goto Help";

/// The rows of every car of the print's pass (PrintCalc); none without cars.
std::vector<PrintRecord> rows(const CompanyCarPrintPass& pass);

/// The record of table "compcartotals" that closes the printout: the car count, the register's
/// code 3802 total and the sums of
/// the rows' AdjustTaxableInc and SARSDeductionClaim, so the totals agree with the cars above.
PrintRecord totals(const CompanyCarPrintPass& pass);

/// The whole print: the totals record (with TPName, the employee it is for), one row per car,
/// laid out by "compcar.rpt" under the preview title.
PrintJob job(const CompanyCarPrintPass& pass, const std::string& employeeName = {});

} // namespace CompanyCarPrint
