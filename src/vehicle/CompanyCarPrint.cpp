#include "vehicle/CompanyCarPrint.h"

#include "vehicle/CompanyCarColumns.h"

#include <string_view>

namespace CompanyCarPrint {

std::vector<PrintRecord> rows(const CompanyCarPrintPass& pass) {
    std::vector<PrintRecord> out;
    out.reserve(pass.cars.carCount);
    for (short car = 1; car <= pass.cars.carCount; ++car) {
        PrintRecord row;
        for (CompanyCarColumn& column : companyCarColumns(pass, car)) {
            row.push_back({column.name, std::move(column.value)});
        }
        out.push_back(std::move(row));
    }
    return out;
}

// The totals read the rows' own columns, so a car priced 0 counts with the adjustment its row
// shows.
PrintRecord totals(const CompanyCarPrintPass& pass) {
    double adjustment = 0;
    double sarsClaim = 0;
    for (short car = 1; car <= pass.cars.carCount; ++car) {
        for (const CompanyCarColumn& column : companyCarColumns(pass, car)) {
            const std::string_view name = column.name;
            if (name == "AdjustTaxableInc") {
                adjustment += std::get<double>(column.value);
            } else if (name == "SARSDeductionClaim") {
                sarsClaim += std::get<double>(column.value);
            }
        }
    }
    return {{"CarCount", pass.cars.carCount},
            {"Actual3802", pass.cars.Actual3802},
            {"TotalAdjustment", adjustment},
            {"TotalSARSClaim", sarsClaim}};
}

PrintJob job(const CompanyCarPrintPass& pass, const std::string& employeeName) {
    PrintJob out;
    out.reportFile = kReportFile;
    out.title = kPreviewTitle;
    out.table = kTotalsTable;
    out.record = totals(pass);
    out.record.push_back({"TPName", employeeName});
    out.rowTable = kTable;
    out.rows = rows(pass);
    return out;
}

} // namespace CompanyCarPrint
