#pragma once

#include "common/PrintRecord.h"
#include "vehicle/CompanyCarPrintPass.h"

#include <vector>

/// The company car print: one row of table "compcar" per car, in register order, and its report.
namespace CompanyCarPrint {

inline constexpr const char* kTable = "compcar";
inline constexpr const char* kReportFile = "compcar.rpt";
inline constexpr const char* kPreviewTitle =
    "Full use of Company Car - To export printout click on the suitcase button or goto Help";

/// The rows of every car of the print's pass (PrintCalc); none without cars.
std::vector<PrintRecord> rows(const CompanyCarPrintPass& pass);

} // namespace CompanyCarPrint
