#include "finance/AmortisationSchedule.h"

#include "common/Rounding.h"
#include "finance/LoanFormulas.h"

#include <cmath>

namespace Amortisation {

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kShortestAnnualPeriod = 13;

/// A loan to lay out: a principal, a period and a repayment (a rate of 0 is a loan without
/// interest).
bool allNonZero(const LoanFigures& loan) {
    return loan.principal != 0 && loan.period != 0 && loan.repayment != 0;
}

AnnualSchedule yearsOf(const LoanFigures& loan, const MonthlySchedule& months) {
    AnnualSchedule schedule;
    double capitalOfFullYears = 0;
    double interestOfFullYears = 0;
    const int monthCount = static_cast<int>(months.rows.size());
    for (int lastMonth = kMonthsPerYear; lastMonth <= monthCount; lastMonth += kMonthsPerYear) {
        AmortisationRow year{lastMonth / kMonthsPerYear, 0, 0, months.rows[lastMonth - 1].balance};
        for (int month = lastMonth - kMonthsPerYear + 1; month <= lastMonth; ++month) {
            year.capital += months.rows[month - 1].capital;
            year.interest += months.rows[month - 1].interest;
        }
        capitalOfFullYears += year.capital;
        interestOfFullYears += year.interest;
        schedule.rows.push_back(year);
        schedule.fullYears = year.row;
        schedule.status = 1;
    }
    if (std::fmod(loan.period, kMonthsPerYear) != 0) {
        schedule.status = 2;
        schedule.rows.push_back({schedule.fullYears + 1, loan.principal - capitalOfFullYears,
                                 loan.totalInterest() - interestOfFullYears, 0});
    }
    return schedule;
}

} // namespace

std::optional<MonthlySchedule> monthly(const LoanFigures& loan) {
    const double monthCount = Rounding::halfEven(loan.period, 0);
    if (!allNonZero(loan) || !(monthCount <= kMostMonths))
        return std::nullopt;
    const double i = loan.rate / 1200;
    const double n = loan.period;
    // Without interest every month repays the same share of the principal.
    const double annuity = i == 0 ? LoanFormulas::RPAYMENT(loan.principal, n, 0)
                                  : i * loan.principal / (1 - std::pow(1 + i, -n));
    MonthlySchedule schedule;
    double balance = loan.principal;
    for (int month = 1; month <= monthCount; ++month) {
        const double capital = annuity * std::pow(1 + i, -(n + 1 - month));
        balance = std::fabs(balance - capital);
        schedule.rows.push_back({month, capital, annuity - capital, balance});
    }
    return schedule;
}

std::optional<AnnualSchedule> annual(const LoanFigures& loan) {
    if (!(loan.period >= kShortestAnnualPeriod))
        return std::nullopt;
    return annualForPrint(loan);
}

std::optional<AnnualSchedule> annualForPrint(const LoanFigures& loan) {
    const std::optional<MonthlySchedule> months = monthly(loan);
    if (!months)
        return std::nullopt;
    return yearsOf(loan, *months);
}

} // namespace Amortisation
