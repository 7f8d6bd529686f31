#include "finance/DailyBalance.h"

namespace {

constexpr double kDaysPerYear = 365;

} // namespace

DailyBalanceResult calculateDailyBalance(float capital, float rate, int startDate, int endDate) {
    const int days = endDate - startDate;
    const double interest = static_cast<double>(capital) * rate / 100 * days / kDaysPerYear;
    return {days, static_cast<float>(interest)};
}
