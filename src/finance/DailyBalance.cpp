#include "finance/DailyBalance.h"

#include "common/DaySerial.h"

namespace {

constexpr double kDaysPerYear = 365;

} // namespace

DailyBalanceResult calculateDailyBalance(float capital, float rate, int startDate, int endDate,
                                         Working* working) {
    const int days = endDate - startDate;
    const double interest = static_cast<double>(capital) * rate / 100 * days / kDaysPerYear;
    const DailyBalanceResult result{days, static_cast<float>(interest)};
    if (working) {
        using R = WorkingRule;
        using U = WorkingUnit;
        Working& w = *working;
        w.add("capital", {"Capital"}, capital, U::Rand);
        w.add("rate", {"Interest rate a year"}, rate, U::Percent);
        w.add("days",
              {"Days from " + DaySerial::format(startDate) + " to " + DaySerial::format(endDate)},
              days, U::Days);
        w.add("interestOfDays", {"Capital x rate x days"},
              static_cast<double>(capital) * rate / 100 * days, U::Rand, R::Product,
              {"capital", "rate", "days"});
        w.add("daysPerYear", {"Days in a year"}, kDaysPerYear, U::Days);
        w.add("interest", {"Interest: over 365 days (kept in single precision)"}, result.interest,
              U::Rand, R::Quotient, {"interestOfDays", "daysPerYear"});
    }
    return result;
}
