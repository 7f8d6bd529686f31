#include "periodic/PeriodicMessages.h"

#include "common/DaySerial.h"
#include "taxcore/TaxYear2023.h"

namespace PeriodicMessages {

namespace {
constexpr const char* kDateRangeLead =
    "The date entered is not correct please enter a date between ";
}

std::string startDateOutOfRange() {
    const TaxYear2023& year = TaxYear2023::standard();
    return kDateRangeLead + DaySerial::format(year.firstDay) + " and " +
           DaySerial::format(year.lastDay);
}

std::string endDateOutOfRange(const std::string& startDateText) {
    return kDateRangeLead + startDateText + " and " +
           DaySerial::format(TaxYear2023::standard().lastDay);
}

std::string periodLongerThanNormal(const std::string& normalCaption,
                                   const std::string& thisCaption) {
    return "The number of '" + normalCaption + "' days must be = to or larger than '" +
           thisCaption + "'.";
}

std::string dayCountNotPositive(const std::string& caption) {
    return "The number of '" + caption + "' days must be larger than 0.";
}

} // namespace PeriodicMessages
