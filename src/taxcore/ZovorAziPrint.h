#pragma once

#include "common/PrintJob.h"
#include "common/PrintRecord.h"
#include "taxcore/ZovorAziResult.h"

#include <string>

/// What ZovorAzi's print record holds: the income and age as they stand, and the results of
/// the last calculation.
struct ZovorAziPrintValues {
    short age = 0;
    double taxableIncome = 0;
    double baseTax = 0;
    double marginalRate = 0;
    double portionTax = 0;
    double totalTax = 0;
    double rebate = 0;
    double taxCommitment = 0;
    double averageRateBeforeRebates = 0;
    double averageRateAfterRebates = 0;
};

/// ZovorAzi's print: the record of table "snaptax" and its report.
namespace ZovorAziPrint {

inline constexpr const char* kTable = "snaptax";
inline constexpr const char* kReportFile = "snaptep.rpt";
inline constexpr const char* kPreviewTitle =
    "ZovorAzi - To export printout click on the suitcase button or goto Help";

/// The fields of "snaptax" in the order written.
PrintRecord record(const ZovorAziPrintValues& values);

/// What a calculation's print holds: its income, age and results.
ZovorAziPrintValues valuesOf(const ZovorAziResult& result);

/// The print of a calculation: the "snaptax" record and its report with the preview's title,
/// naming the taxpayer it is for (TPName; empty when none was typed).
PrintJob job(const ZovorAziResult& result, const std::string& taxpayerName = {});

} // namespace ZovorAziPrint
