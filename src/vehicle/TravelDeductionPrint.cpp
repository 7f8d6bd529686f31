#include "vehicle/TravelDeductionPrint.h"

#include "common/DaySerial.h"

#include <string>

namespace TravelDeductionPrint {

namespace {

/// The car allowance window prints one car.
constexpr short kCarNumber = 1;

void appendDeemedFields(PrintRecord& out, const TravelAllowanceRecord& r, int startDate,
                        int endDate) {
    out.insert(
        out.end(),
        {
            {"mta03", r.vehicleValue},
            {"mta14", r.periodDays},
            {"cv", r.fixedCost},
            {"fce", r.fixedCostRate},
            {"fc", r.fuelCostRate},
            {"mc", r.maintenanceCostRate},
            {"tatc", r.totalCostRate},
            {"FCDet", std::string(r.includeFuel != 0 ? "Fuel costs" : "Fuel costs not included")},
            {"MCDet", std::string(r.includeMaintenance != 0 ? "Maintenance costs"
                                                            : "Maintenance costs not included")},
            {"DateStart", DaySerial::format(startDate)},
            {"DateEnd", DaySerial::format(endDate)},
        });
}

void appendActualCostFields(PrintRecord& out, const TravelAllowanceRecord& r) {
    out.insert(out.end(), {
                              {"mta08", r.fuelOil},
                              {"mta09", r.repairsMaintenance},
                              {"mta10", r.insuranceLicence},
                              {"mta11", r.otherExpenses},
                              {"mta12", r.wearAndTear},
                              {"mta13", r.leasePayments},
                              {"totcost", r.totalCosts},
                              {"pu", r.privateUse},
                          });
}

} // namespace

const char* reportFile(const TravelAllowanceRecord& record) {
    return record.recordKept == 1 ? "caeprk.rpt" : "caepnrk.rpt";
}

PrintRecord record(const TravelAllowanceRecord& shown, std::string_view employeeName, int startDate,
                   int endDate) {
    PrintRecord out{
        {"TPName", std::string(employeeName)},
        {"CARNO", kCarNumber},
        {"mta01", shown.carName},
        {"mta04", shown.allowanceReceived},
        {"mta05", shown.closingKm},
        {"mta06", shown.openingKm},
        {"mta07", shown.businessKmKept},
        {"tadeduction", shown.deductionClaim},
        {"MTD", shown.totalKm},
        {"MBD", shown.businessKm},
        {"mpd", shown.privateKm},
    };
    if (shown.recordKept == 1) {
        appendActualCostFields(out, shown);
    } else {
        appendDeemedFields(out, shown, startDate, endDate);
    }
    return out;
}

PrintJob job(const TravelAllowanceRecord& shown, std::string_view employeeName, int startDate,
             int endDate) {
    PrintJob out;
    out.reportFile = reportFile(shown);
    out.title = kPreviewTitle;
    out.table = kTable;
    out.record = record(shown, employeeName, startDate, endDate);
    return out;
}

} // namespace TravelDeductionPrint
