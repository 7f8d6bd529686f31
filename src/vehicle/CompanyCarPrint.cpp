#include "vehicle/CompanyCarPrint.h"

#include "vehicle/CompanyCarColumns.h"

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

} // namespace CompanyCarPrint
