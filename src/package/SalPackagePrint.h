#pragma once

#include "common/PrintJob.h"
#include "common/PrintRecord.h"
#include "package/PackageDirection.h"
#include "package/PackagePeriod.h"
#include "package/SalPackagePrintValues.h"

/// The salary package windows' print: the one record of table `SalPackage`, and the report file
/// and preview title of each window. These reports have one wording only.
namespace SalPackagePrint {

inline constexpr const char* kTable = "SalPackage";
/// The two gross-up windows share one report; the forward ones have a report each, whose names
/// differ only in the case of one letter.
inline constexpr const char* kGrossUpReportFile = "Trelvan.rpt";
inline constexpr const char* kForwardAnnualReportFile = "Frwrdtax.rpt";
inline constexpr const char* kForwardMonthlyReportFile = "FrwrdTax.rpt";

inline constexpr const char* kGrossUpAnnualTitle =
    "Trelvan2020 Annual - To export printout click on the suitcase button or goto Help";
inline constexpr const char* kGrossUpMonthlyTitle =
    "Trelvan2020 Monthly - To export printout click on the suitcase button or goto Help";
inline constexpr const char* kForwardAnnualTitle =
    "DuzadudEve2020 Annual - To export printout click on the suitcase button or goto Help";
inline constexpr const char* kForwardMonthlyTitle =
    "DuzadudEve2020 Monthly - To export printout click on the suitcase button or goto Help";

/// The longest taxpayer's name the record takes, in characters.
inline constexpr std::size_t kLongestName = 50;

/// The report file and the preview title of a package window.
struct Target {
    const char* reportFile;
    const char* previewTitle;
};
Target target(PackageDirection direction, PackagePeriod period);

/// The fields of `SalPackage` in the order written. The gross-up windows leave `CostToComp` as
/// it stands in the table, and the monthly gross-up window also `ProvDeduct`, `ProvDeductCC` and
/// `RADeduct`: those fields are not in their records.
PrintRecord record(const SalPackagePrintValues& values);

/// The whole print of a package window: its report file and preview title, and the record.
PrintJob job(const SalPackagePrintValues& values);

/// An amount as plain decimal text: no digit grouping, no fixed decimals (250000, 1234.5).
std::string plainDecimal(double value);

} // namespace SalPackagePrint
