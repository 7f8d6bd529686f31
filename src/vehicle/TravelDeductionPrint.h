#pragma once

#include "common/PrintJob.h"
#include "common/PrintRecord.h"
#include "vehicle/TravelAllowanceRecord.h"

#include <string_view>

/// The car allowance's print: the record of table "traveldeduction" and its report.
namespace TravelDeductionPrint {

inline constexpr const char* kTable = "traveldeduction";
inline constexpr const char* kPreviewTitle =
    "Car Allowance - To export printout click on the suitcase button or goto Help";

/// The report file: "caeprk.rpt" for the actual-cost method, "caepnrk.rpt" for the deemed one.
const char* reportFile(const TravelAllowanceRecord& record);

/// The fields the method of `shown` writes, in the order written: first those of both methods,
/// then the deemed-cost or the actual-cost ones. The record's other fields keep what they held.
/// `shown` is the record as the window shows it (CarAllowanceOutcome::shown); the dates are the
/// window's day serials.
PrintRecord record(const TravelAllowanceRecord& shown, std::string_view employeeName, int startDate,
                   int endDate);

/// The whole print: the record into table "traveldeduction", laid out by the method's report
/// under the preview title.
PrintJob job(const TravelAllowanceRecord& shown, std::string_view employeeName, int startDate,
             int endDate);

} // namespace TravelDeductionPrint
