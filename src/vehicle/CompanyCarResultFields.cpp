#include "vehicle/CompanyCarResultFields.h"

#include "vehicle/CompanyCarColumns.h"

#include <string>
#include <type_traits>

namespace {

ResultField toResultField(const CompanyCarColumn& column) {
    return std::visit(
        [&](const auto& value) -> ResultField {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return ResultField::text(column.name, value);
            } else if constexpr (std::is_same_v<T, bool>) {
                return ResultField::flag(column.name, value);
            } else {
                return {column.name, static_cast<double>(value), column.unit};
            }
        },
        column.value);
}

} // namespace

ResultFields companyCarResultFields(const CompanyCarPass& calculated,
                                    const CompanyCarPrintPass& printed) {
    std::vector<ResultFields> rows;
    rows.reserve(printed.cars.carCount);
    for (short car = 1; car <= printed.cars.carCount; ++car) {
        ResultFields row;
        for (const CompanyCarColumn& column : companyCarColumns(printed, car)) {
            row.push_back(toResultField(column));
        }
        rows.push_back(std::move(row));
    }
    return {
        ResultField::rows("cars", std::move(rows)),
        ResultField::amount("totalAdjustment", calculated.totalAdjustment),
        ResultField::amount("totalSarsClaim", calculated.totalSarsClaim),
    };
}
