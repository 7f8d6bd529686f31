#include "vehicle/VehicleDateChecks.h"

#include "common/DaySerial.h"

namespace VehicleDateChecks {

namespace {
constexpr const char* kIncorrectDate = "Incorrect Date";
constexpr const char* kDateRangeLead =
    "The date entered is not correct please enter a date between ";
} // namespace

std::optional<VehicleMessage> checkStartDate(int startDate, int endDate, const TaxYear2023& year) {
    if (startDate >= year.firstDay && startDate <= endDate) {
        return std::nullopt;
    }
    return VehicleMessage{kIncorrectDate, kDateRangeLead + DaySerial::format(year.firstDay) +
                                              " and " + DaySerial::format(year.lastDay)};
}

std::optional<VehicleMessage> checkEndDate(int startDate, int endDate, const TaxYear2023& year) {
    if (endDate >= startDate && endDate <= year.lastDay) {
        return std::nullopt;
    }
    return VehicleMessage{kIncorrectDate, kDateRangeLead + DaySerial::format(startDate) + " and " +
                                              DaySerial::format(year.lastDay)};
}

VehicleMessage closingRefused(const TaxYear2023& year) {
    return {kIncorrectDate, "The dates entered are not correct please enter a dates between " +
                                DaySerial::format(year.firstDay) + " and " +
                                DaySerial::format(year.lastDay)};
}

} // namespace VehicleDateChecks
